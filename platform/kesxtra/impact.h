// The impact of two vehicles: a planar impulse model of two rigid bodies (the model of accident reconstruction
// after Kudlich and Slibar, in the form Brach gives in "Mechanical Impact Dynamics", 1991, chapter 5).
//
// Each body i has mass m_i, yaw moment of inertia J_i, centre of gravity r_i, velocity v_i and yaw rate w_i. The
// bodies touch at the impact point P; the contact plane is given by its tangent t (unit vector) and the normal
// n = t turned by +90 degrees, t taken with the sign that makes n point from body 2 toward body 1. The impulse S
// acts on body 1 at P and -S on body 2, during an impact so short that the positions do not change. With the levers
// p_i = P - r_i and the cross product a x b = a.x b.y - a.y b.x:
//
//     v1' = v1 + S / m1,            w1' = w1 + (p1 x S) / J1,
//     v2' = v2 - S / m2,            w2' = w2 - (p2 x S) / J2.
//
// The relative velocity of the two contact points, u = (v1 + w1 x p1) - (v2 + w2 x p2), then changes linearly with
// S: u' = u + K S, with the 2x2 collision matrix (I the identity, p^ = p turned by +90 degrees)
//
//     K = (1/m1 + 1/m2) I + p1^ p1^T / J1 + p2^ p2^T / J2.
//
// Written in the contact frame (components along t and n), the model asks two things of the impulse:
//   restitution:  u_n' = -k u_n           (k = 0 fully plastic, k = 1 fully elastic),
//   adhesion:     u_t' = 0                 (the contact points end with the same tangential velocity),
// as long as the tangential impulse this needs stays inside the friction cone |S_t| <= mu S_n (mu the friction
// coefficient between the vehicles). When it does not, the contact slides through the whole impact:
//   S_t = -mu s S_n with s the sign of the tangential approach velocity u_t, and
//   S_n = -(1 + k) u_n / (K_nn - mu s K_nt)   (from the restitution condition alone).
// Bodies that are not approaching at the impact point (u_n >= 0) get no impulse.
//
// What the model keeps exactly, and the tests check: the linear momentum m1 v1 + m2 v2; the angular momentum of
// each body about the impact point, J_i w_i + m_i (r_i - P) x v_i; in a central straight impact (levers along n, no
// tangential motion) the kinetic energy loss (1 - k^2) / 2 * m1 m2 / (m1 + m2) * (v1 - v2)^2.
//
// Restitution defined on the normal velocity at P (Newton's rule) can, in an eccentric impact, ask for more
// impulse than the bodies' energy allows: with adhesion when the levers couple the tangential and normal directions
// strongly, and with sliding when the friction impulse would turn the tangential slip round. Such an impact would
// leave the vehicles with more kinetic energy than they brought into it. The impulse is then taken with the largest
// restitution below k that creates no kinetic energy (k = 0 never does: it ends the normal approach without a rebound);
// the result names the restitution used.
//
// A body with a mass of at least kFesteMasse is a fixed obstacle: it takes part with infinite mass and inertia.
#pragma once

#include "platform/kesxtra/d_point.h"

namespace KesXtra
{
inline constexpr double kFesteMasse = 99999.0;

struct StossKoerper
{
    double mMasse = 1000.0;     // kg; at least kFesteMasse: fixed
    double mTraegheit = 1500.0; // kg m^2 about the vertical axis
    CDPoint mSchwerpunkt;       // m
    CDPoint mV;                 // m/s
    double mGier = 0.0;         // rad/s, counter-clockwise positive

    bool IsFest() const { return mMasse >= kFesteMasse; }
};

struct StossEingabe
{
    StossKoerper mKoerper[2];
    CDPoint mStossPunkt;           // m, P
    double mTangentenWinkel = 0.0; // rad, direction of t
    double mK = 0.0;               // restitution (impact number), 0 to 1
    double mMu = 0.0;              // friction coefficient of the contact plane
};

struct StossErgebnis
{
    bool mGueltig = false; // false: neither body is finite (two fixed ones); the velocities stay. Bodies not
                           // approaching at P give a valid result without impulse.
    CDPoint mImpuls;       // N s, S on body 1
    double mImpulsN = 0.0; // its normal and tangential components
    double mImpulsT = 0.0;
    bool mGleiten = false;            // the contact slid (the friction cone limited S_t)
    CDPoint mVNach[2];                // m/s
    double mGierNach[2] = {0.0, 0.0}; // rad/s
    double mEnergieVerlust = 0.0;     // J, kinetic energy before minus after
    double mKWirksam = 0.0;           // the restitution used: k, or less when k would create energy
};

StossErgebnis BerechneStoss(const StossEingabe& eingabe);

// Kinetic energy of a body (translation and yaw) for the given velocity and yaw rate; 0 for a fixed one.
double KinetischeEnergie(const StossKoerper& koerper, const CDPoint& v, double gier);
} // namespace KesXtra
