#include "app/collision/kolli_skid_marks.h"

#include "platform/kesmv/mv_poly.h"

CKolliSkidMarks::CKolliSkidMarks()
{
    for (auto& vehicle : m_Gesammelt)
    {
        for (CDrawSpline& spline : vehicle)
        {
            spline.Reset(0, 0);
        }
    }
}

void CKolliSkidMarks::Attach(int v, int w, CMvPoly* line)
{
    if (!Valid(v, w))
    {
        return;
    }
    m_pLine[v][w] = line;
    m_bNeu[v][w] = true;
}

void CKolliSkidMarks::Mark(int v, int w, MvPoint p, bool shown)
{
    CMvPoly* line = Line(v, w);
    if (!line)
    {
        return;
    }
    if (shown)
    {
        if (m_bNeu[v][w])
        {
            line->StartSegment(p);
            line->FinishPath();
            m_bNeu[v][w] = false;
        }
        else
        {
            line->AppendPoint(p);
        }
        return;
    }
    if (m_bNeu[v][w])
    {
        line->AppendPoints(m_Gesammelt[v][w].GetPoints());
        m_Gesammelt[v][w].Reset(0, 0);
        line->StartSegment(p);
        m_bNeu[v][w] = false;
        return;
    }
    m_Gesammelt[v][w].Add(p, CDrawSpline::kLineNode);
}

void CKolliSkidMarks::Lift(int v, int w)
{
    if (Valid(v, w))
    {
        m_bNeu[v][w] = true;
    }
}

void CKolliSkidMarks::Flush()
{
    for (int v = 0; v < kFzg; ++v)
    {
        for (int w = 0; w < kSpuren; ++w)
        {
            if (m_pLine[v][w] && m_Gesammelt[v][w].GetCount() > 0)
            {
                m_pLine[v][w]->AppendPoints(m_Gesammelt[v][w].GetPoints());
            }
            m_Gesammelt[v][w].Reset(0, 0);
        }
    }
}

void CKolliSkidMarks::Restart()
{
    for (int v = 0; v < kFzg; ++v)
    {
        for (int w = 0; w < kSpuren; ++w)
        {
            if (CMvPoly* line = m_pLine[v][w])
            {
                line->RemoveAllPoints();
            }
            m_bNeu[v][w] = true;
        }
    }
}
