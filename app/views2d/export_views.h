// The views besides the movie view whose time span the serial-picture dialog turns into pictures: the collision
// view, whose run the dialog steps picture by picture (and which the 3D view follows when its time source is the
// collision run), and the 3D view, whose picture the dialog saves. The collision view's module is built on this one,
// so it implements its side and the program installs it at start-up; until it is installed (and in tests that
// install none) the collision side finds no view. The 3D view lies below this module, so its side is built here
// (the active document's 3D view and the captured frame of its engine host); tests may install another.
#pragma once

class C3D_Vesk;
class CKesData;
class CMvView;
class CView;

class ICollisionExport
{
public:
    virtual ~ICollisionExport() = default;
    // The active document's collision view, or null.
    virtual CMvView* ActiveView() = 0;
    // On: starts the view's continuous run when it is not running and then sets startedHere. Off: stops the run
    // only when startedHere says it was started here (and clears it).
    virtual void EnableSimulation(CMvView* view, bool on, bool& startedHere) = 0;
    // The run back at its start, run time 0.
    virtual void ResetSimulation(CMvView* view) = 0;
    // The run time (seconds) that the next step starts from.
    virtual void SetRunTime(CMvView* view, double t) = 0;
    // Advances the run by `ms` milliseconds and redraws; the run time reached (seconds).
    virtual double StepSimulation(CMvView* view, double ms) = 0;
    // The collision run seen by the 3D view, on the collision view that shows the data. first: back to the start
    // with the run enabled; otherwise a step of `value` milliseconds, its run time reached (seconds) in `reached`.
    // False (and nothing done) when the data has no collision view.
    virtual bool ExportStep(CKesData* data, bool first, double value, double& reached) = 0;
};

class I3DPictureExport
{
public:
    virtual ~I3DPictureExport() = default;
    // The active document's 3D view, or null.
    virtual CView* ActiveView() = 0;
    // Brings the 3D view to the current time and saves its picture as the PNG file `pngPath`; false when the view
    // has no picture to save.
    virtual bool SavePicture(CView* view, const char* pngPath) = 0;
};

// The engine host's frame captured and written as a PNG file; the capture is freed again. False when nothing was
// captured or the file could not be written.
bool SaveCaptureAsPng(C3D_Vesk& host, const char* pngPath);

// Installs the implementation (not owned); null removes it.
void SetCollisionExport(ICollisionExport* side);
void Set3DPictureExport(I3DPictureExport* side);
// The installed implementation, or the one described above.
ICollisionExport& CollisionExport();
I3DPictureExport& View3DPictureExport();
