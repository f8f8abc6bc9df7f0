/*
 * Runs the graphical ephemeris and printed ephemeris pictures of vantaro-cli render. It checks
 * every option, prepares the chart and the start date, works out the logical page and pixel size,
 * and writes the picture through one writer. That writer sends screen layouts to WritePicture and
 * printed pages to WritePaperPicture. Every option check comes before the chart is prepared, and
 * only the graphical ephemeris casts the chart. Exit status is 2 for bad input and 1 when the
 * picture is not written; otherwise it is the chart preparation's own status.
 */
#include "cli/tool_render.h"

#include <functional>
#include <iostream>
#include <map>
#include <regex>

#include "casting/compute_chart.h"
#include "cli/birth_options.h"
#include "cli/render_pictures.h"
#include "cli/tool_support.h"
#include "display/ui/picture_writer.h"
#include "tools/ephemeris_print.h"

namespace vantaro::cli {
namespace {

constexpr const char* kPrefix = "vantaro-cli render: ";

// Each side is one to five digits, so std::stoi cannot overflow. "800x600" gives 800 by 600, while
// "8x600" matches but fails the 16..10000 range. width and height are written before the range
// check, so on that failure they hold the parsed values; the caller stops on any false.
bool ParseSize(const std::string& text, int& width, int& height) {
    static const std::regex form(R"(^(\d{1,5})x(\d{1,5})$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return false;
    width = std::stoi(m[1].str());
    height = std::stoi(m[2].str());
    return width >= 16 && height >= 16 && width <= 10000 && height <= 10000;
}

}  // namespace

void AddToolRenderOptions(CLI::App& sub, ToolRenderOptions& tools) {
    sub.add_flag("--graphical-ephemeris", tools.graphicalEphemeris,
                 "The graphical ephemeris from --start (--mode, --layout)");
    sub.add_flag("--ephemeris-print", tools.ephemerisPrint, "The printed ephemeris page from --start (--step)");
    sub.add_option("--mode", tools.mode, "Graphical ephemeris mode 0..4");
    sub.add_option("--layout", tools.layout,
                   "Graphical ephemeris layout: screen | screen-vertical | horizontal | vertical");
    sub.add_option("--step", tools.step, "Ephemeris step: daily | weekly | monthly | yearly");
}

int RunToolRender(const ToolRenderOptions& tools, const ChartOptions& options, const std::string& start,
                  const std::string& output, const std::string& size, const std::string& dateFormat, Paper paper) {
    if (tools.graphicalEphemeris && tools.ephemerisPrint) {
        std::cerr << kPrefix << "choose one of --graphical-ephemeris and --ephemeris-print\n";
        return 2;
    }
    // The layout, mode and step are checked even when the other tool is requested, so an invalid
    // value of any of them stops either run.
    static const std::map<std::string, GeLayout> kLayouts = {{"screen", GeLayout::kScreenHorizontal},
                                                             {"screen-vertical", GeLayout::kScreenVertical},
                                                             {"horizontal", GeLayout::kPrintHorizontal},
                                                             {"vertical", GeLayout::kPrintVertical}};
    const auto layoutIt = kLayouts.find(tools.layout);
    if (layoutIt == kLayouts.end()) {
        std::cerr << kPrefix << "--layout: expected screen, screen-vertical, horizontal or vertical, got \""
                  << tools.layout << "\"\n";
        return 2;
    }
    if (tools.mode < 0 || tools.mode >= kGeModeCount) {
        std::cerr << kPrefix << "--mode: expected 0..4, got " << tools.mode << "\n";
        return 2;
    }
    const std::optional<EphemerisStep> step = EphemerisStepOf(tools.step);
    if (!step) {
        std::cerr << kPrefix << "--step: expected daily, weekly, monthly or yearly, got \"" << tools.step << "\"\n";
        return 2;
    }
    if (output.empty()) {
        std::cerr << kPrefix << "-o: the output file is required\n";
        return 2;
    }
    if (PictureFormatOf(output) == PictureFormat::kUnknown) {
        std::cerr << kPrefix << "-o: the file name must end in .png, .svg or .pdf, got \"" << output << "\"\n";
        return 2;
    }
    if (dateFormat != "locale" && dateFormat != "iso") {
        std::cerr << kPrefix << "--date-format: expected locale or iso, got \"" << dateFormat << "\"\n";
        return 2;
    }

    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(options, chart, now)) {
        std::cerr << kPrefix << error->message << "\n";
        return error->exitStatus;
    }
    CivilDate first;
    if (auto error = ParseToolStart(start, now, first)) {
        std::cerr << kPrefix << *error << "\n";
        return 2;
    }
    const GeLayout layout = layoutIt->second;
    // Only the graphical ephemeris in a screen layout is a screen picture. A printed layout or the
    // printed ephemeris uses the kPrintHorizontal page and the default size 1224 by 1584, so
    // --ephemeris-print with --layout screen is still written as a printed page.
    const bool screen = tools.graphicalEphemeris && IsScreenGeLayout(layout);
    const LogicalPage page = GraphicalEphemerisPage(screen ? layout : GeLayout::kPrintHorizontal);
    int width = screen ? 2 * kGeScreenWidth : 1224;
    int height = screen ? 2 * kGeScreenHeight : 1584;
    // An explicit --size replaces the default size in either case.
    if (!size.empty() && !ParseSize(size, width, height)) {
        std::cerr << kPrefix << "--size: expected WIDTHxHEIGHT, each in 16..10000, got \"" << size << "\"\n";
        return 2;
    }

    // A printed page written as PDF is a sheet of real paper.
    const auto write = [&](const std::function<void(DrawingSurface&)>& paint) {
        return screen ? WritePicture(output, width, height, page, paint)
                      : WritePaperPicture(output, width, height, paper, page, paint);
    };
    std::string error;
    // The printed ephemeris is built from the prepared chart without casting it. The lines are
    // made before the writer runs and live until it returns, since the paint lambda holds them by
    // reference.
    if (tools.ephemerisPrint) {
        const std::vector<std::string> lines = EphemerisPrintLines(chart, first, *step, dateFormat);
        error = write([&](DrawingSurface& surface) { DrawEphemerisPrint(surface, lines); });
    } else {
        if (auto failure = CastChart(chart, now)) {
            std::cerr << kPrefix << failure->message << "\n";
            return failure->exitStatus;
        }
        error = write([&](DrawingSurface& surface) {
            DrawGraphicalEphemerisPicture(surface, layout, tools.mode, chart, now, first, dateFormat);
        });
    }
    if (!error.empty()) {
        std::cerr << kPrefix << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace vantaro::cli
