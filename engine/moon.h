#pragma once

namespace vantaro {

struct LunarNodes {
    double trueNode = 0.0;  // degrees, [0, 360), mean equinox of date
    double meanNode = 0.0;  // degrees, [0, 360), mean equinox of date
};

// Geocentric ecliptic longitude of the Moon, degrees in [0, 360), mean
// equinox of date, at T Julian centuries from J2000.0: the 50 leading terms
// of the ELP-2000/82 longitude series as abridged by Meeus, Astronomical
// Algorithms, chapter 47.
double MoonLongitude(double T);

// True and mean ascending node of the Moon, degrees in [0, 360), at T.
LunarNodes TrueNode(double T);

}  // namespace vantaro
