#include "app/collision/kolli_course.h"

#include "platform/kesmv/mv_poly.h"

#include <cmath>

void CKolliCourse::Attach(int i, CMvPoly* line)
{
    if (Valid(i))
    {
        m_pLine[i] = line;
    }
}

void CKolliCourse::SetAktiv(int i, bool aktiv)
{
    if (Valid(i))
    {
        m_bAktiv[i] = aktiv;
    }
}

void CKolliCourse::SetNeu(int i, bool neu)
{
    if (Valid(i))
    {
        m_bNeu[i] = neu;
    }
}

void CKolliCourse::Leeren(int i)
{
    if (CMvPoly* line = Line(i))
    {
        line->RemoveAllPoints();
        m_bNeu[i] = true;
    }
}

void CKolliCourse::Verschieben(int i, MvPoint start, double winkel)
{
    CMvPoly* line = Line(i);
    if (!line || line->GetPointCount() == 0)
    {
        return;
    }
    line->SetOrigin(start);
    const double f = winkel - m_Winkel[i];
    const MvPoint first = line->GetPoint(0);
    std::vector<MvPoint> points;
    for (int p = 0; p < line->GetPointCount(); ++p)
    {
        MvPoint q{line->GetPoint(p).x - first.x, line->GetPoint(p).y - first.y};
        if (f != 0.0)
        {
            q = Rotated(q, f);
        }
        points.push_back(q);
    }
    line->RemoveAllPoints();
    line->AppendPoints(points);
    m_Winkel[i] = winkel;
}

KolliKursStart CKolliCourse::Legen(int i, const std::vector<MvPoint>& fahrlinie, double drehung, MvPoint ursprung,
                                   MvPoint refOffset)
{
    KolliKursStart out;
    CMvPoly* line = Line(i);
    if (!line)
    {
        return out;
    }
    line->RemoveAllPoints();
    MvPoint q = ursprung;
    if (fahrlinie.size() >= 2)
    {
        const MvPoint g = Rotated(fahrlinie[0], drehung);
        q = MvPoint{q.x + g.x, q.y + g.y};
        line->AppendPoint(MvPoint{});
        for (size_t p = 1; p + 1 < fahrlinie.size(); ++p)
        {
            const MvPoint f = Rotated(fahrlinie[p], drehung);
            line->AppendPoint(MvPoint{f.x - g.x, f.y - g.y});
        }
    }
    else
    {
        q = refOffset;
        for (double x : {0.0, 50.0, 100.0, 1000.0})
        {
            line->AppendPoint(MvPoint{x, 0.0});
        }
    }
    line->FinishPath();
    const MvPoint p0 = line->GetPositionFromTime(0.0);
    const MvPoint p1 = line->GetPositionFromTime(0.001);
    const double a = std::atan2(p1.y - p0.y, p1.x - p0.x);
    const MvPoint r = Rotated(refOffset, a);
    out.koerper = q;
    out.winkel = a;
    out.start = MvPoint{r.x + q.x, r.y + q.y};
    line->SetOrigin(out.start);
    m_Winkel[i] = a;
    m_bNeu[i] = false;
    return out;
}

bool CKolliCourse::Abfrage(int i, CKolliDat::KursAbfrage& query, int& index1, int& index2) const
{
    const CMvPoly* line = Line(i);
    if (!IsAktiv(i) || !line || line->GetPointCount() == 0)
    {
        return false;
    }
    const MvPoint o = line->GetOrigin();
    // The side of the line: positive to the left of its direction.
    auto answer = [&](const CDPoint& point, int& index, CDPoint& nearest, CDPoint* ahead, double& distance)
    {
        const MvPoint q{point.x * 100.0 - o.x, point.y * 100.0 - o.y};
        MvPoint m;
        double u = 0.0;
        double e = -99.0;
        if (!line->NearestPoint(q, index, m, e, u) || u > 1.0)
        {
            return false;
        }
        const MvPoint a = line->GetPositionFromTime(index - 2 + u + 0.01);
        if ((q.y - m.y) * (a.x - m.x) - (a.y - m.y) * (q.x - m.x) > 0.0)
        {
            e = -e;
        }
        nearest = CDPoint((m.x + o.x) * 0.01, (m.y + o.y) * 0.01);
        if (ahead)
        {
            *ahead = CDPoint((a.x + o.x) * 0.01, (a.y + o.y) * 0.01);
        }
        distance = e;
        return true;
    };
    CDPoint m, a, w;
    double e = 0.0;
    double f = 0.0;
    int i1 = index1;
    int i2 = index2;
    if (!answer(query.Q, i1, m, &a, e) || !answer(query.R, i2, w, nullptr, f))
    {
        return false;
    }
    index1 = i1;
    index2 = i2;
    query.M = m;
    query.A = a;
    query.e = e;
    query.W = w;
    query.f = f;
    return true;
}
