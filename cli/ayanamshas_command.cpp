// vantaro-cli ayanamshas: the catalogue of ayanamshas, with the name
// --ayanamsha takes, the label, the ephemerides that compute each one and,
// for the Swiss Ephemeris library's modes, the library's mode number.

#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "engine/ayanamsha_catalogue.h"

namespace vantaro::cli {
namespace {

nlohmann::ordered_json CatalogueJson() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const AyanamshaEntry& entry : AyanamshaCatalogue()) {
        nlohmann::ordered_json item;
        item["name"] = entry.name;
        item["label"] = entry.label;
        item["modes"] = entry.PreciseOnly() ? nlohmann::ordered_json::array({"precise"})
                                            : nlohmann::ordered_json::array({"classic", "precise"});
        if (entry.sweMode >= 0) item["sweMode"] = entry.sweMode;
        list.push_back(item);
    }
    return list;
}

int RunAyanamshas(bool json) {
    if (json) {
        std::cout << CatalogueJson().dump(2) << "\n";
        return 0;
    }
    for (const AyanamshaEntry& entry : AyanamshaCatalogue()) {
        std::printf("%-30s %-36s %s\n", entry.name, entry.label, entry.PreciseOnly() ? "precise" : "classic, precise");
    }
    return 0;
}

}  // namespace

void RegisterAyanamshasCommand(CLI::App& app, CommandRegistry& commands) {
    auto json = std::make_shared<bool>(false);
    CLI::App* sub = app.add_subcommand(
        "ayanamshas", "List the ayanamshas: the names --ayanamsha takes, with the ephemerides that compute them");
    sub->add_flag("--json", *json, "Write a JSON array of {name, label, modes, sweMode}");
    commands.Add(sub, [json] { return RunAyanamshas(*json); });
}

}  // namespace vantaro::cli
