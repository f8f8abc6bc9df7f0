#pragma once

// The smaller program's settings in QSettings ("Tilvara"/"Tilvara", group
// "Settings"): the chart style, the colour flag and the prasna location.
// A value out of range reads as its default.

#include <QSettings>
#include <QStringList>

#include "document/ui/settings_file.h"
#include "tilvara/prasna_settings.h"

namespace tilvara {

struct SmallSettings {
    int chartStyle = 0;      // 1 North Indian, 0 South Indian
    bool colorCharts = false;
    PrasnaLocation prasna;   // signs applied
};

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
