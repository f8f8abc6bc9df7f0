#pragma once

// File > Chart Library...: the chart library's dialog on the user's own
// library, a chart chosen there opened in the window, and every chart saved
// with File > Save or Save As kept in the library as well (a chart opened
// from the library updates its own row).

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace vantaro {

class ChartDocument;
class Prompter;

class LibraryCommands : public QObject {
public:
    // Connects the save hook.  `libraryPath` empty: the user's own library
    // (DefaultLibraryPath).  `doc` and `prompter` must outlive the commands.
    LibraryCommands(QWidget* window, ChartDocument& doc, Prompter& prompter, const std::string& libraryPath = {});

    // The library's dialog; a chart chosen there replaces the window's.
    void ChartLibrary();

private:
    void KeepSaved(const QString& path);

    QWidget* window_;
    ChartDocument& doc_;
    Prompter& prompter_;
    std::string path_;
    // The library's row of the chart in the window, when it came from the
    // library or was kept there by a save.
    std::optional<int64_t> row_;
};

}  // namespace vantaro
