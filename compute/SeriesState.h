#pragma once
// One chart series of a calculation window: its title and its scour-time curve.

#include <string>
#include <vector>

namespace taldor {

struct SeriesPoint {
    double t;  // hours
    double z;  // metres
};

struct SeriesState {
    std::string title;
    std::vector<SeriesPoint> points;
};

}  // namespace taldor
