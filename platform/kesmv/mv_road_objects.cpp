// The road and street-furniture objects that the 3D scene tells apart, with their stored forms: each record starts
// with its own version word and the record of its base.
#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_kreisverkehr.h"
#include "platform/kesmv/mv_kreuzung.h"
#include "platform/kesmv/mv_messlatte.h"
#include "platform/kesmv/mv_strasse.h"
#include "platform/kesmv/mv_verkzeichen.h"

IMPLEMENT_SERIAL(CMvStrasse, CMvPoly, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CMvLine, CMvObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CMvMesslatte, CMvLine, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CMvKreuzung, CMvObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CMvKreisverkehr, CMvObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CMvVerkzeichen, CMvBitmap, VERSIONABLE_SCHEMA | 1)

void CMvStrasse::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvPoly::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mStreetData);
        return;
    }
    LONG index = -1;
    ar >> index;
    if (index < -1)
    {
        MvArchive::Fail(ar);
    }
    mStreetData = static_cast<int>(index);
}

void CMvLine::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    mPath.Serialize(ar);
}

void CMvMesslatte::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvLine::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mTilt;
        return;
    }
    double tilt = 0.0;
    ar >> tilt;
    MvArchive::RequireFinite(ar, {tilt});
    mTilt = tilt;
}

void CMvVerkzeichen::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvBitmap::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(mSignNumber) << mSizeFactor << static_cast<LONG>(mFixedWidth)
           << static_cast<LONG>(mFixedWidthValue) << static_cast<LONG>(mFixedWidthHeight)
           << static_cast<LONG>(mFixedWidthHeightValues[0]) << static_cast<LONG>(mFixedWidthHeightValues[1])
           << static_cast<LONG>(mFixedSquare) << static_cast<LONG>(mFixedSquareValue) << static_cast<LONG>(mShowPole);
        return;
    }
    LONG number = 0;
    double factor = 1.0;
    LONG values[8] = {};
    ar >> number >> factor;
    for (LONG& value : values)
    {
        ar >> value;
    }
    MvArchive::RequireFinite(ar, {factor});
    mSignNumber = static_cast<int>(number);
    mSizeFactor = factor;
    mFixedWidth = static_cast<int>(values[0]);
    mFixedWidthValue = static_cast<int>(values[1]);
    mFixedWidthHeight = static_cast<int>(values[2]);
    mFixedWidthHeightValues[0] = static_cast<int>(values[3]);
    mFixedWidthHeightValues[1] = static_cast<int>(values[4]);
    mFixedSquare = static_cast<int>(values[5]);
    mFixedSquareValue = static_cast<int>(values[6]);
    mShowPole = static_cast<int>(values[7]);
}
