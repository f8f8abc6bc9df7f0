#include "base/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace vantaro {

namespace {

std::string SystemError(int code) { return std::strerror(code); }

constexpr const char* kNotRegular = "not a regular file";

// Writes every byte, retrying short writes and interruptions.
bool WriteAll(int fd, const uint8_t* data, size_t size, int& errorCode) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            errorCode = errno;
            return false;
        }
        if (n == 0) {
            errorCode = EIO;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Reads the file back from its start and compares it with what was meant to
// be written: a file system that reports success for a write it did not keep
// whole is caught before the old file is replaced.
bool ContentMatches(int fd, std::span<const uint8_t> expected, int& errorCode) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        errorCode = errno;
        return false;
    }
    if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) != expected.size()) {
        errorCode = EIO;
        return false;
    }
    uint8_t buffer[65536];
    size_t done = 0;
    while (done < expected.size()) {
        const size_t want = std::min(sizeof buffer, expected.size() - done);
        const ssize_t n = ::pread(fd, buffer, want, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            errorCode = errno;
            return false;
        }
        if (n == 0 || std::memcmp(buffer, expected.data() + done, static_cast<size_t>(n)) != 0) {
            errorCode = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

// The digits of `text` from `pos` up to `end` as a positive number; nothing
// when there are none, when anything else is among them, or when the value
// does not fit a process id.
std::optional<long> Digits(const std::string& text, size_t pos, size_t end) {
    if (pos >= end || end - pos > 9) return std::nullopt;
    long value = 0;
    for (size_t i = pos; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "<digits><sep><digits>" at the end of `name`, from `pos`: the first number.
std::optional<long> PidAndAttempt(const std::string& name, size_t pos, char separator) {
    const size_t sep = name.find(separator, pos);
    if (sep == std::string::npos) return std::nullopt;
    const std::optional<long> pid = Digits(name, pos, sep);
    const std::optional<long> attempt = Digits(name, sep + 1, name.size());
    if (!pid || !attempt || *pid <= 0) return std::nullopt;
    return pid;
}

// Seconds since the epoch at which process `pid` started, from /proc; nothing
// when it cannot be told.
std::optional<double> ProcessStart(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // The command name in parentheses may itself hold blanks and parentheses.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    unsigned long long startTicks = 0;
    // Fields 3 (state) to 22 (start time in clock ticks since boot).
    for (int index = 3; index <= 22; ++index) {
        if (!(fields >> field)) return std::nullopt;
        if (index == 22) startTicks = std::strtoull(field.c_str(), nullptr, 10);
    }
    std::ifstream system("/proc/stat");
    long long bootTime = -1;
    while (std::getline(system, line)) {
        if (line.rfind("btime ", 0) == 0) bootTime = std::strtoll(line.c_str() + 6, nullptr, 10);
    }
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    if (bootTime < 0 || ticksPerSecond <= 0) return std::nullopt;
    return static_cast<double>(bootTime) + static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
}

// Whether the writer of a temporary file last written at `writtenAt` has
// ended: no process has its id, or the process that has it now started
// later (the id was used again).  In doubt the file is kept.
bool WriterEnded(pid_t pid, time_t writtenAt) {
    if (pid == ::getpid()) return false;
    if (::kill(pid, 0) != 0) return errno == ESRCH;
    const std::optional<double> start = ProcessStart(pid);
    // The start time is known to the second; a margin keeps a file written
    // in the writer's first second.
    return start && *start > static_cast<double>(writtenAt) + 2.0;
}

// The file a path names once every symbolic link on its last component is
// followed, as the shell's redirection does: a link whose file does not exist
// yet names that file, which the writer then creates.  Relative links are
// read from the link's own folder.  False after 40 links in a row (a loop).
bool FollowLinks(const std::string& path, std::string& target, int& errorCode) {
    std::filesystem::path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat entry {};
        if (::lstat(current.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) {
            target = current.lexically_normal().string();
            return true;
        }
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(current, ec);
        if (ec) {
            errorCode = ec.value();
            return false;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    errorCode = ELOOP;
    return false;
}

// Holds an exclusive advisory lock on a folder for as long as it lives, so
// that appends to files of that folder by several processes (two command
// lines, a command line and a window) run one after the other: each reads
// the file only after the previous one has renamed its new content in place.
// A folder that cannot be opened is not locked; the write then reports its
// own error.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) return;
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

}  // namespace

std::string FileErrorProblem(FileError error, const std::string& detail) {
    const std::string because = detail.empty() ? std::string() : " (" + detail + ")";
    switch (error) {
        case FileError::kNone: return "no error";
        case FileError::kCannotOpen: return "it cannot be opened or created" + because;
        case FileError::kTooLarge: return "it is too large" + because;
        case FileError::kReadFailed: return "an error occurred while reading it" + because;
        case FileError::kWriteFailed: return "an error occurred while writing it" + because;
        case FileError::kRefused: return "it was not written" + because;
    }
    return "unknown error";
}

FileBytes ReadWholeFile(const std::string& path, size_t maxBytes) {
    FileBytes result;
    auto refuse = [&result](FileError error, const std::string& detail) {
        result.bytes.clear();
        result.error = error;
        result.detail = detail;
        return result;
    };
    // A pipe would block the open and the reads, a device may never end or
    // act on being opened: only a regular file is opened at all.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) return refuse(FileError::kCannotOpen, SystemError(errno));
    if (S_ISDIR(before.st_mode)) return refuse(FileError::kCannotOpen, SystemError(EISDIR));
    if (!S_ISREG(before.st_mode)) return refuse(FileError::kCannotOpen, kNotRegular);

    // Without blocking, and checked again: the name may have been replaced
    // by a pipe between the check and the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return refuse(FileError::kCannotOpen, SystemError(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int code = errno;
        ::close(fd);
        return refuse(FileError::kCannotOpen, SystemError(code));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(FileError::kCannotOpen, S_ISDIR(info.st_mode) ? SystemError(EISDIR) : kNotRegular);
    }
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = FileError::kReadFailed;
            result.detail = SystemError(errno);
            break;
        }
        if (n == 0) break;
        if (result.bytes.size() + static_cast<size_t>(n) > maxBytes) {
            result.error = FileError::kTooLarge;
            result.detail = "larger than " + std::to_string(maxBytes) + " bytes";
            break;
        }
        result.bytes.insert(result.bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    if (result.error != FileError::kNone) result.bytes.clear();
    return result;
}

std::string TemporaryNameFor(const std::string& target, pid_t pid, int attempt) {
    const std::filesystem::path path(target);
    const std::string tail = ".writing-" + std::to_string(pid) + "-" + std::to_string(attempt);
    // A long file name is cut so that the temporary name stays within the
    // file system's limit on a name (every Linux file system: 255 bytes);
    // the exclusive create of the writer tells two cut names apart.
    std::string name = path.filename().string();
    const size_t room = NAME_MAX - 1 - tail.size();
    if (name.size() > room) name.resize(room);
    const std::string file = "." + name + tail;
    return path.has_parent_path() ? (path.parent_path() / file).string() : file;
}

std::optional<pid_t> WriterOfTemporary(const std::string& name) {
    // ".NAME.writing-PID-N", the writer's own pattern.
    static constexpr std::string_view kWriting = ".writing-";
    if (name.size() > 1 && name[0] == '.') {
        const size_t at = name.rfind(kWriting);
        if (at != std::string::npos && at > 1) {
            if (const auto pid = PidAndAttempt(name, at + kWriting.size(), '-')) return static_cast<pid_t>(*pid);
        }
    }
    // Left by earlier versions, which wrote only chart and CSV files that
    // way: "NAME.vto.tmpPID_N" and "NAME.csv.tmpPID_N" of the main program,
    // "NAME.tlv.tmp-PID-N" of the smaller one.  Other names like these may
    // well be someone else's files.
    static constexpr std::string_view kTmp = ".tmp";
    const size_t at = name.rfind(kTmp);
    if (at == std::string::npos || at < 5) return std::nullopt;
    std::string extension = name.substr(at - 4, 4);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t pos = at + kTmp.size();
    if (pos < name.size() && name[pos] == '-') {
        if (extension != ".tlv") return std::nullopt;
        if (const auto pid = PidAndAttempt(name, pos + 1, '-')) return static_cast<pid_t>(*pid);
        return std::nullopt;
    }
    if (extension != ".vto" && extension != ".csv") return std::nullopt;
    if (const auto pid = PidAndAttempt(name, pos, '_')) return static_cast<pid_t>(*pid);
    return std::nullopt;
}

int RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return 0;
    const int dirFd = ::dirfd(dir);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const std::optional<pid_t> pid = WriterOfTemporary(name);
        if (!pid) continue;
        struct stat info {};
        if (::fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
        if (!WriterEnded(*pid, info.st_mtime)) continue;
        if (::unlinkat(dirFd, name.c_str(), 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

WriteOutcome WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, Durability durability) {
    AtomicWrite how;
    how.durability = durability;
    return WriteFileAtomically(path, bytes, how);
}

WriteOutcome WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, const AtomicWrite& how) {
    const bool flushEach = how.durability == Durability::kEachFile;
    WriteOutcome outcome;
    auto fail = [&outcome](FileError error, const std::string& detail) {
        outcome.error = error;
        outcome.detail = detail;
        return outcome;
    };
    if (path.empty()) return fail(FileError::kCannotOpen, SystemError(ENOENT));

    // The entry to replace: the path itself, or the file a link names when
    // the user named the link.
    std::string target = path;
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode)) {
        if (how.links == LinkRule::kRefuse) return fail(FileError::kRefused, "it is a symbolic link");
        int linkError = 0;
        if (!FollowLinks(path, target, linkError)) return fail(FileError::kCannotOpen, SystemError(linkError));
    }

    // Keep the permission bits of a file being replaced; a new file gets the
    // usual 0666 less the process's umask (applied by open).  Only a regular
    // file is ever replaced: renaming over a device or a pipe would remove it.
    mode_t mode = 0666;
    bool keepMode = false;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) return fail(FileError::kCannotOpen, SystemError(EISDIR));
        if (!S_ISREG(existing.st_mode)) return fail(FileError::kRefused, kNotRegular);
        mode = existing.st_mode & 07777;
        keepMode = true;
    }

    const std::string folder = FolderOf(target);
    if (how.removeStale) RemoveStaleTemporaries(folder);

    // A fresh name beside the target: the rename stays within one file system.
    std::string temp;
    int fd = -1;
    int openError = 0;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TemporaryNameFor(target, ::getpid(), attempt);
        fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            openError = errno;
            if (openError != EEXIST) break;
        }
    }
    if (fd < 0) return fail(FileError::kCannotOpen, SystemError(openError));

    int errorCode = 0;
    bool good = WriteAll(fd, bytes.data(), bytes.size(), errorCode);
    // A failure to copy the permission bits is not fatal: the content is what matters.
    if (good && keepMode) static_cast<void>(::fchmod(fd, mode));
    if (good && flushEach && ::fsync(fd) != 0) {
        errorCode = errno;
        good = false;
    }
    if (good) good = ContentMatches(fd, bytes, errorCode);
    if (::close(fd) != 0 && good) {
        errorCode = errno;
        good = false;
    }
    if (good && how.beforeRename && !how.beforeRename(temp)) {
        errorCode = ECANCELED;
        good = false;
    }
    if (good && ::rename(temp.c_str(), target.c_str()) != 0) {
        errorCode = errno;
        good = false;
    }
    if (!good) {
        ::unlink(temp.c_str());
        return fail(FileError::kWriteFailed, SystemError(errorCode));
    }

    // Make the rename itself durable; a failure here loses nothing.
    if (!flushEach) return outcome;
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        static_cast<void>(::fsync(dirFd));
        ::close(dirFd);
    }
    return outcome;
}

void SyncFileSystem(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    static_cast<void>(::syncfs(fd));
    ::close(fd);
}

WriteOutcome AppendAsNewLine(const std::string& path, std::span<const uint8_t> bytes) {
    WriteOutcome outcome;
    // Read, add and rename under the folder's lock: without it two appends
    // at once both read the old content and the later rename loses the
    // other's record.
    std::string target = path;
    int linkError = 0;
    if (!FollowLinks(path, target, linkError)) {
        outcome.error = FileError::kCannotOpen;
        outcome.detail = SystemError(linkError);
        return outcome;
    }
    const FolderLock lock(FolderOf(target));
    std::vector<uint8_t> content;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        FileBytes old = ReadWholeFile(path, kMaxAppendFileBytes);
        if (old.error != FileError::kNone) {
            // The file could not be read whole: it is left as it is.
            outcome.error = old.error == FileError::kCannotOpen ? FileError::kCannotOpen : FileError::kWriteFailed;
            outcome.detail = FileErrorProblem(old.error, old.detail);
            return outcome;
        }
        content = std::move(old.bytes);
    } else if (errno != ENOENT) {
        outcome.error = FileError::kCannotOpen;
        outcome.detail = SystemError(errno);
        return outcome;
    }
    if (!content.empty() && content.back() != '\n') {
        content.push_back('\r');
        content.push_back('\n');
    }
    content.insert(content.end(), bytes.begin(), bytes.end());
    return WriteFileAtomically(path, content);
}

}  // namespace vantaro
