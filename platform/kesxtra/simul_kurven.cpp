#include "platform/kesxtra/simul_kurven.h"

#include "platform/basilo/ui_helpers.h"
#include "platform/kesxtra/simul_view.h"
#include "platform/mfc/afx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

CSimulKurven SimulKurven;

namespace
{
constexpr double kGradProRad = 180.0 / std::numbers::pi;

double Gewickelt(double grad)
{
    double w = std::fmod(grad + 180.0, 360.0);
    if (w < 0.0)
        w += 360.0;
    return w - 180.0;
}
} // namespace

void CSimulKurven::SetDatenQuelle(const SimulObject* quelle)
{
    mQuelle = quelle;
}

void CSimulKurven::SetAchse(int k, double max, double min)
{
    if (k < 0 || k >= kDiagramme || !(max > min))
        return;
    mAchsen[k].mMax = max;
    mAchsen[k].mMin = min;
}

CSimulKurven::Achse CSimulKurven::GetAchse(int k) const
{
    return k >= 0 && k < kDiagramme ? mAchsen[k] : Achse{};
}

void CSimulKurven::RepaintSimulDia()
{
    for (CSimulView* view : mViews)
    {
        if (view->GetSafeHwnd())
            view->Invalidate(TRUE);
    }
}

bool CSimulKurven::OpenSimulDia()
{
    CWinApp* app = AfxGetApp();
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (app == nullptr || main == nullptr)
        return false;
    CDocTemplate* vorlage = nullptr;
    POSITION pos = app->GetFirstDocTemplatePosition();
    while (pos != nullptr && vorlage == nullptr)
    {
        CDocTemplate* t = app->GetNextDocTemplate(pos);
        if (t != nullptr && t->m_pViewClass == RUNTIME_CLASS(CSimulView))
            vorlage = t;
    }
    if (vorlage == nullptr)
        return false;
    return CreateOrActivateFrame(main, vorlage, RUNTIME_CLASS(CSimulView)) != nullptr;
}

double CSimulKurven::Wert(int k, const SimFzgDaten& s)
{
    switch (k)
    {
    case 0:
        return (std::cos(s.mSchwimm) < 0.0 ? -s.mV : s.mV) * 3.6;
    case 1:
        return Gewickelt(s.mGierWinkel * kGradProRad);
    case 2:
        return Gewickelt(s.mSchwimm * kGradProRad);
    case 3:
        return s.mRadKraft[0] + s.mRadKraft[1];
    case 4:
        return s.mRadKraft[2] + s.mRadKraft[3];
    case 5:
        return s.mWeg * 100.0;
    default:
        return 0.0;
    }
}

const char* CSimulKurven::Titel(int k)
{
    static const char* const titel[kDiagramme] = {
        "Geschwindigkeit [km/h]", "Gierwinkel [\xC2\xB0]",  "Schwimmwinkel [\xC2\xB0]",
        "Reifenkraft vorn [N]",   "Reifenkraft hinten [N]", "Weg [cm]",
    };
    return k >= 0 && k < kDiagramme ? titel[k] : "";
}

void CSimulKurven::Anmelden(CSimulView* view)
{
    if (std::find(mViews.begin(), mViews.end(), view) == mViews.end())
        mViews.push_back(view);
}

void CSimulKurven::Abmelden(CSimulView* view)
{
    mViews.erase(std::remove(mViews.begin(), mViews.end(), view), mViews.end());
}
