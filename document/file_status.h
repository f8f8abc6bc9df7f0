#pragma once

// The outcome of reading or writing an outside file.  Readers treat every file
// as untrusted: they either return a complete value or say what is wrong, and
// never hand back a half-filled record.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantaro {

// Success, or the messages to show the user, in the order they are shown.
struct FileStatus {
    std::vector<std::string> messages;  // empty on success

    bool ok() const { return messages.empty(); }
    // The messages joined by line feeds, for a terminal or a log.
    std::string Text() const;

    static FileStatus Success() { return {}; }
    static FileStatus Failure(std::string message) { return FileStatus{{std::move(message)}}; }
};

// A value read from a file, meaningful only when status.ok().
template <typename T>
struct FileResult {
    T value{};
    FileStatus status;

    bool ok() const { return status.ok(); }

    static FileResult Success(T v) { return FileResult{std::move(v), {}}; }
    static FileResult Failure(FileStatus s) { return FileResult{T{}, std::move(s)}; }
    static FileResult Failure(std::string message) { return FileResult{T{}, FileStatus::Failure(std::move(message))}; }
};

// "Cannot read the <kind> "<path>": <problem>." — the message for a file that
// cannot be read or is short or corrupt.
std::string CannotReadMessage(std::string_view kind, std::string_view path, std::string_view problem);

// "Cannot save the <kind> "<path>": <problem>."
std::string CannotSaveMessage(std::string_view kind, std::string_view path, std::string_view problem);

}  // namespace vantaro
