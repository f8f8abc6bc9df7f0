/*
 * Wraps POSIX calls for three jobs: reading a whole file within a size cap, replacing a file
 * through a temporary file and a rename, and appending a line without truncating. Each function
 * reports a FileError plus the strerror text of the failing call, and FileErrorProblem turns that
 * pair into words. The writers share WriteAll, which retries short and interrupted writes.
 * ResolveTarget lets the atomic write replace the file behind a symbolic link rather than the link
 * itself.
 */
#include "document/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vantaro {

namespace {

std::string SystemError(int code) { return std::strerror(code); }

// Writes every byte, retrying short writes and interruptions.
bool WriteAll(int fd, const uint8_t* data, size_t size, int& errorCode) {
    // write may store fewer bytes than asked, so the loop advances by what was written. EINTR
    // retries, and any other failure leaves errno in errorCode.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            errorCode = errno;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The file a path finally names, following symbolic links; the path itself
// when it names nothing yet.
std::string ResolveTarget(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at the link itself; for a link, weakly_canonical follows it to the
    // final file, and on any error the path is used as given.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
        const auto resolved = std::filesystem::weakly_canonical(path, ec);
        if (!ec) return resolved.string();
    }
    return path;
}

}  // namespace

std::string FileErrorProblem(FileError error, const std::string& detail) {
    const std::string because = detail.empty() ? std::string() : " (" + detail + ")";
    switch (error) {
        case FileError::kNone: return "no error";
        case FileError::kCannotOpen: return "it cannot be opened or created" + because;
        case FileError::kTooLarge: return "it is too large" + because;
        case FileError::kReadFailed: return "an error occurred while reading it" + because;
        case FileError::kWriteFailed: return "an error occurred while writing it" + because;
    }
    // Reached only for a value outside the enumerators. Example: kTooLarge with ReadWholeFile's
    // detail reads "it is too large (larger than 16777216 bytes)" at the default cap.
    return "unknown error";
}

FileBytes ReadWholeFile(const std::string& path, size_t maxBytes) {
    FileBytes result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = FileError::kCannotOpen;
        result.detail = SystemError(errno);
        return result;
    }
    struct stat info {};
    // Opening a folder read-only succeeds, so fstat catches it and EISDIR is reported; when fstat
    // itself fails, the read is still tried.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        result.error = FileError::kCannotOpen;
        result.detail = SystemError(EISDIR);
        return result;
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
        // The cap is tested before appending, so memory never holds more than maxBytes of the
        // file.
        if (result.bytes.size() + static_cast<size_t>(n) > maxBytes) {
            result.error = FileError::kTooLarge;
            result.detail = "larger than " + std::to_string(maxBytes) + " bytes";
            break;
        }
        result.bytes.insert(result.bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    // A failed or capped read returns no bytes, so callers never parse a partial file.
    if (result.error != FileError::kNone) result.bytes.clear();
    return result;
}

WriteOutcome WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, Durability durability) {
    const bool flushEach = durability == Durability::kEachFile;
    WriteOutcome outcome;
    // Resolving first makes the stat, the temporary file and the rename all concern the file
    // behind a link, and the link stays in place.
    const std::string target = ResolveTarget(path);

    // Keep the permission bits of a file being replaced; a new file gets the
    // usual 0666 less the process's umask (applied by open).
    mode_t mode = 0666;
    bool keepMode = false;
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            outcome.error = FileError::kCannotOpen;
            outcome.detail = SystemError(EISDIR);
            return outcome;
        }
        // The 07777 mask keeps the setuid, setgid and sticky bits as well as the read, write and
        // execute bits.
        mode = existing.st_mode & 07777;
        keepMode = true;
    }

    // A fresh name beside the target: the rename stays within one file system.
    std::string temp;
    int fd = -1;
    int openError = 0;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // Example: target /d/a.vto in process 4242 first tries /d/a.vto.tmp4242_0. O_EXCL makes an
        // existing name fail with EEXIST, which moves on to the next number; any other error ends
        // the search.
        temp = target + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            openError = errno;
            if (openError != EEXIST) break;
        }
    }
    if (fd < 0) {
        outcome.error = FileError::kCannotOpen;
        outcome.detail = SystemError(openError);
        return outcome;
    }

    int errorCode = 0;
    bool good = WriteAll(fd, bytes.data(), bytes.size(), errorCode);
    // A failure to copy the permission bits is not fatal: the content is what matters.
    if (good && keepMode) static_cast<void>(::fchmod(fd, mode));
    // Flushing before the rename keeps the target name from pointing at content not yet on disk;
    // with kDeferred the flush waits for SyncFileSystem.
    if (good && flushEach && ::fsync(fd) != 0) {
        errorCode = errno;
        good = false;
    }
    // close can report a delayed write error, so its result counts too.
    if (::close(fd) != 0 && good) {
        errorCode = errno;
        good = false;
    }
    if (good && ::rename(temp.c_str(), target.c_str()) != 0) {
        errorCode = errno;
        good = false;
    }
    // On any failure the temporary file is removed, and the target, never renamed over, keeps its
    // old content.
    if (!good) {
        ::unlink(temp.c_str());
        outcome.error = FileError::kWriteFailed;
        outcome.detail = SystemError(errorCode);
        return outcome;
    }

    // Make the rename itself durable; a failure here loses nothing.
    if (!flushEach) return outcome;
    const std::string folder = std::filesystem::path(target).parent_path().string();
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        static_cast<void>(::fsync(dirFd));
        ::close(dirFd);
    }
    return outcome;
}

void SyncFileSystem(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped silently, and syncfs errors are ignored.
    if (fd < 0) return;
    static_cast<void>(::syncfs(fd));
    ::close(fd);
}

WriteOutcome AppendAsNewLine(const std::string& path, std::span<const uint8_t> bytes) {
    WriteOutcome outcome;
    // O_RDWR lets pread look at the last byte, and O_APPEND sends every write to the current end.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        outcome.error = FileError::kCannotOpen;
        outcome.detail = SystemError(errno);
        return outcome;
    }
    int errorCode = 0;
    bool good = true;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        errorCode = errno;
        good = false;
    } else if (S_ISREG(info.st_mode) && info.st_size > 0) {
        uint8_t last = 0;
        const ssize_t n = ::pread(fd, &last, 1, info.st_size - 1);
        if (n != 1) {
            errorCode = n < 0 ? errno : EIO;
            good = false;
        } else if (last != '\n') {
            static constexpr uint8_t kLineEnd[2] = {'\r', '\n'};
            good = WriteAll(fd, kLineEnd, 2, errorCode);
        }
    }
    if (good) good = WriteAll(fd, bytes.data(), bytes.size(), errorCode);
    if (::close(fd) != 0 && good) {
        errorCode = errno;
        good = false;
    }
    // Bytes appended before a failure stay in the file; only the outcome reports the failure.
    if (!good) {
        outcome.error = FileError::kWriteFailed;
        outcome.detail = SystemError(errorCode);
    }
    return outcome;
}

}  // namespace vantaro
