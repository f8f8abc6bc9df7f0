/*
 * Carries out the document commands behind the smaller program's menus. Each command that replaces
 * the chart first calls SaveModified, then gets its input from the dialog runner, the prompter's
 * file chooser or the clock. It builds or loads a SmallChart and passes it to Replace, which sets
 * the path, name, prasna flag and modified flag and then emits titleChanged and chartChanged.
 * Saving goes through SaveTo, which stores the absolute path, clears the modified and prasna flags
 * and moves the file to the front of the recent list. Once a transit has been cast, its analysis
 * is recomputed against each later chart.
 */
#include "tilvara/ui/small_document.h"

#include <QFileInfo>

#include "base/ui/prompt_text.h"
#include "tilvara/prasna_settings.h"
#include "tilvara/small_analysis.h"
#include "tilvara/small_export.h"
#include "tilvara/tlv_file.h"
#include "tilvara/ui/small_settings.h"

namespace tilvara {
namespace {

// Chart names, titles and loader reasons arrive as std::string; this converts them for Qt as
// UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A file to write: the chooser starts at `preset`, filters by `filter`,
// adds `suffix` to a name without one and asks before replacing a file.
// Empty when cancelled.
QString SaveFileName(vantaro::Prompter& prompter, const std::string& title, const QString& preset,
                     const std::string& filter, const std::string& suffix) {
    // The title, filter and suffix pass through as std::string; only the preset comes from Qt, and
    // only the chooser's path is used.
    vantaro::FileChoice choice;
    choice.title = title;
    choice.filters = filter;
    choice.defaultSuffix = suffix;
    choice.preset = preset.toStdString();
    return Q(prompter.ChooseFileToSave(choice).path);
}

// Trimming drops the joining space when a name is missing, e.g. "Jean" and "" give "Jean", and
// neither name gives "".
QString NamesOf(const SmallChart& chart) {
    return (Q(chart.firstName) + QStringLiteral(" ") + Q(chart.lastName)).trimmed();
}

}  // namespace

SmallDocument::SmallDocument(vantaro::Prompter& prompter, DialogRunner& dialogs, std::function<LocalClock()> clock,
                             QObject* parent)
    : QObject(parent), prompter_(prompter), dialogs_(dialogs), clock_(std::move(clock)) {
    // The ephemeris starts at today until the ephemeris dialog sets another date.
    const LocalClock now = clock_();
    view_.ephemerisStart = vantaro::CivilDate{now.month, now.day, now.year};
}

QString SmallDocument::Title() const {
    // A name wins over the file, so a prasna chart is titled "Prasna" although it has no path.
    if (!name_.isEmpty()) return name_;
    if (!pathName_.isEmpty()) return QFileInfo(pathName_).fileName();
    return QStringLiteral("Untitled");
}

// Keeps the first copy of each entry in the given order, skips empty ones and stops at
// kRecentFiles, e.g. "a", "", "a", "b" gives "a", "b".
void SmallDocument::SetRecentFiles(const QStringList& files) {
    recent_.clear();
    for (const QString& f : files) {
        if (!f.isEmpty() && !recent_.contains(f) && recent_.size() < kRecentFiles) recent_ << f;
    }
    emit recentFilesChanged();
}

SmallViewInput SmallDocument::ViewInput() const {
    SmallViewInput in;
    // Points at the document's own chart, so the input is only meaningful while that chart is not
    // replaced.
    in.chart = &chart_;
    // The current period is worked out from the clock on each call, so it moves on as time passes.
    in.current = SmallCurrentPeriod(chart_.dashas, clock_());
    in.state = view_;
    // Before the first transit dialog is accepted, the transit members of the input keep their
    // defaults.
    if (transitSet_) {
        in.transit = &transit_;
        in.transitAnalysis = transitAnalysis_;
        in.transitAt = transitAt_;
    }
    return in;
}

void SmallDocument::SetMode(int mode) {
    view_.mode = mode;
    emit viewChanged();
}

void SmallDocument::SetPratyantarLord(int lord) {
    view_.lord = lord;
    // Choosing a lord also switches to the pratyantar mode, so a single signal covers both.
    view_.mode = kModePratyantar;
    emit viewChanged();
}

void SmallDocument::SetChartStyle(int style) {
    // Any value other than kNorthIndian is stored as kSouthIndian.
    view_.chartStyle = style == kNorthIndian ? kNorthIndian : kSouthIndian;
    emit viewChanged();
}

void SmallDocument::SetColorCharts(bool on) {
    view_.colorCharts = on;
    emit viewChanged();
}

void SmallDocument::SetModified(bool modified) {
    // Emits only on a real change, so listeners see each flip once.
    if (modified_ == modified) return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

void SmallDocument::Replace(const SmallChart& chart, const QString& path, const QString& name, bool prasna,
                            bool modified) {
    chart_ = chart;
    pathName_ = path;
    name_ = name;
    prasnaShown_ = prasna;
    SetModified(modified);
    // The transits were cast against the chart that is gone.
    if (transitSet_) transitAnalysis_ = SmallTransitAnalyse(chart_, transit_);
    // Both signals are sent after every member is set, so listeners read the new chart and title.
    emit titleChanged();
    emit chartChanged();
}

bool SmallDocument::MakePrasnaChart() {
    const SmallChart chart = tilvara::MakePrasnaChart(prasna_, clock_());
    // No save prompt here; the chart is pathless, named "Prasna", flagged as prasna and
    // unmodified.
    Replace(chart, QString(), QStringLiteral("Prasna"), true, false);
    return true;
}

bool SmallDocument::CurrentPrasna() {
    if (!SaveModified()) return false;
    return MakePrasnaChart();
}

bool SmallDocument::NewChart() {
    if (!SaveModified()) return false;
    // The new-chart fields start at the present year; the chart is computed before Replace and
    // left modified with no path, so closing asks to save it.
    ChartDataFields fields = NewChartFields(clock_().year);
    if (!dialogs_.EditChartData(fields)) return false;
    SmallChart chart = MakeSmallChart(BirthOfFields(fields));
    ComputeSmallChart(chart);
    Replace(chart, QString(), NamesOf(chart), false, true);
    return true;
}

bool SmallDocument::EditChart() {
    // Edits the chart in place, so no save prompt; the result is no longer a prasna chart.
    ChartDataFields fields = ChartFieldsOf(chart_);
    if (!dialogs_.EditChartData(fields)) return false;
    SmallChart chart = MakeSmallChart(BirthOfFields(fields));
    ComputeSmallChart(chart);
    // A chart opened from a file keeps its file.
    Replace(chart, pathName_, NamesOf(chart), false, true);
    return true;
}

bool SmallDocument::SetPrasnaLocation() {
    PrasnaFields fields = PrasnaFieldsOf(prasna_);
    if (!dialogs_.EditPrasnaLocation(fields)) return false;
    prasna_ = PrasnaLocationOf(fields);
    // The location is written and synced before any notice is shown.
    WritePrasnaSettings(ProgramSettings(), prasna_);
    ProgramSettingsFile().Sync();
    SaySettingsNotice();
    // Recasts only an unedited prasna chart; an edited one is kept and waits for the user.
    if (prasnaShown_ && !modified_) MakePrasnaChart();
    emit prasnaLocationChanged();
    return true;
}

bool SmallDocument::Open() {
    if (!SaveModified()) return false;
    vantaro::FileChoice choice;
    choice.title = "Open";
    choice.filters = "Tilvara Files (*.tlv);;All Files (*)";
    const QString path = QString::fromStdString(prompter_.ChooseFileToOpen(choice));
    if (path.isEmpty()) return false;
    // The save question was asked above, so OpenFile is told not to ask again.
    return OpenFile(path, false);
}

bool SmallDocument::OpenFile(const QString& path, bool askToSave) {
    if (askToSave && !SaveModified()) return false;
    SmallChart chart;
    std::string why;
    if (!LoadTlvFile(path.toStdString(), chart, why)) {
        // On a failed load the current chart stays as it was.
        vantaro::Warn(prompter_, QStringLiteral("This file could not be opened as a chart.\n%1").arg(Q(why)));
        // A recent file that is gone or broken leaves the list.
        if (recent_.removeAll(QFileInfo(path).absoluteFilePath()) > 0 || recent_.removeAll(path) > 0) {
            emit recentFilesChanged();
        }
        return false;
    }
    // Stored with the absolute path and unmodified, then put first in the recent list.
    Replace(chart, QFileInfo(path).absoluteFilePath(), NamesOf(chart), false, false);
    AddRecent(pathName_);
    return true;
}

QString SmallDocument::PresetName(const char* extension) const {
    QString base = NamesOf(chart_);
    // With no names the preset becomes "Untitled.tlv"; names "A/B" and "C" give "A_B C.tlv".
    if (base.isEmpty()) base = QStringLiteral("Untitled");
    // A name must not lead the file dialog into another folder.
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    return base + QLatin1String(extension);
}

bool SmallDocument::Save() {
    // A chart without a file goes to Save As.
    if (pathName_.isEmpty()) return SaveAs();
    return SaveTo(pathName_);
}

bool SmallDocument::SaveAs() {
    // A chart that has a file offers that file again; otherwise a name built from the chart's
    // names.
    const QString preset = pathName_.isEmpty() ? PresetName(".tlv") : pathName_;
    const QString path = SaveFileName(prompter_, "Save As", preset, "Tilvara Files (*.tlv)", "tlv");
    if (path.isEmpty()) return false;
    return SaveTo(path);
}

bool SmallDocument::SaveTo(const QString& path) {
    std::string why;
    // After a failed write the path, modified flag and recent list are unchanged.
    if (!SaveTlvFile(path.toStdString(), chart_, why)) {
        vantaro::Warn(prompter_, QStringLiteral("The chart could not be saved.\n%1").arg(Q(why)));
        return false;
    }
    pathName_ = QFileInfo(path).absoluteFilePath();
    // A saved chart stops being the prasna chart, so a later location change will not recast it.
    prasnaShown_ = false;
    SetModified(false);
    AddRecent(pathName_);
    emit titleChanged();
    return true;
}

void SmallDocument::AddRecent(const QString& path) {
    // Moves an existing entry to the front instead of duplicating it; when the list grows past
    // kRecentFiles, the oldest entries drop off the end.
    recent_.removeAll(path);
    recent_.prepend(path);
    while (recent_.size() > kRecentFiles) recent_.removeLast();
    emit recentFilesChanged();
}

bool SmallDocument::SaveModified() {
    // Unchanged documents go on without a question.
    if (!modified_) return true;
    vantaro::Question question;
    question.text = QStringLiteral("Save changes to %1?").arg(Title()).toStdString();
    question.buttons = vantaro::Buttons::kSaveDiscardCancel;
    question.preselected = vantaro::Answer::kSave;
    switch (prompter_.Ask(question)) {
        // Returns Save's result, so a cancelled Save As or a failed write stops the caller too.
        case vantaro::Answer::kSave: return Save();
        case vantaro::Answer::kDiscard: return true;
        default: break;
    }
    return false;
}

void SmallDocument::SaySettingsNotice() {
    const QString notice = ProgramSettingsFile().TakeNotice();
    // An empty notice means there is nothing to report.
    if (!notice.isEmpty()) vantaro::Warn(prompter_, notice);
}

bool SmallDocument::ExportText() {
    const QString path = SaveFileName(prompter_, "Export Chart as Text", PresetName(".txt"),
                                      "Export Chart as Text (*.txt)", "txt");
    if (path.isEmpty()) return false;
    // The report uses the period current at export time and the chart style in use.
    const SmallPeriod current = SmallCurrentPeriod(chart_.dashas, clock_());
    std::string why;
    if (!WriteTextFile(path.toStdString(), SmallTextReport(chart_, view_.chartStyle, current), why)) {
        vantaro::Warn(prompter_, QStringLiteral("The text could not be written.\n%1").arg(Q(why)));
        return false;
    }
    return true;
}

bool SmallDocument::ExportCsv() {
    const QString path = SaveFileName(prompter_, "Export Chart as CSV", PresetName(".csv"),
                                      "Export Chart as CSV (*.csv)", "csv");
    if (path.isEmpty()) return false;
    std::string why;
    if (!WriteTextFile(path.toStdString(), SmallCsvLine(chart_), why)) {
        vantaro::Warn(prompter_, QStringLiteral("The CSV file could not be written.\n%1").arg(Q(why)));
        return false;
    }
    return true;
}

bool SmallDocument::ShowEphemeris() {
    // Until the dialog is first accepted the fields start at today; monthIndex is zero-based, so
    // month 3 gives index 2.
    if (!ephemerisSet_) {
        const LocalClock now = clock_();
        ephemeris_.monthIndex = now.month - 1;
        ephemeris_.day = now.day;
        ephemeris_.year = now.year;
    }
    EphemerisFields fields = ephemeris_;
    // A cancelled dialog leaves the stored fields and the view unchanged.
    if (!dialogs_.EditEphemeris(fields)) return false;
    ephemeris_ = fields;
    ephemerisSet_ = true;
    // Converts back to a one-based month for the view's start date.
    view_.ephemerisStart = vantaro::CivilDate{fields.monthIndex + 1, fields.day, fields.year};
    view_.interval = fields.interval;
    SetMode(kModeEphemeris);
    return true;
}

bool SmallDocument::ShowTransits() {
    // The first time, the dialog opens at the present moment and prasna location; later it opens
    // at the last fields accepted.
    ChartDataFields fields = transitSet_ ? transitFields_ : MomentFields(clock_(), prasna_);
    if (!dialogs_.EditTransitData(fields)) return false;
    transitFields_ = fields;
    SmallBirthData birth = BirthOfFields(fields);
    birth.firstName = "Transit";
    birth.lastName.clear();
    // The prasna place's name only while the place is the prasna location.
    const ChartDataFields here = MomentFields(clock_(), prasna_);
    // Only degrees, minutes and hemispheres are compared, so a changed time still keeps the prasna
    // place's name.
    const bool atPrasna = fields.longitudeDegrees == here.longitudeDegrees &&
                          fields.longitudeMinutes == here.longitudeMinutes && fields.east == here.east &&
                          fields.latitudeDegrees == here.latitudeDegrees &&
                          fields.latitudeMinutes == here.latitudeMinutes && fields.south == here.south;
    birth.place = atPrasna ? prasna_.place : std::string();
    transit_ = MakeSmallChart(birth);
    ComputeSmallChart(transit_);
    // Analysed against the chart shown now; Replace analyses it again when the chart changes.
    transitAnalysis_ = SmallTransitAnalyse(chart_, transit_);
    transitAt_ = MomentOfFields(fields);
    transitSet_ = true;
    SetMode(kModeTransits);
    return true;
}

}  // namespace tilvara
