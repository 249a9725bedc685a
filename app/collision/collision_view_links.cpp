#include "app/collision/collision_view_links.h"

#include "app/collision/kolli_view.h"
#include "app/views2d/active_views.h"
#include "platform/kesxtra/kolli_dat.h"

void CKolliViewLinks::StartValuesChanged(int n)
{
    for (CView* view : ActiveDocumentViews())
    {
        auto* kolli = DYNAMIC_DOWNCAST(CKolliView, view);
        if (kolli == nullptr)
        {
            continue;
        }
        kolli->PlaceVehiclesAtStart(n);
        if (CKolliDat* kd = kolli->GetRechenDat())
        {
            kd->mSim.Init_Sim_for_Fzg(n);
        }
        return;
    }
}
