#include "chart/planet_relations.h"

namespace vantaro {
namespace {

// Rows the planet that looks (Sun..Saturn), columns the planet looked at:
// 1 friend, 0 neutral, -1 enemy (Brihat Parashara Hora Shastra, ch. 3).
constexpr int kNatural[7][7] = {
    // Su Mo Ma Me Ju Ve Sa
    {0, 1, 1, 0, 1, -1, -1},   // Sun
    {1, 0, 0, 1, 0, 0, 0},     // Moon
    {1, 1, 0, -1, 1, 0, 0},    // Mars
    {1, -1, 0, 0, 0, 1, 0},    // Mercury
    {1, 1, 1, -1, 0, -1, 0},   // Jupiter
    {-1, -1, 0, 1, 0, 0, 1},   // Venus
    {-1, -1, -1, 1, 0, 1, 0},  // Saturn
};

}  // namespace

int NaturalRelation(int from, int to) { return kNatural[from - 1][to - 1]; }

}  // namespace vantaro
