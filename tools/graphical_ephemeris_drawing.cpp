#include "tools/graphical_ephemeris_drawing.h"

#include "chart/names.h"
#include "engine/chart_engine.h"
#include "reports/blocks/report_blocks.h"

namespace vantaro {
namespace {

constexpr Rgb kGuideGrey{190, 190, 190};
constexpr int kScreenFontHeight = 12;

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
    const std::vector<GeMark> marks =
        GeMarks(plot.tracks, layout, plot.mode, plot.natalPositions[kAscendant]);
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

void DrawScreenHorizontal(DrawingSurface& surface, const GePlot& plot) {
    const int s = GeStartSign(plot.mode, plot.natalPositions[kAscendant]);
    surface.FillRectangle(32, 52, 392, 418, kWhite);
    surface.SetPen(Pen{});
    surface.Rectangle(32, 52, 392, 418);

    // Months: a tick at the last day of each month, the next month's name
    // below it.
    const CivilDate& start = plot.tracks.start;
    int y = 52 + DaysLeftInStartMonth(start);
    int month = start.month;
    int year = start.year;
    for (int i = 0; i < 12; ++i) {
        NextMonth(month, year);
        surface.Line(24, y, 32, y);
        surface.Text(4, y + 10 > 408 ? 52 : y + 10, MonthAbbrev3(month));
        y += DaysInMonth(month, year);
    }

    surface.SetPen(Pen{PenStyle::kDash, 0, kGuideGrey});
    for (int i = 0; i <= 10; ++i) surface.Line(62 + 30 * i, 40, 62 + 30 * i, 432);

    for (const OverlayLine& line : OverlayLines(plot, GeLayout::kScreenHorizontal)) {
        surface.SetPen(line.pen);
        surface.Line(32 + line.offset, 52, 32 + line.offset, 418);
    }
    surface.SetPen(Pen{});

    for (int i = 1; i <= 12; ++i) {
        surface.Text(42 + 30 * (i - 1), 40, SignAbbrev2((s + i - 1) % 12, plot.language));
        surface.Text(42 + 30 * (i - 1), 420, std::to_string(i));
    }
    DrawMarks(surface, GeLayout::kScreenHorizontal, plot);
}

void DrawScreenVertical(DrawingSurface& surface, const GePlot& plot) {
    const int s = GeStartSign(plot.mode, plot.natalPositions[kAscendant]);
    surface.FillRectangle(32, 52, 398, 412, kWhite);
    surface.SetPen(Pen{});
    surface.Rectangle(32, 52, 398, 412);

    const CivilDate& start = plot.tracks.start;
    int x = 32 + DaysLeftInStartMonth(start);
    int month = start.month;
    int year = start.year;
    for (int i = 0; i < 12; ++i) {
        NextMonth(month, year);
        surface.Line(x, 48, x, 52);
        surface.Text(x + 8 > 384 ? x - 352 : x + 8, 40, MonthAbbrev3(month));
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

    const std::vector<OverlayLine> overlay = OverlayLines(plot, GeLayout::kPrintVertical);
    for (const OverlayLine& line : overlay) {
        const int y = a.top - line.offset;
        surface.SetPen(line.pen);
        if (line.body >= 0) {
            surface.Line(a.left, y, right + 190, y);
            surface.SetTextColor(plot.colors[static_cast<size_t>(line.body)]);
            surface.Text(right + 200, y + 100, BodyAbbrev3(line.body, plot.language));
            surface.SetTextColor(kBlack);
        } else {
            surface.Line(a.left, y, right, y);
        }
    }
    surface.SetPen(Pen{});

    for (int i = 1; i <= 12; ++i) {
        const int y = a.top - (360 + 900 * (i - 1));
        surface.Text(a.left - 300, y, SignAbbrev2((s + i - 1) % 12, plot.language));
        surface.Text(a.left + 8844, y, std::to_string(i));
    }
    // The names under the plot stay within its width (880 twips apart), and
    // the legend on the right stands clear of the natal lines' labels.
    ColouredNames(surface, plot.language, plot.colors, a.left, bottom - 60, 880, 0);
    DrawMarks(surface, GeLayout::kPrintVertical, plot);
    ColouredNames(surface, plot.language, plot.colors, right + 700, a.top, 0, -250);
}

}  // namespace

void DrawGeLegend(DrawingSurface& surface, int language, const GeColors& colors) {
    const Rgb old = surface.GetTextColor();
    ColouredNames(surface, language, colors, 450, 290, 0, 12);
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
    const std::string title =
        std::string(GraphicalEphemerisMode(plot.mode).printTitle) + " beginning: " + startDateText;
    int y = 750;
    if (plot.mode != 0) y = drawHeading(surface, doc, area.left, y) + 100;
    surface.Text(area.left, -y, title);
    if (layout == GeLayout::kPrintVertical) {
        DrawPrintVertical(surface, plot);
    } else {
        DrawPrintHorizontal(surface, plot);
    }
}

}  // namespace vantaro
