// Records: how the screen, the run log, listings and tables are written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/channel.h"
#include "runtime/fields.h"
#include "runtime/unit.h"

namespace zeltik {

/// Ends a line inside a record. The next line, empty or not, has a control column of its own.
inline constexpr struct LineEnd {
} kLineEnd;

/// Ends a question whose line the next record on the screen continues.
inline constexpr struct KeepOnLine {
} kKeepOnLine;

class TextOutput {
public:
    TextOutput() = default;
    explicit TextOutput(Channel& channel) : channel_(&channel) {}

    /// Creates the file, which must not exist, or takes the device that `name` stands for.
    /// A blank name is asked for again.
    Status create(Unit unit, std::string_view name);

    /// Writes a fixed-layout record at once. A failure is a system error.
    template <typename... Fields>
    void record(const Fields&... fields) {
        require(write(fields...));
        require(flush());
    }

    /// Writes a free-format record of texts and numbers at once. A failure is a system error.
    template <typename... Items>
    void freeFormat(const Items&... items) {
        line_ += kControlBlank;
        afterNumber_ = false;
        (putItem(items), ...);
        record();
    }

    /// Adds a fixed-layout record to a long run of them. It may wait in a buffer, so a failure
    /// can show as late as close().
    template <typename... Fields>
    Status write(const Fields&... fields) {
        (put(fields), ...);
        put(kLineEnd);
        if (endsOnLine<Fields...>) channel_->keepOnLine();
        return channel_->status();
    }

    Status flush() { return channel_->flush(); }

    /// For a program that reports a failed write itself; the end of the run closes the others.
    Status close();

    /// Ends the run with a system error unless `status` is Ok.
    void require(Status status, std::string_view operation = "WRITE") const;

private:
    template <typename... Fields>
    static constexpr bool endsOnLine = (std::is_same_v<Fields, KeepOnLine> || ...);

    template <typename Field>
    void put(const Field& field) {
        append(line_, field);
    }
    void put(LineEnd);
    void put(KeepOnLine) {}

    template <typename Item>
    void putItem(const Item& item) {
        if constexpr (std::is_arithmetic_v<Item>) {
            putNumberItem(freeFormatField(item));
        } else if constexpr (std::is_convertible_v<Item, std::string_view>) {
            putTextItem(item);
        } else {
            for (const auto& element : item) putItem(element);
        }
    }
    void putNumberItem(std::string_view field);
    void putTextItem(std::string_view text);
    void continueOnNewLine();

    Channel* channel_ = nullptr;
    std::string name_;
    std::string line_;
    bool afterNumber_ = false;
};

}  // namespace zeltik
