// The barrier method's objects in the movie view: the barrier vehicle, the collision position, a person, a bicycle
// and the total and main splinter fields. The method's dialog shows each through the scene view's overlay
// operations, the user moves, turns and sizes it, and the dialog reads place, turn and size back.
#include "app/views2d/movie_strings.h"
#include "app/views2d/movie_view.h"
#include "platform/basilo/colors.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/baum.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_rectangle.h"

#include <cmath>

namespace
{
// Work-mode bits of the barrier objects: the bits that hide them (0x3C for the vehicle and the drawings, 0x3F for
// the rectangles, which are also locked against moving and turning while hidden), and those set at creation.
constexpr DWORD kHiddenDrawing = 0x3C;
constexpr DWORD kHiddenRect = 0x3F;
constexpr DWORD kCreateClear = 0x118040;
constexpr DWORD kCreateClearDrawing = 0x118043;
constexpr DWORD kCreateSet = 0x80000;
constexpr DWORD kChildClear = 0x14C0BC;
constexpr DWORD kGoing = 0x40;

MvPoint Rotated(MvPoint p, double rot)
{
    return MvPoint{p.x * std::cos(rot) - p.y * std::sin(rot), p.x * std::sin(rot) + p.y * std::cos(rot)};
}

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

CMvObject* CMovieView::SchrkObject(int type) const
{
    switch (type)
    {
    case SchrkFzg:
        return m_pSchrkFzg;
    case SchrkKol:
        return m_pSchrkKol;
    case SchrkPerson:
        return m_pSchrkPerson;
    case SchrkFahrrad:
        return m_pSchrkFahrrad;
    case SchrkGesSplitter:
        return m_pSchrkGesSplitter;
    case SchrkHauptSplitter:
        return m_pSchrkHauptSplitter;
    default:
        return nullptr;
    }
}

void CMovieView::ForgetSchrk(int type)
{
    switch (type)
    {
    case SchrkFzg:
        m_pSchrkFzg = nullptr;
        break;
    case SchrkKol:
        m_pSchrkKol = nullptr;
        break;
    case SchrkPerson:
        m_pSchrkPerson = nullptr;
        break;
    case SchrkFahrrad:
        m_pSchrkFahrrad = nullptr;
        break;
    case SchrkGesSplitter:
        m_pSchrkGesSplitter = nullptr;
        break;
    case SchrkHauptSplitter:
        m_pSchrkHauptSplitter = nullptr;
        break;
    default:
        break;
    }
}

bool CMovieView::ReuseSchrk(CMvObject* pObj, DWORD visibleBits)
{
    if (!pObj)
    {
        return false;
    }
    SetHiddenBits(pObj, visibleBits, false);
    if (IsSelected(pObj))
    {
        DeselectAll();
    }
    return true;
}

void CMovieView::SchrkShown(CMvObject* pObj)
{
    Select(pObj, 0);
    RepositionRotationHandle();
    Redraw();
    if (GetSafeHwnd())
    {
        SetFocus();
    }
}

void CMovieView::ShowSchrkFzgPos(long long fzg, MvPoint pos, double rot, bool neu)
{
    if (!neu && m_pSchrkFzg)
    {
        m_pSchrkFzg->Build();
        ReuseSchrk(m_pSchrkFzg, kHiddenDrawing);
        return;
    }
    HideSchrkObjekt(SchrkFzg);
    const int n = fzg < 0 || fzg >= kFzg ? 0 : static_cast<int>(fzg);
    CString name;
    name.Format(MovieString(IDS_SCHRK_FZG), n + 1);
    auto* dummy = new CMvDummyFzg(Data(), n, name);
    if (const CKesData* data = Data())
    {
        std::vector<MvPoint> kontur;
        for (int i = 0; i < CKfzDaten::kKonturPunkte; ++i)
        {
            kontur.push_back(MvPoint{data->KfzDat(n).mKontur[i][0], data->KfzDat(n).mKontur[i][1]});
        }
        dummy->BuildKontur(kontur);
    }
    if (CMvObject* background = GetBackgroundObj())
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
    Add(dummy);
    dummy->Build();
    dummy->SetTransf(CMvTransf(pos, rot));
    m_pSchrkFzg = dummy;
    if (!neu)
    {
        SetHiddenBits(dummy, kHiddenDrawing, false);
    }
    SchrkShown(dummy);
}

CMvRectangle* CMovieView::NewSchrkRect(const CString& name, COLORREF colour, int penStyle, int penWidth, MvPoint pos,
                                       double rot, double laenge, double breite)
{
    auto* rect = new CMvRectangle(Data(), name);
    if (CMvObject* background = GetBackgroundObj())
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
    Add(rect);
    for (int i = 0; i < rect->GetPath().GetNodeCount(); ++i)
    {
        CPath::Node& node = rect->GetPath().GetNode(i);
        if (node.kind == CPath::MARK)
        {
            node.x = laenge * 100.0;
            node.y = breite * 100.0;
            break;
        }
    }
    rect->SetTransf(CMvTransf(pos, rot));
    return rect;
}

void CMovieView::ShowSchrkKolPos(MvPoint pos, double rot, double laenge, double breite, bool neu)
{
    if (!neu && ReuseSchrk(m_pSchrkKol, kHiddenRect))
    {
        return;
    }
    HideSchrkObjekt(SchrkKol);
    m_pSchrkKol = NewSchrkRect(MovieString(IDS_SCHRK_KOLPOS), KesCfg.mSchrkMarkerFarbe, CMvPaintAttr::PenDot, 3, pos,
                               rot, laenge, breite);
    if (!neu)
    {
        SetHiddenBits(m_pSchrkKol, kHiddenRect, false);
    }
    SchrkShown(m_pSchrkKol);
}

void CMovieView::ShowSchrkGesSplitterPos(MvPoint pos, double rot, double laenge, double breite, bool neu)
{
    if (!neu && ReuseSchrk(m_pSchrkGesSplitter, kHiddenRect))
    {
        return;
    }
    HideSchrkObjekt(SchrkGesSplitter);
    m_pSchrkGesSplitter = NewSchrkRect(MovieString(IDS_SCHRK_GESSPLITTER), KesCfg.mGesSplitterFarbe,
                                       CMvPaintAttr::PenDot, 2, pos, rot, laenge, breite);
    if (!neu)
    {
        SetHiddenBits(m_pSchrkGesSplitter, kHiddenRect, false);
    }
    SchrkShown(m_pSchrkGesSplitter);
}

void CMovieView::ShowSchrkHauptSplitterPos(MvPoint pos, double rot, double laenge, double breite, bool neu)
{
    if (!neu && ReuseSchrk(m_pSchrkHauptSplitter, kHiddenRect))
    {
        return;
    }
    HideSchrkObjekt(SchrkHauptSplitter);
    m_pSchrkHauptSplitter = NewSchrkRect(MovieString(IDS_SCHRK_HAUPTSPLITTER), KesCfg.mHauptSplitterFarbe,
                                         CMvPaintAttr::PenDash, 2, pos, rot, laenge, breite);
    if (!neu)
    {
        SetHiddenBits(m_pSchrkHauptSplitter, kHiddenRect, false);
    }
    SchrkShown(m_pSchrkHauptSplitter);
}

CBaum* CMovieView::NewSchrkBaum(int kind, const CString& name, const char* file, MvPoint pos, double rot, double laenge,
                                double breite, long long fzg)
{
    auto* drawing = new CBaum(kind, Data(), name, DrawingFile(file));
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
    if (CMvObject* background = GetBackgroundObj())
    {
        drawing->SetParent(background);
    }
    Add(drawing);
    for (int i = 0; i < drawing->GetChildCount(); ++i)
    {
        CMvObject* child = drawing->GetChild(i);
        child->ClearWorkMode(kChildClear);
        child->SetWorkMode(kCreateSet);
        child->GetPaintAttr().SetFgRGBColor(colour);
        child->GetPaintAttr().SetWidthcm(0.0);
        child->GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushNull);
        Add(child);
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

void CMovieView::ShowSchrkPersonenPos(MvPoint pos, double rot, double laenge, double breite, long long fzg, bool neu)
{
    if (!neu && ReuseSchrk(m_pSchrkPerson, kHiddenDrawing))
    {
        return;
    }
    HideSchrkObjekt(SchrkPerson);
    m_pSchrkPerson =
        NewSchrkBaum(CBaum::KindPerson, MovieString(IDS_SCHRK_PERSON), "Person.dxf", pos, rot, laenge, breite, fzg);
    if (!neu)
    {
        SetHiddenBits(m_pSchrkPerson, kHiddenDrawing, false);
    }
    SchrkShown(m_pSchrkPerson);
}

void CMovieView::ShowSchrkFahrradPos(MvPoint pos, double rot, double laenge, double breite, long long fzg, bool neu)
{
    if (!neu && ReuseSchrk(m_pSchrkFahrrad, kHiddenDrawing))
    {
        return;
    }
    HideSchrkObjekt(SchrkFahrrad);
    m_pSchrkFahrrad =
        NewSchrkBaum(CBaum::KindFahrrad, MovieString(IDS_SCHRK_FAHRRAD), "Fahrrad.dxf", pos, rot, laenge, breite, fzg);
    if (!neu)
    {
        SetHiddenBits(m_pSchrkFahrrad, kHiddenDrawing, false);
    }
    Select(m_pSchrkFahrrad, 0);
    RepositionRotationHandle();
    MirrorObject(m_pSchrkFahrrad, -1.0, 1.0);
    Redraw();
    if (GetSafeHwnd())
    {
        SetFocus();
    }
}

void CMovieView::HideSchrkObjekt(int type)
{
    CMvObject* obj = SchrkObject(type);
    ForgetSchrk(type);
    if (obj)
    {
        obj->SetWorkMode(kGoing);
        while (obj->GetChildCount() > 0)
        {
            CMvObject* child = obj->GetChild(0);
            child->SetWorkMode(kGoing);
            child->SetParent(nullptr);
            Remove(child);
        }
        Remove(obj);
    }
    Redraw();
}

bool CMovieView::GetSchrkObjectDaten(int type, MvPoint& pos, double& rot, MvPoint& groesse)
{
    CMvObject* obj = SchrkObject(type);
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
        MirrorObject(obj, -1.0, 1.0);
    }
    if (my < 0.0)
    {
        MirrorObject(obj, 1.0, -1.0);
    }
    place = obj->GetTransf();
    pos = place.GetOrigin();
    rot = place.GetRotation();
    const MvPoint scale = place.GetScale();
    if (type == SchrkKol || type == SchrkGesSplitter || type == SchrkHauptSplitter)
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
    else if (type == SchrkPerson || type == SchrkFahrrad)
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
        MirrorObject(obj, -1.0, 1.0);
    }
    if (my < 0.0)
    {
        MirrorObject(obj, 1.0, -1.0);
    }
    return true;
}
