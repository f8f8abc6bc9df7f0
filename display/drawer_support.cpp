/*
 * Holds the helpers the four drawers share. They build the label texts from a position set, group
 * bodies into houses or signs, map the chart box onto the surface's y direction, and set and
 * restore the font and text colour. The drawers call them in one paint: RaiseFont under a
 * FontScope, then a LabelColors around every label, then Finish once all labels are drawn.
 */
#include "display/drawer_support.h"

#include <algorithm>
#include <cstdio>

#include "chart/names.h"

namespace vantaro::drawing {

// C++ `%` keeps the sign of v, so adding 12 before the second `%` maps -1 to 11 and -13 to 11.
int Mod12(int v) { return ((v % 12) + 12) % 12; }

int SignOf(int arcMinutes) { return Mod12(arcMinutes / 1800); }

int Trunc(double x) { return static_cast<int>(x); }

std::string BodyLabel(int body, int speed, int language) {
    std::string label = BodyAbbrev2(body, language);
    // Only bodies 3..7 can carry the mark, and a speed of exactly zero gets none.
    if (body >= 3 && body <= 7 && speed < 0) label += "R";
    return label;
}

std::string DegreeLabel(int body, int arcMinutes, int speed, int language, const char* format, bool withMinutes) {
    // Takes the degree within the sign, not the absolute degree. For example, 5432 gives 90 % 30 =
    // 0 degrees and 32 minutes, which prints as "0:32" in "%d:%02d".
    const int degree = (arcMinutes / 60) % 30;
    const int minute = arcMinutes % 60;
    char buffer[32];
    if (withMinutes) {
        std::snprintf(buffer, sizeof buffer, format, degree, minute);
    } else {
        std::snprintf(buffer, sizeof buffer, format, degree);
    }
    return BodyLabel(body, speed, language) + buffer;
}

// With y up, sy is -1 and the top is negated, but W and H stay positive, so callers step down with
// Y(d) = top + sy*d.
PageBox::PageBox(const DrawingSurface& surface, const ChartBox& box)
    : sy(surface.YAxisUp() ? -1 : 1), left(box.left), top(sy * box.top), W(box.width), H(box.height) {}

bool Enlarges(const DrawingSurface& surface, DrawerPage page) {
    // Never true on a y-up surface, so printed charts always keep the regular size.
    return !surface.YAxisUp() && page == DrawerPage::kLargeChart;
}

FontSpec HigherFont(const FontSpec& font, int extraHeight) {
    FontSpec higher = font;
    higher.height += extraHeight;
    return higher;
}

FontSpec BoldFont(const FontSpec& font) {
    FontSpec bold = font;
    bold.weight = kBoldWeight;
    return bold;
}

FontSpec NormalFont(const FontSpec& font) {
    FontSpec normal = font;
    normal.weight = kNormalWeight;
    return normal;
}

void LabelColors::Before(int body) {
    if (!on_) return;
    // A body outside 0..9 takes the colour of status 0. A status outside 0..4 falls back to black
    // instead of indexing past the colour table.
    const int status = (body >= 0 && body < 10) ? status_[static_cast<size_t>(body)] : 0;
    surface_.SetTextColor(status >= 0 && status < 5 ? colors_[static_cast<size_t>(status)] : kBlack);
}

void LabelColors::Finish() {
    if (on_) surface_.SetTextColor(kBlack);
}

namespace {

bool IsBody(int b) { return b >= 0 && b < 10; }

int BodySign(const PositionSet& set, int body) { return SignOf(set.positions[static_cast<size_t>(body)]); }

}  // namespace

// The walk starts at the first order entry whose sign equals that of positions[0]. If no body is
// there, it starts at entry 0.
std::array<std::vector<int>, 12> BodiesByHouse(const PositionSet& set) {
    std::array<std::vector<int>, 12> houses;
    const int ascSign = SignOf(set.positions[0]);
    int next = 0;
    for (int j = 0; j < 10; ++j) {
        const int b = set.order[static_cast<size_t>(j)];
        if (IsBody(b) && BodySign(set, b) == ascSign) {
            next = j;
            break;
        }
    }
    for (int house = 0; house < 12; ++house) {
        // The clamp stops a bad count from looping more than 10 times. The cursor wraps modulo 10,
        // so total counts above 10 reuse bodies, and entries that are not bodies still use up a
        // slot.
        const int n = std::clamp(set.houseCounts[static_cast<size_t>(house)], 0, 10);
        for (int i = 0; i < n; ++i) {
            const int b = set.order[static_cast<size_t>(next)];
            if (IsBody(b)) houses[static_cast<size_t>(house)].push_back(b);
            next = (next + 1) % 10;
        }
    }
    return houses;
}

std::vector<int> BodiesInSign(const PositionSet& set, int sign) {
    std::vector<int> bodies;
    for (int b : set.order) {
        if (IsBody(b) && BodySign(set, b) == sign) bodies.push_back(b);
    }
    return bodies;
}

int SignCellCount(const PositionSet& set, int sign) {
    // For example, with positions[0] in sign 4, sign 2 reads house Mod12(2 - 4) = 10.
    const int house = Mod12(sign - SignOf(set.positions[0]));
    return set.houseCounts[static_cast<size_t>(house)];
}

int ListAscendant(const SignList& signs, const ChartRecord& chart) {
    // A non-negative entry 0 is reduced mod 12, so 13 counts as sign 1. Listed, however, rejects
    // 13 for any body.
    return signs[0] >= 0 ? Mod12(signs[0]) : SignOf(chart.positions[0]);
}

bool Listed(const SignList& signs, int body) {
    const int sign = signs[static_cast<size_t>(body)];
    return sign >= 0 && sign < 12;
}

std::vector<int> ListedInSign(const SignList& signs, int sign) {
    std::vector<int> bodies;
    for (int b = 0; b < 10; ++b) {
        if (Listed(signs, b) && signs[static_cast<size_t>(b)] == sign) bodies.push_back(b);
    }
    return bodies;
}

int RaiseFont(DrawingSurface& surface, const FontScope& fonts, bool enlarge) {
    // The font is set only when enlarging. The FontScope the caller holds puts the saved font back
    // in both cases.
    if (!enlarge) return fonts.Saved().height;
    surface.SetFont(HigherFont(fonts.Saved(), 3));
    return fonts.Saved().height + 3;
}

void DrawBodyLabel(DrawingSurface& surface, LabelColors& colors, const PositionSet& set, int body, int x, int y,
                   const char* format, bool withMinutes) {
    const size_t b = static_cast<size_t>(body);
    colors.Before(body);
    surface.Text(x, y, DegreeLabel(body, set.positions[b], set.speeds[b], set.language, format, withMinutes));
}

}  // namespace vantaro::drawing
