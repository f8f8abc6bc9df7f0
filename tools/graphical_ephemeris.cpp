/*
 * Model of the graphical ephemeris: the mode table, the sampled sidereal tracks, and the mapping
 * from arc-minutes to each layout's logical points. ComputeGeTracks samples once and records the
 * settings it used, so that TracksMatch can tell whether a cached result still applies. GeMarks
 * and GeOverlayLines then read the tracks through PlotAreaOf, ZodiacCoordinate and TrackPoint.
 * GeStartSign, taken from the mode and natal Ascendant, shifts every zodiac coordinate so the band
 * starts at that sign.
 */
#include "tools/graphical_ephemeris.h"

#include "analysis/systems_approach.h"
#include "chart/engine_for.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

// Entries are listText, printTitle, fromAscendant, overlay and maleficsOnly; their order is the
// mode number 0..4.
const GeMode kModes[kGeModeCount] = {
    {"Transits Only", "Transits", false, GeOverlay::kNone, false},
    {"Chart", "Chart and Transits", true, GeOverlay::kNatalLines, false},
    {"SA MEPs", "Systems Approach MEPs and Transits", true, GeOverlay::kMepLines, false},
    {"SA FM & Chart", "Systems Approach FMs and Chart", true, GeOverlay::kNatalLines, true},
    {"SA FM & MEPs", "Systems Approach FMs and MEPs", true, GeOverlay::kMepLines, true},
};

// C++ `%` keeps the dividend's sign; this adds the modulus back, so -60 mod 21600 gives 21540.
int Modulo(int value, int modulus) {
    const int r = value % modulus;
    return r < 0 ? r + modulus : r;
}

}  // namespace

// An out-of-range mode falls back to "Transits Only".
const GeMode& GraphicalEphemerisMode(int mode) { return kModes[mode >= 0 && mode < kGeModeCount ? mode : 0]; }

int GeStartSign(int mode, int32_t natalAscendantArcMin) {
    if (!GraphicalEphemerisMode(mode).fromAscendant) return 0;
    // The Ascendant is reduced into the circle first, so -60 arc-minutes gives sign 21540/1800 =
    // 11.
    return Modulo(natalAscendantArcMin, kCircleArcMinutes) / 1800;
}

std::vector<int> FunctionalMaleficsOf(int ascendantSign) {
    BodyArray positions{};
    // Only the Ascendant is set, at the start of the sign; every other position stays 0 when the
    // Systems Approach rule reads them.
    positions[kAscendant] = Modulo(ascendantSign, 12) * 1800;
    std::vector<int> malefics;
    for (int p = kSun; p <= kKetu; ++p) {
        if (SystemsApproach::isFunctionalMalefic(positions, p)) malefics.push_back(p);
    }
    return malefics;
}

std::vector<int> AspectPointDegrees(int planet) {
    switch (planet) {
        case kMars: return {90, 180, 210};
        case kJupiter: return {120, 180, 240};
        case kSaturn: return {60, 180, 270};
        case kRahu:
        case kKetu: return {120, 240};
        default: return {180};
    }
}

GeColors DefaultGeColors() {
    return {Rgb{0, 0, 0},      Rgb{225, 225, 0}, Rgb{23, 8, 29},   Rgb{240, 0, 0},     Rgb{0, 240, 0},
            Rgb{255, 128, 64}, Rgb{0, 0, 240},   Rgb{128, 0, 255}, Rgb{128, 128, 128}, Rgb{128, 64, 0}};
}

std::vector<uint8_t> GeColorsToBytes(const GeColors& colors) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kGeColorsBytes);
    for (const Rgb& c : colors) {
        bytes.push_back(c.red);
        bytes.push_back(c.green);
        bytes.push_back(c.blue);
        // The fourth byte is always written as 0.
        bytes.push_back(0);
    }
    return bytes;
}

std::optional<GeColors> GeColorsFromBytes(std::span<const uint8_t> bytes) {
    if (bytes.size() != kGeColorsBytes) return std::nullopt;
    GeColors colors{};
    // The fourth byte of each colour is ignored on reading.
    for (size_t k = 0; k < colors.size(); ++k) colors[k] = Rgb{bytes[4 * k], bytes[4 * k + 1], bytes[4 * k + 2]};
    return colors;
}

GeTrackSpec TrackSpecOf(GeLayout layout) {
    switch (layout) {
        case GeLayout::kScreenHorizontal:
        case GeLayout::kScreenVertical: return {365, 1.0};
        // 10950 steps of 1/30 day and 8760 steps of 1/24 day both span 365 days, like the screen's
        // 365 daily steps.
        case GeLayout::kPrintHorizontal: return {10950, 0.03333333333333333};
        case GeLayout::kPrintVertical: return {8760, 0.041666666666666664};
    }
    return {};
}

GeTracks ComputeGeTracks(const CivilDate& start, const GeTrackSpec& sampling, const ChartSettings& settings) {
    GeTracks tracks;
    tracks.start = start;
    tracks.sampling = sampling;
    // The settings are copied into the tracks so TracksMatch can compare them with later settings.
    tracks.ayanamsha = settings.ayanamsha;
    tracks.ayanamshaOffset = settings.ayanamshaOffset;
    tracks.meanNode = settings.meanNode;
    tracks.ephemeris = settings.ephemeris;
    tracks.preciseAyanamsha = settings.preciseAyanamsha;

    ChartEngine engine = EngineFor(settings);

    const double n = DayNumber(start.month, start.day, start.year);
    // A non-positive step count leaves the tracks empty, which TracksMatch then always rejects.
    tracks.arcMinutes.resize(static_cast<size_t>(sampling.steps > 0 ? sampling.steps : 0));
    for (int j = 0; j < sampling.steps; ++j) {
        // Each step from the start's day number, so that the steps do not
        // accumulate rounding.
        int32_t seconds[10];
        engine.SiderealBodies(CenturiesOf(n + j * sampling.stepDays), seconds);
        BodyArray& row = tracks.arcMinutes[static_cast<size_t>(j)];
        row[0] = 0;
        // Seconds go to whole arc-minutes, reduced into the circle, in the 0..21599 range the
        // header gives.
        for (int b = kSun; b <= kKetu; ++b) row[b] = (seconds[b] / 60) % kCircleArcMinutes;
    }
    return tracks;
}

bool TracksMatch(const GeTracks& tracks, const CivilDate& start, const GeTrackSpec& sampling,
                 const ChartSettings& settings) {
    // Every field that ComputeGeTracks copied is compared, and empty tracks never match.
    return tracks.start.year == start.year && tracks.start.month == start.month && tracks.start.day == start.day &&
           tracks.sampling.steps == sampling.steps && tracks.sampling.stepDays == sampling.stepDays &&
           tracks.ayanamsha == settings.ayanamsha && tracks.ayanamshaOffset == settings.ayanamshaOffset &&
           tracks.meanNode == settings.meanNode && tracks.ephemeris == settings.ephemeris &&
           tracks.preciseAyanamsha == settings.preciseAyanamsha && !tracks.arcMinutes.empty();
}

GePlotArea PlotAreaOf(GeLayout layout) {
    switch (layout) {
        // For each layout the zodiac extent times the divisor is the full circle: 360 x 60, 7200 x
        // 3, 10800 x 2 = 21600 arc-minutes.
        case GeLayout::kScreenHorizontal: return {32, 52, 360, 366, true, 60};
        case GeLayout::kScreenVertical: return {32, 52, 360, 366, false, 60};
        case GeLayout::kPrintHorizontal: return {2520, -2500, 7200, 10980, true, 3};
        case GeLayout::kPrintVertical: return {1600, -2500, 10800, 8784, false, 2};
    }
    return {};
}

int ZodiacCoordinate(int32_t arcMinutes, int startSign, GeLayout layout) {
    // Worked on the screen: longitude 100, start sign 11 gives 100 - 19800 = -19700, reduced to
    // 1900, then 1900/60 = 31 units.
    return Modulo(arcMinutes - startSign * 1800, kCircleArcMinutes) / PlotAreaOf(layout).divisor;
}

void TrackPoint(GeLayout layout, int step, int z, int& x, int& y) {
    const GePlotArea area = PlotAreaOf(layout);
    switch (layout) {
        case GeLayout::kScreenHorizontal:
            x = area.left + z;
            y = area.top + step;
            return;
        case GeLayout::kScreenVertical:
            x = area.left + step;
            y = area.top + z;
            return;
        case GeLayout::kPrintHorizontal:
            x = area.left + z;
            // On the printed page y grows upward, so later steps and larger zodiac values move
            // down by subtracting from the negative top.
            y = area.top - step;
            return;
        case GeLayout::kPrintVertical:
            x = area.left + step;
            y = area.top - z;
            return;
    }
}

std::vector<GeOverlayLine> GeOverlayLines(GeLayout layout, int mode, const BodyArray& natalPositions) {
    const GeMode& info = GraphicalEphemerisMode(mode);
    const int s = GeStartSign(mode, natalPositions[kAscendant]);
    const GePlotArea area = PlotAreaOf(layout);
    // The start sign is converted to layout units once, so each overlay line subtracts its units
    // from it.
    const int startUnits = s * 1800 / area.divisor;
    std::vector<GeOverlayLine> lines;
    if (info.overlay == GeOverlay::kNatalLines) {
        // Natal lines include body 0, the Ascendant, unlike the tracks.
        for (int b = 0; b < kBodyCount; ++b) {
            GeOverlayLine line;
            line.body = b;
            line.offset = Modulo(natalPositions[static_cast<size_t>(b)] / area.divisor - startUnits, area.zodiacExtent);
            lines.push_back(line);
        }
    } else if (info.overlay == GeOverlay::kMepLines) {
        const int first = Modulo(natalPositions[kAscendant] / area.divisor - startUnits, area.zodiacExtent);
        for (int k = 0; k < 12; ++k) {
            GeOverlayLine line;
            line.house = k;
            // Houses are one twelfth of the band apart: 30 units on screen, 600 or 900 on the
            // print layouts, starting at the Ascendant's offset.
            line.offset = Modulo(first + area.zodiacExtent / 12 * k, area.zodiacExtent);
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<GeMark> GeMarks(const GeTracks& tracks, GeLayout layout, int mode, int32_t natalAscendantArcMin) {
    const GeMode& info = GraphicalEphemerisMode(mode);
    const int s = GeStartSign(mode, natalAscendantArcMin);
    std::vector<int> bodies;
    if (info.maleficsOnly) {
        // In FM modes the malefics come from the start sign, which for these modes is the natal
        // Ascendant's sign.
        bodies = FunctionalMaleficsOf(s);
    } else {
        for (int b = kSun; b <= kKetu; ++b) bodies.push_back(b);
    }
    std::vector<std::vector<int>> aspects(kBodyCount);
    // Aspect points exist only in the FM modes; in other modes each body's list stays empty.
    if (info.maleficsOnly) {
        for (int b : bodies) aspects[static_cast<size_t>(b)] = AspectPointDegrees(b);
    }

    std::vector<GeMark> marks;
    size_t perStep = 0;
    // The count of marks per step is known in advance, so the vector is reserved once.
    for (int b : bodies) perStep += 1 + aspects[static_cast<size_t>(b)].size();
    marks.reserve(perStep * tracks.arcMinutes.size());
    for (size_t j = 0; j < tracks.arcMinutes.size(); ++j) {
        const BodyArray& row = tracks.arcMinutes[j];
        for (int b : bodies) {
            GeMark mark;
            mark.body = b;
            mark.step = static_cast<int>(j);
            mark.thick = info.maleficsOnly;
            TrackPoint(layout, mark.step, ZodiacCoordinate(row[b], s, layout), mark.x, mark.y);
            marks.push_back(mark);
            for (int degrees : aspects[static_cast<size_t>(b)]) {
                GeMark point = mark;
                point.aspectDegrees = degrees;
                point.thick = false;
                // The aspect point lies degrees x 60 arc-minutes ahead of the body;
                // ZodiacCoordinate's reduction wraps values past the end of the circle.
                TrackPoint(layout, point.step, ZodiacCoordinate(row[b] + degrees * 60, s, layout), point.x, point.y);
                marks.push_back(point);
            }
        }
    }
    return marks;
}

}  // namespace vantaro
