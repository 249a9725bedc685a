// Vehicle outlines, wheels, skid marks, course lines and the movie's objects in the collision view.
#include "app/collision/kolli_view.h"

#include "app/collision/kolli_angles.h"
#include "app/collision/kolli_strings.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_dummy.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_fzg_nr.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_sensor.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesmv/mv_vector.h"
#include "platform/kesmv/mv_wheel.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/mfc/mem_file.h"

#include <cmath>
#include <deque>

namespace
{
constexpr DWORD kWheelModes = 0x380;
// Movie objects taken over into the collision view: work mode 0x100000 marks background objects, ids 7300 to 7303
// are the movie's diagram objects.
constexpr DWORD kMovieBackgroundMode = 0x100000;
constexpr int kDiagramIdFirst = 7300;
constexpr int kDiagramIdLast = 7303;

bool HasGridAncestor(const CMvObject* obj)
{
    for (const CMvObject* o = obj->GetParent(); o; o = o->GetParent())
    {
        if (o->IsKindOf(RUNTIME_CLASS(CMvGrid)))
        {
            return true;
        }
    }
    return false;
}
} // namespace

CString CKolliView::WheelName(int i, int t)
{
    return CMovieView::WheelName(i, t);
}

CMvWheel* CKolliView::CreateWheel(int i, int t)
{
    auto* wheel = new CMvWheel(m_pDaten, i, t, WheelName(i, t));
    wheel->SetObjId(CMovieView::GetVehiclePartItemId(i, t));
    wheel->ClearWorkMode(~kKolliObjectMode);
    wheel->SetWorkMode(kWheelModes);
    if (m_pKfz[i])
    {
        wheel->SetSize(m_pKfz[i]->mRadRadiusVorn * 200.0, m_pKfz[i]->mRadBreiteVorn * 100.0);
    }
    // The wheel looks like the movie's wheel of the same vehicle and type, when the movie has one.
    CMvList* movie = m_pDaten ? m_pDaten->mListen[0] : nullptr;
    const CMvObject* movieFzg = movie ? movie->FindByObjId(CMovieView::GetVehicleItemId(i)) : nullptr;
    const CMvObject* movieWheel = nullptr;
    for (int c = 0; movieFzg && c < movieFzg->GetChildCount(); ++c)
    {
        const auto* w = DYNAMIC_DOWNCAST(CMvWheel, movieFzg->GetChild(c));
        if (w && w->GetWheelNr() == t)
        {
            movieWheel = w;
        }
    }
    if (movieWheel)
    {
        wheel->SetPaintAttr(movieWheel->GetPaintAttr());
    }
    else
    {
        CMvPaintAttr& attr = wheel->GetPaintAttr();
        attr.SetPenWidth(KesCfg.mLinienstaerkeFzg);
        attr.SetWidthcm(0.0);
        attr.SetFgRGBColor(m_pDaten ? m_pDaten->GetColor(kRadColorIdx + i) : KesCfg.mRGBReifenVG);
        attr.SetFgColorIdx(0);
    }
    return wheel;
}

namespace
{
// Which of the simulation record's four wheel angles turns wheel type t (-1: the wheel does not turn), and whether
// the wheel exists for the vehicle's axles.
int WheelAngleIndex(int t)
{
    static constexpr int kIndex[CKolliView::kRaeder] = {0, 1, 2, 3, -1, -1, -1, -1, 0, 3};
    return kIndex[t];
}

bool WheelExists(const CKfzDaten& kfz, int t)
{
    if (t < 4)
    {
        return true;
    }
    if (t < 6)
    {
        return kfz.mAchsabstand2 != 0.0;
    }
    if (t < 8)
    {
        return kfz.mAchsabstand4 != 0.0;
    }
    return kfz.mAchsabstand3 > 0.0;
}
} // namespace

void CKolliView::SetWheelAngles(int i)
{
    if (!Valid(i) || !m_pKfz[i])
    {
        return;
    }
    const SimFzgDaten& sim = m_pKolliDat->m_SimFzg[i];
    for (int t = 0; t < kRaeder; ++t)
    {
        CMvWheel* wheel = m_pFzgRad[i][t];
        if (!wheel || !WheelExists(*m_pKfz[i], t))
        {
            continue;
        }
        const int a = WheelAngleIndex(t);
        wheel->SetRotation(a < 0 ? 0.0 : sim.mLenkWinkel[a]);
    }
}

void CKolliView::ShowWheels(int i, bool show)
{
    if (!Valid(i) || !m_pKfz[i])
    {
        return;
    }
    for (int t = 0; t < kRaeder; ++t)
    {
        if (CMvWheel* wheel = m_pFzgRad[i][t])
        {
            wheel->SetVisible(show && WheelExists(*m_pKfz[i], t));
        }
    }
}

void CKolliView::SwitchOutline(int i, double t)
{
    CKolliDat& k = *m_pKolliDat;
    CMvDummyFzg* body = GetFzg(i);
    if (!body || k.FzgUmrissNeeded(i, t) == k.m_nUmriss[i])
    {
        return;
    }
    k.m_nUmriss[i] = k.m_nUmriss[i] == 1 ? 2 : 1;
    k.Init_FzgUmriss(i, k.m_nUmriss[i]);
    body->SetUmrissNr(k.m_nUmriss[i]);
    RebuildBody(i);
    SetWheelAngles(i);
    // Wheels are shown before the collision and hidden after it.
    ShowWheels(i, k.m_nUmriss[i] == 1);
}

void CKolliView::DeformOutline(int i, bool marks)
{
    CKolliDat& k = *m_pKolliDat;
    const Kollisionsdaten* akt = k.pAkt;
    if (!k.m_bDeformiert || !marks || !akt || (akt->mFzg1 != i && akt->mFzg2 != i))
    {
        return;
    }
    k.DeformContur(i, marks);
    if (!k.m_bSilent)
    {
        RebuildBody(i);
        SetWheelAngles(i);
    }
}

void CKolliView::Fill_Aktuelle_KP_fuer_Rechnung(MvPoint* points, int i) const
{
    if (!points || !Valid(i))
    {
        return;
    }
    for (int p = 0; p < CKolliDat::kKonturPunkte; ++p)
    {
        points[p] = MvPoint{m_pKolliDat->m_KonturPts[i][p].x, m_pKolliDat->m_KonturPts[i][p].y};
    }
}

void CKolliView::ShowFzg(int i, bool redraw)
{
    CKolliDat& k = *m_pKolliDat;
    CMvDummyFzg* body = GetFzg(i);
    if (k.m_bSilent || !body)
    {
        return;
    }
    body->SetVisible(k.m_bFzgAktiv[i]);
    const bool spuren = m_pDaten && m_pDaten->m_bKolliSpuren != 0;
    for (int w = 0; w < kSpuren; ++w)
    {
        if (CMvPoly* spur = m_Spuren.Line(i, w))
        {
            spur->SetVisible(k.m_bFzgAktiv[i] && spuren);
        }
    }
    const Kollisionsdaten* akt = k.pAkt;
    const Kollisionsdaten* primaer = Primaer();
    const bool collisionVehicle = akt && (akt->mFzg1 == i || akt->mFzg2 == i);
    if (collisionVehicle && !m_bFzgUnveraendert[i] && m_pTangente &&
        (!m_bRechenweise23 || (primaer && primaer->mZeit <= m_tAkt)))
    {
        const MvPoint ref =
            Rotated(MvPoint{k.m_RefOffsetM[i].x * 100.0, k.m_RefOffsetM[i].y * 100.0}, body->GetRotation());
        const MvPoint lever{body->GetOrigin().x + ref.x - k.m_TangentePos.x,
                            body->GetOrigin().y + ref.y - k.m_TangentePos.y};
        k.SetHebelFromPos(akt->mFzg1 == i ? 0 : 1, lever.x, lever.y, body->GetRotation(), false);
    }
    if (m_pKfz[i] && m_pKfz[i]->mKursverfolgung != 0)
    {
        BuildCourseLine(i);
    }
    if (redraw)
    {
        Redraw();
    }
}

void CKolliView::HandleBremsSpurPunkt(bool marking, const MvBremsSpurPunkt* record)
{
    if (!record || m_bSpurenAusgesetzt || !CKolliSkidMarks::Valid(record->fzg, record->rad) ||
        !m_pKolliDat->m_bFzgAktiv[record->fzg])
    {
        return;
    }
    if (!marking)
    {
        m_Spuren.Lift(record->fzg, record->rad);
        return;
    }
    // The point in the coordinates of the grid, under which the skid marks hang.
    MvPoint p{record->x * 100.0, record->y * 100.0};
    if (m_pGrid)
    {
        p = m_pGrid->InverseWorldTransf(p);
    }
    m_Spuren.Mark(record->fzg, record->rad, p, m_bRunning);
}

void CKolliView::FlushSkidMarkSplines()
{
    m_Spuren.Flush();
}

void CKolliView::RestartSkidMarks()
{
    m_Spuren.Restart();
}

void CKolliView::ResetCourseLine(int i, bool notify)
{
    CMvPoly* line = GetKurs(i);
    if (!line)
    {
        return;
    }
    m_Kurs.Leeren(i);
    if (notify && GetSafeHwnd())
    {
        SendMessage(UM_GRAPHIC_OPENED, static_cast<WPARAM>(-1), 0);
    }
    line->ClearWorkMode(128);
}

void CKolliView::BuildCourseLine(int i)
{
    CMvPoly* line = GetKurs(i);
    CMvDummyFzg* body = GetFzg(i);
    if (!line || !body || !m_pDaten || !m_pKfz[i])
    {
        return;
    }
    if (m_pKfz[i]->mKursverfolgung == 0)
    {
        ResetCourseLine(i, true);
        return;
    }
    double& startX = m_pDaten->mSimuBasis[CKesData::SimuX][i];
    double& startY = m_pDaten->mSimuBasis[CKesData::SimuY][i];
    double& startHeading = m_pDaten->mSimuBasis[CKesData::SimuGierWinkel][i];
    line->SetOrigin(MvPoint{});
    if (line->GetPointCount() > 0 && !m_Kurs.IsNeu(i))
    {
        // Re-anchoring after the start values changed: the line starts at the vehicle's start and turns with it.
        m_Kurs.Verschieben(i, MvPoint{startX * 100.0, startY * 100.0}, startHeading * kPi / 180.0);
    }
    else
    {
        // The movie's driving line of the vehicle, when the movie has one and the line is not to be rebuilt.
        std::vector<MvPoint> movie;
        double c = 0.0;
        MvPoint q;
        CMvList* list = m_pDaten->mListen[0];
        const CMvObject* movieFzg = list ? list->FindByObjId(CMovieView::GetVehicleItemId(i)) : nullptr;
        if (movieFzg && !m_Kurs.IsNeu(i) && movieFzg->GetParent())
        {
            if (const auto* path = DYNAMIC_DOWNCAST(CMvPoly, movieFzg->GetParent()))
            {
                for (int p = 0; p < path->GetPointCount(); ++p)
                {
                    movie.push_back(path->GetPoint(p));
                }
                c = path->GetRotation();
                q = path->GetOrigin();
            }
        }
        if (movie.size() < 2)
        {
            body->SetRotation(0.0);
        }
        const KolliKursStart start = m_Kurs.Legen(i, movie, c, q, m_RefOffset[i]);
        startX = start.start.x / 100.0;
        startY = start.start.y / 100.0;
        body->SetOrigin(start.koerper);
        body->SetRotation(start.winkel);
        startHeading = start.winkel * 180.0 / kPi;
        m_pDaten->mSimuBasis[CKesData::SimuKurs][i] = start.winkel * 180.0 / kPi;
    }
    line->SetVisible(m_pKolliDat->m_bFzgAktiv[i]);
    line->Invalidate();
    line->UpdateBezierSpline(this);
    m_Kurs.SetAktiv(i, true);
    line->SetWorkMode(128);
}

LRESULT CKolliView::OnKursPunkt(WPARAM wParam, LPARAM)
{
    const int i = static_cast<int>(wParam);
    if (!Valid(i))
    {
        return 0;
    }
    CKolliDat& k = *m_pKolliDat;
    if (m_tAkt == 0.0 && m_Kurs.IsAktiv(i) && GetKurs(i) && GetKurs(i)->GetPointCount() > 0)
    {
        k.m_KursIndex1[i] = 0;
        k.m_KursIndex2[i] = 0;
    }
    return m_Kurs.Abfrage(i, k.m_Kurs[i], k.m_KursIndex1[i], k.m_KursIndex2[i]) ? 1 : 0;
}

void CKolliView::UpdateAuslaufOutlines()
{
    CKolliDat& k = *m_pKolliDat;
    for (int i = 0; i < kFzg; ++i)
    {
        if (!k.m_bFzgAktiv[i] || !m_pFzg[i] || !m_pAuslaufFzg[i] || !m_pKfz[i])
        {
            continue;
        }
        m_pFzg[i]->SetUmrissNr(k.m_nUmriss[i]);
        RebuildBody(i);
        const CKfzDaten& kfz = *m_pKfz[i];
        const int outline = !kfz.mDxfDatei2.IsEmpty() ? 2 : (!kfz.mDxfDatei.IsEmpty() ? 1 : -1);
        m_pAuslaufFzg[i]->ErzwingeUmriss(true, outline);
        m_pAuslaufFzg[i]->Build();
        m_pAuslaufFzg[i]->BuildKontur(BodyContour(i, k.m_AuslaufKonturPts[i]));
    }
}

void CKolliView::CopyMovieObjects()
{
    CMvList* movie = m_pDaten ? m_pDaten->mListen[0] : nullptr;
    CMvList* list = GetMvList();
    if (!movie || !list)
    {
        return;
    }
    CMvList picked(0);
    for (int k = 0; k < movie->GetCount(); ++k)
    {
        CMvObject* obj = movie->GetAt(k);
        const int id = obj->GetObjId();
        const bool placeOk = obj->IsKindOf(RUNTIME_CLASS(CMvGrid)) || !obj->GetParent() || HasGridAncestor(obj);
        const bool vehicleParent = obj->GetParent() && obj->GetParent()->IsKindOf(RUNTIME_CLASS(CMvFzg));
        if (obj->IsVisible() && obj->IsSerializable() && placeOk && (id < kDiagramIdFirst || id > kDiagramIdLast) &&
            obj->HasWorkMode(kMovieBackgroundMode) && !vehicleParent)
        {
            picked.Add(obj);
        }
    }
    if (picked.GetCount() == 0)
    {
        return;
    }
    CMemFile file;
    CMvObject::IsCopyPaste = 1;
    try
    {
        CArchive ar(&file, CArchive::store);
        picked.Serialize(ar);
        ar.Close();
    }
    catch (...)
    {
        // What was written is read back below.
    }
    CMvObject::IsCopyPaste = 0;
    std::vector<BYTE> bytes = file.Detach();
    CMvList read;
    CMvObject::IsCopyPaste = 1;
    const bool readBack = read.FromBytes(bytes);
    CMvObject::IsCopyPaste = 0;
    if (!readBack)
    {
        return;
    }

    auto* dummy = new CMvDummy(m_pDaten, KolliString(IDS_KOLLI_MOVIE_OBJEKTE));
    dummy->SetParent(GetBackgroundObj());
    dummy->SetBackground(TRUE);
    dummy->SetWorkMode(kKolliObjectMode);
    Add(dummy, GetBackgroundObj());

    std::vector<std::pair<CMvObject*, CMvObject*>> queued;
    for (int k = 0; k < read.GetCount(); ++k)
    {
        queued.emplace_back(read.GetAt(k), read.GetAt(k)->GetParent());
    }
    for (auto& [obj, parent] : queued)
    {
        read.Remove(obj, false);
        obj->SetWorkMode(kKolliObjectMode);
    }
    // Parents first: an object whose parent has not arrived yet waits. A parent that never arrives (it was not
    // taken over) would keep its children waiting for ever; after a pass without progress they go under the
    // movie-objects node instead.
    std::deque<std::pair<CMvObject*, CMvObject*>> queue(queued.begin(), queued.end());
    std::vector<CMvObject*> taken;
    size_t sinceProgress = 0;
    while (!queue.empty())
    {
        auto [obj, parent] = queue.front();
        queue.pop_front();
        if (parent && !list->Contains(parent) && sinceProgress <= queue.size())
        {
            queue.emplace_back(obj, parent);
            ++sinceProgress;
            continue;
        }
        sinceProgress = 0;
        obj->SetKesData(m_pDaten);
        obj->SetBackground(TRUE);
        obj->SetParent(parent && list->Contains(parent) ? parent : dummy);
        Add(obj, obj->GetParent());
        obj->Invalidate();
        taken.push_back(obj);
    }
}

void CKolliView::CopyMovieChildren(int i)
{
    CMvList* movie = m_pDaten ? m_pDaten->mListen[0] : nullptr;
    const CMvObject* movieFzg = movie ? movie->FindByObjId(CMovieView::GetVehicleItemId(i)) : nullptr;
    if (!movieFzg || !m_pFzg[i])
    {
        return;
    }
    CMvList children(0);
    for (int c = 0; c < movieFzg->GetChildCount(); ++c)
    {
        CMvObject* child = movieFzg->GetChild(c);
        if (!child->IsKindOf(RUNTIME_CLASS(CMvWheel)) && child->IsSerializable())
        {
            children.Add(child);
        }
    }
    if (children.GetCount() == 0)
    {
        return;
    }
    const std::vector<BYTE> bytes = children.ToBytes();
    for (CMvObject* parent : {static_cast<CMvObject*>(m_pFzg[i]), static_cast<CMvObject*>(m_pAuslaufFzg[i])})
    {
        if (!parent)
        {
            continue;
        }
        CMvList read;
        if (!read.FromBytes(bytes))
        {
            return;
        }
        std::vector<CMvObject*> objs;
        for (int k = 0; k < read.GetCount(); ++k)
        {
            objs.push_back(read.GetAt(k));
        }
        for (CMvObject* obj : objs)
        {
            read.Remove(obj, false);
            obj->SetWorkMode(kKolliObjectMode);
            obj->SetKesData(m_pDaten);
            obj->SetParent(parent);
            Add(obj, parent);
            obj->Invalidate();
        }
    }
}

bool CKolliView::IsOwnSceneObject(const CMvObject* obj) const
{
    if (IsSelectableKolliObject(obj))
    {
        return true;
    }
    // The bodies, number labels, sensors and run-out positions of an earlier build.
    return obj->IsKindOf(RUNTIME_CLASS(CMvDummyFzg)) || obj->IsKindOf(RUNTIME_CLASS(CMvFzgNr)) ||
           obj->IsKindOf(RUNTIME_CLASS(CMvSensor)) || obj->IsKindOf(RUNTIME_CLASS(CMvVector));
}

void CKolliView::RemoveMovieObjects()
{
    CMvList* list = GetMvList();
    if (!list)
    {
        return;
    }
    CMvObject* root = list->GetRoot();
    std::vector<CMvObject*> own;
    for (int k = 0; k < list->GetCount(); ++k)
    {
        CMvObject* obj = list->GetAt(k);
        if (obj != root && !obj->IsKindOf(RUNTIME_CLASS(CMvGrid)) && IsOwnSceneObject(obj))
        {
            own.push_back(obj);
        }
    }
    for (CMvObject* obj : own)
    {
        obj->Unlink();
    }
    for (CMvObject* obj : own)
    {
        Remove(obj);
    }
}
