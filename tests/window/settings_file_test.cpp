// A settings file that cannot be read is kept beside the new one as
// "<file>.bad" and the defaults are used; settings that cannot be saved are
// said once.  Files in the user's configuration folder (XDG_CONFIG_HOME in a
// scratch folder) and in files of the test's own.

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "test_support.h"

using namespace vantaro;

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Bytes of a file that is not a settings file (an archive's start, NULs,
// every byte value), as a crash or another program leaves one.
QByteArray Junk() {
    QByteArray junk("PK\x03\x04\x00\x00", 6);
    for (int i = 0; i < 600; ++i) junk.append(static_cast<char>((i * 37) % 256));
    return junk;
}

}  // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    // The first store of the process is the user's own, so that the
    // configuration folder can be chosen before Qt reads it.
    void junkInTheUsersFileIsKeptAsBad() {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        const QString path = QDir(config.path()).filePath(QStringLiteral("Vantaro/Vantaro.conf"));
        Write(path, Junk());

        SettingsStore store;
        QCOMPARE(store.FileName(), path);
        QCOMPARE(Read(path + QStringLiteral(".bad")), Junk());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(store.Read().chartStyle, 1);  // the defaults
        const QString notice = store.TakeNotice();
        QVERIFY2(notice.contains(QStringLiteral("could not be read")), qPrintable(notice));
        QVERIFY2(notice.contains(path + QStringLiteral(".bad")), qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("default settings are in use")), qPrintable(notice));
        QVERIFY(store.TakeNotice().isEmpty());

        // The new file holds what is saved now, readable again; the kept
        // copy stays as it was.
        store.WriteInt(setting::kChartStyle.key, 3);
        store.Sync();
        QVERIFY(store.TakeNotice().isEmpty());
        QCOMPARE(SettingsStore(path).Read().chartStyle, 3);
        QCOMPARE(Read(path + QStringLiteral(".bad")), Junk());
    }

    // A file read without fault is neither moved nor reported, and a second
    // unreadable file replaces an older kept copy.
    void onlyAnUnreadableFileIsSetAside_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("setAside");
        QTest::newRow("hand-edited, valid") << QByteArray("[Settings]\nChart%20Style=2\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("unknown keys, a Latin-1 value") << QByteArray("[Other]\nx=Z\xfcrich\r\n\ty=1\n") << false;
        QTest::newRow("binary junk") << Junk() << true;
        QTest::newRow("a NUL in a value") << QByteArray("[Settings]\nChart%20Style=2\0\n", 28) << true;
        QTest::newRow("section never closed") << QByteArray("[Settings\nChart%20Style=2\n") << true;
    }
    void onlyAnUnreadableFileIsSetAside() {
        QFETCH(QByteArray, content);
        QFETCH(bool, setAside);
        testing::SettingsFolder folder;
        const QString path = folder.ConfigFile();
        Write(path + QStringLiteral(".bad"), "an older copy");
        Write(path, content);
        SettingsStore store(path);
        const QString notice = store.TakeNotice();
        QCOMPARE(!notice.isEmpty(), setAside);
        QCOMPARE(Read(path + QStringLiteral(".bad")), setAside ? content : QByteArray("an older copy"));
        QCOMPARE(QFile::exists(path), !setAside);
    }

    // A file that cannot be read nor set aside (here a folder holds the
    // name of the copy) stays exactly as it was; the defaults are used.
    void aFileThatCannotBeSetAsideIsLeftAlone() {
        testing::SettingsFolder folder;
        const QString path = folder.ConfigFile();
        Write(path, Junk());
        QVERIFY(QDir().mkpath(path + QStringLiteral(".bad/inside")));
        {
            SettingsStore store(path);
            const QString notice = store.TakeNotice();
            QVERIFY2(notice.contains(QStringLiteral("could not be set aside")), qPrintable(notice));
            QCOMPARE(store.Read().chartStyle, 1);
            store.WriteInt(setting::kChartStyle.key, 3);
            store.Sync();
            QVERIFY(store.TakeNotice().isEmpty());
        }
        QCOMPARE(Read(path), Junk());
    }

    // A pipe (or a device) where the settings file belongs is never opened:
    // opening it would wait for a writer before any window shows.  The
    // defaults are used, it is said once, and the pipe stays a pipe.
    void aPipeIsNotOpened() {
        testing::SettingsFolder folder;
        const QString path = folder.ConfigFile();
        QDir().mkpath(QFileInfo(path).path());
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QElapsedTimer timer;
        timer.start();
        {
            SettingsStore store(path);
            const QString notice = store.TakeNotice();
            QVERIFY2(notice.contains(QStringLiteral("is not a regular file")), qPrintable(notice));
            QCOMPARE(store.Read().chartStyle, 1);
            store.WriteInt(setting::kChartStyle.key, 3);
            store.Sync();
            QVERIFY(store.TakeNotice().isEmpty());
        }
        QVERIFY(timer.elapsed() < 10000);
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    }

    // Settings that cannot be saved: said at the first save that fails, not
    // again at every save; nothing is created.
    void aStoreThatCannotBeWrittenIsSaidOnce() {
        testing::SettingsFolder folder;
        Write(QDir(folder.Path()).filePath(QStringLiteral("file")), "not a folder");
        const QString path = QDir(folder.Path()).filePath(QStringLiteral("file/Vantaro/Vantaro.conf"));
        SettingsStore store(path);
        QVERIFY(store.TakeNotice().isEmpty());  // nothing is wrong until a save fails
        store.WriteInt(setting::kChartStyle.key, 2);
        store.Sync();
        const QString notice = store.TakeNotice();
        QVERIFY2(notice.contains(QStringLiteral("could not be saved")), qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("will not be kept")), qPrintable(notice));
        store.WriteInt(setting::kChartStyle.key, 3);
        store.Sync();
        QVERIFY(store.TakeNotice().isEmpty());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(store.Read().chartStyle, 3);  // kept for this run
    }

    // A read-only settings folder and file (permissions mean nothing to
    // root, who writes anyway).  A writable file in a read-only folder is
    // written in place, and nothing needs saying.
    void aReadOnlyFolderIsSaidOnce() {
        if (::geteuid() == 0) QSKIP("root writes into read-only folders");
        testing::SettingsFolder folder;
        const QString path = folder.ConfigFile();
        Write(path, "[Settings]\nChart%20Style=2\n");
        const QString dir = QFileInfo(path).path();
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        {
            SettingsStore store(path);
            store.WriteInt(setting::kChartStyle.key, 4);
            store.Sync();
            const QString notice = store.TakeNotice();
            QVERIFY2(notice.contains(QStringLiteral("will not be kept")), qPrintable(notice));
            store.Sync();
            QVERIFY(store.TakeNotice().isEmpty());
        }
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(Read(path), QByteArray("[Settings]\nChart%20Style=2\n"));
    }

    // The document says it through its prompts: once, however often the
    // settings are written afterwards.
    void theDocumentSaysItOnce() {
        testing::SettingsFolder folder;
        Write(folder.ConfigFile(), Junk());
        SettingsStore store(folder.ConfigFile());
        testing::ScriptedPrompter prompter;
        ChartDocument doc(store, prompter, testing::FixedNow());
        QVERIFY(prompter.messages.isEmpty());  // not before the window is there
        doc.SaySettingsNotice();
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.first().contains(QStringLiteral("Vantaro.conf.bad")));
        doc.SaveWindowsState();
        doc.WriteExitSettings();
        doc.SaySettingsNotice();
        QCOMPARE(prompter.messages.size(), 1);
    }
};

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
