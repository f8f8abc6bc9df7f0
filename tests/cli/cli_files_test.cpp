// vantaro-cli under file faults, run as a user runs it: a full disk never
// costs the file that was there, a pipe never blocks a reader, and a batch
// conversion asked to stop by a signal finishes its file and says so.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using RunResult = vantaro::testing::ProgramRun;

const std::string kBirth =
    "--name Asha --date 1985-03-14 --time 06:45 --utc-offset +05:30 --lon 77E13 --lat 28N40 --place Delhi "
    "--now 2024-05-01T12:00:00";

using Scratch = vantaro::testing::ScratchFolder;

std::string Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every output command on a disk that is full after one kilobyte (the shell's
// file size limit, whose signal the program ignores so that the write fails
// as an ordinary error): each fails with the system's reason, and the file it
// was to replace or extend keeps every byte.
TEST(CliFilesTest, FullDiskLeavesEveryOutputAsItWas) {
    struct Row {
        const char* file;
        std::string args;  // %F stands for the file
    };
    const Row rows[] = {
        {"report.txt", "report " + kBirth + " --dashas -o %F"},
        {"chart.png", "render " + kBirth + " -o %F"},
        {"chart.svg", "render " + kBirth + " -o %F"},
        {"chart.pdf", "render " + kBirth + " -o %F"},
        {"forms.pdf", "render --all-forms " + kBirth + " -o %F"},
        {"charts.qck", "qck append %F " + kBirth},
    };
    for (const Row& row : rows) {
        Scratch scratch;
        const std::string path = scratch.File(row.file);
        // Just under the limit: the old file fits, the new one cannot.
        const std::string old = std::string(1000, 'o') + "\r\n";
        Write(path, old);
        std::string args = row.args;
        args.replace(args.find("%F"), 2, "'" + path + "'");
        const RunResult r = vantaro::testing::RunProgram(
            std::string("(ulimit -f 1; QT_QPA_PLATFORM=offscreen ") + VANTARO_CLI_PATH, args + " 2>&1)");
        EXPECT_EQ(r.status, 1) << row.file << "\n" << r.out;
        EXPECT_NE(r.out.find("File too large"), std::string::npos) << row.file << "\n" << r.out;
        EXPECT_EQ(Text(path), old) << row.file;
        EXPECT_EQ(NamesIn(scratch.path()), std::vector<std::string>{row.file}) << row.file << ": a stray file";
    }
}

// A pipe named like a chart file is refused at once instead of blocking.
TEST(CliFilesTest, PipeAsChartFileIsRefusedAtOnce) {
    Scratch scratch;
    const std::string pipe = scratch.File("chart.vto");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    const RunResult r = vantaro::testing::RunProgram(std::string("timeout 20 ") + VANTARO_CLI_PATH,
                                                     "chart --file '" + pipe + "' --now 2024-05-01T12:00:00");
    EXPECT_EQ(r.status, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

// SIGTERM in the middle of a batch conversion: the file in hand is finished,
// the run stops with its summary and the exit status of the signal, and the
// target folder holds whole chart files only.
TEST(CliFilesTest, TerminatedBatchConversionStopsCleanly) {
    Scratch scratch;
    const fs::path source = scratch.path() / "src";
    const fs::path target = scratch.path() / "dst";
    fs::create_directory(source);
    fs::create_directory(target);
    const char* data = std::getenv("VANTARO_TEST_DATA");
    const fs::path chart = fs::path(data != nullptr ? data : "tests/data") / "tilvara/good/paris_1990.tlv";
    constexpr int kCharts = 4000;
    for (int i = 0; i < kCharts; ++i) fs::copy_file(chart, source / ("chart" + std::to_string(i) + ".tlv"));

    const std::string out = scratch.File("out.txt");
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::execl(VANTARO_CLI_PATH, VANTARO_CLI_PATH, "convert-tlv", source.c_str(), target.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Once the run has written its first chart file, ask it to stop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (fs::is_empty(target) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the signal ended the program instead of stopping the run";

    const std::string summary = Text(out);
    const std::vector<std::string> written = NamesIn(target);
    for (const std::string& name : written) EXPECT_EQ(fs::path(name).extension(), ".vto") << name;
    const int converted = static_cast<int>(written.size());
    EXPECT_NE(summary.find(std::to_string(converted) + " of " + std::to_string(kCharts) + " chart files converted"),
              std::string::npos)
        << summary;
    if (converted < kCharts) {
        EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
        EXPECT_NE(summary.find("Stopped by SIGTERM"), std::string::npos) << summary;
    }
}

}  // namespace
