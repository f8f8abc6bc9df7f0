#pragma once

// The graphical ephemeris: one year of transits from a start date as dotted
// tracks, one per planet, on a band of the zodiac against the days, with
// the natal positions, the most effective points (MEPs) of the natal houses
// or the functional malefics (FMs) of the natal Ascendant and the points
// they aspect.  This is the model: the modes, the tracks (computed once per
// start date and layout, then kept), and the coordinates of the four
// layouts; the drawing is in graphical_ephemeris_drawing.h.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart/chart_record.h"
#include "display/surface/drawing_surface.h"
#include "engine/calendar.h"
#include "engine/chart_engine.h"

namespace vantaro {

// --- Modes ---------------------------------------------------------------

inline constexpr int kGeModeCount = 5;

enum class GeOverlay : int {
    kNone = 0,
    kNatalLines = 1,  // the natal positions of bodies 0..9
    kMepLines = 2,    // the MEPs of the twelve natal houses
};

struct GeMode {
    const char* listText;    // "Transits Only", "Chart", ...
    const char* printTitle;  // "Transits", "Chart and Transits", ...
    bool fromAscendant;      // the zodiac starts at the natal Ascendant's sign (else Aries)
    GeOverlay overlay;
    bool maleficsOnly;  // only the FMs are plotted, with their aspect points
};

// Mode 0..4; any other value is read as 0.
const GeMode& GraphicalEphemerisMode(int mode);

// The sign 0..11 at which the zodiac band of a mode starts: Aries in mode 0,
// else the sign of the natal Ascendant (arc-minutes).
int GeStartSign(int mode, int32_t natalAscendantArcMin);

// Functional malefics (planets 1..9, in increasing order) of an Ascendant in
// sign 0..11, by the Systems Approach's rule.
std::vector<int> FunctionalMaleficsOf(int ascendantSign);

// The distances, degrees, of the points that a plotted FM aspects: Sun,
// Moon, Mercury and Venus 180; Mars 90, 180, 210; Jupiter 120, 180, 240;
// Saturn 60, 180, 270; Rahu and Ketu 120, 240 (no 7th).
std::vector<int> AspectPointDegrees(int planet);

// --- Colours -------------------------------------------------------------

// One colour per body 0..9 (the Ascendant's is used by the natal lines only).
using GeColors = std::array<Rgb, kBodyCount>;

GeColors DefaultGeColors();

// The stored form: ten colours of four bytes (red, green, blue, 0).
inline constexpr size_t kGeColorsBytes = 40;
std::vector<uint8_t> GeColorsToBytes(const GeColors& colors);
// The colours of a stored value, or nothing when it is not exactly 40 bytes
// long (a shorter or longer value is ignored, the colours stay as they are).
std::optional<GeColors> GeColorsFromBytes(std::span<const uint8_t> bytes);

// --- Layouts and tracks ---------------------------------------------------

enum class GeLayout : int {
    kScreenHorizontal = 0,  // zodiac across, days down, dialog pixels
    kScreenVertical = 1,    // days across, zodiac down
    kPrintHorizontal = 2,   // the printed page in twips (y up)
    kPrintVertical = 3,
};

inline bool IsPrintLayout(GeLayout layout) {
    return layout == GeLayout::kPrintHorizontal || layout == GeLayout::kPrintVertical;
}

// The steps of a layout's tracks: the screen 365 steps of a day, the
// horizontal print 10950 of 1/30 day, the vertical print 8760 of 1/24 day.
struct GeTrackSpec {
    int steps = 365;
    double stepDays = 1.0;
};
GeTrackSpec TrackSpecOf(GeLayout layout);

// The tracks: the sidereal longitudes of bodies 1..9 at 0h UT of the start
// date and every step after it (no time zone).  Computed once for a start
// date, the settings and a step; a repaint only reads them.
struct GeTracks {
    CivilDate start;
    GeTrackSpec sampling;
    int32_t ayanamsha = 1;
    int32_t ayanamshaOffset = 0;
    bool meanNode = false;
    int32_t ephemeris = 0;                // 0 classic, 1 precise
    CatalogueAyanamsha preciseAyanamsha;  // the precise ephemeris' ayanamsha beyond the kind
    std::vector<BodyArray> arcMinutes;    // per step: [1..9] arc-minutes 0..21599, [0] = 0
};

// The tracks of the bodies with the settings' ayanamsha, custom offset and
// node.
GeTracks ComputeGeTracks(const CivilDate& start, const GeTrackSpec& sampling, const ChartSettings& settings);

// True when `tracks` were computed for this start date, step and settings.
bool TracksMatch(const GeTracks& tracks, const CivilDate& start, const GeTrackSpec& sampling,
                 const ChartSettings& settings);

// Where a layout's plot lies, in its logical units.
struct GePlotArea {
    int left = 0;
    int top = 0;           // the top edge's y (negative on the printed page)
    int zodiacExtent = 0;  // units across the zodiac band: 360, 7200 or 10800
    int dayExtent = 0;     // units along the days: 366, 10980 or 8784
    bool zodiacAcross = true;
    int divisor = 60;  // arc-minutes per unit of the zodiac axis: 60, 3 or 2
};
GePlotArea PlotAreaOf(GeLayout layout);

// The zodiac coordinate of a longitude: its distance from the start of sign
// `startSign`, reduced into the circle (never negative), in the layout's
// units.
int ZodiacCoordinate(int32_t arcMinutes, int startSign, GeLayout layout);

// A point of a track: a body's place at one step, or one of the points it
// aspects.
struct GeMark {
    int body = 0;            // 1..9
    int aspectDegrees = -1;  // -1 the body itself, else the aspect's distance in degrees
    int step = 0;
    int x = 0;
    int y = 0;
    bool thick = false;  // an FM's own point (modes 3 and 4)
};

// The logical point of step `step` at zodiac coordinate `z`.
void TrackPoint(GeLayout layout, int step, int z, int& x, int& y);

// A line of the overlay: a natal position or a house MEP, as its distance
// from the plot's zodiac edge in the layout's units: (arc-minutes div the
// layout's divisor) less the start sign's, reduced into the band.
struct GeOverlayLine {
    int body = -1;   // natal lines: the body 0..9; MEP lines: -1
    int house = -1;  // MEP lines: the house 0..11 (0 the Ascendant's)
    int offset = 0;  // 0 .. zodiac extent - 1
};

// The overlay of a mode: the natal positions of bodies 0..9 (modes 1 and 3),
// the twelve MEPs from the natal Ascendant, 30 degrees apart (modes 2 and 4),
// or nothing (mode 0).
std::vector<GeOverlayLine> GeOverlayLines(GeLayout layout, int mode, const BodyArray& natalPositions);

// Every mark of a plot, step by step, bodies in order: in modes 0..2 bodies
// 1..9; in modes 3 and 4 the FMs of the natal Ascendant's sign, each with
// its aspect points.
std::vector<GeMark> GeMarks(const GeTracks& tracks, GeLayout layout, int mode, int32_t natalAscendantArcMin);

}  // namespace vantaro
