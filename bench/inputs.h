// Scene-sized inputs that look like images: smooth ground, some texture, and sensor noise.
#pragma once

#include <string>

#include "tests/support/sandbox.h"

namespace zeltik::bench {

struct Size {
    [[nodiscard]] int recordBytes() const { return pixels * bits / 8; }
    [[nodiscard]] int records() const { return lines * bands; }

    int pixels;
    int lines;
    int bits = 8;
    int bands = 1;
};

/// Writes the image, and beside it `name`.vrt, through which GDAL reads its first band.
/// Images of different `tint` show the same ground in different colours.
void makeScene(const test::Sandbox& box, const std::string& name, Size size, int tint);

/// Writes a grid file, and the same values as a raw raster that `name`.vrt describes.
void makeGrid(const test::Sandbox& box, const std::string& name, int side);

}  // namespace zeltik::bench
