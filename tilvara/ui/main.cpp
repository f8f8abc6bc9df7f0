// tilvara: the smaller chart program's window.
//   tilvara [FILE.tlv] [--now YYYY-MM-DDTHH:MM]
// opens the chart file, or starts with the prasna chart of the present
// moment; --now fixes the present moment as a clock time of the prasna
// location (for demonstrations and tests).  Without it the computer's clock
// is read in UT and shown on the prasna location's clock.

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QStatusBar>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <optional>

#include "atlas/tz/present_moment.h"
#include "base/ui/qt_prompter.h"
#include "base/ui/start_message.h"
#include "base/ui/startup_options.h"
#include "tilvara/prasna_settings.h"
#include "tilvara/ui/main_frame.h"
#include "tilvara/ui/small_document.h"
#include "tilvara/ui/small_settings.h"
#include "tilvara/ui/small_view_widget.h"

namespace {

tilvara::LocalClock ClockOf(const QDateTime& t) {
    const QDate d = t.date();
    const QTime h = t.time();
    return tilvara::LocalClock{d.month(), d.day(), d.year(), h.hour(), h.minute()};
}

void Describe(QCommandLineParser& parser, const QCommandLineOption& nowOption) {
    parser.setApplicationDescription(QStringLiteral("Tilvara: one birth chart in seven views."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(nowOption);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A .tlv chart file to open."),
                                 QStringLiteral("[FILE]"));
}

void SetNames() {
    QCoreApplication::setApplicationName(QStringLiteral("Tilvara"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tilvara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTARO_VERSION));
}

}  // namespace

int main(int argc, char** argv) {
    // A file-size limit makes a save fail with its reason instead of ending
    // the program in the middle of the write.
    std::signal(SIGXFSZ, SIG_IGN);
    const QCommandLineOption nowOption(
        QStringLiteral("now"),
        QStringLiteral("The present moment as a clock time of the prasna location, YYYY-MM-DDTHH:MM (1700..2300); "
                       "without it: now, from the computer's clock, on the prasna location's clock."),
        QStringLiteral("moment"));
    // The help text and the version need no window.
    if (vantaro::AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication core(argc, argv);
        SetNames();
        QCommandLineParser parser;
        Describe(parser, nowOption);
        parser.process(core);  // prints the text and ends the program
        return 0;
    }

    QApplication app(argc, argv);
    SetNames();
    // Ties the window to its desktop entry (name and icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantaro.Tilvara"));

    QCommandLineParser parser;
    Describe(parser, nowOption);
    parser.process(app);

    std::optional<tilvara::LocalClock> fixedNow;
    if (parser.isSet(nowOption)) {
        QDateTime fixed = QDateTime::fromString(parser.value(nowOption), Qt::ISODate);
        if (!fixed.isValid() || fixed.date().year() < 1700 || fixed.date().year() > 2300) {
            std::fprintf(stderr, "tilvara: --now: '%s' is not a moment; expected YYYY-MM-DDTHH:MM\n",
                         parser.value(nowOption).toLocal8Bit().constData());
            return 2;
        }
        fixedNow = ClockOf(fixed);
    }

    tilvara::SmallSettings settings = tilvara::ReadSmallSettings(tilvara::ProgramSettings());
    // A first start (no prasna location stored): the place the computer's
    // time zone names stands in for it, said once in the status bar.
    std::string startMessage;
    if (!settings.prasnaStored) {
        startMessage = tilvara::TakeSystemZonePrasna(settings, vantaro::SystemZoneId(), vantaro::ReadUtcClock(),
                                                     std::string(), fixedNow ? &*fixedNow : nullptr);
    }

    // The present moment on the clock of the prasna location as it is when
    // asked (the user may set another).
    const tilvara::SmallDocument* shown = nullptr;
    std::function<tilvara::LocalClock()> clock = [&shown, &settings] {
        return tilvara::PrasnaClockAt(shown != nullptr ? shown->Prasna() : settings.prasna, vantaro::ReadUtcClock());
    };
    if (fixedNow) clock = [at = *fixedNow] { return at; };

    vantaro::QtPrompter prompter;
    tilvara::QtDialogRunner dialogs(nullptr, prompter);
    tilvara::SmallDocument doc(prompter, dialogs, clock);
    shown = &doc;
    doc.SetPrasna(settings.prasna);
    doc.SetChartStyle(settings.chartStyle);
    doc.SetColorCharts(settings.colorCharts);
    doc.SetRecentFiles(tilvara::ReadRecentFiles(tilvara::ProgramSettings()));

    tilvara::MainFrame frame(doc);
    prompter.SetParent(&frame);
    dialogs.SetParent(&frame);

    const QStringList files = parser.positionalArguments();
    if (files.isEmpty() || !doc.OpenFile(files.first(), false)) doc.MakePrasnaChart();
    if (!startMessage.empty()) {
        vantaro::ShowStartMessage(frame.statusBar(), QString::fromStdString(startMessage), &doc,
                                  &tilvara::SmallDocument::prasnaLocationChanged);
    }
    frame.show();
    // A settings file that could not be read, or settings that cannot be
    // saved, are said once the window is there to carry the message.
    vantaro::AfterFirstPaint(frame.View(), [&doc] { doc.SaySettingsNotice(); });
    return app.exec();
}
