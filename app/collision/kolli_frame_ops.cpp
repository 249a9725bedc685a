// The view operations behind the play bar that the run does not own: stop, go to the end, and the collision index
// of a time.
#include "app/collision/kolli_frame.h"
#include "app/collision/kolli_view.h"

#include "platform/basilo/kes_data.h"
#include "platform/kesxtra/kolli_dat.h"
#include "platform/kesxtra/kolli_dlg.h"

void CKolliView::StopRun()
{
    m_bPause = true;
    m_bPaceRealTime = true;
    m_bLoopActive = false;
    if (!m_bContinuous)
    {
        m_bStepN = false;
    }
}

int CKolliView::FindSKAtTime(double t) const
{
    int found = 0;
    const auto& list = m_pKolliDat->m_Kollisionen;
    for (size_t k = 0; k < list.size(); ++k)
    {
        if (list[k].mZeit < t)
        {
            found = static_cast<int>(k);
        }
    }
    return found;
}

void CKolliView::DeleteUncalculatedSKs()
{
    CKolliDat& kd = *m_pKolliDat;
    const int before = kd.pAkt ? kd.pAkt->mSKNr : 0;
    if (kd.Loesche_Ungerechnete_SKs())
    {
        const int after = kd.pAkt ? kd.pAkt->mSKNr : 0;
        if (after != before)
        {
            Jump_to_SK(after, true);
        }
    }
}

void CKolliView::GoToEnd()
{
    CKolliDat& kd = *m_pKolliDat;
    if ((kd.m_bLaufFertig && m_bAtEnd) || !m_pDaten)
    {
        return;
    }
    const bool showAuslauf = m_bShowAuslauf;
    m_bPause = false;
    m_bPaceRealTime = false;
    kd.m_bBackwards = false;
    m_bNotStarted = false;
    m_bStepN = false;
    if (!m_bShowAuslauf && !kd.m_bOhneKolliRechnung)
    {
        m_bShowAuslauf = true;
    }
    RunSilent(m_pDaten->m_dKolliEndZeit, false, &m_StroboListen, true);
    m_tStart = m_tAkt;
    m_bShowAuslauf = showAuslauf;
    const double tAkt = kd.pAkt ? kd.pAkt->mZeit : 0.0;
    if (kd.m_bOhneKolliRechnung || m_tAkt > tAkt + 0.001)
    {
        m_bAtEnd = true;
    }
    m_bSensorFlags = true;
    for (int i = 0; i < kFzg; ++i)
    {
        if (!kd.m_bFzgAktiv[i])
        {
            continue;
        }
        LoadOutlineForSK(i, m_nAktSK + 1);
        UpdateVehicleAtTime(m_tAkt, i);
        if (kd.FzgUmrissNeeded(i, m_tAkt) != kd.m_nUmriss[i])
        {
            kd.m_nUmriss[i] = kd.m_nUmriss[i] == 1 ? 2 : 1;
            kd.Init_FzgUmriss(i, kd.m_nUmriss[i]);
        }
        if (kd.m_bDeformiert)
        {
            RebuildBody(i);
        }
    }
    Flush3D();
    m_bSensorFlags = false;
    BroadcastKolliTime();
    UpdateCollisionWorkModes();
    UpdateCollisionVectors();
    Redraw();
    if (kd.m_pKolliDlg && kd.pAkt)
    {
        kd.m_pKolliDlg->GetDlgDat().UpdateDataFromKollisionsdaten(*kd.pAkt);
    }
}
