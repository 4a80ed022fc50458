// Every output is larger than the run's log, so that a file-size limit strikes it in mid-run.
#include "tests/support/scenarios.h"

#include <algorithm>
#include <numeric>

namespace zeltik::test {
namespace {

constexpr int kPixels = 300;
constexpr int kLines = 16;
constexpr int kSpectrumBands = 100;

Files inputNamed(const std::string& name) {
    if (name == "a" || name == "b") return imageFiles(name, noise(8, 1, kLines, kPixels));
    if (name == "c") return imageFiles(name, noise(16, 1, kLines, kPixels));
    if (name == "cube") return imageFiles(name, noise(16, 3, 3 * kLines, kPixels));
    if (name == "deep") return imageFiles(name, noise(8, kSpectrumBands, kSpectrumBands, 4));
    if (name == "grid") {
        std::vector<float> row(kPixels);
        std::iota(row.begin(), row.end(), -7.5F);
        return {{name, gridStart(kPixels, kLines) + repeated(gridRow(row), kLines) + kGridEnd}};
    }
    if (name == "pairs") return {{name, "0 0\n100, 50\n255\n255\n"}};
    if (name == "dip") return {{name, "2.1 .8\n2.2 4e-1\n2.3 0.9\n"}};
    if (name == "table") return {{name, repeated("1.5E-3 .25\r\n", kSpectrumBands)}};
    return {{name, repeated("0 64,128\n255\n", 200)}};
}

}  // namespace

Files Scenario::files() const {
    Files all;
    for (const std::string& input : inputs) all.merge(inputNamed(input));
    return all;
}

std::string Scenario::answerFile() const {
    std::string text = answers + '|';
    std::ranges::replace(text, '|', '\n');
    return text;
}

const std::vector<Scenario>& scenarios() {
    static const std::string kCube = "cube|1 0 0 -1|1 0 0|";
    static const std::string kTwo = "a|1 0 0 1|1 0 0|c|/|/|";
    static const std::string kThree = kTwo + "b|/|/|";
    static const std::vector<Scenario> all{
        {"RAMPGEN", "16 300 8 2|out", {}, {"out"}, {0, 3}},
        {"IMGCLONE", kCube + "out", {"cube"}, {"out"}, {3, 3}},
        {"ENDSWAP", "c|1 0 0 1|2 0 1|out", {"c"}, {"out"}, {3, 3}},
        {"CHANCULL", kCube + "2|0|out", {"cube"}, {"out"}, {3, 4}},
        {"INTERLACE", "2|a|1 0 0 1|1 0 0|out|b|/|/", {"a", "b"}, {"out"}, {14, 15}},
        {"JOINER", "1|a|1 0 0 1|1 0 0|2 3 9|out|b|/|/|7 0 1", {"a", "b"}, {"out"}, {3, 10}},
        {"TONECURV",
         "a|/|/|out|0|pairs|y|c|/|/|out2|2|0 9|900 0|n",
         {"a", "c", "pairs"},
         {"out", "out2"},
         {3, 3}},
        {"LINEPATCH", "a|1 0 0 1|1 0 0|out|2|1|y|4|2|n", {"a"}, {"out"}, {4, 5}},
        {"DNSWAP", kThree + "out|10 99", {"a", "b", "c"}, {"out"}, {3, 3}},
        {"HUECLASS", kTwo + "out|2|0 60|200 220", {"a", "c"}, {"out"}, {3, 3}},
        {"TINTCODE", kTwo + "out|0 60|255", {"a", "c"}, {"out"}, {3, 3}},
        {"DARKBOOST", kTwo + "out|0 40", {"a", "c"}, {"out"}, {3, 3}},
        {"RGBHSV", kThree + "x|y|z", {"a", "b", "c"}, {"x", "y", "z"}, {12, 12}},
        {"HSVRGB", kThree + "x|y|z", {"a", "b", "c"}, {"x", "y", "z"}, {12, 12}},
        {"HSVRGBW", kThree + "x|y|z", {"a", "b", "c"}, {"x", "y", "z"}, {12, 12}},
        {"TURNIMG", "a|1 0 0 1|1 0 0|out", {"a"}, {"out"}, {3, 3}},
        {"DESKEW", "a|1 0 0 1|1 0 0|out|40 30 0", {"a"}, {"out"}, {3, 3}},
        {"ENLARGE", "2|" + kCube + "out", {"cube"}, {"out"}, {3, 3}},
        {"MIRROR", kCube + "out", {"cube"}, {"out"}, {3, 4}},
        {"DEPTHFIT", "1 1|3 3|" + kCube + "dip|9|0|x|y", {"cube", "dip"}, {"x", "y"}, {12, 13}},
        {"LABMATCH",
         "deep|1 0 0 1|1 0 0|1 2|1 4|0 0|table|out",
         {"deep", "table"},
         {"out"},
         {4, 0}},
        {"GAINAPPLY", kCube + "table|out", {"cube", "table"}, {"out"}, {3, 3}},
        {"CALMERGE", "100|table|y|table|n|out", {"table"}, {"out"}, {}},
        {"COLJOIN", "table|text|out", {"table", "text"}, {"out"}, {}},
        {"TMREFLECT", "4||1|5|35.5|y|2|4|60|n", {}, {}, {}},
        {"GRIDIMP", "grid|out", {"grid"}, {"out"}, {0, 3}},
        {"DNLIST", "out|a|1 0 0 1|1 0 0|y|c|/|/|n", {"a", "c"}, {"out"}, {3, 0}},
        {"PROFILER", kCube + "out", {"cube"}, {"out"}, {3, 0}},
        {"HALFTONE", "4|text", {"text"}, {}, {}},
    };
    return all;
}

}  // namespace zeltik::test
