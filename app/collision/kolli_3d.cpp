// Keeping the 3D view in step with the collision view: deletions and visibility of scene objects, redraws, the run
// state replayed into the 3D view and the 3D items of vehicles switched on or off.
#include "app/collision/kolli_view.h"

#include "app/collision/kolli_frame.h"
#include "app/dialogs/simu_bas_dlg.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesxtra/kolli_dat.h"

int CKolliView::Delete3DObject(int id)
{
    CView* view3d = View3D::GetActive3DView();
    return view3d ? View3D::Delete3DItem(view3d, id) : 0;
}

void CKolliView::Update3DObjectVisibility(int layer)
{
    CMovieView::Update3DLayer(GetMvList(), layer);
}

void CKolliView::Render3DView()
{
    if (View3D::GetActive3DView())
    {
        View3D::Update3DView();
    }
}

bool CKolliView::Follows3D() const
{
    return m_pDaten && Is3DOn() && m_pDaten->m3DQuelle == 1;
}

void CKolliView::Update_3D_View()
{
    CKolliFrame* frame = GetKolliFrame();
    if (!frame || !Follows3D() || frame->IsPlaying())
    {
        return;
    }
    m_bSensorFlags = true;
    for (int i = 0; i < kFzg; ++i)
    {
        if (!m_pFzg[i] || !m_pFzg[i]->IsVisible())
        {
            continue;
        }
        ShowFzg(i, false);
        RunSilent(m_tErreicht, false, &m_StroboListen, false);
        UpdateVehicleAtTime(m_tErreicht, i);
    }
    if (m_b3DPending && Is3DOn())
    {
        View3D::UpdateVehiclePositions(View3D::Scene());
        m_b3DPending = false;
    }
    m_bSensorFlags = false;
    BroadcastKolliTime();
    InvalidateView();
}

void CKolliView::UpdateSimBasDlg()
{
    CSimuBasDlg* dlg = CSimuBasDlg::GetInstance();
    if (dlg && dlg->GetSafeHwnd() && dlg->IsWindowVisible())
    {
        // The dialog keeps its own copy of the start values: it takes the document's before it shows them.
        dlg->BindVehicleData();
        dlg->SendMessage(UM_UPDATE_DIALOG, 0, 0);
    }
}

void CKolliView::UpdateVehicle3DItems(int i)
{
    if (!Valid(i) || !View3D::Scene() || !Follows3D())
    {
        return;
    }
    C3D_Engine* scene = View3D::Scene();
    Update_3D_View();
    const bool aktiv = m_pKolliDat->m_bFzgAktiv[i];
    if (View3D::ItemsCreated(i) && !aktiv)
    {
        View3D::DeleteVehicleItems(scene, i);
        // The 3D view clears the flag with its items; the stand-in of the 3D view that the program has so far
        // does not, so it is cleared here too.
        View3D::SetItemsCreated(i, false);
    }
    else if (!View3D::ItemsCreated(i) && aktiv)
    {
        View3D::SetItemsCreated(i, true);
        View3D::LoadVehiclePackage(scene, i);
        View3D::CreateVehicleItem(scene, i);
        for (int j = 0; j < kRaeder; ++j)
        {
            View3D::CreateWheelItem(scene, i, j);
            View3D::CreateFirstTrailerWheelItem(scene, i, j);
            View3D::CreateSecondTrailerWheelItem(scene, i, j);
        }
    }
    View3D::Update3DView();
}
