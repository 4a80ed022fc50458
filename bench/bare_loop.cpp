// One positioned read or write for each record.
#include "bench/bare_loop.h"

#include <stdexcept>
#include <string>

namespace zeltik::bench {
namespace {

void require(Status status) {
    if (status != Status::Ok) {
        throw std::runtime_error("a bare loop met status " + std::to_string(numberOf(status)));
    }
}

}  // namespace

Records::Records(const std::filesystem::path& path, File::Mode mode, int recordBytes)
    : buffer_(recordBytes) {
    require(file_.open(path.string(), mode));
}

void Records::read(int record) {
    // The product has the signed type of std::ssize, not int, so offsets past 2 GB hold where that
    // type has 64 bits.
    require(file_.readAt(record * std::ssize(buffer_), buffer_));
}

void Records::write(int record) {
    // Nothing fills an output's buffer, so its zeros from construction are written.
    require(file_.writeAt(record * std::ssize(buffer_), buffer_));
}

}  // namespace zeltik::bench
