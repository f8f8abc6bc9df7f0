// vantaro-cli kp: the Krishnamurti Paddhati tables of a chart or of a horary
// number: Placidus cusps and planets with their lords, the significators of
// the houses and the ruling planets of the present moment.

#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "analysis/kp.h"
#include "chart/names.h"
#include "cli/birth_options.h"
#include "cli/commands.h"
#include "cli/kp_moment.h"
#include "cli/terminal_output.h"
#include "reports/kp_text.h"

namespace vantaro::cli {
namespace {

// Holds what the kp options parse into. RegisterKpCommand owns it through a shared_ptr that the
// run callback captures, so the values CLI11 writes are still alive when RunKp reads them.
struct KpCommand {
    ChartOptions options;
    // Because presence is tracked apart from content, `--horary ""` still reaches ParseHorary and
    // is refused there instead of being read as no horary.
    std::optional<std::string> horary;  // given even when empty
    bool json = false;
};

// Writes the message, prefixed with the command name, to standard error and hands the status back,
// so each caller can return Fail(...) in one step.
int Fail(const std::string& message, int status) {
    std::cerr << "vantaro-cli kp: " << message << "\n";
    return status;
}

// A horary number: digits only, 1..249.
bool ParseHorary(const std::string& text, int& number) {
    // The three-character cap keeps the digit sum small enough not to overflow before the range
    // check.
    if (text.empty() || text.size() > 3) return false;
    // number is an out-parameter, so it is reset here rather than trusting the caller's value.
    number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    // Leading zeros pass: "007" reads as 7. "0" and "000" fail the lower bound.
    return number >= 1 && number <= kKpDivisionCount;
}

// Every planet name in the JSON output is the English full name, whatever the chart's language.
std::string Name(int body) { return BodyFullName(body, kEnglish); }

nlohmann::ordered_json Names(const std::vector<int>& bodies) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int b : bodies) list.push_back(Name(b));
    return list;
}

// Fills one cusp or planet row in a fixed key order: the longitude first, then the sign, then the
// chain of lords from sign lord down to sub-sub lord.
void AddLords(nlohmann::ordered_json& row, const KpPoint& point) {
    row["longitude"] = point.Degrees();
    row["sign"] = KpSignName(point.lords.sign);
    row["signLord"] = Name(point.lords.signLord);
    row["starLord"] = Name(point.lords.starLord);
    row["subLord"] = Name(point.lords.subLord);
    row["subSubLord"] = Name(point.lords.subSubLord);
}

// Builds the JSON document in the order the keys are set, because ordered_json keeps insertion
// order. Array position 0..11 is reported as house 1..12 in both the cusp and significator lists.
nlohmann::ordered_json KpJson(const KpChart& chart, const KpRulingPlanets& ruling) {
    nlohmann::ordered_json out;
    out["houseSystem"] = "placidus";
    nlohmann::ordered_json cusps = nlohmann::ordered_json::array();
    for (int h = 0; h < 12; ++h) {
        nlohmann::ordered_json row;
        row["house"] = h + 1;
        AddLords(row, chart.cusps[static_cast<size_t>(h)]);
        cusps.push_back(row);
    }
    out["cusps"] = cusps;
    nlohmann::ordered_json planets = nlohmann::ordered_json::array();
    // Only bodies 1 through 9 are listed. Index 0 of chart.bodies and chart.house is never
    // emitted.
    for (int b = 1; b < 10; ++b) {
        nlohmann::ordered_json row;
        row["planet"] = Name(b);
        AddLords(row, chart.bodies[static_cast<size_t>(b)]);
        row["house"] = chart.house[static_cast<size_t>(b)];
        planets.push_back(row);
    }
    out["planets"] = planets;
    nlohmann::ordered_json significators = nlohmann::ordered_json::array();
    for (int h = 0; h < 12; ++h) {
        const KpSignificators& s = chart.significators[static_cast<size_t>(h)];
        nlohmann::ordered_json row;
        row["house"] = h + 1;
        // Each significator group a..d becomes a list of planet names, in the order the vector
        // holds them.
        row["a"] = Names(s.a);
        row["b"] = Names(s.b);
        row["c"] = Names(s.c);
        row["d"] = Names(s.d);
        significators.push_back(row);
    }
    out["significators"] = significators;
    nlohmann::ordered_json rp;
    rp["dayLord"] = Name(ruling.dayLord);
    rp["ascSignLord"] = Name(ruling.ascSignLord);
    rp["ascStarLord"] = Name(ruling.ascStarLord);
    rp["moonSignLord"] = Name(ruling.moonSignLord);
    rp["moonStarLord"] = Name(ruling.moonStarLord);
    out["rulingPlanets"] = rp;
    return out;
}

// Prints the ruling moment as YYYY-MM-DD hh:mm:ss; snprintf keeps it within the 64-byte buffer.
std::string MomentText(const BirthData& m) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", m.year, m.month, m.day, m.hour, m.minute,
                  m.second);
    return text;
}

int RunKp(const KpCommand& command) {
    int horary = 0;
    // The horary number is checked before the chart is prepared, so a bad --horary fails with
    // kExitBadInput without any chart work.
    if (command.horary && !ParseHorary(*command.horary, horary)) {
        return Fail("--horary: '" + *command.horary + "' is not a horary number; expected 1..249", kExitBadInput);
    }
    ChartRecord chart;
    PresentMoment now;
    if (auto error = PrepareChart(command.options, chart, now)) return Fail(error->message, error->exitStatus);

    KpChart kp;
    // With no --horary, horary is still 0 here, and that is the value ComputeKp receives. Any
    // status other than kDone is reported with a message that may depend on the chart's latitude.
    const KpStatus status = ComputeKp(chart, chart, horary, kp);
    if (status != KpStatus::kDone) return Fail(KpStatusMessage(status, chart.latitude), kExitBadInput);
    // The ruling planets use their own moment, built from the chart and the parsed present moment,
    // not from the birth time.
    const BirthData moment = KpRulingMoment(chart, command.options, now);
    KpRulingPlanets ruling;
    // Any failure here is reported with the ephemeris-failure message.
    if (!ComputeRulingPlanets(moment, chart, ruling)) {
        return Fail(KpStatusMessage(KpStatus::kEphemerisFailed, chart.latitude), kExitBadInput);
    }
    if (command.json) {
        std::cout << TerminalJson(KpJson(kp, ruling)) << "\n";
        return 0;
    }
    // The tables and the ruling-planet block are joined into one string before TerminalText
    // processes it.
    std::cout << TerminalText(KpTablesText(kp, chart.language) +
                              KpRulingPlanetsText(ruling, MomentText(moment), chart.language));
    return 0;
}

}  // namespace

void RegisterKpCommand(CLI::App& app, CommandRegistry& commands) {
    // The ayanamsha is set before AddChartOptions binds the options to this struct, which makes
    // krishnamurti the kp command's starting value.
    auto command = std::make_shared<KpCommand>();
    command->options.ayanamsha = "krishnamurti";
    CLI::App* sub = app.add_subcommand(
        "kp", "Krishnamurti Paddhati: Placidus cusps, star, sub and sub-sub lords, significators, ruling planets");
    AddChartOptions(*sub, command->options);
    sub->add_option("--horary", command->horary,
                    "Horary number 1..249: cusp 1 at the start of that division, at the chart's moment and place");
    sub->add_flag("--json", command->json, "Print the cusps, planets, significators and ruling planets as JSON");
    commands.Add(sub, [command] { return RunKp(*command); });
}

}  // namespace vantaro::cli
