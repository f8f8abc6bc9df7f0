#pragma once

// Whole-file reads with a size limit, atomic replacement of a file, and
// appending to a file without truncating it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vantaro {

// No chart or exchange file comes near this size; anything larger is refused
// before it is read into memory.
inline constexpr size_t kMaxInputFileBytes = size_t{16} << 20;

enum class FileError {
    kNone,
    kCannotOpen,   // absent, not permitted, or a folder
    kTooLarge,     // larger than the limit
    kReadFailed,   // an error while reading
    kWriteFailed,  // an error while writing, flushing or renaming
};

struct FileBytes {
    std::vector<uint8_t> bytes;
    FileError error = FileError::kNone;
    std::string detail;  // the system's description of the error, empty on success
};

// The whole content of a file, at most maxBytes long.
FileBytes ReadWholeFile(const std::string& path, size_t maxBytes = kMaxInputFileBytes);

struct WriteOutcome {
    FileError error = FileError::kNone;  // kCannotOpen when the file cannot be created
    std::string detail;
};

// The reason a read or write failed, in words: "it cannot be opened (No such
// file or directory)", "it is larger than 16777216 bytes", ...
std::string FileErrorProblem(FileError error, const std::string& detail);

// Writes `bytes` to a new temporary file in the target's folder, flushes it
// to disk and renames it over the target, so that a failed or interrupted
// write leaves the file that was there untouched.  An existing target keeps
// its permission bits; a symbolic link is followed and the file it names is
// replaced.
//
// kDeferred skips the two flushes of each file (the content and the rename)
// for a run that writes many files and then calls SyncFileSystem once: the
// replacement stays all-or-nothing for a failed write, and the run's files
// reach the disk together.
enum class Durability { kEachFile, kDeferred };
WriteOutcome WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes,
                                 Durability durability = Durability::kEachFile);

// Flushes everything written to the file system that holds `folder`.
void SyncFileSystem(const std::string& folder);

// Appends `bytes` to the end of a file, creating it when absent and never
// truncating it.  When the file is not empty and does not end with a line
// feed, a carriage return and line feed go first, so that the appended text
// starts a line of its own.
WriteOutcome AppendAsNewLine(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace vantaro
