#pragma once

// Where the labels of one chart cell go, for every chart style of both
// programs: the bodies in a house or sign, a sign value, a sign number.  A
// cell is a convex polygon (the North style's triangles and diamonds, the
// South and East styles' squares and corner triangles), optionally cut by a
// disc and kept outside a hub about one centre (the West wheel's wedge
// between two spokes, inside the sign ring and outside the hub).  Every label
// must lie inside its cell with the gap to the cell's lines, the gap from the
// other labels, and a fifth of the font's height from the texts a style
// writes into the cell besides them (sign numbers, house numerals).
//
// One gap rule (LabelGap) and one smallest size (SmallestLabelHeight) hold
// for every style.  The style's own positions are kept when they all fit;
// otherwise the labels are arranged in the cell in the style's manner (see
// LabelFill) at the full font and then by steps of a twelfth smaller, to
// three fifths of the regular height and, only where even that leaves no
// room, on to two fifths of it, trying there the other manner too.  A cell
// that cannot hold its labels even then (nine bodies in a wedge of a small
// wheel) takes the style's short labels, the bodies' abbreviations alone.
// The smaller program keeps its own line spacing: it takes the cell, the
// fit check and the rows of PackRows from here, and shrinks its fonts by its
// own steps down to the same smallest size.
//
// Everything here is in page terms: x to the right, y down the page (on the
// printed page, whose y axis points up, the caller negates its y values
// before and after).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/surface/drawing_surface.h"

namespace vantaro {

// A point of a chart picture in logical units: a label's top-left corner, a
// cell's reference point.
struct ChartPoint {
    int x = 0;
    int y = 0;
};

inline constexpr bool operator==(ChartPoint a, ChartPoint b) { return a.x == b.x && a.y == b.y; }

namespace drawing {

struct PagePoint {
    double x = 0.0;
    double y = 0.0;
};

// A convex cell, corners in turn (either direction), optionally cut by a
// disc of `outerRadius` about `centre` and kept outside a hub of `hubRadius`.
class LabelCell {
public:
    LabelCell() = default;
    explicit LabelCell(std::vector<PagePoint> corners);
    static LabelCell Box(double left, double top, double right, double bottom);
    // The part of `corners` inside the disc and outside the hub.
    static LabelCell Wedge(std::vector<PagePoint> corners, PagePoint centre, double outerRadius, double hubRadius);

    // The x range of the polygon at every height from top to bottom; the
    // first value exceeds the second when there is none.
    std::pair<double, double> Span(double top, double bottom) const;
    // Whether `box` lies inside the cell with `gap` units to spare on every side.
    bool Holds(const PageRect& box, int gap) const;

    double Top() const { return top_; }
    double Bottom() const { return bottom_; }
    // The extent of the cell: the polygon's, within the disc's.
    double Left() const { return left_; }
    double Right() const { return right_; }

private:
    std::pair<double, double> SpanAt(double y) const;

    std::vector<PagePoint> corners_;
    PagePoint centre_{};
    double outerRadius_ = 0.0;
    double hubRadius_ = 0.0;
    double left_ = 0.0;
    double top_ = 0.0;
    double right_ = 0.0;
    double bottom_ = 0.0;
};

// The room kept between a label and a line, the frame or another label: two
// pixels on the screen; on the printed page a 24th of the current font's
// height (three or four dots of a 600-dpi printer), at least two units.
int LabelGap(const DrawingSurface& surface);

// The font heights a cell's labels may shrink to, from the regular height of
// the style's labels: three fifths of it where the cell is merely full, two
// fifths (the smallest size of any label) where even that leaves no room.
int CrowdedLabelHeight(int regularHeight);
int SmallestLabelHeight(int regularHeight);

// How a style arranges labels that do not fit at its own positions.
enum class LabelFill {
    // Rows of the style's count of labels side by side (then one, two and
    // three), stacked by their height plus the gap, the block centred on the
    // plan's centre or moved the least to fit; each row from the style's
    // left edge or centred on its centre (North and South).
    kRows,
    // A stack in one, two or three columns, its top-left corner as near the
    // first label's own position as the cell allows; else rows that follow
    // the cell's slanted sides (East and West).
    kNearest,
};

// What the style asks for.
struct LabelPlan {
    // Where the style puts each text (top-left corners); kept when every
    // text fits there.  Empty: no such positions.
    std::vector<ChartPoint> preferred;
    LabelFill fill = LabelFill::kRows;
    int left = 0;     // kRows: the left edge of the rows, when alignLeft
    int centreX = 0;  // kRows: the centre of the rows otherwise
    int centreY = 0;  // kRows: the centre of the block of rows
    int perRow = 1;   // kRows: texts side by side in the style's rows
    bool alignLeft = true;
    // The font height before the style enlarged it (0: the font's own).
    int regularHeight = 0;
    // Texts the style writes into the cell besides the labels.
    std::vector<PageRect> obstacles;
    // The labels shortened (the body's abbreviation without its degrees),
    // drawn instead where the labels find no room even at the smallest
    // size.  Empty: none.
    std::vector<std::string> shortTexts;

    // The East and West styles' plan: their own positions, else the nearest stack.
    static LabelPlan Nearest(std::vector<ChartPoint> preferred) {
        LabelPlan plan;
        plan.preferred = std::move(preferred);
        plan.fill = LabelFill::kNearest;
        return plan;
    }
};

struct PlacedLabels {
    std::vector<std::string> texts;   // the texts to draw: the labels or their short forms
    FontSpec font;                    // the font to draw them with
    std::vector<ChartPoint> topLeft;  // one per text
    std::vector<PageRect> boxes;      // the box each text covers
    bool fits = true;                 // false: no room even at the smallest size
};

// Finds where `texts` (in reading order) go in `cell`, measured in `font`
// (the surface's font is restored before returning), `gap` units apart.
PlacedLabels PlaceLabels(DrawingSurface& surface, const FontSpec& font, const std::vector<std::string>& texts,
                         const LabelCell& cell, const LabelPlan& plan, int gap);

// Draws the texts where PlaceLabels put them, in its font, the page y
// turned back to the surface's by `sy` (-1 on the printed page); `before(i)`
// runs before text i (its colour).  The surface's font is kept.
template <typename BeforeLabel>
void DrawPlacedLabels(DrawingSurface& surface, int sy, const PlacedLabels& placed, BeforeLabel before) {
    const FontSpec saved = surface.GetFont();
    surface.SetFont(placed.font);
    for (size_t i = 0; i < placed.texts.size() && i < placed.topLeft.size(); ++i) {
        before(i);
        surface.Text(placed.topLeft[i].x, sy * placed.topLeft[i].y, placed.texts[i]);
    }
    surface.SetFont(saved);
}

inline void DrawPlacedLabels(DrawingSurface& surface, int sy, const PlacedLabels& placed) {
    DrawPlacedLabels(surface, sy, placed, [](size_t) {});
}

// Labels of the given widths and height in rows `lineHeight` apart, in
// order, each row holding as many as its room in the cell takes (clear of
// the obstacles by the gap, on the wider side of one a row passes), with
// `separation` between two, centred on `centre`; of the arrangements with the
// fewest rows, the one whose middle is nearest the centre's height.  The
// smaller program's houses and signs, whose lines keep its own spacing.
std::optional<std::vector<ChartPoint>> PackRows(const LabelCell& cell, const std::vector<PageRect>& obstacles,
                                                const std::vector<int>& widths, int height, int lineHeight, int gap,
                                                int separation, PagePoint centre);

// Whether labels at `at` of the given widths and height all lie inside the
// cell, clear of its sides, of the obstacles and of each other by the gap.
bool LabelsFit(const LabelCell& cell, const std::vector<PageRect>& obstacles, const std::vector<ChartPoint>& at,
               const std::vector<int>& widths, int height, int gap);

}  // namespace drawing
}  // namespace vantaro
