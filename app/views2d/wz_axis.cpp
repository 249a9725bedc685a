#include "app/views2d/wz_axis.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_paint_attr.h"

#include <cmath>

IMPLEMENT_SERIAL(CWZAxis, CMvAxis, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CWZGrid, CMvGrid, VERSIONABLE_SCHEMA | 1)

CWZAxis::CWZAxis(CKesData* pData, const char* name) : CMvAxis(pData, name) {}

void CWZAxis::FormatAxisCoordX(CString& text, double x) const
{
    CMvAxis::FormatAxisCoordX(text, std::abs(x));
}

BOOL CWZAxis::GetShowGitter() const
{
    if (!CMvAxis::GetShowGitter())
    {
        return FALSE;
    }
    const auto* grid = dynamic_cast<const CWZGrid*>(GetParent());
    return !grid || grid->GetRasterFlag() ? TRUE : FALSE;
}

void CWZAxis::SetShowGitter(BOOL value)
{
    CMvAxis::SetShowGitter(value);
    if (auto* grid = dynamic_cast<CWZGrid*>(GetParent()))
    {
        grid->SetRasterFlag(value ? 1 : 0);
    }
}

CMvAxis* CWZGrid::FindAxes() const
{
    for (int c = 0; c < GetChildCount(); ++c)
    {
        if (auto* axes = dynamic_cast<CMvAxis*>(GetChild(c)); axes && axes->GetObjId() == kAchseTag)
        {
            return axes;
        }
    }
    return nullptr;
}

double CWZGrid::GetRasterDx() const
{
    const CMvAxis* axes = FindAxes();
    return axes ? axes->GetStep().x : 0.0;
}

double CWZGrid::GetRasterDy() const
{
    const CMvAxis* axes = FindAxes();
    return axes ? axes->GetStep().y : 0.0;
}

void CWZGrid::SetRaster(double dx, double dy)
{
    if (CMvAxis* axes = FindAxes())
    {
        axes->SetStep(dx, dy);
    }
}

void CWZGrid::Serialize(CArchive& ar)
{
    // The version tag in front of the grid's data; a newer version than this program knows is refused.
    MvArchive::Version(ar, 1);
    CMvGrid::Serialize(ar);
}
