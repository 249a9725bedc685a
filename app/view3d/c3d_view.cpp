#include "app/view3d/c3d_view.h"

#include "app/ids/kes_ids.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_frame.h"
#include "app/view3d/c3d_vesk.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/source_views.h"
#include "app/view3d/vesk_logic.h"
#include "app/view3d/work_camera.h"
#include "platform/basilo/assistant_status.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_document_data.h"
#include "platform/mfc/afx.h"
#include "platform/mfc/dc.h"
#include "platform/plog/log.h"

#include <cstdint>

IMPLEMENT_DYNCREATE(C3D_View, CMvView)

BEGIN_MESSAGE_MAP(C3D_View, CMvView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_SIZE()
ON_COMMAND(ID_COPY_BITMAP, &C3D_View::OnCopyPicture)
ON_COMMAND(ID_SAVE_3D_PICTURE, &C3D_View::OnSavePicture)
ON_MESSAGE(UM_CAMERA_CHANGED, &C3D_View::OnCameraChanged)
ON_MESSAGE(UM_FZG_GEOMETRY_CHANGED, &C3D_View::OnFzgGeometryChanged)
ON_MESSAGE(UM_KOLLI_FRAME_CLOSED, &C3D_View::OnKolliFrameClosed)
ON_MESSAGE(UM_SUN_NORTH_CHANGED, &C3D_View::OnSunNorthChanged)
ON_MESSAGE(UM_3D_OBJECT_REFRESH, &C3D_View::On3DObjectRefresh)
ON_MESSAGE(UM_3D_OBJECT_CHANGED, &C3D_View::On2DObjectChanged)
ON_MESSAGE(UM_3D_OBJECT_ADDED, &C3D_View::On3DObjectAdded)
ON_MESSAGE(UM_3D_OBJECT_DELETED, &C3D_View::On2DObjectDeleted)
ON_MESSAGE(UM_3D_OBJECT_REBUILD, &C3D_View::On3DObjectRebuild)
ON_MESSAGE(UM_SET_LOGIC_DATA_1, &C3D_View::OnSetLogicData)
ON_MESSAGE(UM_SET_LOGIC_DATA_2, &C3D_View::OnSetLogicData)
ON_MESSAGE(UM_SET_LOGIC_DATA_3, &C3D_View::OnSetLogicData)
ON_COMMAND(ID_3D_NARROW_VIEW, &C3D_View::NarrowFieldOfView)
ON_COMMAND(ID_3D_WIDEN_VIEW, &C3D_View::WidenFieldOfView)
ON_COMMAND(ID_3D_PAN_UP, &C3D_View::OnPanUp)
ON_COMMAND(ID_3D_PAN_DOWN, &C3D_View::OnPanDown)
ON_COMMAND(ID_3D_PAN_LEFT, &C3D_View::OnPanLeft)
ON_COMMAND(ID_3D_PAN_RIGHT, &C3D_View::OnPanRight)
ON_COMMAND(ID_3D_MOVE_FORWARD, &C3D_View::OnMoveForward)
ON_COMMAND(ID_3D_MOVE_BACK, &C3D_View::OnMoveBack)
ON_COMMAND(ID_3D_TURN_RIGHT, &C3D_View::TurnCameraRight)
ON_COMMAND(ID_3D_TURN_LEFT, &C3D_View::TurnCameraLeft)
ON_COMMAND(ID_3D_TURN_UP, &C3D_View::TurnCameraUp)
ON_COMMAND(ID_3D_TURN_DOWN, &C3D_View::TurnCameraDown)
ON_COMMAND(ID_3D_VIEW_ZX, &C3D_View::SelectPresetLookAlongY)
ON_COMMAND(ID_3D_VIEW_ZY, &C3D_View::SelectPresetLookAlongX)
ON_COMMAND(ID_3D_VIEW_TOP, &C3D_View::SelectPresetTop)
ON_COMMAND(ID_3D_VIEW_3D, &C3D_View::SelectPreset3D)
ON_COMMAND(ID_3D_CAMERA_DIALOG, &C3D_View::OnCameraDialog)
ON_COMMAND(ID_3D_LIGHT_DIALOG, &C3D_View::OnLightDialog)
ON_COMMAND(ID_3D_OPTIONS_DIALOG, &C3D_View::OnOptionsDialog)
ON_COMMAND(ID_3D_ADAPTER_DIALOG, &C3D_View::OnAdapterDialog)
END_MESSAGE_MAP()

namespace
{
// The view angle (degrees) every engine start begins with.
constexpr double kStartViewAngle = 50.0;
} // namespace

C3D_View::C3D_View() : mScene(Get3DScene())
{
    if (mScene != nullptr && mScene->View == nullptr)
    {
        mScene->View = this;
    }
}

C3D_View::~C3D_View()
{
    // A view destroyed without its window being destroyed first still takes its engine down.
    TakeDown();
}

void C3D_View::OnDestroy()
{
    // Here, not in the destructor: the document, and with it its data, may go as soon as the window is gone.
    TakeDown();
    CMvView::OnDestroy();
}

void C3D_View::TakeDown()
{
    ShutDownEngine();
    mEngineStarted = 0;
    C3D_Engine* scene = Scene();
    if (scene != nullptr && scene->View == this)
    {
        scene->View = nullptr;
    }
    if (mData != nullptr)
    {
        mData->mAssistent.ContinueExternIfCurrPageIs(KesAssist::StepView3DClosed, -1, -1);
        mData->m3DAnsichtOffen = 0;
        mData = nullptr;
    }
}

CKesData* C3D_View::GetKesData() const
{
    return DocumentDataOf(const_cast<C3D_View&>(*this));
}

int C3D_View::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMvView::OnCreate(lpCreateStruct) == -1)
    {
        return -1;
    }
    // The document, and with it the data, is known once the window is created.
    mData = GetKesData();
    if (mData != nullptr)
    {
        mData->m3DAnsichtOffen = 1;
        // The view shows its own case's scene.
        if (C3D_Engine* own = Get3DScene(mData); own != nullptr && own != mScene)
        {
            if (mScene != nullptr && mScene->View == this)
            {
                mScene->View = nullptr;
            }
            mScene = own;
        }
    }
    if (mScene != nullptr)
    {
        mScene->View = this;
    }
    return 0;
}

void C3D_View::OnPaint()
{
    // The engine paints the host's child window.
    CPaintDC dc(this);
}

void C3D_View::OnSize(UINT nType, int cx, int cy)
{
    CMvView::OnSize(nType, cx, cy);
    mWidth = cx;
    mHeight = cy;
    if (mFirstStart != 0)
    {
        return;
    }
    C3D_Engine* scene = Scene();
    if (scene != nullptr && scene->Host != nullptr)
    {
        scene->Host->Resize(static_cast<Vesk::UInt32>(cx > 0 ? cx : 0), static_cast<Vesk::UInt32>(cy > 0 ? cy : 0));
    }
    Update3DView();
}

void C3D_View::OnInitialUpdate()
{
    StartEngine(0);
    SetScrollSizes(MM_TEXT, CSize(100, 100));
}

void C3D_View::GlobalWZDatChanged(int)
{
    if (mData == nullptr || mData->m3DQuelle != kSourceMovie)
    {
        return;
    }
    if (auto* frame = DYNAMIC_DOWNCAST(C3D_Frame, GetParentFrame()))
    {
        frame->SetTimeRange(0.0, (mData->mStartZeit - mData->mEndZeit) * 1000.0);
    }
    // A riding camera: the working camera takes the place the document keeps for that vehicle's camera.
    const C3D_Engine* scene = Scene();
    if (scene != nullptr && scene->CameraOnVehicle != 0 && LoadVehicleCameraPlace(*mData, scene->CameraVehicle))
    {
        RefreshCamera();
    }
}

void C3D_View::StartEngine(int startArgument)
{
    C3D_Engine* scene = Scene();
    if (scene == nullptr)
    {
        PLOG_ERROR_("C3D_View::StartEngine") << "The program has no 3D scene object; the 3D view stays empty.";
        return;
    }
    ResolveSourceView();
    if (mFirstStart != 0)
    {
        StartHost(*scene, startArgument);
    }
    ShowParentFrame(SW_SHOWNORMAL);
    if (mSourceView != nullptr && mData != nullptr)
    {
        if (mData->m3DQuelle == kSourceMovie)
        {
            SourceViews().SetMovieTime(mSourceView, mSourceView->GetTime(), 1);
        }
        else
        {
            SourceViews().ResetSimulation(mSourceView);
        }
    }
    UpdateVehiclePositions();
    for (int n = 0; n < static_cast<int>(mVehicles.size()); ++n)
    {
        UpdateTwoWheelerGeometry(n);
    }
    Update3DView();
}

void C3D_View::StartHost(C3D_Engine& scene, int startArgument)
{
    mParentFrame = GetParent();
    ShowParentFrame(SW_SHOWMAXIMIZED);
    mWindow = GetSafeHwnd();
    CRect rect;
    GetWindowRect(&rect);
    mWidth = rect.Width();
    mHeight = rect.Height();

    scene.Host = new C3D_Vesk(this, &scene.Main);
    // A failed Init leaves a host that draws nothing; the view goes on with it.
    const auto instance = reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(startArgument));
    if (!scene.Host->Init(instance, mWindow))
    {
        PLOG_ERROR_("C3D_View::StartEngine") << "The engine host did not start; the 3D view draws nothing.";
    }
    scene.Host->PauseEngine();
    if (VeskLogic* logic = Logic())
    {
        logic->SetDocumentData(nullptr, mData);
    }
    ShowSourceObjects();
    scene.Host->ContinueEngine();
    Invalidate(TRUE);

    if (mData != nullptr)
    {
        // From now on the scene has 3D content: the driving 2D views hand their poses to the view.
        mData->m3DSchalter = 1;
        for (int& changed : mData->m3DNeuAufbau)
        {
            changed = 0;
        }
    }
    mFirstStart = 0;
    scene.EngineIdle = 0;
    TakeStoredCamera(scene);
    scene.ViewAngle = kStartViewAngle;
    TakeVehicleCamera(scene);
    BuildScene();
    // A preset view chosen before stays applied; a stored camera has cleared the presets above.
    ApplyCameraPreset();
    mEngineStarted = 1;
}

// A camera riding a vehicle of the movie starts where the document keeps that vehicle's camera, through the
// working camera.
void C3D_View::TakeVehicleCamera(C3D_Engine& scene)
{
    if (mData == nullptr || mData->m3DQuelle != kSourceMovie || scene.CameraOnVehicle == 0 ||
        !LoadVehicleCamera(*mData, scene.CameraVehicle))
    {
        return;
    }
    TakeWorkingCamera(scene);
    scene.ViewAngle = WorkViewAngle;
}

// The camera position (centimetres) and heading the document keeps replace the scene's camera and its presets.
void C3D_View::TakeStoredCamera(C3D_Engine& scene)
{
    if (mData == nullptr ||
        (mData->mKameraOffsetX == 0.0 && mData->mKameraOffsetY == 0.0 && mData->mKameraRichtung == 0.0))
    {
        return;
    }
    TakeCameraFromDocument(scene, *mData);
}

void C3D_View::BuildScene()
{
    CWaitCursor wait;
    mRootDirectory = GetRootDirectory();
    BuildSceneObjects();
    BuildVehicles();
    UpdateSunLight(this);
    if (C3D_Engine* scene = Scene())
    {
        scene->AdapterInfoValid = scene->Host != nullptr ? 1 : 0;
        if (scene->AdapterInfoValid != 0)
        {
            std::uint64_t highest = 0;
            scene->QueryAdapter(static_cast<unsigned>(scene->AdapterIndex), highest);
        }
    }
}

void C3D_View::BuildSceneObjects()
{
    C3D_Engine* scene = Scene();
    if (scene == nullptr || mData == nullptr)
    {
        return;
    }
    // The scene of the driving 2D view, or the one the document keeps for it while that view is closed.
    const bool collision = mData->m3DQuelle == kSourceKolli;
    const CMvView* view = collision ? SourceViews().GetActiveKolliView() : SourceViews().GetActiveMovieView();
    const CMvList* list =
        view != nullptr ? view->GetMvList() : mData->mListen[collision ? CKesData::kListeKolli : CKesData::kListeMovie];
    scene->BuildObjects(list);
}

void C3D_View::UpdateSunLight(CWnd* window)
{
    C3D_Engine* scene = Scene();
    if (scene != nullptr && scene->Host != nullptr)
    {
        if (VeskLogic* logic = Logic())
        {
            logic->SetSunPosition(scene->SunAzimuth, scene->SunElevation, scene->SunIntensity);
        }
    }
    if (window != nullptr && window->GetSafeHwnd() != nullptr)
    {
        window->Invalidate(TRUE);
    }
}

void C3D_View::ShutDownEngine()
{
    C3D_Engine* scene = Scene();
    if (scene == nullptr)
    {
        return;
    }
    scene->DeleteAllObjects();
    ForgetVehicleItems(*scene);
    DetachSourceObjects();
    if (scene->Host != nullptr)
    {
        scene->Host->DeInit();
        delete scene->Host;
        scene->Host = nullptr;
    }
}

void C3D_View::ShowParentFrame(int showCommand)
{
    if (mParentFrame == nullptr || mParentFrame->GetSafeHwnd() == nullptr)
    {
        return;
    }
    mParentFrame->ShowWindow(showCommand);
    mParentFrame->SendMessage(UM_GRAPHIC_OPENED, 0, 0);
}

CMvView* C3D_View::FindSourceView() const
{
    return mData == nullptr ? nullptr : ::FindSourceView(mData->m3DQuelle);
}

void C3D_View::ResolveSourceView()
{
    mSourceView = FindSourceView();
    mSourceWindow = mSourceView != nullptr ? mSourceView->GetSafeHwnd() : nullptr;
}

VeskLogic* C3D_View::Logic() const
{
    C3D_Engine* scene = Scene();
    // The application object's logic is always the 3D view's VeskLogic.
    return scene != nullptr ? static_cast<VeskLogic*>(scene->Main.GetLogic()) : nullptr;
}

void Update3DView()
{
    C3D_Engine* scene = Get3DScene();
    if (scene == nullptr || scene->View == nullptr || scene->Host == nullptr)
    {
        return;
    }
    scene->View->UpdateVehiclePositions();
    scene->Host->Redraw();
    // A vehicle body whose fit failed is placed once more; the second update finds the flag cleared.
    if (scene->RetryPlacement != 0 && scene->RetryVehiclePlacement())
    {
        Update3DView();
    }
}
