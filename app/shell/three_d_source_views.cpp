#include "app/shell/three_d_source_views.h"

#include "app/collision/kolli_view.h"
#include "app/shell/main_frame.h"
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
