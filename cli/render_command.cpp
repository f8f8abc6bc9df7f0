// vantaro-cli render: draws one chart picture with the chart drawers and
// writes it as a PNG image, an SVG file or a PDF page.

#include <QGuiApplication>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "chart/compute_chart.h"
#include "chart/divisional.h"
#include "cli/birth_options.h"
#include "cli/commands.h"
#include "cli/render_command.h"
#include "display/chart_drawers.h"
#include "display/ui/picture_writer.h"

namespace vantaro::cli {
namespace {

struct RenderCommand {
    ChartOptions options;
    std::string what = "natal";
    std::string style = "north";
    bool colors = false;
    std::string size = "640x640";
    bool large = false;
    bool printerPage = false;
    std::string output;
};

// What a picture shows: the natal chart of the main view, or one of the
// charts of the lower-right pane (the sign list of the natal positions is
// the small "Rashi" chart of the printed forms).
enum class Picture { kNatal, kSigns, kPositions, kTransits, kAshtakavarga, kShripati, kDivisional };

struct Request {
    Picture picture = Picture::kNatal;
    int divisionRow = 0;  // for kDivisional
    int chartStyle = kNorthStyle;
    int widthPx = 0;
    int heightPx = 0;
};

std::optional<std::string> ParseRequest(const RenderCommand& c, Request& r) {
    static const std::map<std::string, Picture> kPictures = {
        {"natal", Picture::kNatal},
        {"signs", Picture::kSigns},
        {"positions", Picture::kPositions},
        {"transits", Picture::kTransits},
        {"ashtakavarga", Picture::kAshtakavarga},
        {"shripati", Picture::kShripati}};
    static const std::map<std::string, int> kStyles = {
        {"north", kNorthStyle}, {"south", kSouthStyle}, {"east", kEastStyle}, {"west", kWestStyle}};
    if (auto it = kPictures.find(c.what); it != kPictures.end()) {
        r.picture = it->second;
    } else if (c.what.size() > 1 && (c.what[0] == 'd' || c.what[0] == 'D') &&
               c.what.find_first_not_of("0123456789", 1) == std::string::npos &&
               c.what.size() <= 3 && DivisionRow(std::stoi(c.what.substr(1))) >= 0) {
        r.picture = Picture::kDivisional;
        r.divisionRow = DivisionRow(std::stoi(c.what.substr(1)));
    } else {
        return "--what: expected natal, signs, positions, transits, ashtakavarga, shripati or "
               "d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d16, d20, d24, d27, d30, d40, d45, "
               "d60, got \"" + c.what + "\"";
    }
    if (auto it = kStyles.find(c.style); it != kStyles.end()) {
        r.chartStyle = it->second;
    } else {
        return "--style: expected north, south, east or west, got \"" + c.style + "\"";
    }
    static const std::regex sizeForm(R"(^(\d{1,5})x(\d{1,5})$)");
    std::smatch m;
    if (!std::regex_match(c.size, m, sizeForm)) {
        return "--size: expected WIDTHxHEIGHT in pixels such as 640x640, got \"" + c.size + "\"";
    }
    r.widthPx = std::stoi(m[1].str());
    r.heightPx = std::stoi(m[2].str());
    if (r.widthPx < 16 || r.heightPx < 16 || r.widthPx > 10000 || r.heightPx > 10000) {
        return "--size: width and height must lie in 16..10000, got \"" + c.size + "\"";
    }
    if (c.output.empty()) return "-o: the output file is required";
    if (PictureFormatOf(c.output) == PictureFormat::kUnknown) {
        return "-o: the file name must end in .png, .svg or .pdf, got \"" + c.output + "\"";
    }
    return std::nullopt;
}

// The layout of a picture: the logical page, the chart box and the font, as
// the main view, the lower-right pane and the printed forms use them.
struct Layout {
    LogicalPage page;
    ChartBox box;
    int fontHeight = 12;
};

Layout LayoutFor(const Request& r, bool large, bool printerPage) {
    Layout layout;
    const bool natal = r.picture == Picture::kNatal;
    if (printerPage) {
        // A form's main chart or small chart, in twips, in a 200-twip font,
        // with a half-inch margin; the West wheel gets a square box.
        layout.fontHeight = 200;
        layout.box = natal ? ChartBox{720, 720, 7200, 5760} : ChartBox{720, 720, 3600, 2880};
        if (r.chartStyle == kWestStyle) layout.box.width = layout.box.height;
        layout.page = LogicalPage{layout.box.width + 1440, layout.box.height + 1440, true};
    } else if (natal && large) {
        // The "Large Chart" page: its own 14-unit font, no enlargement.  The
        // West wheel gets a square box, as on the printed forms: its spokes
        // and sign ring are circles drawn from the box's width and height.
        layout.fontHeight = 14;
        layout.box = ChartBox{20, 20, 400, 360};
        if (r.chartStyle == kWestStyle) layout.box.width = layout.box.height;
        layout.page = LogicalPage{layout.box.width + 40, 400, false};
    } else if (natal) {
        // The main view's chart.
        layout.box = ChartBox{20, 20, 320, 320};
        layout.page = LogicalPage{360, 360, false};
    } else {
        // The lower-right pane's chart.
        layout.box = ChartBox{20, 20, 200, 200};
        layout.page = LogicalPage{240, 240, false};
    }
    return layout;
}

void DrawPicture(DrawingSurface& surface, const Request& r, const Layout& layout,
                 const ChartRecord& chart, const ChartDisplay& display, int viewMode) {
    FontSpec font;
    font.height = layout.fontHeight;
    surface.SetFont(font);
    // The screen views draw text on a transparent background; a printer page
    // keeps the device's opaque default.
    if (!surface.YAxisUp()) surface.SetBackgroundMode(BackgroundMode::kTransparent);

    ChartDrawers drawers(display);
    drawers.SetViewMode(viewMode);
    ChartDrawer& drawer = drawers.ForStyle(r.chartStyle);
    const int ascSign = ((chart.positions[0] / 1800) % 12 + 12) % 12;
    switch (r.picture) {
        case Picture::kNatal: drawer.DrawNatal(surface, layout.box, chart); break;
        case Picture::kSigns: drawer.DrawNatalSigns(surface, layout.box, chart); break;
        case Picture::kPositions:
            drawer.DrawPositions(surface, layout.box, NatalPositionSet(chart, display.colorCharts));
            break;
        case Picture::kTransits:
            drawer.DrawPositions(surface, layout.box, TransitPositionSet(chart, display.colorCharts));
            break;
        case Picture::kAshtakavarga:
            drawer.DrawSignValues(surface, layout.box, chart.sarvashtakavarga(), ascSign);
            break;
        case Picture::kShripati: drawer.DrawSignList(surface, layout.box, chart, chart.bhavaOfBody()); break;
        case Picture::kDivisional:
            drawer.DrawSignList(surface, layout.box, chart, chart.divisionalSigns(r.divisionRow));
            break;
    }
}

// Rendering needs the platform's font database, which a QGuiApplication
// opens; on a machine without a display the offscreen platform serves.
void EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vantaro-cli";
    static char* argv[] = {name, nullptr};
    // Without a desktop session Qt complains that it has no runtime folder;
    // the renderer needs none, so that one notice is dropped.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                         const QString& message) {
        if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))) return;
        if (previous != nullptr) previous(type, context, message);
    });
    static QGuiApplication application(argc, argv);
}

int RunRender(const RenderCommand& command) {
    Request request;
    if (auto error = ParseRequest(command, request)) {
        std::cerr << "vantaro-cli render: " << *error << "\n";
        return 2;
    }
    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(command.options, chart, now)) {
        std::cerr << "vantaro-cli render: " << error->message << "\n";
        return 2;
    }
    ComputeChart(chart, now);

    ChartDisplay display;
    display.colorCharts = command.colors;
    display.currentView = command.large ? kLargeChartView : kChartView;
    const Layout layout = LayoutFor(request, command.large, command.printerPage);

    EnsureGuiApplication();
    const std::string error = WritePicture(
        command.output, request.widthPx, request.heightPx, layout.page,
        [&](DrawingSurface& surface) {
            DrawPicture(surface, request, layout, chart, display, display.currentView);
        });
    if (!error.empty()) {
        std::cerr << "vantaro-cli render: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

void RegisterRenderCommand(CLI::App& app, CommandRegistry& commands) {
    auto command = std::make_shared<RenderCommand>();
    CLI::App* sub = app.add_subcommand("render", "Draw a chart and write it as PNG, SVG or PDF");
    AddChartOptions(*sub, command->options);
    sub->add_option("--what", command->what,
                    "natal | signs | positions | transits | ashtakavarga | shripati | d2 .. d60")
        ->capture_default_str();
    sub->add_option("--style", command->style, "north | south | east | west")->capture_default_str();
    sub->add_flag("--colors", command->colors, "Labels in the analysis colours of their status");
    sub->add_option("--size", command->size, "Picture size WIDTHxHEIGHT in pixels")
        ->capture_default_str();
    sub->add_flag("--large", command->large,
                  "The \"Large Chart\" page: a larger natal chart, enlarged text in the other charts");
    sub->add_flag("--printer-page", command->printerPage,
                  "Draw as on the printed page (twips, y axis up)");
    sub->add_option("-o,--output", command->output, "Output file: .png, .svg or .pdf");
    commands.Add(sub, [command] { return RunRender(*command); });
}

}  // namespace vantaro::cli
