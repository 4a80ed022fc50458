// The small number by which a program knows each of its open files.
#pragma once

#include <cstdint>

namespace zeltik {

enum class Unit : std::int32_t {};

constexpr std::int32_t numberOf(Unit unit) {
    return static_cast<std::int32_t>(unit);
}

}  // namespace zeltik
