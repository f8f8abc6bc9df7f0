// Every command of vantaro-cli that casts a chart reads it from a chart file
// with --file [--index] exactly as from the typed birth data of that chart:
// a table of command x file kind, each output compared with the output of
// the same command given the birth data typed.  Settings, --now and the
// default location apply on top of the file in both runs.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;
using vantaro::testing::ProgramRun;

ProgramRun RunCli(const std::string& args) { return vantaro::testing::RunProgram(VANTARO_CLI_PATH, args); }

// Standard output, standard error and the exit status of one run.
struct FullRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path ScratchDir(const std::string& name) {
    fs::path dir = fs::path(::testing::TempDir()) / ("vantaro_cli_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

FullRun RunCliWithErrors(const std::string& args, const fs::path& errFile) {
    const ProgramRun run = vantaro::testing::RunProgram(
        "sh -c '\"$0\" \"$@\" 2>\"" + errFile.string() + "\"' " VANTARO_CLI_PATH, args);
    return FullRun{run.status, run.out, ReadFile(errFile)};
}

std::string DataDir() {
    const char* data = std::getenv("VANTARO_TEST_DATA");
    return std::string(data != nullptr ? data : "tests/data") + "/document/valid/";
}

// A chart file and the birth data that type the same chart.
struct FileRow {
    const char* label;
    const char* file;   // under tests/data/document/valid
    int index;          // the record of a .qck or .pdb file
    const char* typed;  // the typed birth options of the same chart
    const char* notes;  // the file's notes (given as --notes to the typed run); "" for none
};

const FileRow kFiles[] = {
    {"vto", "vto/sample.vto", 0,
     "--name 'José Smith' --place 'Pune, India' --date 1990-06-15 --time 05:45:12 --utc-offset +05:30 "
     "--zone-name INT --lon 73E51 --lat 18N31",
     "Chart Notes:\\r\\nborn at dawn"},
    {"tlv", "tlv/pune.tlv", 0,
     "--name 'Ann Lee' --place Pune --date 1990-06-15 --time 10:30 --utc-offset +05:30 --lon 73E51 --lat 18N31", ""},
    {"qck record 0", "qck/charts.qck", 0,
     "--name 'John Smith' --place 'New York' --date 1990-01-05 --time 03:15 --utc-offset -05:00 --zone-name EST "
     "--lon 77W13 --lat 40N43",
     ""},
    {"pdb record 1", "pdb/RoventaDB_pdb.pdb", 1,
     "--name 'Bob Stone' --place Denver --date 1990-06-15 --time 11:30 --utc-offset -06:00 --lon 104W59 --lat 39N44",
     ""},
};

// A command and where its output goes: stdout, or a file it writes.
struct CommandRow {
    const char* label;
    const char* command;  // the options before the chart options
    const char* output;   // a file name in the scratch folder, or nullptr for stdout
    const char* outputOption;
};

const CommandRow kCommands[] = {
    {"chart", "chart --json", nullptr, ""},
    {"transit", "transit --json --at 2026-12-12T10:00:00", nullptr, ""},
    {"dashas", "dashas --json --level 3", nullptr, ""},
    {"strengths", "strengths --json", nullptr, ""},
    {"yogas", "yogas --json", nullptr, ""},
    {"triple-transit", "triple-transit --json --start 2026-01-01 --span week", nullptr, ""},
    {"report", "report --dashas --sa-info --second-chart hora --date-format iso", nullptr, ""},
    {"render", "render --form 113 --include-notes --size 306x396", "form.png", "-o"},
    {"csv", "csv", nullptr, ""},
    {"save", "save", "chart.vto", "-o"},
    {"qck append", "qck append", "records.qck", ""},
};

// Settings, the present moment and the default location, the same in both
// runs: they are the user's, not the chart file's.
const char* kSettings =
    "--now 2026-12-12T10:00:00 --ayanamsha raman --node mean --year-days 360 --default-lon 77E13 "
    "--default-lat 28N40 --default-utc-offset +05:30 --default-place Delhi";

// The output of one run: stdout or the file written.
std::string Output(const CommandRow& command, const std::string& chartOptions, const fs::path& dir, int& status) {
    std::string args = std::string(command.command) + " ";
    fs::path out;
    if (command.output != nullptr) {
        out = dir / command.output;
        fs::remove(out);
        args += std::string(command.outputOption) + " '" + out.string() + "' ";
    }
    const ProgramRun run = RunCli(args + chartOptions + " " + kSettings);
    status = run.status;
    return command.output != nullptr ? ReadFile(out) : run.out;
}

TEST(ChartFileOptionsTest, EveryCommandReadsAChartFileAsTheTypedBirthData) {
    const fs::path dir = ScratchDir("files");
    for (const FileRow& file : kFiles) {
        std::string typed = file.typed;
        if (*file.notes != '\0') typed += std::string(" --notes \"$(printf '") + file.notes + "')\"";
        const std::string fromFile = "--file '" + DataDir() + file.file + "' --index " + std::to_string(file.index);
        for (const CommandRow& command : kCommands) {
            SCOPED_TRACE(std::string(command.label) + " from " + file.label);
            int typedStatus = -1;
            int fileStatus = -1;
            const std::string expected = Output(command, typed, dir, typedStatus);
            const std::string actual = Output(command, fromFile, dir, fileStatus);
            ASSERT_EQ(typedStatus, 0);
            ASSERT_EQ(fileStatus, 0);
            EXPECT_FALSE(expected.empty());
            EXPECT_TRUE(expected == actual) << "typed:\n"
                                            << expected.substr(0, 400) << "\nfrom the file:\n"
                                            << actual.substr(0, 400);
        }
    }
    fs::remove_all(dir);
}

TEST(ChartFileOptionsTest, SettingsApplyOnTopOfTheFile) {
    const std::string file = "--now 2026-12-12T10:00:00 --file '" + DataDir() + "vto/sample.vto'";
    const nlohmann::json lahiri = nlohmann::json::parse(RunCli("chart --json " + file).out);
    const nlohmann::json raman = nlohmann::json::parse(RunCli("chart --json --ayanamsha raman " + file).out);
    EXPECT_EQ(lahiri["ayanamsha"], 1);
    EXPECT_EQ(raman["ayanamsha"], 4);
    EXPECT_NE(lahiri["positions"], raman["positions"]);
    EXPECT_EQ(raman["name"], "José Smith");
}

TEST(ChartFileOptionsTest, TheFileNotesReachTheReportUnlessNotesAreGiven) {
    const std::string file = "--now 2026-12-12T10:00:00 --file '" + DataDir() + "vto/sample.vto' ";
    const ProgramRun fromFile = RunCli("report " + file);
    ASSERT_EQ(fromFile.status, 0);
    EXPECT_EQ(fromFile.out.substr(fromFile.out.size() - 26), "\nChart Notes:\nborn at dawn");
    const ProgramRun replaced = RunCli("report --notes 'Rectified to 05:44' " + file);
    EXPECT_EQ(replaced.out.substr(replaced.out.size() - 19), "\nRectified to 05:44");
    EXPECT_EQ(replaced.out.find("born at dawn"), std::string::npos);
    const ProgramRun none = RunCli("report --notes '' " + file);
    EXPECT_EQ(none.out.find("Chart Notes:"), std::string::npos);
    EXPECT_EQ(RunCli("chart --json --notes x --notes-file y " + file).status, 2);
}

TEST(ChartFileOptionsTest, FileProblemsExitWithOneAndTypedBirthDataIsRefused) {
    const std::string data = DataDir();
    struct Case {
        const char* label;
        std::string args;
        int status;
    };
    const Case cases[] = {
        {"missing file", "report --file '" + data + "vto/missing.vto'", 1},
        {"record past the end", "dashas --file '" + data + "qck/charts.qck' --index 2", 1},
        {"unknown kind", "render -o /tmp/x.png --file '" + data + "../make_broken_files.py'", 1},
        {"broken file", "csv --file '" + data + "../broken/vto/month_13.vto'", 1},
        {"typed date besides the file", "save -o /tmp/x.vto --date 2000-01-01 --file '" + data + "vto/sample.vto'", 2},
        {"typed name besides the file", "transit --at 2026-01-01T00:00:00 --name A --file '" + data + "tlv/pune.tlv'",
         2},
        {"negative index", "chart --index -1 --file '" + data + "qck/charts.qck'", 2},
        {"index without a file", "chart --index 1", 2},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunCli(c.args + " --now 2026-12-12T10:00:00");
        EXPECT_EQ(run.status, c.status) << c.label;
        EXPECT_TRUE(run.out.empty()) << c.label;
    }
}

// Text the file's code page cannot hold is written as "?", with a warning
// naming each field; the file is still written.
TEST(ChartFileOptionsTest, ReplacedCharactersAreReportedByField) {
    const fs::path dir = ScratchDir("code_page");
    const std::string birth =
        "--name 'देवदत्त' --place '東京' --date 1990-06-15 --time 10:30 --utc-offset +09:00 --lon 139E41 "
        "--lat 35N41 --now 2026-12-12T10:00:00 ";
    struct Case {
        const char* label;
        std::string args;
        const char* file;
        std::vector<std::string> replaced;  // the fields named in warnings
    };
    const Case cases[] = {
        {"save",
         "save -o '" + (dir / "a.vto").string() + "' --notes 'Ωmega' " + birth,
         "a.vto",
         {"name", "place", "notes"}},
        // The record holds no notes.
        {"qck append",
         "qck append '" + (dir / "a.qck").string() + "' --notes 'Ωmega' " + birth,
         "a.qck",
         {"name", "place"}},
        {"csv", "csv -o '" + (dir / "a.csv").string() + "' " + birth, "a.csv", {"name", "place"}},
    };
    for (const Case& c : cases) {
        const FullRun run = RunCliWithErrors(c.args, dir / "err.txt");
        EXPECT_EQ(run.status, 0) << c.label;
        EXPECT_TRUE(fs::exists(dir / c.file)) << c.label;
        for (const std::string field : {"name", "place", "zone name", "notes"}) {
            const bool named = run.err.find("warning: " + field + ": ") != std::string::npos;
            const bool expected = std::find(c.replaced.begin(), c.replaced.end(), field) != c.replaced.end();
            EXPECT_EQ(named, expected) << c.label << ", " << field << "\n" << run.err;
        }
    }
    const nlohmann::json back = nlohmann::json::parse(
        RunCli("chart --json --now 2026-12-12T10:00:00 --file '" + (dir / "a.vto").string() + "'").out);
    EXPECT_EQ(back["name"], "???????");
    EXPECT_EQ(back["place"], "??");

    // Text the code page holds passes without a word.
    const FullRun latin = RunCliWithErrors(
        "save -o '" + (dir / "b.vto").string() + "' --name 'José Müller' " + birth.substr(birth.find("--date")),
        dir / "err.txt");
    EXPECT_EQ(latin.status, 0);
    EXPECT_TRUE(latin.err.empty()) << latin.err;
    fs::remove_all(dir);
}

}  // namespace
