// Input and output images: a unit, its control block, and the test after each call of Diskio.
//
// An operation that fails ends the run through Errstop, with the code that the caller gives.
// An object may be opened again once it is closed; its block is not cleared in between.
#pragma once

#include <span>

#include "lib/control_block.h"
#include "lib/diskio.h"
#include "lib/run_log.h"
#include "lib/samples.h"

namespace zeltik {

inline constexpr StopCode kImageFailure{3};

struct Shape {
    Word bits;
    Word pixels;
    Word bands;
};

class Image {
public:
    explicit Image(Unit unit) : unit_(unit) {}
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    [[nodiscard]] const ControlBlock& block() const { return block_; }
    [[nodiscard]] Word pixels() const { return block_.pixels; }
    [[nodiscard]] Word bands() const { return block_.bands; }
    [[nodiscard]] Word bits() const { return block_.bitsPerPixel; }

    /// The part of `line` that holds one line of this image.
    [[nodiscard]] std::span<Sample> samplesIn(std::span<Sample> line) const {
        return line.first(block_.pixels);
    }

    /// Makes a logical record the next one to be read or written.
    void seek(std::int64_t record) { block_.currentRecord = storedRecord(block_, record); }

    /// Never left to a destructor: a run that stops must not finish an output's header.
    void close(StopCode code = kImageFailure);

protected:
    [[nodiscard]] Outcome attempt(Operation operation, Bytes buffer);
    Outcome perform(Operation operation, Bytes buffer, StopCode code);

    ControlBlock block_;

private:
    Unit unit_;
};

class InputImage : public Image {
public:
    using Image::Image;

    /// Asks for the name and the window of an image whose records fit `buffer`.
    [[nodiscard]] bool tryOpen(Bytes buffer);
    void open(Bytes buffer, StopCode code = kImageFailure);

    /// The same for computing: refuses an image that `line` cannot hold as samples.
    [[nodiscard]] bool tryOpen(std::span<Sample> line);
    void open(std::span<Sample> line, StopCode code = kImageFailure);

    /// Each refuses an image or a window that is not so; see window.h for the terms.
    void requireSampleWidth() const;
    void requirePixelsAtMost(std::int64_t limit) const;
    void requirePixelsAtLeast(Word limit) const;
    void requireBandsAtMost(Word limit) const;
    void requireBandOrder() const;
    void requireWholeLines() const;

    /// The lines that the window delivers.
    [[nodiscard]] Word lines() const { return block_.lines; }

    /// Delivers the next line as it is stored; false at the end of the window.
    [[nodiscard]] bool readNext(Bytes buffer, StopCode code = kImageFailure);
    /// Delivers the next line as samples; false at the end of the window.
    [[nodiscard]] bool readNext(std::span<Sample> line, StopCode code = kImageFailure);

    /// Like readNext, for a line that is known to lie in the window.
    template <typename Buffer>
    void read(Buffer&& buffer, StopCode code = kImageFailure) {
        if (!readNext(buffer, code)) Errstop(code);
    }

    /// Turns a line as it was stored into samples, in place.
    void widen(std::span<Sample> line) const;

    /// Makes window line `line`, counted from 1, the next one to be read.
    void seekLine(Word line);

    /// Moves the start of the window back to the first band of its first image line.
    void extendToFirstBand();
};

class OutputImage : public Image {
public:
    using Image::Image;

    /// Asks for the name of a new image and creates it.
    [[nodiscard]] bool tryCreate(Shape shape);
    void create(Shape shape, StopCode code = kImageFailure);

    /// Writes the next record as it stands in `buffer`.
    void writeNext(Bytes buffer, StopCode code = kImageFailure);
    /// Writes the next record from samples, which narrow() uses up.
    void writeNext(std::span<Sample> line, StopCode code = kImageFailure);

    /// Turns a line of samples into a record of this image, in place.
    [[nodiscard]] Bytes narrow(std::span<Sample> line) const;

    /// For an image whose last record was not the last one written.
    void setRecordCount(Word records);
};

/// The shape of an output that takes the lines of `input` as its window delivers them.
Shape shapeOf(const InputImage& input);

}  // namespace zeltik
