// The 3D view's operations that the 2D views call: the poses, items and play bar of the document's 3D scene.
// Each operation logs what was asked (verbose), tells the observer that a test may install, and goes to the open 3D
// view (its frame for the play bar) when there is one; without one it does nothing else. The global 3D scene object
// belongs to the program, which hands it over at start-up (SetScene).
#pragma once

#include "app/views2d/movie_view.h"

#include <string>

class C3D_Engine;
class CFrameWnd;
class CKesData;
class CView;

namespace View3D
{
// One call: the operation's name, its vehicle (-1 where none) and its wheel or other number (-1 where none).
struct Call
{
    std::string what;
    int vehicle = -1;
    int number = -1;
    bool operator==(const Call&) const = default;
};

class IObserver
{
public:
    virtual ~IObserver() = default;
    virtual void Called(const Call& call) = 0;
    // The pose handed over by UpdateVehicleAtTime.
    virtual void VehiclePose(int n, double timeSinceStart, const MovieFzg3D& pose) {}
};

// Installs the observer (not owned); null removes it.
void SetObserver(IObserver* observer);

// The global 3D scene object (not owned), or null while the program has none.
void SetScene(C3D_Engine* scene);
C3D_Engine* Scene();
// Whether the 3D scene is active: a 3D view shows it (the view, or whoever stands in for it, says so).
bool IsSceneActive();
void SetSceneActive(bool active);
// Whether vehicle n's 3D items were created (the scene's per-vehicle flag); Set writes it.
bool ItemsCreated(int n);
void SetItemsCreated(int n, bool created);

// The 3D view of the active document (by its class name), or null.
CView* GetActive3DView();

void UpdateTimeAndLamps(C3D_Engine* scene, int msSinceStart);
void UpdateVehicleAtTime(CKesData* data, int n, double timeSinceStart, const MovieFzg3D& pose);
void UpdateVehiclePositions(C3D_Engine* scene);
void DeleteVehicleItems(C3D_Engine* scene, int n);
void HideFirstTrailerItems(C3D_Engine* scene, int n);
void HideSecondTrailerItems(C3D_Engine* scene, int n);
void LoadVehiclePackage(C3D_Engine* scene, int n);
void CreateVehicleItem(C3D_Engine* scene, int n);
void CreateFirstTrailerItems(C3D_Engine* scene, int n);
void CreateSecondTrailerItems(C3D_Engine* scene, int n);
void CreateWheelItem(C3D_Engine* scene, int n, int w);
void CreateFirstTrailerWheelItem(C3D_Engine* scene, int n, int w);
void CreateSecondTrailerWheelItem(C3D_Engine* scene, int n, int w);
void UpdateVehicleTransform(CView* view, int n);
void UpdateWheelTransform(CView* view, int n, int w);
void UpdateFirstTrailerTransform(CView* view, int n);
void UpdateSecondTrailerTransform(CView* view, int n);
void ResetVehicleItemSlots(CView* view, int n);
void UpdateTwoWheelerGeometry(C3D_Engine* scene, int n);
void RecreateVehicleItems(C3D_Engine* scene, int n);
// Runs the 3D view's lamp dialog ("CFlashLightDlg" or "CBrakeLightDlg") of vehicle n modally over `parent` (the
// movie view); IDOK when confirmed.
int OpenLampDialog(const char* dialog, CWnd* parent, int n);
// Positions every vehicle at the current time and redraws the 3D view, when one exists.
void Update3DView();
// The 2D object with this id was deleted or changed (ids above 99999 are ignored).
int Delete3DItem(CView* view, int id);
void Update3DItem(CView* view, int id);
// The 3D frame's play bar, kept equal to the movie frame's (milliseconds).
void SetTimeRange(double from, double to);
void ShowTime(double pos);
// The 3D frame's play bar at slider position `pos`, its owner stopped (`release`: the button is released).
void SetPlayTime(int button, double pos, int release);
// The movie frame goes: the 3D frame that follows it goes with it.
void DestroyFrameFollowing(const CFrameWnd* movieFrame);
} // namespace View3D
