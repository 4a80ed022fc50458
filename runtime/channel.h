// Where output text goes: a file, or a device that acts on the control column.
//
// Channels live for the whole run, so that every way of ending it can finish them.
#pragma once

#include <string>
#include <string_view>

#include "platform/file.h"
#include "platform/paths.h"

namespace zeltik {

class Channel {
public:
    enum class Kind {
        TextFile,  ///< Lines are written as they stand, each ended at once with CR LF.
        Display,   ///< The control column is acted on; a line ends in LF when the next begins.
        Port,      ///< The same with CR LF, appended to a file that is opened at the first byte.
        Discard,
    };

    Channel(Kind kind, std::string_view name, File file = {});

    /// Takes one line of a record, control column included.
    void putLine(std::string_view line);
    /// Takes bytes with nothing added and nothing acted on.
    void putBytes(std::string_view bytes);
    /// Takes text that leaves the cursor behind it, on a line that is still to be ended.
    void putText(std::string_view text);
    /// Lets the next line continue the current one, its control column shown like any character.
    void keepOnLine() { keptOnLine_ = true; }
    /// Ends the line that the cursor is on, if there is one.
    void endLine();
    /// Notes that the line was ended behind the channel's back, by the echo of an answer.
    void lineWasEnded() { lineOpen_ = false; }

    Status flush();
    /// Ends the last line and flushes; a text file is closed too.
    Status finish();

    /// The first failure so far. Once there is one, nothing more is written.
    Status status() const { return status_; }
    [[nodiscard]] std::string_view name() const { return name_; }

private:
    void actOnControlColumn(char control);
    [[nodiscard]] std::string_view lineEnd() const;

    Kind kind_;
    std::string name_;
    File file_;
    std::string pending_;
    Status status_ = Status::Ok;
    bool lineOpen_ = false;
    bool keptOnLine_ = false;
};

/// The one channel of a device, shared by all that write to it.
Channel& deviceChannel(Device device);

/// A new channel for a text file that is open for writing.
Channel& fileChannel(std::string_view name, File file);

/// Finishes every channel, and gives the first that has failed, if any.
const Channel* finishAllChannels();

}  // namespace zeltik
