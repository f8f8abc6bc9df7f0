/*
 * Adds the "render" subcommand and runs it. Options are checked one by one, and every usage error
 * returns 2 before any chart work starts. The checked input then supplies the present moment for
 * any date or moment left empty, and the chart is built. Finally the picture is written through a
 * callback that draws the chosen view. A failure to build the chart or write the file returns 1,
 * and success returns 0.
 */
#include "tilvara/cli/render_command.h"

#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <regex>

#include "display/ui/picture_writer.h"
#include "tilvara/cli/render_view.h"
#include "tilvara/prasna_settings.h"
#include "tilvara/small_export.h"

namespace tilvara::cli {
namespace {

// Writes the message to stderr after the command's prefix and hands back `status`, so each check
// can end with a single `return Fail(...)`.
int Fail(const std::string& message, int status) {
    std::cerr << "tilvara-cli render: " << message << "\n";
    return status;
}

// Matching is exact and case-sensitive, so "Daily" fails. On an unknown word `out` is left as it
// was and false is returned.
bool ParseInterval(const std::string& text, EphemerisInterval& out) {
    if (text == "daily") out = EphemerisInterval::kDaily;
    else if (text == "weekly") out = EphemerisInterval::kWeekly;
    else if (text == "monthly") out = EphemerisInterval::kMonthly;
    else if (text == "yearly") out = EphemerisInterval::kYearly;
    else return false;
    return true;
}

}  // namespace

// The options write straight into the fields of `c`, so `c` must outlive parsing. Options the user
// leaves out keep RenderCommand's member initialisers.
CLI::App* AddRenderCommand(CLI::App& app, RenderCommand& c) {
    CLI::App* sub = app.add_subcommand("render", "Draw one view mode as the window (or its printout) shows it");
    AddChartInputOptions(*sub, c.input);
    sub->add_option("--mode", c.mode,
                    "View mode: 1 chart, 2 maha/bhukti, 3 divisional charts, 4 ephemeris, 5 SA analysis, "
                    "6 pratyantar, 7 SA transits (default 1)");
    sub->add_option("--lord", c.lord,
                    "Mahadasha lord of mode 6: 0..8 = Ke, Ve, Su, Mo, Ma, Ra, Ju, Sa, Me (default 0)");
    sub->add_option("--style", c.style, "Chart style: north|south (default south)");
    sub->add_flag("--color", c.color, "Bodies in the analysis colours");
    sub->add_flag("--print", c.print, "The printed page (Letter, twips) instead of the screen");
    sub->add_option("--ephemeris-start", c.ephemerisStart,
                    "First date of mode 4, YYYY-MM-DD; default the present date");
    sub->add_option("--interval", c.interval, "Step of mode 4: daily|weekly|monthly|yearly (default daily)");
    sub->add_option("--transit-at", c.transitAt,
                    std::string("Transit moment of mode 7 on the local clock, ") + kMomentForm +
                        "; default --now; cast at the prasna location");
    sub->add_option("--size", c.size, "Picture size WIDTHxHEIGHT in pixels (default 1200x800; 850x1100 with --print)");
    sub->add_option("-o,--output", c.output, "The picture: FILE.png, FILE.svg or FILE.pdf (required)");
    return sub;
}

int RunRender(const RenderCommand& c, int argc, char** argv) {
    constexpr int kUsage = 2;
    // The ranges checked here match the help texts: modes 1..7 and lords 0..8. Values outside them
    // never reach SmallViewState.
    if (c.mode < 1 || c.mode > 7) return Fail("--mode: expected 1..7, got " + std::to_string(c.mode), kUsage);
    if (c.lord < 0 || c.lord > 8) return Fail("--lord: expected 0..8, got " + std::to_string(c.lord), kUsage);
    if (c.style != "north" && c.style != "south") {
        return Fail("--style: '" + c.style + "' is not a chart style; expected north or south", kUsage);
    }
    SmallViewState state;
    state.mode = c.mode;
    state.lord = c.lord;
    state.chartStyle = c.style == "north" ? kNorthIndian : kSouthIndian;
    state.colorCharts = c.color;
    if (!ParseInterval(c.interval, state.interval)) {
        return Fail("--interval: '" + c.interval + "' is not an interval; expected daily, weekly, monthly or yearly",
                    kUsage);
    }
    // The default picture follows --print: 850x1100 for the page, 1200x800 for the screen. An
    // explicit --size replaces both.
    int width = c.print ? 850 : 1200, height = c.print ? 1100 : 800;
    if (!c.size.empty()) {
        // At most five digits per side keeps std::stoi from overflowing. The regex is static, so
        // it is compiled only once.
        static const std::regex form(R"(^(\d{1,5})x(\d{1,5})$)");
        std::smatch m;
        // Short-circuiting means stoi only runs after a full match. For example, "800x600" passes;
        // "15x600" fails the 16 minimum; "20000x10" matches the form but exceeds 10000.
        if (!std::regex_match(c.size, m, form) || std::stoi(m[1].str()) < 16 || std::stoi(m[2].str()) < 16 ||
            std::stoi(m[1].str()) > 10000 || std::stoi(m[2].str()) > 10000) {
            return Fail("--size: expected WIDTHxHEIGHT in pixels, each 16..10000, got '" + c.size + "'", kUsage);
        }
        width = std::stoi(m[1].str());
        height = std::stoi(m[2].str());
    }
    if (c.output.empty()) return Fail("-o,--output: the picture to write is missing; expected -o FILE.png", kUsage);
    // The name alone decides the format. Anything that is not PNG, SVG or PDF is refused before
    // any drawing starts.
    if (vantaro::PictureFormatOf(c.output) == vantaro::PictureFormat::kUnknown) {
        return Fail("-o: the file name must end in .png, .svg or .pdf, got '" + c.output + "'", kUsage);
    }
    // An empty --transit-at leaves the default value here; it is replaced by checked.now once the
    // chart input has been checked.
    LocalClock transitAt;
    if (!c.transitAt.empty() && !ParseMoment(c.transitAt, transitAt)) {
        return Fail("--transit-at: '" + c.transitAt + "' is not a moment; expected " + kMomentForm, kUsage);
    }
    // `start` is parsed now only to report a bad date early; an empty option is filled from
    // checked.now below.
    vantaro::CivilDate start;
    if (!c.ephemerisStart.empty() && !ParseDate(c.ephemerisStart, start.year, start.month, start.day)) {
        return Fail("--ephemeris-start: '" + c.ephemerisStart + "' is not a date; expected " + kDateForm, kUsage);
    }

    CheckedInput checked;
    // Input errors count as usage errors (2), while a failure inside BuildChart is reported with
    // status 1.
    if (auto error = CheckChartInput(c.input, checked)) return Fail(error->message, kUsage);
    SmallChart chart;
    std::string why;
    if (!BuildChart(c.input, checked, chart, why)) return Fail(why, 1);
    // CivilDate is filled in month, day, year order here, the same order ParseDate writes through
    // its three references above.
    if (c.ephemerisStart.empty()) start = vantaro::CivilDate{checked.now.month, checked.now.day, checked.now.year};
    if (c.transitAt.empty()) transitAt = checked.now;
    state.ephemerisStart = start;

    // Text needs the platform's font database.
    std::unique_ptr<QGuiApplication> app;
    // An application is created only when none exists, so a caller that already has one keeps it.
    // The offscreen platform is chosen unless the environment names one, letting the command run
    // without a display. The unique_ptr destroys the application when the function returns.
    if (QGuiApplication::instance() == nullptr) {
        if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    // The lambda captures locals by reference, and they live until WritePicture returns. An empty
    // returned string means success; any other string is printed and gives status 1.
    const std::string error = vantaro::WritePicture(
        c.output, width, height, RenderPage(c.print), [&](vantaro::DrawingSurface& surface) {
            DrawRenderedView(surface, chart, state, checked.now, checked.prasna, transitAt);
        });
    if (!error.empty()) return Fail(error, 1);
    return 0;
}

}  // namespace tilvara::cli
