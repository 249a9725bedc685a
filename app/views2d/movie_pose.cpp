// The fit of a vehicle's body to the terrain under its wheels.
#include "app/views2d/movie_pose.h"

#include "app/dialogs/round_to_int.h"

#include <cmath>

namespace
{
constexpr int kRaeder = 10;
// The terrain fit quantises its angles to 0.001 rad and gives up after this many passes.
constexpr int kFitPasses = 15;

// Rotates v about x by a1, then about y by a2, then about z by a3.
MovieVec3 RotateVector(const MovieVec3& v, double a1, double a2, double a3)
{
    const double y1 = v.y * std::cos(a1) - v.z * std::sin(a1);
    const double z1 = v.y * std::sin(a1) + v.z * std::cos(a1);
    const double x2 = v.x * std::cos(a2) + z1 * std::sin(a2);
    const double z2 = -v.x * std::sin(a2) + z1 * std::cos(a2);
    const double x3 = x2 * std::cos(a3) - y1 * std::sin(a3);
    const double y3 = x2 * std::sin(a3) + y1 * std::cos(a3);
    return MovieVec3{x3, y3, z2};
}

double Planar(const MovieVec3& a, const MovieVec3& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

MovieVec3 Mid(const MovieVec3& a, const MovieVec3& b)
{
    return MovieVec3{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
}
} // namespace

void FitBodyToTerrain(MovieFzg3D& f, const MovieBodyLie& lie, const MovieTerrain& terrain)
{
    double roll = 0.0, pitch = 0.0, prevRoll = 0.0, prevPitch = 0.0;
    const double lean = lie.kippwinkel;
    const bool curveLean = lie.kurvenLage;
    const double curveRoll = lie.kurvenRoll;
    const double e = f.e;
    auto placeWheels = [&](int count)
    {
        const MovieVec3 body = RotateVector(lie.bezug, roll, -pitch, f.heading);
        for (int w = 0; w < count; ++w)
        {
            const MovieVec3 off = RotateVector(lie.radPos[w], -roll, pitch, f.heading);
            MovieVec3& p = f.wheels[w];
            p.x = f.X + body.x + off.x;
            p.y = f.Y + body.y + off.y;
            // A body on its side does not stand on its wheels: they keep their places on the turned body.
            p.z = e == 1.0 ? off.z + body.z : terrain(p.x, p.y);
        }
    };
    int passes = 0;
    while (true)
    {
        if (lean != 0.0)
        {
            roll = lean;
        }
        else if (curveLean)
        {
            roll = curveRoll;
        }
        if (e == 1.0)
        {
            // Every wheel placed at once (a lying truck's rear axles belong to its body too); no fit to the ground.
            placeWheels(kRaeder);
            break;
        }
        placeWheels(passes == kFitPasses - 1 ? kRaeder : 4);
        f.spacing1 = Planar(Mid(f.wheels[0], f.wheels[1]), Mid(f.wheels[2], f.wheels[3]));
        f.spacing2 = Planar(Mid(f.wheels[0], f.wheels[2]), Mid(f.wheels[1], f.wheels[3]));
        const double z0 = f.wheels[0].z, z1 = f.wheels[1].z, z2 = f.wheels[2].z, z3 = f.wheels[3].z;
        roll = static_cast<double>(RoundToInt((std::atan2(((z1 + z3) - (z0 + z2)) / 2.0, f.spacing2) + roll) * 500.0)) *
               0.001;
        pitch =
            static_cast<double>(RoundToInt((std::atan2(((z0 + z1) - (z2 + z3)) / 2.0, f.spacing1) + pitch) * 500.0)) *
            0.001;
        if (roll == prevRoll && pitch == prevPitch)
        {
            placeWheels(kRaeder);
            break;
        }
        prevRoll = roll;
        prevPitch = pitch;
        if (++passes >= kFitPasses)
        {
            break;
        }
    }
    // The height.
    f.Z = std::cos(roll) * (lie.schwerpunktHoehe * 100.0) * std::cos(pitch) + f.pathOrigin.z;
    if (lean != 0.0 || curveLean)
    {
        roll = lean != 0.0 ? lean : curveRoll;
        f.Z = std::cos(roll) * f.Z;
    }
    if (e == 0.0)
    {
        double sum = 0.0;
        for (const MovieVec3& w : f.wheels)
        {
            sum += w.z;
        }
        f.Z += sum / kRaeder;
    }
    else if (e == 0.8)
    {
        f.Z += terrain(f.X, f.Y);
    }
    else
    {
        // On its side the body's middle lies half its width above the ground, and its wheels do not roll.
        f.wheelAngles.fill(0.0);
        f.Z = terrain(f.X, f.Y) + lie.breite * 48.0 + f.Z;
        for (MovieVec3& w : f.wheels)
        {
            w.z += f.Z;
        }
    }
    f.roll = roll;
    f.pitch = pitch;
}
