#include "tools/graphical_ephemeris_drawing.h"

#include <algorithm>
#include <vector>

#include "chart/names.h"
#include "engine/chart_engine.h"
#include "reports/blocks/report_blocks.h"

namespace vantaro {
namespace {

constexpr Rgb kGuideGrey{190, 190, 190};
constexpr int kScreenFontHeight = 12;
// The room kept between a text and its neighbours: two pixels on the
// screen, a point on paper.
constexpr int kScreenGap = 2;
constexpr int kPrintGap = 20;

// Puts back the font, pen, text colour and background mode of a surface.
class SurfaceState {
public:
    explicit SurfaceState(DrawingSurface& surface)
        : surface_(surface),
          font_(surface.GetFont()),
          pen_(surface.GetPen()),
          color_(surface.GetTextColor()),
          background_(surface.GetBackgroundMode()) {}
    ~SurfaceState() {
        surface_.SetFont(font_);
        surface_.SetPen(pen_);
        surface_.SetTextColor(color_);
        surface_.SetBackgroundMode(background_);
    }
    SurfaceState(const SurfaceState&) = delete;
    SurfaceState& operator=(const SurfaceState&) = delete;

private:
    DrawingSurface& surface_;
    FontSpec font_;
    Pen pen_;
    Rgb color_;
    BackgroundMode background_;
};

// The month that follows `month` (1..12) and its year.
void NextMonth(int& month, int& year) {
    if (++month > 12) {
        month = 1;
        ++year;
    }
}

// Days from the start date to the last day of its month.
int DaysLeftInStartMonth(const CivilDate& start) { return DaysInMonth(start.month, start.year) - start.day; }

// The overlay's lines with their pens: natal lines in the body's colour,
// the Moon's dashed, 10 twips wide on paper; MEP lines black and thin, the
// Ascendant's solid and the others dashed.
struct OverlayLine {
    int offset = 0;
    Pen pen;
    int body = -1;  // natal lines: the body; MEP lines: -1
};

std::vector<OverlayLine> OverlayLines(const GePlot& plot, GeLayout layout) {
    const bool print = IsPrintLayout(layout);
    std::vector<OverlayLine> lines;
    for (const GeOverlayLine& g : GeOverlayLines(layout, plot.mode, plot.natalPositions)) {
        OverlayLine line;
        line.offset = g.offset;
        line.body = g.body;
        if (g.body >= 0) {
            line.pen = Pen{g.body == kMoon ? PenStyle::kDash : PenStyle::kSolid, print ? 10 : 0,
                           plot.colors[static_cast<size_t>(g.body)]};
        } else {
            line.pen = Pen{g.house == 0 ? PenStyle::kSolid : PenStyle::kDash, print ? 1 : 0, kBlack};
        }
        lines.push_back(line);
    }
    return lines;
}

// The marks of the tracks: on the screen single pixels, an FM's own point
// three pixels across the track (horizontal) or two (vertical); on paper
// squares of 10 twips, 20 for an FM's own point.
void DrawMarks(DrawingSurface& surface, GeLayout layout, const GePlot& plot) {
    const std::vector<GeMark> marks = GeMarks(plot.tracks, layout, plot.mode, plot.natalPositions[kAscendant]);
    for (const GeMark& m : marks) {
        const Rgb color = plot.colors[static_cast<size_t>(m.body)];
        switch (layout) {
            case GeLayout::kScreenHorizontal:
                surface.Point(m.x, m.y, color);
                if (m.thick) {
                    surface.Point(m.x, m.y - 1, color);
                    surface.Point(m.x, m.y + 1, color);
                }
                break;
            case GeLayout::kScreenVertical:
                surface.Point(m.x, m.y, color);
                if (m.thick) surface.Point(m.x, m.y + 1, color);
                break;
            case GeLayout::kPrintHorizontal:
            case GeLayout::kPrintVertical: {
                const int half = m.thick ? 10 : 5;
                surface.FillRectangle(m.x - half, m.y + half, m.x + half, m.y - half, color);
                break;
            }
        }
    }
}

void ColouredNames(DrawingSurface& surface, int language, const GeColors& colors, int x0, int y0, int dx, int dy) {
    for (int k = 0; k < kBodyCount; ++k) {
        surface.SetTextColor(colors[static_cast<size_t>(k)]);
        surface.Text(x0 + dx * k, y0 + dy * k, BodyAbbrev4(k, language));
    }
    surface.SetTextColor(kBlack);
}

// The height of a line of text in the surface's font.
int TextHeight(const DrawingSurface& surface) {
    return std::max(surface.MeasureText("Ag").height, surface.GetFont().height);
}

void DrawScreenHorizontal(DrawingSurface& surface, const GePlot& plot) {
    const int s = GeStartSign(plot.mode, plot.natalPositions[kAscendant]);
    const int textHeight = TextHeight(surface);
    surface.FillRectangle(32, 52, 392, 418, kWhite);
    surface.SetPen(Pen{});
    surface.Rectangle(32, 52, 392, 418);

    // Months: a tick at the last day of each month, the next month's name
    // below it.  The last name, with no room at the bottom, names the days
    // of the start month at the top; it ends above the first tick when that
    // tick comes early.
    const CivilDate& start = plot.tracks.start;
    const int firstTick = 52 + DaysLeftInStartMonth(start);
    int y = firstTick;
    int month = start.month;
    int year = start.year;
    for (int i = 0; i < 12; ++i) {
        NextMonth(month, year);
        surface.Line(24, y, 32, y);
        const int top = y + 10 > 408 ? std::min(52, firstTick - kScreenGap - textHeight) : y + 10;
        surface.Text(4, top, MonthAbbrev3(month));
        y += DaysInMonth(month, year);
    }

    surface.SetPen(Pen{PenStyle::kDash, 0, kGuideGrey});
    for (int i = 0; i <= 10; ++i) surface.Line(62 + 30 * i, 40, 62 + 30 * i, 432);

    for (const OverlayLine& line : OverlayLines(plot, GeLayout::kScreenHorizontal)) {
        surface.SetPen(line.pen);
        surface.Line(32 + line.offset, 52, 32 + line.offset, 418);
    }
    surface.SetPen(Pen{});

    // The signs' names stand above the frame, clear of it.
    const int signTop = 52 - kScreenGap - textHeight;
    for (int i = 1; i <= 12; ++i) {
        surface.Text(42 + 30 * (i - 1), signTop, SignAbbrev2((s + i - 1) % 12, plot.language));
        surface.Text(42 + 30 * (i - 1), 420, std::to_string(i));
    }
    DrawMarks(surface, GeLayout::kScreenHorizontal, plot);
}

void DrawScreenVertical(DrawingSurface& surface, const GePlot& plot) {
    const int s = GeStartSign(plot.mode, plot.natalPositions[kAscendant]);
    surface.FillRectangle(32, 52, 398, 412, kWhite);
    surface.SetPen(Pen{});
    surface.Rectangle(32, 52, 398, 412);

    // Months: a tick at the last day of each month, the next month's name
    // after it, above the frame.  The last name, with no room at the right,
    // names the days of the start month at the left; it ends before the
    // first tick when that tick comes early.
    const int textHeight = TextHeight(surface);
    const int monthTop = 52 - kScreenGap - textHeight;
    const CivilDate& start = plot.tracks.start;
    const int firstTick = 32 + DaysLeftInStartMonth(start);
    int x = firstTick;
    int month = start.month;
    int year = start.year;
    for (int i = 0; i < 12; ++i) {
        NextMonth(month, year);
        surface.Line(x, 48, x, 52);
        const std::string name = MonthAbbrev3(month);
        int left = x + 8;
        if (x + 8 > 384) {
            left = x - 352;
            const int width = surface.MeasureText(name).width;
            if (left < firstTick + kScreenGap && left + width + kScreenGap > firstTick) {
                left = std::max(kScreenGap, firstTick - kScreenGap - width);
            }
        }
        surface.Text(left, monthTop, name);
        x += DaysInMonth(month, year);
    }

    surface.SetPen(Pen{PenStyle::kDash, 0, kGuideGrey});
    for (int i = 0; i <= 10; ++i) surface.Line(24, 82 + 30 * i, 398, 82 + 30 * i);

    for (const OverlayLine& line : OverlayLines(plot, GeLayout::kScreenVertical)) {
        surface.SetPen(line.pen);
        surface.Line(32, 52 + line.offset, 398, 52 + line.offset);
    }
    surface.SetPen(Pen{});

    for (int i = 1; i <= 12; ++i) {
        surface.Text(12, 62 + 30 * (i - 1), SignAbbrev2((s + i - 1) % 12, plot.language));
        surface.Text(408, 62 + 30 * (i - 1), std::to_string(i));
    }
    ColouredNames(surface, plot.language, plot.colors, 32, 416, 36, 0);
    DrawMarks(surface, GeLayout::kScreenVertical, plot);
}

void DrawPrintHorizontal(DrawingSurface& surface, const GePlot& plot) {
    const GePlotArea a = PlotAreaOf(GeLayout::kPrintHorizontal);
    const int s = GeStartSign(plot.mode, plot.natalPositions[kAscendant]);
    const int right = a.left + a.zodiacExtent;
    const int bottom = a.top - a.dayExtent;
    surface.SetPen(Pen{});
    surface.Rectangle(a.left, a.top, right, bottom);

    const Pen guide{PenStyle::kDash, 8, kGuideGrey};
    const CivilDate& start = plot.tracks.start;
    int below = 30 * DaysLeftInStartMonth(start);
    int month = start.month;
    int year = start.year;
    for (int i = 0; i < 12; ++i) {
        NextMonth(month, year);
        surface.SetPen(guide);
        surface.Line(a.left - 220, a.top - below, right, a.top - below);
        int nameBelow = below + 450;
        if (nameBelow > a.dayExtent - 200) nameBelow -= a.dayExtent;
        surface.Text(a.left - 420, a.top - nameBelow, MonthAbbrev3(month));
        below += 30 * DaysInMonth(month, year);
    }
    surface.SetPen(guide);
    for (int i = 1; i <= 11; ++i) surface.Line(a.left + 600 * i, a.top + 300, a.left + 600 * i, bottom);

    for (const OverlayLine& line : OverlayLines(plot, GeLayout::kPrintHorizontal)) {
        surface.SetPen(line.pen);
        surface.Line(a.left + line.offset, a.top, a.left + line.offset, bottom);
    }
    surface.SetPen(Pen{});

    for (int i = 1; i <= 12; ++i) {
        const int x = a.left + 240 + 600 * (i - 1);
        surface.Text(x, a.top + 300, SignAbbrev2((s + i - 1) % 12, plot.language));
        surface.Text(x, bottom - 60, std::to_string(i));
    }
    DrawMarks(surface, GeLayout::kPrintHorizontal, plot);
    ColouredNames(surface, plot.language, plot.colors, right + 400, a.top, 0, -250);
}

void DrawPrintVertical(DrawingSurface& surface, const GePlot& plot) {
    const GePlotArea a = PlotAreaOf(GeLayout::kPrintVertical);
    const int s = GeStartSign(plot.mode, plot.natalPositions[kAscendant]);
    const int right = a.left + a.dayExtent;
    const int bottom = a.top - a.zodiacExtent;
    surface.SetPen(Pen{});
    surface.Rectangle(a.left - 1, a.top + 1, right + 1, bottom - 1);

    const Pen guide{PenStyle::kDash, 8, kGuideGrey};
    const CivilDate& start = plot.tracks.start;
    int x = a.left + 24 * DaysLeftInStartMonth(start);
    int month = start.month;
    int year = start.year;
    for (int i = 0; i < 12; ++i) {
        NextMonth(month, year);
        if (x > a.left && x < right) {
            surface.SetPen(guide);
            surface.Line(x, a.top + 300, x, bottom);
        }
        const int nameX = x + 240 > right ? x - a.dayExtent + 240 : x + 240;
        surface.Text(nameX, a.top + 220, MonthAbbrev3(month));
        x += 24 * DaysInMonth(month, year);
    }
    surface.SetPen(guide);
    for (int i = 1; i <= 11; ++i) surface.Line(a.left, a.top - 900 * i, right, a.top - 900 * i);

    // The natal lines end at the frame.  Their labels stand in a column of
    // their own right of the house numbers, each at its line's height where
    // the others leave room, else moved the least that keeps them a text's
    // height apart; a short stroke in the line's pen leads from the line's
    // height to its label.
    const int textHeight = TextHeight(surface);
    const int numbersX = a.left + 8844;
    int numbersWidth = 0;
    for (int i = 1; i <= 12; ++i) numbersWidth = std::max(numbersWidth, surface.MeasureText(std::to_string(i)).width);
    const int leaderLeft = numbersX + numbersWidth + 3 * kPrintGap;
    const int leaderRight = leaderLeft + 120;
    const int labelsX = leaderRight + 2 * kPrintGap;
    int labelsWidth = 0;
    const std::vector<OverlayLine> overlay = OverlayLines(plot, GeLayout::kPrintVertical);
    std::vector<int> wanted;
    for (const OverlayLine& line : overlay) {
        const int y = a.top - line.offset;
        surface.SetPen(line.pen);
        surface.Line(a.left, y, right, y);
        if (line.body >= 0) {
            wanted.push_back(-y - textHeight / 2);
            labelsWidth = std::max(labelsWidth, surface.MeasureText(BodyAbbrev3(line.body, plot.language)).width);
        }
    }
    const std::vector<int> tops = SpreadLabels(wanted, textHeight + kPrintGap, -a.top - textHeight / 2,
                                               -bottom - textHeight / 2);
    size_t label = 0;
    for (const OverlayLine& line : overlay) {
        if (line.body < 0) continue;
        const int y = a.top - line.offset;
        const int top = tops[label++];
        surface.SetPen(line.pen);
        surface.Line(leaderLeft, y, leaderRight, -(top + textHeight / 2));
        surface.SetTextColor(plot.colors[static_cast<size_t>(line.body)]);
        surface.Text(labelsX, -top, BodyAbbrev3(line.body, plot.language));
        surface.SetTextColor(kBlack);
    }
    surface.SetPen(Pen{});

    for (int i = 1; i <= 12; ++i) {
        const int y = a.top - (360 + 900 * (i - 1));
        surface.Text(a.left - 300, y, SignAbbrev2((s + i - 1) % 12, plot.language));
        surface.Text(numbersX, y, std::to_string(i));
    }
    // The names under the plot stay within its width (880 twips apart), and
    // the legend on the right stands clear of the natal lines' labels.
    ColouredNames(surface, plot.language, plot.colors, a.left, bottom - 60, 880, 0);
    DrawMarks(surface, GeLayout::kPrintVertical, plot);
    const int legendX = std::max(right + 700, labelsWidth > 0 ? labelsX + labelsWidth + 200 : 0);
    ColouredNames(surface, plot.language, plot.colors, legendX, a.top, 0, -250);
}

}  // namespace

std::vector<int> SpreadLabels(const std::vector<int>& wanted, int pitch, int low, int high) {
    const size_t n = wanted.size();
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return wanted[a] < wanted[b]; });
    // Runs of labels that touch, in order down the page: each run stands
    // where the mean of its labels' wishes puts it, within the bounds.
    struct Run {
        size_t first;  // into `order`
        size_t count;
        long long wishes;  // the sum of each label's wish less its place in the run
        int top;
    };
    const auto place = [&](Run& run) {
        const long long count = static_cast<long long>(run.count);
        long long top = run.wishes >= 0 ? (run.wishes + count / 2) / count : -((-run.wishes + count / 2) / count);
        const long long lowest = static_cast<long long>(high) - (count - 1) * pitch;
        top = std::min(top, lowest);
        top = std::max(top, static_cast<long long>(low));
        run.top = static_cast<int>(top);
    };
    std::vector<Run> runs;
    for (size_t k = 0; k < n; ++k) {
        Run run{k, 1, wanted[order[k]], 0};
        place(run);
        runs.push_back(run);
        while (runs.size() > 1) {
            Run& last = runs.back();
            Run& before = runs[runs.size() - 2];
            if (before.top + static_cast<long long>(before.count) * pitch <= last.top) break;
            before.wishes += last.wishes -
                             static_cast<long long>(before.count) * pitch * static_cast<long long>(last.count);
            before.count += last.count;
            runs.pop_back();
            place(runs.back());
        }
    }
    std::vector<int> tops(n);
    for (const Run& run : runs) {
        for (size_t j = 0; j < run.count; ++j) {
            tops[order[run.first + j]] = run.top + static_cast<int>(j) * pitch;
        }
    }
    return tops;
}

void DrawGeLegend(DrawingSurface& surface, int language, const GeColors& colors) {
    const Rgb old = surface.GetTextColor();
    ColouredNames(surface, language, colors, 450, 290, 0, TextHeight(surface) + kScreenGap);
    surface.SetTextColor(old);
}

void DrawGraphicalEphemerisScreen(DrawingSurface& surface, GeLayout layout, const GePlot& plot) {
    SurfaceState keep(surface);
    surface.SetFont(FontSpec{"Tahoma", kScreenFontHeight, kNormalWeight});
    surface.SetBackgroundMode(BackgroundMode::kTransparent);
    surface.SetTextColor(kBlack);
    if (layout == GeLayout::kScreenVertical) {
        DrawScreenVertical(surface, plot);
    } else {
        DrawScreenHorizontal(surface, plot);
    }
    DrawGeLegend(surface, plot.language, plot.colors);
}

void DrawGraphicalEphemerisPrint(DrawingSurface& surface, GeLayout layout, const GePlot& plot,
                                 const ReportDocument& doc, const std::string& startDateText) {
    SurfaceState keep(surface);
    surface.SetTextColor(kBlack);
    const GePlotArea area = PlotAreaOf(layout);
    const std::string title = std::string(GraphicalEphemerisMode(plot.mode).printTitle) +
                              " beginning: " + startDateText;
    int y = 750;
    if (plot.mode != 0) y = DrawHeading(surface, doc, area.left, y) + 100;
    surface.Text(area.left, -y, title);
    if (layout == GeLayout::kPrintVertical) {
        DrawPrintVertical(surface, plot);
    } else {
        DrawPrintHorizontal(surface, plot);
    }
}

}  // namespace vantaro
