// vantaro-cli varsha: the annual chart of a year (the sidereal solar return
// read by the Tajaka rules); vantaro-cli sade-sati: the spans of Saturn's
// passage through the 12th, 1st and 2nd signs from the natal Moon.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "analysis/sade_sati.h"
#include "analysis/varshaphala.h"
#include "chart/engine_for.h"
#include "chart/kp_lords.h"
#include "chart/names.h"
#include "cli/birth_options.h"
#include "cli/commands.h"
#include "cli/terminal_output.h"
#include "engine/swiss_ephemeris.h"

namespace vantaro::cli {
namespace {

// The inclusive range of years accepted by --year, --from and --to; each out-of-range value is
// reported with YearRangeMessage.
constexpr int kFirstYear = 1600;
constexpr int kLastYear = 2400;
constexpr int kHighestResidenceLatitude = 89 * 60;  // arc-minutes

// Options of the varsha command. `year` has no default and stays empty unless given. The `at*`
// strings stay empty unless given, and ResidenceOf falls back to the birth place and zone for each
// empty one.
struct VarshaCommand {
    ChartOptions options;
    std::optional<int> year;
    std::string atLat;
    std::string atLon;
    std::string atUtcOffset;
    bool json = false;
};

// Options of the sade-sati command. An absent `from` becomes the birth year and an absent `to`
// becomes 100 years on; RunSadeSati decides both.
struct SadeSatiCommand {
    ChartOptions options;
    std::optional<int> from;
    std::optional<int> to;
    bool json = false;
};

// Writes the prefixed message to stderr and returns the status, so callers can end with `return
// Fail(...)`.
int Fail(const char* command, const std::string& message, int status) {
    std::cerr << "vantaro-cli " << command << ": " << message << "\n";
    return status;
}

std::string Name(int body) { return BodyFullName(body, kEnglish); }

// Formats a UT Julian day through UtClock as year-month-day, 'T', the time to the second, and a
// 'Z' suffix.
std::string UtText(double julianDayUt) {
    const ClockReading r = UtClock(julianDayUt);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", r.year, r.month, r.day, r.hour, r.minute,
                  r.second);
    return text;
}

std::string YearRangeMessage(const char* option, int year) {
    return std::string(option) + ": " + std::to_string(year) + " is outside the years " + std::to_string(kFirstYear) +
           ".." + std::to_string(kLastYear);
}

// The residence: the birth place and zone unless --at-* says otherwise.
std::optional<OptionError> ResidenceOf(const VarshaCommand& c, const ChartRecord& chart, Residence& at) {
    // Every field starts from the birth chart, and each non-empty --at-* option overrides only its
    // own field. Latitude alone is bounded here: 89 × 60 = 5340 arc-minutes either way.
    at = {chart.longitude, chart.latitude, chart.zoneOffset};
    if (!c.atLon.empty() && !ParseLongitude(c.atLon, at.longitude)) {
        return OptionError{"--at-lon: '" + c.atLon +
                           "' is not a longitude; expected 77E13, 122W03 or decimal degrees east positive"};
    }
    if (!c.atLat.empty()) {
        if (!ParseLatitude(c.atLat, at.latitude)) {
            return OptionError{"--at-lat: '" + c.atLat +
                               "' is not a latitude; expected 28N40, 37S54 or decimal degrees north positive"};
        }
        if (at.latitude > kHighestResidenceLatitude || at.latitude < -kHighestResidenceLatitude) {
            return OptionError{"--at-lat: '" + c.atLat + "' lies beyond 89 degrees north or south"};
        }
    }
    if (!c.atUtcOffset.empty() && !ParseUtcOffset(c.atUtcOffset, at.zoneOffset)) {
        return OptionError{"--at-utc-offset: '" + c.atUtcOffset + "' is not a zone; expected +HH:MM or -HH:MM"};
    }
    return std::nullopt;
}

nlohmann::ordered_json BalaJson(const PanchavargiyaBala& b) {
    nlohmann::ordered_json row;
    row["kshetra"] = b.kshetra;
    row["uchcha"] = b.uchcha;
    row["hadda"] = b.hadda;
    row["drekkana"] = b.drekkana;
    row["navamsha"] = b.navamsha;
    row["total"] = b.total;
    return row;
}

// Builds the JSON form of an annual chart, keeping the same sections in the same order as
// AnnualText.
nlohmann::ordered_json AnnualJson(const AnnualChart& a) {
    nlohmann::ordered_json out;
    out["age"] = a.age;
    out["returnMoment"] = UtText(a.returnMoment);
    out["ascendant"] = a.ascendant;
    nlohmann::ordered_json planets = nlohmann::ordered_json::array();
    // Indices 1 through 9 of the longitudes, signs and houses are emitted, with each index passed
    // to Name as a body number; index 0 is not output.
    for (size_t b = 1; b < 10; ++b) {
        nlohmann::ordered_json row;
        row["planet"] = Name(static_cast<int>(b));
        row["longitude"] = a.longitudes[b];
        row["sign"] = KpSignName(a.signs[b]);
        row["house"] = a.houses[b];
        planets.push_back(row);
    }
    out["planets"] = planets;
    // Muntha is given as a sign name with its house in the annual chart.
    out["muntha"] = {{"sign", KpSignName(a.munthaSign)}, {"house", a.munthaHouse}};
    nlohmann::ordered_json offices;
    offices["munthaLord"] = Name(a.offices.munthaLord);
    offices["birthAscendantLord"] = Name(a.offices.birthAscendantLord);
    offices["annualAscendantLord"] = Name(a.offices.annualAscendantLord);
    offices["triRashiPati"] = Name(a.offices.triRashiPati);
    offices["sunMoonLord"] = Name(a.offices.sunMoonLord);
    out["officeBearers"] = offices;
    out["yearLord"] = Name(a.yearLord.planet);
    nlohmann::ordered_json bala;
    // The bala array is indexed by body number and covers kSun through kSaturn inclusive, each
    // keyed by the planet's name.
    for (int p = kSun; p <= kSaturn; ++p) bala[Name(p)] = BalaJson(a.bala[static_cast<size_t>(p)]);
    out["panchavargiyaBala"] = bala;
    nlohmann::ordered_json mudda = nlohmann::ordered_json::array();
    for (const MuddaPeriod& m : a.mudda) {
        nlohmann::ordered_json row;
        // Mudda periods store a dasha lord, which DashaLordBody turns into a body number before
        // naming.
        row["lord"] = Name(DashaLordBody(m.lord));
        row["start"] = UtText(m.start);
        row["end"] = UtText(m.end);
        mudda.push_back(row);
    }
    out["muddaDasha"] = mudda;
    nlohmann::ordered_json aspects = nlohmann::ordered_json::array();
    for (const TajakaAspect& t : a.aspects) {
        nlohmann::ordered_json row;
        row["from"] = Name(t.from);
        row["to"] = Name(t.to);
        row["aspect"] = TajakaAspectName(t.kind);
        row["orb"] = t.orb;
        row["applying"] = t.applying;
        aspects.push_back(row);
    }
    out["tajakaAspects"] = aspects;
    return out;
}

// Renders a longitude as degrees within the sign, the sign abbreviation, and minutes and seconds,
// all from one rounded count of arc-seconds. For example, 45.5 degrees gives 163800 seconds, which
// is sign 1 (163800 / 108000), 55800 seconds into it, and prints as "15 <sign 1> 30'00"".
std::string Dms(double degrees) {
    // Rounding happens before the modulo 360 × 3600, so 359.99999 degrees wraps to 0 of the first
    // sign rather than printing 30 degrees.
    const auto seconds = static_cast<long>(std::llround(degrees * 3600.0)) % (360L * 3600L);
    // 30 × 3600 = 108000 arc-seconds make one sign; the remainder is the position within the sign,
    // and the quotient is the sign index.
    const long within = seconds % (30L * 3600L);
    char text[32];
    std::snprintf(text, sizeof text, "%2ld %s %02ld'%02ld\"", within / 3600,
                  SignAbbrev3(static_cast<int>(seconds / 108000L), kEnglish).c_str(), (within / 60) % 60, within % 60);
    return text;
}

// Builds the whole text report in one string, so the caller hands it to TerminalText in a single
// piece.
std::string AnnualText(const AnnualChart& a) {
    std::string out;
    // Each section line is formatted into this fixed buffer; snprintf truncates any longer line to
    // the buffer size.
    char line[320];
    std::snprintf(line, sizeof line, "Annual chart %d, age %d\nReturn %s (%s)\nAscendant %s\n\n", a.year, a.age,
                  UtText(a.returnMoment).c_str(), a.dayReturn ? "day" : "night", Dms(a.ascendant).c_str());
    out += line;
    out += "Planet    Longitude      House\n";
    for (size_t b = 1; b < 10; ++b) {
        std::snprintf(line, sizeof line, "%-9s %s  %2d\n", Name(static_cast<int>(b)).c_str(),
                      Dms(a.longitudes[b]).c_str(), a.houses[b]);
        out += line;
    }
    std::snprintf(line, sizeof line, "\nMuntha %s, house %d\n", KpSignName(a.munthaSign), a.munthaHouse);
    out += line;
    // The label for the sixth office-bearer depends on dayReturn: the Sun's sign lord for a day
    // return, the Moon's for a night return.
    std::snprintf(line, sizeof line,
                  "Office-bearers: Muntha lord %s, birth Ascendant lord %s, annual Ascendant lord %s, "
                  "Tri-rashi pati %s, %s %s\nYear lord %s (%s)\n\n",
                  Name(a.offices.munthaLord).c_str(), Name(a.offices.birthAscendantLord).c_str(),
                  Name(a.offices.annualAscendantLord).c_str(), Name(a.offices.triRashiPati).c_str(),
                  a.dayReturn ? "Sun-sign lord" : "Moon-sign lord", Name(a.offices.sunMoonLord).c_str(),
                  Name(a.yearLord.planet).c_str(), YearLordRuleText(a.yearLord.rule));
    out += line;
    out += "Pancha-vargiya bala  Kshetra  Uchcha  Hadda  Drekkana  Navamsha  Total\n";
    for (int p = kSun; p <= kSaturn; ++p) {
        const PanchavargiyaBala& b = a.bala[static_cast<size_t>(p)];
        std::snprintf(line, sizeof line, "%-19s %8.3f %7.3f %6.3f %9.3f %9.3f %6.3f\n", Name(p).c_str(), b.kshetra,
                      b.uchcha, b.hadda, b.drekkana, b.navamsha, b.total);
        out += line;
    }
    out += "\nMudda dasha\n";
    for (const MuddaPeriod& m : a.mudda) {
        std::snprintf(line, sizeof line, "%-8s %s  %s\n", Name(DashaLordBody(m.lord)).c_str(), UtText(m.start).c_str(),
                      UtText(m.end).c_str());
        out += line;
    }
    out += "\nTajaka aspects\n";
    for (const TajakaAspect& t : a.aspects) {
        std::snprintf(line, sizeof line, "%-8s %-11s %-8s orb %6.3f %s\n", Name(t.from).c_str(),
                      TajakaAspectName(t.kind), Name(t.to).c_str(), t.orb, t.applying ? "applying" : "separating");
        out += line;
    }
    return out;
}

// Checks run from cheapest to dearest. The year is checked before the chart is prepared, the birth
// year only after PrepareChart provides it, and the residence before the annual chart is computed.
int RunVarsha(const VarshaCommand& c) {
    constexpr const char* kName = "varsha";
    // --year is not marked required at registration, so its absence is reported here with
    // kExitBadInput.
    if (!c.year) return Fail(kName, "--year: the year of the annual chart is needed", kExitBadInput);
    if (*c.year < kFirstYear || *c.year > kLastYear)
        return Fail(kName, YearRangeMessage("--year", *c.year), kExitBadInput);
    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(c.options, chart, now)) return Fail(kName, error->message, error->exitStatus);
    if (*c.year < chart.year) {
        return Fail(kName,
                    "--year: " + std::to_string(*c.year) + " lies before the birth year " + std::to_string(chart.year),
                    kExitBadInput);
    }
    Residence at;
    if (auto error = ResidenceOf(c, chart, at)) return Fail(kName, error->message, error->exitStatus);
    AnnualChart annual;
    // Any status other than kDone is reported with PreciseMomentFailure and the file-problem exit
    // status.
    if (ComputeAnnualChart(chart, chart, *c.year, at, annual) != VarshaStatus::kDone) {
        return Fail(kName, PreciseMomentFailure(), kExitFileProblem);
    }
    if (c.json) {
        std::cout << TerminalJson(AnnualJson(annual)) << "\n";
        return 0;
    }
    std::cout << TerminalText(AnnualText(annual));
    return 0;
}

// The years are validated before the chart is prepared, the window defaults are resolved after
// casting, and then the span search runs.
int RunSadeSati(const SadeSatiCommand& c) {
    constexpr const char* kName = "sade-sati";
    // Only the years actually given are range-checked; an absent optional is skipped.
    for (const auto& [option, year] : {std::pair{"--from", c.from}, std::pair{"--to", c.to}}) {
        if (year && (*year < kFirstYear || *year > kLastYear))
            return Fail(kName, YearRangeMessage(option, *year), kExitBadInput);
    }
    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(c.options, chart, now)) return Fail(kName, error->message, error->exitStatus);
    if (auto error = CastChart(chart, now)) return Fail(kName, error->message, error->exitStatus);
    const int from = c.from.value_or(chart.year);
    // The default end is 100 years after the start, capped at kLastYear: a start of 1990 gives
    // 2090, while 2350 gives 2400.
    const int to = c.to.value_or(std::min(kLastYear, from + 100));
    // This catches a --to given alone that lies before the birth year, as well as an explicit
    // reversed pair.
    if (to < from) {
        return Fail(kName, "--to: " + std::to_string(to) + " lies before --from " + std::to_string(from),
                    kExitBadInput);
    }
    bool ok = false;
    // The natal Moon's sign index is its arc-seconds divided by 108000. The window runs from 1
    // January of `from` to 1 January of `to + 1`, so the last year is covered whole. `ok` reports
    // whether the search succeeded, and a failure becomes a file-problem exit.
    const std::vector<SadeSatiSpan> spans = SadeSatiSpans(EngineFor(chart), chart.positionSeconds[kMoon] / 108000,
                                                          DayNumber(1, 1, from), DayNumber(1, 1, to + 1), ok);
    if (!ok) return Fail(kName, PreciseMomentFailure(), kExitFileProblem);
    if (c.json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const SadeSatiSpan& s : spans) {
            nlohmann::ordered_json row;
            row["phase"] = SadeSatiPhaseName(s.phase);
            row["start"] = UtText(s.start);
            row["end"] = UtText(s.end);
            list.push_back(row);
        }
        std::cout << TerminalJson(list) << "\n";
        return 0;
    }
    std::string out = "Sade Sati, the natal Moon in " + std::string(KpSignName(chart.positionSeconds[kMoon] / 108000)) +
                      ", " + std::to_string(from) + ".." + std::to_string(to) + " (UT)\n";
    for (const SadeSatiSpan& s : spans) {
        char line[96];
        std::snprintf(line, sizeof line, "%-8s %s  %s\n", SadeSatiPhaseName(s.phase), UtText(s.start).c_str(),
                      UtText(s.end).c_str());
        out += line;
    }
    // An empty result still prints the header, followed by an explicit line instead of nothing.
    if (spans.empty()) out += "None in these years\n";
    std::cout << TerminalText(out);
    return 0;
}

}  // namespace

// Each command's option struct is owned by a shared_ptr that its run lambda captures, so the
// storage outlives registration.
void RegisterVarshaCommands(CLI::App& app, CommandRegistry& commands) {
    auto varsha = std::make_shared<VarshaCommand>();
    CLI::App* sub = app.add_subcommand(
        "varsha", "The annual chart of a year: solar return, Muntha, year lord, Pancha-vargiya bala, Mudda dasha");
    AddChartOptions(*sub, varsha->options);
    sub->add_option("--year", varsha->year, "The year of the annual chart, 1600..2400, not before the birth");
    sub->add_option("--at-lat", varsha->atLat,
                    "Latitude of the residence (default the birth place), within 89 degrees");
    sub->add_option("--at-lon", varsha->atLon, "Longitude of the residence (default the birth place)");
    sub->add_option("--at-utc-offset", varsha->atUtcOffset, "Zone of the residence, +HH:MM east (default the birth's)");
    sub->add_flag("--json", varsha->json, "Print the annual chart as JSON");
    commands.Add(sub, [varsha] { return RunVarsha(*varsha); });

    auto sadeSati = std::make_shared<SadeSatiCommand>();
    CLI::App* sati = app.add_subcommand(
        "sade-sati", "The spans of Saturn in the 12th, 1st and 2nd signs from the natal Moon, in UT");
    AddChartOptions(*sati, sadeSati->options);
    sati->add_option("--from", sadeSati->from, "First year of the window, 1600..2400 (default the birth year)");
    sati->add_option("--to", sadeSati->to, "Last year of the window, inclusive (default 100 years on)");
    sati->add_flag("--json", sadeSati->json, "Print the spans as JSON");
    commands.Add(sati, [sadeSati] { return RunSadeSati(*sadeSati); });
}

}  // namespace vantaro::cli
