#pragma once

// One chart for the dialog tests and the same chart as vantaro-cli options:
// New Delhi, 15 August 1947, 0h local time, with New Delhi as the default
// location where the transit charts are cast.

#include <QString>
#include <nlohmann/json.hpp>
#include <string>

#include "casting/compute_chart.h"
#include "tests/support/charts.h"
#include "tests/support/run_program.h"

namespace vantaro::testing {

inline const char* const kCliChart =
    "--name Delhi --date 1947-08-15 --time 00:00 --utc-offset +05:30 --lon 77E13 --lat 28N40 "
    "--default-lon 77E13 --default-lat 28N40 --default-utc-offset +05:30 --now 2026-12-12T10:00:00";

inline PresentMoment CliNow() { return Moment(2026, 12, 12, 10, 0); }

inline ChartRecord CliChart() {
    ChartRecord chart = NewDelhi1947();
    chart.defaultLongitude = chart.longitude;
    chart.defaultLatitude = chart.latitude;
    chart.defaultZoneOffset = chart.zoneOffset;
    ComputeChart(chart, CliNow());
    return chart;
}

// Runs `vantaro-cli <command> <chart> <args> --json` and parses its output;
// a null value when it failed.
inline nlohmann::json RunCliJson(const std::string& command, const std::string& args) {
    const ProgramRun run = RunProgram(VANTARO_CLI_PATH, command + " " + kCliChart + " " + args + " --json");
    if (run.status != 0) return nullptr;
    return nlohmann::json::parse(run.out, nullptr, false);
}

}  // namespace vantaro::testing
