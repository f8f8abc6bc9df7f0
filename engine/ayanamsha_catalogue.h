#pragma once

// The catalogue of ayanamshas a chart can be cast with: the program's seven
// kinds, which both ephemerides compute, then every predefined sidereal mode
// of the Swiss Ephemeris library and a user-defined ayanamsha, which only the
// precise ephemeris computes.  Each entry has the name the command line
// takes (lower case, words joined by hyphens) and the label lists and
// printed headings show.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantaro {

// The ephemeris a chart is cast with, as stored in the settings: the classic
// series of this program, or the precise ephemeris of the Swiss Ephemeris
// library and its data files.
enum EphemerisKind : int {
    kClassicEphemeris = 0,
    kPreciseEphemeris = 1,
};

// CatalogueAyanamsha::sweMode when the chart's ayanamsha is its kind 1..7.
inline constexpr int32_t kAyanamshaOfKind = -2;

// The epoch of a user-defined ayanamsha when none is given: 2000 January 1
// at 0h UT, the hour every epoch typed as a date has (Preferences labels its
// epoch "0h UT"; the command line takes YYYY-MM-DD so), twelve hours before
// J2000.0.
inline constexpr double kUserAyanamshaDefaultEpoch = 2451544.5;

// The ayanamsha of a chart beyond its kind, as the user chose it: a mode of
// the library, or the user-defined one.  It counts with the precise
// ephemeris only; the classic ephemeris always casts with the kind.  The
// user-defined ayanamsha's epoch and value stay while another is chosen, so
// that choosing it again finds them.
struct CatalogueAyanamsha {
    // kAyanamshaOfKind: the kind decides; 0..46: the library's predefined
    // sidereal mode of that number; kUserSiderealMode: the user-defined one.
    int32_t sweMode = kAyanamshaOfKind;
    double epochJulianDay = kUserAyanamshaDefaultEpoch;  // the user-defined one's epoch, Julian day (TT)
    double epochDegrees = 0.0;                           // the user-defined one's value at the epoch, degrees

    bool OfKind() const { return sweMode == kAyanamshaOfKind; }
    // The one rule between an ayanamsha and the ephemeris: an ayanamsha of
    // the precise ephemeris alone needs the precise ephemeris.
    bool CastableWith(int ephemeris) const { return OfKind() || ephemeris == kPreciseEphemeris; }
    // What a chart is cast with under an ephemeris: the kind's under the
    // classic one; with the precise one the choice, a library mode without
    // the user-defined one's epoch and value.
    CatalogueAyanamsha CastWith(int ephemeris) const;
    friend bool operator==(const CatalogueAyanamsha&, const CatalogueAyanamsha&) = default;
};

struct AyanamshaEntry {
    const char* name;   // as --ayanamsha takes it: "lahiri", "true-chitra", "user"
    const char* label;  // as lists and headings show it: "Lahiri", "True Citra"
    int kind;           // the program's kind 1..7; 0 for an ayanamsha of the precise ephemeris only
    // The library's predefined sidereal mode; -1 for none (tropical, custom,
    // user-defined).  The program's kinds 1..5 are computed with these modes
    // by the precise ephemeris.
    int sweMode;
    bool PreciseOnly() const { return kind == 0; }
};

// The whole catalogue: the seven kinds in their order 1..7, then the
// library's modes sorted by label, then the user-defined ayanamsha.
std::span<const AyanamshaEntry> AyanamshaCatalogue();

// The entry of a name; also takes "kp" (Krishnamurti) and the kind's digit
// "1".."7", as the command line always has.  nullptr for an unknown name.
const AyanamshaEntry* FindAyanamsha(std::string_view name);

// The entry of a kind 1..7; nullptr for any other kind.
const AyanamshaEntry* AyanamshaOfKind(int kind);

// The entry of a choice beyond the kind: the library's mode or the
// user-defined one; nullptr for kAyanamshaOfKind or an unknown mode.
const AyanamshaEntry* AyanamshaOfChoice(const CatalogueAyanamsha& choice);

// The choice an entry names (epoch and value of a user-defined one as given);
// kAyanamshaOfKind for the seven kinds.
CatalogueAyanamsha ChoiceOf(const AyanamshaEntry& entry, double epochJulianDay = kUserAyanamshaDefaultEpoch,
                            double epochDegrees = 0.0);

// The label of the ayanamsha a chart is cast with, as headings name it: the
// choice's label with the precise ephemeris; otherwise the kind's name as
// reports have always printed it (AyanamshaName).  A user-defined ayanamsha
// carries its value in degrees and its epoch: "User 23.5000 at JD 2451545.0".
std::string AyanamshaLabel(int kind, const CatalogueAyanamsha& choice, int ephemeris);

// The epoch of a user-defined ayanamsha as typed: a Julian day ("2451545.0")
// or a date "YYYY-MM-DD", years 1..9999, whose 0h UT is taken as the
// program's day numbers count (DayNumber: the Julian calendar up to 15
// October 1582).  No value for any other text.
std::optional<double> ParseAyanamshaEpoch(std::string_view text);

// The value of a user-defined ayanamsha at its epoch as typed, degrees:
// decimal degrees ("23.85") or degrees, minutes and seconds "23:51:10.5"
// (minutes and seconds below 60).  No value for any other text or a value
// outside -360..360.
std::optional<double> ParseAyanamshaValue(std::string_view text);

// The catalogue name of the ayanamsha a chart is cast with (the same rule).
const char* AyanamshaCatalogueName(int kind, const CatalogueAyanamsha& choice, int ephemeris);

}  // namespace vantaro
