#include <iostream>
#include <memory>

#include "chart/compute_chart.h"
#include "cli/birth_options.h"
#include "cli/chart_json.h"
#include "cli/chart_table.h"
#include "cli/commands.h"

namespace vantaro::cli {
namespace {

struct ChartCommand {
    ChartOptions options;
    bool json = false;
    bool given = false;
};

// Without a birth date the chart is a prasna chart: the present moment at the
// default location.
void MakePrasna(const ChartOptions& o, ChartRecord& chart, const PresentMoment& now) {
    chart.name = o.name.empty() ? "Prasna" : o.name;
    chart.place = chart.defaultPlace;
    chart.longitude = chart.defaultLongitude;
    chart.latitude = chart.defaultLatitude;
    chart.zoneName = chart.defaultZoneName;
    chart.zoneOffset = chart.defaultZoneOffset;
    chart.zoneHours = chart.zoneOffset / 60;
    chart.zoneMinutes = chart.zoneOffset % 60;
    chart.year = now.year;
    chart.month = now.month;
    chart.day = now.day;
    chart.hour = now.hour;
    chart.minute = now.minute;
    chart.second = now.second;
    chart.timeOfDay = chart.hour * 3600 + chart.minute * 60 + chart.second;
}

int RunChart(const ChartCommand& command) {
    ChartRecord chart;
    PresentMoment now;
    if (auto error = ApplyChartOptions(command.options, chart, true)) {
        std::cerr << "vantaro-cli chart: " << error->message << "\n";
        return 2;
    }
    if (auto error = ResolvePresentMoment(command.options, now)) {
        std::cerr << "vantaro-cli chart: " << error->message << "\n";
        return 2;
    }
    if (command.options.date.empty()) {
        // Apply the explicit birth options again over the prasna values.
        MakePrasna(command.options, chart, now);
        if (!command.options.lon.empty() || !command.options.lat.empty()) {
            ChartRecord typed;
            ApplyChartOptions(command.options, typed, true);
            if (!command.options.lon.empty()) chart.longitude = typed.longitude;
            if (!command.options.lat.empty()) chart.latitude = typed.latitude;
        }
    }
    ComputeChart(chart, now);
    if (command.json) {
        std::cout << ChartToJson(chart).dump(2) << "\n";
    } else {
        PrintChartTable(std::cout, chart);
    }
    return 0;
}

}  // namespace

void RegisterChartCommand(CLI::App& app, CommandRegistry& commands) {
    auto command = std::make_shared<ChartCommand>();
    CLI::App* sub = app.add_subcommand("chart", "Cast a chart and print it as a table or as JSON");
    AddChartOptions(*sub, command->options);
    sub->add_flag("--json", command->json, "Print the whole chart record as JSON");
    commands.Add(sub, [command] { return RunChart(*command); });
    // No subcommand: the chart of the present moment, as a table.
    commands.SetDefault([command] { return RunChart(*command); });
}

}  // namespace vantaro::cli
