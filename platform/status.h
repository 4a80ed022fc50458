// The file status numbers: what every operation on a file gives back.
#pragma once

#include <cstdint>

namespace zeltik {

/// Users see these numbers and scripts test for them; docs/errors.md lists them.
enum class [[nodiscard]] Status : std::int32_t{
    Ok = 0,
    EndOfFile = -1,
    OutOfRange = 6100,
    NotANumber = 6101,
    AccessDenied = 6414,
    AlreadyExists = 6415,
    NotFound = 6416,
    TooManyFiles = 6417,
    DamagedFraming = 6419,
    ValueMissing = 6501,
    DiskFull = 6701,
    TransferFailed = 6702,
    RecordTooShort = 6703,
};

constexpr std::int32_t numberOf(Status status) {
    return static_cast<std::int32_t>(status);
}

}  // namespace zeltik
