#pragma once

// Scripted answers for the chart data dialog, the document's fixtures, and
// a settings folder of the test's own.

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>

#include "document/chart_files.h"
#include "document/ui/document_services.h"
#include "tests/support/charts.h"
#include "tests/support/scripted_prompter.h"

namespace vantaro::testing {

class ScriptedChartData : public ChartDataEditor {
public:
    bool confirm = false;
    BirthData answer;
    int calls = 0;
    ChartDataRequest lastRequest;

    bool EditChartData(ChartDataRequest& request) override {
        ++calls;
        lastRequest = request;
        if (confirm) request.birth = answer;
        return confirm;
    }
};

// A fresh temporary folder holding the test's settings file.
class SettingsFolder {
public:
    QString ConfigFile() const { return QDir(dir_.path()).filePath(QStringLiteral("Vantaro/Vantaro.conf")); }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// The New Delhi chart of 15 August 1947 as the user would have typed it, under
// the name "Kestrel", with notes.
inline BirthData Kestrel(const std::string& notes = "Chart Notes:\r\nborn at midnight\r\n") {
    BirthData birth = NewDelhi1947();
    birth.name = "Kestrel";
    birth.place = "New Delhi";
    birth.notes = notes;
    birth.zoneHours = -5;
    birth.zoneMinutes = -30;
    return birth;
}

// The Kestrel chart as a chart file "kestrel.vto" in `folder`.
inline QString WriteKestrel(const QString& folder, const std::string& notes = "Chart Notes:\r\nborn at midnight\r\n") {
    ChartRecord chart;
    static_cast<BirthData&>(chart) = Kestrel(notes);
    QString path = QDir(folder).filePath(QStringLiteral("kestrel.vto"));
    if (!SaveVtoChart(path.toStdString(), chart).ok()) qFatal("cannot write the fixture");
    return path;
}

inline PresentMoment FixedNow() {
    PresentMoment now;
    now.valid = true;
    now.year = 2026;
    now.month = 12;
    now.day = 13;
    now.hour = 10;
    now.minute = 0;
    now.second = 0;
    now.text = "13/12/2026 10:00:00";
    return now;
}

}  // namespace vantaro::testing
