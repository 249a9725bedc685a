#include "platform/kesxtra/simul_view.h"

#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_document_data.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/kesxtra/simul_kurven.h"
#include "platform/kesxtra/simul_object.h"
#include "platform/mfc/afx.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

IMPLEMENT_DYNCREATE(CSimulView, CView)

BEGIN_MESSAGE_MAP(CSimulView, CView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_MESSAGE(UM_KOLLI_TIME_CHANGED, &CSimulView::OnKolliTimeChanged)
END_MESSAGE_MAP()

namespace
{
constexpr int kRandLinks = 64;
constexpr int kRandRechts = 12;
constexpr int kRandOben = 6;
constexpr int kRandUnten = 40;
constexpr int kLegendeBreite = 70; // one legend entry: a 20-pixel line of the colour and the vehicle's name
constexpr int kAbstand = 6;
constexpr COLORREF kRasterFarbe = RGB(210, 210, 210);

// The label step of the time axis: 1, 2 or 5 times a power of ten, about six steps over the axis.
double ZeitSchritt(double ende)
{
    const double roh = ende / 6.0;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    for (const double f : {1.0, 2.0, 5.0})
    {
        if (f * zehner >= roh)
            return f * zehner;
    }
    return 10.0 * zehner;
}

CString Zahl(double wert)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::fabs(wert) < 1e-9 ? 0.0 : wert);
    return CString(text);
}
} // namespace

CSimulView::~CSimulView()
{
    SimulKurven.Abmelden(this);
}

int CSimulView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    SimulKurven.Anmelden(this);
    if (CKesData* data = GetKesData())
    {
        data->RegisterBroadcastWnd(this);
        mAngemeldet = true;
    }
    return 0;
}

void CSimulView::OnDestroy()
{
    SimulKurven.Abmelden(this);
    if (mData != nullptr && mAngemeldet)
        mData->UnregisterBroadcastWnd(this);
    mAngemeldet = false;
    CView::OnDestroy();
}

LRESULT CSimulView::OnKolliTimeChanged(WPARAM, LPARAM lParam)
{
    mMarke = static_cast<double>(static_cast<uint32_t>(lParam)) * 0.001;
    if (GetSafeHwnd())
        Invalidate(TRUE);
    return 0;
}

CKesData* CSimulView::GetKesData()
{
    if (mData == nullptr)
        mData = DocumentDataOf(GetDocument());
    return mData;
}

bool CSimulView::ZeigtKurven()
{
    const SimulObject* quelle = SimulKurven.GetDatenQuelle();
    return quelle != nullptr && GetKesData() != nullptr && quelle->GetKolliDat().GetKesData() == mData;
}

CRect CSimulView::DiagrammRect(int k, const CRect& client)
{
    const int n = CSimulKurven::kDiagramme;
    const int oben = client.top + kRandOben;
    const int hoehe = std::max(client.Height() - kRandOben - kRandUnten - (n - 1) * kAbstand, n);
    const int top = oben + k * (hoehe / n + kAbstand);
    return CRect(client.left + kRandLinks, top, std::max(client.right - kRandRechts, client.left + kRandLinks + 1),
                 top + hoehe / n);
}

CPoint CSimulView::LegendePunkt(int eintrag, const CRect& client)
{
    const CRect unten = DiagrammRect(CSimulKurven::kDiagramme - 1, client);
    return CPoint(unten.left + 10 + eintrag * kLegendeBreite, unten.bottom + 29);
}

double CSimulView::GetZeitEnde()
{
    double ende = 0.0;
    if (ZeigtKurven())
    {
        for (int i = 0; i < SimulObject::kFzg; ++i)
        {
            const std::vector<SimFzgDaten>& kurve = SimulKurven.GetDatenQuelle()->GetAufzeichnung(i);
            if (!kurve.empty())
                ende = std::max(ende, kurve.back().mZeit);
        }
    }
    if (ende <= 0.0)
        return 1.0;
    const double schritt = ZeitSchritt(ende);
    return std::ceil(ende / schritt - 1e-9) * schritt;
}

CPoint CSimulView::Punkt(int k, double t, double wert, const CRect& client)
{
    return PunktBei(k, t, wert, client, GetZeitEnde());
}

CPoint CSimulView::PunktBei(int k, double t, double wert, const CRect& client, double ende)
{
    double x = 0.0;
    double y = 0.0;
    Lage(k, t, wert, client, ende, x, y);
    return CPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

void CSimulView::Lage(int k, double t, double wert, const CRect& client, double ende, double& x, double& y)
{
    const CRect r = DiagrammRect(k, client);
    const CSimulKurven::Achse a = SimulKurven.GetAchse(k);
    const double w = std::clamp(wert, a.mMin, a.mMax);
    x = r.left + std::clamp(t / ende, 0.0, 1.0) * r.Width();
    y = r.top + (a.mMax - w) / (a.mMax - a.mMin) * r.Height();
}

void CSimulView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, RGB(255, 255, 255));
    const double ende = GetZeitEnde();
    const double schritt = ZeitSchritt(ende);
    CPen raster(PS_SOLID, 1, kRasterFarbe);
    CPen rahmen(PS_SOLID, 1, RGB(0, 0, 0));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 0));
    CPen* alterStift = pDC->SelectObject(&raster);
    for (int k = 0; k < CSimulKurven::kDiagramme; ++k)
    {
        const CRect r = DiagrammRect(k, client);
        const CSimulKurven::Achse a = SimulKurven.GetAchse(k);
        pDC->SelectObject(&raster);
        for (double t = schritt; t < ende - schritt * 1e-6; t += schritt)
        {
            const int x = PunktBei(k, t, a.mMin, client, ende).x;
            pDC->MoveTo(x, r.top);
            pDC->LineTo(x, r.bottom);
        }
        if (a.mMin < 0.0 && a.mMax > 0.0)
        {
            const int y = PunktBei(k, 0.0, 0.0, client, ende).y;
            pDC->MoveTo(r.left, y);
            pDC->LineTo(r.right, y);
        }
        pDC->SelectObject(&rahmen);
        pDC->MoveTo(r.left, r.top);
        pDC->LineTo(r.right, r.top);
        pDC->LineTo(r.right, r.bottom);
        pDC->LineTo(r.left, r.bottom);
        pDC->LineTo(r.left, r.top);
        pDC->TextOut(r.left + 4, r.top + 1, CString(CSimulKurven::Titel(k)));
        const CString max = Zahl(a.mMax);
        const CString min = Zahl(a.mMin);
        pDC->TextOut(r.left - 4 - pDC->GetTextExtent(max).cx, r.top, max);
        pDC->TextOut(r.left - 4 - pDC->GetTextExtent(min).cx, r.bottom - pDC->GetTextExtent(min).cy, min);
    }
    const CRect unten = DiagrammRect(CSimulKurven::kDiagramme - 1, client);
    for (double t = 0.0; t <= ende + schritt * 1e-6; t += schritt)
    {
        const CString text = Zahl(std::round(t / schritt) * schritt);
        const int x = PunktBei(0, t, 0.0, client, ende).x;
        pDC->TextOut(x - pDC->GetTextExtent(text).cx / 2, unten.bottom + 3, text);
    }
    pDC->TextOut(client.left + 4, unten.bottom + 3, CString("t [s]"));
    // The legend: the vehicles with a curve, in their colours.
    int eintrag = 0;
    for (int i = 0; ZeigtKurven() && i < SimulObject::kFzg; ++i)
    {
        if (SimulKurven.GetDatenQuelle()->GetAufzeichnung(i).empty())
            continue;
        const CPoint p = LegendePunkt(eintrag++, client);
        CPen stift(PS_SOLID, 2, mData->GetColor(KES_COLOR_FZG_FIRST + static_cast<UINT>(i)));
        pDC->SelectObject(&stift);
        pDC->MoveTo(p.x - 10, p.y);
        pDC->LineTo(p.x + 10, p.y);
        pDC->SelectObject(&rahmen);
        char name[16];
        std::snprintf(name, sizeof name, "Fzg %d", i + 1);
        const CString text(name);
        pDC->TextOut(p.x + 16, p.y - pDC->GetTextExtent(text).cy / 2, text);
    }
    // The curves at their exact places (antialiased), not rounded to whole pixels.
    cairo_t* cr = pDC->GetCairoContext();
    if (ZeigtKurven() && cr != nullptr)
    {
        cairo_save(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
        cairo_set_line_width(cr, 1.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int i = 0; i < SimulObject::kFzg; ++i)
        {
            const std::vector<SimFzgDaten>& kurve = SimulKurven.GetDatenQuelle()->GetAufzeichnung(i);
            if (kurve.empty())
                continue;
            const COLORREF farbe = mData->GetColor(KES_COLOR_FZG_FIRST + static_cast<UINT>(i));
            cairo_set_source_rgb(cr, GetRValue(farbe) / 255.0, GetGValue(farbe) / 255.0, GetBValue(farbe) / 255.0);
            for (int k = 0; k < CSimulKurven::kDiagramme; ++k)
            {
                for (size_t n = 0; n < kurve.size(); ++n)
                {
                    double x = 0.0;
                    double y = 0.0;
                    Lage(k, kurve[n].mZeit, CSimulKurven::Wert(k, kurve[n]), client, ende, x, y);
                    // Pixel (x, y) of the device context has its centre at (x + 0.5, y + 0.5).
                    if (n == 0)
                        cairo_move_to(cr, x + 0.5, y + 0.5);
                    else
                        cairo_line_to(cr, x + 0.5, y + 0.5);
                }
                cairo_stroke(cr);
            }
        }
        cairo_restore(cr);
    }
    if (mMarke >= 0.0 && mMarke <= ende)
    {
        CPen marke(PS_SOLID, 1, kMarkeFarbe);
        pDC->SelectObject(&marke);
        for (int k = 0; k < CSimulKurven::kDiagramme; ++k)
        {
            const CRect r = DiagrammRect(k, client);
            const int x = PunktBei(k, mMarke, 0.0, client, ende).x;
            pDC->MoveTo(x, r.top + 1);
            pDC->LineTo(x, r.bottom);
        }
        pDC->SelectObject(&rahmen);
    }
    pDC->SelectObject(alterStift);
}
