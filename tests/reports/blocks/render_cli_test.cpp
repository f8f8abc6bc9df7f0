// Runs `vantaro-cli render` for pages, panes, forms, all forms and the
// triple transit calendar as a user would, and checks the files it writes
// and its exit status.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The exit status stays -1 when the program does not end through exit, for example when a signal
// stops it.
struct RunResult {
    int status = -1;
    std::string err;
};

// `environment` is put before the program, as "env -u LC_ALL LC_PAPER=C".
RunResult RunCli(const std::string& args, const std::string& environment = std::string()) {
    // One file per test process: ctest runs the tests side by side.
    const std::filesystem::path errPath = std::filesystem::temp_directory_path() /
                                          ("vantaro_render_cli_" + std::to_string(getpid()) + ".err");
    // The line runs through the shell: environment prefix, the program path given at build time,
    // the arguments, then stderr sent to the file; stdout is not captured.
    const std::string command = environment + " " + std::string(VANTARO_CLI_PATH) + " " + args + " 2>" +
                                errPath.string();
    RunResult result;
    const int raw = std::system(command.c_str());
    // Only a normal exit yields its status; a signal leaves -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // The redirect rewrites the file on each call, so the error text is always from this run.
    std::ifstream in(errPath);
    std::stringstream text;
    text << in.rdbuf();
    result.err = text.str();
    return result;
}

// Reads the whole file as bytes, so PNG and PDF contents arrive unchanged; a missing file gives an
// empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The process id in the name keeps test processes running side by side from writing to the same
// file.
std::filesystem::path Temp(const std::string& name) {
    return std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "_" + name);
}

// Fixed birth data and a fixed --now value, so every run draws the same chart; the quotes keep the
// name one shell word, and the trailing blank lets options be appended.
const std::string kBirth =
    "render --name 'Asha Example' --date 1985-03-14 --time 06:45 --utc-offset +05:30 --lon 77E13 --lat 28N40 "
    "--place Delhi --zone-name IST --now 2024-05-01T12:00:00 --default-lon 77E13 --default-lat 28N40 "
    "--default-utc-offset +05:30 --date-format iso ";

// Width and height from a PNG file's header.
std::pair<int, int> PngSize(const std::string& png) {
    // A PNG's bytes 1 to 3 spell "PNG", and 24 bytes cover its width and height; anything shorter
    // or different gives (0, 0).
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
    const auto word = [&](size_t at) {
        int v = 0;
        // Four bytes read most significant first: 00 00 04 10 gives 1040.
        for (size_t i = 0; i < 4; ++i) v = v * 256 + static_cast<unsigned char>(png[at + i]);
        return v;
    };
    // In a PNG the header chunk holds the width at byte 16 and the height at byte 20.
    return {word(16), word(20)};
}

TEST(RenderCliTest, APageOfTheMainViewAsPngAtItsDefaultSize) {
    const auto path = Temp("vantaro_render_page.png");
    // Removing any earlier file keeps a stale image from passing the size check.
    std::filesystem::remove(path);
    const RunResult r = RunCli(kBirth + "--page 255 -o " + path.string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(PngSize(ReadFile(path)), std::make_pair(1040, 780));
}

TEST(RenderCliTest, APaneShowsItsTitles) {
    const auto path = Temp("vantaro_render_pane.svg");
    const RunResult r = RunCli(kBirth + "--pane 20 -o " + path.string());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = ReadFile(path);
    EXPECT_NE(svg.find("Ashtakavarga"), std::string::npos);
    EXPECT_NE(svg.find("(Sarvashtaka)"), std::string::npos);
}

TEST(RenderCliTest, AFormWithItsNotes) {
    const auto path = Temp("vantaro_render_form.svg");
    const RunResult r = RunCli(kBirth + "--form 116 --include-notes --notes 'Born at dawn' -o " + path.string());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = ReadFile(path);
    EXPECT_NE(svg.find("Chart Notes"), std::string::npos);
    EXPECT_NE(svg.find("Born at dawn"), std::string::npos);
    EXPECT_NE(svg.find("Triple Transit"), std::string::npos);
}

// The page of a dasha system: form 130 + the system's place in the list.
TEST(RenderCliTest, ADashaSystemPage) {
    const auto path = Temp("vantaro_render_yogini.svg");
    const RunResult r = RunCli(kBirth + "--form 131 -o " + path.string());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = ReadFile(path);
    EXPECT_NE(svg.find("Yogini Dasha periods"), std::string::npos);
    EXPECT_NE(svg.find("Present period"), std::string::npos);
    // Form 143 lies past the dasha system pages and must be refused with status 2.
    EXPECT_EQ(RunCli(kBirth + "--form 143 -o /tmp/x.png").status, 2);
}

TEST(RenderCliTest, AllFormsMakeOnePdfPageEach) {
    const auto path = Temp("vantaro_render_forms.pdf");
    std::filesystem::remove(path);
    const RunResult r = RunCli(kBirth + "--all-forms --include-notes -o " + path.string());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string pdf = ReadFile(path);
    // A PDF must open with "%PDF" at byte 0.
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    // Matches page objects but not "/Pages", the node of the page tree.
    const std::regex page(R"(/Type\s*/Page[^s])");
    const auto pages = std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator());
    // One page for each form code from 100 to 123, the range the refusals name: 24 in all.
    EXPECT_EQ(pages, 24);
}

TEST(RenderCliTest, TheTripleTransitCalendarOfAScan) {
    const auto path = Temp("vantaro_render_calendar.svg");
    // A month of scan from 2024-01-31; the grid must show February.
    const RunResult r = RunCli(kBirth + "--calendar --start 2024-01-31 --span month -o " + path.string());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string svg = ReadFile(path);
    EXPECT_NE(svg.find("Chart: Asha Example"), std::string::npos);
    EXPECT_NE(svg.find(">Feb<"), std::string::npos);
}

// The page sizes pdfinfo reports, one per page ("612 x 792").
std::vector<std::string> PdfPageSizes(const std::filesystem::path& pdf) {
    std::vector<std::string> sizes;
    // Asks for the sizes of pages 1 to 99, more than any file here holds; pdfinfo's errors are
    // discarded.
    const std::string command = "pdfinfo -f 1 -l 99 " + pdf.string() + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    // If the pipe cannot be opened, the empty list fails the page count check.
    if (pipe == nullptr) return sizes;
    std::array<char, 512> line{};
    // Keeps only the "width x height" part in points from each "Page N size:" line.
    const std::regex size(R"(^Page\s+\d+\s+size:\s+([0-9.]+ x [0-9.]+) pts)");
    // Reads pdfinfo's output a line at a time, up to 511 characters per read.
    while (std::fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
        std::cmatch m;
        if (std::regex_search(line.data(), m, size)) sizes.push_back(m[1].str());
    }
    pclose(pipe);
    return sizes;
}

constexpr const char* kLetter = "612 x 792";
constexpr const char* kA4 = "595 x 842";

// Printed pages written as PDF are sheets of real paper: Letter or A4 as
// --paper says, else as the locale's paper category says, as a printer
// chooses; every page of the file alike.
struct PaperCase {
    const char* name;
    const char* args;
    const char* environment;
    const char* size;
    size_t pages;
};

class RenderCliPaperTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(RenderCliPaperTest, APrintedPageIsASheetOfRealPaper) {
    // Without pdfinfo the page sizes cannot be read, so the case is skipped rather than failed.
    if (std::system("pdfinfo -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdfinfo is not installed";
    const PaperCase& c = GetParam();
    const auto path = Temp(std::string("vantaro_render_paper_") + c.name + ".pdf");
    std::filesystem::remove(path);
    // The case's environment is set only on this command line.
    const RunResult r = RunCli(kBirth + c.args + " -o " + path.string(), c.environment);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> sizes = PdfPageSizes(path);
    // The page count must match before each page's size is compared.
    ASSERT_EQ(sizes.size(), c.pages);
    for (const std::string& size : sizes) EXPECT_EQ(size, c.size);
}

// env -u LC_ALL lets LC_PAPER decide: en_US and fr_CA give Letter, de_DE gives A4; a set LC_ALL
// wins over LC_PAPER, and --paper wins over both.
INSTANTIATE_TEST_SUITE_P(
    Papers, RenderCliPaperTest,
    ::testing::Values(
        PaperCase{"FormOnLetter", "--form 100 --paper letter", "", kLetter, 1},
        PaperCase{"FormOnA4", "--form 113 --paper a4", "", kA4, 1},
        PaperCase{"AllFormsOnA4", "--all-forms --paper a4", "", kA4, 24},
        PaperCase{"PrintedCalendar", "--calendar --printer-page --start 2024-01-31 --paper a4", "", kA4, 1},
        PaperCase{"GraphicalEphemerisHorizontal", "--graphical-ephemeris --layout horizontal --paper letter", "",
                  kLetter, 1},
        PaperCase{"GraphicalEphemerisVertical", "--graphical-ephemeris --layout vertical --paper a4", "", kA4, 1},
        PaperCase{"UnitedStatesLocale", "--form 100", "env -u LC_ALL LC_PAPER=en_US.UTF-8", kLetter, 1},
        PaperCase{"CanadianFrenchLocale", "--form 100", "env -u LC_ALL LC_PAPER=fr_CA.UTF-8", kLetter, 1},
        PaperCase{"GermanLocale", "--form 100", "env -u LC_ALL LC_PAPER=de_DE.UTF-8", kA4, 1},
        PaperCase{"LcAllOverridesThePaperCategory", "--form 100", "env LC_ALL=en_GB.UTF-8 LC_PAPER=en_US.UTF-8", kA4,
                  1},
        PaperCase{"OptionOverridesTheLocale", "--form 100 --paper letter", "env LC_ALL=de_DE.UTF-8", kLetter, 1}),
    [](const ::testing::TestParamInfo<PaperCase>& row) { return std::string(row.param.name); });

struct BadCase {
    const char* name;
    const char* args;
    const char* message;
};

class RenderCliRefusalTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(RenderCliRefusalTest, ExitsWithStatusTwoAndNamesTheOption) {
    // The bad arguments follow the valid birth options, so only they can cause the refusal.
    const RunResult r = RunCli(kBirth + GetParam().args);
    EXPECT_EQ(r.status, 2);
    // The printed message must name the option at fault.
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

// Pane 23, forms 99 and 124, a non-PDF target for all forms, two sheet options at once, no -o, and
// an unknown paper must each be refused.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RenderCliRefusalTest,
    ::testing::Values(
        BadCase{"UnknownPage", "--page 157 -o /tmp/x.png", "--page: expected"},
        BadCase{"PaneOutOfRange", "--pane 23 -o /tmp/x.png", "--pane: expected a chart kind 0..22"},
        BadCase{"FormOutOfRange", "--form 99 -o /tmp/x.png", "--form: expected a form code 100..123"},
        BadCase{"FormPastTheLast", "--form 124 -o /tmp/x.png", "--form: expected a form code 100..123"},
        BadCase{"AllFormsNeedAPdf", "--all-forms -o /tmp/x.png", "--all-forms: the output must be a .pdf"},
        BadCase{"TwoSheets", "--page 156 --form 100 -o /tmp/x.png", "choose one of"},
        BadCase{"NoOutput", "--form 100", "-o: the output file is required"},
        BadCase{"UnknownPaper", "--form 100 --paper legal -o /tmp/x.pdf", "--paper: expected letter or a4"}),
    [](const ::testing::TestParamInfo<BadCase>& row) { return std::string(row.param.name); });

}  // namespace
