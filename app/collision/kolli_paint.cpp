// The per-vehicle time update of the collision view, its strobe images and the frame around a printed page.
#include "app/collision/kolli_view.h"

#include "app/collision/kolli_angles.h"
#include "app/collision/kolli_frame.h"
#include "app/collision/kolli_strings.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/view3d_services.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_grid.h"
#include "platform/kesmv/mv_prt_opt_dlg.h"
#include "platform/kesmv/mv_sensor.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesmv/mv_wheel.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/kesxtra/simul_kurven.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

bool CKolliView::Is3DOn() const
{
    return m_pDaten && m_pDaten->m3DSchalter && m_pDaten->mKein3D == 0 && View3D::Scene() && View3D::IsSceneActive();
}

int CKolliView::LetztesAktivesFzg() const
{
    int last = -1;
    for (int i = 0; i < kFzg; ++i)
    {
        if (m_pKolliDat->m_bFzgAktiv[i])
        {
            last = i;
        }
    }
    return last;
}

CMvTransf CKolliView::BodyTransfFromSim(int i) const
{
    const SimFzgDaten& sim = m_pKolliDat->m_SimFzg[i];
    const MvPoint r = Rotated(m_RefOffset[i], sim.mGierWinkel);
    return CMvTransf(MvPoint{sim.mX * 100.0 - r.x, sim.mY * 100.0 - r.y}, sim.mGierWinkel);
}

void CKolliView::PlaceBodyFromSim(int i)
{
    CMvDummyFzg* body = GetFzg(i);
    if (!body)
    {
        return;
    }
    const CMvTransf t = BodyTransfFromSim(i);
    body->SetOrigin(t.GetOrigin());
    body->SetRotation(t.GetRotation());
    body->Invalidate();
}

void CKolliView::PointSensorArrow(int i)
{
    CMvSensor* sensor = GetSensor(i);
    if (!sensor)
    {
        return;
    }
    double* rec = m_SensDat[i];
    const double x = rec[21];
    const double y = rec[22];
    double dir = 0.0;
    if (x != 0.0)
    {
        dir = std::atan(y / x) + (x < 0.0 ? kPi : 0.0);
    }
    else if (y > 0.0)
    {
        dir = kPi / 2.0;
    }
    else if (y < 0.0)
    {
        dir = -kPi / 2.0;
    }
    rec[23] = dir * 180.0 / kPi;
    sensor->SetOrigin(m_SensorOffset[i]);
    const double magnitude = rec[20];
    if (magnitude > 0.1)
    {
        sensor->SetScale(magnitude, magnitude);
        sensor->SetHead(20.0, 5.0);
    }
    else
    {
        sensor->SetScale(0.1, 0.1);
        sensor->SetHead(0.0, 0.0);
    }
    sensor->SetRotation(dir);
}

void CKolliView::Flush3D()
{
    if (m_b3DPending && Is3DOn())
    {
        View3D::UpdateVehiclePositions(View3D::Scene());
    }
    m_b3DPending = false;
}

void CKolliView::BroadcastKolliTime()
{
    if (m_pDaten)
    {
        // Truncated to whole milliseconds, with a margin far below a millisecond: run times are sums of steps, and
        // a plain truncation would send 4.007 s (4006.9999... ms in floating point) as 4006.
        const auto ms = static_cast<uint32_t>(static_cast<long long>(
            std::trunc(m_pKolliDat->m_tSim * 1000.0 + std::copysign(1e-6, m_pKolliDat->m_tSim))));
        m_pDaten->BroadcastMessage(UM_KOLLI_TIME_CHANGED, static_cast<WPARAM>(-1), static_cast<LPARAM>(ms), this);
    }
}

void CKolliView::FillSensorRecord(int i)
{
    double* rec = m_SensDat[i];
    const CKolliDat& kd = *m_pKolliDat;
    const Kollisionsdaten* akt = kd.pAkt;
    const int p = akt ? akt->GetFzg_i(i) : -1;
    if (!m_bRechenweise23 && akt && p >= 0 && m_tSensor == akt->mZeit)
    {
        const KolliTeilnehmer& t = akt->mTeil[p];
        rec[0] = m_tAkt;
        rec[1] = t.mX;
        rec[2] = t.mY;
        rec[3] = rec[4] = rec[5] = 0.0;
        rec[6] = t.mGierWinkel;
        rec[7] = t.mVNach * std::cos(t.mKursNach);
        rec[8] = t.mVNach * std::sin(t.mKursNach);
        rec[9] = 0.0;
        rec[10] = t.mGierNach;
        rec[11] = t.mDeltaV;
        rec[12] = t.mEES;
        const double winkel = kd.m_SimFzg[i].mGierWinkel;
        rec[13] = t.mImpuls * std::cos(winkel);
        rec[14] = t.mImpuls * std::sin(winkel);
    }
    else if (m_tSensor == 0.0 && m_pDaten)
    {
        const auto& b = m_pDaten->mSimuBasis;
        rec[0] = m_tAkt;
        rec[1] = b[CKesData::SimuX][i];
        rec[2] = b[CKesData::SimuY][i];
        rec[3] = rec[4] = rec[5] = 0.0;
        rec[6] = b[CKesData::SimuGierWinkel][i];
        const double v = b[CKesData::SimuGeschw][i];
        const double kurs = b[CKesData::SimuKurs][i] * kPi / 180.0;
        rec[7] = v * std::cos(kurs);
        rec[8] = v * std::sin(kurs);
        rec[9] = rec[10] = rec[11] = 0.0;
        rec[12] = b[CKesData::SimuStartZeit][i];
        rec[13] = rec[14] = 0.0;
    }
    rec[15] = 0.0;
}

void CKolliView::UpdateVehicleAtTime(double t, int i)
{
    CKolliDat& kd = *m_pKolliDat;
    if (kd.m_bSilent || !Valid(i) || !m_pDaten)
    {
        return;
    }
    CKolliFrame* frame = GetKolliFrame();
    if (frame)
    {
        frame->ShowTimeSeconds(t);
    }
    m_tSensor = t;
    const auto ms = static_cast<long long>(t * 1000.0);
    if (SimulKurven.IsOpen())
    {
        m_pDaten->BroadcastMessage(UM_KOLLI_TIME_CHANGED, static_cast<WPARAM>(i), static_cast<LPARAM>(ms), this);
    }
    if (t > m_pDaten->m_dKolliLaufEnde)
    {
        m_pDaten->m_dKolliLaufEnde = t;
        if (frame)
        {
            frame->SetTimeRange(0.0, static_cast<double>(ms));
        }
    }
    if (frame)
    {
        frame->ShowTime(static_cast<double>(ms));
    }
    SwitchOutline(i, m_tSensor);
    if (m_bSimuKoordVisible)
    {
        FillSimuKoord(i, t);
    }
    if (m_bSensKoordVisible && m_pSensor[i] && m_pSensor[i]->IsVisible())
    {
        FillSensorRecord(i);
        PointSensorArrow(i);
        CSensKoord::Werte werte;
        std::copy(m_SensDat[i] + 16, m_SensDat[i] + 24, werte.begin());
        m_pDaten->m_SensKoord.FillSensData(t, i, werte);
    }
    PlaceBodyFromSim(i);

    if (Is3DOn())
    {
        C3D_Engine* scene = View3D::Scene();
        View3D::UpdateTimeAndLamps(scene, static_cast<int>(ms));
        const SimFzgDaten& sim = kd.m_SimFzg[i];
        MovieFzg3D pose;
        const CMvTransf body = BodyTransfFromSim(i);
        pose.X = body.GetOrigin().x;
        pose.Y = body.GetOrigin().y;
        pose.heading = sim.mGierWinkel;
        pose.sinHeading = std::sin(sim.mGierWinkel);
        pose.cosHeading = std::cos(sim.mGierWinkel);
        // The scene is level: the body's middle stands its loaded centre of gravity's height above the ground, and
        // each wheel touches the ground where the view shows it (the 3D wheel slots in the movie's order).
        pose.Z = m_pKfz[i] ? m_pKfz[i]->mSchwerpunktBeladen[2] * 100.0 : 0.0;
        static constexpr int kSlotWheel[kRaeder] = {3, 0, 2, 1, 5, 4, 7, 6, 9, 8};
        for (int s = 0; s < kRaeder; ++s)
        {
            if (const CMvWheel* wheel = m_pFzgRad[i][kSlotWheel[s]])
            {
                const MvPoint p = body.DirectTransf(wheel->GetOrigin());
                pose.wheels[static_cast<size_t>(s)] = MovieVec3{p.x, p.y, 0.0};
            }
        }
        if (!kd.m_bFestHindernis[i] && m_pKfz[i])
        {
            const double front = m_pKfz[i]->mRadRadiusVorn;
            const double rear = m_pKfz[i]->mRadRadiusHinten;
            for (int w = 0; w < 4; ++w)
            {
                const double r = w < 2 ? front : rear;
                pose.wheelAngles[static_cast<size_t>(w)] = r > 0.0 ? NormalizeAngle(false, -sim.mWeg / r) : 0.0;
            }
        }
        View3D::UpdateVehicleAtTime(m_pDaten, i, t, pose);
        m_b3DPending = true;
        if (i == LetztesAktivesFzg())
        {
            Flush3D();
        }
    }
}

CMvDummyFzg* CKolliView::GetStrobe(int k) const
{
    return k >= 0 && k < GetStrobeCount() ? m_Strobes[static_cast<size_t>(k)].get() : nullptr;
}

void CKolliView::DestroyStrobes()
{
    if (m_bStrobesInserted)
    {
        RemoveStrobes(GetMvList());
    }
    m_Strobes.clear();
    m_StroboModell.clear();
}

void CKolliView::BuildStrobes()
{
    DestroyStrobes();
    if (!IsStrobesEnabled() || !m_pDaten)
    {
        return;
    }
    for (auto& list : m_StroboListen)
    {
        list.clear();
    }
    m_nStroboAnzahl.fill(0);
    RunSilent(m_pDaten->m_dKolliAnzeigeZeit, true, &m_StroboListen, false);
    int last = -1;
    bool modell = false;
    for (int i = 0; i < kFzg; ++i)
    {
        if (!m_pKolliDat->m_bFzgAktiv[i] || !m_pFzg[i])
        {
            continue;
        }
        for (const CMvTransf& t : m_StroboListen[static_cast<size_t>(i)])
        {
            auto image = std::make_unique<CMvDummyFzg>(m_pDaten, i, m_pFzg[i]->GetName());
            image->SetParent(GetBackgroundObj());
            image->SetTransf(t);
            image->ClearWorkMode(CMvObject::WorkModeHidden);
            if (i != last)
            {
                modell = false;
                last = i;
            }
            image->SetModellUmriss(modell);
            image->BuildKontur(BodyContour(i, m_pKolliDat->m_KonturPts[i]));
            image->GetPaintAttr().SetFgRGBColor(m_pDaten->GetColor(kFzgColorIdx + i));
            image->SetVisible(TRUE);
            image->GetPaintAttr().SetPenStyle(KesCfg.mStrobosDashed ? CMvPaintAttr::PenDot : CMvPaintAttr::PenSolid);
            image->GetPaintAttr().SetWidthcm(m_pFzg[i]->GetPaintAttr().GetWidthcm());
            image->GetPaintAttr().SetPenWidth(m_pFzg[i]->GetPaintAttr().GetPenWidth());
            image->SetParent(nullptr);
            image->SetWorkMode(2048);
            image->ErzwingeUmriss(modell, 1);
            m_StroboModell.push_back(modell);
            m_Strobes.push_back(std::move(image));
        }
    }
}

void CKolliView::InsertStrobes(CMvList* pList)
{
    if (!m_pGrid && GetMvList())
    {
        // By its id: the movie's background objects taken over may bring a grid of their own.
        m_pGrid = DYNAMIC_DOWNCAST(CMvGrid, GetMvList()->FindByObjId(kGridId));
    }
    if (IsStrobesEnabled() && pList)
    {
        for (auto& image : m_Strobes)
        {
            image->SetParent(m_pGrid);
            pList->Add(image.get());
        }
    }
    m_bStrobesInserted = true;
}

void CKolliView::RemoveStrobes(CMvList* pList)
{
    if (IsStrobesEnabled() && pList)
    {
        for (auto& image : m_Strobes)
        {
            image->SetParent(nullptr);
            pList->Remove(image.get(), false);
        }
    }
    m_bStrobesInserted = false;
}

void CKolliView::PaintXtra(CMvDC& dc)
{
    if (!m_bPrinting || !m_pDaten)
    {
        return;
    }
    cairo_t* cr = dc.GetCairo();
    const double w = m_PageSize.cx;
    const double h = m_PageSize.cy;
    // The inner frame at the margin percentage of the page; the title block and legend go under it.
    const double m = std::clamp(KesCfg.mDiagrammDruckRand, 0.0, 40.0) / 100.0;
    // Whole device units plus a half, so that the one-unit frame line covers whole pixels of a preview.
    const double left = std::floor(w * m) + 0.5;
    const double right = std::floor(w * (1.0 - m)) + 0.5;
    const double top = std::floor(h * m) + 0.5;
    const double bottom = std::floor(h * (1.0 - m) - h * 0.14) + 0.5;
    const COLORREF brush = KesCfg.mDruckRandFarbe;
    const COLORREF pen = KesCfg.mDruckRahmenFarbe;
    const auto setRgb = [cr](COLORREF c)
    { cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0); };
    cairo_save(cr);
    cairo_identity_matrix(cr);
    setRgb(brush);
    cairo_rectangle(cr, 0, 0, w, top);
    cairo_rectangle(cr, 0, bottom, w, h - bottom);
    cairo_rectangle(cr, 0, 0, left, h);
    cairo_rectangle(cr, right, 0, w - right, h);
    cairo_fill(cr);
    setRgb(pen);
    cairo_set_line_width(cr, 1.0);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_stroke(cr);
    cairo_restore(cr);

    // The title block: the left three quarters hold the user and the view's title, the middle field and the
    // scale, and the legend; the right quarter the report field and, in a box, the notes of the print options.
    const double text = std::max(8.0, h * 0.018);
    const double split = left + (right - left) * 0.75;
    const CMvPrtOptDlg* options = GetPrtOptDlg();
    dc.SetPaint(CMvPaintAttr(), pen);
    CString title = KesCfg.GetUser();
    dc.DrawTextAtDevice(MvPoint{left + 4.0, bottom + text * 1.2}, title, text, "", true, 0);
    dc.DrawTextAtDevice(MvPoint{left + 4.0, bottom + text * 2.6}, KolliString(IDS_KOLLI_KOLLISION), text, "", true, 0);
    if (options && !options->GetDruckFeldMitte().IsEmpty())
    {
        dc.DrawTextAtDevice(MvPoint{(left + split) / 2.0, bottom + text * 2.6}, options->GetDruckFeldMitte(), text, "",
                            false, 1);
    }
    if (!options || options->GetMassstab())
    {
        const double scale = GetPrinterScale();
        CString massstab;
        if (scale > 1.0)
        {
            massstab.Format("%s %i : %i", MovieString(IDS_MASSSTAB).GetString(), static_cast<int>(std::lround(scale)),
                            1);
        }
        else
        {
            massstab.Format("%s %i : %i", MovieString(IDS_MASSSTAB).GetString(), 1,
                            static_cast<int>(std::lround(scale > 0.0 ? 1.0 / scale : 1.0)));
        }
        dc.DrawTextAtDevice(MvPoint{(left + split) / 2.0, bottom + text * 1.2}, massstab, text, "", false, 1);
    }
    const double pageBottom = std::floor(h * (1.0 - m)) + 0.5;
    if (options)
    {
        dc.DrawTextAtDevice(MvPoint{right - 4.0, bottom + text * 1.2}, options->GetDruckFeldGutachten(), text, "",
                            false, 2);
        const double boxTop = bottom + text * 2.0;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        setRgb(pen);
        cairo_set_line_width(cr, 1.0);
        cairo_rectangle(cr, split, boxTop, right - split, pageBottom - boxTop);
        cairo_stroke(cr);
        cairo_restore(cr);
        // The notes line by line from the top of their box, as far as the box reaches.
        const std::string notes = options->GetDruckNotizen().GetString();
        double y = boxTop + text * 1.2;
        for (size_t from = 0; from <= notes.size() && y < pageBottom; y += text * 1.2)
        {
            const size_t at = notes.find('\n', from);
            const std::string line = notes.substr(from, at == std::string::npos ? std::string::npos : at - from);
            dc.DrawTextAtDevice(MvPoint{split + 4.0, y}, line.c_str(), text, "", false, 0);
            if (at == std::string::npos)
            {
                break;
            }
            from = at + 1;
        }
    }
    // The legend: two vehicles per row, vehicles 1 to 8 in the first two rows, 9 to 16 in the next two; a vehicle
    // that takes no part leaves its cell empty.
    const double cellW = (split - left) / 4.0;
    for (int i = 0; i < kFzg; ++i)
    {
        if (m_pDaten->UPa(i).mEin == 0)
        {
            continue;
        }
        const int row = i / 4;
        const int col = i % 4;
        CString cell;
        cell.Format("%i: %s", i + 1, m_pDaten->KfzDat(i).mName.GetString());
        const MvPoint at{left + col * cellW + 4.0, bottom + text * (4.0 + 1.3 * row)};
        dc.SetPaint(CMvPaintAttr(), m_pDaten->GetColor(kFzgColorIdx + i));
        dc.DrawTextAtDevice(at, cell, text, "", false, 0);
    }
}
