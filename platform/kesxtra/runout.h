// The run-out of a vehicle after its collision: planar motion of one rigid body on four wheels, driven by the tyre
// forces and the slope of the ground, integrated with a fixed time step until the vehicle rests.
//
// State: centre of gravity (x, y), heading psi, velocity v of the centre of gravity and yaw rate w. Wheel j sits at
// the lever a_j from the centre of gravity (vehicle coordinates: front axle at +lv, rear axle at -lh, half tracks
// to the left and right). Its contact point moves with v_j = v + w x a_j. Each wheel carries a static share of the
// weight, F_z,j = m g cos(alpha) * (lh / L for a front wheel, lv / L for a rear wheel) / 2 (L = lv + lh), and
// transmits at most mu_j F_z,j, mu_j = friction coefficient x tyre condition of its current phase. The wheel's force
// depends on its state, which the braking factor b of the phase gives:
//   locked  (b >= 1 without ABS): pure sliding, F_j = -mu_j F_z,j v_j / |v_j| (Coulomb friction, no guidance);
//   braked  (0 < b < 1, or b >= 1 with ABS): longitudinal -b mu_j F_z,j sign(v_long), lateral force as rolling;
//   rolling (b <= 0): longitudinal rolling resistance -f_r F_z,j sign(v_long), lateral
//            -mu_j F_z,j clamp(beta_j / beta_max,j, -1, 1) with the slip angle beta_j = atan(v_lat / max(|v_long|,
//            1 m/s)) and the slip angle at which the tyre saturates beta_max,j;
// and the sum of longitudinal and lateral force is held inside the friction circle mu_j F_z,j.
// The slope: the ground rises by the gradients (gx, gy) (per unit) along x and y; its angle alpha = atan|g| and the
// downhill force m g sin(alpha) act along -g / |g|. The plan coordinates are taken as lengths on the inclined
// surface: the foreshortening cos(alpha), below 0.5 % up to a 10 % gradient, is neglected.
//
// Integration (time step d): the accelerations a = F / m and e = M / J at the start of the step, the velocity
// v + a d and the position advanced by the mean of the old and the new velocity (exact for a constant force). When
// the new velocity would turn against the old one while the ground can hold the vehicle, the vehicle stops inside
// the step: it moves |v|^2 / (2 |a|) along v and rests. A vehicle rests when its speed is below 0.005 m/s, its yaw
// rate below 0.005 rad/s and its wheels' static friction can hold it on the slope; it then moves no more.
//
// For a vehicle sliding on locked wheels without rotation this gives the closed forms of the stopping distance
// s = v^2 / (2 g (mu cos(alpha) + sin(alpha))) uphill (minus sin(alpha) downhill, mu cos(alpha) on level ground).
#pragma once

#include "platform/kesxtra/d_point.h"

namespace KesXtra
{
inline constexpr double kG = 9.81; // m/s^2

enum class RadZustand
{
    Rollend = 0,
    Gebremst = 1,
    Blockiert = 2,
};

struct RadParameter
{
    CDPoint mHebel;            // m, wheel contact point from the centre of gravity, vehicle coordinates
    double mLastAnteil = 0.25; // share of the weight on this wheel
    double mMu = 0.8;          // friction coefficient x tyre condition
    double mBremsFaktor = 0.0; // share of mu the brake uses (0 to 1)
    RadZustand mZustand = RadZustand::Rollend;
    double mSchraeglaufMax = 8.0 * 3.14159265358979323846 / 180.0; // rad
    double mRollWiderstand = 0.012;
};

struct AuslaufFahrzeug
{
    double mMasse = 1400.0;     // kg
    double mTraegheit = 2200.0; // kg m^2
    RadParameter mRad[4];
};

struct AuslaufZustand
{
    CDPoint mPos;             // m, centre of gravity
    double mGierWinkel = 0.0; // rad, heading
    CDPoint mV;               // m/s
    double mGier = 0.0;       // rad/s
    CDPoint mBeschl;          // m/s^2 of the last step
    double mGierBeschl = 0.0;
    double mWeg = 0.0; // m, path of the centre of gravity since the run-out began
    bool mInRuhe = false;
};

struct Gelaende
{
    double mGradientX = 0.0; // rise per unit length along x (0.05 = 5 %)
    double mGradientY = 0.0;
};

// The forces of the ground on the vehicle in its state: the sum (N, plan coordinates) and the yaw moment (N m);
// with `radKraefte` also each wheel's tyre force (N, plan coordinates, in the order of fzg.mRad).
void AuslaufKraefte(const AuslaufFahrzeug& fzg, const Gelaende& g, const AuslaufZustand& z, CDPoint& kraft,
                    double& moment, CDPoint* radKraefte = nullptr);
// Whether the wheels' static friction holds the standing vehicle against the slope.
bool HaeltAmHang(const AuslaufFahrzeug& fzg, const Gelaende& g, double gierWinkel);
// Advances the state by one step of d seconds; a vehicle at rest stays as it is.
void AuslaufSchritt(const AuslaufFahrzeug& fzg, const Gelaende& g, AuslaufZustand& z, double d);
} // namespace KesXtra
