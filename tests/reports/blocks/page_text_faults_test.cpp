// The main view's pages, the lower-right pane and the printed forms over many
// random charts, measured with the real screen and printer fonts: every text
// of the blocks stays inside its page and clear of the other texts and of
// the drawn lines.  Pages and forms with a chart picture are left out: the
// chart drawers answer for their own texts.
//
// With VANTARO_FAULT_SURVEY=1 every fault found, the chart pictures' too, is
// printed, one line each.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "chart/names.h"
#include "display/surface/text_faults.h"
#include "display/surface/text_layout.h"
#include "display/ui/qpainter_surface.h"
#include "reports/blocks/report_blocks.h"
#include "reports/forms/main_view_pages.h"
#include "reports/forms/print_forms.h"
#include "reports/forms/triple_transit_page.h"
#include "tests/reports/blocks/block_fixtures.h"

namespace vantaro {
namespace {

// Device units per logical unit: the screen's 1, and a 600-dpi printer on the twips page.
constexpr double kScreenScale = 1.0;
constexpr double kPrinterScale = 600.0 / 1440.0;

void EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) return;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "page_text_faults_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

// The real fonts' measure.  A font's cell is its height; the measure rounds
// up to a unit or two more (a hundredth of the font), which would make every
// pair of rows touch.
TextMeasurer CellMeasurer(double scale) {
    return [measure = QtTextMeasurer(scale)](const FontSpec& font, std::string_view text) {
        TextExtent extent = measure(font, text);
        if (extent.height > font.height && extent.height <= font.height + std::max(1, font.height / 100)) {
            extent.height = font.height;
        }
        return extent;
    };
}

bool Survey() { return std::getenv("VANTARO_FAULT_SURVEY") != nullptr; }

std::string RandomWords(std::mt19937& random, int length) {
    static const std::string kLetters = "abcdefghijklmnopqrstuvwxyzWMABCDEGHKNORSTUVY";
    std::uniform_int_distribution<size_t> letter(0, kLetters.size() - 1);
    std::uniform_int_distribution<int> blank(0, 6);
    std::string text;
    for (int i = 0; i < length; ++i) {
        const bool space = i > 0 && i + 1 < length && text.back() != ' ' && blank(random) == 0;
        text += space ? ' ' : kLetters[letter(random)];
    }
    return text;
}

// A chart of a random birth: any year from 1900 to 2040, anywhere on earth
// below 66 degrees, either language, every ayanamsha, a name up to 23
// characters and a place up to 26 as typed (40 as some files hold).
ChartRecord RandomChart(std::mt19937& random) {
    std::uniform_int_distribution<int> year(1900, 2040), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
    std::uniform_int_distribution<int> zone(-24, 24), longitude(-10799, 10799), latitude(-3960, 3960);
    std::uniform_int_distribution<int> nameLength(1, 23), placeLength(1, 26), longPlace(0, 4);
    std::uniform_int_distribution<int> ayanamsha(1, 7), coin(0, 1);
    const testing::Birth birth{"",
                               year(random),
                               month(random),
                               day(random),
                               hour(random),
                               minute(random),
                               zone(random) * 30,
                               longitude(random),
                               latitude(random)};
    ChartRecord chart = testing::BirthRecord(birth);
    chart.language = coin(random) == 0 ? kEnglish : kSanskrit;
    chart.ayanamsha = ayanamsha(random);
    chart.meanNode = coin(random) == 0;
    chart.dashaYear = coin(random) == 0 ? kDashaYear360 : kDashaYear36525;
    chart.name = RandomWords(random, nameLength(random));
    chart.place = RandomWords(random, longPlace(random) == 0 ? 40 : placeLength(random));
    chart.notes = "Notes of the chart, a few words long, to fill the notes box with some lines.";
    ComputeChart(chart, testing::TestNow());
    return chart;
}

// One picture: how it is drawn and on what page.
struct Picture {
    std::string name;
    bool printer = false;  // the twips page (y up), else the screen
    PageRect frame;
    std::function<void(DrawingSurface&, const ReportDocument&)> draw;
};

std::vector<Picture> Pictures() {
    std::vector<Picture> pictures;
    const PageRect screenPage{0, 0, kMainViewWidth, kMainViewHeight};
    const PageRect pane{0, 0, kPaneSize, kPaneSize};
    const PageRect paper{0, 0, kPrintPageWidth, kPrintPageHeight};
    for (const int page : kMainViewPages) {
        pictures.push_back(
            {"page " + std::to_string(page), false, screenPage, [page](DrawingSurface& s, const ReportDocument& d) {
                 ReportDocument doc = d;
                 SetMainViewPage(doc, page);
                 DrawMainViewPage(s, doc);
             }});
    }
    for (int kind = 0; kind < 23; ++kind) {
        for (const int view : {156, 273}) {
            pictures.push_back({"pane " + std::to_string(kind) + " view " + std::to_string(view), false, pane,
                                [kind, view](DrawingSurface& s, const ReportDocument& d) {
                                    ReportDocument doc = d;
                                    SetMainViewPage(doc, view);
                                    DrawSmallPane(s, doc, kind);
                                }});
        }
    }
    for (int form = kMainChartForm; form <= kNotesOnlyForm; ++form) {
        for (const bool notes : {false, true}) {
            if (notes && !FormTakesNotes(form)) continue;
            pictures.push_back({"form " + std::to_string(form) + (notes ? " notes" : ""), true, paper,
                                [form, notes](DrawingSurface& s, const ReportDocument& d) {
                                    s.SetFont(FontSpec{"Tahoma", kPrintFontHeight, kNormalWeight});
                                    drawPrintForm(s, d, form, notes);
                                }});
        }
    }
    const auto calendar = [](const ReportDocument& d) {
        CalendarResults results;
        results.start = CivilDate{(d.chart.day % 12) + 1, 1 + d.chart.minute % 28, 2026};
        for (int i = 0; i < 366; ++i) results.dayFaces.push_back((i * 7 + d.chart.hour) % 4);
        return results;
    };
    pictures.push_back(
        {"calendar", false, PageRect{0, 0, 600, 290},
         [calendar](DrawingSurface& s, const ReportDocument& d) { DrawTripleTransitDialog(s, d, calendar(d)); }});
    pictures.push_back({"calendar print", true, paper, [calendar](DrawingSurface& s, const ReportDocument& d) {
                            s.SetFont(FontSpec{"Tahoma", kPrintFontHeight, kNormalWeight});
                            DrawTripleTransitPrint(s, d, calendar(d));
                        }});
    return pictures;
}

// Two texts of one line drawn one after the other, the second where the
// first ends (the pieces of an influence entry): their ink may meet as the
// letters of one word do.
bool PiecesOfOneRun(const std::vector<Primitive>& primitives, const TextFault& fault) {
    if (fault.kind != TextFaultKind::kOverlap) return false;
    const Primitive& a = primitives[fault.text];
    const Primitive& b = primitives[fault.other];
    return a.y1 == b.y1 && (a.x1 + a.width == b.x1 || b.x1 + b.width == a.x1);
}

// The pictures drawn by the blocks alone, without a chart picture in them.
bool WithoutChart(const std::string& name) {
    static const std::vector<std::string> kNames = {"page 255", "page 256", "page 259", "page 260", "page 261",
                                                    "page 262", "page 160", "form 102", "form 103", "form 104",
                                                    "form 105", "form 106", "form 107", "form 108", "form 109",
                                                    "form 110", "form 111", "form 112", "form 118", "calendar"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

// Every text of the pages without charts lies inside the page, on no other
// text and under no line (texts may touch: rows stand a font's height
// apart).  The SA pages keep every planet's rows on the page, the chart
// page's heading ends before the positions table, the calendar's texts fit
// their rows and cells.
TEST(PageTextFaultsTest, BlocksKeepInsideTheirPageAndClearOfEachOther) {
    EnsureGuiApplication();
    const TextMeasurer screen = CellMeasurer(kScreenScale);
    const TextMeasurer printer = CellMeasurer(kPrinterScale);
    std::mt19937 random(20261213);
    const bool survey = Survey();
    const int charts = survey ? 12 : 4;
    const int clearance = std::getenv("VANTARO_FAULT_CLEARANCE") != nullptr
                              ? std::atoi(std::getenv("VANTARO_FAULT_CLEARANCE"))
                              : 0;
    std::map<std::string, int> counts;
    const std::vector<Picture> pictures = Pictures();
    for (int n = 0; n < charts; ++n) {
        const ChartRecord chart = RandomChart(random);
        for (int style = kNorthStyle; style <= kWestStyle; ++style) {
            for (const bool colors : {false, true}) {
                ReportDocument doc = testing::Document(chart);
                doc.chartStyle = style;
                doc.display.colorCharts = colors;
                doc.divisionalIndex = (n * 5 + style) % 23;
                for (const Picture& picture : pictures) {
                    if (!survey && !WithoutChart(picture.name)) continue;
                    RecordingSurface surface(picture.printer);
                    surface.SetMeasurer(picture.printer ? printer : screen);
                    picture.draw(surface, doc);
                    // Device pixels of room: a twip is 600/1440 of a printer dot.
                    const int room = picture.printer ? (clearance * 1440 + 599) / 600 : clearance;
                    for (const TextFault& fault :
                         FindTextFaults(surface.Primitives(), picture.printer, picture.frame, room)) {
                        if (!survey && PiecesOfOneRun(surface.Primitives(), fault)) continue;
                        ++counts[picture.name];
                        const std::string what = picture.name + " style " + std::to_string(style) + " chart " +
                                                 std::to_string(n) + " (" + chart.name +
                                                 "): " + DescribeFault(surface.Primitives(), fault);
                        if (survey) {
                            std::cout << what << "\n";
                        } else {
                            ADD_FAILURE() << what;
                        }
                    }
                }
            }
        }
    }
    if (survey) {
        for (const auto& [name, count] : counts) std::cout << "COUNT " << name << " " << count << "\n";
    }
}

// The influence tables of the triple transit page as the main view lays them
// out on a 1024 x 768 screen (the page about 680 pixels wide): no text of a
// row leaves the row, so a label never stands half a line above its percent.
TEST(PageTextFaultsTest, InfluenceRowsKeepTheirTextsOnTheRow) {
    EnsureGuiApplication();
    const TextMeasurer screen = CellMeasurer(680.0 / kMainViewWidth);
    std::mt19937 random(1943);
    for (int n = 0; n < 12; ++n) {
        const ChartRecord chart = RandomChart(random);
        ReportDocument doc = testing::Document(chart);
        SetMainViewPage(doc, kTripleTransitView);
        RecordingSurface asked;
        asked.SetMeasurer(screen);
        DrawMainViewPage(asked, doc);
        RecordingSurface laid;
        laid.SetMeasurer(screen);
        {
            TextLayoutSurface layout(laid, PageRect{0, 0, kMainViewWidth, kMainViewHeight}, 2);
            DrawMainViewPage(layout, doc);
            layout.Finish();
        }
        const std::vector<Primitive> before = asked.Texts();
        const std::vector<Primitive> after = laid.Texts();
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i) {
            if (before[i].x1 >= 340) continue;  // the positions tables beside the influences
            EXPECT_EQ(after[i].y1, before[i].y1)
                << chart.name << ": \"" << before[i].text << "\" at " << before[i].x1 << "," << before[i].y1;
        }
    }
}

// A planet-rich analysis keeps its last rows on the SA page: the lines take
// a smaller font rather than running past the bottom.
TEST(PageTextFaultsTest, SaLinesFitThePage) {
    EnsureGuiApplication();
    std::mt19937 random(7);
    for (int n = 0; n < 40; ++n) {
        const ChartRecord chart = RandomChart(random);
        for (const int view : {kSaNatalView, kSaTransitView}) {
            ReportDocument doc = testing::Document(chart);
            SetMainViewPage(doc, view);
            RecordingSurface surface;
            surface.SetMeasurer(CellMeasurer(kScreenScale));
            DrawMainViewPage(surface, doc);
            int names = 0;
            for (const Primitive& text : surface.Texts()) {
                EXPECT_LE(text.y1 + text.height, kMainViewHeight) << "\"" << text.text << "\" on page " << view;
                EXPECT_LE(text.x1 + text.width, kMainViewWidth) << "\"" << text.text << "\" on page " << view;
                for (int p = 1; p <= 9; ++p) names += text.text == BodyFullName(p, chart.language) ? 1 : 0;
            }
            EXPECT_EQ(names, 9) << "page " << view;
        }
    }
}

}  // namespace
}  // namespace vantaro
