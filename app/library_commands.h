#pragma once

// File > Chart Library...: the chart library's dialog on the user's own
// library, a chart chosen there opened in the window, and every chart saved
// with File > Save or Save As kept in the library as well (a chart opened
// from the library updates its own row).

#include <string>

#include "base/prompter.h"

namespace vantaro {

class MainFrame;
class ChartDocument;

// Gives the command its handler and connects the save hook.  `libraryPath`
// empty: the user's own library (DefaultLibraryPath).
void InstallLibraryCommands(MainFrame& frame, ChartDocument& doc, Prompter& prompter,
                            const std::string& libraryPath = {});

}  // namespace vantaro
