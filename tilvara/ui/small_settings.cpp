/*
 * Reads and writes the program's small INI settings (chart style, colour flag, prasna location,
 * recent files) under the "Settings" and "Recent File List" groups. Every reader and writer opens
 * its group, works on plain keys, closes the group, and writers then sync, so each call leaves the
 * QSettings outside any group. ReadSmallSettings turns stored text into a checked PrasnaLocation.
 * TakeSystemZonePrasna fills in a location for the run only, from the system zone, when none was
 * stored.
 */
#include "tilvara/ui/small_settings.h"

#include "atlas/tz/present_moment.h"
#include "atlas/zone_place.h"
#include "base/program_data.h"

#include "tilvara/chart_data_fields.h"

namespace tilvara {
namespace {

// An integer setting that must lie in low..high; anything else (absent,
// not a number, out of range) reads as `fallback`.
int IntSetting(QSettings& s, const QString& key, int low, int high, int fallback) {
    // `ok` stays false when the key is absent or its text is not an integer, so both cases fall
    // through to `fallback`.
    bool ok = false;
    const int v = s.value(key).toInt(&ok);
    return ok && v >= low && v <= high ? v : fallback;
}

std::string StringSetting(QSettings& s, const QString& key) { return s.value(key).toString().toStdString(); }

}  // namespace

// The SettingsFile is a function-local static, built on the first call and shared by every later
// call and by ProgramSettings.
vantaro::SettingsFile& ProgramSettingsFile() {
    static vantaro::SettingsFile file(
        [] {
            // The factory opens the INI store in the user scope under the same organisation and
            // application name that UserFile is given for the file's path.
            return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tilvara"),
                                               QStringLiteral("Tilvara"));
        },
        vantaro::SettingsFile::UserFile(QSettings::IniFormat, QStringLiteral("Tilvara"), QStringLiteral("Tilvara")));
    return file;
}

QSettings& ProgramSettings() { return ProgramSettingsFile().Settings(); }

// Changes only `settings.prasna` in memory; nothing is written to the settings file here.
std::string TakeSystemZonePrasna(SmallSettings& settings, const std::string& zoneId, int64_t utcSeconds,
                                 const std::string& placeListPath, const LocalClock* fixedNow) {
    // The run's fixed present moment, a clock time of the place.
    const vantaro::PresentMoment at =
        fixedNow == nullptr
            ? vantaro::PresentMoment{}
            : vantaro::PresentMoment{
                  true, fixedNow->month, fixedNow->day, fixedNow->year, fixedNow->hour, fixedNow->minute,
                  0,    std::string()};
    // A fixed present moment is passed only when `fixedNow` is given; otherwise the list lookup
    // gets null and relies on `utcSeconds` alone.
    vantaro::SystemZonePlace found = vantaro::FindSystemZonePlaceInList(
        zoneId, utcSeconds, fixedNow != nullptr ? &at : nullptr, placeListPath);
    std::optional<PrasnaLocation> here;
    if (found.found) {
        // The place's total offset in force is the zone offset plus the daylight minutes, and the
        // daylight minutes are also passed on their own.
        here = PrasnaLocationOfPlace(found.place, found.longitude, found.latitude, found.zoneOffset + found.dstMinutes,
                                     found.dstMinutes);
    }
    if (here) {
        settings.prasna = *here;
        // Named as the chart's heading names it.
        found.shownName = here->place;
    } else {
        // A place that was found but gives no prasna location is reported as not found, so the
        // message asks for a location and the old default stays.
        found.found = false;
    }
    return vantaro::SystemZoneMessage(found, "Prasna location", "Chart > Set Prasna Location");
}

SmallSettings ReadSmallSettings(QSettings& s) {
    SmallSettings out;
    s.beginGroup(QStringLiteral("Settings"));
    // Both values accept only 0 or 1; a stored 2 or any other value reads as 0.
    out.chartStyle = IntSetting(s, QStringLiteral("Chart Style"), 0, 1, 0);
    out.colorCharts = IntSetting(s, QStringLiteral("Color Charts"), 0, 1, 0) == 1;
    PrasnaStrings stored;
    stored.place = StringSetting(s, QStringLiteral("Prasna Loc"));
    stored.longitude = StringSetting(s, QStringLiteral("Prasna Long"));
    stored.latitude = StringSetting(s, QStringLiteral("Prasna Lat"));
    stored.zone = StringSetting(s, QStringLiteral("Prasna TZone"));
    stored.daylight = StringSetting(s, QStringLiteral("Prasna DST"));
    const std::string side = StringSetting(s, QStringLiteral("Prasna TZone Side"));
    // The location counts as stored when any of these five keys exists, even if its value later
    // fails the check; "Prasna TZone Side" alone does not count.
    for (const char* key : {"Prasna Loc", "Prasna Long", "Prasna Lat", "Prasna TZone", "Prasna DST"}) {
        if (s.contains(QString::fromLatin1(key))) out.prasnaStored = true;
    }
    s.endGroup();
    // The strings are parsed after endGroup, since nothing more is read from the store.
    out.prasna = ReadPrasnaLocation(stored);
    // Values beyond what the prasna location dialog takes read as defaults.
    const PrasnaLocation defaults;
    PrasnaFields f = PrasnaFieldsOf(out.prasna);
    // Daylight minutes are cleared before the check, so a stored DST value never causes a
    // rejection.
    f.daylightMinutes = 0;
    // A true result from CheckPrasnaFields discards the parsed location for the defaults and keeps
    // only the stored place name.
    if (CheckPrasnaFields(f)) {
        out.prasna = defaults;
        out.prasna.place = stored.place;
    } else {
        out.prasna.daylightMinutes = 0;
        // The hemisphere side is applied only to a location that passed the check.
        ApplyZoneSide(out.prasna, side);
    }
    return out;
}

void WriteDisplaySettings(QSettings& s, int chartStyle, bool colorCharts) {
    s.beginGroup(QStringLiteral("Settings"));
    // Any style other than 1 is written as 2, which ReadSmallSettings's range 0..1 turns back into
    // its fallback 0.
    s.setValue(QStringLiteral("Chart Style"), chartStyle == 1 ? 1 : 2);
    s.setValue(QStringLiteral("Color Charts"), colorCharts ? 1 : 0);
    s.endGroup();
    s.sync();
}

void WritePrasnaSettings(QSettings& s, const PrasnaLocation& location) {
    const PrasnaStrings text = FormatPrasnaLocation(location);
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(QStringLiteral("Prasna Loc"), QString::fromStdString(text.place));
    s.setValue(QStringLiteral("Prasna Long"), QString::fromStdString(text.longitude));
    s.setValue(QStringLiteral("Prasna Lat"), QString::fromStdString(text.latitude));
    s.setValue(QStringLiteral("Prasna TZone"), QString::fromStdString(text.zone));
    s.setValue(QStringLiteral("Prasna DST"), QString::fromStdString(text.daylight));
    // The side is written from the location itself, not from the formatted strings.
    s.setValue(QStringLiteral("Prasna TZone Side"), QString::fromStdString(ZoneSideText(location)));
    s.endGroup();
    s.sync();
}

QStringList ReadRecentFiles(QSettings& s) {
    QStringList files;
    s.beginGroup(QStringLiteral("Recent File List"));
    // Keys File1..File4. An empty entry or a repeat is skipped, so the list can be shorter than
    // four with no gaps.
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString f = s.value(QStringLiteral("File%1").arg(i)).toString();
        if (!f.isEmpty() && !files.contains(f)) files << f;
    }
    s.endGroup();
    return files;
}

void WriteRecentFiles(QSettings& s, const QStringList& files) {
    s.beginGroup(QStringLiteral("Recent File List"));
    // An empty key inside a group removes every key of that group, so entries left over from a
    // longer earlier list are gone.
    s.remove(QString());
    // Files past the fourth are dropped, and numbering restarts at File1.
    for (int i = 0; i < files.size() && i < kRecentFiles; ++i) {
        s.setValue(QStringLiteral("File%1").arg(i + 1), files[i]);
    }
    s.endGroup();
    s.sync();
}

}  // namespace tilvara
