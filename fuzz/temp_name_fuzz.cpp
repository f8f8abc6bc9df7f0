// libFuzzer target: the names of the atomic writer's temporary files.  The
// clean-up removes files by these names, so the reading of a name must be
// exact: a name it takes for a temporary file carries the writer's process
// id in its digits, and every name the writer makes for any target is taken
// back with its process id.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "base/file_access.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vantaro;
    const std::string name(reinterpret_cast<const char*>(data), size);

    if (const std::optional<pid_t> writer = WriterOfTemporary(name)) {
        if (*writer <= 0 || name.find(std::to_string(*writer)) == std::string::npos) __builtin_trap();
    }

    // The input as the file name of a target (a file name holds neither a
    // slash nor a NUL).
    std::string target = name;
    for (char& c : target) {
        if (c == '/' || c == '\0') c = '_';
    }
    if (target.empty()) return 0;
    const pid_t pid = 1 + static_cast<pid_t>(size * 7919 % 4194303);
    const std::string made = std::filesystem::path(
                                 TemporaryNameFor("folder/" + target, pid, static_cast<int>(size % 100)))
                                 .filename()
                                 .string();
    if (WriterOfTemporary(made) != std::optional<pid_t>(pid)) __builtin_trap();
    return 0;
}
