// The 2D views that drive the 3D view: the active document's movie view or collision view, whose time the 3D view
// follows. Those views are built above the 3D view, so the program installs their side at start-up; until one is
// installed (and in tests that install none) every look-up finds no view and the time hand-overs do nothing.
#pragma once

class CFrameWnd;
class CMvView;

// The document's 3D source (m3DQuelle): which 2D view drives the 3D view.
inline constexpr int kThreeDSourceMovie = 0;
inline constexpr int kThreeDSourceKolli = 1;

class ISourceViews
{
public:
    virtual ~ISourceViews() = default;
    // The active document's movie view or collision view; null without one.
    virtual CMvView* GetActiveMovieView() = 0;
    virtual CMvView* GetActiveKolliView() = 0;
    // The movie view moves its movie, and with it the 3D vehicles, to `time` (seconds); `fillData` also fills the
    // document's coordinate data for that time.
    virtual void SetMovieTime(CMvView* movieView, double time, int fillData) = 0;
    // The collision view starts its run-out simulation over, which places the 3D vehicles at its start.
    virtual void ResetSimulation(CMvView* kolliView) = 0;

    // What the 3D frame's play bar asks of the frame it follows and of the driving view. Each does nothing (or
    // answers "nothing there") unless the frame or view is of the kind named.
    // The movie frame moves to a slider position (milliseconds from the movie's start), stopping the movie and
    // releasing `button` when `release` is set.
    virtual void GotoSliderPos(CFrameWnd* movieFrame, int button, double sliderPos, int release) {}
    // The movie frame moves to the user-defined point (mode 1 also moves the 3D frame there).
    virtual void DefinierterPunkt(CFrameWnd* movieFrame, int mode) {}
    // The collision view's time (seconds) of its last sensor update.
    virtual double GetSensorTime(CMvView* kolliView) { return 0.0; }
    // The collision view shows, and then runs its simulation to, time t (seconds).
    virtual void BroadcastSimulationTime(CMvView* kolliView, double t) {}
    virtual void SetSimulationTime(CMvView* kolliView, double t) {}
    // Whether the collision view has a run-out simulation to show (the play bar's "<" and slider follow it).
    virtual bool SimulationAvailable(CMvView* kolliView) { return false; }
};

// Installs the implementation (not owned); null removes it.
void SetSourceViews(ISourceViews* views);
// The installed implementation, or one that finds no view.
ISourceViews& SourceViews();
// The view that drives the 3D view for the document's 3D source: the movie view or the collision view; null for
// any other source or when that view is not open.
CMvView* FindSourceView(int threeDSource);
