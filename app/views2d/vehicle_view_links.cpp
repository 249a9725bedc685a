#include "app/views2d/vehicle_view_links.h"

#include "app/views2d/active_views.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/view3d_services.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_trailer.h"

#include <vector>

CMvFzg* CMovieVehicleViews::GetMovieFzg(int n)
{
    CMovieView* view = ActiveMovieView();
    return view ? view->GetFzg(n) : nullptr;
}

void CMovieVehicleViews::MirrorMovieObject(CMvObject* object, double fx, double fy)
{
    if (CMovieView* view = ActiveMovieView())
    {
        view->MirrorObject(object, fx, fy);
    }
}

void CMovieVehicleViews::RefreshMovie()
{
    if (CMovieView* view = ActiveMovieView())
    {
        view->SetMovieTime(view->GetTime(), 1);
        if (view->GetSafeHwnd())
        {
            view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        }
    }
}

void CMovieVehicleViews::RemoveMovieTrailers(int n)
{
    CMovieView* view = ActiveMovieView();
    if (CMvFzg* fzg = view ? view->GetFzg(n) : nullptr)
    {
        fzg->RemoveTrailers(view);
    }
}

bool CMovieVehicleViews::HasMovieView()
{
    return ActiveMovieView() != nullptr;
}

bool CMovieVehicleViews::Has3DView()
{
    return View3D::GetActive3DView() != nullptr;
}

void CMovieVehicleViews::Update3DFzg(int n, int kind)
{
    if (CMovieView* view = ActiveMovieView())
    {
        view->Update_3D_Fzg(n, kind);
    }
}

void CMovieVehicleViews::Update3DTwoWheeler(int n)
{
    if (View3D::GetActive3DView() == nullptr)
    {
        return;
    }
    View3D::Update3DView();
    View3D::UpdateTwoWheelerGeometry(View3D::Scene(), n);
    View3D::Update3DView();
}
