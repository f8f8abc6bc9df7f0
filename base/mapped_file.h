#pragma once

// A regular file mapped read-only into memory, for data a program reads in
// place instead of parsing at every start (the place index).  The mapping
// stays valid while the object lives, also when the file is replaced by the
// atomic writer meanwhile (a rename leaves the mapped file as it was).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "base/file_access.h"

namespace vantaro {

class MappedFile {
public:
    // Maps the whole of a regular file of at most `maxBytes`; nothing with
    // the reason in `error` and `detail` (as ReadWholeFile gives them) when
    // it is absent, not a regular file, too large or cannot be mapped.  An
    // empty file maps to no bytes.
    static std::shared_ptr<const MappedFile> Open(const std::string& path, size_t maxBytes, FileError& error,
                                                  std::string& detail);

    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view bytes() const { return {data_, size_}; }

private:
    MappedFile(const char* data, size_t size) : data_(data), size_(size) {}

    const char* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace vantaro
