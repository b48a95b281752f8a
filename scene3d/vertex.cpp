#include "scene3d/vertex.h"

Vertex::Vertex(const Vector3& p) : position(p), screen(p.project()) {}

Vertex::Vertex(const Vertex& source)
    : position(source.position), screen(source.position.project()), edgeFlag(source.edgeFlag)
{
}

Vertex& Vertex::operator=(const Vertex& source)
{
    position = source.position;
    colour = source.colour;
    normal = source.normal;
    screen = source.screen;
    edgeFlag = source.edgeFlag;
    u = source.u;
    v = source.v;
    spare = source.spare;
    return *this;
}
