#include "app/views2d/movie_barrier.h"

#include "app/views2d/movie_strings.h"
#include "app/views2d/movie_view_constants.h"
#include "platform/basilo/colors.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/baum.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_view.h"

#include <cmath>

namespace
{
// The vehicles of a case; an object of another vehicle takes vehicle 0's outline and colour.
constexpr int kFzg = 16;
// Work-mode bits of the barrier objects: the bits that hide them (0x3C for the vehicle and the drawings, 0x3F for
// the rectangles, which are also locked against moving and turning while hidden), and those set at creation.
constexpr DWORD kHiddenDrawing = 0x3C;
constexpr DWORD kHiddenRect = 0x3F;
constexpr DWORD kCreateClearDrawing = 0x118043;
constexpr DWORD kCreateSet = 0x80000;
constexpr DWORD kChildClear = 0x14C0BC;

void SetHiddenBits(CMvObject* obj, DWORD bits, bool hidden)
{
    if (hidden)
    {
        obj->SetWorkMode(bits);
    }
    else
    {
        obj->ClearWorkMode(bits);
    }
    obj->SetVisible(hidden ? FALSE : TRUE);
}

CString DrawingFile(const char* name)
{
    return GetRootDirectory() + "/Res/Grafikobjekte/" + name;
}
} // namespace

void MirrorPlacement(CMvObject* pObj, double fx, double fy)
{
    if (!pObj)
    {
        return;
    }
    const MvRect box = pObj->GetMaxRect();
    const MvPoint middle{(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0};
    const MvPoint before = pObj->GetTransf().DirectTransf(middle);
    const MvPoint scale = pObj->GetScale();
    pObj->SetScale(fx != 0.0 ? scale.x * fx : scale.x, fy != 0.0 ? scale.y * fy : scale.y);
    if (DYNAMIC_DOWNCAST(CBaum, pObj) && !box.IsEmpty())
    {
        const MvPoint after = pObj->GetTransf().DirectTransf(middle);
        pObj->SetOrigin(MvPoint{pObj->GetOrigin().x + before.x - after.x, pObj->GetOrigin().y + before.y - after.y});
    }
    pObj->Invalidate();
}

void CMovieBarrier::Redraw()
{
    if (m_View.GetSafeHwnd())
    {
        m_View.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

CMvObject* CMovieBarrier::Object(int type) const
{
    switch (type)
    {
    case Fzg:
        return m_pFzg;
    case Kol:
        return m_pKol;
    case Person:
        return m_pPerson;
    case Fahrrad:
        return m_pFahrrad;
    case GesSplitter:
        return m_pGesSplitter;
    case HauptSplitter:
        return m_pHauptSplitter;
    default:
        return nullptr;
    }
}

void CMovieBarrier::Forget(int type)
{
    switch (type)
    {
    case Fzg:
        m_pFzg = nullptr;
        break;
    case Kol:
        m_pKol = nullptr;
        break;
    case Person:
        m_pPerson = nullptr;
        break;
    case Fahrrad:
        m_pFahrrad = nullptr;
        break;
    case GesSplitter:
        m_pGesSplitter = nullptr;
        break;
    case HauptSplitter:
        m_pHauptSplitter = nullptr;
        break;
    default:
        break;
    }
}

void CMovieBarrier::ForgetRemoved(const CMvObject* pObj)
{
    for (int type = Fzg; type <= HauptSplitter; ++type)
    {
        if (pObj != nullptr && Object(type) == pObj)
        {
            Forget(type);
        }
    }
}

bool CMovieBarrier::Reuse(CMvObject* pObj, DWORD visibleBits)
{
    if (!pObj)
    {
        return false;
    }
    SetHiddenBits(pObj, visibleBits, false);
    if (m_View.IsSelected(pObj))
    {
        m_View.DeselectAll();
    }
    return true;
}

void CMovieBarrier::Shown(CMvObject* pObj)
{
    m_View.Select(pObj, 0);
    m_View.RepositionRotationHandle();
    Redraw();
    if (m_View.GetSafeHwnd())
    {
        m_View.SetFocus();
    }
}

void CMovieBarrier::ShowFzgPos(long long fzg, MvPoint pos, double rot, bool neu)
{
    if (!neu && m_pFzg)
    {
        m_pFzg->Build();
        Reuse(m_pFzg, kHiddenDrawing);
        return;
    }
    Hide(Fzg);
    const int n = fzg < 0 || fzg >= kFzg ? 0 : static_cast<int>(fzg);
    CString name;
    name.Format(MovieString(IDS_SCHRK_FZG), n + 1);
    auto* dummy = new CMvDummyFzg(m_View.GetKesData(), n, name);
    if (const CKesData* data = m_View.GetKesData())
    {
        std::vector<MvPoint> kontur;
        for (int i = 0; i < CKfzDaten::kKonturPunkte; ++i)
        {
            kontur.push_back(MvPoint{data->KfzDat(n).mKontur[i][0], data->KfzDat(n).mKontur[i][1]});
        }
        dummy->BuildKontur(kontur);
    }
    if (CMvObject* background = m_View.GetBackgroundObj())
    {
        dummy->SetParent(background);
    }
    CMvPaintAttr& attr = dummy->GetPaintAttr();
    attr.SetFgColorIdx(static_cast<int>(KES_COLOR_FZG_FIRST) + n);
    attr.SetWidthcm(0.0);
    attr.SetPenWidth(KesCfg.mLinienstaerkeFzg);
    attr.SetPenStyle(4);
    dummy->ClearWorkMode(kCreateClear);
    dummy->SetWorkMode(kCreateSet);
    m_View.Add(dummy);
    dummy->Build();
    dummy->SetTransf(CMvTransf(pos, rot));
    m_pFzg = dummy;
    if (!neu)
    {
        SetHiddenBits(dummy, kHiddenDrawing, false);
    }
    Shown(dummy);
}

CMvRectangle* CMovieBarrier::NewRect(const CString& name, COLORREF colour, int penStyle, int penWidth, MvPoint pos,
                                     double rot, double laenge, double breite)
{
    auto* rect = new CMvRectangle(m_View.GetKesData(), name);
    if (CMvObject* background = m_View.GetBackgroundObj())
    {
        rect->SetParent(background);
    }
    rect->SetShape(CMvRectangle::ShapeBox, 1.0, 1.0);
    CMvPaintAttr& attr = rect->GetPaintAttr();
    attr.SetFgRGBColor(colour);
    attr.SetWidthcm(0.0);
    attr.SetPenStyle(penStyle);
    attr.SetPenWidth(penWidth);
    attr.SetBrushStyle(CMvPaintAttr::BrushNull);
    rect->ClearWorkMode(kCreateClear);
    rect->SetWorkMode(kCreateSet);
    m_View.Add(rect);
    rect->SetShapeSize(laenge * 100.0, breite * 100.0);
    rect->SetTransf(CMvTransf(pos, rot));
    return rect;
}

void CMovieBarrier::ShowRect(int type, CMvRectangle*& slot, UINT nameId, COLORREF colour, int penStyle, int penWidth,
                             MvPoint pos, double rot, double laenge, double breite, bool neu)
{
    if (!neu && Reuse(slot, kHiddenRect))
    {
        return;
    }
    Hide(type);
    slot = NewRect(MovieString(nameId), colour, penStyle, penWidth, pos, rot, laenge, breite);
    if (!neu)
    {
        SetHiddenBits(slot, kHiddenRect, false);
    }
    Shown(slot);
}

void CMovieBarrier::ShowKolPos(MvPoint pos, double rot, double laenge, double breite, bool neu)
{
    ShowRect(Kol, m_pKol, IDS_SCHRK_KOLPOS, KesCfg.mSchrkMarkerFarbe, CMvPaintAttr::PenDot, 3, pos, rot, laenge, breite,
             neu);
}

void CMovieBarrier::ShowGesSplitterPos(MvPoint pos, double rot, double laenge, double breite, bool neu)
{
    ShowRect(GesSplitter, m_pGesSplitter, IDS_SCHRK_GESSPLITTER, KesCfg.mGesSplitterFarbe, CMvPaintAttr::PenDot, 2, pos,
             rot, laenge, breite, neu);
}

void CMovieBarrier::ShowHauptSplitterPos(MvPoint pos, double rot, double laenge, double breite, bool neu)
{
    ShowRect(HauptSplitter, m_pHauptSplitter, IDS_SCHRK_HAUPTSPLITTER, KesCfg.mHauptSplitterFarbe,
             CMvPaintAttr::PenDash, 2, pos, rot, laenge, breite, neu);
}

CBaum* CMovieBarrier::NewBaum(int kind, const CString& name, const char* file, MvPoint pos, double rot, double laenge,
                              double breite, long long fzg)
{
    auto* drawing = new CBaum(kind, m_View.GetKesData(), name, DrawingFile(file));
    const int n = fzg < 0 || fzg >= kFzg ? 0 : static_cast<int>(fzg);
    const COLORREF colour = GetGlobalColor(KES_COLOR_FZG_FIRST + static_cast<UINT>(n));
    CMvPaintAttr& attr = drawing->GetPaintAttr();
    attr.SetFgRGBColor(colour);
    attr.SetWidthcm(0.0);
    // The drawing is its own outline here (no child objects draw it), so it is drawn with a solid pen.
    attr.SetPenStyle(CMvPaintAttr::PenSolid);
    attr.SetPenWidth(1);
    attr.SetBrushStyle(CMvPaintAttr::BrushNull);
    drawing->ClearWorkMode(kCreateClearDrawing);
    drawing->SetWorkMode(kCreateSet);
    if (kind == CBaum::KindPerson)
    {
        drawing->SetShowIn3D(false);
    }
    if (CMvObject* background = m_View.GetBackgroundObj())
    {
        drawing->SetParent(background);
    }
    m_View.Add(drawing);
    for (int i = 0; i < drawing->GetChildCount(); ++i)
    {
        CMvObject* child = drawing->GetChild(i);
        child->ClearWorkMode(kChildClear);
        child->SetWorkMode(kCreateSet);
        child->GetPaintAttr().SetFgRGBColor(colour);
        child->GetPaintAttr().SetWidthcm(0.0);
        child->GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushNull);
        m_View.Add(child);
    }

    // The drawing is scaled to the box of laenge x breite metres and placed by the box's corner `pos`, turned by
    // `rot` about that corner.
    CMvTransf place = drawing->GetTransf();
    const MvRect box = place.MapRects(drawing->GetMaxRect());
    const double w = box.IsEmpty() ? 0.0 : box.Width();
    const double h = box.IsEmpty() ? 0.0 : box.Height();
    const double fx = laenge != 0.0 && w != 0.0 ? laenge * 100.0 / w : 1.0;
    const double fy = h != 0.0 ? breite * 100.0 / h : 1.0;
    const double u = box.IsEmpty() ? 0.0 : (box.left + box.right) * fx / 2.0;
    const double t = box.IsEmpty() ? 0.0 : (box.top + box.bottom) * fy / 2.0;
    const MvPoint A = Rotated(MvPoint{laenge * 50.0, breite * 50.0}, rot);
    const MvPoint B = Rotated(MvPoint{-u, -t}, rot);
    drawing->SetCenterPt(MvPoint{-u, -t});
    place.SetOrigin(MvPoint{pos.x + A.x + B.x, pos.y + A.y + B.y});
    place.SetScale(fx * place.GetScale().x, fy * place.GetScale().y);
    place.SetRotation(rot);
    drawing->SetTransf(place);
    return drawing;
}

void CMovieBarrier::ShowPersonenPos(MvPoint pos, double rot, double laenge, double breite, long long fzg, bool neu)
{
    if (!neu && Reuse(m_pPerson, kHiddenDrawing))
    {
        return;
    }
    Hide(Person);
    m_pPerson = NewBaum(CBaum::KindPerson, MovieString(IDS_SCHRK_PERSON), "Person.dxf", pos, rot, laenge, breite, fzg);
    if (!neu)
    {
        SetHiddenBits(m_pPerson, kHiddenDrawing, false);
    }
    Shown(m_pPerson);
}

void CMovieBarrier::ShowFahrradPos(MvPoint pos, double rot, double laenge, double breite, long long fzg, bool neu)
{
    if (!neu && Reuse(m_pFahrrad, kHiddenDrawing))
    {
        return;
    }
    Hide(Fahrrad);
    m_pFahrrad =
        NewBaum(CBaum::KindFahrrad, MovieString(IDS_SCHRK_FAHRRAD), "Fahrrad.dxf", pos, rot, laenge, breite, fzg);
    if (!neu)
    {
        SetHiddenBits(m_pFahrrad, kHiddenDrawing, false);
    }
    m_View.Select(m_pFahrrad, 0);
    m_View.RepositionRotationHandle();
    MirrorPlacement(m_pFahrrad, -1.0, 1.0);
    Redraw();
    if (m_View.GetSafeHwnd())
    {
        m_View.SetFocus();
    }
}

void CMovieBarrier::Hide(int type)
{
    CMvObject* obj = Object(type);
    Forget(type);
    if (obj)
    {
        obj->SetWorkMode(kGoing);
        while (obj->GetChildCount() > 0)
        {
            CMvObject* child = obj->GetChild(0);
            child->SetWorkMode(kGoing);
            child->SetParent(nullptr);
            m_View.Remove(child);
        }
        m_View.Remove(obj);
    }
    Redraw();
}

bool CMovieBarrier::GetDaten(int type, MvPoint& pos, double& rot, MvPoint& groesse)
{
    CMvObject* obj = Object(type);
    if (!obj)
    {
        return false;
    }
    // A mirrored object is read as drawn before its mirroring, which is put back afterwards.
    CMvTransf place = obj->GetTransf();
    const double mx = place.GetScale().x < 0.0 ? -1.0 : 1.0;
    const double my = place.GetScale().y < 0.0 ? -1.0 : 1.0;
    if (mx < 0.0)
    {
        MirrorPlacement(obj, -1.0, 1.0);
    }
    if (my < 0.0)
    {
        MirrorPlacement(obj, 1.0, -1.0);
    }
    place = obj->GetTransf();
    pos = place.GetOrigin();
    rot = place.GetRotation();
    const MvPoint scale = place.GetScale();
    if (type == Kol || type == GesSplitter || type == HauptSplitter)
    {
        for (const CPath::Node& node : static_cast<CMvRectangle*>(obj)->GetPath().GetNodes())
        {
            if (node.kind == CPath::MARK)
            {
                groesse = MvPoint{node.x / 100.0 * scale.x, node.y / 100.0 * scale.y};
                break;
            }
        }
    }
    else if (type == Person || type == Fahrrad)
    {
        const MvRect box = obj->GetMaxRect();
        const double w = box.IsEmpty() ? 0.0 : box.Width();
        const double h = box.IsEmpty() ? 0.0 : box.Height();
        groesse = MvPoint{w * scale.x / 100.0, h * scale.y / 100.0};
        const MvPoint half = Rotated(MvPoint{groesse.x * 50.0, groesse.y * 50.0}, rot);
        pos.x -= half.x;
        pos.y -= half.y;
        if (const auto* drawing = dynamic_cast<const CBaum*>(obj))
        {
            const MvPoint c = Rotated(drawing->GetCenterPt(), rot);
            pos.x -= c.x;
            pos.y -= c.y;
        }
    }
    if (mx < 0.0)
    {
        MirrorPlacement(obj, -1.0, 1.0);
    }
    if (my < 0.0)
    {
        MirrorPlacement(obj, 1.0, -1.0);
    }
    return true;
}
