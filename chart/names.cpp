#include "chart/names.h"

namespace vantaro {
namespace {

constexpr const char* kBody2[2] = {"AsSuMoMaMeJuVeSaRaKe", "LgSyChMaBuGuSkSaRaKe"};
constexpr const char* kBody3[2] = {"AscSunMooMarMerJupVenSatRahKet", "LgnSryChnMngBudGurShkSanRahKet"};
constexpr const char* kBody4[2] = {"Asc Sun MoonMarsMercJuptVen Sat RahuKetu",
                                   "Lgn SryaChndMangBhudGuruShkrSaniRahuKetu"};
constexpr const char* kLabels[2][10] = {{"AS", "SU", "MO", "MA", "ME", "JU", "VE", "SA", "RA", "KE"},
                                        {"LG", "SY", "CH", "MA", "BU", "GU", "SK", "SA", "RA", "KE"}};
constexpr const char* kFullNames[2][10] = {
    {"", "Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu", "Ketu"},
    {"", "Surya", "Chandra", "Mangal", "Budha", "Guru", "Shukra", "Shani", "Rahu", "Ketu"}};
constexpr const char* kSign2[2] = {"ArTaGeCnLeViLiScSgCpAqPi", "MsVbMtKrSmKnTuVkDnMkKmMn"};
constexpr const char* kSign3[2] = {"AriTauGemCanLeoVirLibScoSagCapAquPis", "MshVsbMitKarSimKanTulVskDanMakKumMen"};
constexpr const char* kSignLords = "MaVeMeMoSuMeVeMaJuSaSaJu";
constexpr const char* kNakshatras[27] = {
    "Aswini", "Bharani",    "Krittika",   "Rohini",   "Mrigsira",   "Ardra",     "Punarvasu", "Pushya",   "Aslesha",
    "Magha",  "P.Phalguni", "U.Phalguni", "Hasta",    "Chitra",     "Swati",     "Vishakha",  "Anuradha", "Jyeshtha",
    "Mula",   "P.Shadya",   "U.Shadya",   "Shravana", "Dhanishtha", "Shatbisha", "P.Bhadra",  "U.Bhadra", "Revati"};
constexpr const char* kDashaLords[2] = {"KeVeSuMoMaRaJuSaMe", "KeSkSyChMaRaGuSaBu"};
constexpr int kDashaLordBodies[9] = {9, 6, 1, 2, 3, 8, 5, 7, 4};
constexpr const char* kWeekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths3 = "JanFebMarAprMayJunJulAugSepOctNovDec";
constexpr const char* kMonths3Upper = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
constexpr const char* kMonths2 = "JaFbMrApMyJnJlAgSpOcNvDc";
constexpr const char* kChartNames[21] = {
    "Hora",         "Decante",         "Turyamsha",       "Panchamsha",  "Shashtamsha", "Saptamsha",
    "Ashtamsha",    "Navamsha",        "Dasamsha",        "Ekadasamsha", "Dwadasamsha", "Shodasamsha",
    "Vimsamsha",    "Chaturvimsamsha", "Saptamvimsamsha", "Trimsamsha",  "Khavedamsha", "Akshavedamsha",
    "Shashtyamsha", "Ashtakavarga",    "Shripati"};

int Lang(int language) { return language == kEnglish ? 0 : 1; }
bool InRange(int i, int n) { return i >= 0 && i < n; }

}  // namespace

std::string CutEntry(const char* table, int index, int width) {
    return std::string(table + static_cast<long>(index) * width, static_cast<size_t>(width));
}

std::string BodyAbbrev2(int body, int language) {
    return InRange(body, 10) ? CutEntry(kBody2[Lang(language)], body, 2) : std::string();
}
std::string BodyAbbrev3(int body, int language) {
    return InRange(body, 10) ? CutEntry(kBody3[Lang(language)], body, 3) : std::string();
}
std::string BodyAbbrev4(int body, int language) {
    return InRange(body, 10) ? CutEntry(kBody4[Lang(language)], body, 4) : std::string();
}
std::string BodyLabel(int body, int language) { return InRange(body, 10) ? kLabels[Lang(language)][body] : ""; }
std::string BodyFullName(int body, int language) { return InRange(body, 10) ? kFullNames[Lang(language)][body] : ""; }
std::string SignAbbrev2(int sign, int language) {
    return InRange(sign, 12) ? CutEntry(kSign2[Lang(language)], sign, 2) : std::string();
}
std::string SignAbbrev3(int sign, int language) {
    return InRange(sign, 12) ? CutEntry(kSign3[Lang(language)], sign, 3) : std::string();
}
std::string SignLordAbbrev2(int sign) { return InRange(sign, 12) ? CutEntry(kSignLords, sign, 2) : std::string(); }
std::string NakshatraName(int n) {
    if (!InRange(n, 27)) return std::string();
    std::string name = kNakshatras[n];
    name.resize(10, ' ');
    return name;
}
int NakshatraLord(int n) { return n % 9; }
std::string DashaLordAbbrev2(int lord, int language) {
    return InRange(lord, 9) ? CutEntry(kDashaLords[Lang(language)], lord, 2) : std::string();
}
int DashaLordBody(int lord) { return InRange(lord, 9) ? kDashaLordBodies[lord] : 0; }
std::string WeekdayName(int weekday) { return InRange(weekday, 7) ? kWeekdays[weekday] : ""; }
std::string MonthAbbrev3(int month) {
    return InRange(month - 1, 12) ? CutEntry(kMonths3, month - 1, 3) : std::string();
}
std::string MonthAbbrev3Upper(int month) {
    return InRange(month - 1, 12) ? CutEntry(kMonths3Upper, month - 1, 3) : std::string();
}
std::string MonthAbbrev2(int month) {
    return InRange(month - 1, 12) ? CutEntry(kMonths2, month - 1, 2) : std::string();
}
std::string ChartName(int row) { return InRange(row, 21) ? kChartNames[row] : ""; }

}  // namespace vantaro
