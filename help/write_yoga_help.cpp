// Writes the help page of the yogas, made from the yoga table, to the file
// named by its one argument.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "base/file_access.h"
#include "reports/yoga_help.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_yoga_help OUTPUT.html\n");
        return 2;
    }
    const std::string page = vantaro::YogaHelpPage();
    const auto* bytes = reinterpret_cast<const uint8_t*>(page.data());
    if (vantaro::WriteFileAtomically(argv[1], std::span<const uint8_t>(bytes, page.size())).error !=
        vantaro::FileError::kNone) {
        std::fprintf(stderr, "write_yoga_help: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
