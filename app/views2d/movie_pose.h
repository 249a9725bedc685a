// The pose of a vehicle as the movie view hands it to the 3D scene, and the fit of its body to the terrain under its
// wheels. The fit needs no view: it takes the body's place and heading, its wheel positions and a terrain height
// function, so that it can be checked on terrains made for the purpose.
#pragma once

#include <array>
#include <functional>

// A point of the 3D pose computation (scene centimetres).
struct MovieVec3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The pose of one vehicle as the movie view hands it to the 3D scene (lengths in scene centimetres, angles in
// radians).
struct MovieFzg3D
{
    double X = 0.0, Y = 0.0, Z = 0.0;
    double roll = 0.0, pitch = 0.0, heading = 0.0;
    double steer1 = 0.0, steer2 = 0.0;
    std::array<double, 10> wheelAngles{};
    std::array<double, 2> trailerOffset{};
    // Per trailer unit: x, y, z, roll, pitch, heading.
    std::array<std::array<double, 6>, 4> units{};
    std::array<double, 2> bodyOffset{};
    MovieVec3 pathOrigin;
    double pathRotation = 0.0;
    MovieVec3 fzgOrigin;
    double cosPath = 1.0, sinPath = 0.0;
    bool mirrorX = false, mirrorY = false;
    std::array<MovieVec3, 10> wheels{};
    double sinHeading = 0.0, cosHeading = 1.0;
    double s = 0.0, v = 0.0, a = 0.0;
    double spacing1 = 0.0, spacing2 = 0.0;
    double halfTrack = 0.0, length = 0.0;
    MovieVec3 front, rear, sideA, sideB;
    int phase = -1;
    // How the vehicle lies, handed on to the 3D scene: 0 on its wheels, 0.8 a two-wheeler on the ground, 1.0 a
    // vehicle on its side (its wheels turned away).
    double e = 0.0;
};

// How a vehicle's body sits on its wheels (scene centimetres, radians).
struct MovieBodyLie
{
    // The body's reference point and the ten wheel positions, in body coordinates.
    MovieVec3 bezug;
    std::array<MovieVec3, 10> radPos{};
    // A lean fixed by the drawing the vehicle shows (0: none).
    double kippwinkel = 0.0;
    // A two-wheeler leaning into its curve by kurvenRoll (only without a fixed lean).
    bool kurvenLage = false;
    double kurvenRoll = 0.0;
    // The height of the loaded centre of gravity and the vehicle's width, in metres.
    double schwerpunktHoehe = 0.0;
    double breite = 0.0;
};

// The terrain height (cm) at a point of the plan (cm).
using MovieTerrain = std::function<double(double x, double y)>;

// Fits the body of pose f to the terrain: f's X, Y, heading, e and pathOrigin.z are given; sets its wheels, wheel
// spacings, roll, pitch and Z. On its wheels (e = 0) roll and pitch follow the wheels' heights, quantised to 0.001
// rad, in at most 15 passes; a two-wheeler on the ground (e = 0.8) and a body on its side (e = 1, wheels that do not
// roll) lie as they are.
void FitBodyToTerrain(MovieFzg3D& f, const MovieBodyLie& lie, const MovieTerrain& terrain);
