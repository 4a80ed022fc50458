// TONECURV: stretches images through a look-up table built from mapping pairs.
#include <string>

#include "enhance/tonecurv/tone_table.h"
#include "lib/image.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

// Stretches one image after another until the user declines. A pass opens the files, collects
// mapping pairs from the keyboard or a text file, logs them, builds the table and sends the image
// through it line by line. The pair list belongs to main and is handed down, while the line buffer
// and the table are static and are filled anew in each pass.
constexpr Word kMostPairs = 256;
constexpr int kTableNameWidth = 50;

/// Lives through all passes: what an answer leaves out stays as the pass before had it.
struct PairList {
    std::span<MappingPair> given() { return std::span(pairs).first(count); }

    /// One spare entry lets a file be tried for a pair too many.
    std::array<MappingPair, kMostPairs + 1> pairs;
    // Must lie within the array before given() is called, since first() does not allow a larger
    // count.
    Word count = 0;
};

void readTypedPairs(PairList& list) {
    // The count comes straight from an answer, so it is checked before given() relies on it. The
    // lower limit matters too, because ToneTable::build reads the first and the last pair.
    if (list.count < 1 || list.count > kMostPairs) {
        refuse(list.count, " MAPPING PAIRS; THERE MUST BE 1 TO ", kMostPairs);
    }
    screen().record(kLineEnd, kControlBlank, "INPUT MAPPING PAIRS, ONE PAIR PER LINE. ", kLineEnd);
    for (MappingPair& pair : list.given()) readAnswer(pair.input, pair.output);
}

void readPairFile(PairList& list) {
    screen().record(kControlBlank, "NAME OF FILE CONTAINING PAIRS?");
    const std::string name = readText(kTableNameWidth);
    TextInput file;
    if (const Status status = file.open(Unit{15}, name); status != Status::Ok) {
        screen().freeFormat(" UNABLE TO OPEN TABLE FILE.  STATUS = ", numberOf(status));
        Errstop(StopCode{255});
    }

    // The count may reach the spare entry. With exactly 256 pairs the next read meets the end of
    // the file and the count stays 256; one pair more makes it 257, which is refused below.
    for (list.count = 0; list.count <= kMostPairs; ++list.count) {
        MappingPair& pair = list.pairs[list.count];
        const Status status = file.read(pair.input, pair.output);
        if (status == Status::EndOfFile) break;
        file.require(status);
    }
    if (list.count < 1 || list.count > kMostPairs) {
        refuse("THE FILE HOLDS ", list.count < 1 ? "NO" : "TOO MANY",
               " MAPPING PAIRS; THERE MUST BE 1 TO ", kMostPairs);
    }
    runLog().record(kControlBlank, "PAIRS FROM FILE", name, kLineEnd, "  WITH ",
                    Integer{list.count, 4}, " MAP PAIRS", kLineEnd);
}

void askPairs(PairList& list) {
    screen().record(kLineEnd, kControlBlank, "HOW MANY MAPPING PAIRS ?  0=TEXT FILE /");
    readAnswer(list.count);
    // The number of pairs in the file replaces this 0, so the list leaves here with its true count
    // on either path.
    if (list.count == 0) {
        readPairFile(list);
    } else {
        readTypedPairs(list);
    }
}

void logPairs(const Image& input, const Image& output, std::span<const MappingPair> pairs) {
    runLog().record(kLineEnd, Blanks{5}, "FILE ", Text{storedName(output.block()), 8},
                    " CREATED FROM FILE ", Text{storedName(input.block()), 8});
    runLog().record(kLineEnd, Blanks{5}, "NUMBER OF MAPPING PAIRS USED ",
                    Integer{std::ssize(pairs), 5});
    runLog().record(kLineEnd, Blanks{25}, "INPUT    MAPS TO    OUTPUT", kLineEnd);
    for (const MappingPair& pair : pairs) {
        runLog().record(Blanks{25}, Integer{pair.input, 5}, Blanks{16}, Integer{pair.output, 5});
    }
}

void stretchImage(InputImage& input, OutputImage& output, PairList& list) {
    Logopen("    ========TONECURV=======   ");

    static LineBuffer line;
    input.open(line);
    // The output has 16 bits a sample whatever the input has, as a pair may map to values above
    // 255.
    output.create({16, input.pixels(), shapeOf(input).bands});

    askPairs(list);
    // Logging comes before build, which replaces negative values by 0 in this same list; the log
    // thus shows the pairs as they were given.
    logPairs(input, output, list.given());
    screen().record(kControlBlank, "*** FAST STRETCH BEGINS ***", kLineEnd, kLineEnd);

    static ToneTable table;
    // No entry of an earlier pass survives: the two flat ends and the rising segments between them
    // cover the whole table, even for unsorted pairs.
    table.build(list.given());
    for (Word done = 0; done < input.lines(); ++done) {
        input.read(line);
        table.apply(input.samplesIn(line));
        output.writeNext(line);
    }

    input.close();
    output.close();
}

}  // namespace

int main() {
    InputImage input(Unit{10});
    OutputImage output(Unit{11});
    PairList list;
    // Both image objects serve all passes, so stretchImage has to close them before it returns.
    // The message below names the coming pass: after the first, stretch is still 1 and the text
    // shows 2.
    for (Word stretch = 1;; ++stretch) {
        stretchImage(input, output, list);

        screen().record(kLineEnd, kLineEnd, kControlBlank, "PROCESS ANOTHER FILE /");
        if (answersNo()) stop();
        screen().record(kLineEnd, kLineEnd, kControlBlank, "** BEGIN STRETCH NO.",
                        Integer{stretch + 1, 3}, " **", kLineEnd, kLineEnd);
    }
}
