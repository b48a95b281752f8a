#pragma once
// Point lists read from text files by the scene's point-list readers.
#include "core/vector3.h"

class PointList {
public:
    Vector3* points = nullptr;
    int count = 0;

    PointList() = default;
    ~PointList() { delete[] points; }
    PointList(const PointList&) = delete;
    PointList& operator=(const PointList&) = delete;
};

// Four floats per record; the spare array grows with the first and is never written.
class PointList4 {
public:
    float* records = nullptr;
    float* spareRecords = nullptr;
    int count = 0;

    PointList4() = default;
    ~PointList4()
    {
        delete[] records;
        delete[] spareRecords;
    }
    PointList4(const PointList4&) = delete;
    PointList4& operator=(const PointList4&) = delete;
};
