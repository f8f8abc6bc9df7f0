// The file, image and printing commands run from the main window's menus,
// with the user's answers scripted: what they write is compared byte for
// byte with what the command-line tool writes for the same chart, and the
// printed form page with the renderer's page as pictures.

#include <sys/resource.h>
#include <QApplication>
#include <QClipboard>
#include <QImageReader>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <QtTest>
#include <csignal>

#include "app/chart_panes.h"
#include "app/commands.h"
#include "app/file_commands.h"
#include "app/main_frame.h"
#include "app/window_image.h"
#include "document/handheld_db.h"
#include "document/tlv_file.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "entry/ui/locale_date_text.h"
#include "reports/forms/print_forms.h"
#include "scripted_services.h"
#include "test_support.h"

using namespace vantaro;
namespace c = vantaro::command;

namespace {

// The command-line runs below pass these two lines joined by \r\n. Their output must still equal
// the window's byte for byte.
const QString kNotes = QStringLiteral("First line of the notes\nSecond line");

// This local fixture is what the unqualified Kestrel() calls in this file resolve to;
// testing::Kestrel is a different chart. Its fields must agree with KestrelOptions. The zone
// offset is -330 = -(5 × 60 + 30) minutes for +05:30, and the longitude is -(77 × 60 + 13) minutes
// for 77E13, so east is negative in both. timeOfDay is (10 × 60 + 30) × 60 = 37800 seconds.
BirthData Kestrel() {
    BirthData b;
    b.name = "Kestrel";
    b.place = "New Delhi, India";
    b.year = 1947;
    b.month = 8;
    b.day = 15;
    b.hour = 10;
    b.minute = 30;
    b.second = 0;
    b.timeOfDay = (10 * 60 + 30) * 60;
    b.zoneOffset = -330;
    b.zoneHours = -5;
    b.zoneMinutes = -30;
    b.longitude = -(77 * 60 + 13);
    b.latitude = 28 * 60 + 40;
    return b;
}

// The same chart on the command line.
QStringList KestrelOptions() {
    // --now fixes the tool's present moment at 2026-12-13 10:00:00, the same moment FixedNow gives
    // the window. Output that depends on "now" then agrees.
    return {QStringLiteral("--name"),       QStringLiteral("Kestrel"),
            QStringLiteral("--place"),      QStringLiteral("New Delhi, India"),
            QStringLiteral("--date"),       QStringLiteral("1947-08-15"),
            QStringLiteral("--time"),       QStringLiteral("10:30"),
            QStringLiteral("--utc-offset"), QStringLiteral("+05:30"),
            QStringLiteral("--lon"),        QStringLiteral("77E13"),
            QStringLiteral("--lat"),        QStringLiteral("28N40"),
            QStringLiteral("--now"),        QStringLiteral("2026-12-13T10:00:00")};
}

// Runs the tool at the VANTARO_CLI path and waits up to 60 seconds. A non-zero exit fails with the
// tool's error output. A failure returns only from this helper; the caller's byte comparison then
// fails as well.
void RunCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(VANTARO_CLI), arguments);
    QVERIFY2(cli.waitForFinished(60000), "vantaro-cli did not finish");
    QVERIFY2(cli.exitCode() == 0, qPrintable(QString::fromLocal8Bit(cli.readAllStandardError())));
}

// A file that cannot be opened reads as the text "<missing>".
QByteArray Bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return file.readAll();
}

// The fixed present moment, its text in the locale as the program makes it.
PresentMoment Now() {
    // The text is rebuilt with LocaleMomentText in the process locale, which main sets to C. The
    // tool's runs use --date-format locale to match.
    PresentMoment now = testing::FixedNow();
    now.text = LocaleMomentText(now);
    return now;
}

// Members are built in declaration order. The store takes the folder's file, the document takes
// the store and prompter, and the frame takes the document and services, so this order must be
// kept. Output files go to the separate files folder.
struct Window {
    testing::SettingsFolder folder;
    SettingsStore store{folder.ConfigFile()};
    testing::ScriptedPrompter prompter;
    ChartDocument doc{store, prompter, Now()};
    testing::ScriptedServices services;
    MainFrame frame{doc, prompter, &services};
    QTemporaryDir files;

    // Imports the fixture chart, sets its notes and shows the window. Picture grabs need an
    // exposed window. qFatal stops the whole run if a step fails.
    Window() {
        if (!doc.ImportChart(Kestrel())) qFatal("cannot import the fixture");
        doc.SetNotesFromPane(kNotes);
        frame.resize(1280, 720);
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame)) qFatal("no window");
        frame.ApplyLayout();
    }
    QString File(const QString& name) const { return QDir(files.path()).filePath(name); }
};

// A page of a PDF as a grey picture at `dpi` dots per inch.
QImage PdfPage(const QString& pdf, double dpi) {
    // Runs pdftoppm for the first page only (-singlefile), in grey at the given resolution, into
    // "<pdf>.page.png". Its exit status is not checked. If no picture is written, the QImage is
    // null and the caller's size checks fail.
    const QString stem = pdf + QStringLiteral(".page");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                       QStringLiteral("-r"), QString::number(dpi, 'f', 4), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The dark pixels of a picture: the ink of a page in the preview (its
// paper is white, the view around it mid grey).
int Ink(const QImage& picture) {
    // Counts pixels darker than 96 of 255. A mid-grey background near 128 and white paper are not
    // counted; black text at 0 is.
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) ink += qGray(picture.pixel(x, y)) < 96 ? 1 : 0;
    }
    return ink;
}

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all other slots, so a missing tool stops the run before any comparison
    // against it.
    void initTestCase() { QVERIFY2(QFileInfo(QStringLiteral(VANTARO_CLI)).isExecutable(), "vantaro-cli is missing"); }

    // The window's text export must match the tool's report byte for byte.
    void textExportEqualsReportCommand() {
        Window w;
        const QString path = w.File(QStringLiteral("kestrel.txt"));
        // Scripts the export dialog's answers: an absolute file name, second chart 1 and the
        // report parts. browsed false says no file was picked by browsing.
        w.services.textOptions = [&](TextReportOptions& options, bool& browsed) {
            options.fileName = path.toStdString();
            options.secondChart = 1;  // Hora
            options.flags = kReportChartInfo | kReportDashas | kReportNotes | kReportSaInfo;
            browsed = false;
            return true;
        };
        w.frame.Trigger(c::kExportText);
        // No message means the export reported no error.
        QVERIFY(w.prompter.messages.isEmpty());
        const QString expected = w.File(QStringLiteral("cli.txt"));
        // Mirrors the dialog: hora for second chart 1, --dashas and --sa-info for the flags, and
        // the notes with \r\n line ends.
        RunCli(QStringList{QStringLiteral("report"), QStringLiteral("-o"), expected, QStringLiteral("--second-chart"),
                           QStringLiteral("hora"), QStringLiteral("--dashas"), QStringLiteral("--sa-info"),
                           QStringLiteral("--notes"), QStringLiteral("First line of the notes\r\nSecond line"),
                           QStringLiteral("--date-format"), QStringLiteral("locale")} +
               KestrelOptions());
        QCOMPARE(Bytes(path), Bytes(expected));
    }

    // Checks where relative names land, when replacing asks first, and which messages a failed
    // write gives.
    void textExportNamesAndReplacing() {
        Window w;
        QString typed = QStringLiteral("report.txt");
        w.services.textOptions = [&](TextReportOptions& options, bool& browsed) {
            options.fileName = typed.toStdString();
            browsed = false;
            return true;
        };
        // A relative name goes to the home folder before any export...
        const QByteArray home = qgetenv("HOME");
        // The guard puts HOME back when the slot returns, also when a QVERIFY returns early, so
        // later slots see the real home.
        auto restoreHome = qScopeGuard([&home] { qputenv("HOME", home); });
        // HOME points at the scratch folder, so the first relative name lands there.
        qputenv("HOME", w.files.path().toLocal8Bit());
        w.frame.Trigger(c::kExportText);
        QVERIFY(QFileInfo::exists(w.File(QStringLiteral("report.txt"))));
        // ... and to the last export's folder after one.
        QDir(w.files.path()).mkdir(QStringLiteral("sub"));
        // An absolute name in sub makes sub the last export's folder, so the next relative name
        // lands there too.
        typed = w.File(QStringLiteral("sub/first.txt"));
        w.frame.Trigger(c::kExportText);
        typed = QStringLiteral("second.txt");
        w.frame.Trigger(c::kExportText);
        QVERIFY(QFileInfo::exists(w.File(QStringLiteral("sub/second.txt"))));
        // No file existed under these names yet, so nothing was asked.
        QVERIFY(w.prompter.questions.isEmpty());

        // A typed name of an existing file asks first; No leaves it alone.
        QFile old(w.File(QStringLiteral("sub/second.txt")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // The queued No answers the overwrite question, so the old three bytes must stay.
        w.prompter.answers = {Answer::kNo};
        w.frame.Trigger(c::kExportText);
        QCOMPARE(w.prompter.questions.size(), 1);
        QVERIFY(w.prompter.questions[0].contains(QStringLiteral("second.txt")));
        QCOMPARE(Bytes(w.File(QStringLiteral("sub/second.txt"))), QByteArray("old"));
        w.prompter.answers = {Answer::kYes};
        w.frame.Trigger(c::kExportText);
        // The file now holds a report and not the old three bytes.
        QVERIFY(Bytes(w.File(QStringLiteral("sub/second.txt"))).startsWith("Kestrel") ||
                Bytes(w.File(QStringLiteral("sub/second.txt"))).size() > 1000);

        // A file that cannot be written is named in the message.
        typed = w.File(QStringLiteral("missing/report.txt"));
        w.frame.Trigger(c::kExportText);
        QCOMPARE(w.prompter.messages.size(), 1);
        QVERIFY2(w.prompter.messages[0].contains(typed), qPrintable(w.prompter.messages[0]));
    }

    // Absolute names are kept, and relative ones join the last folder. With no last folder they
    // join home. "~/" goes to home even when there is a last folder.
    void resolveExportPath_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath();
        QTest::newRow("absolute") << "/tmp/a.txt"
                                  << "/srv"
                                  << "/tmp/a.txt";
        QTest::newRow("relative, last folder") << "a.txt"
                                               << "/srv/x"
                                               << "/srv/x/a.txt";
        QTest::newRow("relative, no last folder") << "a.txt"
                                                  << "" << home + "/a.txt";
        QTest::newRow("sub folder") << "b/a.txt"
                                    << "/srv"
                                    << "/srv/b/a.txt";
        QTest::newRow("home") << "~/a.txt"
                              << "/srv" << home + "/a.txt";
    }
    void resolveExportPath() {
        QFETCH(QString, name);
        QFETCH(QString, last);
        QFETCH(QString, expected);
        QCOMPARE(ResolveExportPath(name, last), expected);
    }

    // The queued file is a pair of path and filter index.
    void csvExportEqualsCsvCommand() {
        Window w;
        w.prompter.files = {{w.File(QStringLiteral("kestrel.csv")), 0}};
        w.frame.Trigger(c::kExportCsv);
        // The chooser is offered "Kestrel.csv", from the chart's name; the scripted answer picks
        // another name.
        QCOMPARE(QFileInfo(QString::fromStdString(w.prompter.lastChoice().preset)).fileName(),
                 QStringLiteral("Kestrel.csv"));
        QVERIFY(w.prompter.lastChoice().confirmOverwrite);
        const QString expected = w.File(QStringLiteral("cli.csv"));
        RunCli(QStringList{QStringLiteral("csv"), QStringLiteral("-o"), expected} + KestrelOptions());
        QCOMPARE(Bytes(w.File(QStringLiteral("kestrel.csv"))), Bytes(expected));
    }

    // Two exports to one path must append: no overwrite question is set up, and the result equals
    // two "qck append" runs of the tool.
    void quickExportAppendsLikeQckAppend() {
        Window w;
        const QString path = w.File(QStringLiteral("charts.qck"));
        w.prompter.files = {{path, 0}, {path, 0}};
        w.frame.Trigger(c::kExportQuick);
        w.frame.Trigger(c::kExportQuick);
        QVERIFY(!w.prompter.lastChoice().confirmOverwrite);
        const QString expected = w.File(QStringLiteral("cli.qck"));
        for (int i = 0; i < 2; ++i)
            RunCli(QStringList{QStringLiteral("qck"), QStringLiteral("append"), expected} + KestrelOptions());
        const QByteArray written = Bytes(path);
        QCOMPARE(written, Bytes(expected));
        // Each record is one line ending in \r\n, so two exports give exactly two.
        QCOMPARE(written.count("\r\n"), 2);
    }

    // Each import replaces the shown chart; the queued Discard answers are used in order by
    // whatever the imports ask.
    void importsReplaceTheChart() {
        Window w;
        w.prompter.answers = {Answer::kDiscard, Answer::kDiscard, Answer::kDiscard};
        // A Tilvara chart.
        TlvChart tlv;
        tlv.magic = "TLVR";
        tlv.firstName = "Osprey";
        tlv.lastName = "";
        tlv.place = "Pune";
        // Universal time is 10.5 + (-5.5) = 5 hours. The zone of -5.5 hours must come out as -330
        // minutes.
        tlv.zoneHours = -5.5;
        tlv.universalHours = 10.5 + tlv.zoneHours;
        tlv.julianDay = 2451545;
        tlv.longitudeDegrees = -73.85;
        tlv.latitudeDegrees = 18.52;
        const std::vector<uint8_t> bytes = SerializeTlvChart(tlv);
        QFile file(w.File(QStringLiteral("osprey.tlv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        file.close();
        w.prompter.files = {{file.fileName()}};
        w.frame.Trigger(c::kImportTilvara);
        // The first and last names are joined by a space even when the last name is empty, which
        // leaves "Osprey ".
        QCOMPARE(QString::fromStdString(w.doc.Chart().name), QStringLiteral("Osprey "));
        QCOMPARE(w.doc.Chart().zoneOffset, -330);
        QVERIFY(w.doc.IsModified());

        // A QuickChart record, the second line.
        const QString qck = w.File(QStringLiteral("two.qck"));
        QFile records(qck);
        QVERIFY(records.open(QIODevice::WriteOnly));
        records.write(
            "Heron                  JAN 05, 199012:15:00 AM EST+05:00075W00'00 40N45'00 New York\r\n"
            "Plover                 SEP 21, 197503:40:00 PM IST-05:30077E13'00 28N40'00 Delhi\r\n");
        records.close();
        // Two entries are queued: one for this import and one for the cancelled import below.
        w.prompter.files = {{qck}, {qck}};
        // Row 1 counts from 0, so it picks the second line, Plover. Its 03:40 PM gives hour 15,
        // and IST-05:30 gives -330.
        w.services.quickRow = 1;
        w.frame.Trigger(c::kImportQuick);
        QCOMPARE(QString::fromStdString(w.doc.Chart().name), QStringLiteral("Plover"));
        QCOMPARE(w.doc.Chart().hour, 15);
        QCOMPARE(w.doc.Chart().zoneOffset, -330);

        // A cancelled picker leaves the chart.
        w.services.quickRow.reset();
        w.frame.Trigger(c::kImportQuick);
        QCOMPARE(QString::fromStdString(w.doc.Chart().name), QStringLiteral("Plover"));

        // A handheld chart.
        w.prompter.files = {{w.File(QStringLiteral("RoventaDB_pdb.pdb"))}};
        BirthData swift = Kestrel();
        swift.name = "Swift Tern";
        w.services.handheldChart = swift;
        w.frame.Trigger(c::kImportRoventa);
        QCOMPARE(QString::fromStdString(w.doc.Chart().name), QStringLiteral("Swift Tern"));
        QCOMPARE(QFileInfo(QString::fromStdString(w.prompter.lastChoice().preset)).fileName(),
                 QStringLiteral("RoventaDB_pdb.pdb"));
        QCOMPARE(w.prompter.lastChoice().title, std::string("Open Roventa Database"));
        QVERIFY(w.prompter.messages.isEmpty());
    }

    // The batch folders are kept by the window between runs.
    void batchFoldersLiveForTheRun() {
        Window w;
        // The source starts empty, so the first run leaves "x". The second run must see "x" and
        // "/target" rather than fresh values.
        w.services.batch = [](BatchFolders& folders) {
            folders.source = folders.source + QStringLiteral("x");
            folders.target = QStringLiteral("/target");
        };
        w.frame.Trigger(c::kBatchConvert);
        BatchFolders seen;
        w.services.batch = [&seen](BatchFolders& folders) { seen = folders; };
        w.frame.Trigger(c::kBatchConvert);
        QCOMPARE(seen.source, QStringLiteral("x"));
        QCOMPARE(seen.target, QStringLiteral("/target"));
    }

    void copyPutsThePaneOnTheClipboard() {
        Window w;
        // The clipboard is cleared first, so an image left from before cannot pass the check.
        QGuiApplication::clipboard()->clear();
        w.frame.Trigger(c::kViewCopy);
        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY(!copied.isNull());
        QCOMPARE(copied.size(), w.frame.MainView()->Picture().size());
        w.frame.Trigger(c::kCopyWholeWindow);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), w.frame.WholeWindowPicture().size());
    }

    // When the typed name has no extension, the filter index picks the format: 0 is bmp, 2 gif, 3
    // png. A typed extension is used as it stands: "pane.jpg" with filter 0 is written as JPEG.
    void saveBitmapWritesEachFormat_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("main view, bmp by filter")
            << c::kViewSaveBitmap << "view" << 0 << "view.bmp" << QByteArray("bmp");
        QTest::newRow("pane, jpg typed") << c::kPaneSaveBitmap << "pane.jpg" << 0 << "pane.jpg" << QByteArray("jpeg");
        QTest::newRow("dasha, gif by filter")
            << c::kDashaSaveBitmap << "dasha" << 2 << "dasha.gif" << QByteArray("gif");
        QTest::newRow("whole window, png") << c::kSaveWholeWindow << "whole" << 3 << "whole.png" << QByteArray("png");
    }
    void saveBitmapWritesEachFormat() {
        QFETCH(int, command);
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        Window w;
        w.prompter.files = {{w.File(typed), filter}};
        w.frame.Trigger(command);
        // All messages are joined into the failure text, so any unexpected one shows.
        QVERIFY2(w.prompter.messages.isEmpty(), qPrintable(w.prompter.messages.join(QLatin1Char('\n'))));
        QImage grabbed;
        if (command == c::kViewSaveBitmap) grabbed = w.frame.MainView()->Picture();
        if (command == c::kPaneSaveBitmap) grabbed = w.frame.SmallView()->Picture();
        if (command == c::kDashaSaveBitmap) grabbed = w.frame.DashaView()->Picture();
        if (command == c::kSaveWholeWindow) grabbed = w.frame.WholeWindowPicture();
        QImageReader reader(w.File(written));
        QCOMPARE(reader.format(), format);
        const QImage read = reader.read();
        QCOMPARE(read.size(), grabbed.size());
        // JPEG is lossy, so only its size is checked.
        if (format != "jpeg") {
            // Lossless formats give the grabbed pixels back (the GIF through its palette).
            const QImage a = read.convertToFormat(QImage::Format_RGB32);
            const QImage b = grabbed.convertToFormat(QImage::Format_RGB32);
            int differing = 0;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
            // Up to 1% of the pixels may differ. At 1000 × 600, for example, that allows 6000.
            QVERIFY2(differing <= a.width() * a.height() / 100, qPrintable(QString::number(differing)));
        }
    }

    void failedImageSaveLeavesTheOldFile() {
        Window w;
        // A disk that is full after one kilobyte (the file size limit, whose
        // signal the program ignores): the new picture cannot be written
        // whole, and the old file is not touched.
        const QString path = w.File(QStringLiteral("picture.png"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old picture");
        old.close();
        w.prompter.files = {{path, 3}};
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit oldLimit{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
        rlimit small = oldLimit;
        // The soft limit is 1024 bytes; the old file's 15 bytes are already within it.
        small.rlim_cur = 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        w.frame.Trigger(c::kPaneSaveBitmap);
        ::setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(w.prompter.messages.size(), 1);
        QVERIFY2(w.prompter.messages[0].startsWith(QStringLiteral("Save image failed:\n")),
                 qPrintable(w.prompter.messages[0]));
        // The old file is unchanged, so the failed save did not write over it.
        QCOMPARE(Bytes(path), QByteArray("the old picture"));
    }

    // Form codes with the notes choice and paper size; two rows print on Letter and two on A4.
    void printedFormEqualsRenderedForm_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("notes");
        QTest::addColumn<int>("paper");
        QTest::newRow("main chart, Letter") << 100 << false << int(QPageSize::Letter);
        QTest::newRow("transits with notes, Letter") << 113 << true << int(QPageSize::Letter);
        QTest::newRow("dasha/bhuktis, A4") << 102 << false << int(QPageSize::A4);
        QTest::newRow("Iyer with notes, A4") << 117 << true << int(QPageSize::A4);
    }
    void printedFormEqualsRenderedForm() {
        QFETCH(int, form);
        QFETCH(bool, notes);
        QFETCH(int, paper);
        Window w;
        // Scripts the form dialog and sends the print to a PDF at the chosen paper size.
        w.services.form = PrintFormChoice{form, notes};
        w.services.printToFile = w.File(QStringLiteral("printed.pdf"));
        w.services.paper = static_cast<QPageSize::PageSizeId>(paper);
        w.frame.Trigger(c::kPrint);
        QVERIFY(QFileInfo::exists(w.services.printToFile));
        const QString rendered = w.File(QStringLiteral("rendered.pdf"));
        // The tool always renders on Letter, whatever paper the window printed on.
        QStringList arguments{QStringLiteral("render"),
                              QStringLiteral("--form"),
                              QString::number(form),
                              QStringLiteral("-o"),
                              rendered,
                              QStringLiteral("--paper"),
                              QStringLiteral("letter"),
                              QStringLiteral("--date-format"),
                              QStringLiteral("locale"),
                              QStringLiteral("--notes"),
                              QStringLiteral("First line of the notes\r\nSecond line")};
        if (notes) arguments << QStringLiteral("--include-notes");
        RunCli(arguments + KestrelOptions());

        // Both at 100 dots to the inch: the renderer's Letter sheet is the
        // page the form is laid out on, at its true size.
        const QImage printed = PdfPage(w.services.printToFile, 100.0);
        const QImage expected = PdfPage(rendered, 100.0);
        // At 100 dots per inch, Letter is 8.5 × 11 inches, which gives at least 850 × 1100. A4 is
        // about 8.27 inches wide, which gives 827.
        QVERIFY(expected.width() >= 850 && expected.height() >= 1100);
        QVERIFY(printed.width() >= 827 && printed.height() >= 1100);
        // Only Letter is wider than 840 dots, so this shows the window used the chosen paper.
        QCOMPARE(printed.width() > 840, paper == int(QPageSize::Letter));
        // Text lines may land a dot apart at the two scales: a dot differs
        // when no dot next to it in the other page is alike.
        int ink = 0;
        int differing = 0;
        // Only dots from 1 to 1098 and 1 to 825 are compared. Every 3 × 3 neighbourhood then stays
        // inside both pictures, including the narrower A4 page.
        for (int y = 1; y < 1099; ++y) {
            for (int x = 1; x < 826; ++x) {
                const int a = printed.constScanLine(y)[x];
                ink += a < 128 ? 1 : 0;
                bool alike = false;
                for (int dy = -1; dy <= 1 && !alike; ++dy) {
                    const uchar* row = expected.constScanLine(y + dy);
                    // A dot counts as alike if any of its nine neighbours in the rendered page is
                    // within 96 grey levels.
                    for (int dx = -1; dx <= 1 && !alike; ++dx) alike = std::abs(a - row[x + dx]) <= 96;
                }
                differing += alike ? 0 : 1;
            }
        }
        // More than 2000 dark dots rules out a blank page. Under one differing dot per 200 inked
        // ones is accepted; 40000 ink allows at most 199.
        QVERIFY2(ink > 2000, qPrintable(QString::number(ink)));
        QVERIFY2(differing * 200 < ink, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(ink)));
    }

    // File > Print Preview shows the chosen form on the preview's own
    // printer, even when printing would go to a PDF file: one page of every
    // form, with ink on it, in a dialog taller than wide that fits the page.
    void previewShowsEveryForm() {
        // Sets the preview as shown by the scripted services.
        Window w;
        w.services.previewShown = true;
        w.services.form = PrintFormChoice{kLastForm + 1, false};  // a code that draws nothing
        w.frame.Trigger(c::kPrintPreview);
        QCOMPARE(w.services.previewPages, 1);
        // The ink of a page that draws nothing is the baseline that each form's page must exceed.
        const int blank = Ink(w.services.previewView);
        for (int form = 100; form <= kLastForm; ++form) {
            const QString name = QStringLiteral("form %1").arg(form);
            // The page count is reset to -1, so a preview that never runs leaves -1 and fails.
            w.services.previewPages = -1;
            w.services.form = PrintFormChoice{form, true};
            w.frame.Trigger(c::kPrintPreview);
            QVERIFY2(w.services.previewPages == 1,
                     qPrintable(name + QStringLiteral(": %1 pages").arg(w.services.previewPages)));
            const int ink = Ink(w.services.previewView);
            // Each form must add more than 400 dark pixels to the blank page's count.
            QVERIFY2(ink > blank + 400,
                     qPrintable(name + QStringLiteral(": %1 dark pixels, %2 on a blank page").arg(ink).arg(blank)));
            QVERIFY2(w.services.previewSize.height() > w.services.previewSize.width(), qPrintable(name));
            // When VANTARO_SHOTS names a folder, the main chart form's preview window is also
            // saved there as preview.png.
            if (form == kMainChartForm && !qEnvironmentVariableIsEmpty("VANTARO_SHOTS")) {
                w.services.previewWindow.save(QDir(qEnvironmentVariable("VANTARO_SHOTS")).filePath("preview.png"));
            }
        }
    }

    void printKeepsTheChosenForm() {
        Window w;
        w.services.form = PrintFormChoice{117, true};
        w.services.previewToFile = w.File(QStringLiteral("preview.pdf"));
        w.frame.Trigger(c::kPrintPreview);
        QVERIFY(QFileInfo::exists(w.services.previewToFile));
        // The first offer of the form dialog starts at form 100, before 117 was chosen.
        QCOMPARE(w.services.lastFormOffered.form, 100);
        // Cancelling "Select Form" prints nothing; the dialog opens with the last form.
        w.services.form.reset();
        w.services.printToFile = w.File(QStringLiteral("never.pdf"));
        w.frame.Trigger(c::kPrint);
        // The dialog is offered the last choice, 117 with notes, even though this print was
        // cancelled.
        QCOMPARE(w.services.lastFormOffered.form, 117);
        QVERIFY(w.services.lastFormOffered.includeNotes);
        QVERIFY(!QFileInfo::exists(w.services.printToFile));
        w.frame.Trigger(c::kPrintSetup);
        QCOMPARE(w.services.setupCalls, 1);
        // A PDF that cannot be written is named.
        w.services.form = PrintFormChoice{100, false};
        // The folder missing does not exist, so the PDF cannot be written; the one message must
        // name the path.
        w.services.printToFile = w.File(QStringLiteral("missing/form.pdf"));
        w.frame.Trigger(c::kPrint);
        QCOMPARE(w.prompter.messages.size(), 1);
        QVERIFY2(w.prompter.messages[0].contains(QStringLiteral("missing/form.pdf")),
                 qPrintable(w.prompter.messages[0]));
    }

    // Saving a chart whose notes hold characters the file cannot hold.
    void savingWarnsOfCharactersTheFileCannotHold() {
        Window w;
        w.doc.SetNotesFromPane(QStringLiteral("Ω and ✓ are lost, é stays"));
        w.prompter.files = {{w.File(QStringLiteral("chart.vto"))}};
        // Yes saves with "?" for them; No keeps the chart unsaved.
        w.prompter.answers = {Answer::kYes};
        QVERIFY(w.doc.SaveAs());
        QCOMPARE(w.prompter.questions.size(), 1);
        // The question lists the lost characters together as "Ω✓". It leaves out "é", which the
        // file can hold.
        QVERIFY(w.prompter.questions[0].contains(QStringLiteral("Ω✓")));
        QVERIFY(!w.prompter.questions[0].contains(QStringLiteral("é")));
        QCOMPARE(w.prompter.asked[0].tone, Tone::kWarning);
        QVERIFY(QFileInfo::exists(w.File(QStringLiteral("chart.vto"))));
        w.prompter.files = {{w.File(QStringLiteral("other.vto"))}};
        w.prompter.answers = {Answer::kNo};
        // No keeps the chart unsaved: SaveAs returns false and no file is written.
        QVERIFY(!w.doc.SaveAs());
        QVERIFY(!QFileInfo::exists(w.File(QStringLiteral("other.vto"))));
    }
};

// main is written out so the locale can be set before QApplication is built. A full QApplication
// is used because the tests show windows and use the clipboard. Child processes started by
// QProcess inherit the same environment.
int main(int argc, char** argv) {
    // The report's dates in one locale for the window and the command line.
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    QApplication app(argc, argv);
    FileCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "file_commands_test.moc"
