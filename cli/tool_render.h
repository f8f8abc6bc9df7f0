#pragma once

// vantaro-cli render --graphical-ephemeris and --ephemeris-print: the
// graphical ephemeris in one of its four layouts and the printed ephemeris
// page, as PNG, SVG or PDF.

#include <CLI/CLI.hpp>
#include <string>

#include "cli/birth_options.h"
#include "display/ui/picture_writer.h"

namespace vantaro::cli {

struct ToolRenderOptions {
    bool graphicalEphemeris = false;
    bool ephemerisPrint = false;
    int mode = 0;                   // graphical ephemeris mode 0..4
    std::string layout = "screen";  // screen | screen-vertical | horizontal | vertical
    std::string step = "daily";     // the printed ephemeris's step

    bool Requested() const { return graphicalEphemeris || ephemerisPrint; }
};

void AddToolRenderOptions(CLI::App& sub, ToolRenderOptions& tools);

// Draws the requested tool picture into `output`.  `size` is WIDTHxHEIGHT or
// empty for the picture's own size; `start` the first date (empty: today);
// `paper` the sheet of a printed page written as PDF.
// Needs a QGuiApplication.  Returns the exit status: 0, 1 (not written) or 2.
int RunToolRender(const ToolRenderOptions& tools, const ChartOptions& options, const std::string& start,
                  const std::string& output, const std::string& size, const std::string& dateFormat, Paper paper);

}  // namespace vantaro::cli
