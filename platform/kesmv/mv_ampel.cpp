#include "platform/kesmv/mv_ampel.h"

#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_view.h"

#include <cairo.h>

#include <cmath>
#include <numbers>
#include <string>

IMPLEMENT_SERIAL(CMvAmpel, CMvObject, VERSIONABLE_SCHEMA | 1)

namespace
{
// From the upper end of phase Aus toward smaller times the phases come in this order, then repeat.
constexpr int kDownwardOrder[CMvAmpel::PhaseCount] = {CMvAmpel::Aus,       CMvAmpel::Gelb,      CMvAmpel::Rot,
                                                      CMvAmpel::RotGelb,   CMvAmpel::GelbBlink, CMvAmpel::Gruen,
                                                      CMvAmpel::GruenBlink};

void SetRgb(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}
} // namespace

CMvAmpel::CMvAmpel(CKesData* pData, int nAmpel) : CMvObject(pData, ""), m_nAmpel(nAmpel)
{
    const char letter[2] = {static_cast<char>('A' + (nAmpel >= 0 && nAmpel < kAmpeln ? nAmpel : 0)), '\0'};
    SetName((std::string("Ampel ") + letter).c_str());
    UpdateAmpel(nAmpel);
}

int CMvAmpel::PhaseAt(const int d[PhaseCount], double R, double t, bool* lit)
{
    double cycle = 0.0;
    for (int p = 0; p < PhaseCount; ++p)
    {
        cycle += d[p] > 0 ? d[p] : 0;
    }
    if (lit)
    {
        *lit = false;
    }
    if (cycle <= 0.0 || !std::isfinite(R) || !std::isfinite(t))
    {
        return -1;
    }
    const int aus = d[Aus] > 0 ? d[Aus] : 0;
    // Distance below the upper end of an Aus phase, within one cycle.
    double x = std::fmod(R + aus - t, cycle);
    if (x < 0.0)
    {
        x += cycle;
    }
    for (int phase : kDownwardOrder)
    {
        const double n = d[phase] > 0 ? d[phase] : 0;
        if (x < n)
        {
            if (lit)
            {
                *lit = std::fmod(x, 1.0) >= 0.5;
            }
            return phase;
        }
        x -= n;
    }
    return -1;
}

int CMvAmpel::LampsOf(int phase, bool lit)
{
    switch (phase)
    {
    case Gruen:
        return LampGruen;
    case GruenBlink:
        return lit ? LampGruen : 0;
    case Gelb:
        return LampGelb;
    case Rot:
        return LampRot;
    case RotGelb:
        return LampRot | LampGelb;
    case GelbBlink:
        return lit ? LampGelb : 0;
    default:
        return 0;
    }
}

void CMvAmpel::UpdateAmpel(int n)
{
    if (n >= 0 && n < kAmpeln)
    {
        m_nAmpel = n;
    }
    int lamps = 0;
    if (const CKesData* data = GetKesData(); data && m_nAmpel >= 0 && m_nAmpel < kAmpeln)
    {
        bool lit = false;
        const int phase = PhaseAt(data->mAmpelDauer[m_nAmpel], data->mAmpelBezugsZeit[m_nAmpel], mTime, &lit);
        lamps = LampsOf(phase, lit);
    }
    if (lamps != mLamps)
    {
        mLamps = lamps;
    }
    Invalidate();
}

void CMvAmpel::OnTimeChanged(CMvView* pView)
{
    if (pView)
    {
        mTime = pView->GetTime();
    }
    UpdateAmpel(-1);
}

CMvAmpel* CMvAmpel::Place(CMvView* pView, MvPoint scenePoint)
{
    CMvList* list = pView ? pView->GetMvList() : nullptr;
    if (!list)
    {
        return nullptr;
    }
    int n = 0;
    while (n < kAmpeln && list->FindByObjId(kObjIdFirst + n))
    {
        ++n;
    }
    if (n == kAmpeln)
    {
        return nullptr;
    }
    auto* light = new CMvAmpel(pView->GetKesData(), n);
    light->SetObjId(kObjIdFirst + n);
    MvPoint at = scenePoint;
    CMvObject* background = pView->GetBackgroundObj();
    if (background)
    {
        light->SetParent(background);
        at = background->InverseWorldTransf(scenePoint);
    }
    light->SetOrigin(at);
    light->mTime = pView->GetTime();
    light->UpdateAmpel(n);
    if (!pView->Add(light, background))
    {
        delete light;
        return nullptr;
    }
    pView->InvalObj(light);
    return light;
}

MvRect CMvAmpel::GetMaxRect() const
{
    MvRect r;
    r.left = -kWidth / 2.0;
    r.right = kWidth / 2.0;
    r.bottom = -kHeight / 2.0;
    r.top = kHeight / 2.0;
    return r;
}

void CMvAmpel::Paint(CMvDC& dc) const
{
    cairo_t* cr = dc.GetCairo();
    cairo_save(cr);
    // The housing, dark with a black outline.
    cairo_rectangle(cr, -kWidth / 2.0, -kHeight / 2.0, kWidth, kHeight);
    SetRgb(cr, RGB(48, 48, 48));
    cairo_fill_preserve(cr);
    SetRgb(cr, RGB(0, 0, 0));
    cairo_set_line_width(cr, kWidth / 25.0);
    cairo_stroke(cr);
    // Red on top (largest y: the scene's y points up), yellow in the middle, green below; an unlit lamp is dim.
    struct LampPlace
    {
        int bit;
        double y;
        COLORREF on;
        COLORREF off;
    };
    const double step = kHeight / 3.0;
    const LampPlace lamps[] = {
        {LampRot, step, RGB(230, 0, 0), RGB(90, 30, 30)},
        {LampGelb, 0.0, RGB(255, 200, 0), RGB(90, 80, 30)},
        {LampGruen, -step, RGB(0, 200, 60), RGB(30, 80, 40)},
    };
    for (const LampPlace& lamp : lamps)
    {
        cairo_new_path(cr);
        cairo_arc(cr, 0.0, lamp.y, kWidth * 0.36, 0.0, 2.0 * std::numbers::pi);
        SetRgb(cr, (mLamps & lamp.bit) ? lamp.on : lamp.off);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    if (m_nAmpel >= 0 && m_nAmpel < kAmpeln)
    {
        const char letter[2] = {static_cast<char>('A' + m_nAmpel), '\0'};
        dc.SetPaint(GetPaintAttr(), RGB(0, 0, 0));
        dc.DrawTextAt(MvPoint{kWidth * 0.6, kHeight / 2.0}, letter, 14.0, "DejaVu Sans", true, 0);
    }
}

void CMvAmpel::Serialize(CArchive& ar)
{
    const WORD version = MvArchive::Version(ar, 2);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nAmpel) << mTime;
        ar << mHousingLength << mHousingWidth << mHousingHeight << mLampDiameter << static_cast<LONG>(mShowPole);
        return;
    }
    LONG n = 0;
    double t = 0.0;
    ar >> n >> t;
    MvArchive::RequireFinite(ar, {t});
    if (n < 0 || n >= kAmpeln)
    {
        MvArchive::Fail(ar);
    }
    if (version >= 2)
    {
        double housing[4] = {};
        LONG pole = 1;
        ar >> housing[0] >> housing[1] >> housing[2] >> housing[3] >> pole;
        MvArchive::RequireFinite(ar, {housing[0], housing[1], housing[2], housing[3]});
        mHousingLength = housing[0];
        mHousingWidth = housing[1];
        mHousingHeight = housing[2];
        mLampDiameter = housing[3];
        mShowPole = static_cast<int>(pole);
    }
    m_nAmpel = static_cast<int>(n);
    mTime = t;
    UpdateAmpel(-1);
}
