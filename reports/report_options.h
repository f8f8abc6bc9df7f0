#pragma once

// The options of the "Chart as Text" export, as the "Export Chart as Text"
// dialog hands them to the text report: the file name, the second chart and
// the boxes that were ticked.

#include <string>
#include <vector>

namespace vantaro {

// Option flags, the values of the dialog's boxes.
inline constexpr int kReportChartInfo = 2;  // "Chart Info" (the report writes it always)
inline constexpr int kReportDashas = 4;     // "Dashas"
inline constexpr int kReportNotes = 16;     // "Chart Notes"
inline constexpr int kReportSaInfo = 32;    // "SA Info"
inline constexpr int kReportIyerInfo = 64;  // "Iyer Info"
inline constexpr int kReportKp = 256;       // the KP tables (command line only)

// Entries of the "Second Chart" list: 0 "None", 1..19 the divisional charts
// "Hora" .. "Shashtyamsha" (division row index + 1), then the two others.
inline constexpr int kSecondChartNone = 0;
inline constexpr int kSecondChartNavamsha = 8;
inline constexpr int kSecondChartAshtakavarga = 20;
inline constexpr int kSecondChartShripati = 21;
inline constexpr int kSecondChartCount = 22;

// The file name the dialog gives when its field is empty.
inline constexpr const char* kUntitledReportName = "Untitled.txt";

struct TextReportOptions {
    std::string fileName = kUntitledReportName;  // path of the text file
    int secondChart = kSecondChartNavamsha;      // 0..21, an entry of the "Second Chart" list
    int flags = kReportChartInfo;                // sum of the kReport* flags
    std::vector<int> dashaSystems;               // a section for each of these dasha systems (0..12), after the dashas
    bool yogas = false;                          // the "Yogas" section, after the dasha lists
};

// The text of entry 0..21 of the "Second Chart" list ("None", "Hora", ...,
// "Shashtyamsha", "Ashtakavarga", "Shripati"); empty for any other index.
std::string SecondChartName(int index);

// The dialog's starting values for a chart: the file name "<name>.txt", the
// second chart "Navamsha", only "Chart Info" ticked.
TextReportOptions DefaultTextReportOptions(const std::string& chartName);

// The file name confirmed in the dialog: the first line of the field, or
// "Untitled.txt" when that line is empty.
std::string ReportFileName(const std::string& fieldText);

}  // namespace vantaro
