// The yardstick: a program's record transfers, with nothing in between.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/file.h"

namespace zeltik::bench {

/// A data file with a buffer of its own. Records count from 0.
class Records {
public:
    Records(const std::filesystem::path& path, File::Mode mode, int recordBytes);

    void read(int record);
    void write(int record);

private:
    File file_;
    std::vector<std::byte> buffer_;
};

}  // namespace zeltik::bench
