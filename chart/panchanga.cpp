#include "chart/panchanga.h"

#include <cmath>

#include "chart/names.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kRadPerDeg = kPi / 180.0;
// Refraction and semi-diameter at the horizon, 49.9', in radians.
constexpr double kHorizonDip = 0.014515321612419507;

// x mod n in 0..n-1 for any sign of x.
int Mod(int x, int n) { return ((x % n) + n) % n; }

// Keeps an arc-minute point in 1..21600.
int32_t Wrap(int32_t x) {
    if (x > kCircleArcMinutes) x = ((x - 1) % kCircleArcMinutes) + 1;
    return x;
}

// Angle in radians reduced to [0, 2 pi).
double Revolution(double x) {
    double f = x / kTwoPi;
    f = (f - std::trunc(f)) * kTwoPi;
    if (f < 0.0) f += kTwoPi;
    return f;
}

constexpr const char* kTithiNames[14] = {"Pratipada", "Dvitiya",  "Tritiya",    "Chaturthi",  "Panchami",
                                         "Shashthi ", "Saptami",  "Ashtami",    "Navami",     "Dashami",
                                         "Ekadashi",  "Dvadashi", "Trayodashi", "Chaturdashi"};
constexpr const char* kDagdha[15] = {"Lib Cap", "Sag Pisces", "Leo Cap", "Tau Aqu",         "Gem Vir",
                                     "Ari Leo", "Can Sag",    "Gem Vir", "Leo Sco",         "Leo Sco",
                                     "Sag Pis", "Lib Cap",    "Tau Leo", "Pis Gem Vir Sag", "None"};

}  // namespace

void PanchangaValues(ChartRecord& chart) {
    const int32_t S = chart.positions[kSun];
    const int32_t M = chart.positions[kMoon];
    chart.yogaPoint = Wrap(S + M + 5600);
    chart.avayogiPoint = Wrap(chart.yogaPoint + 11200);
    int32_t elongation = M - S;
    if (elongation < 0) elongation += kCircleArcMinutes;
    chart.tithi = elongation / 720;
}

int32_t SunriseMinutes(int32_t day, int32_t longitude, int32_t latitude, int32_t zoneOffset) {
    const double J = day;
    const double lambdaE = -longitude;  // arc-minutes, east positive
    const double z = -zoneOffset;       // minutes, east positive
    const double T = (J - 2451545.0) / 36525.0;

    double L0 = (280.46646 + 36000.76983 * T + 0.0003032 * T * T) * kRadPerDeg;
    const double M = (357.5291 + 35999.05028 * T - 0.0001561 * T * T) * kRadPerDeg;
    const double e = 0.016708617 - 4.204e-05 * T - 1.236e-07 * T * T;

    const double C = e * (2.0 - e * e / 4.0) * std::sin(M) + 5.0 / 4.0 * e * e * std::sin(2.0 * M) +
                     13.0 / 12.0 * e * e * e * std::sin(3.0 * M);
    double lambda = L0 + C;
    lambda = Revolution(lambda);
    L0 = Revolution(L0);

    const double E = M + e * std::sin(M) * (1.0 + e * std::cos(M));
    const double cosEe = std::cos(E) - e;
    const double sinE = std::sin(E);
    const double r = std::sqrt(cosEe * cosEe + (1.0 - e * e) * sinE * sinE);

    const double epsilon = (23.439291 - 0.0130042 * T) * kRadPerDeg;
    const double delta = std::asin(std::sin(epsilon) * std::sin(lambda));
    const double alpha = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda));

    // Equation of time, hours.
    double q = L0 - alpha;
    if (L0 < kPi) q += kTwoPi;
    const double G = (1.0 - q / kTwoPi) * 24.0;

    const double phi = latitude / 60.0 * kRadPerDeg;
    const double k = phi >= 0.0 ? kHorizonDip : -kHorizonDip;
    double x = std::tan(delta + k) * std::tan(phi);
    if (x > 0.99999) x = 1.0;
    const double H = std::asin(x) + kPi / 2.0;

    double t = 12.0 - H * 12.0 / kPi + z / 60.0 - lambdaE / 60.0 / 15.0 + G;
    if (t > 24.0) t -= 24.0;

    const double h0 = (-0.5833333333333334 - 0.2666 / r) * kRadPerDeg;
    const double cosH0 = (std::sin(h0) - std::sin(phi) * std::sin(delta)) / (std::cos(phi) * std::cos(delta));
    if (cosH0 >= 1.0) return -1;
    if (cosH0 <= -1.0) return -2;
    // Just inside the polar circles near the solstices the arc above can be
    // undefined while the polar test still finds a sunrise: no usable time.
    if (!std::isfinite(t)) return -1;
    // A place far from its zone's meridian can put sunrise before local
    // midnight; keep the clock minute within the day.
    if (t < 0.0) t += 24.0;
    return static_cast<int32_t>(t * 60.0);
}

void ComputePanchanga(ChartRecord& chart) {
    PanchangaValues(chart);
    chart.sunrise = SunriseMinutes(static_cast<int32_t>(chart.dayNumber), chart.longitude, chart.latitude,
                                   chart.zoneOffset);
}

int YogiLord(int32_t yogaPoint) { return Mod(yogaPoint / 800, 9); }

int AvayogiLord(int32_t avayogiPoint) { return Mod(avayogiPoint / 800, 9); }

int YogaPointSign(int32_t yogaPoint) { return Mod(yogaPoint / 1800, 12); }

std::string DuplicateYogiLord(int32_t yogaPoint) { return SignLordAbbrev2(YogaPointSign(yogaPoint)); }

std::string DagdhaSigns(int32_t tithi) { return kDagdha[Mod(tithi, 15)]; }

std::string TithiName(int32_t tithi) {
    if (tithi == 14) return "Purnima ";
    if (tithi == 29) return "Amavasya";
    const int fortnight = Mod(tithi, 30) / 15;
    const int index = Mod(tithi, 15);
    std::string name = fortnight == 0 ? " Shukla " : " Krishna ";
    name += index < 14 ? kTithiNames[index] : "";
    return name;
}

int Weekday(const CivilDate& date) {
    // The Julian day number of the date, counted from a Monday (day 0).
    const long jdn = static_cast<long>(DayNumber(date.month, date.day, date.year) + 0.5);
    return static_cast<int>(((jdn + 1) % 7 + 7) % 7);
}

}  // namespace vantaro
