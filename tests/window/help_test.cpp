// The help of both programs: the contents lists, that every page, link,
// anchor and context topic leads somewhere, the search, and F1 opening the
// page for where the user is (a pane, a modal dialog).

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "app/chart_notes.h"
#include "app/chart_panes.h"
#include "app/commands.h"
#include "app/main_frame.h"
#include "app/program_window.h"
#include "base/ui/help_window.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "test_support.h"
#include "tilvara/ui/main_frame.h"
#include "tilvara/ui/small_document.h"

using namespace vantaro;

namespace {

// An empty result is what everyPageAndLinkResolves reports as help pages missing from the build
// tree.
QString HelpFolder(const char* program) { return ProgramHelpFolder(QString::fromLatin1(program)); }

// An unreadable or missing file reads as an empty string. A missing contents.txt then parses to no
// entries and fails the size check, and a missing page matches no anchor.
QString ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Empty when "page.html#anchor" (or "#anchor" within `from`) leads to an
// existing page and anchor of `folder`, else what is wrong.
QString Unresolved(const QString& folder, const QString& target, const QString& from = QString()) {
    QString page = target.section(QLatin1Char('#'), 0, 0);
    const QString anchor = target.section(QLatin1Char('#'), 1);
    if (page.isEmpty()) page = from;
    const QString path = QDir(folder).filePath(page);
    if (!QFileInfo::exists(path)) return QStringLiteral("no page %1").arg(page);
    // Anchors are checked only on .html pages, so a picture or other file with a fragment passes
    // as soon as the file exists.
    if (anchor.isEmpty() || !page.endsWith(QLatin1String(".html"))) return {};
    // The anchor is escaped so its punctuation is matched literally. Only the double-quoted `<a
    // name="...">` form counts as a target; other ways of naming a spot do not.
    const QRegularExpression name(QStringLiteral("<a\\s+name=\"%1\"").arg(QRegularExpression::escape(anchor)));
    if (!name.match(ReadFile(path)).hasMatch()) return QStringLiteral("no anchor %1 in %2").arg(anchor, page);
    return {};
}

// The members are built in declaration order, and that order is needed: the store reads the
// folder's config file, the document uses the store and the prompter, and the frame wraps the
// document.
struct Window {
    testing::SettingsFolder folder;
    SettingsStore store{folder.ConfigFile()};
    testing::ScriptedPrompter prompter;
    ChartDocument doc{store, prompter, testing::FixedNow()};
    MainFrame frame{doc, prompter};

    Window() {
        // The fixture chart is written into the settings folder and opened at start-up. qFatal
        // stops the whole test run, not just one test, if it cannot open or the window never
        // appears.
        if (!doc.OpenStartupFile(testing::WriteKestrel(folder.Path(), "Chart Notes:\r\n"))) qFatal("no fixture");
        frame.resize(1280, 720);
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame)) qFatal("no window");
    }
};

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    // Each expected string is "level title target". Two spaces of indent make one level, and a
    // line indented deeper than the last entry allows is clamped. For example, six spaces on the
    // first line give level 0, and six after a level-0 line give 1. Lines lacking a title or a
    // target are dropped, and only the last bar separates the target.
    void contentsLists_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");  // "level title target"
        QTest::newRow("levels") << QStringLiteral("A|a.html\n  B|a.html#b\n    C|c.html\nD|d.html\n")
                                << QStringList{"0 A a.html", "1 B a.html#b", "2 C c.html", "0 D d.html"};
        QTest::newRow("comments, blanks and CR LF")
            << QStringLiteral("# note\r\n\r\nA|a.html\r\n") << QStringList{"0 A a.html"};
        QTest::newRow("lines without a title or a target")
            << QStringLiteral("A\n|a.html\nB|\nC|c.html") << QStringList{"0 C c.html"};
        QTest::newRow("a level too deep is one below the last")
            << QStringLiteral("      A|a.html\nB|b.html\n      C|c.html")
            << QStringList{"0 A a.html", "0 B b.html", "1 C c.html"};
        QTest::newRow("a bar in the title") << QStringLiteral("Yes|No|y.html") << QStringList{"0 Yes|No y.html"};
    }
    void contentsLists() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QStringList got;
        for (const HelpContentsEntry& e : ParseHelpContents(text)) {
            // The first arg fills %1 with the level, and the two-string arg then fills %2 and %3
            // with the title and target.
            got.push_back(QStringLiteral("%1 %2 %3").arg(e.level).arg(e.title, e.target));
        }
        QCOMPARE(got, expected);
    }

    // Every contents entry and every link and picture of every page leads to
    // a page and anchor that exist; every page has a title and is in the
    // contents or linked from a page that is.
    void everyPageAndLinkResolves_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("vantaro") << QStringLiteral("vantaro");
        QTest::newRow("tilvara") << QStringLiteral("tilvara");
    }
    void everyPageAndLinkResolves() {
        QFETCH(QString, program);
        // The program name goes back to Latin-1 because HelpFolder takes a C string.
        const QString folder = HelpFolder(program.toLatin1().constData());
        QVERIFY2(!folder.isEmpty(), "the help pages are not in the build tree");
        QStringList problems;
        QSet<QString> reached;
        const auto contents = ParseHelpContents(ReadFile(QDir(folder).filePath(QStringLiteral("contents.txt"))));
        // At least five entries are required, so an empty or unreadable contents.txt fails here,
        // not silently.
        QVERIFY(contents.size() >= 5);
        for (const HelpContentsEntry& entry : contents) {
            const QString wrong = Unresolved(folder, entry.target);
            if (!wrong.isEmpty()) problems << QStringLiteral("contents: %1").arg(wrong);
            // Pages are tracked without their anchors, so any entry pointing into a page counts
            // that whole page as reached.
            reached.insert(entry.target.section(QLatin1Char('#'), 0, 0));
        }
        // The pattern captures the double-quoted value of every href or src attribute, which
        // covers both links and pictures.
        const QRegularExpression link(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""));
        // Without the Subdirectories flag only top-level .html files are examined; pictures are
        // checked only as link targets.
        QDirIterator pages(folder, {QStringLiteral("*.html")}, QDir::Files);
        QStringList all;
        while (pages.hasNext()) {
            const QString path = pages.next();
            const QString page = QFileInfo(path).fileName();
            all << page;
            const QString html = ReadFile(path);
            // The page is parsed as rich text only to read its <title> element as document meta
            // information.
            QTextDocument document;
            document.setHtml(html);
            if (document.metaInformation(QTextDocument::DocumentTitle).trimmed().isEmpty()) {
                problems << QStringLiteral("%1: no title").arg(page);
            }
            for (auto it = link.globalMatch(html); it.hasNext();) {
                const QString target = it.next().captured(1);
                // External web and mail links are skipped; only links within the help folder are
                // resolved.
                if (target.startsWith(QLatin1String("http://")) || target.startsWith(QLatin1String("https://")) ||
                    target.startsWith(QLatin1String("mailto:"))) {
                    continue;
                }
                // The page itself is passed as `from` so that a "#anchor" link is looked up within
                // that same page.
                const QString wrong = Unresolved(folder, target, page);
                if (!wrong.isEmpty()) problems << QStringLiteral("%1: %2").arg(page, wrong);
                // Reach spreads in the iterator's visiting order: a link marks its target only if
                // the page holding it was already reached when this page was read.
                if (reached.contains(page)) reached.insert(target.section(QLatin1Char('#'), 0, 0));
            }
        }
        for (const QString& page : all) {
            if (!reached.contains(page)) problems << QStringLiteral("%1: not in the contents").arg(page);
        }
        // All problems are gathered first, so one failure lists every broken entry, link and title
        // together.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // F1 in each dialog the commands open gives the page that describes that
    // dialog, and the page exists in its program's help.
    void dialogTopicsResolve_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("command");
        // Only the first modal's topic is compared with this column; any further dialogs only need
        // to resolve.
        QTest::addColumn<QString>("topic");  // the first dialog's
        namespace c = vantaro::command;
        const struct {
            int command;
            const char* topic;
        } vantaroDialogs[] = {
            {c::kChartData, "chart-data.html"},
            {c::kDefaultLocation, "atlas.html#default-location"},
            {c::kSelectAtlas, "atlas.html#select-atlas"},
            {c::kPreferences, "preferences.html"},
            {c::kEphemeris, "ephemeris.html"},
            {c::kGraphicalEphemeris, "graphical-ephemeris.html"},
            {c::kMuhurta, "muhurta.html"},
            {c::kCompatibility, "compatibility.html"},
            {c::kChangeTransits, "change-transits.html"},
            {c::kTripleTransitReport, "triple-transit.html"},
            {c::kExportText, "files.html#text-report"},
            {c::kBatchConvert, "files.html#tlv"},
            {c::kChartLibrary, "chart-library.html"},
            {c::kPrint, "printing.html#forms"},
            {c::kPrintPreview, "printing.html#forms"},
        };
        // Each row is named by the command number and topic, so a failing row shows which dialog
        // it was.
        for (const auto& d : vantaroDialogs) {
            QTest::addRow("vantaro %d %s", d.command, d.topic)
                << QStringLiteral("vantaro") << d.command << QString::fromLatin1(d.topic);
        }
        const struct {
            int command;
            const char* topic;
        } tilvaraDialogs[] = {
            {tilvara::kCmdChartData, "getting-started.html#chart-data"},
            {tilvara::kCmdViewTransits, "view-modes.html#sa-transits"},
            {tilvara::kCmdPrasnaLocation, "getting-started.html#prasna"},
            {tilvara::kCmdViewEphemeris, "ephemeris.html"},
            {tilvara::kCmdAbout, "index.html"},
            {tilvara::kCmdPrint, "exports.html"},
            {tilvara::kCmdPrintPreview, "exports.html"},
        };
        for (const auto& d : tilvaraDialogs) {
            QTest::addRow("tilvara %d %s", d.command, d.topic)
                << QStringLiteral("tilvara") << d.command << QString::fromLatin1(d.topic);
        }
    }
    void dialogTopicsResolve() {
        QFETCH(QString, program);
        QFETCH(int, command);
        QFETCH(QString, topic);
        // Each modal dialog the command opens gives its topic and is closed.
        QStringList topics;
        // The command runs the dialog's own modal loop and blocks this test until it closes. This
        // timer fires inside that loop every 20 ms, records the active modal widget's topic and
        // closes it. Dialogs opened one after another are therefore all recorded in order.
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [&topics] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) return;
            topics << HelpTopicFor(modal);
            // A QDialog is rejected so its exec returns as on Cancel; any other modal widget is
            // just closed.
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        });
        // The timer must run before the command is triggered, because the trigger does not return
        // until every dialog it opens has been closed.
        closer.start();
        vantaro::testing::SettingsFolder folder;
        vantaro::SettingsStore store{folder.ConfigFile()};
        vantaro::testing::ScriptedPrompter prompter;
        if (program == QStringLiteral("vantaro")) {
            vantaro::ChartDocument doc{store, prompter, vantaro::testing::FixedNow()};
            vantaro::ProgramWindow window{doc, prompter};
            doc.NewDocument();
            window.frame().Trigger(command);
        } else {
            // The dialog runner is made before the frame exists, so it starts without a parent and
            // is given the frame once that has been built.
            tilvara::QtDialogRunner dialogs(nullptr, prompter);
            tilvara::SmallDocument doc(prompter, dialogs, [] { return tilvara::LocalClock{1, 15, 2026, 10, 30}; });
            doc.MakePrasnaChart();
            tilvara::MainFrame frame(doc);
            dialogs.SetParent(&frame);
            frame.Run(command);
        }
        // Stopping here keeps later ticks from closing modals that belong to other tests.
        closer.stop();
        QVERIFY(!topics.isEmpty());
        QCOMPARE(topics.first(), topic);
        for (const QString& shown : topics) {
            // An empty topic is flagged on its own, before the topic is handed to Unresolved.
            QVERIFY2(!shown.isEmpty(), "a dialog without a help topic");
            const QString wrong = Unresolved(HelpFolder(program.toLatin1().constData()), shown);
            QVERIFY2(wrong.isEmpty(), qPrintable(shown + QStringLiteral(": ") + wrong));
        }
    }

    // The page for each pane (F1 there) exists in the help.
    void paneTopicsResolve() {
        QStringList problems;
        Window w;
        namespace c = vantaro::command;
        // Each main-view page must give a topic that resolves and that names a section with '#'.
        for (int page :
             {c::kChartView, c::kNatalAspectsPage, c::kNatalToNatal, c::kTransitToTransit, c::kSaNatal, c::kSaTransit,
              c::kTransitInfluences, 262, c::kTripleTransitPage, c::kIyerAnalysis, c::kLargeChart, c::kStrengthPage,
              c::kKpPage, c::kYogasPage, c::kAnnualChartPage, c::kSadeSatiPage}) {
            w.doc.SelectView(page);
            const QString topic = w.frame.HelpTopic(w.frame.MainView());
            const QString wrong = Unresolved(HelpFolder("vantaro"), topic);
            if (!wrong.isEmpty()) problems << QStringLiteral("main view page %1: %2").arg(page).arg(wrong);
            if (!topic.contains(QLatin1Char('#'))) problems << QStringLiteral("page %1: no section").arg(page);
        }
        // The 23 divisional kinds, 0 through 22, are each shown in the small chart pane in turn.
        for (int kind = 0; kind < 23; ++kind) {
            w.doc.SelectDivisional(kind);
            const QString topic = w.frame.HelpTopic(w.frame.SmallView());
            const QString wrong = Unresolved(HelpFolder("vantaro"), topic);
            if (!wrong.isEmpty()) problems << QStringLiteral("chart pane kind %1: %2").arg(kind).arg(wrong);
            if (!topic.contains(QLatin1Char('#'))) problems << QStringLiteral("kind %1: no section").arg(kind);
        }
        // For the dasha and notes panes a whole page without a section is accepted; only an empty
        // topic is a problem.
        for (const QWidget* pane :
             {static_cast<const QWidget*>(w.frame.DashaView()), static_cast<const QWidget*>(w.frame.Notes())}) {
            const QString topic = w.frame.HelpTopic(pane);
            const QString wrong = topic.isEmpty() ? QStringLiteral("no topic")
                                                  : Unresolved(HelpFolder("vantaro"), topic);
            if (!wrong.isEmpty()) problems << QStringLiteral("%1: %2").arg(topic, wrong);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Pages holding every word, most occurrences first; none for a word no
    // page holds; the search ignores case.
    void searchFindsPagesWithEveryWord() {
        QTemporaryDir dir;
        const auto write = [&](const QString& name, const QString& text) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        };
        // The contents file lists one.html first, so that page is what an empty or unknown topic
        // falls back to.
        write(QStringLiteral("contents.txt"), QStringLiteral("One|one.html\n  Part|one.html#x\nTwo|two.html\n"));
        write(QStringLiteral("one.html"), QStringLiteral("<html><head><title>Page one</title></head><body>"
                                                         "<p>Atlas atlas zone</p></body></html>"));
        write(QStringLiteral("two.html"), QStringLiteral("<html><head><title>Page two</title></head><body>"
                                                         "<p>Atlas <b>ATLAS</b> atlas</p></body></html>"));
        HelpWindow help(dir.path(), QStringLiteral("Help"), QStringLiteral("vantaro"));
        const auto titles = [&](const QString& words) {
            QStringList found;
            for (const HelpSearchHit& hit : help.Search(words)) found << hit.title;
            return found;
        };
        // "atlas" appears three times in two.html ("Atlas", "ATLAS", "atlas") and twice in
        // one.html, so two.html ranks first. Only one.html holds "zone", and whitespace alone
        // finds nothing.
        QCOMPARE(titles(QStringLiteral("atlas")), (QStringList{"Page two", "Page one"}));
        QCOMPARE(titles(QStringLiteral("ZONE atlas")), QStringList{"Page one"});
        QCOMPARE(titles(QStringLiteral("muhurta")), QStringList{});
        QCOMPARE(titles(QStringLiteral("   ")), QStringList{});

        // Typing the words and pressing Enter lists the pages and shows the
        // best one with the word marked; choosing another shows it.
        help.ShowTopic(QString());
        QCOMPARE(help.CurrentTopic(), QStringLiteral("one.html"));
        auto* edit = help.findChild<QLineEdit*>(QStringLiteral("HelpSearchText"));
        QVERIFY(edit != nullptr);
        edit->setText(QStringLiteral("atlas"));
        // Pressing Return in the search field runs the search, fills the result list and shows the
        // top hit.
        QTest::keyClick(edit, Qt::Key_Return);
        auto* results = help.findChild<QListWidget*>(QStringLiteral("HelpSearchResults"));
        QCOMPARE(results->count(), 2);
        QCOMPARE(help.CurrentTopic(), QStringLiteral("two.html"));
        QVERIFY(help.Browser()->textCursor().hasSelection());
        // The activation is emitted directly, as if the user had chosen the second row, which is
        // "Page one".
        emit results->itemActivated(results->item(1));
        QCOMPARE(help.CurrentTopic(), QStringLiteral("one.html"));
        // The text is lowercased because the marked occurrence may be "Atlas" with a capital
        // letter.
        QCOMPARE(help.Browser()->textCursor().selectedText().toLower(), QStringLiteral("atlas"));

        // A topic whose page is missing shows the first page.
        help.ShowTopic(QStringLiteral("gone.html#x"));
        QCOMPARE(help.CurrentTopic(), QStringLiteral("one.html"));
    }

    void missingPagesSayWhereTheyBelong() {
        // An empty folder means the help has no pages. The shown text must then name where the
        // pages are installed.
        HelpWindow help(QString(), QStringLiteral("Vantaro Help"), QStringLiteral("vantaro"));
        QVERIFY(!help.HasPages());
        help.ShowTopic(QStringLiteral("index.html"));
        QVERIFY(help.Browser()->toPlainText().contains(QStringLiteral("share/vantaro/help")));
    }

    // F1 in a pane opens that pane's page beside the window; F1 in a modal
    // dialog opens the dialog's page over it, modal, so it can be read.
    void f1OpensThePageForWhereTheUserIs() {
        Window w;
        w.frame.DashaView()->setFocus();
        // ShowHelpFor is called directly with the pane rather than by a key press.
        w.frame.ShowHelpFor(w.frame.DashaView());
        QVERIFY(w.frame.Help() != nullptr);
        QCOMPARE(w.frame.Help()->CurrentTopic(), QStringLiteral("dasha-pane.html"));
        QCOMPARE(w.frame.Help()->windowModality(), Qt::NonModal);
        QVERIFY(w.frame.Help()->isVisible());
        w.frame.Help()->close();

        QDialog dialog(&w.frame);
        // The dialog's "helpTopic" property is what F1 reports. The key goes to a child field, so
        // the topic is taken from the dialog that holds the focused widget.
        dialog.setProperty("helpTopic", QStringLiteral("printing.html#forms"));
        auto* field = new QLineEdit(&dialog);
        QString topic;
        Qt::WindowModality modality = Qt::NonModal;
        // A zero-delay shot runs inside the loop that dialog.exec starts. The help is read and
        // closed, and the dialog is rejected so exec returns. The captured values are compared
        // only after that.
        QTimer::singleShot(0, &dialog, [&] {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_F1);
            topic = w.frame.Help()->CurrentTopic();
            modality = w.frame.Help()->windowModality();
            w.frame.Help()->close();
            dialog.reject();
        });
        dialog.exec();
        QCOMPARE(topic, QStringLiteral("printing.html#forms"));
        QCOMPARE(modality, Qt::ApplicationModal);

        // Back in the window, the help sits beside it again.
        w.frame.Trigger(vantaro::command::kHelpTopics);
        QCOMPARE(w.frame.Help()->windowModality(), Qt::NonModal);
    }
};

// QTEST_MAIN makes the application object these widget tests need and runs each private slot, once
// per data row.
QTEST_MAIN(HelpTest)
#include "help_test.moc"
