#pragma once

// The rules behind the Chara and Narayana dashas, one function per rule, so
// that each can be checked on its own; they keep to their own namespace
// beside the chart's other sign rules.  Signs are 0 Aries .. 11 Pisces,
// bodies are the chart's indices 1 Sun .. 9 Ketu; a body's sign is its
// sidereal longitude (positionSeconds) divided into 30-degree signs.
//
// Conventions (the ones the widely used open tools follow):
//  - Odd-footed (savya) signs are Aries, Taurus, Gemini, Libra, Scorpio and
//    Sagittarius; the other six are even-footed (apasavya).
//  - Exaltation: Sun Aries, Moon Taurus, Mars Capricorn, Mercury Virgo,
//    Jupiter Cancer, Venus Pisces, Saturn Libra, Rahu Taurus, Ketu Scorpio;
//    debilitation is the seventh sign from it.
//  - Scorpio has two lords (Mars and Ketu), Aquarius two (Saturn and Rahu);
//    StrongerCoLord picks the one the duration is counted to.

#include <array>

#include "chart/chart_record.h"

namespace vantaro::jaimini {

// Sign 0..11 of body 0..9 (0 the Ascendant).
int BodySign(const ChartRecord& chart, int body);

// True for Aries, Taurus, Gemini, Libra, Scorpio and Sagittarius.
bool IsOddFootedSign(int sign);

// True when body 1..9 is exalted (debilitated) in `sign`.
bool IsExaltedIn(int body, int sign);
bool IsDebilitatedIn(int body, int sign);

// The ordinary lord of a sign (Mars for Scorpio, Saturn for Aquarius).
int SignLord(int sign);

// The lord a sign's duration is counted to.  For Scorpio and Aquarius, of the
// two lords: when exactly one sits in the sign itself, the other; else the one
// joined by more bodies in its sign; then an exalted one over one that is not;
// then the one further advanced in its sign; then the ordinary lord.  When
// both sit in the sign the ordinary lord is returned (the duration is 12).
int StrongerCoLord(const ChartRecord& chart, int sign);

// First-cycle years of a sign's dasha: the signs counted from the sign to the
// sign of its lord, forward from an odd-footed sign and backward from an
// even-footed one, minus one; 12 when the lord is in the sign itself (no
// further change); otherwise one year more when the lord is exalted and one
// less when it is debilitated.  0 .. 12.
int SignDashaYears(const ChartRecord& chart, int sign);

// +1 (zodiacal) or -1 (reverse): the Chara dasha runs forward when the ninth
// sign from the Ascendant's sign is odd-footed (K.N. Rao's rule).
int CharaDirection(int ascendantSign);

// Which of signs a and b is stronger, for the Narayana dasha: the one with more
// bodies (Sun..Ketu) in it; then the one occupied or aspected (by sign) by
// more of Jupiter, Mercury and its own lord; then the one holding more
// exalted bodies; then the one whose lord sits in a sign of the other oddity
// (odd/even) than its own; then dual over fixed over movable; then the one
// whose lord is further advanced in its sign; then a.
int StrongerSign(const ChartRecord& chart, int a, int b);

// True when a body in sign `from` aspects sign `to` by sign (rasi drishti):
// a movable sign aspects the fixed signs but the next one, a fixed sign the
// movable signs but the previous one, a dual sign the other dual signs.
bool SignAspects(int from, int to);

// The twelve Narayana mahadasha signs from `seed`.  Direction: forward from an
// odd sign, backward from an even one.  Movable seed: the signs in turn; fixed:
// every sixth sign; dual: the seed, its ninth and fifth, then the fourth from
// the seed and its ninth and fifth, and so on.  Saturn in the seed: the signs
// in turn forward whatever the seed; Ketu in the seed: the direction reversed
// (Ketu overrides Saturn).
std::array<int, 12> NarayanaOrder(const ChartRecord& chart, int seed);

// The seed of the Narayana dasha: the stronger of the Ascendant's sign and the
// seventh from it.
int NarayanaSeed(const ChartRecord& chart);

// The twelve sub-period signs of a Narayana period of `sign`: from the stronger
// of the sign holding the sign's lord and the sign holding the seventh sign's
// lord, in turn, forward when that sign is odd or holds Saturn, backward
// otherwise, the direction reversed when it holds Ketu.
std::array<int, 12> NarayanaSubOrder(const ChartRecord& chart, int sign);

// The twelve sub-period signs of a Chara period of `sign`: from the sign next
// to it in `direction` (+1 or -1), in turn; the period's own sign comes last.
std::array<int, 12> CharaSubOrder(int sign, int direction);

}  // namespace vantaro::jaimini
