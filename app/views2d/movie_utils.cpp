// Small operations of the movie view that other windows call on it: mirroring, line visibility, the background
// grid, wheel positions for the 3D view, the lamp dialogs, the selected vehicle and the sight-line event.
#include "app/dialogs/class_name.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_sicht_lin.h"
#include "platform/kesmv/mv_wheel.h"
#include "platform/mfc/afx.h"

namespace
{
// Line objects of the scene whose visibility follows their layer and their parents.
bool IsLineObject(const CMvObject* obj)
{
    static const char* const kLines[] = {"CMvPoly",      "CMvBeschriften", "CMvDimLine", "CMvRoundRect",
                                         "CMvRectangle", "CMvText",        "CMvPoint"};
    static const char* const kNot[] = {"CMvWheel", "CMvFzgNr", "CFahrlinie", "CMvDrivingPath", "CMvSensor", "CMvCurve"};
    bool line = false;
    for (const char* name : kLines)
    {
        line = line || IsKindOfName(obj, name);
    }
    for (const char* name : kNot)
    {
        line = line && !IsKindOfName(obj, name);
    }
    return line;
}
} // namespace

void CMovieView::MirrorObject(CMvObject* pObj, double fx, double fy)
{
    auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, pObj);
    if (!fzg)
    {
        // Objects other than vehicles are mirrored by their own placement.
        MirrorPlacement(pObj, fx, fy);
        return;
    }
    int n = -1;
    for (int i = 0; i < kFzg; ++i)
    {
        if (m_pFzg[i] == fzg)
        {
            n = i;
        }
    }
    CKesData* data = GetKesData();
    if (n < 0 || !data)
    {
        MirrorPlacement(fzg, fx, fy);
        return;
    }
    // The vehicle's outline kind (2 while it shows its second drawing); the vehicle data hold the points of both.
    const int kind = fzg->GetUmrissArt();
    if (kind != 1 && kind != 2)
    {
        return;
    }
    CKfzDaten kfz = data->KfzDat(n);
    if (fx != 0.0)
    {
        kfz.mUmrissUrsprungX *= fx;
        for (auto& point : kfz.mKontur)
        {
            point[0] *= fx;
        }
    }
    if (fy != 0.0)
    {
        kfz.mUmrissUrsprungY *= fy;
        for (auto& point : kfz.mKontur)
        {
            point[1] *= fy;
        }
    }
    kfz.Uebertragen(*data, n, GetSafeHwnd(), 0);
    // The views build the vehicle's outline again from the mirrored points on the broadcasts below. The data
    // library's Init_KP_Umrisse would put the default body in their place and so undo the mirroring and lose an
    // outline of the vehicle's own (a fitted contour).
    data->SendBroadcastMessage(UM_GEODAT_CHANGED, static_cast<WPARAM>(n), 0, HWND(nullptr));
    data->SendBroadcastMessage(UM_FZG_GEOMETRY_CHANGED, static_cast<WPARAM>(n), 0, HWND(nullptr));
}

void CMovieView::LinienObj_Visibility_Korrigieren()
{
    CMvList* list = GetMvList();
    CMvObject* background = GetBackgroundObj();
    CKesData* data = GetKesData();
    if (!list || list->GetCount() == 0 || !background || !data)
    {
        return;
    }
    for (int i = 0; i < list->GetCount(); ++i)
    {
        CMvObject* obj = list->GetAt(i);
        if (obj == background || obj->IsVisible() || !IsLineObject(obj))
        {
            continue;
        }
        bool reached = true;
        for (CMvObject* parent = obj->GetParent(); parent && parent != background; parent = parent->GetParent())
        {
            auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, parent);
            const bool switchedOff = fzg && fzg->GetFzgNr() >= 0 && fzg->GetFzgNr() < kFzg &&
                                     data->UPa(fzg->GetFzgNr()).mEin == 0 && data->UPa(fzg->GetFzgNr()).mSichtbar == 0;
            if (!parent->IsVisible() || switchedOff)
            {
                reached = false;
                break;
            }
        }
        const int layer = obj->GetLinienLayer();
        if (reached && (layer < 0 || (layer < CKesData::kLayer && data->mLayerSichtbar[layer] == 1)))
        {
            obj->SetVisible(1);
            obj->Invalidate();
        }
    }
}

void CMovieView::ShowRaster(int show)
{
    if (!m_pGrid)
    {
        return;
    }
    m_pGrid->ShowKeptStyle(show != 0, m_nSavedGridStyle, KesCfg.mMuster + 1);
    RedrawIfWindow();
}

void CMovieView::CalcWheelPosition3D(long long fzg)
{
    if (fzg < 0 || fzg >= kFzg)
    {
        return;
    }
    const int n = static_cast<int>(fzg);
    CKesData* data = GetKesData();
    const double h = data ? data->KfzDat(n).mSchwerpunktBeladen[2] : 0.0;
    m_FzgBezug3D[n] = MovieVec3{0.0, 0.0, -100.0 * h};
    static constexpr int kSlotWheel[kWheels] = {3, 0, 2, 1, 5, 4, 7, 6, 9, 8};
    for (int i = 0; i < kWheels; ++i)
    {
        MovieVec3& slot = m_RadPos3D[n][i];
        slot.z = 0.0;
        if (CMvWheel* wheel = m_pReifen[n][kSlotWheel[i]])
        {
            slot.x = wheel->GetOrigin().x;
            slot.y = wheel->GetOrigin().y;
        }
    }
}

namespace
{
// Runs a lamp dialog of the 3D view for vehicle n over the movie view; on OK the vehicle's 3D item follows the new
// lamps.
void RunLampDialog(const char* dialog, CWnd* movieView, int n)
{
    if (View3D::OpenLampDialog(dialog, movieView, n) != IDOK)
    {
        return;
    }
    if (CView* view3d = View3D::GetActive3DView())
    {
        View3D::UpdateVehicleTransform(view3d, n);
        View3D::Update3DView();
    }
}
} // namespace

void CMovieView::Open_Blinker_Dlg(int fzg)
{
    RunLampDialog("CFlashLightDlg", this, fzg);
}

void CMovieView::Open_Bremslichter_Dlg(int fzg)
{
    RunLampDialog("CBrakeLightDlg", this, fzg);
}

void CMovieView::Update3DChildren(CMvObject* pObj, CView* pView3D)
{
    if (!pObj || !pView3D)
    {
        return;
    }
    for (int c = 0; c < pObj->GetChildCount(); ++c)
    {
        CMvObject* child = pObj->GetChild(c);
        if (child->GetID_3D() <= 999999)
        {
            View3D::Update3DItem(pView3D, child->GetID_3D());
        }
        child->UpdateStatus3D(false);
        Update3DChildren(child, pView3D);
    }
}

CMvFzg* CMovieView::GetSelectedFzg() const
{
    return DYNAMIC_DOWNCAST(CMvFzg, GetSingleSelection());
}
