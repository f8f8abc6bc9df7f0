#pragma once

// The smaller program's settings in QSettings ("Tilvara"/"Tilvara", group
// "Settings"): the chart style, the colour flag and the prasna location.
// A value out of range reads as its default.

#include <QSettings>
#include <QStringList>
#include <cstdint>
#include <string>

#include "document/ui/settings_file.h"
#include "tilvara/prasna_settings.h"

namespace tilvara {

struct SmallSettings {
    int chartStyle = 0;  // 1 North Indian, 0 South Indian
    bool colorCharts = false;
    PrasnaLocation prasna;      // signs applied
    bool prasnaStored = false;  // the settings hold a prasna location (the user set one)
};

// A start without a stored prasna location: the place the computer's time
// zone `zoneId` names (world place list at `placeListPath`, the program's
// own when empty) becomes the prasna location of this run, nothing written.
// Returns the status-bar line that says so, or that asks for a prasna
// location when the zone names no place (the program's default stays).
// `fixedNow`, when given, is the run's fixed present moment as a clock time
// of that place: the zone and daylight saving are those in force then.
std::string TakeSystemZonePrasna(SmallSettings& settings, const std::string& zoneId, int64_t utcSeconds,
                                 const std::string& placeListPath = std::string(),
                                 const LocalClock* fixedNow = nullptr);


// The settings file of the program ("Tilvara.ini" under the user's
// configuration folder): a file that cannot be read is kept as
// "Tilvara.ini.bad" and the defaults are used; a failure to write is noted.
vantaro::SettingsFile& ProgramSettingsFile();
// Its store.
QSettings& ProgramSettings();

SmallSettings ReadSmallSettings(QSettings& settings);
// "Chart Style" and "Color Charts" (written at exit).
void WriteDisplaySettings(QSettings& settings, int chartStyle, bool colorCharts);
// "Prasna Loc", "Prasna Long", "Prasna Lat", "Prasna TZone", "Prasna DST"
// in that order, then the zone's hemisphere "Prasna TZone Side".
void WritePrasnaSettings(QSettings& settings, const PrasnaLocation& location);

// The recent chart files, most recent first (at most four).
inline constexpr int kRecentFiles = 4;
QStringList ReadRecentFiles(QSettings& settings);
void WriteRecentFiles(QSettings& settings, const QStringList& files);

}  // namespace tilvara
