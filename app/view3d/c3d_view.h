// C3D_View: the view of the 3D document template. It shows the document's scene in three dimensions on the engine
// and does not draw itself: at its first initial update it starts the engine host window (C3D_Vesk) as its child with
// the scene object's application object, hands the host logic the document data and builds the scene; every later
// initial update only shows the frame again and brings the scene to the driving 2D view's time. The view has no
// clock of its own: it follows the movie view or the collision view (the document data's m3DQuelle, 0 or 1), and
// every Update3DView runs one engine frame.
//
// Ownership: the view owns its own empty object list; the host it starts belongs to the scene object's `Host` while
// the view lives and is taken down with the view. The scene object (Get3DScene) and the document data are borrowed.
// One 3D view exists at a time; the scene object's `View` points at it from construction to destruction.
#pragma once

#include "app/view3d/camera_navigation.h"
#include "app/view3d/i_view.h"
#include "app/view3d/source_views.h"
#include "app/view3d/vehicle_cache.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/cstring.h"

#include <array>
#include <cstdint>

class C3D_Engine;
struct ItemData;
class CKesData;
class VeskLogic;

class C3D_View : public CMvView, public IView
{
    DECLARE_DYNCREATE(C3D_View)
public:
    // The kind numbers of the scene views: movie 1, collision 2, path-time diagram 3, photogrammetry import 4.
    static constexpr int kViewKind = 5;
    // m3DQuelle: which 2D view drives the 3D view.
    static constexpr int kSourceMovie = kThreeDSourceMovie;
    static constexpr int kSourceKolli = kThreeDSourceKolli;

    C3D_View();
    ~C3D_View() override;
    C3D_View(const C3D_View&) = delete;
    C3D_View& operator=(const C3D_View&) = delete;

    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(C3D_View); }

    CKesData* GetKesData() const override;
    // The 3D scene of the view's case (the document's own scene once the window exists); null without one.
    C3D_Engine* Scene() const { return mScene; }
    // The view's own object list, which stays empty: the scene's objects belong to the driving 2D view.
    CMvList* GetMvList() const override { return &mObjects; }
    bool Is3DView() const override { return true; }
    void InvalObj(CMvObject*) {}
    int GetViewKind() const { return kViewKind; }
    // The driving 2D view as the last engine start found it; null when there is none.
    CMvView* GetSourceView() const { return mSourceView; }
    // The driving view's objects leave the 3D scene: each is detached and, while a host runs, the logic drops their
    // flat records. The frame does it as it closes; the engine's shut-down does it again without effect.
    void DetachSourceObjects();
    bool IsEngineStarted() const { return mEngineStarted != 0; }
    const CString& GetModelRootDirectory() const { return mRootDirectory; }
    // The view window's size: from its window rectangle at the first start, then from every WM_SIZE.
    CSize GetWindowSize() const { return CSize(mWidth, mHeight); }

    void OnInitialUpdate() override;
    // Path-time data changed: following the movie, the play bar's range becomes the movie's length.
    void GlobalWZDatChanged(int n) override;
    // Mouse input of the host's child window: drags turn and move the camera, the right button goes to the view's
    // own window.
    bool OnWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    // The camera operations of the tool bar, the keys and the mouse (camera_navigation.h): each changes the scene
    // object's camera and refreshes. A move or a turn clears the preset views; a preset stays applied at every
    // refresh until then. The int arguments are not used.
    virtual void RotateCameraBy(double heading, double tilt);
    virtual void MoveCameraBy(double right, double forward, double up);
    virtual void DoZoomPlus(int unused);
    virtual void DoZoomMinus(int unused);
    virtual void DoPanS(int unused);
    virtual void DoPanN(int unused);
    virtual void DoPanW(int unused);
    virtual void DoPanE(int unused);
    void TurnCameraLeft();
    void TurnCameraRight();
    void TurnCameraUp();
    void TurnCameraDown();
    // The field of view in steps of a degree, between 1 and 88.
    void WidenFieldOfView();
    void NarrowFieldOfView();
    void SelectPresetLookAlongY();
    void SelectPresetLookAlongX();
    void SelectPresetTop();
    void SelectPreset3D();
    void ApplyCameraPreset();
    // ApplyCameraPreset, then Update3DView.
    void RefreshCamera();
    // The camera tool bar's commands (the frame's tool bar and keys reach the active view first).
    void OnPanUp() { DoPanN(0); }
    void OnPanDown() { DoPanS(0); }
    void OnPanLeft() { DoPanW(0); }
    void OnPanRight() { DoPanE(0); }
    void OnMoveForward() { DoZoomMinus(0); }
    void OnMoveBack() { DoZoomPlus(0); }
    // The camera dialog and the light dialog, modal over the view: confirmed, the camera is refreshed (the camera
    // dialog's confirmation also ends the preset views); the scene is redrawn in any case.
    void OnCameraDialog();
    void OnLightDialog();
    // The 3D options dialog, modal over the view.
    void ShowOptionsDialog();
    // The options dialog, then the picture redrawn; the graphics adapter dialog.
    void OnOptionsDialog();
    void OnAdapterDialog();
    // UM_CAMERA_CHANGED: the camera from the document; 0.
    LRESULT OnCameraChanged(WPARAM wParam, LPARAM lParam);
    // The camera, the field of view and the display options to the host logic, then one frame; 0. Nothing goes to
    // a logic while no host runs.
    int UpdateVehiclePositions();

    // The vehicles' items (vehicle n from 0 to 15, wheel k). Each writes only the items' data records; the picture
    // changes at the next Update3DView. Vehicle numbers outside 0 to 15 do nothing.
    // The vehicle's dimensions, trailers and model paths from its vehicle data.
    void LoadVehiclePackage(int n);
    // Creates the body item, or restores the flag word of the one that exists.
    void CreateVehicleItem(int n);
    void CreateWheelItem(int n, int k);
    void CreateFirstTrailerItems(int n);
    void CreateSecondTrailerItems(int n);
    void CreateFirstTrailerWheelItem(int n, int k);
    void CreateSecondTrailerWheelItem(int n, int k);
    // A vehicle-variant two-wheeler fitted again by its model's wheel nodes.
    void UpdateTwoWheelerGeometry(int n);
    // Hides the body, the wheels and the trailers; the vehicle counts as not built.
    void DeleteVehicleItems(int n);
    void HideVehicleWheelItems(int n);
    void HideFirstTrailerItems(int n);
    void HideSecondTrailerItems(int n);
    void HideFirstTrailerWheelItems(int n);
    void HideSecondTrailerWheelItems(int n);
    // Deletes the ten wheel items of trailer 1 or 2 (any other number: nothing).
    void DeleteTrailerWheels(int n, int trailer);
    // Body, wheels and trailers made again (after a colour change).
    void RecreateVehicleItems(int n);
    // UM_FZG_GEOMETRY_CHANGED (wParam the vehicle): the vehicle's items made and fitted again from its data; 0.
    LRESULT OnFzgGeometryChanged(WPARAM wParam, LPARAM lParam);
    // The 3D frame closes with the collision frame it follows (lParam: the closing view's kind).
    LRESULT OnKolliFrameClosed(WPARAM wParam, LPARAM lParam);
    // The compass follows the document's north cross and the sun its direction in the 2D scene.
    LRESULT OnSunNorthChanged(WPARAM wParam, LPARAM lParam);
    // The 2D vehicle object of vehicle n in the driving 2D view's stored list, or null.
    CMvObject* GetFzgObject(int n) const;
    const VehicleCache& GetVehicleCache(int n) const;
    // The highest vehicle index whose items were made.
    int GetHighestVehicle() const { return mHighestVehicle; }

    // The per-item placement of the stored poses (vehicle_placement.h).
    void UpdateVehicleTransform(int n);
    void UpdateWheelTransform(int n, int k);
    void UpdateFirstTrailerTransform(int n);
    void UpdateSecondTrailerTransform(int n);
    void UpdateFirstTrailerWheelTransforms(int n, int k);
    void UpdateSecondTrailerWheelTransforms(int n, int k);
    // The play bar's time (milliseconds of play time) and the lamp states of the vehicles and traffic lights.
    void UpdateTimeAndLamps(int position);

    // The scene object's sun values to the host logic (when a host runs), then the window is redrawn.
    void UpdateSunLight(CWnd* window);

    // The picture as it stands to the clipboard (command ID_COPY_BITMAP), or into a file the user chooses
    // (ID_SAVE_3D_PICTURE; a picture not written is reported with the chosen path); nothing without a host.
    void OnCopyPicture();
    void OnSavePicture();
    // The desktop script's picture: the engine's frame, brought to the current time and redrawn as the picture
    // commands do, as a PNG file at the path given; FALSE without a host or when the capture or the file failed.
    BOOL SavePictureToPng(const char* lpszPath) override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    // The driving 2D view's objects (c3d_view_objects.cpp): lParam the 3D ID, acted on up to 99999 (compared
    // unsigned). Moved (-1: every object) and changed objects are placed again without a redraw; deleted and rebuilt
    // ones redraw. An added object is looked up by its object id in the driving view's list (-1 when there is no
    // driving view, its list is empty or no object has the id); a rebuild with lParam -1 adds the object of id
    // wParam. The set-logic-data messages hand lParam to the logic as its document data.
    LRESULT On3DObjectRefresh(WPARAM wParam, LPARAM lParam);
    LRESULT On2DObjectChanged(WPARAM wParam, LPARAM lParam);
    LRESULT On3DObjectAdded(WPARAM wParam, LPARAM lParam);
    LRESULT On2DObjectDeleted(WPARAM wParam, LPARAM lParam);
    LRESULT On3DObjectRebuild(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetLogicData(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void StartEngine(int startArgument);
    // The first start: the host, the document data for its logic and the scene.
    void StartHost(C3D_Engine& scene, int startArgument);
    void TakeStoredCamera(C3D_Engine& scene);
    void TakeVehicleCamera(C3D_Engine& scene);
    void BuildScene();
    // Which vehicles the scene shows when it is built, and their items.
    void BuildVehicles();
    void PlaceVehicles();
    // The brake-light and turn-signal markers of the body, made again from the vehicle data's lamp groups.
    void CreateLampMarkers(int n);
    void CreateTrailerItems(int n, int which);
    void CreateTrailerWheelItem(int n, int which, int k);
    void HideTrailerItems(int n, int which);
    void HideTrailerWheelItems(int n, int which);
    void UpdateTrailerTransform(int n, int which);
    void UpdateTrailerWheelTransform(int n, int which, int k);
    // A model path that opens, or the fallback; `reported` keeps the message from showing twice.
    CString LocateVehicleModel(const CString& path, CString& reported, bool report);
    void ShutDownEngine();
    // The vehicles' item records go with the engine: their slots are emptied and every vehicle counts as not built.
    void ForgetVehicleItems(C3D_Engine& scene);
    // The view's end: the engine down, the scene's and the document data's marks of an open 3D view cleared.
    void TakeDown();
    void ShowParentFrame(int showCommand);
    CMvView* FindSourceView() const;
    // Resolves the driving 2D view and remembers its window.
    void ResolveSourceView();
    // The live 3D objects of the driving 2D view's scene.
    void BuildSceneObjects();
    VeskLogic* Logic() const;
    // The 2D scene objects at the start: the driving view's list is shown in 3D from now on and its objects' flat
    // records are made; at shut-down they are detached and their records go.
    void ShowSourceObjects();
    // Adds the 3D object of the driving view's object of that object id; -1 when there is none.
    LRESULT AddObjectOf(LPARAM objectId);

    CString mRootDirectory;
    mutable CMvList mObjects{1};
    CKesData* mData = nullptr;
    C3D_Engine* mScene = nullptr;
    CMvView* mSourceView = nullptr;
    // The driving view's window when it was resolved: the view counts only while that window is still its own.
    HWND mSourceWindow = nullptr;
    // The list whose objects the 3D view shows flat; it belongs to the document and outlives the view.
    CMvList* mShownList = nullptr;
    std::int64_t mFirstStart = 1;
    int mEngineStarted = 0;
    CWnd* mParentFrame = nullptr;
    HWND mWindow = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    CameraDrag mCameraDrag;
    std::array<VehicleCache, 16> mVehicles{};
    int mHighestVehicle = 0;
};

// The pose of vehicle n at time t (seconds) from the driving 2D view: the vehicle's items are made at the first
// call, the pose is stored for the next UpdateVehiclePositions. Nothing while no 3D view exists.
void UpdateVehicleAtTime(CKesData* data, int n, double t, const VehicleTimePose& pose);

// Runs the graphics adapter dialog modally over `parent`.
void ShowAdapterDialog(CWnd* parent);

// Positions the scene at the current time, hands the camera to the host logic (UpdateVehiclePositions, which runs a
// frame) and runs one more engine frame; nothing while no 3D view or host exists.
void Update3DView();
