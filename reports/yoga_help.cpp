/*
 * Builds the Yogas help page as one HTML string from the yoga tables: a fixed introduction, the
 * conventions list, one table per yoga group with a row per rule, a note on sources and the table
 * of chosen readings. Text taken from the tables goes through HtmlEscaped, and GroupTitleOf
 * supplies each group's heading.
 */
#include "reports/yoga_help.h"

#include <string_view>

#include "analysis/yogas.h"

namespace vantaro {
namespace {

// The groups in the order the table meets them, with their headings.
struct GroupTitle {
    std::string_view group;
    const char* title;
};
// Headings are looked up by group key; a group missing from this list is headed by its raw key.
constexpr GroupTitle kGroupTitles[] = {
    {"pancha-mahapurusha", "Pancha Mahapurusha yogas"},
    {"chandra", "The Moon's yogas"},
    {"surya", "The Sun's yogas"},
    {"shubha", "Yogas of the benefics and the lords"},
    {"raja", "Raja yogas"},
    {"viparita-raja", "Viparita Raja yogas"},
    {"dhana", "Dhana yoga"},
    {"dosha", "Doshas"},
};

// Linear search over the entries: "raja" gives "Raja yogas", while a key not listed comes back
// unchanged as the heading.
std::string GroupTitleOf(std::string_view group) {
    for (const GroupTitle& g : kGroupTitles) {
        if (g.group == group) return g.title;
    }
    return std::string(group);
}

}  // namespace

std::string HtmlEscaped(const std::string& text) {
    std::string out;
    // The result is at least as long as the input, since each entity only lengthens it, so
    // reserving the input size avoids most regrowth.
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            // Apostrophes and all other bytes, including the bytes of UTF-8 sequences, pass
            // through unchanged, since only single bytes are compared.
            default: out += c; break;
        }
    }
    return out;
}

std::string YogaHelpPage() {
    std::string h;
    h += "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n"
         "<title>Yogas</title>\n"
         "<link rel=\"stylesheet\" type=\"text/css\" href=\"help.css\">\n</head>\n<body>\n"
         "<h1>Yogas</h1>\n"
         "<p class=\"nav\"><a href=\"index.html\">Contents</a> &middot; <a href=\"pages.html\">The pages of the main "
         "view</a></p>\n\n";
    // The count in the introduction comes from kYogaCount, so the text follows the table.
    h += "<p><b>Chart &gt; Yogas</b> judges the chart by " + std::to_string(kYogaCount) +
         " classical combinations whose rules the texts give plainly, and shows for each the rule that was "
         "applied, so that you can see why a yoga is present or absent. The same list is printed by the "
         "<b>Yogas</b> form of <b>File &gt; Print</b>, written by <code>vantaro-cli report --yogas</code> and "
         "listed by <code>vantaro-cli yogas</code> (<code>--all</code> adds the absent ones, <code>--json</code> "
         "gives every yoga with its id, planets, houses, rule and source; see "
         "<a href=\"command-line.html#yogas\">the command line</a>). The rules read the chart cast with the "
         "ayanamsha, the node and the ephemeris chosen in <a href=\"preferences.html\">Preferences</a>.</p>\n\n";
    h += "<h2><a name=\"page\"></a>The page</h2>\n<ul>\n"
         "<li>The <b>present</b> yogas come first, each in bold with the planets that make it and the houses "
         "(whole signs from the ascendant) they occupy, and its rule below it.</li>\n"
         "<li>The <b>absent</b> yogas follow in grey, each with its rule, so that you can check against the chart "
         "why it does not hold. When the list is too long for the page at the smallest type, the absent yogas "
         "are named without their rules; the printed form and the report give them all.</li>\n</ul>\n\n";

    h += "<h2><a name=\"conventions\"></a>Conventions</h2>\n<p>These apply to every rule below.</p>\n<ol>\n";
    // Conventions are numbered by the ordered list, in the order YogaConventions returns them.
    for (const YogaConvention& c : YogaConventions()) {
        h += "<li><b>" + HtmlEscaped(c.title) + ".</b> " + HtmlEscaped(c.text) + "</li>\n";
    }
    h += "</ol>\n\n";

    h += "<h2><a name=\"rules\"></a>The rules</h2>\n"
         "<p>Each yoga with its id (as <code>vantaro-cli yogas --json</code> names it), the rule as it is applied, "
         "the planets a finding lists, and its source.</p>\n";
    // The group of the previous row. It is empty before the first row, so the first row opens a
    // table without closing one.
    std::string_view group;
    for (const YogaRow& row : YogaTable()) {
        // A new heading starts whenever the group differs from the previous row's. A group
        // therefore gets a single table only if its rows are adjacent in YogaTable; a group met
        // again later would get a second heading.
        if (row.group != group) {
            if (!group.empty()) h += "</table>\n";
            group = row.group;
            // The anchor "group-<key>" lets other pages link to a group; the key is written as it
            // stands.
            h += "<h3><a name=\"group-" + std::string(group) + "\"></a>" + HtmlEscaped(GroupTitleOf(group)) +
                 "</h3>\n<table>\n<tr><th>Yoga</th><th>Rule</th><th>Planets listed</th><th>Source</th></tr>\n";
        }
        // Each row carries an anchor named by its id, the same id the JSON listing uses.
        h += "<tr><td><a name=\"" + std::string(row.id) + "\"></a><b>" + HtmlEscaped(row.name) + "</b><br><code>" +
             row.id + "</code></td><td>" + HtmlEscaped(row.rule) + "</td><td>" + HtmlEscaped(row.planetsListed) +
             "</td><td>" + HtmlEscaped(row.source) + "</td></tr>\n";
    }
    // Closes the last group's table. With an empty YogaTable no table was opened, so none is
    // closed.
    if (!group.empty()) h += "</table>\n";
    h += "<p>BPHS chapter numbers are those of the common English editions (37 the Moon's yogas, 38 the Sun's, "
         "39 Raja yogas, 26 aspects, 3 planetary relationships); the Pancha Mahapurusha chapter is 75 or 77 by "
         "edition. B.V. Raman's numbers are those of his <i>Three Hundred Important Combinations</i>. Where only a "
         "chapter is given, the verse number could not be confirmed. BPHS asks the Mahapurusha planet to be "
         "&quot;strong&quot;; no strength test is applied here.</p>\n\n";

    h += "<h2><a name=\"choices\"></a>Where the texts differ</h2>\n"
         "<p>The readings met in the texts and in other programs, and the one these rules take.</p>\n"
         "<table>\n<tr><th>Yoga</th><th>The readings met</th><th>Chosen here</th></tr>\n";
    for (const YogaChoice& c : YogaChoices()) {
        h += "<tr><td>" + HtmlEscaped(c.yoga) + "</td><td>" + HtmlEscaped(c.choices) + "</td><td>" +
             HtmlEscaped(c.chosen) + "</td></tr>\n";
    }
    h += "</table>\n</body>\n</html>\n";
    return h;
}

}  // namespace vantaro
