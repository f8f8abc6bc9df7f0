// Times a Year x Minute scan from the triple transit dialog against the same
// scan by vantaro-cli triple-transit, and the longest time the dialog's event
// loop went without running while the scan ran.  Not a test: run it by hand
// on a quiet machine.
//
//   ttt_scan_bench [rounds]

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "entry/ui/date_fields.h"
#include "tests/support/scripted_prompter.h"
#include "tests/tools/ui/cli_chart.h"
#include "tests/tools/ui/scripted_print_dialogs.h"
#include "tools/ui/triple_transit_dialog.h"

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

// A measuring program: a failure ends it, as an uncaught exception does.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    using namespace vantaro;

    std::vector<double> dialogSeconds;
    std::vector<double> cliSeconds;
    double longestFrameMs = 0.0;
    int longFrames = 0;
    int frames = 0;
    // The same timer with the window idle: what the machine's load alone does.
    double idleLongestMs = 0.0;
    {
        QElapsedTimer sinceTick;
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            idleLongestMs = std::max(idleLongestMs, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        sinceTick.start();
        ticker.start();
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    for (int round = 0; round < rounds; ++round) {
        TripleTransitContext context;
        context.chart = testing::CliChart();
        context.now = testing::CliNow();
        testing::ScriptedPrompter prompter;
        testing::ScriptedPrintDialogs print;
        TripleTransitDialog dialog(context, prompter, print);
        dialog.show();
        dialog.dateFields()->setDate(CivilDate{1, 1, 2026});
        dialog.intervalList()->setCurrentText(QStringLiteral("Minute"));
        dialog.spanList()->setCurrentText(QStringLiteral("Year"));

        // A timer every 5 ms: the longest gap between its ticks is the longest
        // time the window could not repaint or take a click.
        QElapsedTimer sinceTick;
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const double ms = sinceTick.nsecsElapsed() / 1e6;
            longestFrameMs = std::max(longestFrameMs, ms);
            ++frames;
            if (ms > 50.0) ++longFrames;
            sinceTick.restart();
        });
        QSignalSpy finished(&dialog, &TripleTransitDialog::scanFinished);
        QElapsedTimer scan;
        scan.start();
        sinceTick.start();
        ticker.start();
        dialog.goButton()->click();
        if (!finished.wait(600000) || !finished.front().front().toBool()) {
            std::fprintf(stderr, "the dialog's scan did not finish\n");
            return 1;
        }
        dialogSeconds.push_back(scan.nsecsElapsed() / 1e9);
        ticker.stop();

        QElapsedTimer cli;
        cli.start();
        const nlohmann::json json = testing::RunCliJson("triple-transit",
                                                        "--start 2026-01-01 --span year --interval minute");
        cliSeconds.push_back(cli.nsecsElapsed() / 1e9);
        if (json.is_null() || json["dayFaces"] != nlohmann::json(dialog.results().dayFaces)) {
            std::fprintf(stderr, "the dialog's faces differ from the command's\n");
            return 1;
        }
        std::printf("round %d: dialog %.2f s, vantaro-cli %.2f s\n", round + 1, dialogSeconds.back(),
                    cliSeconds.back());
    }
    std::printf("median: dialog %.2f s, vantaro-cli %.2f s (dialog/cli %.3f)\n", Median(dialogSeconds),
                Median(cliSeconds), Median(dialogSeconds) / Median(cliSeconds));
    std::printf(
        "event loop during the scans: longest gap %.1f ms, %d of %d gaps over 50 ms; "
        "idle window, 3 s: longest gap %.1f ms\n",
        longestFrameMs, longFrames, frames, idleLongestMs);
    return 0;
}
