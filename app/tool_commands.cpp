/*
 * Runs the Tools menu's dialogs over window_, each seeded from the current ChartDocument, and
 * passes what the user confirmed back to the document: preferences, the transit moment, new horary
 * or annual charts, and atlas choices. The tools that only show or print get the chart, the
 * present moment and the report settings; the graphical ephemeris also keeps its colours in the
 * settings store. Tools with a location button get ChangeLocation's editor, so their location
 * changes stay with the tool.
 */
#include "app/tool_commands.h"

#include "app/atlas_commands.h"
#include "app/commands.h"
#include "atlas/ui/atlas_type_dialog.h"
#include "document/settings_values.h"
#include "document/ui/chart_document.h"
#include "document/ui/settings_store.h"
#include "entry/ui/locale_date_text.h"
#include "reports/forms/varsha_page.h"
#include "tools/graphical_ephemeris.h"
#include "tools/ui/annual_chart_dialog.h"
#include "tools/ui/ephemeris_dialog.h"
#include "tools/ui/graphical_ephemeris_dialog.h"
#include "tools/ui/kp_horary_dialog.h"
#include "tools/ui/match_dialog.h"
#include "tools/ui/muhurta_dialog.h"
#include "tools/ui/prefs_dialog.h"
#include "tools/ui/transit_dialog.h"
#include "tools/ui/triple_transit_dialog.h"

namespace vantaro {
namespace {

// Reorders PresentMoment's fields into CivilDate's month, day, year order.
CivilDate Today(const PresentMoment& now) { return CivilDate{now.month, now.day, now.year}; }

// "Change Loc" of the tools: the tool's own location in the Default
// Location dialog; the document's default location stays.
LocationEditor ChangeLocation(Prompter& prompter, const ChartDocument& doc) {
    // The lambda holds references to prompter and doc, so both must outlive every dialog that
    // keeps the editor.
    return [&prompter, &doc](QWidget* parent, DefaultLocation& location) {
        return EditToolLocation(parent, prompter, doc, location);
    };
}

}  // namespace

void ToolCommands::Preferences() {
    PreferencesDialog dialog(doc_.Preferences(), prompter_, window_);
    // Preferences reach the document only on OK.
    if (dialog.exec() == QDialog::Accepted) doc_.ApplyPreferences(dialog.values());
}

void ToolCommands::ChangeTransits() {
    const PresentMoment at = doc_.TransitMoment().valid ? doc_.TransitMoment() : doc_.Now();
    // Seconds since midnight: 13:05:30 gives 13*3600 + 5*60 + 30 = 47130.
    const ClockMoment moment{Today(at), at.hour * 3600 + at.minute * 60 + at.second};
    // A local reference lets the Now callback capture the document itself rather than this.
    ChartDocument& doc = doc_;
    TransitDialog dialog(
        moment, doc_.Display().hourMode24, [&doc] { return doc.Now(); }, prompter_, window_);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // The 12/24-hour choice is kept even when the dialog is cancelled; the transit moment changes
    // only on OK.
    doc_.SetHourMode24(dialog.hourMode24());
    if (confirmed) doc_.ChangeTransits(dialog.moment().date, dialog.moment().secondsOfDay);
}

void ToolCommands::TripleTransitReport() {
    const ReportDocument report = doc_.MakeReportDocument();
    TripleTransitContext context;
    context.chart = doc_.Chart();
    context.now = doc_.Now();
    context.display = report.display;
    context.chartStyle = report.chartStyle;
    context.contemporaryDashas = report.contemporaryDashas;
    context.formatDate = LocaleDateText;
    context.formatDateTime = LocaleDateTimeText;
    TripleTransitDialog dialog(std::move(context), prompter_, printDialogs_, window_);
    dialog.exec();
}

void ToolCommands::Ephemeris() {
    EphemerisDialog dialog(doc_.Chart(), doc_.Chart(), Today(doc_.Now()), prompter_, printDialogs_,
                           ChangeLocation(prompter_, doc_), window_);
    dialog.exec();
}

void ToolCommands::GraphicalEphemeris() {
    GeColors colors = DefaultGeColors();
    if (const auto stored = doc_.Store().ReadBlock(setting::kGeColors.key)) {
        // Colours that are missing from the store or cannot be read leave the defaults in place.
        if (const auto read = GeColorsFromBytes(*stored)) colors = *read;
    }
    GraphicalEphemerisDialog dialog(doc_.Chart(), colors, Today(doc_.Now()), prompter_, printDialogs_, window_);
    dialog.exec();
    // The colours are written back after any close, OK or not, and the settings are then synced.
    doc_.Store().WriteBlock(setting::kGeColors.key, GeColorsToBytes(dialog.colors()));
    doc_.SyncSettings();
}

void ToolCommands::Muhurta() {
    const PresentMoment now = doc_.Now();
    const MuhurtaMoment moment{now.year, now.month, now.day, now.hour, now.minute, now.second};
    const ReportDocument report = doc_.MakeReportDocument();
    MuhurtaDialog dialog(doc_.Chart(), doc_.Chart(), report.chartStyle, report.display, moment, prompter_,
                         ChangeLocation(prompter_, doc_), window_);
    dialog.exec();
}

// The horary chart opens as a new chart (after the save prompt) on the KP
// page.
void ToolCommands::KpHorary() {
    const PresentMoment now = doc_.Now();
    const ClockMoment moment{Today(now), now.hour * 3600 + now.minute * 60 + now.second};
    KpHoraryDialog dialog(doc_.Chart(), moment, prompter_, ChangeLocation(prompter_, doc_), window_);
    if (dialog.exec() != QDialog::Accepted) return;
    BirthData birth = dialog.horaryBirth();
    // The horary chart starts with the new chart's notes, replacing any notes the dialog returned.
    birth.notes = kNewChartNotes;
    // The KP page is selected only when the document reports that it opened the chart; otherwise
    // the view stays as it was.
    if (doc_.OpenHoraryChart(birth, dialog.horaryNumber())) doc_.SelectView(command::kKpPage);
}

// The annual chart of a year at a residence, on its page.
void ToolCommands::AnnualChart() {
    const ReportDocument report = doc_.MakeReportDocument();
    // A year of 0 means none has been set yet, so the year comes from the report document.
    const int year = doc_.AnnualChartYear() != 0 ? doc_.AnnualChartYear() : DocumentVarshaYear(report);
    AnnualChartDialog dialog(doc_.Chart(), year, true, prompter_, ChangeLocation(prompter_, doc_), window_);
    if (dialog.exec() != QDialog::Accepted) return;
    const Residence at = dialog.residence();
    doc_.ShowAnnualChart(dialog.year(), at.longitude, at.latitude, at.zoneOffset);
}

// The current chart is the groom's; the second chart comes from a file or
// from the chart data dialog, cast with the same settings.
void ToolCommands::Compatibility() {
    ChartDocument& doc = doc_;
    MatchDialog dialog(
        doc_.Chart(), doc_.Now(), prompter_, printDialogs_,
        [&doc](BirthData& birth) { return doc.EditOtherChartData(birth); }, window_);
    dialog.exec();
}

void ToolCommands::DefaultLocation() { EditDocumentDefaultLocation(window_, prompter_, doc_); }

void ToolCommands::SelectAtlas() {
    AtlasSelection selection;
    selection.useWorldAtlas = doc_.Settings().useAcsAtlas;
    selection.worldAtlasFolder = doc_.Settings().acsPath;
    // The dialog edits a copy seeded from the settings; the document gets it only when the dialog
    // returns true.
    if (SelectAtlasType(window_, selection, prompter_)) {
        doc_.ApplyAtlasSelection(selection.useWorldAtlas, selection.worldAtlasFolder);
    }
}

}  // namespace vantaro
