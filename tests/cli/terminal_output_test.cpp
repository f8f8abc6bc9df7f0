// A name or place read from a file can hold control characters: an escape
// sequence in a chart's place would retitle the user's terminal.  Every
// table, report, list and JSON output of both command-line programs shows
// them as codes.  A table of commands, run as a user runs them on files
// built here with such a name and place.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/handheld_db.h"
#include "document/quick_chart.h"
#include "document/tlv_file.h"
#include "document/vto_file.h"
#include "tests/support/run_program.h"

namespace {

namespace fs = std::filesystem;

// An OSC sequence that sets the terminal's title, ended by BEL; a CSI that
// clears the screen; the one-byte OSC (U+009D, which the files' code page
// keeps as byte 0x9D).
const std::string kName = "Evil\x1b]0;pwned\x07";
const std::string kPlace =
    "Paris\x1b[2J\xc2\x9d"
    "0;t";

void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

vantaro::BirthData HostileBirth() {
    vantaro::BirthData b;
    b.name = kName;
    b.place = kPlace;
    b.notes = "Chart Notes:\r\nsee \x1b[8mhidden";
    b.month = 7;
    b.day = 14;
    b.year = 1990;
    b.hour = 12;
    b.minute = 5;
    b.zoneHours = -2;
    b.longitude = -140;
    b.latitude = 2931;
    return b;
}

// The hostile chart in each file kind, in a folder of this test run.
fs::path MakeFiles() {
    fs::path dir = fs::path(::testing::TempDir()) / ("terminal_output_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    vantaro::VtoChart vto;
    vto.birth = HostileBirth();
    Write(dir / "evil.vto", vantaro::SerializeVtoChart(vto));
    const std::string line = vantaro::FormatQuickRecord(HostileBirth()) + "\r\n";
    Write(dir / "evil.qck", std::vector<uint8_t>(line.begin(), line.end()));
    vantaro::HandheldChart pdb;
    pdb.firstName = "Ev\x1b]0;pwned";  // the 12 bytes of the field, NUL included
    pdb.lastName = "\x07";
    pdb.place = "Paris\x1b[2J";
    pdb.month = 7;
    pdb.day = 14;
    pdb.year = 1990;
    Write(dir / "evil.pdb", vantaro::SerializeHandheldDatabase({pdb}));
    vantaro::TlvChart tlv;
    tlv.magic = "TLVR";
    tlv.formatNumber = 0.01;
    tlv.firstName = kName;
    tlv.lastName = "Lee";
    tlv.place = kPlace;
    tlv.universalHours = 10.0;
    tlv.zoneHours = -2.0;
    tlv.julianDay = 2448087;
    tlv.centuriesPlusOne = 1.0;
    tlv.longitudeDegrees = -2.33;
    tlv.latitudeDegrees = 48.85;
    Write(dir / "evil.tlv", vantaro::SerializeTlvChart(tlv));
    return dir;
}

// The first control character of an output that may reach a terminal (line
// feeds and tabs are layout), as a code; empty when there is none.
std::string FirstControl(const std::string& out) {
    for (size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<uint8_t>(out[i]);
        const bool c1 = c == 0xC2 && i + 1 < out.size() && static_cast<uint8_t>(out[i + 1]) <= 0x9F;
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F || c1) {
            return "byte " + std::to_string(c) + " at " + std::to_string(i) +
                   " in: " + out.substr(i < 40 ? 0 : i - 40, 80);
        }
    }
    return {};
}

struct CommandRow {
    const char* label;
    bool tilvara;       // tilvara-cli instead of vantaro-cli
    std::string args;   // "FILE" stands for the folder of the hostile files
    std::string shows;  // what the output must show in place of the raw text; "" for nothing in particular
};

const CommandRow kCommands[] = {
    {"chart table", false, "chart --file FILE/evil.vto", "Evil\\x1b]0;pwned\\x07"},
    {"chart table, place", false, "chart --file FILE/evil.vto", "Paris\\x1b[2J\\u009d0;t"},
    {"chart JSON", false, "chart --json --file FILE/evil.vto", "Evil\\u001b]0;pwned\\u0007"},
    {"chart JSON, C1", false, "chart --json --file FILE/evil.vto", "Paris\\u001b[2J\\u009d0;t"},
    {"report", false, "report --file FILE/evil.vto", "Evil\\x1b]0;pwned\\x07"},
    {"report notes", false, "report --file FILE/evil.vto", "see \\x1b[8mhidden"},
    {"csv", false, "csv --file FILE/evil.vto", "Evil\\x1b]0;pwned\\x07"},
    {"transit", false, "transit --at 2026-01-01T00:00:00 --file FILE/evil.vto", ""},
    {"transit JSON", false, "transit --json --at 2026-01-01T00:00:00 --file FILE/evil.vto", "Evil\\u001b"},
    {"qck list", false, "qck list FILE/evil.qck", "0  Evil\\x1b]0;pwned\\x07"},
    {"qck chart", false, "chart --file FILE/evil.qck", "Evil\\x1b]0;pwned\\x07"},
    {"pdb list", false, "pdb list FILE/evil.pdb", "0  Ev\\x1b]0;pwned \\x07"},
    {"pdb chart", false, "chart --file FILE/evil.pdb", "Paris\\x1b[2J"},
    {"tlv chart", false, "chart --file FILE/evil.tlv", "Evil\\x1b]0;pwned\\x07 Lee"},
    {"small chart table", true, "chart --file FILE/evil.tlv", "Evil\\x1b]0;pwned\\x07 Lee"},
    {"small chart JSON", true, "chart --json --file FILE/evil.tlv", "Evil\\u001b]0;pwned\\u0007"},
    {"small report", true, "report --file FILE/evil.tlv", "Paris\\x1b[2J\\u009d0;t"},
    {"small csv", true, "csv --file FILE/evil.tlv", "Evil\\x1b]0;pwned\\x07,Lee"},
    {"small transit", true, "transit --file FILE/evil.tlv", "Current Transits for Evil\\x1b]0;pwned\\x07"},
};

TEST(TerminalOutputTest, ControlCharactersFromFilesAreShownAsCodes) {
    const fs::path dir = MakeFiles();
    for (const CommandRow& row : kCommands) {
        SCOPED_TRACE(row.label);
#ifndef TILVARA_CLI_PATH
        if (row.tilvara) continue;
        const char* program = VANTARO_CLI_PATH;
#else
        const char* program = row.tilvara ? TILVARA_CLI_PATH : VANTARO_CLI_PATH;
#endif
        std::string args = row.args;
        args.replace(args.find("FILE"), 4, "'" + dir.string() + "'");
        // The lists take no chart options; everything else a fixed moment.
        if (args.find(" list ") == std::string::npos) {
            args += row.tilvara ? " --now 2026-01-01T00:00" : " --now 2026-01-01T00:00:00";
        }
        const vantaro::testing::ProgramRun run = vantaro::testing::RunProgram(program, args);
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(FirstControl(run.out), "");
        if (!row.shows.empty()) {
            EXPECT_NE(run.out.find(row.shows), std::string::npos) << run.out.substr(0, 600);
        }
    }
    fs::remove_all(dir);
}

// A file kept with control characters in its name (a batch folder is the
// user's, its file names are not): the message on the standard error shows
// them as codes too.
TEST(TerminalOutputTest, FileNamesInMessagesAreShownAsCodes) {
    const fs::path dir = MakeFiles();
    const fs::path source = dir / "source";
    const fs::path target = dir / "target";
    fs::create_directories(source);
    fs::create_directories(target);
    Write(source / "bad\x1b]0;x\x07.tlv", {1, 2, 3});
    const fs::path err = dir / "err.txt";
    const vantaro::testing::ProgramRun run = vantaro::testing::RunProgram(
        "sh -c '\"$0\" \"$@\" 2>\"" + err.string() + "\"' " VANTARO_CLI_PATH,
        "convert-tlv '" + source.string() + "' '" + target.string() + "'");
    EXPECT_EQ(run.status, 1);
    std::ifstream in(err, std::ios::binary);
    const std::string message((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find("bad\\x1b]0;x\\x07.tlv"), std::string::npos) << message;
    EXPECT_EQ(FirstControl(message), "");
    fs::remove_all(dir);
}

}  // namespace
