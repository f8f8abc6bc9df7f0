// The atlas dialog opened with no text typed, over the shipped atlas of
// every place of the world place list (141,103 rows): the search of the
// file and the list shown, until the dialog has been laid out and painted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>

#include "atlas/ui/atlas_dialog.h"
#include "base/prompter.h"

namespace vantaro {
namespace {

// Says nothing and chooses nothing: the dialog only informs here.
class SilentPrompter : public Prompter {
public:
    void Message(Tone, const std::string&, const std::string&) override {}
    Answer Ask(const Question&) override { return Answer::kCancel; }
    std::string ChooseFileToOpen(const FileChoice&) override { return {}; }
    SaveTarget ChooseFileToSave(const FileChoice&) override { return {}; }
    std::string ChooseFolder(const std::string&, const std::string&) override { return {}; }
    std::optional<RgbColor> ChooseColor(const RgbColor&) override { return std::nullopt; }
};

void BM_AtlasDialogEveryPlace(benchmark::State& state) {
    SilentPrompter prompter;
    int rows = 0;
    for (auto _ : state) {
        AtlasDialog dialog(VANTARO_SHIPPED_ATLAS_FOLDER, "Atlas.vta", QString(), prompter);
        dialog.Open();
        dialog.show();
        QApplication::processEvents();
        dialog.grab();
        rows = dialog.placeList()->model()->rowCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_AtlasDialogEveryPlace)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vantaro

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
