#include "platform/kesmv/fahrlinie.h"

#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_trailer.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesmv/trailer_units.h"
#include "platform/mfc/questions.h"

#include <cmath>

IMPLEMENT_SERIAL(CFahrlinie, CMvObject, VERSIONABLE_SCHEMA | 1)

CFahrlinie::CFahrlinie(CKesData* pData, int nFzg, const char* name, CMvView* pView)
    : CMvObject(pData, name), mFzg(nFzg), mView(pView)
{
}

void CFahrlinie::SetPath(const CPath& path)
{
    mPath = path;
    Invalidate();
}

CMvTransf CFahrlinie::GetTransfAtWeg(double weg) const
{
    MvPoint p;
    double heading = 0.0;
    if (!mPath.PointAt(weg, p, heading))
    {
        return CMvTransf();
    }
    return CMvTransf(p, heading);
}

void CFahrlinie::SetWegRelative(CMvView* pView, double weg)
{
    const double max = GetMaxWeg();
    mWeg = weg < 0.0 ? 0.0 : (weg > max ? max : weg);
    if (CMvFzg* fzg = GetFzgObject())
    {
        CMvTransf t = fzg->GetTransf();
        const CMvTransf at = GetTransfAtWeg(mWeg);
        t.SetOrigin(at.GetOrigin());
        t.SetRotation(at.GetRotation());
        fzg->SetTransf(t);
        fzg->Invalidate();
    }
    UpdateFahrauftrag();
}

void CFahrlinie::UpdateFahrauftrag()
{
    CMvFzg* fzg = GetFzgObject();
    const CKesData* data = GetKesData();
    if (!fzg || !data || mFzg < 0 || mFzg >= CKesData::kFahrzeuge)
    {
        return;
    }
    const std::vector<CMvTrailer*> chain = fzg->GetTrailers();
    if (chain.empty())
    {
        return;
    }
    const std::vector<TrailerUnit> units = TrailerUnits(data->KfzDat(mFzg), fzg->GetLength());
    if (units.size() != chain.size())
    {
        return;
    }
    const std::vector<double> headings = TrailerHeadings(mPath, mWeg, units);
    double parent = fzg->GetRotation();
    for (size_t u = 0; u < chain.size(); ++u)
    {
        // Each unit turns relative to the unit that tows it, within half a turn either way.
        chain[u]->SetRotation(std::remainder(headings[u] - parent, 2.0 * std::acos(-1.0)));
        chain[u]->Invalidate();
        parent = headings[u];
    }
}

double CFahrlinie::WegAtTime(double t) const
{
    const CKesData* data = GetKesData();
    if (!data || mFzg < 0 || mFzg >= CKesData::kFahrzeuge || !data->WZDat(mFzg).DatenVorhanden(-1))
    {
        return GetMaxWeg();
    }
    CWegZeitDat wz = data->WZDat(mFzg);
    const CUBEParameter& upa = data->UPa(mFzg);
    double s = 0.0, v = 0.0, a = 0.0;
    int phase = -1;
    wz.WegGeschwRechnen(t - upa.mZeitOffset, s, v, a, phase, 0);
    return GetMaxWeg() - (s - wz.mStartWeg + upa.mWegOffset) * 100.0;
}

void CFahrlinie::OnTimeChanged(CMvView* pView)
{
    if (pView && GetKesData() && GetPath().GetNodeCount() > 0)
    {
        SetWegRelative(pView, WegAtTime(pView->GetTime()));
    }
}

CMvFzg* CFahrlinie::GetFzgObject() const
{
    for (int i = 0; i < GetChildCount(); ++i)
    {
        if (auto* fzg = DYNAMIC_DOWNCAST(CMvFzg, GetChild(i)))
        {
            return fzg;
        }
    }
    return nullptr;
}

void CFahrlinie::Paint(CMvDC& dc) const
{
    CMvPaintAttr attr = GetPaintAttr();
    attr.SetBrushStyle(CMvPaintAttr::BrushNull);
    dc.SetPaint(attr, GetDrawFgColor());
    dc.DrawPath(mPath);
    PaintBremsSpuren(dc);
    PaintStrobos(dc);
}

void CFahrlinie::Serialize(CArchive& ar)
{
    // Version 2 keeps the index of the phase-start node; lines of version 1 have none.
    const WORD version = MvArchive::Version(ar, 2);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mFzg) << mWeg << static_cast<LONG>(mFixOrt) << static_cast<LONG>(mPhasenStartKnoten);
    }
    else
    {
        LONG n = 0, fix = 0, start = -1;
        ar >> n >> mWeg >> fix;
        if (version >= 2)
        {
            ar >> start;
        }
        MvArchive::RequireFinite(ar, {mWeg});
        if (n < 0 || n > 15 || start < -1)
        {
            MvArchive::Fail(ar);
        }
        mFzg = static_cast<int>(n);
        mFixOrt = static_cast<int>(fix);
        mPhasenStartKnoten = static_cast<int>(start);
    }
    mPath.Serialize(ar);
}

bool CFahrlinie::ExecuteFormResetDlg()
{
    const double length = GetMaxWeg();
    MvPoint end;
    double heading = 0.0;
    if (!(length > 0.0) || !mPath.PointAt(length, end, heading))
    {
        return false;
    }
    if (AfxMessageBox("Form der Fahrlinie zur\xC3\xBC"
                      "cksetzen?\nDie Fahrlinie wird zur Geraden, die im selben Punkt und in derselben Richtung endet.",
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
    {
        return false;
    }
    double needed = length;
    if (const CKesData* data = GetKesData(); data && mFzg >= 0 && mFzg < CKesData::kFahrzeuge)
    {
        const CWegZeitDat& wz = data->WZDat(mFzg);
        if (wz.DatenVorhanden(-1))
        {
            // The path from the data's start to their end, in centimetres.
            needed = std::max(needed, (wz.mWegPunkt[CWegZeitDat::kPhasen] - wz.mWegPunkt[0]) * 100.0);
        }
    }
    CPath straight;
    straight.MoveTo(end.x - needed * std::cos(heading), end.y - needed * std::sin(heading));
    straight.LineTo(end.x, end.y);
    Invalidate();
    SetPath(straight);
    Invalidate();
    return true;
}

int Garantiere_Inversionen_Bei_PhasenGrenzen(CFahrlinie& line, const MvPoint* /*pRef*/, int phase)
{
    const CKesData* data = line.GetKesData();
    const int n = line.GetFzg();
    if (!data || n < 0 || n >= CKesData::kFahrzeuge || !data->WZDat(n).DatenVorhanden(-1))
    {
        return 0;
    }
    const CWegZeitDat& wz = data->WZDat(n);
    const CUBEParameter& upa = data->UPa(n);
    CPath& path = line.GetPath();
    for (int i = 0; i < path.GetNodeCount(); ++i)
    {
        const int p = path.GetNode(i).phase;
        if (p < 0 || p >= CWegZeitDat::kPhasen || (phase >= 0 && p != phase))
        {
            continue;
        }
        // The end of phase p on the data's path axis, as a distance along the line.
        const double weg = line.GetMaxWeg() - (wz.mWegPunkt[p + 1] - wz.mStartWeg + upa.mWegOffset) * 100.0;
        MvPoint at;
        double heading = 0.0;
        if (path.PointAt(weg, at, heading))
        {
            path.GetNode(i).x = at.x;
            path.GetNode(i).y = at.y;
        }
    }
    line.Invalidate();
    return 1;
}
