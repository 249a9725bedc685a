// The view-angle links and mirror fields of the movie view: the sight-line objects that the view-angle evaluation
// asks for (a fixed view direction, a view toward the fixed point, a view toward another vehicle) and the fields of
// view of a vehicle's three mirrors. They are ordinary objects of the document's movie list, found again by id.
#include "app/ids/kes_ids.h"
#include "app/views2d/movie_strings.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/movie_view_constants.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_path_object.h"
#include "platform/kesmv/mv_sicht_lin.h"
#include "platform/mfc/afx.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double kDeg = std::numbers::pi / 180.0;
// Work-mode bits the links and fields clear: every lock (0x1F) and the hidden mark (0x40); the fixed-angle line
// also stays out of dialog lists (0x5F), the fixed-point line keeps its other locks (0x50).
constexpr DWORD kWinkelLinieFrei = 0x5F;
constexpr DWORD kPunktLinieFrei = 0x50;
constexpr DWORD kFesterPunktFrei = 0x40;
constexpr DWORD kSpiegelFrei = 0x7F;
// The settings hold no colour of their own for the fixed point: it is drawn in a plain red.
constexpr COLORREF kFesterPunktFarbe = RGB(255, 0, 0);
constexpr double kPfeilLaenge = 1000.0;
constexpr double kPfeilKopf = 100.0;
constexpr double kPfeilHalbwinkel = 15.0 * kDeg;

void BindSightEvents(CMvObject* pObj)
{
    for (const int e : {CMvObject::EventMoved, CMvObject::EventDragged, CMvObject::EventTurned})
    {
        pObj->SetEvent(e, &CMovieView::OnSichtLinEvent);
    }
}

CString Format(UINT id, int value)
{
    CString text;
    text.Format(MovieString(id), value);
    return text;
}
} // namespace

int CMovieView::SichtLinObjId(int n, int m)
{
    return n <= 7 && m <= 7 ? 1200 + 10 * n + m : 4100 + 10 * n + m;
}

MvPoint CMovieView::Augpunkt(int n, bool towardFzg) const
{
    CKesData* data = GetKesData();
    double* eye = data->mAugpunkt[n];
    if (eye[0] == 0.0 && eye[1] == 0.0)
    {
        const CKfzDaten& k = data->KfzDat(n);
        if (towardFzg)
        {
            eye[0] = -0.05 * k.mRadstand * 100.0;
            eye[1] = 0.25 * k.mBreite * 100.0;
        }
        else
        {
            eye[0] = 0.25 * k.mBreite * 100.0;
            eye[1] = 0.25 * k.mWeitereLaenge * 100.0;
        }
    }
    return MvPoint{eye[0], eye[1]};
}

LRESULT CMovieView::OnSichtlinienChanged(WPARAM wParam, LPARAM lParam)
{
    const int low = static_cast<int>(lParam & 0xFFFF);
    const int target = static_cast<int>((lParam >> 16) & 0xFFFF);
    const bool foveal = !IsFzg(low);
    const int n = foveal ? low - static_cast<int>(IDC_MV_SICHTWINKEL_FZG) : low;
    const BOOL show = wParam != 0 ? TRUE : FALSE;
    if (IsFzg(n) && GetKesData())
    {
        if (target == static_cast<int>(IDC_MV_SICHTWINKEL_WINKEL) + n)
        {
            SichtLinieWinkel(n, show);
        }
        else if (target == static_cast<int>(IDC_MV_SICHTWINKEL_PUNKT) + n)
        {
            SichtLiniePunkt(n, show);
        }
        else if (IsFzg(target))
        {
            SichtLinieFzg(n, target, show, foveal);
        }
    }
    OnStrobosChanged(static_cast<WPARAM>(n), 0);
    return 0;
}

void CMovieView::SichtLinieWinkel(int n, BOOL show)
{
    CKesData* data = GetKesData();
    const int id = static_cast<int>(IDC_MV_SICHTWINKEL_WINKEL) + n;
    auto* line = DYNAMIC_DOWNCAST(CMvSichtLin, FindObj(id));
    if (!line && !show)
    {
        Redraw();
        return;
    }
    if (!line)
    {
        line = new CMvSichtLin(data, "", n, -1);
        line->SetObjId(id);
        line->ClearWorkMode(kWinkelLinieFrei);
        CPath& path = line->GetPath();
        path.Clear();
        path.MoveTo(0.0, 0.0);
        path.LineTo(kPfeilLaenge, 0.0);
        const double back = kPfeilLaenge - kPfeilKopf * std::cos(kPfeilHalbwinkel);
        const double side = kPfeilKopf * std::sin(kPfeilHalbwinkel);
        path.MoveTo(kPfeilLaenge, 0.0);
        path.LineTo(back, side);
        path.LineTo(back, -side);
        path.CloseFigure();
        line->SetParent(m_pFzg[n]);
        line->SetOrigin(Augpunkt(n, false));
        line->GetPaintAttr().SetFgRGBColor(data->GetColor(KES_COLOR_FZG_FIRST + n));
        line->SetTarget(nullptr);
        Add(line, m_pFzg[n]);
    }
    line->Invalidate();
    const double angle = data->mSichtWinkel.mWinkel * kDeg;
    line->SetRotation(angle);
    line->SetPolar(kPfeilLaenge, angle);
    line->SetVisible(show);
    BindSightEvents(line);
    line->Invalidate();
    Redraw();
}

void CMovieView::SichtLiniePunkt(int n, BOOL show)
{
    CKesData* data = GetKesData();
    const int id = static_cast<int>(IDC_MV_SICHTWINKEL_PUNKT) + n;
    auto* line = DYNAMIC_DOWNCAST(CMvSichtLin, FindObj(id));
    if (!line && show)
    {
        line = new CMvSichtLin(data, MovieString(IDS_BLICKRICHTUNG), n, -1);
        line->SetObjId(id);
        line->ClearWorkMode(kPunktLinieFrei);
        line->SetParent(m_pFzg[n]);
        line->SetOrigin(Augpunkt(n, false));
        line->GetPaintAttr().SetFgRGBColor(data->GetColor(KES_COLOR_FZG_FIRST + n));
        Add(line, m_pFzg[n]);
        line->SetVisible(show);
    }
    CMvObject* point = FindObj(static_cast<int>(IDC_MV_FIXPUNKT_SICHT));
    if (!point && show)
    {
        auto* mark = new CMvPathObject(data, MovieString(IDS_FESTER_PUNKT));
        mark->SetObjId(static_cast<int>(IDC_MV_FIXPUNKT_SICHT));
        mark->ClearWorkMode(kFesterPunktFrei);
        static constexpr double kOutline[][2] = {{0, 0},       {40, 0},    {40, -100}, {140, -100}, {140, -140},
                                                 {40, -140},   {40, -240}, {0, -240},  {0, -140},   {-100, -140},
                                                 {-100, -100}, {0, -100},  {0, 0}};
        CPath& path = mark->GetPath();
        path.MoveTo(kOutline[0][0] - 20.0, kOutline[0][1] + 120.0);
        for (size_t i = 1; i < std::size(kOutline); ++i)
        {
            path.LineTo(kOutline[i][0] - 20.0, kOutline[i][1] + 120.0);
        }
        path.CloseFigure();
        path.MoveTo(-20.0, 0.0);
        path.LineTo(20.0, 0.0);
        path.MoveTo(0.0, -20.0);
        path.LineTo(0.0, 20.0);
        mark->SetParent(GetBackgroundObj());
        mark->GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushNull);
        mark->GetPaintAttr().SetFgRGBColor(kFesterPunktFarbe);
        Add(mark, GetBackgroundObj());
        point = mark;
    }
    if (line)
    {
        line->SetTarget(point);
        line->Invalidate();
        line->SetVisible(show);
        BindSightEvents(line);
        if (point)
        {
            point->Invalidate();
            point->SetVisible(show);
            BindSightEvents(point);
        }
    }
    if (point)
    {
        point->Invalidate();
        point->SetOrigin(MvPoint{data->mSichtWinkel.mPunktX * 100.0, data->mSichtWinkel.mPunktY * 100.0});
        point->Invalidate();
    }
    Redraw();
}

void CMovieView::PickPoint(MvPoint scenePoint)
{
    CMvView::PickPoint(scenePoint);
    CKesData* data = GetKesData();
    if (!data)
    {
        return;
    }
    if (CMvObject* point = FindObj(static_cast<int>(IDC_MV_FIXPUNKT_SICHT)))
    {
        point->Invalidate();
        point->SetOrigin(MvPoint{data->mSichtWinkel.mPunktX * 100.0, data->mSichtWinkel.mPunktY * 100.0});
        point->Invalidate();
    }
    data->SendBroadcastMessage(UM_TIME_CHANGED, static_cast<WPARAM>(data->mSichtWinkel.mBeobachter), 0,
                               GetParentFrame() ? GetParentFrame()->GetSafeHwnd() : HWND(nullptr));
}

void CMovieView::SichtLinieFzg(int n, int m, BOOL show, bool foveal)
{
    CKesData* data = GetKesData();
    const int id = foveal ? static_cast<int>(IDC_MV_SICHTWINKEL_FZG) + n : SichtLinObjId(n, m);
    auto* line = DYNAMIC_DOWNCAST(CMvSichtLin, FindObj(id));
    if (!line && !show)
    {
        return;
    }
    const bool created = !line;
    if (!line)
    {
        CString name;
        if (foveal)
        {
            name.Format("%i->%i'", n, m);
        }
        line = new CMvSichtLin(data, name, n, m);
        line->SetObjId(id);
        line->SetParent(m_pFzg[n]);
        line->SetOrigin(Augpunkt(n, true));
        line->GetPaintAttr().SetFgRGBColor(data->GetColor(KES_COLOR_FZG_FIRST + n));
        Add(line, m_pFzg[n]);
    }
    if (created || show)
    {
        if (line->GetTarget() != m_pFzg[m])
        {
            const CKfzDaten& k = data->KfzDat(m);
            line->SetFzg2(m);
            line->SetTarget(m_pFzg[m]);
            line->SetTargetPoint(
                MvPoint{(0.5 * k.mRadstand + k.mUeberhangVorn) * 100.0, foveal ? -0.5 * k.mBreite * 100.0 : 0.0});
        }
        BindSightEvents(line);
        line->Invalidate();
    }
    // A foveal line follows the message and the view-angle display either way: one the evaluation no longer asks
    // for must not stay drawn.
    if (foveal)
    {
        line->SetVisible(show && data->mSichtlinienAnzeigen ? TRUE : FALSE);
        line->Invalidate();
    }
    Redraw();
}

LRESULT CMovieView::OnSpiegelChanged(WPARAM wParam, LPARAM lParam)
{
    CKesData* data = GetKesData();
    const int n = static_cast<int>(wParam);
    const int kind = static_cast<int>(lParam);
    if (!data || !IsFzg(n))
    {
        return 0;
    }
    int id = 0;
    UINT nameId = 0;
    int shown = 0;
    switch (kind)
    {
    case CKesData::InnenSpiegel:
        id = InnenspiegelObjId(n), nameId = IDS_INNENSPIEGEL;
        break;
    case CKesData::AussenLinks:
        id = AussenspiegelLinksObjId(n), nameId = IDS_SPIEGEL_LINKS;
        break;
    case CKesData::AussenRechts:
        id = AussenspiegelRechtsObjId(n), nameId = IDS_SPIEGEL_RECHTS;
        break;
    default:
        break;
    }
    if (id != 0)
    {
        shown = data->mSpiegel[kind];
    }
    auto* field = DYNAMIC_DOWNCAST(CMvPathObject, id != 0 ? FindObj(id) : nullptr);
    if (!field)
    {
        if (!shown)
        {
            return 0;
        }
        field = new CMvPathObject(data, Format(nameId, n + 1));
        field->SetObjId(id);
        Add(field, m_pFzg[n]);
        field->GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushNull);
    }
    if (shown)
    {
        field->Invalidate();
        SpiegelFeld(*field, kind, data->mSpiegelParameter[kind]);
        field->SetOrigin(Augpunkt(n, false));
    }
    if (m_pFzg[n])
    {
        field->SetParent(m_pFzg[n]);
    }
    field->ClearWorkMode(kSpiegelFrei);
    field->GetPaintAttr().SetFgRGBColor(data->GetColor(KES_COLOR_FZG_FIRST + n));
    field->Invalidate();
    field->SetVisible(shown ? TRUE : FALSE);
    field->Invalidate();
    field->SetShowIn3D(false);
    Redraw();
    return 0;
}

void CMovieView::SpiegelFeld(CMvPathObject& field, int kind, const double* par)
{
    const double h = par[CKesData::SpBreite] / 2.0;
    const double x = par[CKesData::SpX];
    const double y = par[CKesData::SpY];
    const double reach = par[CKesData::SpSichtweite] * 100.0;
    MvPoint p1;
    MvPoint p2;
    double b = 0.0;
    double c = 0.0;
    if (kind == CKesData::AussenLinks)
    {
        const double a = par[CKesData::SpWinkel] * kDeg + std::numbers::pi / 2.0;
        p1 = MvPoint{x + h * std::cos(a), y + h * std::sin(a)};
        p2 = MvPoint{x - h * std::cos(a), y - h * std::sin(a)};
        b = std::numbers::pi - par[CKesData::SpGrenze2] * kDeg;
        c = -std::numbers::pi - par[CKesData::SpGrenze1] * kDeg;
    }
    else
    {
        const double a = std::numbers::pi / 2.0 - par[CKesData::SpWinkel] * kDeg;
        p1 = MvPoint{x + h * std::cos(a), h * std::sin(a) - y};
        p2 = MvPoint{x - h * std::cos(a), -y - h * std::sin(a)};
        b = par[CKesData::SpGrenze1] * kDeg + std::numbers::pi;
        c = par[CKesData::SpGrenze2] * kDeg - std::numbers::pi;
    }
    const MvPoint p0{p1.x + reach * std::cos(b), p1.y + reach * std::sin(b)};
    const MvPoint p3{p2.x + reach * std::cos(c), p2.y + reach * std::sin(c)};
    CPath& path = field.GetPath();
    path.Clear();
    path.MoveTo(p0.x, p0.y);
    path.LineTo(p1.x, p1.y);
    path.LineTo(p2.x, p2.y);
    path.LineTo(p3.x, p3.y);
    path.CloseFigure();
    path.MoveTo(0.0, 0.0);
    path.LineTo(p2.x, p2.y);
    path.MoveTo(0.0, 0.0);
    path.LineTo(p1.x, p1.y);
}

void CMovieView::OnSichtLinEvent(CMvView* pView, CMvObject* pObj)
{
    auto* view = DYNAMIC_DOWNCAST(CMovieView, pView);
    CKesData* data = view ? view->GetKesData() : nullptr;
    CMvList* list = view ? view->GetMvList() : nullptr;
    if (!data || !list || !pObj)
    {
        return;
    }
    const int c = static_cast<int>(data->mSichtWinkel.mBeobachter);
    view->SendMessage(UM_STROBOS_CHANGED, static_cast<WPARAM>(c), 0);
    auto* moved = DYNAMIC_DOWNCAST(CMvSichtLin, pObj);
    if (moved && IsFzg(moved->GetFzg1()))
    {
        const int e = moved->GetFzg1();
        const MvPoint eye = moved->GetOrigin();
        data->mAugpunkt[e][0] = eye.x;
        data->mAugpunkt[e][1] = eye.y;
        CUBEParameter& upa = data->UPa(e);
        upa.mFahrauftragAngewendet = 1;
        upa.mFahrauftragNeuAufbau = 0;
        upa.mFahrauftragWert = 0;
        data->SendBroadcastMessage(UM_WZDAT_CHANGED, static_cast<WPARAM>(e), 0, HWND(nullptr));
        // Every sight of the same driver starts at the same eye point, the mirror fields with them.
        for (int i = 0; i < list->GetCount(); ++i)
        {
            CMvObject* other = list->GetAt(i);
            auto* line = DYNAMIC_DOWNCAST(CMvSichtLin, other);
            const int id = other->GetObjId();
            const bool mirror =
                id == InnenspiegelObjId(e) || id == AussenspiegelLinksObjId(e) || id == AussenspiegelRechtsObjId(e);
            if (other == pObj || !((line && line->GetFzg1() == e) || mirror))
            {
                continue;
            }
            other->Invalidate();
            other->SetOrigin(eye);
            other->Invalidate();
        }
        if (const int f = moved->GetFzg2(); IsFzg(f))
        {
            data->mSichtEndpunkt[f][0] = moved->GetOrigin2().x;
            data->mSichtEndpunkt[f][1] = moved->GetOrigin2().y;
        }
    }
    if (!data->mSichtlinienAnzeigen || c == -1)
    {
        return;
    }
    const int id = pObj->GetObjId();
    if (id == static_cast<int>(IDC_MV_SICHTWINKEL_WINKEL) + c)
    {
        data->mSichtWinkel.mWinkel = pObj->GetRotation() * 57.29577951308232;
    }
    else
    {
        const int fixId = static_cast<int>(IDC_MV_FIXPUNKT_SICHT);
        const int linkId = static_cast<int>(IDC_MV_SICHTWINKEL_PUNKT) + c;
        CMvSichtLin* link = nullptr;
        CMvObject* fixPoint = nullptr;
        if (id == fixId)
        {
            link = DYNAMIC_DOWNCAST(CMvSichtLin, list->FindByObjId(linkId));
        }
        else if (id == linkId)
        {
            link = moved;
            CMvObject* candidate = list->FindByObjId(fixId);
            fixPoint = link && candidate == link->GetParent2() ? candidate : nullptr;
        }
        else
        {
            link = moved;
        }
        if (link && link->GetObjId() == linkId)
        {
            if (link == pObj && fixPoint)
            {
                // The fixed point takes up where the link's end was dragged to, so the link ends on it again.
                fixPoint->SetOrigin(fixPoint->GetTransf().DirectTransf(link->GetOrigin2()));
                link->SetOrigin2(MvPoint{});
            }
            MvPoint start;
            MvPoint end;
            CMvObject* grid = list->FindByObjId(kGridId);
            if (!grid)
            {
                return;
            }
            if (link->GetWorldLinkPoints(start, end))
            {
                const MvPoint p = grid->InverseWorldTransf(end);
                data->mSichtWinkel.mPunktX = p.x / 100.0;
                data->mSichtWinkel.mPunktY = p.y / 100.0;
            }
        }
    }
    data->SendBroadcastMessage(UM_TIME_CHANGED, static_cast<WPARAM>(c), 0,
                               view->GetParentFrame() ? view->GetParentFrame()->GetSafeHwnd() : HWND(nullptr));
}
