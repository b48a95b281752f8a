#pragma once
// Records of the mesh depth sort, which the production does not use.

class DepthEntry {
public:
    int face = 0;
    float depth = 0.0f;
};

class IndexTriple {
public:
    int a = 0;
    int b = 0;
    int c = 0;
};

// qsort order of two DepthEntry: ascending depth; not-a-number sorts as greater.
int compareDepth(const void* a, const void* b);
