// Widening and narrowing in place.
#include "lib/samples.h"

#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

TEST(Samples, WideningAndNarrowingTouchOnlyTheirOwnBytes) {
    // Counts of -1 and 0 must change nothing. The counts 31 to 33 lie around a power of two, and
    // the last one fills the buffer.
    for (const Word count : {-1, 0, 1, 3, 31, 32, 33, 100, kLineSamples}) {
        LineBuffer line;
        std::ranges::copy(noise(16, 1, 1, kLineSamples).records[0], line.begin());
        const std::span<std::byte> bytes = bytesOf(line);
        const std::vector start(bytes.begin(), bytes.end());
        ControlBlock block;
        block.pixels = count;

        std::vector expected = start;
        // Packing moves the first byte of each sample forward; bytes from count on keep their old
        // contents.
        for (Word i = 0; i < count; ++i) expected[i] = start[2 * i];
        Packbytes(line, block);
        EXPECT_TRUE(std::ranges::equal(bytes, expected)) << count;

        expected = start;
        // The line is still packed here. Unpacking must put the first bytes back in their places
        // and clear the second ones.
        for (Word i = 0; i < count; ++i) expected[2 * i + 1] = std::byte{0};
        Unpackbytes(line, block);
        EXPECT_TRUE(std::ranges::equal(bytes, expected)) << count;
    }
}

}  // namespace
}  // namespace zeltik::test
