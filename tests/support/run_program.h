#pragma once

// Runs one of our programs as a user would, through the shell, and keeps its
// standard output and exit status (standard error is dropped).

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

namespace vantaro::testing {

struct ProgramRun {
    int status = -1;  // exit status; -1 when the program did not exit normally
    std::string out;  // standard output
};

inline ProgramRun RunProgram(const std::string& program, const std::string& args) {
    const std::string command = program + " " + args + " 2>/dev/null";
    ProgramRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

}  // namespace vantaro::testing
