#pragma once

// The chart drawers: one per regional chart style, all offering the same
// seven operations on a drawing surface.  Every chart picture of the program
// (the main view, the lower-right pane, the printed forms, the muhurta tool,
// the triple transit report) goes through them.
//
// A caller makes the drawers for one paint, calls the one of the document's
// chart style and throws them away; a drawer keeps only what DrawFrame sets
// (`cellLimit`, `anchors`) and the `viewMode` its caller may store.
//
// Units: the chart box is in the surface's logical units, its top and height
// given as on a y-down page (positive); on a surface whose y axis points up
// (the printed page in twips) the drawer negates the box top, the height and
// every vertical offset and step it computes, so the chart stands the same
// way up.  Longitudes are arc-minutes 0..21599, speeds arc-seconds per day
// (negative: retrograde), signs 0..11 from Aries.

#include <array>

#include "chart/chart_record.h"
#include "display/surface/drawing_surface.h"
#include "display/surface/label_placer.h"  // ChartPoint
#include "settings/setting_codes.h"

namespace vantaro {

// The main view's pages as the drawers tell them apart: on the "Large
// Chart" page the chart text of the panes is enlarged; every other page
// draws it at its regular size.
enum class DrawerPage { kRegular, kLargeChart };

// What the drawers read from the document besides the chart record.
struct ChartDisplay {
    bool colorCharts = false;                // labels in the analysis colours of their status
    DrawerPage page = DrawerPage::kRegular;  // the document's page: Large Chart enlarges sign lists
    AnalysisColors colors = DefaultAnalysisColors();
};

// A box in logical units: left, top, width, height (see the header comment
// for the printed page).
struct ChartBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The input of DrawPositions and DrawPositionsWithMinutes.  Entry 0 of
// `positions` gives the sign of the first house.
struct PositionSet {
    BodyArray positions{};    // arc-minutes, bodies 0..9
    BodyArray speeds{};       // negative: retrograde
    BodyArray order{};        // body indices by increasing longitude
    SignArray houseCounts{};  // bodies per whole-sign house from the sign of positions[0]
    BodyArray status{};       // Systems Approach status 0..4 per body
    bool color = false;       // labels in the analysis colours
    int language = 1;         // 1 English, other: Sanskrit abbreviations
};

// The natal set: positions, speeds, sortedBodies, houseOccupancy, saStatus.
PositionSet NatalPositionSet(const ChartRecord& chart, bool colorCharts);
// The transit set: the transit fields (entry 0 is the natal Ascendant).
PositionSet TransitPositionSet(const ChartRecord& chart, bool colorCharts);

// A sign list: entries 0..9 the sign 0..11 of bodies 0..9 (entry 0 that
// chart's Ascendant), negative for a body not placed; entries 10 and 11 are
// ignored.
using SignList = SignArray;

// The sign list of the natal positions, entries 10 and 11 negative.
SignList NatalSignList(const ChartRecord& chart);

class ChartDrawer {
public:
    explicit ChartDrawer(const ChartDisplay& display) : display_(display) {}
    virtual ~ChartDrawer() = default;

    ChartDrawer(const ChartDrawer&) = delete;
    ChartDrawer& operator=(const ChartDrawer&) = delete;

    // The frame of the style; sets `cellLimit` and `anchors`.  `f` is the
    // font height the layout allows for (the West ring width); the East
    // drawer takes its anchor layout instead: 0 label corners, 1 the points
    // of the sign values.
    virtual void DrawFrame(DrawingSurface& surface, const ChartBox& box, int f) = 0;

    // One number per cell, values indexed by sign (Ashtakavarga bindus).
    // The house styles (North, West) number their houses from
    // `ascendantSign`; the sign styles ignore it.
    virtual void DrawSignValues(DrawingSurface& surface, const ChartBox& box, const SignArray& values,
                                int ascendantSign) = 0;

    // The abbreviations of the bodies in their listed signs, no degrees.  A
    // negative entry 0 stands for the natal Ascendant's sign.
    virtual void DrawSignList(DrawingSurface& surface, const ChartBox& box, const ChartRecord& chart,
                              const SignList& signs) = 0;

    // The natal chart: abbreviations with degree and minute, in the analysis
    // colours when the display's colorCharts is set.  Never enlarged.
    void DrawNatal(DrawingSurface& surface, const ChartBox& box, const ChartRecord& chart);

    // A position set: abbreviations with the degree only.
    void DrawPositions(DrawingSurface& surface, const ChartBox& box, const PositionSet& set);

    // A position set: abbreviations with degree and minute.  Never enlarged.
    void DrawPositionsWithMinutes(DrawingSurface& surface, const ChartBox& box, const PositionSet& set);

    // The sign list of the natal positions, through DrawSignList.
    void DrawNatalSigns(DrawingSurface& surface, const ChartBox& box, const ChartRecord& chart);

    // The vertical room of one cell for stacking labels, set by DrawFrame
    // (negative on the printed page, where vertical steps are negated).
    int cellLimit = 0;
    // The reference point of each cell, set by DrawFrame (North, South, East).
    std::array<ChartPoint, 12> anchors{};
    // The page a caller may store before drawing; DrawSignValues and
    // DrawPositions enlarge their text on the "Large Chart" page.
    DrawerPage viewMode = DrawerPage::kRegular;

protected:
    const ChartDisplay& Display() const { return display_; }

    // The printf formats of a style's labels after the abbreviation: degree
    // and minute of the natal chart, degree alone, degree and minute.
    struct LabelFormats {
        const char* natal;
        const char* degree;
        const char* degreeMinute;
    };
    virtual LabelFormats Formats() const = 0;

    // Draws the labels of a position set in the style's cells.
    virtual void DrawBodies(DrawingSurface& surface, const ChartBox& box, const PositionSet& set, const char* format,
                            bool withMinutes, bool enlarge) = 0;

private:
    ChartDisplay display_;
};

}  // namespace vantaro
