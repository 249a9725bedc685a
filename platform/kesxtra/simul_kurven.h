// The simulation curves of the collision run: the one process-wide object `SimulKurven` that the collision view
// points at its recorded run (the data source, a simulation object whose recording it reads) and gives the six
// diagrams' axis limits, and that opens and repaints the simulation diagram views (CSimulView).
//
// The six diagrams, top to bottom, plot over the run's time for every vehicle with a recording, in the vehicle's
// colour (no caller names the quantities; these are the ones the run records that suit the limits it gives):
//   0  speed of the centre of gravity, km/h, negative while the vehicle moves backwards (sideslip beyond 90 deg)
//   1  heading, degrees, wrapped to -180..180
//   2  sideslip angle (heading minus direction of motion), degrees, wrapped to -180..180
//   3  tyre force of the front axle, N: the sum of the front wheels' force magnitudes
//   4  tyre force of the rear axle, N: the same for the rear wheels
//   5  path of the centre of gravity since the start of the run, cm
// A value beyond its diagram's limits is drawn at the limit. Before the collision view sets them every diagram
// spans 0 to 1.
//
// The object does not own the data source. A simulation object that goes away while it is the source takes itself
// out (the open views then show empty diagrams).
#pragma once

#include "platform/basilo/kolli_zustand.h"

#include <vector>

class CSimulView;
class SimulObject;

class CSimulKurven
{
public:
    static constexpr int kDiagramme = 6;

    struct Achse
    {
        double mMax = 1.0;
        double mMin = 0.0;
    };

    // The recorded run the diagrams show; null: none.
    void SetDatenQuelle(const SimulObject* quelle);
    const SimulObject* GetDatenQuelle() const { return mQuelle; }
    // The limits of diagram k (0 to 5); out-of-range k and a maximum not above the minimum are ignored.
    void SetAchse(int k, double max, double min);
    Achse GetAchse(int k) const;

    // Repaints every open simulation diagram view.
    void RepaintSimulDia();
    // Opens the simulation diagram view of the active document, or activates it when it is open; false when there
    // is no active document or no document template shows CSimulView.
    bool OpenSimulDia();
    // Whether a simulation diagram view exists.
    bool IsOpen() const { return !mViews.empty(); }

    // Diagram k's value of a recorded state (units above).
    static double Wert(int k, const SimFzgDaten& s);
    // The diagram titles with their units.
    static const char* Titel(int k);

    // The views register while their window exists.
    void Anmelden(CSimulView* view);
    void Abmelden(CSimulView* view);

private:
    const SimulObject* mQuelle = nullptr;
    Achse mAchsen[kDiagramme];
    std::vector<CSimulView*> mViews;
};

extern CSimulKurven SimulKurven;
