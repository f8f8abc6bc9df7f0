/*
 * Holds the open chart (chart_), a working copy of the settings, the display state, the file path
 * and the recent-file list behind the window's commands. Commands that replace the chart first
 * pass SaveModified, then cast through CastWithBirthData or ComputeChart, and only on success
 * replace chart_ and emit chartLoaded, chartChanged and titleChanged; a failed cast warns and
 * leaves chart_ as it was. Transits are cast at the default location, whose zone offset
 * ResolveDefaultZone refreshes for the moment of each cast, and transitMoment_ keeps that moment.
 * Settings are written row by row through store_ and then SyncSettings, which also shows any
 * pending notice.
 */
#include "document/ui/chart_document.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

#include "atlas/chart_data_values.h"
#include "atlas/tz/present_moment.h"
#include "atlas/tz/zone_resolver.h"
#include "base/text_encoding.h"
#include "base/ui/prompt_text.h"
#include "casting/compute_chart.h"
#include "casting/transit_chart.h"
#include "chart/dasha_systems.h"
#include "chart/dasha_window.h"
#include "document/chart_files.h"
#include "document/tlv_file.h"
#include "document/ui/settings_store.h"
#include "engine/chart_engine.h"
#include "engine/swiss_ephemeris.h"
#include "entry/ui/locale_date_text.h"
#include "reports/forms/chart_kinds.h"
#include "reports/forms/varsha_page.h"

namespace vantaro {
namespace {

// The filter of the document's choosers.  (Its boxes bear the program's name.)
const std::string kChartFilter = "VTO Files (*.vto)";
// File > Open also takes the smaller program's charts (imported).
const std::string kOpenFilter = "VTO Files (*.vto);;Tilvara Files (*.tlv);;All Files (*)";

// QFile::encodeName gives the path in the local 8-bit file-name encoding, the form the std::string
// file functions take.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// CR LF in the record, LF in the pane.
QString PaneNotes(const std::string& notes) {
    // CR LF goes first so "a\r\nb" becomes one line break, not two; a lone CR then becomes LF too.
    QString text = QString::fromStdString(notes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// CR LF is first brought to LF so existing pairs do not become CR CR LF; a lone CR is left as it
// is.
std::string RecordNotes(const QString& paneText) {
    QString text = paneText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text.toStdString();
}

// The characters of the chart's texts that the chart file's code page has
// no form for (the file stores them as "?"), each once, in order.
QString CharactersWithoutCodePage(const ChartRecord& chart) {
    QString lost;
    // The zone name is checked too, although the prompt in WriteFile names only the name, place
    // and notes.
    for (const std::string* text : {&chart.name, &chart.place, &chart.zoneName, &chart.notes}) {
        // toUcs4 takes a character beyond the 16-bit range as one code point, not as two surrogate
        // halves.
        for (const char32_t ch : QString::fromStdString(*text).toUcs4()) {
            // A negative result means the code page has no form for the character.
            if (CodePointToCp1252(ch) >= 0) continue;
            const QString shown = QString::fromUcs4(&ch, 1);
            if (!lost.contains(shown)) lost += shown;
        }
    }
    return lost;
}

// The zone's hours and minutes, each carrying the zone's sign.
void SplitZone(BirthData& birth) {
    // C++ division truncates toward zero, so an offset of -330 gives -5 and -30.
    birth.zoneHours = birth.zoneOffset / 60;
    birth.zoneMinutes = birth.zoneOffset % 60;
}

// A birth at the default location at the present moment (each date and time
// field -1 when the moment is unknown), as the prasna chart and a new chart
// begin.  Its time of day is left 0.
BirthData BirthAtDefaultLocation(const VantaroSettings& settings, const PresentMoment& now) {
    BirthData birth;
    birth.place = settings.defaultPlace;
    birth.longitude = settings.defaultLongitude;
    birth.latitude = settings.defaultLatitude;
    birth.zoneName = settings.defaultZoneName;
    birth.zoneOffset = settings.defaultZoneOffset;
    SplitZone(birth);
    birth.year = now.valid ? now.year : -1;
    birth.month = now.valid ? now.month : -1;
    birth.day = now.valid ? now.day : -1;
    birth.hour = now.valid ? now.hour : -1;
    birth.minute = now.valid ? now.minute : -1;
    birth.second = now.valid ? now.second : -1;
    // MakePrasnaChart sets the time of day from the fields afterwards; RunChartData leaves it to
    // the chart-data editor.
    birth.timeOfDay = 0;
    return birth;
}

}  // namespace

ChartDocument::ChartDocument(SettingsStore& settings, Prompter& prompter, std::optional<PresentMoment> fixedNow,
                             QObject* parent)
    : QObject(parent), store_(settings), prompter_(prompter), fixedNow_(std::move(fixedNow)) {
    // The settings are read once here; later changes go to settings_ and are written back row by
    // row.
    settings_ = store_.Read();
    // An empty application path is filled from the running program's folder and stored at once.
    if (settings_.appPath.empty()) {
        settings_.appPath = QCoreApplication::applicationDirPath().toStdString();
        store_.Write(setting::kAppPath, settings_);
    }
    // The display state starts from the settings; WriteExitSettings and SaveWindowsState copy it
    // back.
    display_.colorCharts = settings_.colorCharts;
    display_.chartStyle = settings_.chartStyle;
    display_.contemporaryDashas = settings_.contemporaryDashas;
    display_.dashaSystem = settings_.dashaSystem;
    display_.hourMode24 = settings_.hourMode24;
    display_.saved = settings_.curState;
    display_.currentView = settings_.curState.view;
    display_.divisionalIndex = settings_.curState.divisional;
    display_.dashaLevel = settings_.curState.dashaLevel;
    // A stored dasha level of 4 turns the sequence list on.
    display_.bhuktiSequence = display_.dashaLevel == 4;
    // A stored precise ephemeris whose data files have gone: the user is
    // told once the window is there, and this run casts with the classic one (the stored choice stays
    // for when the files are back).
    ChartSettings& chart = settings_.chart;
    // Only the in-memory copy falls back; no row is written here, so the stored choice survives.
    if (chart.ephemeris == kPreciseEphemeris) {
        if (const auto problem = PreciseEphemerisProblem()) {
            ephemerisNotice_ = QString::fromStdString(*problem + "; the charts of this run use the classic ephemeris");
            chart.ephemeris = kClassicEphemeris;
        }
    }
    // A stored ayanamsha of the precise ephemeris alone while the classic
    // one is in force: said once, and the charts use the kind (the stored
    // choice stays for when the precise ephemeris is chosen again).
    if (!chart.preciseAyanamsha.CastableWith(chart.ephemeris)) {
        const AyanamshaEntry* entry = AyanamshaOfChoice(chart.preciseAyanamsha);
        // With no entry for the choice the label is left empty.
        const QString notice = QStringLiteral("The ayanamsha %1 needs the precise ephemeris; the charts use %2")
                                   .arg(QString::fromUtf8(entry != nullptr ? entry->label : ""),
                                        QString::fromUtf8(AyanamshaName(chart.ayanamsha)));
        ephemerisNotice_ = ephemerisNotice_.isEmpty() ? notice : ephemerisNotice_ + QStringLiteral(".\n") + notice;
    }
    // Runs after the fallbacks, so the record carries the ephemeris this run actually uses.
    SettingsIntoRecord();
    recentFiles_ = store_.RecentFiles();
}

// Overwrites only the ChartSettings and DefaultLocation parts of chart_; the rest of the record
// stays, so positions show new settings only after the next cast.
void ChartDocument::SettingsIntoRecord() {
    static_cast<ChartSettings&>(chart_) = settings_.chart;
    static_cast<DefaultLocation&>(chart_) = DefaultLocationOf(settings_);
}

PresentMoment ChartDocument::Now() const {
    // A moment given to the constructor wins over the clock, so every call then returns that same
    // moment.
    if (fixedNow_) return *fixedNow_;
    PresentMoment moment = DefaultLocationMoment(ReadUtcClock(), settings_.defaultZoneId, settings_.defaultZoneOffset);
    moment.text = LocaleMomentText(moment);
    return moment;
}

// The moment is kept as transitMoment_ before the default zone is resolved for it; the returned
// moment is the one the cast uses.
PresentMoment ChartDocument::CastMoment() {
    transitMoment_ = Now();
    ResolveDefaultZone(transitMoment_);
    return transitMoment_;
}

void ChartDocument::ResolveDefaultZone(const PresentMoment& now) {
    // With no zone id or an unknown moment the stored offset is kept as it is.
    if (settings_.defaultZoneId.empty() || !now.valid) return;
    const ZoneResolution zone = ResolveZone(settings_.defaultZoneId, now.year, now.month, now.day, now.hour, now.minute,
                                            now.second, settings_.defaultLongitude * 60);
    if (!zone.found) return;
    settings_.defaultZoneOffset = zone.zone;
    // An abbreviation of one to three characters replaces the zone name; a longer or empty one
    // keeps the old name. The new offset goes into settings_ and the record but is not written to
    // the store here.
    if (!zone.abbreviation.empty() && zone.abbreviation.size() <= 3) settings_.defaultZoneName = zone.abbreviation;
    chart_.defaultZoneOffset = settings_.defaultZoneOffset;
    chart_.defaultZoneName = settings_.defaultZoneName;
}

// A snapshot for the reports; present comes from Now() on each call, so two snapshots may carry
// different present moments unless the moment is fixed.
ReportDocument ChartDocument::MakeReportDocument() const {
    ReportDocument doc{chart_};
    doc.display.colorCharts = display_.colorCharts;
    SetMainViewPage(doc, display_.currentView);
    doc.display.colors = settings_.colors;
    doc.chartStyle = display_.chartStyle;
    doc.divisionalIndex = display_.divisionalIndex;
    doc.dashaLevel = display_.dashaLevel;
    doc.contemporaryDashas = display_.contemporaryDashas;
    doc.bhuktiSequence = display_.bhuktiSequence;
    doc.dashaSystem = display_.dashaSystem;
    doc.present = Now();
    doc.kpHorary = kpHorary_;
    doc.varshaYear = varshaYear_;
    doc.varshaResidenceSet = varshaResidenceSet_;
    doc.varshaLongitude = varshaLongitude_;
    doc.varshaLatitude = varshaLatitude_;
    doc.varshaZoneOffset = varshaZoneOffset_;
    // The date value comes from the same present moment the document carries.
    doc.todayDateValue = PresentDateValue(doc.present);
    doc.formatDate = LocaleDateText;
    doc.formatDateTime = LocaleDateTimeText;
    return doc;
}

QString ChartDocument::Title() const {
    return chart_.name.empty() ? QString::fromLatin1(kUntitled) : QString::fromStdString(chart_.name);
}

// ---- replacing the chart -------------------------------------------------------------------------

void ChartDocument::ShowAnnualChart(int year, int longitude, int latitude, int zoneOffset) {
    // chartChanged is emitted even when the annual view is already current, since SelectView then
    // emits nothing.
    varshaYear_ = year;
    varshaResidenceSet_ = true;
    varshaLongitude_ = longitude;
    varshaLatitude_ = latitude;
    varshaZoneOffset_ = zoneOffset;
    emit chartChanged();
    SelectView(kAnnualChartView);
}

void ChartDocument::ReplaceChart(const BirthData& birth) {
    // The horary number and the annual-chart state are cleared before the cast, so they stay
    // cleared even when the cast fails and chart_ is kept.
    kpHorary_ = 0;
    varshaYear_ = 0;
    varshaResidenceSet_ = false;
    std::optional<ChartRecord> cast = CastWithBirthData(chart_, birth, CastMoment());
    if (!cast) {
        WarnPreciseFailure();
        return;
    }
    chart_ = std::move(*cast);
    emit chartLoaded();
    emit chartChanged();
    emit titleChanged(Title());
}

void ChartDocument::WarnPreciseFailure() { Warn(prompter_, QString::fromStdString(PreciseMomentFailure())); }

void ChartDocument::MakePrasnaChart() {
    const PresentMoment now = Now();
    // The zone is resolved before the birth is built, so the birth takes the offset in force at
    // that moment.
    ResolveDefaultZone(now);
    BirthData birth = BirthAtDefaultLocation(settings_, now);
    birth.name = kPrasnaName;
    birth.notes = kNewChartNotes;
    // Seconds of the day: 14:05:30 gives (14 * 60 + 5) * 60 + 30 = 50730.
    birth.timeOfDay = (birth.hour * 60 + birth.minute) * 60 + birth.second;
    SetFilePath(QString());
    ReplaceChart(birth);
    SetModified(true);
}

// True means the caller may go on: nothing was unsaved, the save succeeded, or the changes were
// discarded. A cancelled Save As or any other answer gives false.
bool ChartDocument::SaveModified() {
    if (!modified_) return true;
    Question question;
    question.text = QStringLiteral("Save changes to %1?").arg(Title()).toStdString();
    question.buttons = Buttons::kSaveDiscardCancel;
    question.preselected = Answer::kSave;
    switch (prompter_.Ask(question)) {
        case Answer::kSave: return Save();
        case Answer::kDiscard: return true;
        default: break;
    }
    return false;
}

bool ChartDocument::NewDocument() {
    if (!SaveModified()) return false;
    // Only the first File New of a run makes the prasna chart; later ones open the chart-data
    // editor for a new chart.
    if (firstDocument_) {
        firstDocument_ = false;
        MakePrasnaChart();
        return true;
    }
    return RunChartData(true);
}

bool ChartDocument::CurrentPrasna() {
    if (!SaveModified()) return false;
    MakePrasnaChart();
    return true;
}

bool ChartDocument::EditChartData() { return RunChartData(false); }

bool ChartDocument::ImportChart(const BirthData& birth) {
    if (!SaveModified()) return false;
    // Clearing the path makes the next Save ask for a name.
    SetFilePath(QString());
    ReplaceChart(birth);
    SetModified(true);
    return true;
}

bool ChartDocument::OpenHoraryChart(const BirthData& birth, int number) {
    if (!ImportChart(birth)) return false;
    // Set after ImportChart because ReplaceChart clears it; chartChanged goes out again so the
    // views see the number.
    kpHorary_ = number;
    emit chartChanged();
    return true;
}

bool ChartDocument::RunChartData(bool newChart) {
    // Without an editor nothing happens and false is returned.
    if (chartDataEditor_ == nullptr) return false;
    ChartDataRequest request;
    request.newChart = newChart;
    request.hourMode24 = display_.hourMode24;
    request.atlasFile = settings_.atlasFile;
    request.useAcsAtlas = settings_.useAcsAtlas;
    request.appPath = settings_.appPath;
    // Assigning the record slices it down to the default-location part the request holds.
    request.defaults = chart_;  // the default location part of the record
    if (newChart) {
        const PresentMoment now = Now();
        request.birth = BirthAtDefaultLocation(settings_, now);
        request.birth.name = kUntitled;
    } else {
        request.birth = chart_;
    }
    const bool confirmed = chartDataEditor_->EditChartData(request);
    // The editor's 12/24-hour choice is kept even when the dialog is cancelled.
    display_.hourMode24 = request.hourMode24;
    if (!confirmed) return false;

    BirthData birth = request.birth;
    if (birth.name.empty()) birth.name = kUntitled;
    // An edited chart keeps its own notes; a new chart starts with the standard text.
    birth.notes = newChart ? std::string(kNewChartNotes) : chart_.notes;
    // An empty atlas file never replaces a known one; the atlas choice is always taken. Neither is
    // written to the store here.
    if (!request.atlasFile.empty()) settings_.atlasFile = request.atlasFile;
    settings_.useAcsAtlas = request.useAcsAtlas;
    if (newChart) {
        SetFilePath(QString());
        ReplaceChart(birth);
    } else {
        // The same chart with new birth data: the notes pane keeps its text.
        std::optional<ChartRecord> cast = CastWithBirthData(chart_, birth, CastMoment());
        if (!cast) {
            WarnPreciseFailure();
            return false;
        }
        chart_ = std::move(*cast);
        emit chartChanged();
        emit titleChanged(Title());
    }
    SetModified(true);
    return true;
}

// Birth data for a chart other than the open one; chart_ is not touched, and `birth` is written
// only when the dialog is confirmed.
bool ChartDocument::EditOtherChartData(BirthData& birth) {
    if (chartDataEditor_ == nullptr) return false;
    ChartDataRequest request;
    request.newChart = true;
    request.hourMode24 = display_.hourMode24;
    request.atlasFile = settings_.atlasFile;
    request.useAcsAtlas = settings_.useAcsAtlas;
    request.appPath = settings_.appPath;
    request.defaults = chart_;
    request.birth = BirthAtDefaultLocation(settings_, Now());
    request.birth.name = kUntitled;
    const bool confirmed = chartDataEditor_->EditChartData(request);
    display_.hourMode24 = request.hourMode24;
    if (!confirmed) return false;
    birth = request.birth;
    if (birth.name.empty()) birth.name = kUntitled;
    birth.notes.clear();
    return true;
}

// ---- files ---------------------------------------------------------------------------------------

bool ChartDocument::Open() {
    if (!SaveModified()) return false;
    // The chooser starts in the folder of the last file used, else in the home folder.
    const QString folder = lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
    FileChoice choice;
    choice.title = "Open";
    choice.filters = kOpenFilter;
    choice.preset = folder.toStdString();
    const QString path = QString::fromStdString(prompter_.ChooseFileToOpen(choice));
    // An empty path means the chooser was cancelled.
    if (path.isEmpty()) return false;
    return ReadFile(path, false);
}

bool ChartDocument::OpenFile(const QString& path) {
    if (!SaveModified()) return false;
    // A path from the recent list is dropped from it if the file fails to open.
    return ReadFile(path, recentFiles_.contains(path));
}

bool ChartDocument::OpenStartupFile(const QString& path) {
    // No save question is asked here before the file is read.
    const bool opened = ReadFile(path, false);
    // The first File New after a chart named on the command line still makes
    // the prasna chart.
    return opened;
}

bool ChartDocument::ReadFile(const QString& path, bool fromRecentList) {
    // The smaller program's chart opens as File > Import takes it: a new,
    // unsaved chart of its birth data.
    if (IsTlvFile(LocalPath(path))) return ImportTlv(path);
    const PresentMoment now = Now();
    ResolveDefaultZone(now);  // the transits are cast at the default location as it is now
    // The file is read into a copy, so a failed open leaves chart_ and the transit moment
    // untouched.
    ChartRecord chart = chart_;
    const FileStatus status = OpenVtoChart(LocalPath(path), now, chart);
    if (!status.ok()) {
        Warn(prompter_, QString::fromStdString(status.Text()));
        if (fromRecentList) RemoveRecentFile(path);
        return false;
    }
    chart_ = std::move(chart);
    transitMoment_ = now;
    // Stored absolute, so the recent list holds one entry per file however the path was given.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    SetFilePath(absolute);
    AddRecentFile(absolute);
    emit chartLoaded();
    emit chartChanged();
    emit titleChanged(Title());
    SetModified(false);
    return true;
}

// The birth data is cast as a new, unsaved chart with no file path, so Save asks for a ".vto" name
// rather than writing over the ".tlv" file.
bool ChartDocument::ImportTlv(const QString& path) {
    const FileResult<BirthData> birth = ImportTlvFile(LocalPath(path));
    if (!birth.ok()) {
        Warn(prompter_, QString::fromStdString(birth.status.Text()));
        return false;
    }
    SetFilePath(QString());
    ReplaceChart(birth.value);
    SetModified(true);
    return true;
}

bool ChartDocument::Save() {
    // A chart with no file path goes through Save As.
    if (filePath_.isEmpty()) return SaveAs();
    return WriteFile(filePath_);
}

bool ChartDocument::SaveAs() {
    FileChoice choice;
    choice.title = "Save As";
    choice.filters = kChartFilter;
    choice.defaultSuffix = "vto";
    choice.preset = ProposedSavePath().toStdString();
    const QString path = QString::fromStdString(prompter_.ChooseFileToSave(choice).path);
    if (path.isEmpty()) return false;
    return WriteFile(path);
}

// Slashes and control characters in the title become '_': "A/B" proposes "A_B.vto".
QString ChartDocument::ProposedSavePath() const {
    QString name = Title();
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control) c = QLatin1Char('_');
    }
    // The folder is the current file's, else the last one used, else the home folder.
    const QString folder = !filePath_.isEmpty()    ? QFileInfo(filePath_).absolutePath()
                           : lastFolder_.isEmpty() ? QDir::homePath()
                                                   : lastFolder_;
    return QDir(folder).filePath(name + QStringLiteral(".vto"));
}

bool ChartDocument::WriteFile(const QString& path) {
    const QString lost = CharactersWithoutCodePage(chart_);
    // Declining the prompt writes nothing and leaves the path and the modified flag as they were.
    if (!lost.isEmpty() && !AskYesNo(prompter_,
                                     QStringLiteral("The chart file cannot hold these characters of the name, place or "
                                                    "notes: %1\nThey will be saved as \"?\". Save anyway?")
                                         .arg(lost),
                                     Answer::kYes, Tone::kWarning)) {
        return false;
    }
    const FileStatus status = SaveVtoChart(LocalPath(path), chart_);
    if (!status.ok()) {
        Warn(prompter_, QString::fromStdString(status.Text()));
        return false;
    }
    // Path, recent list and modified flag change only after the write succeeded.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    SetFilePath(absolute);
    AddRecentFile(absolute);
    SetModified(false);
    emit chartSaved(absolute);
    return true;
}

void ChartDocument::SetModified(bool modified) {
    // The signal goes out only when the flag actually changes.
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void ChartDocument::SetFilePath(const QString& path) {
    filePath_ = path;
    // An empty path leaves the last folder as it was, so the choosers keep starting there.
    if (!path.isEmpty()) lastFolder_ = QFileInfo(path).absolutePath();
}

void ChartDocument::AddRecentFile(const QString& path) {
    // Removing first keeps each path once; the list is then cut to kRecentFileCount and stored on
    // every change.
    recentFiles_.removeAll(path);
    recentFiles_.prepend(path);
    while (recentFiles_.size() > kRecentFileCount) recentFiles_.removeLast();
    store_.WriteRecentFiles(recentFiles_);
    emit recentFilesChanged();
}

void ChartDocument::RemoveRecentFile(const QString& path) {
    // Nothing is stored or signalled when the path was not in the list.
    if (recentFiles_.removeAll(path) == 0) return;
    store_.WriteRecentFiles(recentFiles_);
    emit recentFilesChanged();
}

// ---- preferences and transits ------------------------------------------------------------------

PreferencesValues ChartDocument::Preferences() const {
    return PreferencesValues{settings_.chart, settings_.colors, settings_.keepInLibrary};
}

void ChartDocument::ApplyPreferences(const PreferencesValues& values) {
    settings_.chart = values.chart;
    settings_.colors = values.colors;
    settings_.keepInLibrary = values.keepInLibrary;
    // The preferences are stored before the recast, so they stay stored even when the cast fails
    // and only chart_ goes back to lastGood.
    for (const SettingRow* row : kPreferencesRows) store_.Write(*row, settings_);
    SyncSettings();
    const ChartRecord lastGood = chart_;
    SettingsIntoRecord();
    if (!ComputeChart(chart_, CastMoment())) {
        chart_ = lastGood;
        WarnPreciseFailure();
        return;
    }
    emit chartChanged();
}

void ChartDocument::ChangeTransits(const CivilDate& date, int secondsOfDay) {
    PresentMoment moment;
    moment.valid = true;
    moment.year = date.year;
    moment.month = date.month;
    moment.day = date.day;
    // Example: 50730 seconds gives hour 14, minute 5, second 30.
    moment.hour = secondsOfDay / 3600;
    moment.minute = secondsOfDay / 60 % 60;
    moment.second = secondsOfDay % 60;
    moment.text = LocaleMomentText(moment);
    // The cast works on a copy, so a failure keeps both chart_ and transitMoment_.
    ChartRecord cast = chart_;
    cast.transitMomentText = moment.text;
    if (!ComputeTransitChart(cast, date.month, date.day, date.year, secondsOfDay)) {
        WarnPreciseFailure();
        return;
    }
    transitMoment_ = moment;
    chart_ = std::move(cast);
    emit chartChanged();
}

// ---- default location and atlas ------------------------------------------------------------------

bool ChartDocument::HasStoredDefaultLocation() const {
    // Any one of these four rows counts; the zone abbreviation and zone id rows are not looked at.
    for (const SettingRow* row :
         {&setting::kPrasnaLoc, &setting::kPrasnaLongitude, &setting::kPrasnaLatitude, &setting::kPrasnaZone}) {
        if (store_.ReadString(row->key)) return true;
    }
    return false;
}

// Changes the location in memory only: nothing is stored and nothing is recast, unlike
// ApplyDefaultLocation.
void ChartDocument::AdoptDefaultLocation(const DefaultLocation& location, const std::string& zoneId) {
    SetDefaultLocation(settings_, location);
    settings_.defaultZoneId = zoneId;
    SettingsIntoRecord();
}

void ChartDocument::ApplyDefaultLocation(const DefaultLocation& location, const std::string& zoneId) {
    SetDefaultLocation(settings_, location);
    settings_.defaultZoneId = zoneId;
    for (const SettingRow* row : {&setting::kPrasnaLoc, &setting::kPrasnaLongitude, &setting::kPrasnaLatitude,
                                  &setting::kPrasnaZone, &setting::kPrasnaZabr, &setting::kPrasnaZoneId}) {
        store_.Write(*row, settings_);
    }
    SyncSettings();
    SettingsIntoRecord();
    // The transit chart is cast at the default location: again, for the
    // same moment, at the new place.
    const PresentMoment at = transitMoment_.valid ? transitMoment_ : Now();
    ChangeTransits(CivilDate{at.month, at.day, at.year}, at.hour * 3600 + at.minute * 60 + at.second);
    emit defaultLocationChanged();
}

// The world-atlas folder is stored only when that atlas is chosen; otherwise the stored folder
// stays.
void ChartDocument::ApplyAtlasSelection(bool useWorldAtlas, const std::string& worldAtlasFolder) {
    settings_.useAcsAtlas = useWorldAtlas;
    if (useWorldAtlas) {
        settings_.acsPath = worldAtlasFolder;
        store_.Write(setting::kAcsPath, settings_);
    }
    store_.Write(setting::kAcsAtlas, settings_);
    SyncSettings();
}

// ---- notes ---------------------------------------------------------------------------------------

void ChartDocument::SetNotesFromPane(const QString& text) {
    std::string notes = RecordNotes(text);
    // The comparison is in record form, so pane text that differs only in line ends (LF for CR LF)
    // does not mark the chart modified.
    if (notes == chart_.notes) return;
    chart_.notes = std::move(notes);
    SetModified(true);
}

QString ChartDocument::NotesForPane() const { return PaneNotes(chart_.notes); }

// ---- display commands ----------------------------------------------------------------------------

void ChartDocument::SelectView(int view) {
    // A view that is not a main page falls back to the chart view.
    if (!IsMainViewPage(view)) view = kChartView;
    if (view == display_.currentView) return;
    display_.currentView = view;
    emit displayChanged(DisplayChange::kView);
}

void ChartDocument::SelectDivisional(int kind) {
    // Kinds outside 0..kChartKindCount - 1 are ignored.
    if (kind < 0 || kind >= kChartKindCount || kind == display_.divisionalIndex) return;
    display_.divisionalIndex = kind;
    emit displayChanged(DisplayChange::kDivisional);
}

void ChartDocument::SelectDashaLevel(int level) {
    if (level < 1 || level > kBhuktiSequenceList) return;
    // Set before the equality test, so the sequence flag follows the level even when the level is
    // unchanged.
    display_.bhuktiSequence = level == kBhuktiSequenceList;
    if (level == display_.dashaLevel) return;
    display_.dashaLevel = level;
    emit displayChanged(DisplayChange::kDasha);
}

void ChartDocument::SelectDashaSystem(int system) {
    if (system < 0 || system >= kDashaSystemCount || system == display_.dashaSystem) return;
    display_.dashaSystem = system;
    emit displayChanged(DisplayChange::kDasha);
}

void ChartDocument::ToggleContemporaryDashas() {
    // The toggles always emit, since the state always changes.
    display_.contemporaryDashas = !display_.contemporaryDashas;
    emit displayChanged(DisplayChange::kDasha);
}

void ChartDocument::ToggleColorCharts() {
    display_.colorCharts = !display_.colorCharts;
    emit displayChanged(DisplayChange::kColors);
}

void ChartDocument::SelectChartStyle(int style) {
    // Only styles from kNorthStyle to kWestStyle are taken.
    if (style < kNorthStyle || style > kWestStyle || style == display_.chartStyle) return;
    display_.chartStyle = style;
    emit displayChanged(DisplayChange::kStyle);
}

void ChartDocument::SaveWindowsState() {
    // The saved state is also what display_.saved keeps for the rest of the run.
    display_.saved = CurState{display_.currentView, display_.divisionalIndex, display_.dashaLevel};
    settings_.curState = display_.saved;
    store_.Write(setting::kCurState, settings_);
    SyncSettings();
}

// The display state as the settings keep it, written row by row.
void ChartDocument::WriteExitSettings() {
    settings_.colorCharts = display_.colorCharts;
    settings_.chartStyle = display_.chartStyle;
    settings_.contemporaryDashas = display_.contemporaryDashas;
    settings_.dashaSystem = display_.dashaSystem;
    settings_.hourMode24 = display_.hourMode24;
    // kNode7th is written from settings_ as it stands, and kAtlasFile carries what RunChartData
    // last took from the editor.
    for (const SettingRow* row :
         {&setting::kColorCharts, &setting::kChartStyle, &setting::kContDasha, &setting::kDashaSystem,
          &setting::kNode7th, &setting::kAtlasFile, &setting::kHourMode}) {
        store_.Write(*row, settings_);
    }
    SyncSettings();
}

void ChartDocument::SyncSettings() {
    // The store is synced first, so a notice it raised while syncing is shown at once.
    store_.Sync();
    SaySettingsNotice();
}

void ChartDocument::SaySettingsNotice() {
    const QString notice = store_.TakeNotice();
    if (!notice.isEmpty()) Warn(prompter_, notice);
    // exchange empties the ephemeris notice, so it is shown once, at the first sync after the
    // window is there.
    if (!ephemerisNotice_.isEmpty()) Warn(prompter_, std::exchange(ephemerisNotice_, QString()));
}

}  // namespace vantaro
