// GRIDIMP: scales a grid of real values into an 8-bit image, the grid's first row at the bottom.
#include <string>

#include "exchange/gridimp/grid_file.h"
#include "exchange/gridimp/scaling.h"
#include "lib/header.h"
#include "lib/image.h"
#include "runtime/file_names.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

// Converts the grid in two passes, because the scale depends on the extremes of the whole grid.
// The header is shown and its counts are checked before they size the row and the image. The first
// pass gathers the statistics; after a rewind the second maps each row and writes it, starting at
// the last record and working upward, which puts the grid's first row at the bottom.
void showHeader(const GridHeader& header) {
    freeFormatInBoth("id,pgm,ncol,nrow,nw,xo,dxo,yo,dyo =");
    freeFormatInBoth(std::string_view(header.id.data(), header.id.size()),
                     std::string_view(header.pgm.data(), header.pgm.size()), header.ncol,
                     header.nrow, header.nw, header.xo, header.dxo, header.yo, header.dyo);
}

void requireCount(std::string_view name, Word count, Word limit) {
    if (count < 1 || count > limit) refuse(name, " IS ", count, "; IT MUST BE 1 TO ", limit);
}

void showStatistics(const GridStatistics& statistics) {
    freeFormatInBoth("Minimum Values:  ZELTIK DN = 1    Grid = ", statistics.minimum);
    freeFormatInBoth("Maximum Values:  ZELTIK DN = 255  Grid = ", statistics.maximum);
    freeFormatInBoth("Number of DVALs in Grid = ", statistics.noDataCount);
}

}  // namespace

int main() {
    Logopen("--- *** Grid -> Zeltik   (GRIDIMP) *** ---");

    const std::string answer = askFileName("GRID FILENAME = ");
    GridFile grid(fileNameFor(Unit{13}, answer));
    runLog().freeFormat("GRID file opened: ", answer);
    const GridHeader header = grid.readHeader();
    showHeader(header);
    // The row below is a view of this many values in a fixed array, so a larger count would run
    // past its end.
    requireCount("NCOL", header.ncol, kLineSamples);
    requireCount("NROW", header.nrow, kMostRecords);

    OutputImage output(Unit{12});
    output.create({8, header.ncol, 1});

    static std::array<float, kLineSamples> values;
    const std::span<float> row = std::span(values).first(header.ncol);
    GridStatistics statistics;
    // The row count is tested first, so records beyond it stay unread; an early end byte also ends
    // the pass.
    for (Word done = 0; done < header.nrow && grid.readRow(row); ++done) statistics.add(row);
    showStatistics(statistics);
    // GridScaling divides by the difference of the two, so equal values must not reach it.
    if (statistics.minimum == statistics.maximum) {
        stopAfter("NO RANGE in Minimum and Maximum Grid values ");
    }

    const GridScaling scaling(statistics);
    freeFormatInBoth("ZELTIK DN = INT (GRID Value * ", scaling.scale(), " + ", scaling.offset(),
                     " + .5)");

    grid.rewind();
    // The header is the first record again after the rewind. It is read only to bring the file to
    // the first row.
    grid.readHeader();
    static LineBuffer line;
    for (Word record = header.nrow; record >= 1; --record) {
        // Rows that are missing before the end byte become lines without data.
        if (grid.readRow(row)) {
            scaling.mapRow(row, line);
        } else {
            line.fill(0);
        }
        // Records are written in descending order, so each needs its own seek. With three rows,
        // the first goes to record 3 and the last to record 1.
        output.seek(record);
        output.writeNext(line);
    }

    output.setRecordCount(header.nrow);
    output.close();
    stop();
}
