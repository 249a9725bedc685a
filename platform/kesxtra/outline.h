// Outlines of vehicles in the plane and their overlap, which the run-out uses to find secondary collisions.
//
// An outline is a closed polygon of the vehicle's contour points (96 points in vehicle centimetres, origin in the
// middle of the wheelbase) placed at the vehicle's position and heading. Two outlines overlap when an edge of one
// crosses an edge of the other or when one lies inside the other (even-odd rule); the contour may be any simple
// polygon, not only a convex one.
#pragma once

#include "platform/kesxtra/d_point.h"

#include <vector>

namespace KesXtra
{
using Umriss = std::vector<CDPoint>; // m, plan coordinates, closed implicitly

// The contour (cm, vehicle coordinates) placed so that the vehicle point `bezug` (m, vehicle coordinates) lies at
// `pos` (m) with heading `gierWinkel` (rad).
Umriss PlatziereUmriss(const double (*kontur)[3], int anzahl, const CDPoint& bezug, const CDPoint& pos,
                       double gierWinkel);
Umriss PlatziereUmriss(const CDPoint* kontur, int anzahl, const CDPoint& bezug, const CDPoint& pos, double gierWinkel);

bool PunktInUmriss(const Umriss& u, const CDPoint& p);
bool UmrisseUeberlappen(const Umriss& a, const Umriss& b);
// The middle of the overlap: the mean of the edge crossings and of the points of each outline inside the other;
// the middle between the two outlines' centres when they do not overlap.
CDPoint UeberlappungsMitte(const Umriss& a, const Umriss& b);
} // namespace KesXtra
