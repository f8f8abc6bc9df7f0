// The present moment and the default location of a start: the clock is read
// in UT and shown in the default location's zone whatever zone the computer
// is set to; a first start (no default location stored) stands at the place
// the computer's time zone names, without writing it; and the tools' Change
// Loc changes only the tool's location.

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimeZone>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <ctime>

#include "app/atlas_commands.h"
#include "atlas/chart_data_values.h"
#include "atlas/tz/present_moment.h"
#include "base/ui/start_message.h"
#include "document/settings_values.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "entry/ui/entry_field.h"
#include "test_support.h"

using namespace vantaro;
using testing::ScriptedPrompter;

namespace {

// The computer's zone for one test: TZ set and read again by the C library
// and by the present moment's own lookup.
class ComputerZone {
public:
    explicit ComputerZone(const char* tz) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ComputerZone() {
        if (had_) {
            setenv("TZ", old_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ComputerZone(const ComputerZone&) = delete;
    ComputerZone& operator=(const ComputerZone&) = delete;

private:
    bool had_ = false;
    std::string old_;
};

// New Delhi as the user stored it in Default Location, with or without the
// world atlas's zone id.
void StoreNewDelhi(SettingsStore& store, const std::string& zoneId) {
    store.WriteString(setting::kPrasnaLoc.key, "New Delhi");
    store.WriteInt(setting::kPrasnaLongitude.key, -4633);
    store.WriteInt(setting::kPrasnaLatitude.key, 1720);
    store.WriteInt(setting::kPrasnaZone.key, -330);
    store.WriteString(setting::kPrasnaZabr.key, "IST");
    store.WriteString(setting::kPrasnaZoneId.key, zoneId);
    store.Sync();
}

// Minutes of the day of a clock `offsetSeconds` ahead of UT, now.
int ClockMinutesNow(int offsetSeconds) {
    const std::time_t t = std::time(nullptr) + offsetSeconds;
    std::tm d{};
    gmtime_r(&t, &d);
    return d.tm_hour * 60 + d.tm_min;
}

// Two clock readings within two minutes of each other (across midnight too).
bool Close(int minutesA, int minutesB) {
    const int d = std::abs(minutesA - minutesB);
    return std::min(d, 1440 - d) <= 2;
}

double JulianDayNow() { return static_cast<double>(std::time(nullptr)) / 86400.0 + 2440587.5; }

}  // namespace

class FirstStartTest : public QObject {
    Q_OBJECT

private slots:
    void presentMomentIsTheDefaultLocationsClock_data() {
        QTest::addColumn<QString>("tz");
        QTest::addColumn<QString>("zoneId");
        for (const char* tz : {"UTC", "America/New_York", "Asia/Kolkata", "Australia/Sydney"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, fixed zone").arg(tz))) << tz << QString();
            QTest::newRow(qPrintable(QStringLiteral("%1, zone id").arg(tz))) << tz << QStringLiteral("Asia/Kolkata");
        }
    }
    void presentMomentIsTheDefaultLocationsClock() {
        QFETCH(QString, tz);
        QFETCH(QString, zoneId);
        const ComputerZone zone(qPrintable(tz));
        testing::SettingsFolder folder;
        SettingsStore store(folder.ConfigFile());
        StoreNewDelhi(store, zoneId.toStdString());
        ScriptedPrompter prompter;
        ChartDocument doc(store, prompter);
        // New Delhi's clock (UT + 5:30), not the computer's.
        const PresentMoment now = doc.Now();
        QVERIFY(now.valid);
        QVERIFY2(Close(now.hour * 60 + now.minute, ClockMinutesNow(330 * 60)),
                 qPrintable(QStringLiteral("%1:%2").arg(now.hour).arg(now.minute)));
        // The prasna chart is cast for the real moment, labelled IST.
        QVERIFY(doc.NewDocument());
        QCOMPARE(doc.Chart().zoneOffset, -330);
        QCOMPARE(QString::fromStdString(doc.Chart().zoneName), QStringLiteral("IST"));
        QVERIFY(std::abs(doc.Chart().dayNumber - JulianDayNow()) < 2.0 / 1440.0);
    }

    void zoneIdKeepsSummerTime() {
        // A default location with a zone id is shown in the offset in force
        // now: Paris, stored in winter as CET, on a computer set to Sydney.
        const ComputerZone zone("Australia/Sydney");
        testing::SettingsFolder folder;
        SettingsStore store(folder.ConfigFile());
        StoreNewDelhi(store, "Europe/Paris");
        ScriptedPrompter prompter;
        ChartDocument doc(store, prompter);
        const int parisOffset = QTimeZone("Europe/Paris").offsetFromUtc(QDateTime::currentDateTimeUtc());
        const PresentMoment now = doc.Now();
        QVERIFY(Close(now.hour * 60 + now.minute, ClockMinutesNow(parisOffset)));
    }

    void firstStartStandsAtTheComputersCity_data() {
        QTest::addColumn<QString>("tz");
        QTest::addColumn<QString>("place");  // empty: none
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("longitude");
        QTest::addColumn<int>("latitude");
        QTest::newRow("Paris")
            << "Europe/Paris"
            << "Paris"
            << "Default location Paris, \u00CEle-de-France, from the computer's time zone \u2014 Tools > "
               "Default Location to change it"
            << -141 << 2931;
        QTest::newRow("New York") << "America/New_York"
                                  << "New York City"
                                  << "Default location New York City, New York, from the computer's time "
                                     "zone \u2014 Tools > Default Location to change it"
                                  << 4440 << 2443;
        QTest::newRow("Kolkata")
            << "Asia/Kolkata"
            << "Kolkata"
            << "Default location Kolkata, West Bengal, from the computer's time zone \u2014 Tools > "
               "Default Location to change it"
            << -5302 << 1354;
        QTest::newRow("Sydney")
            << "Australia/Sydney"
            << "Sydney"
            << "Default location Sydney, New South Wales, from the computer's time zone \u2014 Tools "
               "> Default Location to change it"
            << -9072 << -2032;
        // Old ids of the time-zone database: the city of the zone each is a
        // link to, named as the chart's heading names it.
        QTest::newRow("Asia/Calcutta") << "Asia/Calcutta"
                                       << "Kolkata"
                                       << "Default location Kolkata, West Bengal, from the computer's time zone "
                                          "\u2014 Tools > Default Location to change it"
                                       << -5302 << 1354;
        QTest::newRow("US/Pacific") << "US/Pacific"
                                    << "Los Angeles"
                                    << "Default location Los Angeles, California, from the computer's time zone "
                                       "\u2014 Tools > Default Location to change it"
                                    << 7095 << 2043;
        QTest::newRow("UTC") << "UTC" << QString()
                             << "The computer's time zone (UTC) names no place: set the default location with "
                                "Tools > Default Location"
                             << 0 << 0;
        QTest::newRow("Etc/GMT-3") << "Etc/GMT-3" << QString()
                                   << "The computer's time zone (Etc/GMT-3) names no place: set the default "
                                      "location with Tools > Default Location"
                                   << 0 << 0;
        QTest::newRow("unknown") << "Mars/Olympus_Mons" << QString()
                                 << "The computer's time zone (Mars/Olympus_Mons) names no place: set the default "
                                    "location with Tools > Default Location"
                                 << 0 << 0;
    }
    void firstStartStandsAtTheComputersCity() {
        QFETCH(QString, tz);
        QFETCH(QString, place);
        QFETCH(QString, message);
        QFETCH(int, longitude);
        QFETCH(int, latitude);
        const ComputerZone zone(qPrintable(tz));
        testing::SettingsFolder folder;  // an empty settings folder: a first start
        SettingsStore store(folder.ConfigFile());
        ScriptedPrompter prompter;
        ChartDocument doc(store, prompter);
        QVERIFY(!doc.HasStoredDefaultLocation());
        const std::string said = DefaultLocationFromSystemZone(doc, SystemZoneId(), VANTARO_PLACE_LIST);
        QCOMPARE(QString::fromStdString(said), message);
        QVERIFY(doc.NewDocument());
        const ChartRecord& chart = doc.Chart();
        QVERIFY2(QString::fromStdString(chart.place).startsWith(place), chart.place.c_str());
        QCOMPARE(chart.longitude, longitude);
        QCOMPARE(chart.latitude, latitude);
        QCOMPARE(chart.defaultLongitude, longitude);
        QVERIFY(std::abs(chart.dayNumber - JulianDayNow()) < 2.0 / 1440.0);
        if (!place.isEmpty()) {
            // The zone of the place now, and the chart's clock is the place's.
            const int offset = QTimeZone(tz.toUtf8()).offsetFromUtc(QDateTime::currentDateTimeUtc());
            QCOMPARE(chart.zoneOffset, -offset / 60);
            QVERIFY(Close(chart.hour * 60 + chart.minute, ClockMinutesNow(offset)));
            QCOMPARE(doc.DefaultZoneId(), tz.toStdString());
        } else {
            QCOMPARE(chart.zoneOffset, 0);
        }
        // Nothing is written until the user sets a default location.
        store.Sync();
        QVERIFY(!store.ReadString(setting::kPrasnaLoc.key));
        QVERIFY(!store.ReadString(setting::kPrasnaLongitude.key));
        QVERIFY(!doc.HasStoredDefaultLocation());
    }

    void storedDefaultLocationWins() {
        const ComputerZone zone("Europe/Paris");
        testing::SettingsFolder folder;
        SettingsStore store(folder.ConfigFile());
        StoreNewDelhi(store, "Asia/Kolkata");
        ScriptedPrompter prompter;
        ChartDocument doc(store, prompter);
        QVERIFY(doc.HasStoredDefaultLocation());
        QVERIFY(doc.NewDocument());
        QCOMPARE(QString::fromStdString(doc.Chart().place), QStringLiteral("New Delhi"));
        QCOMPARE(doc.Chart().longitude, -4633);
    }

    // The first start's status-bar line names where the charts stand: it
    // goes once the user sets a default location (Tools > Default
    // Location), and a message shown since is left alone.
    void startMessageGoesWhenTheDefaultLocationIsSet() {
        testing::SettingsFolder folder;
        SettingsStore store(folder.ConfigFile());
        ScriptedPrompter prompter;
        ChartDocument doc(store, prompter);
        QMainWindow window;
        const QString said = QStringLiteral("Default location Los Angeles, California, from the computer's time zone");
        ShowStartMessage(window.statusBar(), said, &doc, &ChartDocument::defaultLocationChanged);
        QCOMPARE(window.statusBar()->currentMessage(), said);
        DefaultLocation chennai = doc.Chart();
        chennai.defaultPlace = "Chennai";
        chennai.defaultLongitude = -(80 * 60 + 17);
        chennai.defaultLatitude = 13 * 60 + 5;
        chennai.defaultZoneOffset = -330;
        doc.ApplyDefaultLocation(chennai, std::string());
        QCOMPARE(window.statusBar()->currentMessage(), QString());
        window.statusBar()->showMessage(QStringLiteral("Saved"));
        doc.ApplyDefaultLocation(chennai, std::string());
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Saved"));
    }

    void changeLocSetsOnlyTheToolsLocation() {
        testing::SettingsFolder folder;
        SettingsStore store(folder.ConfigFile());
        StoreNewDelhi(store, std::string());
        ScriptedPrompter prompter;
        ChartDocument doc(store, prompter);
        DefaultLocation toolLocation = doc.Chart();
        bool answered = false;
        QTimer::singleShot(0, [&answered] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) return;
            auto* degrees = dialog->findChild<EntryField*>(QStringLiteral("longitudeDegrees"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (degrees == nullptr || buttons == nullptr) {
                // Fields not found: close the dialog so the test fails
                // instead of waiting for an answer forever.
                dialog->close();
                return;
            }
            // The longitude is typed; OK is pressed from outside the place
            // field (OK there looks the place up in the atlas).
            degrees->setFocus();
            degrees->setText(QStringLiteral("72"));
            answered = true;
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(EditToolLocation(nullptr, prompter, doc, toolLocation));
        QVERIFY(answered);
        QCOMPARE(toolLocation.defaultLongitude, -(72 * 60 + 13));
        // The document's default location, its zone name and the settings
        // are as they were.
        QCOMPARE(QString::fromStdString(doc.Settings().defaultPlace), QStringLiteral("New Delhi"));
        QCOMPARE(doc.Chart().defaultLongitude, -4633);
        QCOMPARE(QString::fromStdString(doc.Chart().defaultZoneName), QStringLiteral("IST"));
        QCOMPARE(QString::fromStdString(store.ReadString(setting::kPrasnaLoc.key).value_or("")),
                 QStringLiteral("New Delhi"));
        QCOMPARE(QString::fromStdString(store.ReadString(setting::kPrasnaLongitude.key).value_or("")),
                 QStringLiteral("-4633"));
    }
};

QTEST_MAIN(FirstStartTest)
#include "first_start_test.moc"
