// The chart library beside File > Save and Save As: a saved chart is kept in
// the library, saved again it updates its own row, a chart opened from the
// library and saved updates the row it came from, and with "Keep saved
// charts in the Chart Library" cleared nothing is kept.

#include <QDir>
#include <QtTest>

#include "app/library_commands.h"
#include "app/main_frame.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "library/chart_library.h"
#include "test_support.h"

using namespace vantaro;
using testing::Kestrel;
using testing::ScriptedPrompter;

namespace {

struct Fixture {
    testing::SettingsFolder folder;
    SettingsStore store{folder.ConfigFile()};
    ScriptedPrompter prompter;
    ChartDocument doc{store, prompter, testing::FixedNow()};
    MainFrame frame{doc, prompter};
    std::string library = QDir(folder.Path()).filePath(QStringLiteral("library.sqlite")).toStdString();
    LibraryCommands commands{&frame, doc, prompter, library};

    std::vector<LibraryChart> Kept() {
        auto opened = ChartLibrary::Open(library);
        if (!opened.ok()) return {};
        LibrarySearch all;
        all.limit = 0;
        return opened.value->Search(all).value;
    }
};

}  // namespace

class LibrarySaveTest : public QObject {
    Q_OBJECT

private slots:
    void savedChartsAreKeptAndUpdated() {
        Fixture f;
        QVERIFY(f.doc.ImportChart(Kestrel()));
        const QString target = QDir(f.folder.Path()).filePath(QStringLiteral("kestrel.vto"));
        f.prompter.files = {{target}};
        QVERIFY(f.doc.SaveAs());
        auto kept = f.Kept();
        QCOMPARE(kept.size(), size_t{1});
        QCOMPARE(QString::fromStdString(kept[0].source), target);
        QCOMPARE(kept[0].birth.name, Kestrel().name);

        // Saved again after a change of the notes: the same row.
        f.doc.SetNotesFromPane(QStringLiteral("rectified"));
        QVERIFY(f.doc.Save());
        kept = f.Kept();
        QCOMPARE(kept.size(), size_t{1});
        QCOMPARE(QString::fromStdString(kept[0].birth.notes), QStringLiteral("rectified"));
        QVERIFY(f.prompter.messages.isEmpty());
    }

    void aChartFromTheLibraryUpdatesItsRow() {
        Fixture f;
        BirthData other = Kestrel();
        other.name = "Other";
        auto opened = ChartLibrary::Open(f.library);
        QVERIFY(opened.ok());
        const auto id = opened.value->Keep(other, "elsewhere.vto", ChartSettings{});
        QVERIFY(id.ok());
        opened.value.reset();
        // Opened as the dialog opens it (an import), then saved with new
        // notes under another file: the row is the chart's own.
        QVERIFY(f.doc.ImportChart(other));
        f.doc.SetNotesFromPane(QStringLiteral("from the library"));
        const QString target = QDir(f.folder.Path()).filePath(QStringLiteral("other.vto"));
        f.prompter.files = {{target}};
        QVERIFY(f.doc.SaveAs());
        const auto kept = f.Kept();
        QCOMPARE(kept.size(), size_t{1});  // the same name, moment and place: its own row
        QCOMPARE(kept[0].id, id.value);
        QCOMPARE(QString::fromStdString(kept[0].birth.notes), QStringLiteral("from the library"));
    }

    void clearedPreferenceKeepsNothing() {
        Fixture f;
        PreferencesValues values = f.doc.Preferences();
        QVERIFY(values.keepInLibrary);  // on by default
        values.keepInLibrary = false;
        f.doc.ApplyPreferences(values);
        QVERIFY(f.doc.ImportChart(Kestrel()));
        f.prompter.files = {{QDir(f.folder.Path()).filePath(QStringLiteral("kestrel.vto"))}};
        QVERIFY(f.doc.SaveAs());
        QVERIFY(f.Kept().empty());
    }
};

QTEST_MAIN(LibrarySaveTest)
#include "library_save_test.moc"
