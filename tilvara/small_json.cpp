/*
 * Writes the chart with its dasha table, the current period and its analysis, or a transit chart
 * with its analysis, as indented JSON text. Quote, Number and Array turn single values into JSON
 * tokens. Field pairs a name with text that is already JSON, and Bodies and the dasha row loop
 * build the nested arrays. SmallChartJson adds fields through a lambda that puts a comma after
 * each one except the last.
 */
#include "tilvara/small_json.h"

#include <cmath>
#include <cstdio>

#include "tilvara/small_names.h"

namespace tilvara {
namespace {

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
            out += buffer;
        } else {
            out += c;  // UTF-8 passes through
        }
    }
    return out + "\"";
}

std::string Number(double v) {
    // JSON has no NaN or infinity, so those values become null. %.15g keeps 15 significant digits,
    // so 123.456 prints as "123.456".
    if (!std::isfinite(v)) return "null";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

std::string Number(int64_t v) { return std::to_string(v); }

// Floating-point elements go through the double overload; all other element types are widened to
// int64_t, so flag and mask arrays print as integers.
template <typename T, size_t N>
std::string Array(const std::array<T, N>& values) {
    std::string out = "[";
    for (size_t i = 0; i < N; ++i) {
        if (i > 0) out += ", ";
        if constexpr (std::is_floating_point_v<T>) {
            out += Number(static_cast<double>(values[i]));
        } else {
            out += Number(static_cast<int64_t>(values[i]));
        }
    }
    return out + "]";
}

// `value` is inserted as it is, so it must already be valid JSON text.
std::string Field(const char* name, const std::string& value) { return std::string("\"") + name + "\": " + value; }

std::string Bodies(const std::array<SmallBody, 10>& bodies) {
    std::string out = "[\n";
    for (size_t i = 0; i < bodies.size(); ++i) {
        const SmallBody& b = bodies[i];
        // retrograde, degree and minute are written as integers, and the body names come from the
        // two-letter list.
        out += "    {" + Field("name", Quote(kBodyListNames[i])) + ", " + Field("longitude", Number(b.longitude)) +
               ", " + Field("motion", Number(b.motion)) + ", " + Field("retrograde", Number(int64_t{b.retrograde})) +
               ", " + Field("degree", Number(int64_t{b.degree})) + ", " + Field("minute", Number(int64_t{b.minute})) +
               "}";
        // Every body is followed by a comma except the last, which keeps the array valid JSON.
        out += i + 1 < bodies.size() ? ",\n" : "\n";
    }
    return out + "  ]";
}

}  // namespace

std::string SmallChartJson(const SmallChart& chart, const SmallPeriod& current, const std::string& defaultPlaceSource) {
    std::string out = "{\n";
    // Each field is indented two spaces and followed by a comma unless `last` is true. Only the
    // final "analysis" field passes true, so a field added after it must take over that flag.
    const auto line = [&out](const std::string& field, bool last = false) {
        out += "  " + field + (last ? "\n" : ",\n");
    };
    line(Field("firstName", Quote(chart.firstName)));
    line(Field("lastName", Quote(chart.lastName)));
    line(Field("place", Quote(chart.place)));
    // When `defaultPlaceSource` is empty, the field is left out entirely rather than written
    // empty.
    if (!defaultPlaceSource.empty()) line(Field("defaultPlaceSource", Quote(defaultPlaceSource)));
    line(Field("dayNumber", Number(int64_t{chart.dayNumber})));
    line(Field("universalHours", Number(chart.universalHours)));
    line(Field("zone", Number(chart.zone)));
    line(Field("daylightSaving", Number(int64_t{chart.daylightSaving})));
    line(Field("longitude", Number(chart.longitude)));
    line(Field("latitude", Number(chart.latitude)));
    line(Field("centuries", Number(chart.centuries)));
    line(Field("ayanamsha", Number(chart.ayanamsha)));
    line(Field("bodies", Bodies(chart.bodies)));
    line(Field("sortedBodies", Array(chart.sortedBodies)));
    line(Field("houseCounts", Array(chart.houseCounts)));

    std::string rows = "[\n";
    for (size_t k = 0; k < chart.dashas.rows.size(); ++k) {
        const SmallMahadasha& r = chart.dashas.rows[k];
        rows += "      {" + Field("lord", Number(int64_t{r.lord})) + ", " + Field("lengthDays", Number(r.lengthDays)) +
                ", " + Field("bhuktiStart", Array(r.bhuktiStart)) + "}";
        rows += k + 1 < chart.dashas.rows.size() ? ",\n" : "\n";
    }
    rows += "    ]";
    // The dashas object is built inline; its rows are indented six spaces, one level deeper than
    // birthMoment.
    line(Field("dashas", "{\n    " + Field("birthMoment", Number(chart.dashas.birthMoment)) + ",\n    " +
                             Field("rows", rows) + "\n  }"));
    line(Field("currentPeriod", "{" + Field("mahaLord", Number(int64_t{current.mahaLord})) + ", " +
                                    Field("bhuktiLord", Number(int64_t{current.bhuktiLord})) + ", " +
                                    Field("pratyantarLord", Number(int64_t{current.pratyantarLord})) + "}"));

    const SmallAnalysis& a = chart.analysis;
    const std::string analysis = "{\n    " + Field("mepPoints", Array(a.mepPoints)) + ",\n    " +
                                 Field("mepHouse", Array(a.mepHouse)) + ",\n    " +
                                 Field("mepStrength", Array(a.mepStrength)) + ",\n    " +
                                 Field("conjunctMask", Array(a.conjunctMask)) + ",\n    " +
                                 Field("conjunctStrength", Array(a.conjunctStrength)) + ",\n    " +
                                 Field("aspectMask", Array(a.aspectMask)) + ",\n    " +
                                 Field("aspectStrength", Array(a.aspectStrength)) + ",\n    " +
                                 Field("flags", Array(a.flags)) + ",\n    " +
                                 Field("ageStrength", Array(a.ageStrength)) + ",\n    " +
                                 Field("status", Array(a.status)) + "\n  }";
    line(Field("analysis", analysis), true);
    return out + "}\n";
}

// Same layout as the chart's bodies and analysis, but without birth data, periods, flags,
// ageStrength or status.
std::string SmallTransitJson(const SmallChart& transit, const SmallTransitAnalysis& t) {
    return "{\n  " + Field("bodies", Bodies(transit.bodies)) + ",\n  " +
           Field("analysis", "{\n    " + Field("mepPoints", Array(t.mepPoints)) + ",\n    " +
                                 Field("mepHouse", Array(t.mepHouse)) + ",\n    " +
                                 Field("mepStrength", Array(t.mepStrength)) + ",\n    " +
                                 Field("conjunctMask", Array(t.conjunctMask)) + ",\n    " +
                                 Field("conjunctStrength", Array(t.conjunctStrength)) + ",\n    " +
                                 Field("aspectMask", Array(t.aspectMask)) + ",\n    " +
                                 Field("aspectStrength", Array(t.aspectStrength)) + "\n  }") +
           "\n}\n";
}

}  // namespace tilvara
