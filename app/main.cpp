// vantaro: the main chart program.
//
//   vantaro [FILE.vto] [--now YYYY-MM-DDTHH:MM:SS] [--quit-after-paint]
//
// --now fixes the present moment for the run (prasna and transit charts,
// the dasha pane's present period), for reproducible screenshots and tests;
// it is a clock time of the default location.  Without it the computer's
// clock is read in UT and shown in the default location's zone.
// --quit-after-paint prints the milliseconds from the start of main to the
// first painted window with its chart, and quits.

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "app/atlas_commands.h"
#include "app/file_commands.h"
#include "app/main_frame.h"
#include "app/program_window.h"
#include "app/qt_file_services.h"
#include "app/tool_commands.h"
#include "atlas/tz/present_moment.h"
#include "base/ui/qt_prompter.h"
#include "base/ui/start_message.h"
#include "base/ui/startup_options.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "entry/iso_date_time.h"
#include "entry/ui/locale_date_text.h"

namespace {

void SetNames() {
    QCoreApplication::setOrganizationName(QStringLiteral("Vantaro"));
    QCoreApplication::setApplicationName(QStringLiteral("Vantaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTARO_VERSION));
}

void Describe(QCommandLineParser& parser, const QCommandLineOption& nowOption, const QCommandLineOption& quitOption) {
    parser.setApplicationDescription(QStringLiteral("Vedic astrology: the main chart program."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A chart file (.vto) to open."),
                                 QStringLiteral("[FILE]"));
    parser.addOption(nowOption);
    parser.addOption(quitOption);
}

}  // namespace

int main(int argc, char* argv[]) {
    // A file-size limit makes a save fail with its reason instead of ending
    // the program in the middle of the write.
    std::signal(SIGXFSZ, SIG_IGN);
    QElapsedTimer startup;
    startup.start();
    const QCommandLineOption nowOption(
        QStringLiteral("now"),
        QStringLiteral("The present moment as a clock time of the default location (without it: now, from the "
                       "computer's clock, in the default location's zone)."),
        QStringLiteral("YYYY-MM-DDTHH:MM:SS"));
    const QCommandLineOption quitOption(QStringLiteral("quit-after-paint"),
                                        QStringLiteral("Print the start-up time in milliseconds and quit."));
    // The help text and the version need no window.
    if (vantaro::AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication core(argc, argv);
        SetNames();
        QCommandLineParser parser;
        Describe(parser, nowOption, quitOption);
        parser.process(core);  // prints the text and ends the program
        return 0;
    }

    QApplication app(argc, argv);
    SetNames();
    QApplication::setApplicationDisplayName(QStringLiteral("Vantaro"));
    // Ties the window to its desktop entry (name and icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantaro.Vantaro"));

    QCommandLineParser parser;
    Describe(parser, nowOption, quitOption);
    parser.process(app);

    std::optional<vantaro::PresentMoment> fixedNow;
    if (parser.isSet(nowOption)) {
        vantaro::PresentMoment moment;
        if (!vantaro::ParseDateTime(parser.value(nowOption).toStdString(), moment)) {
            std::fprintf(stderr, "vantaro: --now must be YYYY-MM-DDTHH:MM:SS\n");
            return 2;
        }
        if (const std::string problem = vantaro::MomentYearProblem(moment.year); !problem.empty()) {
            std::fprintf(stderr, "vantaro: --now: %s\n", problem.c_str());
            return 2;
        }
        moment.text = vantaro::LocaleMomentText(moment);
        fixedNow = moment;
    }

    vantaro::SettingsStore settings;
    vantaro::QtPrompter prompter;
    vantaro::ChartDocument doc(settings, prompter, fixedNow);
    // A first start (no default location stored): the place the computer's
    // time zone names stands in for it, said once in the status bar.
    std::string startMessage;
    if (!doc.HasStoredDefaultLocation()) {
        startMessage = vantaro::DefaultLocationFromSystemZone(doc, vantaro::SystemZoneId());
    }
    vantaro::ProgramWindow window(doc, prompter);
    vantaro::MainFrame& frame = window.frame();
    prompter.SetParent(&frame);  // the boxes open over the window

    const QStringList files = parser.positionalArguments();
    if (files.isEmpty() || !doc.OpenStartupFile(files.constFirst())) doc.NewDocument();
    if (!startMessage.empty()) {
        vantaro::ShowStartMessage(frame.statusBar(), QString::fromStdString(startMessage), &doc,
                                  &vantaro::ChartDocument::defaultLocationChanged);
    }

    if (parser.isSet(quitOption)) {
        QObject::connect(&frame, &vantaro::MainFrame::firstPainted, &app, [&] {
            std::printf("%lld\n", static_cast<long long>(startup.elapsed()));
            std::fflush(stdout);
            QApplication::exit(0);
        });
    }
    // Maximised; without a window manager that maximises, the whole screen.
    if (const QScreen* screen = frame.screen()) frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
    // A settings file that could not be read, or settings that cannot be
    // saved, are said once the window is there to carry the message.
    QObject::connect(&frame, &vantaro::MainFrame::firstPainted, &doc, [&doc] { doc.SaySettingsNotice(); });
    return QApplication::exec();
}
