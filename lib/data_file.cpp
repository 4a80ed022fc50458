// Records by number, straight between the file and the caller's buffer.
#include "lib/data_file.h"

#include "lib/header.h"

namespace zeltik {
namespace {

// Records count from 1, so a lower position would give a negative offset. The count is checked
// here because first(count) requires it to fit the buffer.
bool canTransfer(Word count, Bytes buffer, const ControlBlock& block) {
    return count >= 0 && count <= std::ssize(buffer) && block.currentRecord >= 1;
}

// Widened before multiplying, since an offset can exceed 32 bits. Record 3 of 1000 bytes starts at
// byte 2000.
std::int64_t recordOffset(Word count, const ControlBlock& block) {
    return (block.currentRecord - std::int64_t{1}) * count;
}

}  // namespace

File& fileOn(Unit unit) {
    // Slots 0 to 49 serve data files and 50 to 99 their headers.
    static std::array<File, 100> files;
    return files[numberOf(unit)];
}

Status Getrec(Unit unit, Word count, Bytes buffer, const ControlBlock& block) {
    if (!canTransfer(count, buffer, block)) return Status::OutOfRange;
    return fileOn(unit).readAt(recordOffset(count, block), buffer.first(count));
}

Status Putrec(Unit unit, Word count, Bytes buffer, const ControlBlock& block) {
    if (!canTransfer(count, buffer, block) || block.currentRecord > kMostRecords) {
        return Status::OutOfRange;
    }
    return fileOn(unit).writeAt(recordOffset(count, block), buffer.first(count));
}

}  // namespace zeltik
