// Times each image program on scene-sized inputs, beside its yardsticks and in the same run.
// Usage: zeltik_bench [PROGRAM...] (see scripts/bench).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "bench/bare_loop.h"
#include "bench/inputs.h"

namespace zeltik::bench {
namespace {

/// The best of these many rounds counts; the contestants take turns within each.
constexpr int kRounds = 5;

// The answers in cases() and the PGM header in makeInputs() spell 7000 and 6000 out as text, so a
// change here must be made there too.
constexpr int kPixels = 7000;
constexpr int kLines = 6000;
constexpr Size kBand{kPixels, kLines};
constexpr Size kWideBand{kPixels, kLines, 16};
constexpr Size kScene{kPixels, kLines, 8, 6};
constexpr Size kCube{614, 400, 16, 224};
constexpr Size kTile{2000, 2000};
constexpr int kGridSide = 4000;

/// Inputs lie here. Whatever is timed writes into out/, which is emptied in between.
const test::Sandbox& box() {
    static const test::Sandbox sandbox;
    return sandbox;
}

Records input(const std::string& image) {
    // The record length is read from the image, not taken from a Size, so this also serves the
    // hue, sat and val images that RGBHSV makes.
    return {box().path(image + "/data"), File::Mode::Read, box().word(image, 12)};
}

Records output(int recordBytes, std::size_t number = 0) {
    // The number is the file's name in out/, so outputs open together need different ones.
    return {box().path("out") / std::to_string(number), File::Mode::Create, recordBytes};
}

using BareLoop = std::function<void()>;

/// Reads a record of each input, then writes one of each output, `records` times over.
BareLoop inStep(const std::vector<std::string>& images, const std::vector<int>& outputBytes,
                int records) {
    // Everything is captured by copy because the loop runs after cases() has returned. The files
    // are opened and closed inside it, so that time counts as well.
    return [=] {
        std::vector<Records> inputs;
        std::vector<Records> outputs;
        std::ranges::transform(images, std::back_inserter(inputs), input);
        // The size is read before each push, so the files are out/0, out/1 and so on.
        std::ranges::transform(outputBytes, std::back_inserter(outputs),
                               [&](int bytes) { return output(bytes, outputs.size()); });
        for (int record = 0; record < records; ++record) {
            for (Records& file : inputs) file.read(record);
            for (Records& file : outputs) file.write(record);
        }
    };
}

/// Reads each band in turn, and writes line `line` of band `band` as record `place(band, line)`.
BareLoop bandByBand(const std::vector<std::string>& images, int (*place)(int, int)) {
    return [=] {
        Records to = output(kPixels);
        for (int band = 0; band < std::ssize(images); ++band) {
            Records from = input(images[band]);
            for (int line = 0; line < kLines; ++line) {
                from.read(line);
                to.write(place(band, line));
            }
        }
    };
}

void bareCull() {
    Records from = input("scene");
    Records to = output(kPixels);
    for (int record = 0, written = 0; record < kScene.records(); ++record) {
        from.read(record);
        // Drops the second band of each line. The output has its own counter, so it gets no gaps:
        // 36,000 reads give 30,000 writes.
        if (record % kScene.bands != 1) to.write(written++);
    }
}

void bareTurn() {
    // 172032 / 6000 is 28 whole columns. The image is read in full at the start of each strip, 250
    // times for 7000 columns, while an output record goes out for each column.
    constexpr int kStripWidth = 172032 / kLines;
    Records from = input("red");
    Records to = output(kLines);
    for (int column = 0; column < kPixels; ++column) {
        for (int line = 0; line < kLines && column % kStripWidth == 0; ++line) from.read(line);
        to.write(column);
    }
}

void bareEnlarge() {
    Records from = input("red");
    Records to = output(kPixels);
    for (int line = 0; line < 2 * kLines; ++line) {
        if (line % 2 == 0) from.read(line / 2);
        to.write(line);
    }
}

void bareMirror() {
    Records from = input("red");
    Records to = output(kPixels);
    for (int line = 0; line < kLines; ++line) {
        from.read(kLines - 1 - line);
        to.write(line);
    }
}

void bareFit() {
    Records from = input("cube");
    Records fit = output(kCube.pixels, 0);
    Records depth = output(kCube.pixels, 1);
    for (int line = 0; line < kCube.lines; ++line) {
        for (int band = 5; band < 35; ++band) from.read(line * kCube.bands + band);
        fit.write(line);
        depth.write(line);
    }
}

void bareSites() {
    Records from = input("cube");
    // The answers give the same site 1000 times, so the loop reads the cube's first 224 records,
    // its first line, over and over.
    for (int record = 0; record < 1000 * kCube.bands; ++record) from.read(record % kCube.bands);
}

void bareGrid() {
    Records from(box().path("grid"), File::Mode::Read, 4 * kGridSide);
    Records to = output(kGridSide);
    // A first pass only reads; the second reads again and fills the output from its last record,
    // 3999, back to 0.
    for (int row = 0; row < kGridSide; ++row) from.read(row);
    for (int row = 0; row < kGridSide; ++row) {
        from.read(row);
        to.write(kGridSide - 1 - row);
    }
}

/// Another program that does the same job; passed over if it is not installed.
struct Rival {
    std::string name;
    std::string command;
};

struct Case {
    std::string program;
    std::string note;
    // A '|' separates the answers; the printf in DEPTHFIT's rival spells out four of them with
    // line ends instead.
    std::string answers;
    BareLoop bareLoop;
    std::vector<Rival> rivals = {};
};

std::vector<Case> cases() {
    const auto whole = [](const std::string& image) { return image + "|/|/|"; };
    const auto allBands = [](const std::string& image) { return image + "|1 0 0 -1|/|"; };
    const std::string hsv = whole("hue") + whole("sat") + whole("val") + "out/1|out/2|out/3";
    const std::string rgb = whole("red") + whole("green") + whole("blue");
    const std::string gdal = "gdal_translate -q -of ENVI ";
    const std::vector threeNarrow(3, kPixels);
    const std::vector threeWide(3, 2 * kPixels);
    // Serves the three cases whose yardstick is one 8-bit record read and written per line.
    const BareLoop copyBand = inStep({"red"}, {kPixels}, kLines);
    // Output widths are bytes per line. In DNLIST's, the product comes first: 2000 * 75 / 18 is
    // 8333, whereas 75 / 18 alone would be cut to 4.
    return {
        {"RAMPGEN", "", "6000 7000 8 1|out/1", inStep({}, {kPixels}, kLines)},
        {"IMGCLONE", "6 bands", allBands("scene") + "out/1",
         inStep({"scene"}, {kPixels}, kScene.records())},
        {"IMGCLONE",
         "1 band",
         whole("red") + "out/1",
         copyBand,
         {{"GDAL", gdal + "red.vrt out/1"},
          {"libvips", "vips copy red.pgm out/1.pgm"},
          {"Netpbm", "pamcut red.pgm >out/1"}}},
        {"ENDSWAP", "16-bit", whole("red16") + "out/1", inStep({"red16"}, {2 * kPixels}, kLines)},
        {"CHANCULL", "6 bands", allBands("scene") + "2|0|out/1", bareCull},
        {"INTERLACE", "3 bands", "3|" + whole("red") + "out/1|" + whole("green") + whole("blue"),
         bandByBand({"red", "green", "blue"}, [](int band, int line) { return 3 * line + band; })},
        {"JOINER",
         "2 images",
         "1|" + whole("red") + "0 0 0|out/1|" + whole("green") + "100 0 7",
         bandByBand({"red", "green"}, [](int band, int line) { return band * kLines + line; }),
         {{"Netpbm", "pamcat -tb red.pgm red.pgm >out/1"}}},
        {"TONECURV",
         "",
         whole("red") + "out/1|2|20 0|230 1000|n",
         inStep({"red"}, {2 * kPixels}, kLines),
         {{"GDAL", gdal + "-ot Int16 -scale 20 230 0 1000 red.vrt out/1"}}},
        {"LINEPATCH", "", whole("red") + "out/1|100|3|y|2000|40|y|5000|1|n", copyBand},
        {"DNSWAP", "", rgb + "out/1|90 130", inStep({"red", "green", "blue"}, {kPixels}, kLines)},
        {"HUECLASS", "3 intervals", whole("hue") + whole("sat") + "out/1|3|0 40|100 140|220 260",
         inStep({"hue", "sat"}, {2 * kPixels}, kLines)},
        {"TINTCODE", "", whole("hue") + whole("red") + "out/1|100 140|255",
         inStep({"hue", "red"}, {kPixels}, kLines)},
        {"DARKBOOST", "", whole("red") + whole("green") + "out/1|0 90",
         inStep({"red", "green"}, {kPixels}, kLines)},
        {"RGBHSV", "", rgb + "out/1|out/2|out/3",
         inStep({"red", "green", "blue"}, threeWide, kLines)},
        {"RGBHSV", "16-bit",
         whole("red16") + whole("green16") + whole("blue16") + "out/1|out/2|out/3",
         inStep({"red16", "green16", "blue16"}, threeWide, kLines)},
        {"HSVRGB", "", hsv, inStep({"hue", "sat", "val"}, threeNarrow, kLines)},
        {"HSVRGBW", "", hsv, inStep({"hue", "sat", "val"}, threeWide, kLines)},
        {"TURNIMG",
         "",
         whole("red") + "out/1",
         bareTurn,
         {{"libvips", "vips rot red.pgm out/1.pgm d90"}, {"Netpbm", "pamflip -cw red.pgm >out/1"}}},
        {"DESKEW", "", whole("red") + "out/1|40 0 0", copyBand},
        {"ENLARGE",
         "3500 wide, x2",
         "2|red|/|1 3500 0|out/1",
         bareEnlarge,
         {{"GDAL", gdal + "-srcwin 0 0 3500 6000 -outsize 200% 200% red.vrt out/1"}}},
        {"MIRROR",
         "",
         whole("red") + "out/1",
         bareMirror,
         {{"libvips", "vips flip red.pgm out/1.pgm vertical"},
          {"Netpbm", "pamflip -tb red.pgm >out/1"}}},
        {"DEPTHFIT",
         "30 channels",
         "6 7|34 35|" + allBands("cube") + "spectrum|0|out/1|out/2",
         bareFit,
         {{"IMGCLONE", "printf 'cube\\n1 0 0 -1\\n/\\nout/1\\n' | '" ZELTIK_BIN "/IMGCLONE'"}}},
        {"LABMATCH", "1000 sites",
         whole("cube") + test::repeated("1 9|", 1000) + "0 0|spectrum|out/1", bareSites},
        {"GAINAPPLY", "cube", allBands("cube") + "gains|out/1",
         inStep({"cube"}, {kCube.recordBytes()}, kCube.records())},
        {"GRIDIMP",
         "4000 x 4000",
         "grid|out/1",
         bareGrid,
         {{"GDAL", gdal + "--config GDAL_PAM_ENABLED NO -ot Byte -scale grid.vrt out/1"}}},
        {"DNLIST",
         "2000 x 2000",
         "out/1|" + whole("tile") + "n",
         inStep({"tile"}, {kTile.pixels * 75 / 18}, kTile.lines),
         {{"od", "od -An -v -tu1 -w18 tile/data >out/1"}}},
        {"PROFILER", "2000 x 2000", whole("tile") + "out/1",
         inStep({"tile"}, {kTile.pixels * 15}, kTile.lines)},
    };
}

test::Result runProgram(const std::string& program, const std::string& answers) {
    test::Result run = box().run(program, answers);
    // A failing program ends the whole benchmark, with its own messages in the exception; a
    // rival's status is left to the caller of runShell.
    if (run.status != 0) throw std::runtime_error(program + " failed:\n" + run.screen + run.errors);
    return run;
}

test::Result runShell(const std::string& command) {
    // Commands run in the sandbox's root, where names such as red.pgm and out/1 are found. A
    // program that is not installed makes sh return 127.
    return test::runCommand({"sh", "-c", command}, box().path("."), "");
}

void makeInputs() {
    for (int tint = 0; const std::string colour : {"red", "green", "blue"}) {
        makeScene(box(), colour, kBand, tint);
        // The tint moves on only after both depths are made, so red and red16 share tint 0, green
        // and green16 tint 1.
        makeScene(box(), colour + "16", kWideBand, tint++);
    }
    makeScene(box(), "scene", kScene, 0);
    makeScene(box(), "cube", kCube, 0);
    makeScene(box(), "tile", kTile, 0);
    makeGrid(box(), "grid", kGridSide);
    // Needs the three colours made above, and makes the hue, sat and val that later cases read.
    runProgram("RGBHSV", "red|/|/|green|/|/|blue|/|/|hue|sat|val");

    std::string spectrum;
    for (int band = 0; band < kCube.bands; ++band) {
        // The same dip as in the cube's bands, but deeper: 0.5 at band 20 and about 0.82 at band
        // 26.
        spectrum +=
            "1 " + std::to_string(1 - 0.5 * std::exp(-std::pow((band - 20) / 6.0, 2))) + "\n";
    }
    box().write("spectrum", spectrum);
    box().write("gains", test::repeated("2.5E-4 0.01\n", kCube.bands));
    // A PGM is a short header before the raw samples, so the single-band data file can follow as
    // it is. The sync gets the inputs written out before timing starts.
    runShell("{ echo P5 7000 6000 255; cat red/data; } >red.pgm; sync");
}

void emptyOutputs() {
    // Removing a directory that is not there is no error, so the first call works too.
    std::filesystem::remove_all(box().path("out"));
    std::filesystem::create_directory(box().path("out"));
}

double secondsOf(const BareLoop& loop) {
    const auto start = std::chrono::steady_clock::now();
    loop();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void measure(const Case& job) {
    // Infinity loses to the first time measured. A rival still at infinity in the end never
    // succeeded, and is not printed.
    double own = HUGE_VAL;
    double bare = HUGE_VAL;
    std::vector rivals(job.rivals.size(), HUGE_VAL);
    long peakKilobytes = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Each contestant finds out/ empty, and the emptying lies outside its time.
        emptyOutputs();
        const test::Result run = runProgram(job.program, job.answers);
        own = std::min(own, run.seconds);
        peakKilobytes = std::max(peakKilobytes, run.peakKilobytes);

        emptyOutputs();
        bare = std::min(bare, secondsOf(job.bareLoop));

        for (std::size_t i = 0; i < rivals.size(); ++i) {
            emptyOutputs();
            const test::Result other = runShell(job.rivals[i].command);
            if (other.status == 0) rivals[i] = std::min(rivals[i], other.seconds);
        }
    }

    std::printf("%-10s %-14s %7.3f %7.1f %9.2f ", job.program.c_str(), job.note.c_str(), own,
                static_cast<double>(peakKilobytes) / 1024, own / bare);
    for (std::size_t i = 0; i < rivals.size(); ++i) {
        if (rivals[i] < HUGE_VAL)
            std::printf("  %s %.2f", job.rivals[i].name.c_str(), own / rivals[i]);
    }
    std::printf("\n");
    // Shows each result as soon as it is ready, even when the output goes to a pipe.
    std::fflush(stdout);
}

void measureAll(const std::vector<std::string>& programs) {
    std::puts(
        "Making 1.3 GB of inputs. Images are 8-bit bands of 7000 x 6000 unless noted; the cube");
    std::puts(
        "is 614 x 400 x 224, 16-bit. A ratio is our time over the other's: below 1 is faster.\n");
    makeInputs();
    std::puts("program                   seconds peak MB bare loop   others");
    for (const Case& job : cases()) {
        // A name picks every case of that program, so IMGCLONE runs two; one that matches nothing
        // is passed over silently.
        if (programs.empty() || std::ranges::count(programs, job.program) > 0) measure(job);
    }
}

}  // namespace
}  // namespace zeltik::bench

int main(int argc, char** argv) {
    try {
        // Skips the program's own name. A char** is no string, so the braces build the vector from
        // a pair of iterators.
        zeltik::bench::measureAll({argv + 1, argv + argc});
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
