// tilvara: the smaller chart program's window.
//   tilvara [FILE.tlv] [--now YYYY-MM-DDTHH:MM]
// opens the chart file, or starts with the prasna chart of the present
// moment; --now fixes the present moment (for demonstrations and tests).

#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QTimer>
#include <cstdio>

#include "display/ui/startup_options.h"
#include "tilvara/ui/main_frame.h"
#include "tilvara/ui/mabrel_doc.h"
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
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A .tlv chart file to open."), QStringLiteral("[FILE]"));
}

void SetNames() {
    QCoreApplication::setApplicationName(QStringLiteral("Tilvara"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tilvara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTARO_VERSION));
}

}  // namespace

int main(int argc, char** argv) {
    const QCommandLineOption nowOption(
        QStringLiteral("now"), QStringLiteral("The present moment on the local clock, YYYY-MM-DDTHH:MM (1700..2300)."),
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

    std::function<tilvara::LocalClock()> clock = [] { return ClockOf(QDateTime::currentDateTime()); };
    if (parser.isSet(nowOption)) {
        QDateTime fixed = QDateTime::fromString(parser.value(nowOption), Qt::ISODate);
        if (!fixed.isValid() || fixed.date().year() < 1700 || fixed.date().year() > 2300) {
            std::fprintf(stderr, "tilvara: --now: '%s' is not a moment; expected YYYY-MM-DDTHH:MM\n",
                         parser.value(nowOption).toLocal8Bit().constData());
            return 2;
        }
        const tilvara::LocalClock at = ClockOf(fixed);
        clock = [at] { return at; };
    }

    tilvara::QtPrompter prompter;
    tilvara::QtDialogRunner dialogs(nullptr, prompter);
    tilvara::CMabrelDoc doc(prompter, dialogs, clock);

    const tilvara::SmallSettings settings = tilvara::ReadSmallSettings(tilvara::ProgramSettings());
    doc.SetPrasna(settings.prasna);
    doc.SetChartStyle(settings.chartStyle);
    doc.SetColorCharts(settings.colorCharts);
    doc.SetRecentFiles(tilvara::ReadRecentFiles(tilvara::ProgramSettings()));

    tilvara::CMainFrame frame(doc);
    prompter.SetParent(&frame);
    dialogs.SetParent(&frame);

    const QStringList files = parser.positionalArguments();
    if (files.isEmpty() || !doc.OpenFile(files.first(), false)) doc.MakePrasnaChart();
    frame.show();
    // A settings file that could not be read, or settings that cannot be
    // saved, are said once the window is there to carry the message.
    vantaro::AfterFirstPaint(frame.View(), [&doc] { doc.SaySettingsNotice(); });
    return app.exec();
}
