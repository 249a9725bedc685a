// The collision optimiser's objects in the movie view: the collision and end positions of a collision pair, the
// start tangent, the overlap of the two outlines in their collision positions, the centre-of-gravity ellipse and the
// picture of a chosen solution. The optimiser places them through the scene view's overlay operations and reads
// the user's edits back; every object belongs to the view's object list once added.
#include "app/views2d/movie_overlap.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/movie_view_constants.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/mfc/afx.h"

#include <cmath>
#include <numbers>

namespace
{
// Work-mode bits the optimiser's objects are created with (see the view's overlay convention).
constexpr DWORD kOptiCreateSet = 0x80800;
constexpr DWORD kSolutionClear = 0x11805C;
constexpr DWORD kStrobeClear = 0x1180FC;
constexpr DWORD kTangentClear = 0x15C040;
constexpr DWORD kSolutionTangentClear = 0x15C05F;
constexpr DWORD kUeberlappClear = 0x11806C;
// The friction cone of the tangents shows a friction value of 0.5.
const double kKegel = std::atan(0.5);

int FzgOf(long long veh)
{
    return veh < 0 || veh >= CKesData::kFahrzeuge ? 0 : static_cast<int>(veh);
}

COLORREF FzgColorIdx(int veh)
{
    return static_cast<COLORREF>(KES_COLOR_FZG_FIRST) + static_cast<COLORREF>(veh);
}

// Applies creation bits and takes the visibility from them.
void ApplyBits(CMvObject* obj, DWORD clear, DWORD set)
{
    obj->ClearWorkMode(clear);
    obj->SetWorkMode(set);
    obj->SetVisible(CMovieView::IsOverlayHidden(obj) ? FALSE : TRUE);
}

// The vehicle's contour points (vehicle coordinates), the outline its position pictures show.
std::vector<MvPoint> Kontur(const CKesData* data, int veh)
{
    std::vector<MvPoint> points;
    if (data)
    {
        const CKfzDaten& kfz = data->KfzDat(veh);
        for (int i = 0; i < kOutlinePoints; ++i)
        {
            points.push_back(MvPoint{kfz.mKontur[i][0], kfz.mKontur[i][1]});
        }
    }
    return points;
}

} // namespace

void CMovieView::ShowOverlay(CMvObject* pObj, bool show)
{
    if (!pObj)
    {
        return;
    }
    if (show)
    {
        pObj->ClearWorkMode(kOverlayHidden);
    }
    else
    {
        pObj->SetWorkMode(kOverlayHidden);
    }
    pObj->SetVisible(show ? TRUE : FALSE);
}

bool CMovieView::IsOverlayHidden(const CMvObject* pObj)
{
    return pObj->HasWorkMode(0x0C);
}

template <class T> void CMovieView::DropOverlay(T*& slot)
{
    if (slot)
    {
        slot->SetWorkMode(kGoing);
        Remove(slot);
        slot = nullptr;
    }
}

CMvDummyFzg* CMovieView::NewPosDummy(int veh, const CString& name, MvPoint pos, double rot, int penWidth, int penStyle,
                                     DWORD clearBits, DWORD setBits)
{
    auto* dummy = new CMvDummyFzg(Data(), veh, name);
    dummy->BuildKontur(Kontur(Data(), veh));
    if (CMvObject* background = GetBackgroundObj())
    {
        dummy->SetParent(background);
    }
    CMvPaintAttr& attr = dummy->GetPaintAttr();
    attr.SetFgColorIdx(static_cast<int>(FzgColorIdx(veh)));
    attr.SetWidthcm(0.0);
    attr.SetPenWidth(penWidth);
    if (penStyle >= 0)
    {
        attr.SetPenStyle(penStyle);
    }
    // A new overlay starts hidden; its creation bits say whether it shows.
    dummy->SetWorkMode(kOverlayHidden);
    ApplyBits(dummy, clearBits, setBits);
    Add(dummy);
    dummy->Build();
    dummy->SetTransf(CMvTransf(pos, rot));
    return dummy;
}

CMvTangente* CMovieView::NewTangente(const CString& name, double scale, double length, COLORREF colour, DWORD clearBits,
                                     DWORD setBits, MvPoint pos, double rot)
{
    auto* tangent = new CMvTangente(Data(), name);
    if (CMvObject* background = GetBackgroundObj())
    {
        tangent->SetParent(background);
    }
    tangent->SetScale(scale, 1.0);
    tangent->SetShape(length, std::numbers::pi / 2.0, kKegel);
    tangent->GetPaintAttr().SetFgRGBColor(colour);
    tangent->SetWorkMode(kOverlayHidden);
    ApplyBits(tangent, clearBits, setBits);
    tangent->SetShowIn3D(false);
    Add(tangent);
    tangent->SetOrigin(pos);
    tangent->SetRotation(rot);
    return tangent;
}

void CMovieView::ShowAnfPos(long long veh1, MvPoint pos1, double rot1, long long veh2, MvPoint pos2, double rot2,
                            MvPoint tanPos, double tanRot, int sichtbar, int modus)
{
    CMvDummyFzg*& first = m_pAnfPos[0];
    CMvDummyFzg*& second = m_pAnfPos[1];
    if (first && second && m_pAnfTangente && (modus == 0 || modus == 1))
    {
        for (CMvObject* obj :
             {static_cast<CMvObject*>(first), static_cast<CMvObject*>(second), static_cast<CMvObject*>(m_pAnfTangente)})
        {
            ShowOverlay(obj, modus == 0);
        }
        if (modus == 0)
        {
            UpdateUeberlapp();
        }
        return;
    }
    HideAnfPos();
    const int width = KesCfg.mLinienstaerkeFzg;
    const long long veh[2] = {veh1, veh2};
    const MvPoint pos[2] = {pos1, pos2};
    const double rot[2] = {rot1, rot2};
    for (int side = 0; side < 2; ++side)
    {
        const int n = FzgOf(veh[side]);
        CMvDummyFzg* dummy = NewPosDummy(n, MovieString(IDS_OPTI_KOLPOS, n + 1), pos[side], rot[side], width, -1,
                                         kCreateClear, kOptiCreateSet);
        if (sichtbar == 1)
        {
            ShowOverlay(dummy, true);
        }
        dummy->SetEvent(CMvObject::EventMoved, &CMovieView::OnAnfPosEvent);
        dummy->SetEvent(CMvObject::EventDragged, &CMovieView::OnAnfPosEvent);
        m_pAnfPos[side] = dummy;
    }

    auto* overlap = new CMvPoly(Data(), MovieString(IDS_OPTI_UEBERLAPP));
    overlap->SetWorkMode(kOverlayHidden);
    ApplyBits(overlap, kUeberlappClear, 0);
    CMvPaintAttr& attr = overlap->GetPaintAttr();
    attr.SetPenWidth(0);
    attr.SetWidthcm(0.0);
    attr.SetFgRGBColor(RGB(170, 170, 220));
    attr.SetBgRGBColor(RGB(230, 210, 245));
    attr.SetBrushStyle(CMvPaintAttr::BrushSolid);
    overlap->SetShowIn3D(false);
    if (CMvObject* background = GetBackgroundObj())
    {
        overlap->SetParent(background);
    }
    // Drawn after the vehicles, which were placed under the background before it, so it lies above filled ones.
    Add(overlap);
    m_pUeberlapp = overlap;

    m_pAnfTangente = NewTangente(CString(), 1.5, 200.0, kTangentGreen, kTangentClear, kOptiCreateSet, tanPos, tanRot);
    if (sichtbar == 0 && modus == 1)
    {
        m_pAnfTangente->SetEvent(CMvObject::EventMoved, &CMovieView::OnAnfTangenteEvent);
        m_pAnfTangente->SetEvent(CMvObject::EventDragged, &CMovieView::OnAnfTangenteEvent);
    }
    if (modus == 0)
    {
        ShowOverlay(first, true);
        ShowOverlay(second, true);
        ShowOverlay(m_pAnfTangente, true);
    }
    if (UpdateUeberlapp() == 0)
    {
        Redraw();
    }
}

void CMovieView::HideAnfPos()
{
    DropOverlay(m_pAnfPos[0]);
    DropOverlay(m_pAnfPos[1]);
    DropOverlay(m_pUeberlapp);
    DropOverlay(m_pAnfTangente);
    HideSchwerpunktEllipse();
    Redraw();
}

void CMovieView::ShowEndPos(long long veh1, MvPoint pos1, double rot1, long long veh2, MvPoint pos2, double rot2,
                            bool zeige1, bool zeige2, int modus)
{
    const bool zeige[2] = {zeige1, zeige2};
    if (m_pEndPos[0] && m_pEndPos[1] && (modus == 0 || modus == 1))
    {
        for (int side = 0; side < 2; ++side)
        {
            ShowOverlay(m_pEndPos[side], modus == 0 || zeige[side]);
        }
        return;
    }
    HideEndPos();
    const long long veh[2] = {veh1, veh2};
    const MvPoint pos[2] = {pos1, pos2};
    const double rot[2] = {rot1, rot2};
    for (int side = 0; side < 2; ++side)
    {
        const int n = FzgOf(veh[side]);
        m_pEndPos[side] = NewPosDummy(n, MovieString(IDS_OPTI_ENDLAGE, n + 1), pos[side], rot[side],
                                      KesCfg.mLinienstaerkeFzg + 1, CMvPaintAttr::PenDot, kCreateClear, kOptiCreateSet);
        if (modus == 0 || zeige[side])
        {
            ShowOverlay(m_pEndPos[side], true);
        }
    }
    Redraw();
}

void CMovieView::HideEndPos()
{
    DropOverlay(m_pEndPos[0]);
    DropOverlay(m_pEndPos[1]);
    Redraw();
}

int CMovieView::UpdateUeberlapp()
{
    if (!m_pAnfPos[0] || !m_pAnfPos[1])
    {
        return 0;
    }
    return Ueberlapp(m_pAnfPos[0]->GetFzgNr(), m_pAnfPos[0]->GetOrigin(), m_pAnfPos[0]->GetRotation(),
                     m_pAnfPos[1]->GetFzgNr(), m_pAnfPos[1]->GetOrigin(), m_pAnfPos[1]->GetRotation(), true, true);
}

int CMovieView::Ueberlapp(int a, MvPoint posA, double rotA, int b, MvPoint posB, double rotB, bool grenzGeraden,
                          bool withTangent)
{
    CKesData* data = Data();
    if (!data || a < 0 || b < 0)
    {
        return 0;
    }
    const MovieUeberlapp u = BerechneUeberlapp(data->KfzDat(a), posA, rotA, data->KfzDat(b), posB, rotB, grenzGeraden);
    if (!u.beruehren)
    {
        // Apart: no overlap. The solution's picture keeps what it showed.
        if (withTangent && m_pUeberlapp)
        {
            m_pUeberlapp->RemoveAllPoints();
        }
        return 0;
    }
    if (withTangent && m_pAnfTangente && !m_bTangentePlatziert && u.fall >= 0)
    {
        m_pAnfTangente->SetOrigin(u.mitte);
        if (u.P.x - u.Q.x != 0.0)
        {
            m_pAnfTangente->SetRotation(std::atan((u.P.y - u.Q.y) / (u.P.x - u.Q.x)));
        }
        m_pAnfTangente->Invalidate();
        m_bTangentePlatziert = 1;
        m_bTangenteVerschoben = 0;
    }
    if (m_pUeberlapp)
    {
        CMvPoly& poly = *m_pUeberlapp;
        if (!u.flaeche.empty())
        {
            poly.RemoveAllPoints();
            poly.StartSegment(u.flaeche.front());
            for (size_t k = 1; k < u.flaeche.size(); ++k)
            {
                poly.AppendPoint(u.flaeche[k]);
            }
        }
        m_pUeberlapp->ClosePoly(this, 1);
        m_pUeberlapp->SetTransf(CMvTransf());
        m_pUeberlapp->Invalidate();
    }
    Redraw();
    return 1;
}

int CMovieView::Read_Opti_AnfPos(MvPoint& pos1, double& rot1, MvPoint& pos2, double& rot2, MvPoint& tanPos,
                                 double& tanRot, CPath& poly, int& verschoben)
{
    if (!m_pAnfPos[0] || !m_pAnfPos[1])
    {
        return 0;
    }
    if (UpdateUeberlapp() == 0)
    {
        AfxMessageBox(MovieString(IDS_OPTI_KEIN_UEBERLAPP), MB_OK);
        return 0;
    }
    pos1 = m_pAnfPos[0]->GetOrigin();
    rot1 = m_pAnfPos[0]->GetRotation();
    pos2 = m_pAnfPos[1]->GetOrigin();
    rot2 = m_pAnfPos[1]->GetRotation();
    if (m_pAnfTangente)
    {
        tanPos = m_pAnfTangente->GetOrigin();
        tanRot = m_pAnfTangente->GetRotation();
    }
    if (m_pUeberlapp)
    {
        poly.Clear();
        const CPath& path = m_pUeberlapp->GetPath();
        for (int i = 1; i < path.GetNodeCount(); ++i)
        {
            poly.AddNode(path.GetNode(i));
        }
    }
    verschoben = m_bTangenteVerschoben;
    return 1;
}

int CMovieView::Read_Opti_EndPos(MvPoint& pos1, double& rot1, MvPoint& pos2, double& rot2)
{
    if (!m_pEndPos[0] || !m_pEndPos[1])
    {
        return 0;
    }
    pos1 = m_pEndPos[0]->GetOrigin();
    rot1 = m_pEndPos[0]->GetRotation();
    pos2 = m_pEndPos[1]->GetOrigin();
    rot2 = m_pEndPos[1]->GetRotation();
    return 1;
}

void CMovieView::OptiFzgChanged(int seite, int fzg)
{
    if (seite != 0 && seite != 1)
    {
        return;
    }
    const int n = FzgOf(fzg);
    struct Slot
    {
        CMvDummyFzg*& dummy;
        UINT name;
        int penWidth;
        int penStyle;
        bool collision;
    };
    Slot slots[] = {
        {m_pAnfPos[seite], IDS_OPTI_KOLPOS, KesCfg.mLinienstaerkeFzg, -1, true},
        {m_pEndPos[seite], IDS_OPTI_ENDLAGE, KesCfg.mLinienstaerkeFzg + 1, CMvPaintAttr::PenDot, false},
    };
    for (Slot& slot : slots)
    {
        CMvDummyFzg* old = slot.dummy;
        if (!old)
        {
            continue;
        }
        const CMvTransf place = old->GetTransf();
        const bool hidden = IsOverlayHidden(old);
        CMvObject* parent = old->GetParent();
        DropOverlay(slot.dummy);

        auto* dummy = new CMvDummyFzg(Data(), n, MovieString(slot.name, n + 1));
        dummy->BuildKontur(Kontur(Data(), n));
        dummy->SetParent(parent);
        CMvPaintAttr& attr = dummy->GetPaintAttr();
        attr.SetFgColorIdx(static_cast<int>(FzgColorIdx(n)));
        attr.SetWidthcm(0.0);
        attr.SetPenWidth(slot.penWidth);
        if (slot.penStyle >= 0)
        {
            attr.SetPenStyle(slot.penStyle);
        }
        dummy->SetWorkMode(kOverlayHidden);
        ApplyBits(dummy, kCreateClear, 0x80000);
        ShowOverlay(dummy, !hidden);
        Add(dummy);
        dummy->Build();
        dummy->SetTransf(place);
        if (slot.collision)
        {
            dummy->SetEvent(CMvObject::EventMoved, &CMovieView::OnAnfPosEvent);
            dummy->SetEvent(CMvObject::EventDragged, &CMovieView::OnAnfPosEvent);
        }
        slot.dummy = dummy;
    }
}

bool CMovieView::ShowLoesungsPos(long long veh1, MvPoint end1, double endRot1, long long veh2, MvPoint end2,
                                 double endRot2, bool zeigeKolPos, MvPoint kol1, double kolRot1, MvPoint kol2,
                                 double kolRot2, bool zeigeTangente, MvPoint tanPos, double tanRot,
                                 std::vector<OptiSekKol> sekKol, std::vector<OptiBremsSpuren> bremsSpuren,
                                 bool zeigeBremsSpuren, std::vector<OptiStrobos> strobos1,
                                 std::vector<OptiStrobos> strobos2, bool zeigeStrobos, bool zeigeUeberlapp)
{
    HideLoesungsPos();
    const int width = KesCfg.mLinienstaerkeFzg;
    const int veh[2] = {FzgOf(veh1), FzgOf(veh2)};
    const MvPoint end[2] = {end1, end2};
    const double endRot[2] = {endRot1, endRot2};
    for (int side = 0; side < 2; ++side)
    {
        m_pLoesungEndPos[side] =
            NewPosDummy(veh[side], MovieString(IDS_OPTI_LOESUNG_ENDLAGE, veh[side] + 1), end[side], endRot[side],
                        width + 2, CMvPaintAttr::PenDashDot, kSolutionClear, kOptiCreateSet);
    }
    if (zeigeTangente)
    {
        m_pLoesungTangente = NewTangente(MovieString(IDS_OPTI_LOESUNG_TANGENTE), 1.0, 200.0, RGB(20, 20, 148),
                                         kSolutionTangentClear, kOptiCreateSet, tanPos, tanRot);
    }
    const MvPoint kol[2] = {kol1, kol2};
    const double kolRot[2] = {kolRot1, kolRot2};
    if (zeigeKolPos)
    {
        for (int side = 0; side < 2; ++side)
        {
            const CMvDummyFzg* own = m_pAnfPos[side];
            // The optimiser's own collision position in the same place is not drawn twice.
            if (own && own->GetOrigin().x == kol[side].x && own->GetOrigin().y == kol[side].y &&
                own->GetRotation() == kolRot[side])
            {
                continue;
            }
            m_pLoesungAnfPos[side] = NewPosDummy(veh[side], MovieString(IDS_OPTI_LOESUNG_KOLPOS, veh[side] + 1),
                                                 kol[side], kolRot[side], width + 1, 4, kSolutionClear, kOptiCreateSet);
            m_pLoesungAnfPos[side]->SetShowIn3D(false);
        }
    }
    ShowAnfPosObjects(zeigeKolPos ? 1 : 0);

    if (!sekKol.empty())
    {
        // Secondary collisions are drawn as plain outlines whatever the vehicles' settings.
        const bool filled = KesCfg.mFzgAusgefuellt;
        const BYTE outlineOption = KesCfg.mUmrissFzg;
        KesCfg.mFzgAusgefuellt = false;
        KesCfg.mUmrissFzg = 0;
        for (int side = 0; side < 2; ++side)
        {
            int k = 0;
            for (const OptiSekKol& record : sekKol)
            {
                ++k;
                CMvDummyFzg* dummy = NewPosDummy(
                    veh[side], MovieString(IDS_OPTI_SEKKOL, k, veh[side] + 1), side == 0 ? record.Pos1 : record.Pos2,
                    side == 0 ? record.Rot1 : record.Rot2, 0, CMvPaintAttr::PenDot, kSolutionClear, kOptiCreateSet);
                // The record's outline replaces the vehicle's.
                const MvPoint* points = side == 0 ? record.Umriss1 : record.Umriss2;
                dummy->BuildKontur(std::vector<MvPoint>(points, points + CKolliOptiUserEingaben::kUmrissPunkte));
                dummy->SetShowIn3D(false);
                dummy->Invalidate();
                m_SekKolFzg[side].push_back(dummy);
            }
        }
        int k = 0;
        for (const OptiSekKol& record : sekKol)
        {
            CMvTangente* tangent =
                NewTangente(MovieString(IDS_OPTI_SEKKOL_TANGENTE, ++k), 1.0, 150.0, kTangentGreen,
                            kSolutionTangentClear, kOptiCreateSet, record.TangentePos, record.TangenteRot);
            tangent->GetPaintAttr().SetPenStyle(CMvPaintAttr::PenDash);
            tangent->GetPaintAttr().SetPenWidth(0);
            m_SekKolTangenten.push_back(tangent);
        }
        KesCfg.mFzgAusgefuellt = filled;
        KesCfg.mUmrissFzg = outlineOption;
    }

    if (zeigeUeberlapp)
    {
        Ueberlapp(veh[0], kol1, kolRot1, veh[1], kol2, kolRot2, false, false);
    }

    if (zeigeStrobos)
    {
        const std::vector<OptiStrobos>* strobos[2] = {&strobos1, &strobos2};
        for (int side = 0; side < 2; ++side)
        {
            int i = 0;
            for (const OptiStrobos& record : *strobos[side])
            {
                CString name;
                name.Format("Strobos %i, %i", ++i, veh[side] + 1);
                CMvDummyFzg* dummy = NewPosDummy(veh[side], name, record.Pos, record.Rot, 0, CMvPaintAttr::PenDash,
                                                 kStrobeClear, kOptiCreateSet);
                dummy->SetShowIn3D(false);
                m_Strobos[side].push_back(dummy);
            }
        }
    }

    if (zeigeBremsSpuren)
    {
        CKesData* data = Data();
        int i = 0;
        for (const OptiBremsSpuren& record : bremsSpuren)
        {
            const int n = FzgOf(record.Fzg);
            CString name;
            name.Format("Bsp %i, %i", ++i, n + 1);
            auto* mark = new CMvPoly(data, name);
            if (CMvObject* background = GetBackgroundObj())
            {
                mark->SetParent(background);
            }
            CMvPaintAttr& attr = mark->GetPaintAttr();
            attr.SetFgColorIdx(static_cast<int>(FzgColorIdx(n)));
            int markWidth = 1;
            if (KesCfg.mBreiteSpuren && data)
            {
                const CKfzDaten& kfz = data->KfzDat(n);
                markWidth = static_cast<int>(100.0 * (record.Achse >= 2 ? kfz.mRadBreiteHinten : kfz.mRadBreiteVorn));
            }
            // Marks are as wide in the scene as the tyre, else one centimetre.
            attr.SetWidthcm(markWidth);
            attr.SetPenWidth(markWidth);
            attr.SetPenStyle(CMvPaintAttr::PenSolid);
            attr.SetBrushStyle(CMvPaintAttr::BrushNull);
            mark->SetWorkMode(kOverlayHidden);
            ApplyBits(mark, kStrobeClear, kOptiCreateSet);
            Add(mark);
            mark->RemoveAllPoints();
            mark->StartSegment(record.StartPunkt);
            mark->AppendPoints(record.Punkte);
            mark->FinishPath();
            m_Bremsspuren.push_back(mark);
        }
    }
    Redraw();
    return false;
}

bool CMovieView::HideLoesungsPos()
{
    DropOverlay(m_pLoesungEndPos[0]);
    DropOverlay(m_pLoesungEndPos[1]);
    DropOverlay(m_pLoesungAnfPos[0]);
    DropOverlay(m_pLoesungAnfPos[1]);
    DropOverlay(m_pLoesungTangente);
    auto dropAll = [this](auto& list)
    {
        for (auto*& obj : list)
        {
            DropOverlay(obj);
        }
        list.clear();
    };
    dropAll(m_SekKolFzg[0]);
    dropAll(m_SekKolFzg[1]);
    dropAll(m_SekKolTangenten);
    dropAll(m_Strobos[0]);
    dropAll(m_Strobos[1]);
    dropAll(m_Bremsspuren);
    ShowAnfPosObjects(1);
    Redraw();
    return false;
}

void CMovieView::ShowAnfPosObjects(int flag)
{
    const BOOL visible = (flag & 0xFF) != 0 ? TRUE : FALSE;
    for (CMvObject* obj : {static_cast<CMvObject*>(m_pAnfPos[0]), static_cast<CMvObject*>(m_pAnfPos[1]),
                           static_cast<CMvObject*>(m_pAnfTangente), static_cast<CMvObject*>(m_pUeberlapp)})
    {
        if (obj)
        {
            obj->SetVisible(visible);
        }
    }
}

void CMovieView::OnAnfPosEvent(CMvView* pView, CMvObject* pObj)
{
    if (auto* view = dynamic_cast<CMovieView*>(pView); view && pObj)
    {
        view->RecalcUeberlapp();
    }
}

void CMovieView::OnAnfTangenteEvent(CMvView* pView, CMvObject* pObj)
{
    if (pView && pObj)
    {
        pView->OptiTangenteMoved();
    }
}

void CMovieView::ShowSchwerpunktEllipse(MvPoint centre, double a, double b, double rot, int modus)
{
    if (modus == 0 && m_pSchwerpunktEllipse)
    {
        m_pSchwerpunktEllipse->ClearWorkMode(0x1F);
        m_pSchwerpunktEllipse->SetVisible(TRUE);
        return;
    }
    DropOverlay(m_pSchwerpunktEllipse);
    auto* ellipse = new CMvRectangle(Data(), MovieString(IDS_OPTI_ELLIPSE));
    if (CMvObject* background = GetBackgroundObj())
    {
        ellipse->SetParent(background);
    }
    ellipse->SetShape(CMvRectangle::ShapeEllipse, 1.0, 1.0);
    CMvPaintAttr& attr = ellipse->GetPaintAttr();
    attr.SetFgRGBColor(KesCfg.mEllipsenFarbe);
    attr.SetWidthcm(0.0);
    attr.SetPenStyle(CMvPaintAttr::PenDot);
    attr.SetPenWidth(3);
    attr.SetBrushStyle(CMvPaintAttr::BrushNull);
    ellipse->SetWorkMode(kOverlayHidden);
    ApplyBits(ellipse, modus == 0 ? kCreateClear | 0x1F : kCreateClear, kOptiCreateSet);
    Add(ellipse);
    ellipse->SetShapeSize(a * 100.0, b * 100.0);
    ellipse->SetTransf(CMvTransf(centre, rot));
    m_pSchwerpunktEllipse = ellipse;
    Redraw();
}

void CMovieView::ReadSchwerpunktEllipse(double& a, double& b, double& rot, MvPoint& centre)
{
    if (!m_pSchwerpunktEllipse)
    {
        return;
    }
    const CMvTransf& place = m_pSchwerpunktEllipse->GetTransf();
    for (const CPath::Node& node : m_pSchwerpunktEllipse->GetPath().GetNodes())
    {
        if (node.kind == CPath::MARK)
        {
            a = node.x / 100.0 * place.GetScale().x;
            b = node.y / 100.0 * place.GetScale().y;
            break;
        }
    }
    rot = place.GetRotation();
    centre = place.GetOrigin();
}

void CMovieView::HideSchwerpunktEllipse()
{
    DropOverlay(m_pSchwerpunktEllipse);
    Redraw();
}
