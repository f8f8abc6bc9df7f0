#include "app/library_commands.h"

#include <QFile>
#include <memory>
#include <optional>

#include "app/commands.h"
#include "app/main_frame.h"
#include "base/ui/prompt_text.h"
#include "document/ui/chart_document.h"
#include "library/chart_library.h"
#include "library/ui/chart_library_dialog.h"

namespace vantaro {
namespace {

struct LibraryLink {
    std::string path;
    // The library's row of the chart in the window, when it came from the
    // library or was kept there by a save.
    std::optional<int64_t> row;
};

}  // namespace

void InstallLibraryCommands(MainFrame& frame, ChartDocument& doc, Prompter& prompter, const std::string& libraryPath) {
    auto link = std::make_shared<LibraryLink>();
    link->path = libraryPath.empty() ? DefaultLibraryPath() : libraryPath;
    auto* document = &doc;
    auto* prompts = &prompter;
    auto* window = &frame;

    frame.SetHandler(command::kChartLibrary, [link, document, prompts, window] {
        auto opened = ChartLibrary::Open(link->path);
        if (!opened.ok()) {
            Warn(*prompts, QString::fromStdString(opened.status.Text()));
            return;
        }
        const PresentMoment now = document->Now();
        ChartLibraryDialog dialog(opened.value, document->Chart(), *prompts, CivilDate{now.month, now.day, now.year},
                                  window);
        std::optional<std::pair<BirthData, int64_t>> chosen;
        QObject::connect(&dialog, &ChartLibraryDialog::openChart, &dialog,
                         [&chosen](const BirthData& birth, qint64 id) { chosen.emplace(birth, id); });
        dialog.exec();
        if (chosen && document->ImportChart(chosen->first)) link->row = chosen->second;
    });

    // A chart that replaces the one in the window has no row until it is
    // saved (or was chosen in the library, which sets it after the load).
    QObject::connect(&doc, &ChartDocument::chartLoaded, &frame, [link] { link->row.reset(); });
    QObject::connect(&doc, &ChartDocument::chartSaved, &frame, [link, document, prompts](const QString& path) {
        if (!document->Settings().keepInLibrary) return;
        auto opened = ChartLibrary::Open(link->path);
        const ChartRecord& chart = document->Chart();
        const auto kept = opened.ok()
                              ? opened.value->Keep(chart, QFile::encodeName(path).toStdString(), chart, link->row)
                              : FileResult<int64_t>::Failure(opened.status);
        if (!kept.ok()) {
            Warn(*prompts, QStringLiteral("The chart was saved, but could not be kept in the chart library:\n%1")
                               .arg(QString::fromStdString(kept.status.Text())));
            return;
        }
        link->row = kept.value;
    });
}

}  // namespace vantaro
