#pragma once

// Whole-file reads with a size limit, the one atomic writer through which
// every file of both programs is written, and appending a line to a file.
//
// The writer never leaves a file half written: the new content goes to a
// temporary file beside the target, is flushed and read back, and only then
// renamed over the target.  A run that is killed between the two leaves a
// temporary file whose name says who wrote it ("." + the target's name +
// ".writing-PID-N"); the next save into that folder removes such files once
// the process that wrote them has ended.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantaro {

// No chart or exchange file comes near this size; anything larger is refused
// before it is read into memory.
inline constexpr size_t kMaxInputFileBytes = size_t{16} << 20;

// A file that a record is appended to (a QuickChart file, the personal
// atlas) is read whole and written again; beyond this size it is refused.
inline constexpr size_t kMaxAppendFileBytes = size_t{64} << 20;

enum class FileError {
    kNone,
    kCannotOpen,   // absent, not permitted, a folder, or not a regular file (a pipe, a device)
    kTooLarge,     // larger than the limit
    kReadFailed,   // an error while reading
    kWriteFailed,  // an error while writing, flushing, checking or renaming
    kRefused,      // the target is a symbolic link the user did not name, or not a regular file
};

struct FileBytes {
    std::vector<uint8_t> bytes;
    FileError error = FileError::kNone;
    std::string detail;  // the system's description of the error, empty on success
};

// The whole content of a regular file, at most maxBytes long.  A pipe, a
// device or a socket is refused as kCannotOpen without waiting for it: the
// type is checked before the file is opened, the file is opened without
// blocking and checked again once open.
FileBytes ReadWholeFile(const std::string& path, size_t maxBytes = kMaxInputFileBytes);

struct WriteOutcome {
    FileError error = FileError::kNone;  // kCannotOpen when the file cannot be created
    std::string detail;
};

// The reason a read or write failed, in words: "it cannot be opened (No such
// file or directory)", "it is larger than 16777216 bytes", ...
std::string FileErrorProblem(FileError error, const std::string& detail);

// kDeferred skips the two flushes of each file (the content and the rename)
// for a run that writes many files and then calls SyncFileSystem once: the
// replacement stays all-or-nothing for a failed write, and the run's files
// reach the disk together.
enum class Durability { kEachFile, kDeferred };

// What a symbolic link at the target means.
enum class LinkRule {
    // The user named this path: the file the link names is replaced, or
    // created when it does not exist yet (and the link stays a link).
    kFollow,
    // The program made the name up inside a folder (batch conversion, a
    // default file name): a link there is refused with kRefused, so that no
    // file outside the folder is ever replaced.
    kRefuse,
};

struct AtomicWrite {
    Durability durability = Durability::kEachFile;
    LinkRule links = LinkRule::kFollow;
    // Remove temporary files that ended runs left in the target's folder
    // before writing (a batch run does this once for its folder instead).
    bool removeStale = true;
    // Called with the temporary file's path once it is complete and checked,
    // just before the rename; tests use it to stand for a fault or a kill at
    // that moment.  Returning false abandons the write as failed.
    std::function<bool(const std::string& temporary)> beforeRename;
};

// Writes `bytes` to a new temporary file in the target's folder, flushes it,
// reads it back to check it and renames it over the target, so that a failed
// or interrupted write leaves the file that was there untouched and nothing
// else behind.  An existing target keeps its permission bits.  A target that
// exists but is not a regular file (a device, a pipe) or is a folder is
// refused; a symbolic link is handled by `how.links`.
WriteOutcome WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, const AtomicWrite& how = {});
WriteOutcome WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, Durability durability);

// Flushes everything written to the file system that holds `folder`.
void SyncFileSystem(const std::string& folder);

// Appends `bytes` to the end of a file, creating it when absent.  When the
// file is not empty and does not end with a line feed, a carriage return and
// line feed go first, so that the appended text starts a line of its own.
// The whole new content replaces the file through the atomic writer: on any
// failure (a full disk included) the file stays byte for byte as it was.
// Appends run one at a time across processes (an advisory lock on the
// file's folder), so every append that succeeds keeps its record.
WriteOutcome AppendAsNewLine(const std::string& path, std::span<const uint8_t> bytes);

// The temporary name the writer uses for `target` in process `pid`, attempt
// `attempt`: "." + the target's file name + ".writing-PID-N", in the target's
// folder; the file name is cut short when the whole would pass the file
// system's limit of 255 bytes.
std::string TemporaryNameFor(const std::string& target, pid_t pid, int attempt);

// The process id in the name of a temporary file the writer makes (or made in
// earlier versions: "NAME.vto.tmpPID_N", "NAME.csv.tmpPID_N" and
// "NAME.tlv.tmp-PID-N"); nothing when the file name is not one of them.
std::optional<pid_t> WriterOfTemporary(const std::string& fileName);

// Removes from `folder` the temporary files of the writer (by their name, as
// WriterOfTemporary reads it) that are regular files of the current user and
// whose writer has ended: no process with that id runs, or the one that runs
// started after the file was last written.  Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder);

}  // namespace vantaro
