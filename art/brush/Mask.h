#pragma once

#include <vector>

#include "brush/Geometry.h"

namespace jichuan::art {

// The whole pixels that the two rectangles share.
Rect Overlap(Rect first, Rect second);

// How much of each pixel of a small region is covered, from 0 to 1. Outside the region nothing is.
class Mask {
public:
    explicit Mask(Rect area);
    Mask(Rect area, const Path& shape);

    Rect Area() const;
    float At(int x, int y) const {
        const unsigned column = x - left, row = y - top;
        return column < width && row < height ? cover[row * width + column] : 0;
    }
    float& operator()(int x, int y) { return cover[(y - top) * width + (x - left)]; }

    Mask Blurred(float radius) const;
    void Intersect(const Mask& other);

private:
    int left;
    int top;
    unsigned width;
    unsigned height;
    std::vector<float> cover;
};

}  // namespace jichuan::art
