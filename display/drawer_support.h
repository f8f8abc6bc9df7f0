#pragma once

// Helpers shared by the four chart drawers: label texts, the walk of bodies
// through houses and signs, the vertical direction of the page, and scopes
// that restore the surface's font, background mode and text colour.

#include <string>
#include <vector>

#include "display/chart_drawer.h"

namespace vantaro::drawing {

// v mod 12 in 0..11, also for negative v.
int Mod12(int v);

// The sign 0..11 of a longitude in arc-minutes.
int SignOf(int arcMinutes);

// Drops the fraction (toward zero).
int Trunc(double x);

// The two-letter abbreviation of a body with "R" appended for Mars, Mercury,
// Jupiter, Venus and Saturn when the speed is negative.  The Sun, the Moon,
// the nodes and the Ascendant never get "R".
std::string BodyLabel(int body, int speed, int language);

// BodyLabel followed by the degree and minute within the sign of a
// longitude (arc-minutes) in a printf format taking both ("%d:%02d") or the
// degree alone ("%d").
std::string DegreeLabel(int body, int arcMinutes, int speed, int language, const char* format, bool withMinutes);

// The box of a drawing in page terms: the vertical direction of the surface
// (+1 y down, -1 y up on the printed page), the box top with that sign and
// the box's width and height as positive magnitudes.  Y(d) is the page y of
// an offset d measured down from the box top.
struct PageBox {
    PageBox(const DrawingSurface& surface, const ChartBox& box);
    int Y(int down) const { return top + sy * down; }

    int sy;
    int left;
    int top;
    int W;
    int H;
};

// Whether an operation that tests `mode` draws with the enlarged font: on the
// screen (not the printed page) and on the "Large Chart" page.
bool Enlarges(const DrawingSurface& surface, DrawerPage page);

FontSpec HigherFont(const FontSpec& font, int extraHeight);
FontSpec BoldFont(const FontSpec& font);
FontSpec NormalFont(const FontSpec& font);

// Restores the surface's font when it goes out of scope.
class FontScope {
public:
    explicit FontScope(DrawingSurface& surface) : surface_(surface), saved_(surface.GetFont()) {}
    ~FontScope() { surface_.SetFont(saved_); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;
    const FontSpec& Saved() const { return saved_; }

private:
    DrawingSurface& surface_;
    FontSpec saved_;
};

// Sets the transparent text background and restores the previous mode when
// it goes out of scope.
class TransparentScope {
public:
    explicit TransparentScope(DrawingSurface& surface) : surface_(surface), saved_(surface.GetBackgroundMode()) {
        surface_.SetBackgroundMode(BackgroundMode::kTransparent);
    }
    ~TransparentScope() { surface_.SetBackgroundMode(saved_); }
    TransparentScope(const TransparentScope&) = delete;
    TransparentScope& operator=(const TransparentScope&) = delete;

private:
    DrawingSurface& surface_;
    BackgroundMode saved_;
};

// The colour rule of the body labels: with the colour flag on, the text
// colour is set to the analysis colour of the body's status before each
// label, and to black after the last one.
class LabelColors {
public:
    LabelColors(DrawingSurface& surface, bool on, const AnalysisColors& colors, const BodyArray& status)
        : surface_(surface), on_(on), colors_(colors), status_(status) {}
    void Before(int body);
    void Finish();

private:
    DrawingSurface& surface_;
    bool on_;
    const AnalysisColors& colors_;
    const BodyArray& status_;
};

// Raises the surface's font by 3 when `enlarge` (the "Large Chart" text) and
// returns the font height the layout allows for: the saved height, 3 more
// when enlarged.
int RaiseFont(DrawingSurface& surface, const FontScope& fonts, bool enlarge);

// One body label of a position set (abbreviation, retrograde mark, degree
// and, with withMinutes, minute in `format`) at (x, y), in its colour.
void DrawBodyLabel(DrawingSurface& surface, LabelColors& colors, const PositionSet& set, int body, int x, int y,
                   const char* format, bool withMinutes);

// The bodies of each house 0..11 for the house styles: the order list is
// walked cyclically from its first body in the sign of positions[0], each
// house taking as many bodies as its count says (counts clamped to 0..10).
std::array<std::vector<int>, 12> BodiesByHouse(const PositionSet& set);

// The bodies of the order list whose sign is `sign`, in list order.
std::vector<int> BodiesInSign(const PositionSet& set, int sign);

// The house count of a sign cell: the set's count of house (sign - sign of
// positions[0]) mod 12.
int SignCellCount(const PositionSet& set, int sign);

// The Ascendant sign of a sign list: entry 0, or the natal Ascendant's sign
// when entry 0 is negative.
int ListAscendant(const SignList& signs, const ChartRecord& chart);

// Whether entry `body` (0..9) of a sign list places the body in a sign.
bool Listed(const SignList& signs, int body);

// Bodies 0..9 whose listed sign is `sign`, by increasing index.
std::vector<int> ListedInSign(const SignList& signs, int sign);

}  // namespace vantaro::drawing
