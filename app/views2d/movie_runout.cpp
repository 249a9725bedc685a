// The run-out collision operations the scene view base calls on the movie view. The run-out objects themselves
// (tangent, vectors and anchors) are placed by the run-out collision dialog; the view only keeps and drops them.
#include "app/views2d/movie_view.h"

void CMovieView::Delete_all_Auslaufkolli_Obj()
{
    auto drop = [this](CMvObject*& slot)
    {
        if (slot)
        {
            slot->SetWorkMode(CMvObject::WorkModeHidden);
            Remove(slot);
            slot = nullptr;
        }
    };
    drop(m_pTangente);
    for (CMvObject*& slot : m_pImpulsVektor)
    {
        drop(slot);
    }
    for (CMvObject*& slot : m_pGeschwVektor)
    {
        drop(slot);
    }
    for (CMvObject*& slot : m_pGeschwAnker)
    {
        drop(slot);
    }
    // The run-out vectors hang below the impulse anchor. Removing an object from a scene list leaves its children
    // behind as top objects, so they go first, then the anchor.
    for (CMvObject*& slot : m_pAuslVektor)
    {
        drop(slot);
    }
    drop(m_pImpulsAnker);
    RedrawIfWindow();
}

void CMovieView::SetNeutralSelectionForAuslaufKolli()
{
    DeselectAll();
}

int CMovieView::OnMoveKolliAuslaufFzg(int, int v)
{
    // The document data holds no run-out dialog that could take the position, so the value stays as it is.
    return v;
}
