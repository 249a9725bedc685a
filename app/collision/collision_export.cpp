#include "app/collision/collision_export.h"

#include "app/collision/kolli_view.h"
#include "app/views2d/active_views.h"

CMvView* CKolliExport::ActiveView()
{
    for (CView* view : ActiveDocumentViews())
    {
        if (auto* kolli = DYNAMIC_DOWNCAST(CKolliView, view))
        {
            return kolli;
        }
    }
    return nullptr;
}

void CKolliExport::EnableSimulation(CMvView* view, bool on, bool& startedHere)
{
    if (CKolliView* kolli = AsKolliView(view))
    {
        kolli->EnableSimulation(on, startedHere);
    }
}

void CKolliExport::ResetSimulation(CMvView* view)
{
    if (CKolliView* kolli = AsKolliView(view))
    {
        kolli->ResetSimulation();
    }
}

void CKolliExport::SetRunTime(CMvView* view, double t)
{
    // The continuous run goes on from the time it reached.
    if (CKolliView* kolli = AsKolliView(view))
    {
        kolli->m_tErreicht = t;
    }
}

double CKolliExport::StepSimulation(CMvView* view, double ms)
{
    CKolliView* kolli = AsKolliView(view);
    if (kolli == nullptr)
    {
        return 0.0;
    }
    kolli->StepSimulation(ms);
    return kolli->m_tErreicht;
}

bool CKolliExport::ExportStep(CKesData* data, bool first, double value, double& reached)
{
    return CKolliView::ExportStep(data, first, value, reached);
}
