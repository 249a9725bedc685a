// The movie view as the source of every vehicle's pose in the 3D scene: position with terrain height, roll, pitch,
// heading, wheel positions on the terrain, wheel rolling angles and the poses of the trailer units; and the
// creation, rebuilding and deletion of a vehicle's 3D items when its visibility or vehicle data change.
#include "app/view3d/c3d_engine.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/movie_view_constants.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_trailer.h"
#include "platform/mfc/afx.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace
{

CMvTrailer* FirstTrailerChild(const CMvObject* obj)
{
    for (int c = 0; obj && c < obj->GetChildCount(); ++c)
    {
        if (auto* trailer = DYNAMIC_DOWNCAST(CMvTrailer, obj->GetChild(c)))
        {
            return trailer;
        }
    }
    return nullptr;
}
} // namespace

double CMovieView::TerrainHeight(double x, double y) const
{
    CKesData* data = GetKesData();
    return data ? data->mGesMesh.Calc_z(x, y, -1, 0) : 0.0;
}

void CMovieView::CalcTiltFromTerrain(int count, double& a, double& b, double h, double l, double& roll, double& pitch,
                                     double psi, MovieVec3& A, MovieVec3& B, MovieVec3& F, const MovieVec3& R) const
{
    CKesData* data = GetKesData();
    if (!data || data->mGesMesh.IsEmpty())
    {
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        const double q = std::cos(roll) * h;
        const double p = std::cos(pitch) * l;
        const double cs = std::cos(psi + kPi / 2.0), sn = std::sin(psi + kPi / 2.0);
        A = MovieVec3{R.x + q * cs, R.y + q * sn, 0.0};
        B = MovieVec3{R.x - q * cs, R.y - q * sn, 0.0};
        F = MovieVec3{R.x + p * std::cos(psi), R.y + p * std::sin(psi), 0.0};
        A.z = TerrainHeight(A.x, A.y);
        B.z = TerrainHeight(B.x, B.y);
        F.z = TerrainHeight(F.x, F.y);
        a = 2.0 * q;
        b = p;
        if (q != 0.0)
        {
            roll = std::atan((A.z - B.z) / (2.0 * q));
        }
        if (p != 0.0)
        {
            pitch = std::atan((F.z - (A.z + B.z) / 2.0) / p);
        }
    }
}

void CMovieView::Pass3D(double t)
{
    CKesData* data = GetKesData();
    C3D_Engine* scene = View3D::Scene();
    if (data && data->m3DSchalter && scene && data->mKein3D == 0 && View3D::IsSceneActive())
    {
        const double start = data->m_Koord.GetStartTime();
        View3D::UpdateTimeAndLamps(scene, static_cast<int>((start - t) * 1000.0));
        for (int n = 0; n < kFzg; ++n)
        {
            const CUBEParameter& upa = data->UPa(n);
            if (!upa.mEin || !upa.mSichtbar)
            {
                if (View3D::ItemsCreated(n))
                {
                    View3D::DeleteVehicleItems(scene, n);
                }
                continue;
            }
            if (!m_pFzg[n])
            {
                continue;
            }
            // A vehicle without a path line or path has no pose; the others are still placed.
            HandPoseTo3D(n, t);
        }
    }
    if (scene)
    {
        View3D::UpdateVehiclePositions(scene);
    }
}

bool CMovieView::HandPoseTo3D(int n, double t)
{
    CKesData* data = GetKesData();
    CFahrlinie* line = m_pFahrlinie[n];
    CMvFzg* fzg = m_pFzg[n];
    if (!data || !line || !fzg || line->GetPath().GetNodeCount() == 0)
    {
        return false;
    }
    const CKfzDaten& kfz = data->KfzDat(n);
    MovieFzg3D& f = m_Fzg3D;
    f = MovieFzg3D{};
    // Step 3: placements of the path line and of the vehicle in it.
    f.pathOrigin = MovieVec3{line->GetOrigin().x, line->GetOrigin().y, 0.0};
    f.pathRotation = line->GetRotation();
    f.fzgOrigin = MovieVec3{fzg->GetOrigin().x, fzg->GetOrigin().y, 0.0};
    f.cosPath = std::cos(f.pathRotation);
    f.sinPath = std::sin(f.pathRotation);
    // Shown with its second drawing (the one after a collision) a vehicle may lie: a two-wheeler leaning on the
    // ground (0.8), any other vehicle on its side with its wheels turned away from the ground (1.0).
    const double e = fzg->GetUmrissArt() == 2 ? (kfz.IsZweirad() ? 0.8 : 1.0) : 0.0;
    f.e = e;
    f.mirrorX = line->GetScale().x < 0.0;
    f.mirrorY = line->GetScale().y < 0.0;
    // Step 4: heading and steering.
    f.heading = fzg->GetRotation() + f.pathRotation;
    if (f.mirrorX)
    {
        f.fzgOrigin.x = -f.fzgOrigin.x;
        f.heading = kPi - f.heading;
        f.steer1 = -f.steer1;
        f.steer2 = -f.steer2;
    }
    if (f.mirrorY)
    {
        f.fzgOrigin.y = -f.fzgOrigin.y;
        f.heading = -f.heading;
        f.steer1 = -f.steer1;
        f.steer2 = -f.steer2;
    }
    f.sinHeading = std::sin(f.heading);
    f.cosHeading = std::cos(f.heading);
    // Step 5: path, speed and rolling angles at the time.
    CWegZeitDat wz = data->WZDat(n);
    int phase = -1;
    const bool inData = wz.WegGeschwRechnen(t - data->UPa(n).mZeitOffset, f.s, f.v, f.a, phase, 0) != 0;
    f.phase = phase;
    const double radii[3] = {kfz.mRadRadiusVorn, kfz.mRadRadiusHinten, kfz.mRadRadius3};
    for (int w = 0; w < kWheels; ++w)
    {
        const double r = radii[w < 4 ? 0 : (w < 6 ? 1 : 2)];
        // A wheel without a radius does not roll (no division by zero).
        f.wheelAngles[w] = inData && r > 0.0 ? f.s / r : 0.0;
    }
    // Step 6: trailer units, each placed relative to the unit before it.
    if (kfz.mAnhaengerFlag || kfz.mSattelFlag || kfz.mTandemFlag)
    {
        std::vector<CMvTrailer*> units;
        if (CMvTrailer* first = FirstTrailerChild(fzg))
        {
            units.push_back(first);
            if (first->IsDeichsel() && first->GetChildCount() > 0)
            {
                if (CMvTrailer* second = FirstTrailerChild(first))
                {
                    units.push_back(second);
                }
            }
            if (kfz.mZweiterAnhaenger || kfz.mZweiterSattel)
            {
                if (CMvTrailer* third = FirstTrailerChild(units.back()))
                {
                    units.push_back(third);
                    if (third->IsDeichsel() && third->GetChildCount() > 0)
                    {
                        if (CMvTrailer* fourth = FirstTrailerChild(third))
                        {
                            units.push_back(fourth);
                        }
                    }
                }
            }
        }
        for (size_t u = 0; u < units.size() && u < 4; ++u)
        {
            CMvTrailer* trailer = units[u];
            const CMvObject* parent = trailer->GetParent();
            const MvPoint po = parent->GetOrigin();
            const double cx = po.x * f.cosPath - po.y * f.sinPath;
            const double cy = po.x * f.sinPath + po.y * f.cosPath;
            const double parentHeading = parent->GetRotation() + f.pathRotation;
            const MvPoint to = trailer->GetOrigin();
            double x = to.x * std::cos(parentHeading) - to.y * std::sin(parentHeading) + cx;
            double y = to.x * std::sin(parentHeading) + to.y * std::cos(parentHeading) + cy;
            double z = kfz.mSchwerpunktBeladen[2] * 100.0;
            double roll = 0.0, pitch = 0.0;
            double heading = trailer->GetRotation() + parentHeading;
            if (f.mirrorX)
            {
                x = -x;
                heading = kPi - heading;
            }
            if (f.mirrorY)
            {
                y = -y;
                heading = -heading;
            }
            x += f.pathOrigin.x;
            y += f.pathOrigin.y;
            const bool sattel = kfz.mSattelFlag || kfz.mTandemFlag;
            const int record = u < 2 ? 0 : 1;
            f.halfTrack = (sattel ? kfz.mSattel[record].mSpur : kfz.mAnhaenger[record].mSpurVorn) * 50.0;
            f.length = (sattel ? kfz.mSattel[record].mLaenge : kfz.mAnhaenger[record].mLaenge) * 100.0;
            f.front = MovieVec3{x, y, TerrainHeight(x, y)};
            f.rear = MovieVec3{x - f.length * std::cos(heading), y - f.length * std::sin(heading), 0.0};
            CalcTiltFromTerrain(4, f.spacing1, f.spacing2, f.halfTrack, f.length, roll, pitch, heading, f.sideA,
                                f.sideB, f.front, f.rear);
            z += (TerrainHeight(f.sideA.x, f.sideA.y) + TerrainHeight(f.sideB.x, f.sideB.y)) / 2.0;
            f.units[u] = {x, y, z, roll, pitch, heading};
        }
    }
    // Step 7: body position.
    f.X = f.fzgOrigin.x * f.cosPath - f.fzgOrigin.y * f.sinPath + f.pathOrigin.x;
    f.Y = f.fzgOrigin.x * f.sinPath + f.fzgOrigin.y * f.cosPath + f.pathOrigin.y;
    // Steps 8 to 10: the body on the terrain under its wheels.
    MovieBodyLie lie;
    lie.bezug = m_FzgBezug3D[n];
    std::copy(std::begin(m_RadPos3D[n]), std::end(m_RadPos3D[n]), lie.radPos.begin());
    lie.kippwinkel = m_dKippwinkel[n];
    // A two-wheeler on a curve leans into it: tan(lean) = v^2 / (g R), v in km/h. The vehicle data holds no switch
    // that fixes the lean instead, so every two-wheeler with a curve radius leans.
    const double radius = data->mKurvenradius[n];
    lie.kurvenLage = lie.kippwinkel == 0.0 && kfz.IsZweirad() && radius != 0.0;
    lie.kurvenRoll = (-f.steer1 >= 0.0 ? 1.0 : -1.0) * std::atan2(f.v * f.v * 0.007865494, radius);
    lie.schwerpunktHoehe = kfz.mSchwerpunktBeladen[2];
    lie.breite = kfz.mBreite;
    FitBodyToTerrain(f, lie, [this](double x, double y) { return TerrainHeight(x, y); });
    // Step 11.
    View3D::UpdateVehicleAtTime(data, n, m_dTimeMax - t, f);
    return true;
}

void CMovieView::Items3DAfterUPaChange(int n)
{
    CKesData* data = GetKesData();
    C3D_Engine* scene = View3D::Scene();
    CMvFzg* fzg = m_pFzg[n];
    if (!data || !scene)
    {
        return;
    }
    const bool shown = fzg && fzg->IsVisible();
    const bool wanted = fzg && fzg->GetShowIn3D();
    if ((!shown || !wanted) && View3D::ItemsCreated(n))
    {
        View3D::DeleteVehicleItems(scene, n);
        View3D::HideFirstTrailerItems(scene, n);
        View3D::HideSecondTrailerItems(scene, n);
    }
    else if (wanted && shown && !View3D::ItemsCreated(n))
    {
        const CKfzDaten& kfz = data->KfzDat(n);
        const bool trailer = kfz.mAnhaengerFlag || kfz.mSattelFlag || kfz.mTandemFlag;
        const bool second = kfz.mZweiterAnhaenger || kfz.mZweiterSattel;
        View3D::SetItemsCreated(n, true);
        View3D::LoadVehiclePackage(scene, n);
        View3D::CreateVehicleItem(scene, n);
        if (trailer)
        {
            View3D::CreateFirstTrailerItems(scene, n);
        }
        if (second)
        {
            View3D::CreateSecondTrailerItems(scene, n);
        }
        for (int w = 0; w < kWheels; ++w)
        {
            View3D::CreateWheelItem(scene, n, w);
            if (trailer)
            {
                View3D::CreateFirstTrailerWheelItem(scene, n, w);
            }
            if (second)
            {
                View3D::CreateSecondTrailerWheelItem(scene, n, w);
            }
        }
        SetMovieTime(GetTime(), 1);
        View3D::Update3DView();
        View3D::UpdateTwoWheelerGeometry(scene, n);
    }
    else
    {
        SetMovieTime(GetTime(), 1);
    }
    View3D::Update3DView();
}

void CMovieView::Items3DAfterGeoDatChange(int n, bool bForce)
{
    CKesData* data = GetKesData();
    C3D_Engine* scene = View3D::Scene();
    if (!data || !scene || !View3D::ItemsCreated(n))
    {
        return;
    }
    const CKfzDaten& kfz = data->KfzDat(n);
    const bool trailer = kfz.mAnhaengerFlag || kfz.mSattelFlag || kfz.mTandemFlag;
    const bool second = kfz.mZweiterAnhaenger || kfz.mZweiterSattel;
    if (scene->VehicleModelPath[n] != kfz.mModellDatei)
    {
        scene->VehicleModelPath[n] = kfz.mModellDatei;
    }
    (void)bForce;
    View3D::LoadVehiclePackage(scene, n);
    View3D::CreateVehicleItem(scene, n);
    if (trailer)
    {
        View3D::CreateFirstTrailerItems(scene, n);
        if (second)
        {
            View3D::CreateSecondTrailerItems(scene, n);
        }
    }
}

void CMovieView::Update_3D_Fzg(int n, int kind)
{
    CView* view3d = View3D::GetActive3DView();
    C3D_Engine* scene = View3D::Scene();
    CKesData* data = GetKesData();
    if (n < 0 || n >= kFzg || !view3d || !data)
    {
        return;
    }
    const CKfzDaten& kfz = data->KfzDat(n);
    const bool created = View3D::ItemsCreated(n);
    const bool trailer = kfz.mAnhaengerFlag || kfz.mSattelFlag || kfz.mTandemFlag;
    const bool second = kfz.mZweiterAnhaenger || kfz.mZweiterSattel;
    if ((kind == -1 || kind == 3) && created)
    {
        View3D::LoadVehiclePackage(scene, n);
        View3D::CreateVehicleItem(scene, n);
        View3D::UpdateVehicleTransform(view3d, n);
        for (int w = 0; w < kWheels; ++w)
        {
            View3D::CreateWheelItem(scene, n, w);
            View3D::UpdateWheelTransform(view3d, n, w);
        }
    }
    if ((kind == -1 || kind == 3 || kind == 1) && created && trailer)
    {
        View3D::CreateFirstTrailerItems(scene, n);
        View3D::UpdateFirstTrailerTransform(view3d, n);
    }
    if ((kind == -1 || kind == 3 || kind == 2) && created && second)
    {
        View3D::CreateSecondTrailerItems(scene, n);
        View3D::UpdateSecondTrailerTransform(view3d, n);
    }
    View3D::Update3DView();
}

void CMovieView::Update_3D_View()
{
    CKesData* data = GetKesData();
    CMovieFrame* frame = GetMovieFrame();
    if (frame && data && data->IsModified() && !frame->IsPlaying())
    {
        SetMovieTime(GetTime(), 1);
    }
}

void CMovieView::Render3DView()
{
    if (View3D::GetActive3DView())
    {
        View3D::Update3DView();
    }
}

int CMovieView::Delete3DObject(int id)
{
    CView* view3d = View3D::GetActive3DView();
    return view3d ? View3D::Delete3DItem(view3d, id) : 0;
}

void CMovieView::Update3DObjectVisibility(int layer)
{
    Update3DLayer(GetMvList(), layer);
}

void CMovieView::Update3DLayer(CMvList* list, int layer)
{
    CView* view3d = View3D::GetActive3DView();
    if (!view3d || !list)
    {
        return;
    }
    for (int i = 0; i < list->GetCount(); ++i)
    {
        CMvObject* obj = list->GetAt(i);
        if (obj->GetLinienLayer() != layer)
        {
            continue;
        }
        if (obj->GetID_3D() <= 999999)
        {
            View3D::Update3DItem(view3d, obj->GetID_3D());
        }
        obj->UpdateStatus3D(false);
        Update3DChildren(obj, view3d);
    }
}
