#pragma once

// The dasha systems beside the classic Vimshottari list: the nakshatra family
// (Vimshottari, Yogini, Ashtottari and the conditional systems of the
// classical texts), driven by one table of lords, years and starting stars,
// and the sign-based Chara and Narayana dashas of the Jaimini school.
//
// Every system yields the same kind of period: its level (1 mahadasha ..
// 5 prana), the lords of levels 1..level and its start and end as Julian days
// (UT).  Periods of one level tile time: the end of one is the start of the
// next, the same double, and the children of a period start at its start and
// end at its end.  Each boundary is computed once, from the parent's start and
// end and the whole years before it, so no rounding gap opens anywhere.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/chart_record.h"

namespace vantaro {

enum class DashaSystem : int {
    kVimshottari,
    kYogini,
    kAshtottari,
    kShodashottari,
    kDwadashottari,
    kPanchottari,
    kShatabdika,
    kChaturashitiSama,
    kDwisaptatiSama,
    kShashtihayani,
    kShattrimshaSama,
    kChara,
    kNarayana,
};
inline constexpr int kDashaSystemCount = 13;

// Where a system's lords come from.
enum class DashaSystemKind : int {
    kNakshatra,  // planets, from the Moon's nakshatra; lords are bodies 1..9
    kSign,       // signs, from the Jaimini rules; lords are signs 0..11
};

struct DashaSystemInfo {
    DashaSystem system;
    const char* name;   // command-line name: "vimshottari" .. "narayana"
    const char* label;  // shown name: "Vimshottari" .. "Narayana"
    DashaSystemKind kind;
};

// The thirteen systems in the order the chooser and the listing show them.
const std::array<DashaSystemInfo, kDashaSystemCount>& DashaSystems();
const DashaSystemInfo& DashaSystemOf(DashaSystem system);
// The system of a command-line name, nothing for an unknown name.
std::optional<DashaSystem> DashaSystemNamed(std::string_view name);
// "nakshatra" or "sign".
const char* DashaSystemKindName(DashaSystemKind kind);

inline constexpr int kMaxDashaLevel = 5;

// One period of any system at one level.
struct SystemDashaPeriod {
    double start = 0.0;             // Julian day (UT)
    double end = 0.0;               // Julian day (UT); the next period's start
    int8_t level = 1;               // 1 = mahadasha .. 5 = prana
    std::array<int8_t, 5> lords{};  // lords of levels 1..level: bodies 1..9 or signs 0..11
};

// The periods of a listing as SystemDashaPeriods builds them, each kept in
// 16 bytes: its start, and its level and lords packed with the place of the
// period whose start is its end (the next period of its level or above).
// They are handed out as SystemDashaPeriod values, the end being that
// period's start, the same double, or for the last ones the listing's end.
// Five levels of all thirteen systems are over a million periods: the
// smaller record is a third less memory to write.
class DashaPeriodList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = SystemDashaPeriod;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = SystemDashaPeriod;
        Iterator() = default;
        Iterator(const DashaPeriodList* list, size_t place) : list_(list), place_(place) {}
        SystemDashaPeriod operator*() const { return (*list_)[place_]; }
        Iterator& operator++() {
            ++place_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++place_;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.place_ == b.place_; }

    private:
        const DashaPeriodList* list_ = nullptr;
        size_t place_ = 0;
    };

    size_t size() const { return stored_.size(); }
    bool empty() const { return stored_.empty(); }
    SystemDashaPeriod operator[](size_t place) const;
    SystemDashaPeriod front() const { return (*this)[0]; }
    SystemDashaPeriod back() const { return (*this)[size() - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }
    // The stored periods, for a benchmark to keep.
    const void* data() const { return stored_.data(); }

    // Building, in time order, a parent before its children:
    void reserve(size_t periods) { stored_.reserve(periods); }
    // The lords of levels 1..5 (each 0..15) as Open takes them.
    static uint32_t LordBits(const std::array<int, 5>& lords) {
        return (static_cast<uint32_t>(lords[0]) & 15u) | (static_cast<uint32_t>(lords[1]) & 15u) << 4 |
               (static_cast<uint32_t>(lords[2]) & 15u) << 8 | (static_cast<uint32_t>(lords[3]) & 15u) << 12 |
               (static_cast<uint32_t>(lords[4]) & 15u) << 16;
    }
    // Appends a period of `level` 1..5 whose lords of levels 1..level are
    // `lordBits` (the lords below its level 0); returns its place.
    size_t Open(double start, int level, uint32_t lordBits) {
        stored_.push_back({start, lordBits | (static_cast<uint64_t>(level) << kLevelShift)});
        return stored_.size() - 1;
    }
    // Appends a period of the lowest level listed: the next period ends it.
    void Leaf(double start, int level, uint32_t lordBits) {
        const uint64_t next = stored_.size() + 1;
        stored_.push_back({start, lordBits | (static_cast<uint64_t>(level) << kLevelShift) | (next << kNextShift)});
    }
    // Appends `count` periods of the lowest level listed in a row, the
    // children of one period: child i starts at starts[i] and its lords are
    // `parentBits` (its parent's, as LordBits gives them) with
    // childBits[i] (its own lord, already in its place).  Each is ended by
    // the next.
    void Leaves(const double* starts, size_t count, int level, uint32_t parentBits, const uint32_t* childBits) {
        const size_t first = stored_.size();
        stored_.resize(first + count);
        Stored* at = stored_.data() + first;
        const uint64_t common = parentBits | (static_cast<uint64_t>(level) << kLevelShift);
        for (size_t i = 0; i < count; ++i) {
            const uint64_t next = first + i + 1;
            at[i] = Stored{starts[i], common | childBits[i] | (next << kNextShift)};
        }
    }
    // The period at `place` ends where the next period appended after it
    // (after its children) starts.
    void Close(size_t place) { stored_[place].packed |= static_cast<uint64_t>(stored_.size()) << kNextShift; }
    // The end of the periods closed last.
    void Finish(double end) { last_ = end; }

private:
    static constexpr int kLevelShift = 20;  // lords: 4 bits each, levels 1..5 in bits 0..19
    static constexpr int kNextShift = 32;   // the place of the period that ends it
    struct Stored {
        double start;     // Julian day (UT)
        uint64_t packed;  // lords, level and the next place
    };
    // Allocates like std::allocator but leaves a new element as it is: the
    // list grows by resize and writes every element at once.
    template <class T>
    struct Uninitialised : std::allocator<T> {
        template <class U>
        struct rebind {
            using other = Uninitialised<U>;
        };
        Uninitialised() = default;
        template <class U>
        Uninitialised(const Uninitialised<U>&) {}
        template <class U>
        void construct(U* p) {
            ::new (static_cast<void*>(p)) U;
        }
        template <class U, class... Args>
        void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };
    std::vector<Stored, Uninitialised<Stored>> stored_;
    double last_ = 0.0;  // Julian day (UT)
};

// Every period of levels 1..levels (clamped to 1..5) from the first
// mahadasha (the one running at birth, which began before it) until at least
// untilDay (Julian day, UT), the cycle repeating as often as needed; in time
// order, a parent before its first child.  The dasha year is the chart's.
DashaPeriodList SystemDashaPeriods(DashaSystem system, const ChartRecord& chart, int levels, double untilDay);

// Chara and Narayana dasha's periods as SystemDashaPeriods would list them,
// built in this form straight from their rules (chart/sign_dashas.cpp).
DashaPeriodList CharaSystemPeriods(const ChartRecord& chart, int levels, double untilDay);
DashaPeriodList NarayanaSystemPeriods(const ChartRecord& chart, int levels, double untilDay);

// The same from the birth until 100 years of 365.25 days after it.
DashaPeriodList SystemDashaPeriods(DashaSystem system, const ChartRecord& chart, int levels);

// The periods of exactly one level as a list shows them: from the one that
// contains the birth to the end of the listing (100 years after the birth),
// with the row that contains `nowDay` (Julian day) marked.
struct SystemDashaList {
    std::vector<SystemDashaPeriod> periods;
    int currentRow = -1;  // index into periods, -1 when the moment is not listed
};
SystemDashaList SystemDashaRows(DashaSystem system, const ChartRecord& chart, int level, double nowDay);

// Name of a lord: "Sun" .. "Ketu" (body 1..9) for the nakshatra family,
// "Aries" .. "Pisces" (sign 0..11) for the sign family.
std::string DashaLordName(DashaSystem system, int lord);
// The period's own name of a lord where the system has one ("Mangala" for the
// Moon in the Yogini dasha), else the lord's name.
std::string DashaPeriodName(DashaSystem system, int lord);
// The lords of a period (levels 1..level) as names, and as the periods' own names.
std::vector<std::string> DashaPeriodLordNames(DashaSystem system, const SystemDashaPeriod& period);
std::vector<std::string> DashaPeriodOwnNames(DashaSystem system, const SystemDashaPeriod& period);
// The lords of a period in two-letter abbreviations joined by "/" as the
// lists and forms print them: "Ma/Ra" for planets, "Ar/Le" for signs.
std::string DashaLordsAbbrev(DashaSystem system, const SystemDashaPeriod& period, int language);

// Whether the classical condition of a system holds for a chart, with a short
// reason; the condition is only shown, every system can always be listed.
struct DashaApplicability {
    bool applicable = true;
    std::string reason;
};
DashaApplicability DashaSystemApplicability(DashaSystem system, const ChartRecord& chart);

// The mahadasha running at birth and its unelapsed part in dasha years.
struct DashaBalance {
    int lord = 0;        // body 1..9 or sign 0..11
    double years = 0.0;  // dasha years left at birth
};
DashaBalance DashaBalanceAtBirth(DashaSystem system, const ChartRecord& chart);

// The number of a nakshatra system's lords and their total years (the
// cycle), 0 for a sign-based system.
int DashaSystemLordCount(DashaSystem system);
int DashaSystemTotalYears(DashaSystem system);
// Years of the lord at place i (0-based) of a nakshatra system's order, and
// that lord (body 1..9).
int DashaSystemYears(DashaSystem system, int place);
int DashaSystemLord(DashaSystem system, int place);

}  // namespace vantaro
