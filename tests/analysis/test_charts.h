#pragma once

// Small helpers to lay out test charts by sign, degree and minute.

#include "chart/chart_record.h"

namespace vantaro::testing {

// Arc-minutes of sign 0..11 (Aries..Pisces), degree and minute within it.
constexpr int32_t At(int sign, int degree, int minute = 0) { return sign * 1800 + degree * 60 + minute; }

constexpr int kAries = 0, kTaurus = 1, kGemini = 2, kCancer = 3, kLeo = 4, kVirgo = 5, kLibra = 6, kScorpio = 7,
              kSagittarius = 8, kCapricorn = 9, kAquarius = 10, kPisces = 11;

}  // namespace vantaro::testing
