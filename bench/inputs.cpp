// Written a line at a time: the memory of this process counts towards that of its children.
#include "bench/inputs.h"

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace zeltik::bench {
namespace {

/// Brightness between 0 and 1, from waves of several lengths.
class Ground {
public:
    // The cross profile is worked out once, kDrift longer than a line, so that line() can slide
    // along it. With the plain tint as seed, std::minstd_rand would turn 0 into 1 and give tints 0
    // and 1 the same noise.
    Ground(int pixels, int tint) : tint_(tint), random_(tint + 1), across_(pixels + kDrift) {
        for (std::size_t x = 0; x < across_.size(); ++x) across_[x] = waves(static_cast<double>(x));
    }

    // The reference is to line_, which the next call overwrites. Each call also draws fresh noise,
    // so asking twice for one number gives different values.
    const std::vector<float>& line(int number) {
        const float down = waves(1.7 * number);
        line_.resize(across_.size() - kDrift);
        for (std::size_t x = 0; x < line_.size(); ++x) {
            const float noise = static_cast<float>(random_() % 1024) / 1024 - 0.5F;
            line_[x] = 0.5F + across_[x + number / 3 % kDrift] + down + 0.04F * noise;
        }
        return line_;
    }

private:
    static constexpr int kDrift = 4096;

    [[nodiscard]] float waves(double at) const {
        return static_cast<float>(0.12 * std::sin(at / 310) + 0.07 * std::sin(at / 47 + 2 * tint_) +
                                  0.03 * std::sin(at / (6 + tint_)));
    }

    int tint_;
    std::minstd_rand random_;
    std::vector<float> across_;
    std::vector<float> line_;
};

std::string rawRaster(const std::string& file, Size size, const std::string& type) {
    std::ostringstream text;
    // Records are interleaved by line, so the offset steps over the other bands: 7000 8-bit pixels
    // in 6 bands give 42,000 bytes.
    text << "<VRTDataset rasterXSize='" << size.pixels << "' rasterYSize='" << size.lines << "'>"
         << "<VRTRasterBand dataType='" << type << "' band='1' subClass='VRTRawRasterBand'>"
         << "<SourceFilename relativeToVRT='1'>" << file << "</SourceFilename><LineOffset>"
         << size.recordBytes() * size.bands << "</LineOffset></VRTRasterBand></VRTDataset>\n";
    return text.str();
}

}  // namespace

void makeScene(const test::Sandbox& box, const std::string& name, Size size, int tint) {
    box.write(name + "/header",
              test::headerText(name, size.bits, size.bands, size.records(), size.pixels));
    box.write(name + ".vrt", rawRaster(name + "/data", size, size.bits == 8 ? "Byte" : "Int16"));

    std::ofstream data(box.path(name + "/data"), std::ios::binary);
    Ground ground(size.pixels, tint);
    const float white = size.bits == 8 ? 255 : 4095;
    std::string bytes;
    for (int record = 0; record < size.records(); ++record) {
        // The bands dip around the twentieth, which gives a cube its absorption feature.
        const double fromDip = (record % size.bands - 20) / 6.0;
        // Band 20 gets 0.6 of white, which is 153 in 8 bits; band 26, one width away, about 0.85.
        const auto gain = static_cast<float>(white * (1 - 0.4 * std::exp(-fromDip * fromDip)));
        bytes.clear();
        for (const float brightness : ground.line(record / size.bands)) {
            const auto sample = static_cast<int>(brightness * gain);
            bytes += static_cast<char>(sample);
            // Low byte first, the order GDAL takes on a little-endian host when the VRT names
            // none.
            if (size.bits == 16) bytes += static_cast<char>(sample >> 8);
        }
        data << bytes;
    }
}

void makeGrid(const test::Sandbox& box, const std::string& name, int side) {
    box.write(name + ".vrt", rawRaster(name + ".raw", {side, side, 32}, "Float32"));
    std::ofstream grid(box.path(name), std::ios::binary);
    std::ofstream raw(box.path(name + ".raw"), std::ios::binary);
    Ground ground(side, 0);
    grid << test::gridStart(side, side);
    for (int row = 0; row < side; ++row) {
        const std::vector<float>& values = ground.line(row);
        // One call of line() serves both files; a second would draw other noise.
        grid << test::gridRow(values);
        raw.write(reinterpret_cast<const char*>(values.data()), std::streamsize{4} * side);
    }
    grid << test::kGridEnd;
}

}  // namespace zeltik::bench
