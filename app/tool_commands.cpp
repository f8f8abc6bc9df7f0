#include "app/tool_commands.h"

#include "app/atlas_commands.h"
#include "app/commands.h"
#include "app/main_frame.h"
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

CivilDate Today(const PresentMoment& now) { return CivilDate{now.month, now.day, now.year}; }

// "Change Loc" of the tools: the tool's own location in the Default
// Location dialog; the document's default location stays.
LocationEditor ChangeLocation(Prompter& prompter, const ChartDocument& doc) {
    return [&prompter, &doc](QWidget* parent, DefaultLocation& location) {
        return EditToolLocation(parent, prompter, doc, location);
    };
}

}  // namespace

void InstallToolCommands(MainFrame& frame, ChartDocument& doc, Prompter& prompter, PrintDialogs& printDialogs) {
    namespace c = command;
    MainFrame* window = &frame;

    frame.SetHandler(c::kPreferences, [window, &doc, &prompter] {
        PreferencesDialog dialog(doc.Preferences(), prompter, window);
        if (dialog.exec() == QDialog::Accepted) doc.ApplyPreferences(dialog.values());
    });

    frame.SetHandler(c::kChangeTransits, [window, &doc, &prompter] {
        const PresentMoment at = doc.TransitMoment().valid ? doc.TransitMoment() : doc.Now();
        const ClockMoment moment{Today(at), at.hour * 3600 + at.minute * 60 + at.second};
        TransitDialog dialog(
            moment, doc.Display().hourMode24, [&doc] { return doc.Now(); }, prompter, window);
        const bool confirmed = dialog.exec() == QDialog::Accepted;
        doc.SetHourMode24(dialog.hourMode24());
        if (confirmed) doc.ChangeTransits(dialog.moment().date, dialog.moment().secondsOfDay);
    });

    frame.SetHandler(c::kTripleTransitReport, [window, &doc, &prompter, &printDialogs] {
        const ReportDocument report = doc.MakeReportDocument();
        TripleTransitContext context;
        context.chart = doc.Chart();
        context.now = doc.Now();
        context.display = report.display;
        context.chartStyle = report.chartStyle;
        context.contemporaryDashas = report.contemporaryDashas;
        context.formatDate = LocaleDateText;
        context.formatDateTime = LocaleDateTimeText;
        TripleTransitDialog dialog(std::move(context), prompter, printDialogs, window);
        dialog.exec();
    });

    frame.SetHandler(c::kEphemeris, [window, &doc, &prompter, &printDialogs] {
        EphemerisDialog dialog(doc.Chart(), doc.Chart(), Today(doc.Now()), prompter, printDialogs,
                               ChangeLocation(prompter, doc), window);
        dialog.exec();
    });

    frame.SetHandler(c::kGraphicalEphemeris, [window, &doc, &prompter, &printDialogs] {
        GeColors colors = DefaultGeColors();
        if (const auto stored = doc.Store().ReadBlock(settings_key::kGeColors)) {
            if (const auto read = GeColorsFromBytes(*stored)) colors = *read;
        }
        GraphicalEphemerisDialog dialog(doc.Chart(), colors, Today(doc.Now()), prompter, printDialogs, window);
        dialog.exec();
        doc.Store().WriteBlock(settings_key::kGeColors, GeColorsToBytes(dialog.colors()));
        doc.SyncSettings();
    });

    frame.SetHandler(c::kMuhurta, [window, &doc, &prompter] {
        const PresentMoment now = doc.Now();
        const MuhurtaMoment moment{now.year, now.month, now.day, now.hour, now.minute, now.second};
        const ReportDocument report = doc.MakeReportDocument();
        MuhurtaDialog dialog(doc.Chart(), doc.Chart(), report.chartStyle, report.display, moment, prompter,
                             ChangeLocation(prompter, doc), window);
        dialog.exec();
    });

    // The horary chart opens as a new chart (after the save prompt) on the
    // KP page.
    frame.SetHandler(c::kKpHorary, [window, &doc, &prompter] {
        const PresentMoment now = doc.Now();
        const ClockMoment moment{Today(now), now.hour * 3600 + now.minute * 60 + now.second};
        KpHoraryDialog dialog(doc.Chart(), moment, prompter, ChangeLocation(prompter, doc), window);
        if (dialog.exec() != QDialog::Accepted) return;
        BirthData birth = dialog.horaryBirth();
        birth.notes = kNewChartNotes;
        if (doc.OpenHoraryChart(birth, dialog.horaryNumber())) doc.SelectView(c::kKpPage);
    });

    // The annual chart of a year at a residence, on its page.
    frame.SetHandler(c::kAnnualChart, [window, &doc, &prompter] {
        const ReportDocument report = doc.MakeReportDocument();
        const int year = doc.AnnualChartYear() != 0 ? doc.AnnualChartYear() : DocumentVarshaYear(report);
        AnnualChartDialog dialog(doc.Chart(), year, true, prompter, ChangeLocation(prompter, doc), window);
        if (dialog.exec() != QDialog::Accepted) return;
        const Residence at = dialog.residence();
        doc.ShowAnnualChart(dialog.year(), at.longitude, at.latitude, at.zoneOffset);
    });

    // The current chart is the groom's; the second chart comes from a file
    // or from the chart data dialog, cast with the same settings.
    frame.SetHandler(c::kCompatibility, [window, &doc, &prompter, &printDialogs] {
        MatchDialog dialog(
            doc.Chart(), doc.Now(), prompter, printDialogs,
            [&doc](BirthData& birth) { return doc.EditOtherChartData(birth); }, window);
        dialog.exec();
    });
}

}  // namespace vantaro
