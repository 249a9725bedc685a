#include "platform/kesmv/mv_sensor.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

IMPLEMENT_SERIAL(CMvSensor, CMvObject, VERSIONABLE_SCHEMA | 1)

void CMvSensor::SetHead(double length, double halfWidth)
{
    mHeadLength = length;
    mHeadHalf = halfWidth;
    Invalidate();
}

void CMvSensor::Paint(CMvDC& dc) const
{
    dc.SetPaint(GetPaintAttr(), GetDrawFgColor());
    dc.DrawLine(MvPoint{}, MvPoint{kLength, 0.0});
    if (mHeadLength > 0.0 && mHeadHalf > 0.0)
    {
        dc.DrawLine(MvPoint{kLength, 0.0}, MvPoint{kLength - mHeadLength, mHeadHalf});
        dc.DrawLine(MvPoint{kLength, 0.0}, MvPoint{kLength - mHeadLength, -mHeadHalf});
    }
}

void CMvSensor::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mHeadLength << mHeadHalf;
        return;
    }
    ar >> mHeadLength >> mHeadHalf;
    MvArchive::RequireFinite(ar, {mHeadLength, mHeadHalf});
}
