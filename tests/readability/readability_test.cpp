// Every picture both programs draw, over many random charts, checked for
// texts a reader cannot read: cut by the picture's edge, on top of another
// text, or crossed by a drawn line.  The texts are measured with the real
// fonts at the scale of the real device: the screen at one pixel per unit,
// the printed page (twips) as a 600-dot-per-inch printer sees it.
//
// One case per kind of picture; each case draws its pictures for every
// chart.  VANTARO_READABILITY_CHARTS sets how many charts (a deeper run);
// VANTARO_READABILITY_SEED draws only the chart of that seed (to follow one
// failure); VANTARO_READABILITY_SUMMARY=1 prints a table of pictures and
// faults per kind at the end (cut, overlapping, crossed, and how many of the
// overlaps only touch and of the crossings only graze);
// VANTARO_READABILITY_LAYOUT=0 draws the pictures without the layout step;
// VANTARO_READABILITY_PICTURES=DIR writes every picture checked to DIR as a
// PNG image, named by kind, variant and seed (with a filter and one seed,
// to look at what the faults are).

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/chart_analysis.h"
#include "casting/compute_chart.h"
#include "casting/triple_transit.h"
#include "chart/ashtakavarga.h"
#include "chart/bhava.h"
#include "chart/dasha.h"
#include "chart/divisional.h"
#include "chart/panchanga.h"
#include "cli/birth_options.h"
#include "cli/render_pictures.h"
#include "cli/tool_support.h"
#include "display/surface/recording_surface.h"
#include "display/surface/text_faults.h"
#include "display/surface/text_layout.h"
#include "display/ui/picture_writer.h"
#include "display/ui/qpainter_surface.h"
#include "engine/ayanamsha_catalogue.h"
#include "engine/chart_engine.h"
#include "reports/forms/chart_kinds.h"
#include "reports/forms/main_view_pages.h"
#include "reports/forms/match_form.h"
#include "reports/forms/print_forms.h"
#include "reports/forms/strength_page.h"
#include "tilvara/cli/render_view.h"
#include "tilvara/small_analysis.h"
#include "tilvara/small_chart.h"
#include "tilvara/small_dashas.h"
#include "tilvara/small_export.h"
#include "tools/ephemeris_print.h"
#include "tools/muhurta_drawing.h"

namespace vantaro {
namespace {

// Room required around every text, in the picture's logical units.
constexpr int kClearance = 2;
constexpr int kDefaultCharts = 6;
constexpr unsigned kFirstSeed = 26001;
// Crowded charts follow the random ones: the nine bodies of a random birth
// moved into one sign (ten with the Ascendant's), at birth and in transit,
// so that every cell and wedge is tried with as many labels as it can get.
constexpr int kCrowdedCharts = 4;
constexpr unsigned kFirstCrowdedSeed = 36001;

// --- Random charts ----------------------------------------------------------

// One random chart as both programs would draw it, with what the pictures
// need besides: the present moment, the settings of the pages and the smaller
// program's chart of the same birth.
struct Sample {
    unsigned seed = 0;
    std::string options;  // the chart and page options of vantaro-cli render that draw the same pictures
    ChartRecord chart;    // computed
    PresentMoment now;
    cli::SheetOptions sheet;  // chartStyle set per picture
    bool includeNotes = false;
    CivilDate first;  // the first day of the calendar and the ephemerides
    int spanDays = kSpanMonth;

    tilvara::SmallChart small;  // computed
    tilvara::LocalClock smallNow;
    tilvara::PrasnaLocation prasna;
    int lord = 0;
    tilvara::EphemerisInterval interval = tilvara::EphemerisInterval::kDaily;
};

template <typename T, std::size_t N>
const T& Pick(std::mt19937& random, const std::array<T, N>& values) {
    return values[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

int Between(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// Two digits, for the option values (all 0..99).
std::string Two(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// A place as the options take it: 77E13, 37S54.
std::string Angle(int degrees, char positive, char negative, int minutes, bool isNegative) {
    return std::to_string(degrees) + (isNegative ? negative : positive) + Two(minutes);
}

std::string Offset(int eastMinutes) {
    const int a = std::abs(eastMinutes);
    return std::string(eastMinutes < 0 ? "-" : "+") + Two(a / 60) + ":" + Two(a % 60);
}

// Names, places and notes as people type them, short and as long as the
// fields take (a place of 26 characters is the longest typed one).
constexpr std::array<const char*, 6> kNames = {
    "Asha", "Untitled", "Li Wei", "Jean-Baptiste Delacroix", "Maria Fernanda Oliveira", "Krishnamurthy Venkataraman"};
constexpr std::array<const char*, 6> kPlaces = {
    "", "Pune", "New Delhi", "Rio de Janeiro, Brazil", "Thiruvananthapuram, India", "Llanfairpwllgwyngyll, UK"};
constexpr std::array<const char*, 4> kZoneNames = {"", "IST", "EST", "CEST"};
constexpr std::array<int, 10> kOffsets = {-600, -480, -300, -180, 0, 60, 330, 345, 540, 765};
constexpr std::array<const char*, 3> kNotes = {
    "", "Born at home.",
    "Time from the birth certificate; rectified by two minutes against events of 1998 and "
    "2004.  Mother remembers sunrise."};

// Moves the Sun to Ketu of a computed sample into one sign (the
// Ascendant's on every other seed: ten bodies in one sign), each at its own
// random degree, minute and second, and recomputes what follows from the
// positions; the transits and the smaller program's chart alike.
void Crowd(Sample& s, std::mt19937& random) {
    const bool withAscendant = s.seed % 2 == 1;
    const int ascSign = s.chart.positions[0] / 1800;
    const int sign = withAscendant ? ascSign : (ascSign + Between(random, 1, 11)) % 12;
    constexpr int kSignSeconds = 30 * 3600;
    for (int body = 1; body < kBodyCount; ++body) {
        const auto b = static_cast<std::size_t>(body);
        s.chart.positionSeconds[b] = sign * kSignSeconds + Between(random, 0, kSignSeconds - 1);
        s.chart.positions[b] = s.chart.positionSeconds[b] / 60;
    }
    s.chart.sortedBodies = SortBodies(s.chart.positions);
    s.chart.houseOccupancy = HouseOccupancy(s.chart.positions);
    ComputeNatalAspects(s.chart);
    ComputeDivisionalCharts(s.chart);
    Sarvashtakavarga(s.chart.positions, s.chart.sarvashtakavarga());
    ShripatiBhavas(s.chart.positionSeconds, s.chart.siderealMC, s.chart.bhavaOfBody().data(), s.chart.bhavaPoints);
    ComputeDashas(s.chart, s.now);
    AnalyseNatalChart(s.chart);
    ComputePanchanga(s.chart);

    const int transitSign = Between(random, 0, 11);
    for (int body = 1; body < kBodyCount; ++body) {
        s.chart.transitPositions[static_cast<std::size_t>(body)] = transitSign * 1800 + Between(random, 0, 1799);
    }
    s.chart.transitSortedBodies = SortBodies(s.chart.transitPositions);
    s.chart.transitHouseOccupancy = HouseOccupancy(s.chart.transitPositions);
    AnalyseTransitChart(s.chart);

    const int smallAscSign = tilvara::SignOf(s.small.bodies[0].longitude);
    const int smallSign = withAscendant ? smallAscSign : (smallAscSign + Between(random, 1, 11)) % 12;
    for (int body = 1; body < tilvara::kBodyCount; ++body) {
        tilvara::SmallBody& b = s.small.bodies[static_cast<std::size_t>(body)];
        const int seconds = Between(random, 0, kSignSeconds - 1);
        b.longitude = smallSign * 30.0 + seconds / 3600.0;
        b.degree = static_cast<int16_t>(seconds / 3600);
        b.minute = static_cast<int16_t>(seconds / 60 % 60);
    }
    s.small.sortedBodies = tilvara::SmallSortBodies(s.small.bodies);
    s.small.houseCounts = tilvara::SmallHouseCounts(s.small.bodies);
    tilvara::SmallDashas(s.small);
    tilvara::SmallAnalyse(s.small);
}

bool Crowded(unsigned seed) { return seed >= kFirstCrowdedSeed; }

Sample MakeSample(unsigned seed) {
    std::mt19937 random(seed);
    Sample s;
    s.seed = seed;

    cli::ChartOptions o;
    o.name = Pick(random, kNames);
    o.place = Pick(random, kPlaces);
    o.zoneName = Pick(random, kZoneNames);
    const int year = Between(random, 1900, 2060);
    o.date = std::to_string(year) + "-" + Two(Between(random, 1, 12)) + "-" + Two(Between(random, 1, 28));
    o.time = Two(Between(random, 0, 23)) + ":" + Two(Between(random, 0, 59)) + ":" + Two(Between(random, 0, 59));
    o.utcOffset = Offset(Pick(random, kOffsets));
    o.lon = Angle(Between(random, 0, 179), 'E', 'W', Between(random, 0, 59), Between(random, 0, 1) == 1);
    o.lat = Angle(Between(random, 0, 66), 'N', 'S', Between(random, 0, 59), Between(random, 0, 3) == 0);
    o.language = Between(random, 0, 3) == 0 ? "sanskrit" : "english";
    o.notes = std::string(Pick(random, kNotes));
    o.now = std::to_string(Between(random, 2000, 2040)) + "-" + Two(Between(random, 1, 12)) + "-" +
            Two(Between(random, 1, 28)) + "T" + Two(Between(random, 0, 23)) + ":" + Two(Between(random, 0, 59)) + ":00";
    o.defaultPlace = Pick(random, kPlaces);
    o.defaultZoneName = Pick(random, kZoneNames);
    o.defaultLon = Angle(Between(random, 0, 179), 'E', 'W', Between(random, 0, 59), Between(random, 0, 1) == 1);
    o.defaultLat = Angle(Between(random, 0, 60), 'N', 'S', Between(random, 0, 59), Between(random, 0, 3) == 0);
    o.defaultUtcOffset = Offset(Pick(random, kOffsets));
    o.defaultGiven = true;
    const std::optional<cli::OptionError> error = cli::PrepareChart(o, s.chart, s.now);
    EXPECT_FALSE(error.has_value()) << "seed " << seed << ": " << (error ? error->message : "");
    ComputeChart(s.chart, s.now);

    s.sheet.colors = Between(random, 0, 1) == 1;
    s.sheet.divisionalIndex = Between(random, 0, kChartKindCount - 1);
    s.sheet.contemporary = Between(random, 0, 1) == 1;
    s.sheet.bhuktiSequence = Between(random, 0, 1) == 1;
    s.sheet.dateFormat = Between(random, 0, 1) == 1 ? "iso" : "locale";
    s.includeNotes = Between(random, 0, 1) == 1;
    s.first = CivilDate{s.now.month, s.now.day, s.now.year};
    s.spanDays = std::array<int, 3>{kSpanYear, kSpanMonth, kSpanWeek}[static_cast<std::size_t>(Between(random, 0, 2))];
    const auto quoted = [](const std::string& text) { return "'" + text + "'"; };
    s.options = "--name " + quoted(o.name) + " --place " + quoted(o.place) + " --zone-name " + quoted(o.zoneName) +
                " --date " + o.date + " --time " + o.time + " --utc-offset " + o.utcOffset + " --lon " + o.lon +
                " --lat " + o.lat + " --language " + o.language + " --notes " + quoted(*o.notes) + " --now " + o.now +
                " --default-place " + quoted(o.defaultPlace) + " --default-zone-name " + quoted(o.defaultZoneName) +
                " --default-lon " + o.defaultLon + " --default-lat " + o.defaultLat + " --default-utc-offset " +
                o.defaultUtcOffset + (s.sheet.colors ? " --colors" : "") + " --divisional " +
                std::to_string(s.sheet.divisionalIndex) + (s.sheet.contemporary ? " --contemporary" : "") +
                (s.sheet.bhuktiSequence ? " --bhukti-sequence" : "") + " --date-format " + s.sheet.dateFormat +
                (s.includeNotes ? " --include-notes" : "") + " --span " +
                (s.spanDays == kSpanYear    ? "year"
                 : s.spanDays == kSpanMonth ? "month"
                                            : "week");

    // The smaller program's chart of the same birth.
    tilvara::SmallBirthData b;
    b.firstName = o.name.substr(0, o.name.find(' '));
    b.lastName = o.name.find(' ') == std::string::npos ? "" : o.name.substr(o.name.find(' ') + 1);
    b.place = o.place;
    b.year = s.chart.year;
    b.month = s.chart.month;
    b.day = s.chart.day;
    b.hour = s.chart.hour;
    b.minute = s.chart.minute;
    b.zoneHours = s.chart.zoneOffset / 60;
    b.zoneMinutes = s.chart.zoneOffset % 60;
    b.daylightHours = Between(random, 0, 3) == 0 ? 1 : 0;
    b.longitudeDegrees = s.chart.longitude / 60;
    b.longitudeMinutes = s.chart.longitude % 60;
    b.latitudeDegrees = s.chart.latitude / 60;
    b.latitudeMinutes = s.chart.latitude % 60;
    s.small = tilvara::MakeSmallChart(b);
    tilvara::ComputeSmallChart(s.small);
    s.smallNow = tilvara::LocalClock{s.now.month, s.now.day, s.now.year, s.now.hour, s.now.minute};
    s.prasna.place = o.defaultPlace;
    s.prasna.longitudeDegrees = s.chart.defaultLongitude / 60;
    s.prasna.longitudeMinutes = s.chart.defaultLongitude % 60;
    s.prasna.latitudeDegrees = s.chart.defaultLatitude / 60;
    s.prasna.latitudeMinutes = s.chart.defaultLatitude % 60;
    s.prasna.zoneHours = s.chart.defaultZoneOffset / 60;
    s.prasna.zoneMinutes = s.chart.defaultZoneOffset % 60;
    s.lord = Between(random, 0, 8);
    s.interval = static_cast<tilvara::EphemerisInterval>(Between(random, 0, 3));
    if (Crowded(seed)) Crowd(s, random);
    return s;
}

int ChartCount() {
    const char* text = std::getenv("VANTARO_READABILITY_CHARTS");
    const int count = text != nullptr ? std::atoi(text) : kDefaultCharts;
    return count > 0 ? count : kDefaultCharts;
}

// The seeds of this run: one after another from the first, or the one asked for.
std::vector<unsigned> Seeds() {
    if (const char* one = std::getenv("VANTARO_READABILITY_SEED"); one != nullptr && *one != '\0') {
        return {static_cast<unsigned>(std::strtoul(one, nullptr, 10))};
    }
    std::vector<unsigned> seeds;
    seeds.reserve(static_cast<size_t>(std::max(ChartCount(), 0)) + static_cast<size_t>(kCrowdedCharts));
    for (int i = 0; i < ChartCount(); ++i) seeds.push_back(kFirstSeed + static_cast<unsigned>(i));
    for (int i = 0; i < kCrowdedCharts; ++i) seeds.push_back(kFirstCrowdedSeed + static_cast<unsigned>(i));
    return seeds;
}

// The charts are cast once and shared by every case.
const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = [] {
        std::vector<Sample> out;
        for (unsigned seed : Seeds()) out.push_back(MakeSample(seed));
        return out;
    }();
    return samples;
}

// --- Measuring and checking -------------------------------------------------

// Text needs the platform's font database.
void EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "readability_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

// The real fonts at a device's scale, each text measured once.
TextMeasurer CachedMeasurer(double scale) {
    auto measure = QtTextMeasurer(scale);
    auto cache = std::make_shared<std::map<std::tuple<std::string, int, int, std::string>, TextExtent>>();
    return [measure, cache](const FontSpec& font, std::string_view text) {
        auto key = std::make_tuple(font.face, font.height, font.weight, std::string(text));
        auto it = cache->find(key);
        if (it == cache->end()) it = cache->emplace(std::move(key), measure(font, text)).first;
        return it->second;
    };
}

// The screen at one pixel per unit; the printed page in twips on a 600-dpi printer.
const TextMeasurer& MeasurerFor(bool printedPage) {
    static const TextMeasurer screen = CachedMeasurer(1.0);
    static const TextMeasurer paper = CachedMeasurer(600.0 / 1440.0);
    return printedPage ? paper : screen;
}

struct Tally {
    int pictures = 0;
    int faulty = 0;
    int cut = 0;
    int overlap = 0;
    int crossed = 0;
    // Of the overlaps, texts that only touch: their boxes meet by at most one
    // unit (rows set at exactly the font's height); of the crossed texts,
    // those a line only grazes (within the clearance, not through the box).
    int touching = 0;
    int grazed = 0;
};

// Whether two boxes at most touch: they share at most one unit across or down.
bool OnlyTouch(const PageRect& a, const PageRect& b) {
    const int across = std::min(a.right, b.right) - std::max(a.left, b.left);
    const int down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return across <= 1 || down <= 1;
}

std::map<std::string, Tally>& Tallies() {
    static std::map<std::string, Tally> tallies;
    return tallies;
}

// Every picture is drawn through the layout step that moves texts clear of
// each other, as every device draws it; with VANTARO_READABILITY_LAYOUT=0 as
// the drawers place the texts, to see what the drawers leave to the step.
bool ThroughLayoutStep() {
    const char* wanted = std::getenv("VANTARO_READABILITY_LAYOUT");
    return wanted == nullptr || std::string(wanted) != "0";
}

// Pictures whose every fault is written out, per case; later ones give their counts only.
constexpr int kDetailedPictures = 3;

// Draws one picture on a measuring surface and reports its faults.
class PictureChecker {
public:
    explicit PictureChecker(std::string kind) : kind_(std::move(kind)) {}

    // `variant` names the style (and layout) of the picture; `page` its frame.
    void Check(const Sample& sample, const std::string& variant, const LogicalPage& page,
               const std::function<void(DrawingSurface&)>& draw) {
        RecordingSurface surface(page.yAxisUp);
        surface.SetMeasurer(MeasurerFor(page.yAxisUp));
        if (ThroughLayoutStep()) {
            DrawLaidOut(surface, PageFrame(page.width, page.height), draw);
        } else {
            draw(surface);
        }
        // A picture the style does not change (a text page, the calendar) counts once per chart.
        if (sample.seed != seenSeed_) {
            seenSeed_ = sample.seed;
            seen_.clear();
        }
        if (!seen_.insert(surface.Trace()).second) return;
        WriteImage(sample, variant, page, draw);
        const std::vector<Primitive>& primitives = surface.Primitives();
        // A picture without text would pass unchecked: its set-up went wrong.
        EXPECT_FALSE(surface.Texts().empty())
            << kind_ << ", " << variant << ", chart seed " << sample.seed << ": nothing written";
        const std::vector<TextFault> faults = FindTextFaults(primitives, page.yAxisUp,
                                                             PageRect{0, 0, page.width, page.height}, kClearance);
        Tally& tally = Tallies()[kind_];
        ++tally.pictures;
        if (faults.empty()) return;
        ++tally.faulty;
        int cut = 0, overlap = 0, crossed = 0;
        for (const TextFault& f : faults) {
            switch (f.kind) {
                case TextFaultKind::kOutsideFrame: ++cut; break;
                case TextFaultKind::kOverlap:
                    ++overlap;
                    if (OnlyTouch(TextBoxOf(primitives[f.text], page.yAxisUp),
                                  TextBoxOf(primitives[f.other], page.yAxisUp))) {
                        ++tally.touching;
                    }
                    break;
                case TextFaultKind::kCrossedByLine: ++crossed; break;
            }
        }
        int crossedThrough = 0;
        for (const TextFault& f :
             FindTextFaults(primitives, page.yAxisUp, PageRect{0, 0, page.width, page.height}, 0)) {
            if (f.kind == TextFaultKind::kCrossedByLine) ++crossedThrough;
        }
        tally.grazed += crossed - crossedThrough;
        tally.cut += cut;
        tally.overlap += overlap;
        tally.crossed += crossed;
        std::string message = kind_ + ", " + variant + ", chart seed " + std::to_string(sample.seed) + ": " +
                              std::to_string(faults.size()) + " faults (" + std::to_string(cut) + " cut, " +
                              std::to_string(overlap) + " overlap, " + std::to_string(crossed) + " crossed)";
        if (detailed_ < kDetailedPictures) {
            ++detailed_;
            if (Crowded(sample.seed)) {
                message += "\n  a crowded chart (its bodies moved into one sign)";
            } else if (kind_.rfind("Tilvara", 0) != 0) {
                message += "\n  the chart: vantaro-cli render " + sample.options;
            }
            for (const TextFault& f : faults) message += "\n  " + DescribeFault(primitives, f);
        }
        ADD_FAILURE() << message;
    }

private:
    // With VANTARO_READABILITY_PICTURES: the picture as a PNG image, the
    // screen's pages three pixels per unit (to see the details), the printed
    // page at 96 dots per inch.
    void WriteImage(const Sample& sample, const std::string& variant, const LogicalPage& page,
                    const std::function<void(DrawingSurface&)>& draw) const {
        const char* directory = std::getenv("VANTARO_READABILITY_PICTURES");
        if (directory == nullptr || *directory == '\0') return;
        std::string name = kind_ + "-" + variant + "-" + std::to_string(sample.seed) + ".png";
        std::replace(name.begin(), name.end(), ' ', '-');
        const auto size = [&](int units) { return page.yAxisUp ? units / 15 : units * 3; };
        const std::string error = WritePicture(std::string(directory) + "/" + name, size(page.width), size(page.height),
                                               page, draw);
        EXPECT_TRUE(error.empty()) << error;
    }

    std::string kind_;
    int detailed_ = 0;
    unsigned seenSeed_ = 0;
    std::set<std::string> seen_;
};

// --- The kinds of picture ---------------------------------------------------

constexpr std::array<std::pair<int, const char*>, 4> kStyles = {
    std::pair{kNorthStyle, "north"}, std::pair{kSouthStyle, "south"}, std::pair{kEastStyle, "east"},
    std::pair{kWestStyle, "west"}};

using DrawKind = std::function<void(const Sample&, PictureChecker&)>;

struct PictureKind {
    std::string name;
    DrawKind draw;
};

void PrintTo(const PictureKind& kind, std::ostream* out) { *out << kind.name; }

// A chart picture of the command's --what in every style, on the screen
// (the main view, the "Large Chart" page or the lower-right pane) and on
// the printed page.
DrawKind ChartPictureKind(cli::ChartPicture picture, int divisionRow, bool large) {
    return [=](const Sample& s, PictureChecker& check) {
        for (const auto& [style, styleName] : kStyles) {
            for (bool printed : {false, true}) {
                if (large && printed) continue;
                const cli::ChartPictureRequest request{picture, divisionRow, style};
                const cli::ChartPictureLayout layout = cli::ChartPictureLayoutFor(request, large, printed);
                ChartDisplay display;
                display.colorCharts = s.sheet.colors;
                display.page = large ? DrawerPage::kLargeChart : DrawerPage::kRegular;
                check.Check(s, std::string(styleName) + (printed ? " printed" : ""), layout.page,
                            [&](DrawingSurface& surface) {
                                cli::DrawChartPicture(surface, request, layout, s.chart, display, display.page);
                            });
            }
        }
    };
}

// A page, pane, form or calendar in every style.
DrawKind SheetKind(cli::Sheet sheet, int view, int pane, int form, bool printerPage) {
    return [=](const Sample& s, PictureChecker& check) {
        const cli::SheetLayout layout = cli::SheetLayoutOf(sheet, printerPage);
        CalendarResults results;
        if (sheet == cli::Sheet::kCalendar) {
            results = cli::ScanTripleTransitCalendar(s.chart, s.first, s.spanDays, kIntervalDaily);
        }
        for (const auto& [style, styleName] : kStyles) {
            cli::SheetOptions options = s.sheet;
            options.chartStyle = style;
            options.currentView = view;
            if (pane >= 0) options.divisionalIndex = pane;
            const ReportDocument doc = cli::MakeSheetDocument(s.chart, s.now, options);
            check.Check(s, styleName, layout.page, [&](DrawingSurface& surface) {
                cli::DrawSheet(surface, sheet, doc, form, s.includeNotes, printerPage, results);
            });
        }
    };
}

// The pages and forms for a chart of the precise ephemeris cast with the
// ayanamshas of the longest labels (and the user-defined one): the heading's
// settings line must still end inside the page and clear of the tables.
DrawKind LongestLabelsKind(cli::Sheet sheet, int view, int form, bool printerPage) {
    return [=](const Sample& s, PictureChecker& check) {
        std::vector<const AyanamshaEntry*> entries;
        for (const AyanamshaEntry& entry : AyanamshaCatalogue()) entries.push_back(&entry);
        std::sort(entries.begin(), entries.end(), [](const AyanamshaEntry* a, const AyanamshaEntry* b) {
            return std::string(a->label).size() > std::string(b->label).size();
        });
        entries.resize(2);
        entries.push_back(FindAyanamsha("user"));
        for (const AyanamshaEntry* entry : entries) {
            Sample precise = s;
            precise.chart.ephemeris = kPreciseEphemeris;
            precise.chart.preciseAyanamsha = ChoiceOf(*entry, kUserAyanamshaDefaultEpoch, 23.8561);
            SheetKind(sheet, view, -1, form, printerPage)(precise, check);
        }
    };
}

DrawKind GraphicalEphemerisKind(GeLayout layout) {
    return [=](const Sample& s, PictureChecker& check) {
        for (int mode = 0; mode < kGeModeCount; ++mode) {
            check.Check(s, "mode " + std::to_string(mode), cli::GraphicalEphemerisPage(layout),
                        [&](DrawingSurface& surface) {
                            cli::DrawGraphicalEphemerisPicture(surface, layout, mode, s.chart, s.now, s.first,
                                                               s.sheet.dateFormat);
                        });
        }
    };
}

void EphemerisPrintPictures(const Sample& s, PictureChecker& check) {
    constexpr std::array<std::pair<EphemerisStep, const char*>, 4> kSteps = {
        std::pair{EphemerisStep::kDaily, "daily"}, std::pair{EphemerisStep::kWeekly, "weekly"},
        std::pair{EphemerisStep::kMonthly, "monthly"}, std::pair{EphemerisStep::kYearly, "yearly"}};
    for (const auto& [step, stepName] : kSteps) {
        const std::vector<std::string> lines = cli::EphemerisPrintLines(s.chart, s.first, step, s.sheet.dateFormat);
        check.Check(s, stepName, cli::GraphicalEphemerisPage(GeLayout::kPrintHorizontal),
                    [&](DrawingSurface& surface) { DrawEphemerisPrint(surface, lines); });
    }
}

void MuhurtaPictures(const Sample& s, PictureChecker& check) {
    const MuhurtaMoment moment{s.now.year, s.now.month, s.now.day, s.now.hour, s.now.minute, 0};
    const MuhurtaChart muhurta = ComputeMuhurta(moment, s.chart, s.chart);
    // The moment as the dialog heads it, with the command line's tool dates and times.
    const std::string heading = MuhurtaHeading(cli::ToolDateFormatter(s.sheet.dateFormat)(s.first) + " " +
                                                   cli::ToolTimeText(s.now.hour, s.now.minute, 0, s.sheet.dateFormat),
                                               s.chart);
    for (const auto& [chartStyle, styleName] : kStyles) {
        const int style = chartStyle;  // a lambda takes a plain local, not a binding
        ChartDisplay display;
        display.colorCharts = s.sheet.colors;
        check.Check(s, styleName, LogicalPage{kMuhurtaPageWidth, kMuhurtaPageHeight, false},
                    [&](DrawingSurface& surface) { DrawMuhurta(surface, muhurta, style, display, heading); });
    }
}

// The printed compatibility form: the sample's chart as the groom's, with a
// bride born three years and five months later at the same place, and the
// other way round.
void MatchFormPictures(const Sample& s, PictureChecker& check) {
    ChartRecord other = s.chart;
    other.name = "Second " + s.chart.name;
    other.year = s.chart.year + 3;
    other.month = (s.chart.month + 4) % 12 + 1;
    other.day = std::min(s.chart.day, 28);
    ComputeChart(other, s.now);
    const auto form = [&](const ChartRecord& groom, const ChartRecord& bride) {
        return MatchFormData{groom.name, bride.name, "Lahiri ayanamsha, classic ephemeris", ComputeMatch(groom, bride)};
    };
    for (const auto& [formData, name] :
         {std::pair{form(s.chart, other), "groom first"}, std::pair{form(other, s.chart), "bride first"}}) {
        const MatchFormData& data = formData;  // a lambda takes a plain local, not a binding
        check.Check(s, name, LogicalPage{kPrintPageWidth, kPrintPageHeight, true},
                    [&](DrawingSurface& surface) { DrawMatchForm(surface, data); });
    }
}

// One view mode of the smaller program, in both its styles, on the screen and on paper.
DrawKind SmallViewKind(int mode) {
    return [=](const Sample& s, PictureChecker& check) {
        for (const auto& [style, styleName] :
             {std::pair{tilvara::kNorthIndian, "north"}, std::pair{tilvara::kSouthIndian, "south"}}) {
            for (bool print : {false, true}) {
                tilvara::SmallViewState state;
                state.mode = mode;
                state.lord = s.lord;
                state.chartStyle = style;
                state.colorCharts = s.sheet.colors;
                state.ephemerisStart = s.first;
                state.interval = s.interval;
                check.Check(s, std::string(styleName) + (print ? " paper" : " screen"), tilvara::cli::RenderPage(print),
                            [&](DrawingSurface& surface) {
                                tilvara::cli::DrawRenderedView(surface, s.small, state, s.smallNow, s.prasna,
                                                               s.smallNow);
                            });
            }
        }
    };
}

std::vector<PictureKind> AllKinds() {
    std::vector<PictureKind> kinds;
    using cli::ChartPicture;
    kinds.push_back({"ChartNatal", ChartPictureKind(ChartPicture::kNatal, 0, false)});
    kinds.push_back({"ChartNatalLarge", ChartPictureKind(ChartPicture::kNatal, 0, true)});
    kinds.push_back({"ChartSigns", ChartPictureKind(ChartPicture::kSigns, 0, false)});
    kinds.push_back({"ChartPositions", ChartPictureKind(ChartPicture::kPositions, 0, false)});
    kinds.push_back({"ChartTransits", ChartPictureKind(ChartPicture::kTransits, 0, false)});
    // The pane's positions and transits while the main view shows the "Large Chart" page.
    kinds.push_back({"ChartPositionsLarge", ChartPictureKind(ChartPicture::kPositions, 0, true)});
    kinds.push_back({"ChartTransitsLarge", ChartPictureKind(ChartPicture::kTransits, 0, true)});
    kinds.push_back({"ChartAshtakavarga", ChartPictureKind(ChartPicture::kAshtakavarga, 0, false)});
    kinds.push_back({"ChartShripati", ChartPictureKind(ChartPicture::kShripati, 0, false)});
    for (std::size_t row = 0; row < kDivisions.size(); ++row) {
        kinds.push_back({"ChartD" + std::to_string(kDivisions[row]),
                         ChartPictureKind(ChartPicture::kDivisional, static_cast<int>(row), false)});
    }
    for (int page : kMainViewPages) {
        kinds.push_back({"Page" + std::to_string(page), SheetKind(cli::Sheet::kPage, page, -1, 0, false)});
    }
    for (int pane = 0; pane < kChartKindCount; ++pane) {
        kinds.push_back({"Pane" + std::to_string(pane), SheetKind(cli::Sheet::kPane, kChartView, pane, 0, false)});
    }
    for (int form = kMainChartForm; form <= kLastForm; ++form) {
        kinds.push_back({"Form" + std::to_string(form), SheetKind(cli::Sheet::kForm, kChartView, -1, form, true)});
    }
    for (int page : {kChartView, kNatalAspectsView, kTransitInfluencesView, kIyerView, kStrengthView}) {
        kinds.push_back(
            {"LongestLabelsPage" + std::to_string(page), LongestLabelsKind(cli::Sheet::kPage, page, 0, false)});
    }
    kinds.push_back({"LongestLabelsForm", LongestLabelsKind(cli::Sheet::kForm, kChartView, kMainChartForm, true)});
    kinds.push_back({"CalendarScreen", SheetKind(cli::Sheet::kCalendar, kChartView, -1, 0, false)});
    kinds.push_back({"CalendarPrinted", SheetKind(cli::Sheet::kCalendar, kChartView, -1, 0, true)});
    kinds.push_back({"GraphicalEphemerisScreen", GraphicalEphemerisKind(GeLayout::kScreenHorizontal)});
    kinds.push_back({"GraphicalEphemerisScreenVertical", GraphicalEphemerisKind(GeLayout::kScreenVertical)});
    kinds.push_back({"GraphicalEphemerisPrintHorizontal", GraphicalEphemerisKind(GeLayout::kPrintHorizontal)});
    kinds.push_back({"GraphicalEphemerisPrintVertical", GraphicalEphemerisKind(GeLayout::kPrintVertical)});
    kinds.push_back({"EphemerisPrint", EphemerisPrintPictures});
    kinds.push_back({"Muhurta", MuhurtaPictures});
    kinds.push_back({"MatchForm", MatchFormPictures});
    constexpr std::array<const char*, 7> kModes = {"Chart",    "MahaBhukti", "Divisional", "Ephemeris",
                                                   "Analysis", "Pratyantar", "Transits"};
    for (int mode = 1; mode <= 7; ++mode) {
        kinds.push_back({std::string("Tilvara") + kModes[static_cast<std::size_t>(mode - 1)], SmallViewKind(mode)});
    }
    return kinds;
}

class ReadabilityTest : public testing::TestWithParam<PictureKind> {};

TEST_P(ReadabilityTest, EveryTextInsideClearOfTextsAndLines) {
    EnsureGuiApplication();
    const PictureKind& kind = GetParam();
    PictureChecker check(kind.name);
    for (const Sample& sample : Samples()) kind.draw(sample, check);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ReadabilityTest, testing::ValuesIn(AllKinds()),
                         [](const testing::TestParamInfo<PictureKind>& param) { return param.param.name; });

// With VANTARO_READABILITY_SUMMARY=1: the table of pictures and faults per kind.
class SummaryPrinter : public testing::Environment {
public:
    void TearDown() override {
        const char* wanted = std::getenv("VANTARO_READABILITY_SUMMARY");
        if (wanted == nullptr || std::string(wanted) != "1") return;
        std::printf("\n%-34s %8s %8s %8s %8s %9s %8s %8s\n", "kind", "pictures", "faulty", "cut", "overlap", "touching",
                    "crossed", "grazed");
        Tally total;
        const auto row = [](const std::string& kind, const Tally& t) {
            std::printf("%-34s %8d %8d %8d %8d %9d %8d %8d\n", kind.c_str(), t.pictures, t.faulty, t.cut, t.overlap,
                        t.touching, t.crossed, t.grazed);
        };
        for (const auto& [kind, t] : Tallies()) {
            row(kind, t);
            total.pictures += t.pictures;
            total.faulty += t.faulty;
            total.cut += t.cut;
            total.overlap += t.overlap;
            total.touching += t.touching;
            total.crossed += t.crossed;
            total.grazed += t.grazed;
        }
        row("total", total);
        std::printf("charts: %zu (seeds from %u)%s\n", Samples().size(), Samples().empty() ? 0u : Samples()[0].seed,
                    ThroughLayoutStep() ? ", through the layout step" : "");
    }
};

const testing::Environment* const kSummary = testing::AddGlobalTestEnvironment(new SummaryPrinter);

}  // namespace
}  // namespace vantaro
