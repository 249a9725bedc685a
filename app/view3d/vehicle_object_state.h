// What the scene object keeps per vehicle for the 3D objects made of a 2D vehicle and its trailers, beside the
// vehicle data (which has no fields for it): the body's and the trailers' angles on the terrain and the contour fit
// of a two-wheeler's model. It lives as long as the scene object and is not stored with the document.
#pragma once

#include <array>

struct ContourFit
{
    int Done = 0;
    std::array<double, 3> Scale{100, 100, 100}; // percent
    std::array<double, 3> Offset{};             // centimetres
};

struct VehicleObjectState
{
    double BodyPitch = 0; // degrees
    double BodyRoll = 0;
    std::array<double, 2> TrailerPitch{}; // degrees, trailers 1 and 2
    std::array<double, 2> TrailerRoll{};
    ContourFit Body;
};
