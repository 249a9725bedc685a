// The barrier method's six objects as the tests place them: by type, at a corner (the vehicle at its origin),
// turned, of a size.
#pragma once

#include "app/views2d/movie_barrier.h"

#include <vector>

namespace BarrierTest
{
struct Placed
{
    const char* what;
    int type;
    MvPoint pos;
    double rot;
    MvPoint size; // metres
};

inline std::vector<Placed> Rows()
{
    return {
        {"barrier vehicle", CMovieBarrier::Fzg, {120, -40}, 0.3, {}},
        {"collision position", CMovieBarrier::Kol, {300, 80}, -0.2, {1.2, 0.6}},
        {"person", CMovieBarrier::Person, {-250, 140}, 0.7, {0.6, 0.5}},
        {"bicycle", CMovieBarrier::Fahrrad, {-400, -90}, 2.0, {1.8, 0.7}},
        {"total splinter field", CMovieBarrier::GesSplitter, {500, 0}, 0.0, {6.0, 4.0}},
        {"main splinter field", CMovieBarrier::HauptSplitter, {520, 10}, 0.1, {3.0, 2.0}},
    };
}
} // namespace BarrierTest
