#pragma once

// The Krishnamurti subdivision of the zodiac.  Each nakshatra of 13 deg 20'
// is divided into nine subs in the proportion of the Vimshottari years
// (Ketu 7, Venus 20, Sun 6, Moon 10, Mars 7, Rahu 18, Jupiter 16, Saturn 19,
// Mercury 17 of 120), the first sub belonging to the nakshatra's own lord;
// each sub is divided again the same way from the sub's lord (the sub-subs).
// The six subs that cross a sign boundary are split there, which gives the
// 249 numbered divisions counted from 0 deg Aries.
//
// Longitudes are counted in thirds of an arc-second: a sub is 400 x years
// arc-seconds long and a sub-sub 10/3 x years x years arc-seconds, so every
// boundary is a whole number of thirds and the table is exact.  A division,
// a sub and a sub-sub include their start and exclude their end.

#include <array>
#include <cstdint>

namespace vantaro {

// Thirds of an arc-second in the circle, a sign and a nakshatra.
inline constexpr int64_t kKpThirdsPerCircle = 3888000;
inline constexpr int64_t kKpThirdsPerSign = 324000;
inline constexpr int64_t kKpThirdsPerNakshatra = 144000;
inline constexpr int64_t kKpThirdsPerArcSecond = 3;
inline constexpr int64_t kKpThirdsPerDegree = 10800;
inline constexpr int kKpDivisionCount = 249;

// One of the 249 divisions.  Lords are body indices (1 Sun .. 7 Saturn,
// 8 Rahu, 9 Ketu, as engine/chart_engine.h numbers them).
struct KpDivision {
    int number = 0;     // 1..249
    int64_t start = 0;  // thirds of an arc-second from 0 deg Aries, included
    int64_t end = 0;    // thirds of an arc-second, excluded (the next start; 3888000 for the last)
    int sign = 0;       // 0 Aries .. 11 Pisces
    int signLord = 0;
    int starLord = 0;
    int subLord = 0;
};

// The 249 divisions in order of longitude; [i] is division number i + 1.
const std::array<KpDivision, kKpDivisionCount>& KpDivisions();

// The lords of a longitude.
struct KpLords {
    int sign = 0;        // 0..11
    int signLord = 0;    // body index
    int starLord = 0;    // body index of the nakshatra's lord
    int subLord = 0;     // body index
    int subSubLord = 0;  // body index
    int division = 0;    // 1..249
};

// The lords of a longitude in thirds of an arc-second from 0 deg Aries, any
// value (brought into the circle first).  Boundaries are compared as whole
// numbers, so a longitude exactly on a boundary belongs to what starts there.
KpLords KpLordsAt(double thirds);

// Classical sign lord (Mars for Scorpio, Saturn for Aquarius, Jupiter for
// Pisces) of sign 0..11, as a body index.
int KpSignLord(int sign);

// The Vimshottari lord i (0 Ketu .. 8 Mercury) as a body index, and its years.
int KpVimshottariBody(int i);
int KpVimshottariYears(int i);

// "Aries" .. "Pisces" of sign 0..11.
const char* KpSignName(int sign);

}  // namespace vantaro
