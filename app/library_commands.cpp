/*
 * Keeps the chart in the window tied to a row of the chart library. The constructor hooks two
 * document signals: a load clears the remembered row, and a save keeps the saved chart in the
 * library. ChartLibrary opens the library and shows its dialog; a chart picked there is imported
 * and its row remembered. KeepSaved passes that remembered row to the library, so the next save of
 * the same chart goes to the same row.
 */
#include "app/library_commands.h"

#include <QFile>
#include <QWidget>
#include <utility>

#include "base/ui/prompt_text.h"
#include "document/ui/chart_document.h"
#include "library/chart_library.h"
#include "library/ui/chart_library_dialog.h"

namespace vantaro {

LibraryCommands::LibraryCommands(QWidget* window, ChartDocument& doc, Prompter& prompter,
                                 const std::string& libraryPath)
    : QObject(window),
      window_(window),
      doc_(doc),
      prompter_(prompter),
      path_(libraryPath.empty() ? DefaultLibraryPath() : libraryPath) {
    // A chart that replaces the one in the window has no row until it is
    // saved (or was chosen in the library, which sets it after the load).
    connect(&doc, &ChartDocument::chartLoaded, this, [this] { row_.reset(); });
    connect(&doc, &ChartDocument::chartSaved, this, [this](const QString& path) { KeepSaved(path); });
}

void LibraryCommands::ChartLibrary() {
    auto opened = ChartLibrary::Open(path_);
    if (!opened.ok()) {
        Warn(prompter_, QString::fromStdString(opened.status.Text()));
        return;
    }
    // The dialog gets the document's present moment as a civil date, built in month, day, year
    // order.
    const PresentMoment now = doc_.Now();
    ChartLibraryDialog dialog(opened.value, doc_.Chart(), prompter_, CivilDate{now.month, now.day, now.year}, window_);
    std::optional<std::pair<BirthData, int64_t>> chosen;
    // `chosen` lives on this stack frame; the connection's context is the dialog, so the slot is
    // gone once the dialog is destroyed at the end of this method.
    connect(&dialog, &ChartLibraryDialog::openChart, &dialog,
            [&chosen](const BirthData& birth, qint64 id) { chosen.emplace(birth, id); });
    dialog.exec();
    // The row is set after the import, since the chartLoaded handler clears it on a load.
    if (chosen && doc_.ImportChart(chosen->first)) row_ = chosen->second;
}

void LibraryCommands::KeepSaved(const QString& path) {
    // With keeping switched off nothing is written and the remembered row stays as it was.
    if (!doc_.Settings().keepInLibrary) return;
    auto opened = ChartLibrary::Open(path_);
    const ChartRecord& chart = doc_.Chart();
    // A library that fails to open becomes a failed result here, so both failures reach the one
    // warning below.
    const auto kept = opened.ok() ? opened.value->Keep(chart, QFile::encodeName(path).toStdString(), chart, row_)
                                  : FileResult<int64_t>::Failure(opened.status);
    if (!kept.ok()) {
        Warn(prompter_, QStringLiteral("The chart was saved, but could not be kept in the chart library:\n%1")
                            .arg(QString::fromStdString(kept.status.Text())));
        return;
    }
    row_ = kept.value;
}

}  // namespace vantaro
