// What the movie view's files share: the vehicle numbers, the flags and colour of the objects they create, the
// outline's point count, the time limit of the time fields, and rounding half away from zero.
#pragma once

#include "app/views2d/movie_view.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/mfc/afx.h"

#include <cmath>
#include <numbers>

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kZeitGrenze = 1000.0;
inline constexpr DWORD kCreateClear = 0x118040;
inline constexpr DWORD kGoing = 0x40;
inline constexpr COLORREF kTangentGreen = RGB(0, 128, 0);
inline constexpr int kOutlinePoints = CKfzDaten::kKonturPunkte;

inline bool IsFzg(long long n)
{
    return n >= 0 && n < CMovieView::kFzg;
}

inline double RoundHalfAway(double x)
{
    return x >= 0.0 ? std::floor(x + 0.5) : -std::floor(0.5 - x);
}
