// vantaro-cli render: draws one chart picture with the chart drawers, a page
// of the main view, the lower-right pane, a printed form or the triple
// transit calendar, and writes it as a PNG image, an SVG file or a PDF page
// (all the forms: a PDF of one page per form).

#include <QGuiApplication>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "casting/compute_chart.h"
#include "casting/triple_transit.h"
#include "chart/divisional.h"
#include "cli/birth_options.h"
#include "cli/commands.h"
#include "cli/date_format.h"
#include "cli/render_command.h"
#include "cli/render_pictures.h"
#include "cli/tool_render.h"
#include "display/ui/picture_writer.h"
#include "reports/blocks/report_blocks.h"
#include "reports/forms/chart_kinds.h"
#include "reports/forms/dasha_system_form.h"
#include "reports/forms/main_view_pages.h"
#include "reports/forms/print_forms.h"

namespace vantaro::cli {
namespace {

// Every option of the render subcommand, filled in by CLI11 through the references bound at
// registration. The optional fields stay empty when their option is not given, and which of them
// are set decides the path RunRender takes.
struct RenderCommand {
    ChartOptions options;
    std::string what = "natal";
    std::string style = "north";
    bool colors = false;
    // ParseRequest parses this. On the sheet path it is replaced by the layout's default size
    // unless sizeGiven is set.
    std::string size = "640x640";
    bool large = false;
    bool printerPage = false;
    std::string output;
    std::string paper;  // letter | a4; empty: the locale's paper

    // Pages, panes, forms and the triple transit calendar.
    std::optional<int> page;  // main view page (currentView)
    std::optional<int> pane;  // lower-right pane kind 0..22
    std::optional<int> form;  // print form 100..123
    bool allForms = false;    // every form, one PDF page each
    bool calendar = false;    // the triple transit calendar of a scan
    bool includeNotes = false;
    // Used for the forms and for a page's lower-right chart. --pane replaces it when given (see
    // MakeDocument).
    int divisional = 8;  // the lower-right chart of the forms and pages
    bool contemporary = false;
    bool bhuktiSequence = false;
    std::string dateFormat = "locale";
    std::string start;  // first day of the scan, YYYY-MM-DD
    // span and interval hold names that the IsMember checks at registration limit to the keys of
    // RunSheet's maps.
    std::string span = "month";
    std::string interval = "daily";
    // Set at run time from the --size option's count, because size always holds a value and so
    // cannot tell a default from a given one.
    bool sizeGiven = false;
    ToolRenderOptions tools;  // the graphical ephemeris and the printed ephemeris
};

// What ParseRequest derives from the options: the picture and style to draw, and the pixel size of
// the output.
struct Request {
    ChartPictureRequest chart;
    int widthPx = 0;
    int heightPx = 0;
};

// Checks --what, --style, --size and -o in that order, filling r as it goes. It returns the first
// problem's message, or nullopt. On failure r may be partly filled.
std::optional<std::string> ParseRequest(const RenderCommand& c, Request& r) {
    static const std::map<std::string, ChartPicture> kPictures = {{"natal", ChartPicture::kNatal},
                                                                  {"signs", ChartPicture::kSigns},
                                                                  {"positions", ChartPicture::kPositions},
                                                                  {"transits", ChartPicture::kTransits},
                                                                  {"ashtakavarga", ChartPicture::kAshtakavarga},
                                                                  {"shripati", ChartPicture::kShripati}};
    static const std::map<std::string, int> kStyles = {
        {"north", kNorthStyle}, {"south", kSouthStyle}, {"east", kEastStyle}, {"west", kWestStyle}};
    if (auto it = kPictures.find(c.what); it != kPictures.end()) {
        r.chart.picture = it->second;
    } else if (c.what.size() > 1 && (c.what[0] == 'd' || c.what[0] == 'D') &&
               c.what.find_first_not_of("0123456789", 1) == std::string::npos && c.what.size() <= 3 &&
               DivisionRow(std::stoi(c.what.substr(1))) >= 0) {
        // Reached for a d or D followed by one or two digits whose number DivisionRow maps to a
        // non-negative row. For example, d9 has size 2, its digits are "9", and DivisionRow(9)
        // decides. d100 fails the length test and dx fails the digit test, and short-circuiting
        // means stoi never runs on either.
        r.chart.picture = ChartPicture::kDivisional;
        r.chart.divisionRow = DivisionRow(std::stoi(c.what.substr(1)));
    } else {
        return "--what: expected natal, signs, positions, transits, ashtakavarga, shripati or "
               "d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d16, d20, d24, d27, d30, d40, d45, "
               "d60, got \"" +
               c.what + "\"";
    }
    if (auto it = kStyles.find(c.style); it != kStyles.end()) {
        r.chart.chartStyle = it->second;
    } else {
        return "--style: expected north, south, east or west, got \"" + c.style + "\"";
    }
    // One to five digits per side keep stoi within int range. The range check below then narrows
    // both sides to 16..10000, so 640x640 passes while 12x800 and 20000x20 are refused.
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
    // The output checks come last, so a bad --what, --style or --size is reported before a missing
    // file.
    if (c.output.empty()) return "-o: the output file is required";
    if (PictureFormatOf(c.output) == PictureFormat::kUnknown) {
        return "-o: the file name must end in .png, .svg or .pdf, got \"" + c.output + "\"";
    }
    return std::nullopt;
}

// Rendering needs the platform's font database, which a QGuiApplication
// opens; on a machine without a display the offscreen platform serves.
void EnsureGuiApplication() {
    // Later calls find the existing application and return, so each render path can call this
    // before drawing.
    if (QGuiApplication::instance() != nullptr) return;
    // A platform the user has already set is kept; only an empty one is replaced.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because QGuiApplication keeps a reference to argc and the argv
    // array for its whole life.
    static int argc = 1;
    static char name[] = "vantaro-cli";
    static char* argv[] = {name, nullptr};
    // Without a desktop session Qt complains that it has no runtime folder;
    // the renderer needs none, so that one notice is dropped.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))) return;
        if (previous != nullptr) previous(type, context, message);
    });
    // A function-local static: it is built on the first call and destroyed at program exit.
    static QGuiApplication application(argc, argv);
}

// --- Pages, panes, forms and the triple transit calendar -----------------

// The sheet a command asks for, or nullopt for a chart picture (--what).
std::optional<Sheet> SheetOf(const RenderCommand& c) {
    // This order sets the precedence when several are given: --page, --form, --all-forms,
    // --calendar, then --pane. So --pane given with any of the others only sets the divisional
    // kind.
    if (c.page) return Sheet::kPage;
    if (c.form) return Sheet::kForm;
    if (c.allForms) return Sheet::kAllForms;
    if (c.calendar) return Sheet::kCalendar;
    if (c.pane) return Sheet::kPane;
    return std::nullopt;
}

std::optional<std::string> CheckSheet(const RenderCommand& c, Sheet sheet) {
    // --pane is not counted because it may go with another sheet. Giving two or more of the four
    // others is refused.
    const int chosen = (c.page ? 1 : 0) + (c.form ? 1 : 0) + (c.allForms ? 1 : 0) + (c.calendar ? 1 : 0);
    if (chosen > 1) return "choose one of --page, --form, --all-forms and --calendar";
    if (c.page) {
        bool known = false;
        // A linear scan of kMainViewPages; known stays true once any entry matches.
        for (int page : kMainViewPages) known = known || page == *c.page;
        if (!known) {
            return "--page: expected 156, 273, 255, 256, 259, 260, 261, 262, 160, 161, 280, 290, 295, 296 or 297, "
                   "got " +
                   std::to_string(*c.page);
        }
    }
    if (c.pane && (*c.pane < 0 || *c.pane >= kChartKindCount)) {
        return "--pane: expected a chart kind 0..22, got " + std::to_string(*c.pane);
    }
    if (c.divisional < 0 || c.divisional >= kChartKindCount) {
        return "--divisional: expected a chart kind 0..22, got " + std::to_string(c.divisional);
    }
    // The dasha system range is tried first, so a code in
    // kFirstDashaSystemForm..kLastDashaSystemForm is accepted even though it lies outside
    // kMainChartForm..kLastForm.
    const bool systemForm = c.form && *c.form >= kFirstDashaSystemForm && *c.form <= kLastDashaSystemForm;
    if (c.form && !systemForm && (*c.form < kMainChartForm || *c.form > kLastForm)) {
        return "--form: expected a form code 100..123 or 130..142, got " + std::to_string(*c.form);
    }
    if (c.dateFormat != "locale" && c.dateFormat != "iso") {
        return "--date-format: expected locale or iso, got \"" + c.dateFormat + "\"";
    }
    if (c.output.empty()) return "-o: the output file is required";
    const PictureFormat format = PictureFormatOf(c.output);
    // Tested before the unknown-extension check, so --all-forms with a .png or unknown name gets
    // the PDF message.
    if (sheet == Sheet::kAllForms && format != PictureFormat::kPdf) {
        return "--all-forms: the output must be a .pdf file, got \"" + c.output + "\"";
    }
    if (format == PictureFormat::kUnknown) {
        return "-o: the file name must end in .png, .svg or .pdf, got \"" + c.output + "\"";
    }
    return std::nullopt;
}

// The display state of the chart document of a command.
ReportDocument MakeDocument(const RenderCommand& c, const ChartRecord& chart, const PresentMoment& now,
                            int chartStyle) {
    SheetOptions options;
    options.colors = c.colors;
    // With --page, the page number becomes the view; otherwise --large picks kLargeChartView over
    // kChartView.
    options.currentView = c.page.value_or(c.large ? kLargeChartView : kChartView);
    options.chartStyle = chartStyle;
    // --pane's chart kind replaces --divisional when given. For example, --pane 3 with the default
    // divisional 8 gives 3.
    options.divisionalIndex = c.pane.value_or(c.divisional);
    options.contemporary = c.contemporary;
    options.bhuktiSequence = c.bhuktiSequence;
    options.dateFormat = c.dateFormat;
    return MakeSheetDocument(chart, now, options);
}

// Every form 100..123 as one page each of a PDF of real paper.
std::string WriteAllForms(const std::string& path, Paper paper, const ReportDocument& doc, bool includeNotes) {
    // One PDF page per form code from kMainChartForm through kLastForm. The callback's index 0
    // draws kMainChartForm and index 1 the next code, each as a printer page with the y axis up.
    return WritePaperPdf(path, paper, LogicalPage{kPrintPageWidth, kPrintPageHeight, true},
                         kLastForm - kMainChartForm + 1, QStringLiteral("Vantaro forms"),
                         [&](DrawingSurface& surface, int index) {
                             DrawSheet(surface, Sheet::kForm, doc, kMainChartForm + index, includeNotes, true, {});
                         });
}

// Validates the options, casts the chart, scans the calendar when asked, builds the document, then
// writes the file. The exit status is 2 for bad options, the chart error's own status when
// preparing or casting fails, and 1 when writing fails.
int RunSheet(const RenderCommand& command, Sheet sheet, Paper paper) {
    const char* const prefix = "vantaro-cli render: ";
    if (auto error = CheckSheet(command, sheet)) {
        std::cerr << prefix << *error << "\n";
        return 2;
    }
    Request request;
    RenderCommand sized = command;
    // The layout gives the sheet's logical page and its default pixel size. A printed calendar
    // uses the print page's values.
    const SheetLayout layout = SheetLayoutOf(sheet, command.printerPage);
    if (!command.sizeGiven) sized.size = layout.defaultSize;
    // --what plays no part in sheets, so it is forced to a valid value and ParseRequest then
    // checks only style, size and output.
    sized.what = "natal";
    if (auto error = ParseRequest(sized, request)) {
        std::cerr << prefix << *error << "\n";
        return 2;
    }
    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(command.options, chart, now)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }
    if (auto error = CastChart(chart, now)) {
        std::cerr << prefix << error->message << "\n";
        return error->exitStatus;
    }

    CalendarResults results;
    if (sheet == Sheet::kCalendar) {
        static const std::map<std::string, int> kSpans = {
            {"year", kSpanYear}, {"month", kSpanMonth}, {"week", kSpanWeek}};
        static const std::map<std::string, int> kIntervals = {
            {"daily", kIntervalDaily}, {"hourly", kIntervalHourly}, {"minute", kIntervalMinute}};
        // Without --start, the scan begins on the present moment's date at the default location.
        CivilDate start{now.month, now.day, now.year};
        if (!command.start.empty() && !ParseDate(command.start, start.year, start.month, start.day)) {
            std::cerr << prefix << "--start: '" << command.start << "' is not a date; expected YYYY-MM-DD\n";
            return 2;
        }
        if (const std::string problem = MomentYearProblem(start.year); !problem.empty()) {
            std::cerr << prefix << "--start: " << problem << "; expected YYYY-MM-DD\n";
            return 2;
        }
        // at() finds both keys, since registration limits --span and --interval to exactly these
        // names.
        results = ScanTripleTransitCalendar(chart, start, kSpans.at(command.span), kIntervals.at(command.interval));
    }

    // The style comes from the parsed request, which was already checked against kStyles.
    const ReportDocument doc = MakeDocument(command, chart, now, request.chart.chartStyle);
    // Created only after the options and the chart have all passed, so a run that fails before
    // this point opens no GUI application.
    EnsureGuiApplication();
    std::string error;
    if (sheet == Sheet::kAllForms) {
        error = WriteAllForms(command.output, paper, doc, command.includeNotes);
    } else {
        // Printed pages go on real paper in a PDF; screen pictures keep their pixel size.
        const bool onPaper = sheet == Sheet::kForm || (sheet == Sheet::kCalendar && command.printerPage);
        const std::function<void(DrawingSurface&)> paint = [&](DrawingSurface& surface) {
            // Without --form, kMainChartForm is passed; only the form sheet reads this argument.
            DrawSheet(surface, sheet, doc, command.form.value_or(kMainChartForm), command.includeNotes,
                      command.printerPage, results);
        };
        error = onPaper
                    ? WritePaperPicture(command.output, request.widthPx, request.heightPx, paper, layout.page, paint)
                    : WritePicture(command.output, request.widthPx, request.heightPx, layout.page, paint);
    }
    if (!error.empty()) {
        std::cerr << prefix << error << "\n";
        return 1;
    }
    return 0;
}

// The paper of --paper; empty: the paper of the locale, as a printer picks it.
std::optional<Paper> PaperOf(const std::string& name) {
    // SystemPaper decides when --paper is absent. Any name other than letter or a4 gives nullopt,
    // which RunRender turns into exit status 2.
    if (name.empty()) return SystemPaper();
    if (name == "letter") return Paper::kLetter;
    if (name == "a4") return Paper::kA4;
    return std::nullopt;
}

int RunRender(const RenderCommand& command) {
    // Paper is checked first, so a bad --paper fails even for a plain chart picture that never
    // uses it.
    const std::optional<Paper> paper = PaperOf(command.paper);
    if (!paper) {
        std::cerr << "vantaro-cli render: --paper: expected letter or a4, got \"" << command.paper << "\"\n";
        return 2;
    }
    // The graphical ephemeris and printed ephemeris take precedence over sheets and --what. --size
    // is passed on only when given; otherwise an empty string goes.
    if (command.tools.Requested()) {
        EnsureGuiApplication();
        return RunToolRender(command.tools, command.options, command.start, command.output,
                             command.sizeGiven ? command.size : std::string(), command.dateFormat, *paper);
    }
    // Any sheet option routes to RunSheet; otherwise --what names a chart picture.
    if (const std::optional<Sheet> sheet = SheetOf(command)) return RunSheet(command, *sheet, *paper);
    Request request;
    if (auto error = ParseRequest(command, request)) {
        std::cerr << "vantaro-cli render: " << *error << "\n";
        return 2;
    }
    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(command.options, chart, now)) {
        std::cerr << "vantaro-cli render: " << error->message << "\n";
        return error->exitStatus;
    }
    if (auto error = CastChart(chart, now)) {
        std::cerr << "vantaro-cli render: " << error->message << "\n";
        return error->exitStatus;
    }

    ChartDisplay display;
    display.colorCharts = command.colors;
    // The same page mode is passed again to DrawChartPicture as its view mode.
    display.page = command.large ? DrawerPage::kLargeChart : DrawerPage::kRegular;
    // The box, font and page depend on the picture, --large and --printer-page;
    // ChartPictureLayoutFor chooses them.
    const ChartPictureLayout layout = ChartPictureLayoutFor(request.chart, command.large, command.printerPage);

    EnsureGuiApplication();
    // A chart picture always goes through WritePicture at the --size pixels; --paper does not
    // apply to it.
    const std::string error = WritePicture(
        command.output, request.widthPx, request.heightPx, layout.page, [&](DrawingSurface& surface) {
            DrawChartPicture(surface, request.chart, layout, chart, display, display.page);
        });
    if (!error.empty()) {
        std::cerr << "vantaro-cli render: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

// Binds every option to fields of a shared RenderCommand and registers a callback that runs it.
// The shared pointer keeps those fields alive after this function returns, since CLI11 writes into
// them when the command line is parsed.
void RegisterRenderCommand(CLI::App& app, CommandRegistry& commands) {
    auto command = std::make_shared<RenderCommand>();
    CLI::App* sub = app.add_subcommand("render", "Draw a chart and write it as PNG, SVG or PDF");
    AddChartOptions(*sub, command->options);
    sub->add_option("--what", command->what,
                    "natal | signs | positions | transits | ashtakavarga | shripati | d2 .. d60")
        ->capture_default_str();
    sub->add_option("--style", command->style, "north | south | east | west")->capture_default_str();
    sub->add_flag("--colors", command->colors, "Labels in the analysis colours of their status");
    // Kept so that the callback can ask whether --size appeared on the command line.
    CLI::Option* size =
        sub->add_option(
               "--size", command->size,
               "Picture size WIDTHxHEIGHT in pixels (pages 1040x780, panes 440x440, "
               "forms 1224x1584, the calendar 1200x580 unless given; a printed page's PDF is a sheet of --paper)")
            ->capture_default_str();
    sub->add_flag("--large", command->large,
                  "The \"Large Chart\" page: a larger natal chart, enlarged text in the other charts");
    sub->add_flag("--printer-page", command->printerPage, "Draw as on the printed page (twips, y axis up)");
    sub->add_option("-o,--output", command->output, "Output file: .png, .svg or .pdf");
    sub->add_option("--paper", command->paper,
                    "Paper of a printed page written as PDF (forms, --calendar --printer-page, the printed "
                    "graphical ephemeris and ephemeris): letter | a4 (default: the locale's, Letter in the US "
                    "and Canada, A4 elsewhere)");

    sub->add_option("--page", command->page,
                    "A page of the main view: 156 chart, 273 large chart, 255/256 SA natal/transit, "
                    "259/260 aspects, 261/262 influence grids, 160 triple transit, 161 Iyer, 280 strength, 290 KP, 295 "
                    "yogas, 296 annual chart, 297 Sade Sati");
    sub->add_option("--pane", command->pane, "The lower-right pane showing chart kind 0..22 with its titles");
    sub->add_option("--form", command->form,
                    "A printed form 100..123, or 130..142 the page of a dasha system (130 + its place in "
                    "dashas --list-systems), one page in twips");
    sub->add_flag("--all-forms", command->allForms, "Every form 100..123, one page each, into one PDF");
    sub->add_flag("--calendar", command->calendar,
                  "The triple transit calendar of a scan (--printer-page: the printed report)");
    sub->add_flag("--include-notes", command->includeNotes,
                  "The forms 113..117 add the chart notes box (--notes, or a chart file's notes)");
    sub->add_option("--divisional", command->divisional,
                    "The lower-right chart of the forms and the pane, kind 0..22 (default 8, Navamsha)");
    sub->add_flag("--contemporary", command->contemporary, "Dasha lists of the cycle around the present");
    sub->add_flag("--bhukti-sequence", command->bhuktiSequence, "The dasha/bhukti form lists bhukti sequences");
    sub->add_option("--date-format", command->dateFormat, "Dates: locale|iso (default locale)");
    sub->add_option("--start", command->start, "First day of the scan, YYYY-MM-DD (default: today)");
    sub->add_option("--span", command->span, "Scan span: year|month|week (default month)")
        ->check(CLI::IsMember({"year", "month", "week"}));
    sub->add_option("--interval", command->interval, "Samples a day: daily|hourly|minute (default daily)")
        ->check(CLI::IsMember({"daily", "hourly", "minute"}));
    AddToolRenderOptions(*sub, command->tools);
    commands.Add(sub, [command, size] {
        // Read inside the callback, after parsing, when the option's count is known.
        command->sizeGiven = size->count() > 0;
        return RunRender(*command);
    });
}

}  // namespace vantaro::cli
