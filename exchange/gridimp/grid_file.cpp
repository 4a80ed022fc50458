// Records stored as chains of blocks, each between two copies of its length byte.
#include "exchange/gridimp/grid_file.h"

#include <algorithm>

#include "runtime/stop.h"

namespace zeltik {
namespace {

constexpr int kFileMark = 0x4B;
constexpr int kBlockBytes = 128;
constexpr int kFullBlockContinued = 0x81;
constexpr int kEndByte = 0x82;

}  // namespace

GridFile::GridFile(std::string_view name) : name_(name) {
    if (const Status status = reader_.open(name); status != Status::Ok) {
        systemError(status, "OPEN", name_);
    }
}

GridHeader GridFile::readHeader() {
    if (reader_.take() != kFileMark) failFraming();
    GridHeader header{};
    if (!readRecord(0, std::as_writable_bytes(std::span(&header, 1)))) fail(Status::ValueMissing);
    return header;
}

bool GridFile::readRow(std::span<float> row) {
    constexpr std::size_t kUnusedFirstItem = 4;
    return readRecord(kUnusedFirstItem, std::as_writable_bytes(row));
}

void GridFile::rewind() {
    if (const Status status = reader_.rewind(); status != Status::Ok) {
        systemError(status, "REWIND", name_);
    }
}

/// Passes over `skipped` bytes of the next record, fills `wanted`, and drops what is left.
bool GridFile::readRecord(std::size_t skipped, std::span<std::byte> wanted) {
    if (reader_.peek() == kEndByte) return false;

    for (int length = kFullBlockContinued; length == kFullBlockContinued;) {
        length = reader_.take();
        if (length == ByteReader::kNone || length > kFullBlockContinued) failFraming();

        const std::size_t size = std::min(length, kBlockBytes);
        const std::size_t before = std::min(skipped, size);
        const std::size_t taken = std::min(wanted.size(), size - before);
        if (!reader_.skip(before) || !reader_.take(wanted.first(taken)) ||
            !reader_.skip(size - before - taken) || reader_.take() != length) {
            failFraming();
        }
        skipped -= before;
        wanted = wanted.subspan(taken);
    }
    if (!wanted.empty()) fail(Status::RecordTooShort);
    return true;
}

void GridFile::fail(Status status) const {
    systemError(status, "READ", name_);
}

/// A file that merely breaks off is damaged too; one that cannot be read is reported as that.
void GridFile::failFraming() const {
    fail(reader_.failure() == Status::Ok ? Status::DamagedFraming : reader_.failure());
}

}  // namespace zeltik
