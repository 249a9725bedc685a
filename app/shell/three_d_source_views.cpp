#include "app/shell/three_d_source_views.h"

#include "app/collision/kolli_view.h"
#include "app/shell/main_frame.h"
#include "app/views2d/movie_frame.h"
#include "app/views2d/movie_view.h"
#include "platform/mfc/afx.h"

namespace
{
const CMainFrame* MainFrame()
{
    return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd());
}
} // namespace

CMvView* CThreeDSourceViews::GetActiveMovieView()
{
    return DYNAMIC_DOWNCAST(CMovieView, CMainFrame::GetActiveMovieView(MainFrame()));
}

CMvView* CThreeDSourceViews::GetActiveKolliView()
{
    return DYNAMIC_DOWNCAST(CKolliView, CMainFrame::GetActiveKolliView(MainFrame()));
}

void CThreeDSourceViews::SetMovieTime(CMvView* movieView, double time, int fillData)
{
    if (auto* movie = DYNAMIC_DOWNCAST(CMovieView, movieView))
    {
        movie->SetMovieTime(time, fillData);
    }
}

void CThreeDSourceViews::ResetSimulation(CMvView* kolliView)
{
    if (auto* kolli = DYNAMIC_DOWNCAST(CKolliView, kolliView))
    {
        kolli->ResetSimulation();
    }
}

void CThreeDSourceViews::GotoSliderPos(CFrameWnd* movieFrame, int button, double sliderPos, int release)
{
    if (auto* movie = DYNAMIC_DOWNCAST(CMovieFrame, movieFrame))
    {
        movie->GotoSliderPos(button, sliderPos, release);
    }
}

void CThreeDSourceViews::DefinierterPunkt(CFrameWnd* movieFrame, int mode)
{
    if (auto* movie = DYNAMIC_DOWNCAST(CMovieFrame, movieFrame))
    {
        movie->DefinierterPunkt(mode);
    }
}

double CThreeDSourceViews::GetSensorTime(CMvView* kolliView)
{
    const auto* kolli = DYNAMIC_DOWNCAST(CKolliView, kolliView);
    return kolli != nullptr ? kolli->GetSensorTime() : 0.0;
}

void CThreeDSourceViews::BroadcastSimulationTime(CMvView* kolliView, double t)
{
    if (auto* kolli = DYNAMIC_DOWNCAST(CKolliView, kolliView))
    {
        kolli->BroadcastSimulationTime(t);
    }
}

void CThreeDSourceViews::SetSimulationTime(CMvView* kolliView, double t)
{
    if (auto* kolli = DYNAMIC_DOWNCAST(CKolliView, kolliView))
    {
        kolli->SetSimulationTime(t);
    }
}

bool CThreeDSourceViews::SimulationAvailable(CMvView* kolliView)
{
    // The collision view's recording mode is what lets its own play bar go back in time and move the slider.
    const auto* kolli = DYNAMIC_DOWNCAST(CKolliView, kolliView);
    return kolli != nullptr && kolli->m_bRecording;
}
