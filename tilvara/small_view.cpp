#include "tilvara/small_view.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "display/surface/label_placer.h"
#include "reports/text_format.h"
#include "tilvara/small_divisional.h"
#include "tilvara/small_export.h"
#include "tilvara/small_names.h"

namespace tilvara {
namespace {

using vantaro::DrawingSurface;
using vantaro::FontSpec;
using vantaro::Format;
using vantaro::Rgb;

// The view's three fonts: "Arial" of 240, 200 and 160 twips on paper, the
// same proportions on the screen page.
enum FontRole : int { kLarge = 0, kMedium = 1, kSmall = 2 };
constexpr int kPaperFontHeight[3] = {240, 200, 160};
constexpr int kScreenFontHeight[3] = {12, 10, 8};
// A list that must fit its page takes its font at most this many steps
// smaller.
constexpr int kMaxSmaller = 3;

// Paper of the modes drawn from the screen layout: 20 twips per screen unit
// and the top margin.
constexpr int kPaperScale = 20;
constexpr int kPaperTop = 720;

constexpr Rgb kSignGray{128, 128, 128};

// Positions in page units with y growing down the page, whatever the
// surface's direction: Page maps them onto the surface (scaled, and negated
// on paper) and keeps the current font and colour.
class Page {
public:
    Page(DrawingSurface& surface, int scale, int left, int top)
        : s_(surface), paper_(surface.YAxisUp()), k_(scale), left_(left), top_(top) {}

    // Lines of text further apart by spacing / 2 (a paper page of lists has
    // room to spare).
    void SetSpacing(int halves) { halves_ = halves; }

    bool Paper() const { return paper_; }
    // The y of the page's bottom edge, page units (paper: its lower margin).
    int Bottom() const { return paper_ ? (kPaperPageHeight - kPaperTop - top_) / k_ : (kScreenPageHeight - top_) / k_; }

    // The font of a role; `smaller` steps below its height (a pixel each on
    // the screen, a point on paper) where a list must fit its page.
    void Font(FontRole role, bool bold = false, int smaller = 0) {
        const int height = paper_ ? kPaperFontHeight[role] - 20 * smaller : kScreenFontHeight[role] - smaller;
        s_.SetFont(FontSpec{"Arial", height, bold ? vantaro::kBoldWeight : vantaro::kNormalWeight});
    }
    void Color(Rgb color) { s_.SetTextColor(color); }

    void Text(int x, int y, const std::string& text) { s_.Text(X(x), Y(y), text); }
    void TextRight(int right, int y, const std::string& text) { Text(right - Width(text), y, text); }
    void TextCentred(int centre, int y, const std::string& text) { Text(centre - Width(text) / 2, y, text); }
    void Line(int x1, int y1, int x2, int y2) { s_.Line(X(x1), Y(y1), X(x2), Y(y2)); }
    void Rect(int x, int y, int w, int h) { s_.Rectangle(X(x), Y(y), X(x + w), Y(y + h)); }

    int Width(const std::string& text) const { return (s_.MeasureText(text).width + k_ - 1) / k_; }
    // The height of a line of the current font, page units, rounded up.
    int TextHeight() const {
        const int measured = std::max(s_.MeasureText("Xg").height, s_.GetFont().height);
        return (measured + k_ - 1) / k_;
    }
    // The room kept between a text and its neighbours, page units: two
    // pixels on the screen, a point on paper.
    int Gap() const { return paper_ ? std::max(1, 20 / k_) : 2; }
    // The room a chart label keeps from its cell's lines and the other
    // labels, page units: the gap of every chart style's labels, rounded up.
    int LabelGap() const { return (vantaro::drawing::LabelGap(s_) + k_ - 1) / k_; }
    // The height of the current font, the surface's units.
    int FontHeight() const { return s_.GetFont().height; }
    // The line height of the current font, page units: the text and the
    // room below it.
    int LineHeight() const { return (TextHeight() + Gap()) * halves_ / 2; }

private:
    int X(int x) const { return left_ + x * k_; }
    int Y(int y) const { return paper_ ? -(top_ + y * k_) : top_ + y * k_; }

    DrawingSurface& s_;
    bool paper_;
    int k_;
    int left_;
    int top_;
    int halves_ = 2;
};

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string FullName(const SmallChart& chart) { return chart.firstName + " " + chart.lastName; }

// A text cut into lines no wider than `width` at its blanks.
std::vector<std::string> Wrap(const Page& page, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        else ++end;  // the blank stays with its word
        const std::string word = text.substr(at, end - at);
        if (!line.empty() && page.Width(line + word) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += word;
        at = end;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// ---- Charts -------------------------------------------------------------

// One chart: the sign of every body, its label, its colour and the order in
// which bodies of one house are stacked.
struct ChartPicture {
    std::array<int32_t, 10> sign{};
    std::array<std::string, 10> label;
    std::array<Rgb, 10> color{};
    std::array<int32_t, 10> order{};
    int ascendantSign = 0;
};

std::array<Rgb, 10> BodyColors(const SmallChart& chart, bool colorCharts) {
    std::array<Rgb, 10> colors{};
    for (size_t n = 0; n < 10; ++n) {
        colors[n] = (colorCharts && n != kAscendant) ? StatusColor(chart.analysis.status[n]) : vantaro::kBlack;
    }
    return colors;
}

ChartPicture RashiPicture(const SmallChart& chart, bool colorCharts) {
    ChartPicture p;
    for (int n = 0; n < kBodyCount; ++n) {
        const size_t i = static_cast<size_t>(n);
        const SmallBody& b = chart.bodies[i];
        p.sign[i] = SignOf(b.longitude);
        p.label[i] = Format(b.retrograde ? "%sR%02d:%02d" : "%s %02d:%02d", kBodyLabels[n], b.degree, b.minute);
    }
    p.color = BodyColors(chart, colorCharts);
    p.order = chart.sortedBodies;
    p.ascendantSign = p.sign[kAscendant];
    return p;
}

ChartPicture DivisionalPicture(const SmallChart& chart, int N, bool colorCharts) {
    ChartPicture p;
    int32_t signs[10];
    SmallDivisional(chart.bodies, N, signs);
    for (int n = 0; n < kBodyCount; ++n) {
        const size_t i = static_cast<size_t>(n);
        p.sign[i] = signs[n];
        p.label[i] = Format(chart.bodies[i].retrograde ? "%sR" : "%s", kBodyLabels[n]);
        p.order[i] = n;
    }
    p.color = BodyColors(chart, colorCharts);
    p.ascendantSign = p.sign[kAscendant];
    return p;
}

// Where the stack of bodies of North Indian house k (0..11, from the
// ascendant sign) is centred, and where its sign number stands, as
// fractions of the frame (x, y).
struct Fraction {
    double x;
    double y;
};
constexpr Fraction kNorthBodies[12] = {
    {0.50, 0.22}, {0.25, 0.09}, {0.10, 0.25}, {0.25, 0.47}, {0.10, 0.75}, {0.25, 0.91},
    {0.50, 0.72}, {0.75, 0.91}, {0.90, 0.75}, {0.75, 0.47}, {0.90, 0.25}, {0.75, 0.09},
};
constexpr Fraction kNorthNumbers[12] = {
    {0.50, 0.43}, {0.25, 0.19}, {0.19, 0.25}, {0.44, 0.50}, {0.19, 0.75}, {0.25, 0.80},
    {0.50, 0.56}, {0.75, 0.80}, {0.81, 0.75}, {0.56, 0.50}, {0.81, 0.25}, {0.75, 0.19},
};
// The corner of North Indian house k against which its sign number stands,
// as fractions of the frame, and the way the house opens from it: the two
// lines through that corner bound the number.
struct Apex {
    Fraction at;
    int dx;  // -1 left, 1 right, 0 along y
    int dy;  // -1 up, 1 down, 0 along x
};
constexpr Apex kNorthApex[12] = {
    {{0.50, 0.50}, 0, -1}, {{0.25, 0.25}, 0, -1}, {{0.25, 0.25}, -1, 0}, {{0.50, 0.50}, -1, 0},
    {{0.25, 0.75}, -1, 0}, {{0.25, 0.75}, 0, 1},  {{0.50, 0.50}, 0, 1},  {{0.75, 0.75}, 0, 1},
    {{0.75, 0.75}, 1, 0},  {{0.50, 0.50}, 1, 0},  {{0.75, 0.25}, 1, 0},  {{0.75, 0.25}, 0, -1},
};
// The South Indian cell (column, row) of each sign, Aries..Pisces.
constexpr int kSouthCell[12][2] = {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3},
                                   {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}};

void DrawFrame(Page& page, int x, int y, int w, int h, int style) {
    page.Rect(x, y, w, h);
    if (style == kNorthIndian) {
        page.Line(x + w / 2, y, x + w, y + h / 2);
        page.Line(x + w, y + h / 2, x + w / 2, y + h);
        page.Line(x + w / 2, y + h, x, y + h / 2);
        page.Line(x, y + h / 2, x + w / 2, y);
        page.Line(x, y, x + w, y + h);
        page.Line(x + w, y, x, y + h);
    } else {
        page.Line(x, y + h / 4, x + w, y + h / 4);
        page.Line(x, y + 3 * h / 4, x + w, y + 3 * h / 4);
        page.Line(x, y + h / 2, x + w / 4, y + h / 2);
        page.Line(x + 3 * w / 4, y + h / 2, x + w, y + h / 2);
        page.Line(x + w / 4, y, x + w / 4, y + h);
        page.Line(x + 3 * w / 4, y, x + 3 * w / 4, y + h);
        page.Line(x + w / 2, y, x + w / 2, y + h / 4);
        page.Line(x + w / 2, y + 3 * h / 4, x + w / 2, y + h);
    }
}

// Where a label stands: its top-left corner, page units.
using Spot = vantaro::ChartPoint;

// The labels of one house or sign, stacked one line apart from `top`: up
// to `room` in the column at columns[0], more evenly in two columns when a
// second is given.
std::vector<Spot> StackSpots(const std::vector<int>& widths, const std::vector<int>& columns, int top, int room,
                             int lineHeight, bool centred) {
    const int n = static_cast<int>(widths.size());
    const int count = static_cast<int>(columns.size());
    const int used = n <= room ? 1 : std::min(2, count);
    const int perColumn = std::max(1, (n + used - 1) / used);
    std::vector<Spot> spots;
    for (int i = 0; i < n; ++i) {
        const int x = columns[static_cast<size_t>(std::min(i / perColumn, count - 1))];
        const int width = widths[static_cast<size_t>(i)];
        spots.push_back(Spot{centred ? x - width / 2 : x, top + (i % perColumn) * lineHeight});
    }
    return spots;
}

// ---- Fitting a house's labels ------------------------------------------

using vantaro::PageRect;
using vantaro::drawing::LabelCell;
using Point = vantaro::drawing::PagePoint;

// Draws the labels of `bodies` at their stack's spots when those fit the
// house or cell (`polygon`, clear of the sign number or name `obstacle`);
// else in rows that fit it, in a font smaller by steps (a pixel on the
// screen, a point on paper) where the label's own does not give room, down
// to the smallest size of any chart label.
void DrawHouseLabels(Page& page, const ChartPicture& p, const std::vector<int>& bodies, FontRole role,
                     const std::vector<Point>& polygon, const PageRect* obstacle,
                     const std::function<std::vector<Spot>(const std::vector<int>&, int)>& stack) {
    if (bodies.empty()) return;
    const auto widthsNow = [&] {
        std::vector<int> widths;
        widths.reserve(bodies.size());
        for (int body : bodies) widths.push_back(page.Width(p.label[static_cast<size_t>(body)]));
        return widths;
    };
    const LabelCell cell(polygon);
    std::vector<PageRect> obstacles;
    if (obstacle != nullptr) obstacles.push_back(*obstacle);
    page.Font(role);
    const int regularHeight = page.FontHeight();
    std::vector<int> widths = widthsNow();
    std::vector<Spot> spots = stack(widths, page.LineHeight());
    const int gap = page.LabelGap();
    if (!vantaro::drawing::LabelsFit(cell, obstacles, spots, widths, page.TextHeight(), gap)) {
        Point centre;
        for (const Point& q : polygon) {
            centre.x += q.x / static_cast<double>(polygon.size());
            centre.y += q.y / static_cast<double>(polygon.size());
        }
        const int smallest = vantaro::drawing::SmallestLabelHeight(regularHeight);
        for (int smaller = 0;; ++smaller) {
            page.Font(role, false, smaller);
            if (page.FontHeight() < smallest) {
                // Nothing fits: the stack as it was, in the label's font.
                page.Font(role);
                widths = widthsNow();
                break;
            }
            widths = widthsNow();
            const int height = page.TextHeight();
            if (auto packed = vantaro::drawing::PackRows(cell, obstacles, widths, height, page.LineHeight(), gap,
                                                         std::max(2 * gap, height / 2), centre)) {
                spots = *packed;
                break;
            }
        }
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        page.Color(p.color[static_cast<size_t>(bodies[i])]);
        page.Text(spots[i].x, spots[i].y, p.label[static_cast<size_t>(bodies[i])]);
    }
    page.Color(vantaro::kBlack);
    page.Font(role);
}

// The corners of North Indian house k, as fractions of the frame.
const std::vector<Fraction>& NorthHouse(int k) {
    static const std::vector<Fraction> kHouses[12] = {
        {{0.5, 0.0}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.25}},
        {{0.0, 0.0}, {0.5, 0.0}, {0.25, 0.25}},
        {{0.0, 0.0}, {0.25, 0.25}, {0.0, 0.5}},
        {{0.0, 0.5}, {0.25, 0.25}, {0.5, 0.5}, {0.25, 0.75}},
        {{0.0, 0.5}, {0.25, 0.75}, {0.0, 1.0}},
        {{0.0, 1.0}, {0.25, 0.75}, {0.5, 1.0}},
        {{0.5, 0.5}, {0.75, 0.75}, {0.5, 1.0}, {0.25, 0.75}},
        {{0.5, 1.0}, {0.75, 0.75}, {1.0, 1.0}},
        {{1.0, 0.5}, {1.0, 1.0}, {0.75, 0.75}},
        {{0.5, 0.5}, {0.75, 0.25}, {1.0, 0.5}, {0.75, 0.75}},
        {{1.0, 0.0}, {1.0, 0.5}, {0.75, 0.25}},
        {{0.5, 0.0}, {1.0, 0.0}, {0.75, 0.25}},
    };
    return kHouses[k];
}

// Moves the sign number with its top-left corner at (nx, ny) away from the
// corner of its house, along the house's axis, until the two lines through
// that corner pass it at the page's gap; a number already far enough stays.
// In a small chart the corners are too narrow for the numbers' places.
void NumberClearOfApex(const Page& page, const Apex& apex, int x, int y, int w, int h, const std::string& number,
                       int& nx, int& ny) {
    const double width = page.Width(number);
    const double height = page.TextHeight();
    const double ax = x + apex.at.x * w;
    const double ay = y + apex.at.y * h;
    const double gap = page.Gap() + 1;
    // The room around the number is a square margin: its corner nearest a
    // line must stay on the inner side of that line.
    if (apex.dy != 0) {
        // Each line moves w/h across for every unit along the axis.
        const double need = gap + static_cast<double>(h) / w * (width / 2 + gap);
        if (apex.dy < 0 && ay - (ny + height) < need) ny = static_cast<int>(std::floor(ay - need - height));
        if (apex.dy > 0 && ny - ay < need) ny = static_cast<int>(std::ceil(ay + need));
    } else {
        const double need = gap + static_cast<double>(w) / h * (height / 2 + gap);
        if (apex.dx < 0 && ax - (nx + width) < need) nx = static_cast<int>(std::floor(ax - need - width));
        if (apex.dx > 0 && nx - ax < need) nx = static_cast<int>(std::ceil(ax + need));
    }
}

void DrawChart(Page& page, const ChartPicture& p, int x, int y, int w, int h, int style, FontRole labels) {
    DrawFrame(page, x, y, w, h, style);
    page.Font(labels);
    const int lh = page.LineHeight();
    if (style == kNorthIndian) {
        const int room = std::max(1, (h / 3 - 2 * lh) / lh);
        for (int k = 0; k < 12; ++k) {
            const int sign = (p.ascendantSign + k) % 12;
            const Fraction num = kNorthNumbers[k];
            const std::string number = Format("%d", sign + 1);
            int nx = x + static_cast<int>(num.x * w) - page.Width(number) / 2;
            int ny = y + static_cast<int>(num.y * h) - lh / 2;
            NumberClearOfApex(page, kNorthApex[k], x, y, w, h, number, nx, ny);
            page.Color(kSignGray);
            page.Text(nx, ny, number);
            page.Color(vantaro::kBlack);
            const PageRect numberBox{nx, ny, nx + page.Width(number), ny + page.TextHeight()};
            std::vector<Point> house;
            for (const Fraction& f : NorthHouse(k)) house.push_back(Point{x + f.x * w, y + f.y * h});
            std::vector<int> bodies;
            for (int32_t n : p.order) {
                if (p.sign[static_cast<size_t>(n)] == sign) bodies.push_back(n);
            }
            const int n = static_cast<int>(bodies.size());
            const auto stack = [&](const std::vector<int>& widths, int line) {
                // The triangles at the top and bottom edges narrow towards
                // their apex: a crowded one takes its bodies in two columns.
                const bool edgeTriangle = k == 1 || k == 11 || k == 5 || k == 7;
                const int houseRoom = edgeTriangle ? std::max(1, (h / 4 - line) / line / 2) : room;
                const int shown = n > houseRoom ? (n + 1) / 2 : n;
                const Fraction at = kNorthBodies[k];
                // The triangles at the top and bottom edges hold their
                // bodies against the edge, clear of the sign number at their
                // apex.
                int top = y + static_cast<int>(at.y * h) - shown * line / 2;
                if (k == 1 || k == 11) top = std::min(top, y + line / 4);
                if (k == 5 || k == 7) top = std::max(top, y + h - shown * line - line / 4);
                const int cx = x + static_cast<int>(at.x * w);
                if (n > houseRoom) return StackSpots(widths, {cx - w / 14, cx + w / 14}, top, houseRoom, line, true);
                return StackSpots(widths, {cx}, top, houseRoom, line, true);
            };
            DrawHouseLabels(page, p, bodies, labels, house, &numberBox, stack);
        }
    } else {
        const int cw = w / 4, ch = h / 4;
        const int room = std::max(1, ch / lh - 1);
        const int inset = std::max(1, cw / 20);
        for (int sign = 0; sign < 12; ++sign) {
            const int cx = x + kSouthCell[sign][0] * cw;
            const int cy = y + kSouthCell[sign][1] * ch;
            std::vector<int> bodies;
            for (int n = 0; n < kBodyCount; ++n) {
                if (p.sign[static_cast<size_t>(n)] == sign) bodies.push_back(n);
            }
            const int n = static_cast<int>(bodies.size());
            // The sign's name in the cell's lower right corner, unless the
            // bodies need that line.
            PageRect nameBox;
            const bool named = n <= room || (n + 1) / 2 <= room;
            if (named) {
                const std::string name = kSignAbbreviations[sign];
                const int nameX = cx + cw - inset - page.Width(name);
                page.Color(kSignGray);
                page.Text(nameX, cy + ch - lh, name);
                page.Color(vantaro::kBlack);
                nameBox = PageRect{nameX, cy + ch - lh, cx + cw - inset, cy + ch - lh + page.TextHeight()};
            }
            const std::vector<Point> cell{{static_cast<double>(cx), static_cast<double>(cy)},
                                          {static_cast<double>(cx + cw), static_cast<double>(cy)},
                                          {static_cast<double>(cx + cw), static_cast<double>(cy + ch)},
                                          {static_cast<double>(cx), static_cast<double>(cy + ch)}};
            const auto stack = [&](const std::vector<int>& widths, int line) {
                return StackSpots(widths, {cx + inset * 2, cx + cw / 2 + inset}, cy + inset, room, line, false);
            };
            DrawHouseLabels(page, p, bodies, labels, cell, named ? &nameBox : nullptr, stack);
        }
    }
    page.Color(vantaro::kBlack);
}

// ---- Blocks -------------------------------------------------------------

// The header block at (x, y); returns the y below it.  The coordinates and
// period go beside the three lines when they fit before `rightLimit`, else
// below them.
int DrawHeader(Page& page, const SmallChart& chart, const SmallPeriod& current, int x, int y, int rightLimit) {
    const HeaderBlock h = SmallHeaderBlock(chart, current);
    page.Font(kMedium);
    const int lh = page.LineHeight();
    int widest = 0;
    for (size_t i = 0; i < 3; ++i) {
        page.Text(x, y + static_cast<int>(i) * lh, h.lines[i]);
        widest = std::max(widest, page.Width(h.lines[i]));
    }
    const int besideX = x + widest + 2 * lh;
    const bool fits = besideX + std::max(page.Width(h.beside[0]), page.Width(h.beside[1])) <= rightLimit;
    const int bx = fits ? besideX : x;
    const int by = fits ? y : y + 3 * lh;
    page.Text(bx, by, h.beside[0]);
    page.Text(bx, by + lh, h.beside[1]);
    return fits ? y + 3 * lh : y + 5 * lh;
}

// The planetary information under its title at (x, y); returns its right
// edge.
int DrawPlanetInfo(Page& page, const SmallChart& chart, int x, int y, const std::string& title, bool colorCharts) {
    page.Font(kMedium, true);
    page.Text(x, y, title);
    y += page.LineHeight() + page.LineHeight() / 4;
    page.Font(page.Paper() ? kMedium : kSmall);
    const int lh = page.LineHeight();
    const int gap = std::max(1, lh / 3);
    const std::array<PlanetRow, 10> rows = SmallPlanetRows(chart);
    const std::array<Rgb, 10> colors = BodyColors(chart, colorCharts);
    // Column starts from the widest entry of each column.
    int columns[6] = {x, 0, 0, 0, 0, 0};
    const auto widest = [&](auto member) {
        int w = 0;
        for (const PlanetRow& r : rows) w = std::max(w, page.Width(r.*member));
        return w;
    };
    columns[1] = columns[0] + widest(&PlanetRow::name) + gap;
    columns[2] = columns[1] + page.Width("R") + gap;
    columns[3] = columns[2] + widest(&PlanetRow::position) + gap;
    columns[4] = columns[3] + widest(&PlanetRow::sign) + gap;
    columns[5] = columns[4] + widest(&PlanetRow::nakshatra) + gap;
    const int right = columns[5] + widest(&PlanetRow::lord);
    for (size_t n = 0; n < rows.size(); ++n) {
        const PlanetRow& r = rows[n];
        const int ry = y + static_cast<int>(n) * lh;
        page.Color(colors[n]);
        page.Text(columns[0], ry, r.name);
        page.Color(vantaro::kBlack);
        page.Text(columns[1], ry, r.retrograde);
        page.Text(columns[2], ry, r.position);
        page.Text(columns[3], ry, r.sign);
        page.Text(columns[4], ry, r.nakshatra);
        page.Text(columns[5], ry, r.lord);
    }
    return right;
}

// A column of period blocks: each block a heading with its date and its
// rows, the dates right-aligned at `right`, in the medium font `smaller`
// steps down.  Returns the y below.
int DrawBlock(Page& page, const PeriodBlock& block, int x, int y, int right, int step, int smaller) {
    page.Font(kMedium, true, smaller);
    page.Text(x, y, block.heading);
    page.TextRight(right, y, block.date);
    page.Font(kMedium, false, smaller);
    y += step;
    for (const PeriodRow& row : block.rows) {
        page.Text(x, y, row.lords);
        page.TextRight(right, y, row.date);
        y += step;
    }
    return y;
}

// Blocks in three columns at x = 20, 220, 420, three to a column.  Three
// blocks of ten lines fill the screen's page: the font steps down until
// they fit above its bottom.
void DrawBlocks(Page& page, const std::vector<PeriodBlock>& blocks, int top) {
    constexpr int kLinesPerBlock = 10;
    int smaller = 0;
    int step = 1;
    for (;; ++smaller) {
        page.Font(kMedium, false, smaller);
        // A line apart, one unit tighter where the text keeps its gap (the
        // paper's spaced lines).
        step = std::max(page.TextHeight() + page.Gap(), page.LineHeight() - 1);
        const int bottom = top + 2 * (kLinesPerBlock * step + step / 2) + kLinesPerBlock * step;
        if (bottom <= page.Bottom() || smaller == kMaxSmaller) break;
    }
    const int width = page.Width("Mercury Mercury,0000");
    const int columns[3] = {20, 220, 420};
    for (size_t b = 0; b < blocks.size() && b < 9; ++b) {
        const int x = columns[b / 3];
        const int y = top + static_cast<int>(b % 3) * (kLinesPerBlock * step + step / 2);
        DrawBlock(page, blocks[b], x, y, x + std::max(width, 160), step, smaller);
    }
}

std::string Title(const Page& page, const char* screen, const char* paper, const SmallChart& chart) {
    if (page.Paper()) return std::string(paper) + " " + FullName(chart);
    return Format(screen, chart.firstName.c_str(), chart.lastName.c_str());
}

// ---- Modes --------------------------------------------------------------

void DrawChartScreen(Page& page, const SmallViewInput& in) {
    const SmallChart& c = *in.chart;
    const SmallViewState& st = in.state;
    DrawChart(page, RashiPicture(c, st.colorCharts), 20, 80, 300, 300, st.chartStyle, kSmall);
    DrawChart(page, DivisionalPicture(c, 9, st.colorCharts), 350, 180, 238, 200, st.chartStyle, kSmall);
    DrawHeader(page, c, in.current, 20, 2, 340);
    const int infoRight = DrawPlanetInfo(page, c, 350, 2, "Planetary Info", st.colorCharts);

    // The mahadasha box.
    page.Font(kSmall);
    const int lh = page.LineHeight();
    const int bx = std::max(460, infoRight + lh);
    const std::vector<PeriodRow> rows = SmallMahadashaRows(c);
    int dateWidth = 0;
    for (const PeriodRow& r : rows) dateWidth = std::max(dateWidth, page.Width(r.date));
    const int bw = std::max(page.Width("SVimshottariSDashasS"), 40 + dateWidth + 10);
    page.Rect(bx, 2, bw, 11 * lh);
    page.Font(kSmall, true);
    page.Text(bx + 10, lh / 2 + 2, "Vimshottari Dashas");
    page.Font(kSmall);
    for (size_t k = 0; k < rows.size(); ++k) {
        const int y = lh + lh / 2 + 2 + static_cast<int>(k) * lh;
        page.Text(bx + 10, y, rows[k].lords);
        page.Text(bx + 40, y, rows[k].date);
    }
    page.Font(kMedium, true);
    page.Text(350, 180 - page.LineHeight() - 2, "Navamsa");
}

// Mode 1 on paper, in twips from the page's top-left corner.
void DrawChartPaper(Page& page, const SmallViewInput& in) {
    const SmallChart& c = *in.chart;
    const SmallViewState& st = in.state;
    const int bottom = DrawHeader(page, c, in.current, 720, 720, 11520);
    const int chartTop = bottom + 300;
    DrawChart(page, RashiPicture(c, st.colorCharts), 720, chartTop, 7200, 7200, st.chartStyle, kSmall);

    const int lowerTop = chartTop + 7200 + 300;
    DrawPlanetInfo(page, c, 720, lowerTop, "PLANETARY INFO", st.colorCharts);
    page.Font(kMedium, true);
    page.Text(3800, lowerTop, "NAVAMSA");
    const int navTop = lowerTop + page.LineHeight() + 60;
    DrawChart(page, DivisionalPicture(c, 9, st.colorCharts), 3800, navTop, 4320, 4320, st.chartStyle, kSmall);

    // The framed list of 58 bhuktis from the one in force at birth.
    page.Font(kMedium, true);
    page.Text(8300, chartTop, "VIMSHOTTARI DASHA");
    page.Font(kSmall);
    const int lh = page.LineHeight();
    const int listTop = chartTop + lh + 120;
    const std::vector<PeriodRow> rows = SmallBhuktiRows(c.dashas);
    const int count = std::min<int>(58, static_cast<int>(rows.size()));
    const int right = 11400;
    page.Rect(8300, listTop, right + 120 - 8300, count * lh + 120);
    for (int i = 0; i < count; ++i) {
        const int y = listTop + 60 + i * lh;
        page.Text(8420, y, rows[static_cast<size_t>(i)].lords);
        page.TextRight(right, y, rows[static_cast<size_t>(i)].date);
    }
}

void DrawMahaBhukti(Page& page, const SmallViewInput& in) {
    page.Font(kLarge, true);
    page.Text(20, page.Gap(), Title(page, "Vimshottari Dashas for: %s %s", "VIMSHOTTARI DASHAS FOR:", *in.chart));
    DrawBlocks(page, SmallMahadashaBlocks(in.chart->dashas), page.Gap() + page.LineHeight() + 2);
}

void DrawPratyantar(Page& page, const SmallViewInput& in) {
    const int lord = ((in.state.lord % 9) + 9) % 9;
    page.Font(kLarge, true);
    std::string title = Upper(DashaLordFullName(lord)) + " PRATYANTAR DASHAS FOR: " + FullName(*in.chart);
    if (!page.Paper()) title = std::string(DashaLordFullName(lord)) + " Pratyantar Dashas for: " + FullName(*in.chart);
    page.Text(20, page.Gap(), title);
    DrawBlocks(page, SmallPratyantarBlocks(in.chart->dashas, lord), page.Gap() + page.LineHeight() + 2);
}

void DrawDivisional(Page& page, const SmallViewInput& in) {
    const SmallChart& c = *in.chart;
    page.Font(kLarge, true);
    page.Text(20, 10, Title(page, "Divisional Charts for: %s %s", "DIVISIONAL CHARTS", c));
    const int top = 10 + page.LineHeight() + 4;
    constexpr int kDivisions[6] = {2, 3, 7, 8, 10, 12};
    constexpr const char* kNames[6] = {"Hora", "Decante", "Saptamsa", "Ashtamsa", "Dasamsa", "Dwadasmsa"};
    for (int i = 0; i < 6; ++i) {
        const int x = 20 + 200 * (i % 3);
        const int y = top + 180 * (i / 3);
        page.Font(kMedium, true);
        page.Text(x, y, page.Paper() ? Upper(kNames[i]) : kNames[i]);
        const int chartTop = y + page.LineHeight();
        DrawChart(page, DivisionalPicture(c, kDivisions[i], in.state.colorCharts), x, chartTop, 160, 160,
                  in.state.chartStyle, kSmall);
    }
}

void DrawEphemeris(Page& page, const SmallViewInput& in) {
    const SmallChart& c = *in.chart;
    std::array<std::string, 3> heading = SmallEphemerisHeading(c);
    if (page.Paper()) heading[0] = "EPHEMERIS FOR " + c.place + "   ";
    page.Font(kMedium, true);
    int x = 20;
    for (const std::string& piece : heading) {
        page.Text(x, 2, piece);
        x += page.Width(piece) + page.Gap();
        page.Font(kMedium);
    }
    page.Font(kMedium);
    const int lh = page.LineHeight();
    const std::vector<EphemerisRow> rows = SmallEphemerisRows(c, in.state.ephemerisStart, in.state.interval,
                                                              kEphemerisRows);
    int dateWidth = 0;
    for (const EphemerisRow& r : rows) dateWidth = std::max(dateWidth, page.Width(r.date));
    const int first = 20 + dateWidth + lh / 2;
    const int column = page.Width("22SS22SS");
    constexpr int kColumnBodies[8] = {kSun, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn, kRahu};
    page.Font(kMedium, true);
    page.Text(20, lh + 2 + lh / 2, "Date");
    for (int i = 0; i < 8; ++i) page.Text(first + i * column, lh + 2 + lh / 2, kBodyFullNames[kColumnBodies[i]]);
    page.Font(kMedium);
    const int top = 2 * lh + 4 + lh / 2;
    page.Line(20, top - 2, first + 8 * column - lh / 2, top - 2);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int y = top + static_cast<int>(r) * lh;
        page.Text(20, y, rows[r].date);
        for (size_t i = 0; i < 8; ++i) page.Text(first + static_cast<int>(i) * column, y, rows[r].positions[i]);
    }
}

void DrawAnalysis(Page& page, const SmallViewInput& in) {
    const SmallChart& c = *in.chart;
    page.Font(kLarge, true);
    page.Text(20, 2, Title(page, "System's Approach Analysis for %s %s", "SYSTEM'S APPROACH ANALYSIS", c));
    int y = 2 + page.LineHeight() + 8;
    const int width = 590 - 100;
    const std::vector<StrengthEntry> entries = SmallStrengthEntries(c);
    const std::vector<NodeLine> nodes = SmallNodeLines(c);
    // The medium font when every line fits on the page, else the small one.
    page.Font(kMedium);
    int lines = static_cast<int>(nodes.size());
    for (const StrengthEntry& e : entries) {
        lines += static_cast<int>(Wrap(page, e.line, width).size());
        for (const std::string& list : e.lists) lines += static_cast<int>(Wrap(page, list, width).size());
    }
    const FontRole text = y + lines * page.LineHeight() + 7 * page.LineHeight() / 3 <= kScreenPageHeight - 10 ? kMedium
                                                                                                              : kSmall;
    page.Font(text);
    const int lh = page.LineHeight();
    const std::array<Rgb, 10> colors = BodyColors(c, in.state.colorCharts);
    int body = kSun;
    for (const StrengthEntry& e : entries) {
        page.Font(text, true);
        page.Color(colors[static_cast<size_t>(body++)]);
        page.Text(20, y, e.name);
        page.Color(vantaro::kBlack);
        page.Font(text);
        for (const std::string& line : Wrap(page, e.line, width)) {
            page.Text(100, y, line);
            y += lh;
        }
        for (const std::string& list : e.lists) {
            for (const std::string& line : Wrap(page, list, width)) {
                page.Text(100, y, line);
                y += lh;
            }
        }
        y += lh / 3;
    }
    for (const NodeLine& node : nodes) {
        page.Font(text, true);
        page.Text(20, y, node.name);
        page.Font(text);
        page.Text(100, y, node.line);
        y += lh;
    }
}

void DrawTransits(Page& page, const SmallViewInput& in) {
    const SmallChart& c = *in.chart;
    page.Font(kLarge, true);
    page.Text(20, 2, Title(page, "Current Transits for %s %s", "CURRENT TRANSITS FOR:", c));
    int y = 2 + page.LineHeight() + 4;
    page.Font(kMedium);
    const int lh = page.LineHeight();
    if (in.transit == nullptr) return;
    const LocalClock& at = in.transitAt;
    const int h12 = at.hour % 12 == 0 ? 12 : at.hour % 12;
    std::string when = Format("Transits of %s %d,%d %d:%02d %s", kMonthNames[(at.month + 11) % 12], at.day, at.year,
                              h12, at.minute, at.hour < 12 ? "AM" : "PM");
    if (!in.transit->place.empty()) when += " at " + in.transit->place;
    when += "   " + SmallLongitudeText(in.transit->longitude) + SmallLatitudeText(in.transit->latitude);
    page.Text(20, y, when);
    y += lh + lh / 2;
    for (const std::string& entry : SmallTransitEntries(*in.transit, in.transitAnalysis)) {
        bool first = true;
        for (const std::string& line : Wrap(page, entry, 590 - 20)) {
            page.Text(first ? 20 : 40, y, line);
            first = false;
            y += lh;
        }
        y += lh / 3;
    }
}

}  // namespace

Rgb StatusColor(int32_t status) {
    switch (status) {
        case kStatusFunctionalMalefic: return Rgb{225, 0, 0};
        case kStatusStrong: return Rgb{0, 205, 0};
        case kStatusWeak: return Rgb{203, 182, 84};
        default: return vantaro::kBlack;
    }
}

void DrawSmallView(DrawingSurface& surface, const SmallViewInput& in) {
    if (in.chart == nullptr) return;
    const FontSpec oldFont = surface.GetFont();
    const Rgb oldColor = surface.GetTextColor();
    const vantaro::BackgroundMode oldMode = surface.GetBackgroundMode();
    const vantaro::Pen oldPen = surface.GetPen();
    surface.SetBackgroundMode(vantaro::BackgroundMode::kTransparent);
    surface.SetTextColor(vantaro::kBlack);
    surface.SetPen(vantaro::Pen{vantaro::PenStyle::kSolid, surface.YAxisUp() ? 10 : 0, vantaro::kBlack});

    const bool paper = surface.YAxisUp();
    Page screenLike(surface, paper ? kPaperScale : 1, 0, paper ? kPaperTop : 0);
    // The lists of periods and the ephemeris rows fill the taller paper page.
    const int mode = in.state.mode;
    if (paper && (mode == kModeMahaBhukti || mode == kModePratyantar || mode == kModeEphemeris)) {
        screenLike.SetSpacing(3);
    }
    switch (in.state.mode) {
        case kModeMahaBhukti: DrawMahaBhukti(screenLike, in); break;
        case kModeDivisional: DrawDivisional(screenLike, in); break;
        case kModeEphemeris: DrawEphemeris(screenLike, in); break;
        case kModeAnalysis: DrawAnalysis(screenLike, in); break;
        case kModePratyantar: DrawPratyantar(screenLike, in); break;
        case kModeTransits: DrawTransits(screenLike, in); break;
        default:
            if (paper) {
                Page twips(surface, 1, 0, 0);
                DrawChartPaper(twips, in);
            } else {
                DrawChartScreen(screenLike, in);
            }
            break;
    }

    surface.SetFont(oldFont);
    surface.SetTextColor(oldColor);
    surface.SetBackgroundMode(oldMode);
    surface.SetPen(oldPen);
}

}  // namespace tilvara
