/*
 * Connects the Atlas button of the birth-data dialogs to one of two lookups: the world atlas,
 * loaded once per path and then shared, or the program's own atlas files through their dialog.
 * Both paths end in a PlaceAnswer. For the world atlas, the answer comes from AnswerOf, fed with
 * the zone that ResolveForRequest finds; the world atlas dialog calls ResolveForRequest when OK is
 * pressed. A request without a date stands for the default location and is resolved at the place's
 * present clock time. With a date, the user is asked about a repeated hour and told about a
 * skipped one.
 */
#include "atlas/ui/place_lookup.h"

#include <QGuiApplication>
#include <map>
#include <mutex>

#include "atlas/birth_entry_rules.h"
#include "atlas/place_index.h"
#include "atlas/tz/present_moment.h"
#include "atlas/tz/zone_resolver.h"
#include "atlas/ui/atlas_dialog.h"
#include "atlas/ui/world_atlas_dialog.h"
#include "base/program_data.h"
#include "base/ui/prompt_text.h"

namespace vantaro {

// Keeps one loaded atlas per path for the rest of the run. The mutex is held while a list loads,
// so a second caller waits for the first load instead of starting its own. A failed load is not
// stored, so the next call tries the file again. `problem` is written only on failure, and only
// when it is non-null.
std::shared_ptr<const WorldAtlas> SharedWorldAtlas(const std::string& path, std::string* problem) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const WorldAtlas>> loaded;
    std::lock_guard lock(mutex);
    auto it = loaded.find(path);
    // A cached atlas is returned without touching `problem`.
    if (it != loaded.end()) return it->second;
    OpenedWorldAtlas opened = OpenWorldAtlas(path);
    if (!opened.atlas) {
        if (problem) *problem = opened.problem;
        return nullptr;
    }
    // A damaged or unwritable index: the list serves all the same.
    if (!opened.note.empty()) qWarning("%s", opened.note.c_str());
    // The atlas is moved into a const shared object that every later caller shares. The map never
    // drops it.
    auto shared = std::make_shared<const WorldAtlas>(std::move(*opened.atlas));
    loaded[path] = shared;
    return shared;
}

std::string PlaceListPathOf(const AtlasContext& context) {
    return context.placeListPath.empty() ? FindProgramData(kPlaceListName) : context.placeListPath;
}

ZoneResolution ResolveForRequest(Prompter& prompter, const WorldPlace& place, const PlaceRequest& request) {
    PlaceRequest at = request;
    // Takes the present UTC instant and the place's zone at that instant, then fills the request
    // with the place's local date and clock. The resolver is then asked about a wall-clock time in
    // the place's own zone.
    if (!at.hasDate) {
        // The default location: the zone in force now, at the place's own
        // clock time (not the computer's, which may be in another zone).
        const int64_t utc = ReadUtcClock();
        const ZoneAtInstant zoneNow = ZoneAtUtc(std::string(place.zoneId), utc);
        const PresentMoment now = MomentAtOffset(utc, zoneNow.offsetSeconds);
        at.year = now.year;
        at.month = now.month;
        at.day = now.day;
        at.hour = now.hour;
        at.minute = now.minute;
        at.second = now.second;
    }
    const std::string id(place.zoneId);
    // The first occurrence is taken by default; only a repeated hour with a date is offered the
    // second.
    ZoneResolution r = ResolveZone(id, at.year, at.month, at.day, at.hour, at.minute, at.second, place.longitude,
                                   Occurrence::kFirst);
    // The present moment and an unknown zone are not questioned here; the caller reports a zone
    // that was not found.
    if (!at.hasDate || !r.found) return r;
    // The time shown in the warning, zero-padded: 2:05 becomes "02:05".
    const QString clock = QString::asprintf("%02d:%02d", at.hour, at.minute);
    const QString warning = QString::fromStdString(ResolutionWarning(r, clock.toStdString()));
    // A yes replaces the whole resolution, its warning included, with the second occurrence. A
    // skipped hour is only reported, and its resolution is kept.
    if (r.warning == ZoneWarning::kRepeatedHour) {
        if (AskYesNo(prompter, warning + "\n\nTake the second occurrence instead?")) {
            r = ResolveZone(id, at.year, at.month, at.day, at.hour, at.minute, at.second, place.longitude,
                            Occurrence::kSecond);
        }
    } else if (r.warning == ZoneWarning::kSkippedHour) {
        Inform(prompter, warning);
    }
    return r;
}

// ChartPlaceOf fits the place text to kPlaceLimit characters and rounds arc-seconds to
// arc-minutes. The answer also keeps the IANA id and the full resolution; atlasFile stays empty.
PlaceAnswer AnswerOf(const WorldPlace& place, const ZoneResolution& zone) {
    const ChartPlace chartPlace = ChartPlaceOf(place, zone, kPlaceLimit);
    PlaceAnswer answer;
    answer.place = chartPlace.place;
    answer.longitude = chartPlace.longitude;
    answer.latitude = chartPlace.latitude;
    answer.zone = chartPlace.zone;
    answer.zoneName = chartPlace.zoneName;
    answer.zoneId = std::string(place.zoneId);
    answer.resolution = zone;
    return answer;
}

// The wait cursor covers the load, which can take a while on first use and returns at once from
// the cache after that. A load that fails with an empty reason gets the not-installed message; any
// other reason is quoted.
std::optional<PlaceAnswer> DialogPlaceLookup::LookUp(QWidget* parent, const PlaceRequest& request,
                                                     const AtlasContext& context) {
    if (context.useWorldAtlas) {
        std::string problem;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto atlas = SharedWorldAtlas(PlaceListPathOf(context), &problem);
        QGuiApplication::restoreOverrideCursor();
        if (!atlas) {
            Inform(prompter_,
                   QString::fromStdString(problem.empty() ? std::string("The world place list is not installed.")
                                                          : "The world atlas cannot be used: " + problem + "."));
            return std::nullopt;
        }
        // The dialog keeps a reference to the atlas, which `atlas` and the cache keep alive while
        // the dialog runs.
        WorldAtlasDialog dialog(*atlas, request, prompter_, parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        // The dialog sets answer() only in its accept, so an accepted dialog has one.
        return dialog.answer();
    }
    // The personal folder falls back to the user data folder. A failed Open, a cancel, or an
    // accept without a chosen place all give nothing. The fields are copied as the record holds
    // them, and `resolution` stays empty.
    AtlasDialog dialog(context.atlasFolder, context.atlasFile, request.placeText, prompter_, parent,
                       context.personalFolder.empty() ? UserDataFolder() : context.personalFolder);
    if (!dialog.Open() || dialog.exec() != QDialog::Accepted || !dialog.place()) return std::nullopt;
    const PlaceRecord& p = *dialog.place();
    PlaceAnswer answer;
    answer.place = p.place;
    answer.longitude = p.longitude;
    answer.latitude = p.latitude;
    answer.zone = p.zone;
    answer.zoneName = p.zoneName;
    answer.atlasFile = p.atlasFile;
    answer.zoneId = p.zoneId;
    return answer;
}

}  // namespace vantaro
