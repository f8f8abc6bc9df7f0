// Runs `vantaro-cli report` as a user would and checks its output, the file
// it writes and its exit status.

#include <gtest/gtest.h>

#include "tests/support/run_program.h"

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using RunResult = vantaro::testing::ProgramRun;

// RunResult carries the exit status and captured stdout of the built binary at VANTARO_CLI_PATH.
RunResult RunCli(const std::string& args) {
    return vantaro::testing::RunProgram(VANTARO_CLI_PATH, args);
}


;

// Ends with a blank so that each test can append its own options directly.
const std::string kBirth =
    "report --name Asha --date 1985-03-14 --time 06:45 --utc-offset +05:30 --lon 77E13 --lat 28N40 "
    "--place Delhi --zone-name IST --now 2024-05-01T12:00:00 ";

TEST(ReportCliTest, StdoutHasPlainLineEndsAndTheChosenBlocks) {
    const RunResult r = RunCli(kBirth + "--second-chart hora --dashas --sa-info --date-format iso --notes 'A note'");
    ASSERT_EQ(r.status, 0);
    // Stdout uses plain "\n" line ends, while the -o file uses "\r\n".
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    // rfind(..., 0) == 0 checks that the output starts with the name line and the date line.
    EXPECT_EQ(r.out.rfind("Asha\nMar 14, 1985  6:45 AM -05:30 IST\n", 0), 0u);
    EXPECT_NE(r.out.find("\nSytems Approach Analysis\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nHora\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nKe/Mo 1985-02-27\n"), std::string::npos);
    // The notes come last, so the output ends with the six characters "A note".
    EXPECT_EQ(r.out.substr(r.out.size() - 6), "A note");
}

TEST(ReportCliTest, SectionsOfOtherDashaSystems) {
    const RunResult r = RunCli(kBirth +
                               "--dashas --dasha-system shodashottari --dasha-system yogini --date-format iso");
    ASSERT_EQ(r.status, 0);
    const size_t shodashottari = r.out.find("\nShodashottari Dasha/Antardashas\n");
    const size_t yogini = r.out.find("\nYogini Dasha/Antardashas\n");
    ASSERT_NE(shodashottari, std::string::npos);
    ASSERT_NE(yogini, std::string::npos);
    // Vimshottari comes first, then the other systems in the order they were given.
    EXPECT_LT(r.out.find("Vimshottari Dasha/Buktis"), shodashottari);
    EXPECT_LT(shodashottari, yogini);
    // An unknown dasha system is rejected with status 2, like every other bad option.
    EXPECT_EQ(RunCli(kBirth + "--dasha-system kalachakra").status, 2);
}

TEST(ReportCliTest, IyerInfoMakesTheSecondChartShripati) {
    // A number also selects the second chart; with --iyer-info, Navamsha gives way to Shripati.
    const RunResult r = RunCli(kBirth + "--second-chart 8 --iyer-info --style east");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.find("\nNavamsha\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nShripati\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nIyer Analysis:\n"), std::string::npos);
}

TEST(ReportCliTest, FileLinesEndInCarriageReturnLineFeed) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "vantaro_report_cli.txt";
    const RunResult toFile = RunCli(kBirth + "--dashas --date-format iso -o " + path.string());
    ASSERT_EQ(toFile.status, 0);
    // With -o, nothing is written to stdout.
    EXPECT_TRUE(toFile.out.empty());
    std::ifstream in(path, std::ios::binary);
    std::stringstream file;
    file << in.rdbuf();
    std::filesystem::remove(path);

    std::string expected = RunCli(kBirth + "--dashas --date-format iso").out;
    // Inserts "\r" before each "\n", and the step of at + 2 moves past both the inserted "\r" and
    // the "\n" just handled.
    for (size_t at = expected.find('\n'); at != std::string::npos; at = expected.find('\n', at + 2)) {
        expected.insert(at, "\r");
    }
    EXPECT_EQ(file.str(), expected);
}

TEST(ReportCliTest, ExitStatus) {
    struct Case {
        const char* label;
        const char* args;
        int status;
    };
    // Status 1 means the output file could not be created, 2 means an option was rejected, and 0
    // means success.
    const Case cases[] = {
        {"file that cannot be created", "-o /nonexistent-folder/report.txt", 1},
        {"unknown second chart", "--second-chart vargottama", 2},
        {"second chart out of range", "--second-chart 22", 2},
        {"unknown style", "--style diamond", 2},
        {"unknown date format", "--date-format roman", 2},
        {"notes twice", "--notes a --notes-file b", 2},
        {"chart info is accepted", "--chart-info --second-chart shripati --style west", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RunCli(kBirth + c.args).status, c.status) << c.label;
}

}  // namespace
