/*
 * Opens a file read-only and without blocking, then checks through the open descriptor that it is
 * a regular file within the size limit before mapping it privately with its pages loaded at once.
 * Any failure returns null and writes the error and the system's description into the caller's
 * out-parameters. The descriptor is closed before returning because the mapping does not need it.
 * The destructor unmaps, so the bytes stay readable as long as any shared_ptr owner lives.
 */
#include "base/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantaro {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::string& path, size_t maxBytes, FileError& error,
                                                   std::string& detail) {
    auto refuse = [&error, &detail](FileError e, std::string why) -> std::shared_ptr<const MappedFile> {
        error = e;
        detail = std::move(why);
        return nullptr;
    };
    // The out-parameters are reset first, so a success always leaves kNone and an empty detail
    // even when the caller reuses them.
    error = FileError::kNone;
    detail.clear();
    // Only a regular file is opened, without blocking (a pipe put in its
    // place would otherwise hold the program).
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return refuse(FileError::kCannotOpen, std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // When fstat itself fails, `info` stays zeroed, so `folder` is false and the detail reads
        // "not a regular file".
        const bool folder = S_ISDIR(info.st_mode);
        ::close(fd);
        return refuse(FileError::kCannotOpen, folder ? std::strerror(EISDIR) : "not a regular file");
    }
    const auto size = static_cast<size_t>(info.st_size);
    if (size > maxBytes) {
        ::close(fd);
        return refuse(FileError::kTooLarge, {});
    }
    // mmap rejects a length of zero, so an empty file gets a null pointer and size 0: bytes() is
    // then an empty view and the destructor skips munmap.
    if (size == 0) {
        ::close(fd);
        return std::shared_ptr<const MappedFile>(new MappedFile(nullptr, 0));
    }
    // Populated at once: the reader checks every byte of it anyway.
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    // errno is saved before close, which could overwrite it.
    const int code = errno;
    ::close(fd);
    if (data == MAP_FAILED) return refuse(FileError::kReadFailed, std::strerror(code));
    return std::shared_ptr<const MappedFile>(new MappedFile(static_cast<const char*>(data), size));
}

MappedFile::~MappedFile() {
    if (data_ != nullptr) ::munmap(const_cast<char*>(data_), size_);
}

}  // namespace vantaro
