// Collision records: one collision between two vehicles at one time, with the state of every vehicle at that time
// (so that a run can restart from it) and, once calculated, the result of the impact. The collision library
// (platform/kesxtra) fills them and keeps the calculated list it transferred last in a collision state.
//
// Units: metres, seconds, m/s, radians and rad/s; contour points in vehicle centimetres.
#pragma once

#include <vector>

// The simulation record of one vehicle: where it is and how it moves.
struct SimFzgDaten
{
    double mZeit = 0.0; // s, time of the record
    double mX = 0.0;    // m, centre of gravity
    double mY = 0.0;
    double mGierWinkel = 0.0; // rad, heading
    double mV = 0.0;          // m/s, speed of the centre of gravity
    double mAx = 0.0;         // m/s^2, acceleration along and across the vehicle
    double mAy = 0.0;
    double mKurs = 0.0;                           // rad, direction of motion
    double mGier = 0.0;                           // rad/s, yaw rate
    double mGierBeschl = 0.0;                     // rad/s^2
    double mSchwimm = 0.0;                        // rad, heading minus direction of motion
    double mWeg = 0.0;                            // m, path of the centre of gravity since the start of the run
    double mLenkWinkel[4] = {0.0, 0.0, 0.0, 0.0}; // rad, wheel angles to the vehicle axis (VL, VR, HL, HR)
    int mRadZustand[4] = {0, 0, 0, 0};            // 0 rolling, 1 braked, 2 locked
    double mRadKraft[4] = {0.0, 0.0, 0.0, 0.0};   // N, magnitude of each wheel's tyre force (VL, VR, HL, HR)
};

// One participant of a collision.
struct KolliTeilnehmer
{
    static constexpr int kKonturPunkte = 96;

    // State at the collision (the input of the impact).
    double mX = 0.0; // m, centre of gravity
    double mY = 0.0;
    double mGierWinkel = 0.0; // rad
    double mV = 0.0;          // m/s, speed before the collision (the balance speed v_k)
    double mKurs = 0.0;       // rad, its direction (phi_k)
    double mGier = 0.0;       // rad/s
    double mMasse = 0.0;      // kg
    double mTraegheit = 0.0;  // kg m^2
    // Results.
    double mVNach = 0.0;        // m/s, speed after the collision (v'_k)
    double mKursNach = 0.0;     // rad, its direction (phi'_k)
    double mGierNach = 0.0;     // rad/s
    double mDeltaV = 0.0;       // m/s, change of the velocity of the centre of gravity
    double mEES = 0.0;          // m/s, energy equivalent speed of the share of the energy loss
    double mImpuls = 0.0;       // N s, magnitude of the impulse on this vehicle (M_k)
    double mImpulsWinkel = 0.0; // rad, its direction (lambda_k)
    double mHebelX = 0.0;       // m, impact point from the centre of gravity, vehicle coordinates
    double mHebelY = 0.0;
    // A mass that takes part in the collision with the vehicle and leaves it with a motion of its own (a load or a
    // passenger thrown off); 0 without one.
    double mZusatzMasse = 0.0;                 // kg
    double mZusatzVNach = 0.0;                 // m/s, its speed after the collision
    double mZusatzKursNach = 0.0;              // rad, its direction
    int mHauptKolNr = -1;                      // the vehicle's main-collision number (path-time column)
    double mKonturNach[kKonturPunkte][2] = {}; // cm, deformed outline after the collision
    bool mKonturNachGueltig = false;
};

struct Kollisionsdaten
{
    static constexpr int kFzg = 16;

    double mZeit = 0.0; // s
    int mFzg1 = -1;     // first and second vehicle (0 to 15, -1 none)
    int mFzg2 = -1;
    int mNummer = 1; // number of the collision event (records of one event share it), at most 15
    int mSKNr = 0;   // secondary-collision number: 0 for the primary collision, else its index in the list
    bool mBerechnet = false;
    bool mNeuBerechnen = false;      // an input changed since the last calculation
    bool mUmrissUebernommen = false; // the deformed outlines were taken over
    bool mTangenteGesetzt = false;   // the tangent was placed by hand
    int m_nRechenVariante = 0;       // the document's calculation variant (0 to 3) when the view was built
    double mTangentenWinkel = 0.0;   // rad, direction of the contact plane's tangent
    double mStossX = 0.0;            // m, impact point
    double mStossY = 0.0;
    double mK = 0.1;                 // restitution
    double mMu = 0.6;                // friction coefficient between the vehicles
    double mEnergieVerlust = 0.0;    // J
    bool mGleiten = false;           // the contact slid during the impact
    double mEndWert[2] = {1.0, 1.0}; // m/s, the two vehicles' speeds after the collision; both 0: no motion follows
    KolliTeilnehmer mTeil[2];
    // State of every vehicle at the collision, recorded when the run met it.
    SimFzgDaten mZustand[kFzg];
    bool mInRuhe[kFzg] = {};
    bool mZustandGueltig = false;

    // Position (0 or 1) of vehicle n in the record, -1 when it is not a participant.
    int GetFzg_i(int n) const { return n < 0 ? -1 : (n == mFzg1 ? 0 : (n == mFzg2 ? 1 : -1)); }
};

// A collision state: the calculated collision list the collision view last transferred, with the run-outs.
class CKolliZustand
{
public:
    std::vector<Kollisionsdaten> mKollisionen;
    // Per vehicle: how its run-out ended (the run that was transferred last).
    struct Auslauf
    {
        double mEnde = -1.0; // s, when the vehicle came to rest or the run ended; -1: no run-out
        double mWeg = 0.0;   // m, path of its centre of gravity after its last collision
        double mVEnde = 0.0; // m/s, its speed at the end (0 at rest)
    };
    Auslauf mAuslauf[Kollisionsdaten::kFzg];

    // The first collision record of vehicle n, or null.
    const Kollisionsdaten* GetFirstKolForFzg(int n) const;
    // The record whose event number is n, or null.
    const Kollisionsdaten* GetKolisionsDat_Via_HauptKolli(int n) const;
};
