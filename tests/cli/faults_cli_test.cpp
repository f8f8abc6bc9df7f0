// Both command lines under the inputs a user mistypes and an attacker
// chooses: values that are empty or not numbers, moments outside the
// supported years, chart files of the wrong kind or out of range, appends run
// at once, names that are links or very long, and a precise ephemeris whose
// data are partial or not files.  Each answer is either right or a message
// with the exit status of its kind (1 a file problem, 2 a usage problem),
// never a false result with status 0.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/quick_chart.h"
#include "document/vto_file.h"
#include "engine/swiss_ephemeris.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using RunResult = vantaro::testing::ProgramRun;

const std::string kBirth =
    "--name Asha --date 1985-03-14 --time 06:45 --utc-offset +05:30 --lon 77E13 --lat 28N40 --place Delhi "
    "--now 2024-05-01T12:00:00";

using Scratch = vantaro::testing::ScratchFolder;

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A run of `program` with its standard error kept after its output, from
// within `folder` (relative file names land there).
RunResult RunIn(const std::string& folder, const std::string& program, const std::string& args) {
    return vantaro::testing::RunProgram("(cd '" + folder + "' && " + program, args + " 2>&1)");
}

RunResult Cli(const std::string& folder, const std::string& args) {
    return RunIn(folder, std::string("QT_QPA_PLATFORM=offscreen ") + VANTARO_CLI_PATH, args);
}

// A chart file of the main program with the birth data of `change`d.
template <typename Change>
void WriteVto(const std::string& path, Change change) {
    vantaro::VtoChart chart;
    vantaro::BirthData& b = chart.birth;
    b.name = "Range";
    b.place = "Delhi";
    b.year = 1985;
    b.month = 3;
    b.day = 14;
    b.hour = 6;
    b.minute = 45;
    b.zoneHours = -5;
    b.zoneMinutes = -30;
    b.longitude = -(77 * 60 + 13);
    b.latitude = 28 * 60 + 40;
    change(b);
    const std::vector<uint8_t> bytes = vantaro::SerializeVtoChart(chart);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct Refusal {
    std::string args;     // after the program; %D stands for the scratch folder
    int status;           // 1 a file problem, 2 a usage problem
    std::string message;  // a text the message holds: the option or field and what is wrong
};

void ExpectRefusals(const Scratch& scratch, const std::vector<Refusal>& rows, const std::string& program) {
    for (const Refusal& row : rows) {
        std::string args = row.args;
        for (size_t at = args.find("%D"); at != std::string::npos; at = args.find("%D")) {
            args.replace(at, 2, scratch.path().string());
        }
        const RunResult r = RunIn(scratch.path().string(), program, args);
        EXPECT_EQ(r.status, row.status) << row.args << "\n" << r.out;
        EXPECT_NE(r.out.find(row.message), std::string::npos) << row.args << "\n" << r.out;
        // Nothing else was written: no chart, no table of zeros.
        EXPECT_EQ(r.out.find("Nakshatra"), std::string::npos) << row.args;
    }
}

// --- Empty values and values that are not numbers ---------------------------------

// An empty option value is never read as absent or as zero, and NaN or an
// infinity is no number of degrees: each is a usage error naming the option.
TEST(CliFaults, EmptyAndNotANumberValuesAreUsageErrors) {
    Scratch scratch;
    const std::string precise = " --ephemeris precise --ayanamsha user";
    const std::vector<Refusal> rows = {
        {"chart --date ''", 2, "--date: an empty value is not allowed"},
        {"chart --date 1985-03-14 --time ''", 2, "--time: an empty value"},
        {"chart --date 1985-03-14 --lat ''", 2, "--lat: an empty value"},
        {"chart --date 1985-03-14 --lon ''", 2, "--lon: an empty value"},
        {"chart --date 1985-03-14 --utc-offset ''", 2, "--utc-offset: an empty value"},
        {"chart --date 1985-03-14 --zone-west-minutes ''", 2, "--zone-west-minutes"},
        {"chart --now ''", 2, "--now: an empty value"},
        {"save --file '' -o x.vto", 2, "--file: an empty value"},
        {"render --date 1985-03-14 --paper '' -o x.pdf", 2, "--paper: an empty value"},
        {"transit --date 1985-03-14 --at ''", 2, "--at: an empty value"},
        {"chart --date 1985-03-14 --ayanamsha-value ''", 2, "--ayanamsha-value: an empty value"},
        {"chart --date 1985-03-14 --ayanamsha-value nan" + precise, 2, "--ayanamsha-value: 'nan' is not"},
        {"chart --date 1985-03-14 --ayanamsha-value NAN" + precise, 2, "--ayanamsha-value: 'NAN' is not"},
        {"chart --date 1985-03-14 --ayanamsha-value inf" + precise, 2, "--ayanamsha-value: 'inf' is not"},
        {"chart --date 1985-03-14 --ayanamsha-value -infinity" + precise, 2, "--ayanamsha-value"},
        {"chart --date 1985-03-14 --ayanamsha-value nan:00:00" + precise, 2, "--ayanamsha-value: 'nan:00:00'"},
        {"chart --date 1985-03-14 --ayanamsha-value 23:nan" + precise, 2, "--ayanamsha-value: '23:nan'"},
        {"chart --date 1985-03-14 --ayanamsha-epoch nan" + precise, 2, "--ayanamsha-epoch: 'nan' is not"},
        {"chart --date 1985-03-14 --ayanamsha-epoch inf" + precise, 2, "--ayanamsha-epoch: 'inf' is not"},
    };
    std::vector<Refusal> all = rows;
    for (Refusal& row : all) {
        if (row.args.find("--now") == std::string::npos) row.args += " --now 2024-05-01T12:00:00";
    }
    ExpectRefusals(scratch, all, std::string("QT_QPA_PLATFORM=offscreen ") + VANTARO_CLI_PATH);
    EXPECT_EQ(NamesIn(scratch.path()), std::vector<std::string>{}) << "nothing written";

#ifdef TILVARA_CLI_PATH
    const std::string birth = " --date 1985-03-14 --now 2024-05-01T12:00";
    const std::vector<Refusal> small = {
        {"chart --time ''", 2, "--time: an empty value"}, {"chart --zone ''", 2, "--zone: an empty value"},
        {"chart --dst ''", 2, "--dst: an empty value"},   {"chart --lat ''", 2, "--lat: an empty value"},
        {"chart --lon ''", 2, "--lon: an empty value"},
    };
    std::vector<Refusal> smallAll = small;
    for (Refusal& row : smallAll) row.args += birth;
    ExpectRefusals(scratch, smallAll, TILVARA_CLI_PATH);
#endif
}

// --- Moments outside the supported years ------------------------------------------

// One rule over every command and every reader: the years 1600..2400 (the
// present moment included), a clock time within one day, a zone within 14
// hours of Greenwich.  A typed moment is a usage error, a file's a file
// problem; both name the field.
TEST(CliFaults, MomentsOutsideTheSupportedYearsAreRefusedEverywhere) {
    Scratch scratch;
    WriteVto(scratch.File("year_9999.vto"), [](vantaro::BirthData& b) { b.year = 9999; });
    WriteVto(scratch.File("hour_24_59.vto"), [](vantaro::BirthData& b) {
        b.hour = 24;
        b.minute = 59;
    });
    WriteVto(scratch.File("zone_24_59.vto"), [](vantaro::BirthData& b) {
        b.zoneHours = -24;
        b.zoneMinutes = -59;
    });
    // A QuickChart record whose month names no month: never read as January.
    vantaro::BirthData record;
    record.name = "Month";
    record.year = 1985;
    record.month = 3;
    record.day = 14;
    std::string line = vantaro::FormatQuickRecord(record);
    line.replace(line.find("MAR"), 3, "XYZ");
    std::ofstream(scratch.File("month.qck"), std::ios::binary) << line << "\r\n";

    const std::vector<Refusal> rows = {
        {"chart --now 0001-01-01T00:00:00", 2, "--now: year 1 is outside 1600..2400"},
        {"chart --now 9999-12-31T00:00:00", 2, "--now: year 9999 is outside 1600..2400"},
        {"chart --now 2401-01-01T00:00:00 --ephemeris precise", 2, "--now: year 2401 is outside"},
        {"dashas --now 1599-12-31T23:59:59", 2, "--now: year 1599 is outside"},
        {"chart --date 2401-01-01", 2, "--date: year 2401 is outside 1600..2400"},
        {"chart --date 1985-03-14 --utc-offset +14:30", 2, "--utc-offset: '+14:30' is not an offset"},
        {"chart --date 1985-03-14 --zone-west-minutes 900", 2, "--zone-west-minutes: expected"},
        {"transit --date 1985-03-14 --now 2024-05-01T12:00:00 --at 9999-01-01T00:00:00", 2,
         "--at: year 9999 is outside 1600..2400"},
        {"transit --date 1985-03-14 --now 2024-05-01T12:00:00 --at 9999-01-01T00:00:00 --ephemeris precise", 2,
         "--at: year 9999 is outside"},
        {"muhurta --now 2024-05-01T12:00:00 --at 0001-01-01T00:00:00", 2, "--at: year 1 is outside 1600..2400"},
        {"triple-transit --date 1985-03-14 --now 2024-05-01T12:00:00 --start 9999-01-01", 2,
         "--start: year 9999 is outside"},
        {"ephemeris --now 2024-05-01T12:00:00 --start 9999-01-01", 2, "--start: year 9999 is outside"},
        {"chart --now 2024-05-01T12:00:00 --file %D/year_9999.vto", 1, "the year 9999 is outside 1600..2400"},
        {"chart --now 2024-05-01T12:00:00 --file %D/hour_24_59.vto", 1, "the clock time 24:59:00 is beyond"},
        {"chart --now 2024-05-01T12:00:00 --file %D/zone_24_59.vto", 1,
         "the zone -24:59 is more than 14 hours from Greenwich"},
        {"chart --now 2024-05-01T12:00:00 --file %D/month.qck", 1, "Unknown month \"XYZ\""},
    };
    ExpectRefusals(scratch, rows, std::string("QT_QPA_PLATFORM=offscreen ") + VANTARO_CLI_PATH);

    // The first and last moments of the supported years are charts.
    for (const char* now : {"1600-01-01T00:00:00", "2400-12-31T23:59:59"}) {
        for (const char* ephemeris : {"classic", "precise"}) {
            const RunResult r = Cli(scratch.path().string(),
                                    std::string("chart --json --now ") + now + " --ephemeris " + ephemeris);
            EXPECT_EQ(r.status, 0) << now << " " << ephemeris << "\n" << r.out;
        }
    }
}

// --- Appends at once ------------------------------------------------------------------

// Sixteen appends to one QuickChart file started at once: every run that
// reports success has its record in the file.
TEST(CliFaults, AppendsAtOnceKeepEveryRecord) {
    Scratch scratch;
    const std::string file = scratch.File("charts.qck");
    constexpr int kRuns = 16;
    std::string script;
    for (int i = 0; i < kRuns; ++i) {
        script += std::string(VANTARO_CLI_PATH) + " qck append '" + file + "' --name Run" + std::to_string(i) +
                  " --date 1985-03-14 --time 06:45 --now 2024-05-01T12:00:00 && echo ok &\n";
    }
    script += "wait\n";
    const std::string scriptFile = scratch.File("appends.sh");
    std::ofstream(scriptFile) << script;
    const RunResult r = vantaro::testing::RunProgram("sh", "'" + scriptFile + "'");
    const auto succeeded = std::count(r.out.begin(), r.out.end(), 'k');
    EXPECT_EQ(succeeded, kRuns) << r.out;
    const vantaro::FileResult<std::vector<std::string>> names = vantaro::ListQuickRecords(file);
    ASSERT_TRUE(names.ok());
    EXPECT_EQ(static_cast<long>(names.value.size()), succeeded);
    // The list shows each line's name columns, blanks after the name.
    for (int i = 0; i < kRuns; ++i) {
        const std::string name = "Run" + std::to_string(i);
        const auto sameName = [&name](std::string shown) {
            shown.erase(shown.find_last_not_of(' ') + 1);
            return shown == name;
        };
        EXPECT_EQ(std::count_if(names.value.begin(), names.value.end(), sameName), 1) << name;
    }
}

// --- Answers that were wrong or unhelpful ----------------------------------------------

TEST(CliFaults, ExitStatusSaysWhatKindOfProblem) {
    Scratch scratch;
    const std::vector<Refusal> rows = {
        // A chart file that is not there is a file problem for every command
        // that takes one, and nothing is saved.
        {"muhurta --now 2024-05-01T12:00:00 --at 2024-05-01T06:00:00 --file %D/missing.vto --save %D/m.vto", 1,
         "missing.vto"},
        {"ephemeris --now 2024-05-01T12:00:00 --file %D/missing.vto", 1, "missing.vto"},
        {"graphical-ephemeris --now 2024-05-01T12:00:00 --file %D/missing.vto", 1, "missing.vto"},
        // The levels belong to a dasha system's list.
        {"dashas --date 1985-03-14 --now 2024-05-01T12:00:00 --levels 3", 2, "--levels requires --system"},
        // A report that cannot be created says why.
        {"report --date 1985-03-14 --now 2024-05-01T12:00:00 -o %D/no/such/folder/r.txt", 1,
         "(No such file or directory)"},
    };
    ExpectRefusals(scratch, rows, std::string("QT_QPA_PLATFORM=offscreen ") + VANTARO_CLI_PATH);
    EXPECT_EQ(NamesIn(scratch.path()), std::vector<std::string>{}) << "nothing saved";
}

// An ESC typed in an argument comes back in a usage message as its code,
// never as a terminal command.
TEST(CliFaults, UsageMessagesShowControlCharactersAsCodes) {
    Scratch scratch;
    // printf makes the ESC: the shell that runs the program is a plain sh.
    for (const char* args : {"chart --date \"$(printf '\\033[31mred')\"",
                             "report --style \"$(printf '\\033]0;x\\007')\"", "\"$(printf '\\033[2J')\""}) {
        const RunResult r = Cli(scratch.path().string(), args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << args << ": " << r.out;
        EXPECT_NE(r.out.find("\\x1b"), std::string::npos) << args << ": " << r.out;
    }
}

// A file name of 250 characters (legal on every Linux file system) is
// written, and a dangling link named as the output makes the file it names,
// as the shell's redirection does.
TEST(CliFaults, LongNamesAndDanglingLinksAreWritten) {
    Scratch scratch;
    const std::string longName = std::string(246, 'n') + ".vto";
    RunResult r = Cli(scratch.path().string(), "save " + kBirth + " -o " + longName);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::is_regular_file(scratch.path() / longName));

    fs::create_directory(scratch.path() / "charts");
    fs::create_symlink("charts/target.vto", scratch.path() / "link.vto");
    r = Cli(scratch.path().string(), "save " + kBirth + " -o link.vto");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(scratch.path() / "link.vto")));
    EXPECT_TRUE(fs::is_regular_file(scratch.path() / "charts" / "target.vto"));
    EXPECT_EQ(NamesIn(scratch.path() / "charts"), std::vector<std::string>{"target.vto"});
}

// --- The precise ephemeris with partial or odd data ------------------------------------

// A data folder that covers only part of the supported years is refused
// before anything is computed (never a chart of zeros), and a folder whose
// data file is a pipe is refused at once instead of hanging.
TEST(CliFaults, PreciseEphemerisRefusesDataThatCannotServe) {
    Scratch scratch;
    const fs::path full = vantaro::PreciseEphemerisFolder();
    if (!fs::is_directory(full)) GTEST_SKIP() << "no data files";
    const fs::path partial = scratch.path() / "partial";
    fs::create_directory(partial);
    for (const auto& entry : fs::directory_iterator(full)) {
        const std::string name = entry.path().filename().string();
        // Everything but the files that begin with the year 2400.
        if (name.find("_24") == std::string::npos) fs::create_symlink(entry.path(), partial / name);
    }
    const fs::path piped = scratch.path() / "piped";
    fs::create_directory(piped);
    ASSERT_EQ(::mkfifo((piped / "sepl_18.se1").c_str(), 0600), 0);

    for (const fs::path& folder : {partial, piped}) {
        const auto start = std::chrono::steady_clock::now();
        const RunResult r = RunIn(scratch.path().string(),
                                  "SE_EPHE_PATH='" + folder.string() + "' timeout 60 " + VANTARO_CLI_PATH,
                                  "chart " + kBirth + " --ephemeris precise");
        EXPECT_EQ(r.status, 1) << folder << "\n" << r.out;
        EXPECT_NE(r.out.find("swe-standard-data"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("Nakshatra"), std::string::npos) << r.out;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << folder;
    }
}

#ifdef TILVARA_CLI_PATH
// The smaller program given a chart file of the main program says so,
// instead of naming a field of its own format.
TEST(CliFaults, SmallerProgramNamesAChartFileOfAnotherKind) {
    Scratch scratch;
    WriteVto(scratch.File("main.vto"), [](vantaro::BirthData&) {});
    fs::copy_file(scratch.File("main.vto"), scratch.File("main.tlv"));
    for (const char* file : {"main.vto", "main.tlv"}) {
        const RunResult r = RunIn(scratch.path().string(), TILVARA_CLI_PATH,
                                  std::string("chart --file ") + file + " --now 2024-05-01T12:00");
        EXPECT_EQ(r.status, 1) << file << "\n" << r.out;
        EXPECT_NE(r.out.find("not a Tilvara chart file"), std::string::npos) << file << "\n" << r.out;
    }
}
#endif

}  // namespace
