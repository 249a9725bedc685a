// What the collision run's two readouts show (simu_koord_dlg.h): the last simulation values and the last sensor
// values of each vehicle, handed in by the collision view as its run moves and kept in the document data.
#pragma once

#include "platform/win32/windows.h"

#include <array>

class CKesData;

// The last simulation values handed in for each vehicle.
class CSimuKoord
{
public:
    static constexpr int kWerte = 13;
    using Werte = std::array<double, kWerte>;

    // A vehicle's thirteen values: time (s), vehicle index, path (m), speed before the collision and now (km/h), a
    // vector (two values), the start and the current direction of motion, the heading, yaw rate and yaw
    // acceleration (degrees), and heading minus direction of motion (degrees). werte[1] names the vehicle; values
    // for an index outside 0 to 15 are ignored. An open readout shows them at once.
    void FillSimuData(const Werte& werte);
    bool HasData(int i) const;
    const Werte& GetData(int i) const;
    // Forgets every vehicle's values (a new run).
    void Reset();

private:
    friend class CKesData;
    explicit CSimuKoord(CKesData& data) : mData(data) {}

    CKesData& mData;
    std::array<Werte, 16> mWerte{};
    std::array<bool, 16> mHat{};
};

// The last sensor values handed in for each vehicle, with the time they belong to.
class CSensKoord
{
public:
    static constexpr int kWerte = 8;
    using Werte = std::array<double, kWerte>;

    // Vehicle i's eight sensor values at time t: four signal values, the magnitude of the sensor arrow, its x and y
    // components and its direction in degrees. An index outside 0 to 15 is ignored; an open readout shows them.
    void FillSensData(double t, int i, const Werte& werte);
    bool HasData(int i) const;
    double GetTime(int i) const;
    const Werte& GetData(int i) const;
    void Reset();

private:
    friend class CKesData;
    explicit CSensKoord(CKesData& data) : mData(data) {}

    CKesData& mData;
    std::array<Werte, 16> mWerte{};
    std::array<double, 16> mZeit{};
    std::array<bool, 16> mHat{};
};
