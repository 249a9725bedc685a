// The simulation object of the collision data: finds new collisions between the vehicles during a run and records
// the simulated curves of a vehicle.
//
// A new collision is a pair of taking-part vehicles whose outlines overlap now and did not overlap at the previous
// detection (or were never checked): a pair that stays in contact after its collision is not found again until
// the two have separated. A found collision is appended to the collision list as an uncalculated record and named
// in the collision data's new-collision flag and its two vehicle numbers.
#pragma once

#include "platform/basilo/kolli_zustand.h"

#include <vector>

class CKolliDat;

class SimulObject
{
public:
    static constexpr int kFzg = 16;

    explicit SimulObject(CKolliDat& kolli);
    // A simulation object that is the simulation curves' data source takes itself out of them.
    ~SimulObject();
    SimulObject(const SimulObject&) = delete;
    SimulObject& operator=(const SimulObject&) = delete;

    const CKolliDat& GetKolliDat() const { return mKolli; }

    // Checks every pair of taking-part vehicles at their simulated places at time t. Sets the collision data's
    // new-collision flag and vehicle numbers and appends the record when a new collision is found; returns
    // whether one was.
    bool DoNewCollisionDetection(double t);
    // Forgets which pairs are in contact (the next detection takes the present overlaps as known contacts).
    void ResetKontakte();
    // Marks the pair as being in contact (a collision between them was just taken or calculated).
    void SetKontakt(int a, int b, bool kontakt);
    bool IsKontakt(int a, int b) const;

    // Vehicle i's simulation set-up from its vehicle data (mass, inertia, wheels), called when its data changed.
    void Init_Sim_for_Fzg(int i);
    // Vehicle i back to its start values.
    void InitBeg(int i);
    // The surroundings (slope) from the document data.
    void InitUmg();
    // Whether vehicle i accelerates at time t (a throttle phase of its data is active then).
    bool Wird_Beschleunigen(int i, double t) const;

    // Recording of simulation curves: PrepareRecording empties vehicle i's curve up to time t; every run-out step
    // with recording on appends the vehicle's record; PostProcessRecording drops repeated samples of the rest.
    void PrepareRecording(int i, double t);
    void Aufzeichnen(int i, const SimFzgDaten& record);
    void PostProcessRecording(int i);
    const std::vector<SimFzgDaten>& GetAufzeichnung(int i) const;

private:
    CKolliDat& mKolli;
    bool mKontakt[kFzg][kFzg] = {};
    bool mGeprueft[kFzg][kFzg] = {};
    std::vector<SimFzgDaten> mAufzeichnung[kFzg];
};
