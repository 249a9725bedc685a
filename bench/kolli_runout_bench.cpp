// The run-out of a collision: two cars after a head-on impact (15 and 10 m/s, equal masses, impact number 0.1)
// slide on locked wheels to rest, stepped as the collision run steps them (each step: the run-out of both vehicles
// with their four tyre forces and the slope, then the search for new collisions over the two 96-point outlines),
// with a time step of 1 ms. The floor: the same number of steps of a bare integration loop of two point masses
// under Coulomb friction, the least work a step can do. Per-step times are the counters "ns_per_step": nanoseconds of
// wall clock. Run from a release build: build/release/bench/kolli_runout.
#include "platform/basilo/kes_data.h"
#include "platform/kesxtra/kolli_dat.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace
{
constexpr double kD = 0.001;

// The nanoseconds per step of the timed loop, measured on the steady clock around it: a plain number, so that the
// output shows it without a unit of its own (an inverted rate would be shown as seconds).
class StepClock
{
public:
    StepClock() : mStart(std::chrono::steady_clock::now()) {}
    double NanoSecondsPerStep(double steps, benchmark::IterationCount iterations) const
    {
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - mStart;
        return elapsed.count() / (steps * static_cast<double>(iterations));
    }

private:
    std::chrono::steady_clock::time_point mStart;
};

void Fahrzeug(CKesData& data, int i, double x, double kurs, double v)
{
    data.UPa(i).mEin = 1;
    CKfzDaten& kfz = data.KfzDat(i);
    kfz.mAbs = 1;
    for (int w = 0; w < 4; ++w)
    {
        kfz.mTeilbremsfaktor[w][0] = 1.0;
    }
    data.mSimuBasis[CKesData::SimuX][i] = x;
    data.mSimuBasis[CKesData::SimuKurs][i] = kurs;
    data.mSimuBasis[CKesData::SimuGierWinkel][i] = kurs;
    data.mSimuBasis[CKesData::SimuGeschw][i] = v;
}

struct Szene
{
    CKesData data;
    CKolliDat kolli{&data, nullptr};
    Szene()
    {
        for (int i = 0; i < 16; ++i)
        {
            data.UPa(i).mEin = 0;
        }
        Fahrzeug(data, 0, -2.05, 0.0, 15.0);
        Fahrzeug(data, 1, 2.05, 180.0, 10.0);
        kolli.InitFromKesData();
        kolli.pAkt->mK = 0.1;
        kolli.DatBerechnung();
    }
};

// One run-out to rest; returns the number of steps.
int Auslauf(CKolliDat& kolli)
{
    kolli.pAktSED_to_Sim();
    int schritte = 0;
    for (double t = 0.0; schritte < 1000000; t += kD)
    {
        kolli.AuslaufPosition(0, t, kD, false);
        kolli.AuslaufPosition(1, t, kD, false);
        kolli.mSim.DoNewCollisionDetection(t);
        ++schritte;
        if (kolli.m_bInRuhe[0] && kolli.m_bInRuhe[1])
        {
            break;
        }
    }
    return schritte;
}

void BM_RunOutToRest(benchmark::State& state)
{
    Szene s;
    int schritte = 0;
    const StepClock clock;
    for (auto _ : state)
    {
        schritte = Auslauf(s.kolli);
        benchmark::DoNotOptimize(s.kolli.m_SimFzg[0].mX);
    }
    state.counters["steps"] = schritte;
    state.counters["ns_per_step"] = clock.NanoSecondsPerStep(schritte, state.iterations());
}
BENCHMARK(BM_RunOutToRest)->Unit(benchmark::kMicrosecond);

void BM_BareIntegrationFloor(benchmark::State& state)
{
    Szene s;
    const int schritte = Auslauf(s.kolli);
    const double a = 0.8 * 9.81;
    const StepClock clock;
    for (auto _ : state)
    {
        double x[2] = {0.0, 0.0};
        double v[2] = {1.25, 3.75};
        for (int n = 0; n < schritte; ++n)
        {
            for (int i = 0; i < 2; ++i)
            {
                const double neu = std::max(v[i] - a * kD, 0.0);
                x[i] += (v[i] + neu) * 0.5 * kD;
                v[i] = neu;
            }
            benchmark::DoNotOptimize(x);
        }
    }
    state.counters["steps"] = schritte;
    state.counters["ns_per_step"] = clock.NanoSecondsPerStep(schritte, state.iterations());
}
BENCHMARK(BM_BareIntegrationFloor)->Unit(benchmark::kMicrosecond);
} // namespace
