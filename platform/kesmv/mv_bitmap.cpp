#include "platform/kesmv/mv_bitmap.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/picture_files.h"
#include "platform/kesmv/picture_reader.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

IMPLEMENT_SERIAL(CMvBitmap, CMvObject, VERSIONABLE_SCHEMA | 2)

CMvBitmap::~CMvBitmap()
{
    ReleaseImage();
}

void CMvBitmap::ReleaseImage()
{
    for (cairo_surface_t** image : {&mImage, &mTurned})
    {
        if (*image)
        {
            cairo_surface_destroy(*image);
            *image = nullptr;
        }
    }
}

void CMvBitmap::MakeShownImage()
{
    if (mTurned)
    {
        cairo_surface_destroy(mTurned);
        mTurned = nullptr;
    }
    if (mImage && mQuarterTurns != 0)
    {
        mTurned = MvTurnPicture(mImage, mQuarterTurns);
    }
}

bool CMvBitmap::Open(const char* path)
{
    ReleaseImage();
    mFileName = path ? path : "";
    mPictureChanged = true;
    // Documents name their pictures; the reader takes only plain files, so a name that is a device
    // or a pipe cannot stall the reading of a document.
    mImage = MvReadPictureFile(mFileName.GetString());
    if (!mImage)
    {
        return false;
    }
    MakeShownImage();
    if (mRect.IsEmpty())
    {
        const double w = GetPixelWidth() / 2.0;
        const double h = GetPixelHeight() / 2.0;
        mRect = MvRect::Make(-w, h, w, -h);
    }
    Invalidate();
    return true;
}

int CMvBitmap::GetPixelWidth() const
{
    const CSize size = GetOriginalPixelSize();
    return mQuarterTurns % 2 == 1 ? size.cy : size.cx;
}

int CMvBitmap::GetPixelHeight() const
{
    const CSize size = GetOriginalPixelSize();
    return mQuarterTurns % 2 == 1 ? size.cx : size.cy;
}

CSize CMvBitmap::GetOriginalPixelSize() const
{
    return mImage ? CSize(cairo_image_surface_get_width(mImage), cairo_image_surface_get_height(mImage)) : CSize(0, 0);
}

void CMvBitmap::SetQuarterTurns(int turns)
{
    const int q = ((turns % 4) + 4) % 4;
    if (q == mQuarterTurns)
    {
        return;
    }
    if ((q - mQuarterTurns) % 2 != 0 && !mRect.IsEmpty())
    {
        const double cx = (mRect.left + mRect.right) / 2.0;
        const double cy = (mRect.top + mRect.bottom) / 2.0;
        const double hw = mRect.Height() / 2.0;
        const double hh = mRect.Width() / 2.0;
        mRect = MvRect::Make(cx - hw, cy + hh, cx + hw, cy - hh);
    }
    mQuarterTurns = q;
    MakeShownImage();
    mPictureChanged = true;
    Invalidate();
}

void CMvBitmap::SetCrop(double left, double top, double right, double bottom)
{
    const double values[4] = {left, top, right, bottom};
    for (int side = 0; side < 4; ++side)
    {
        // A value that is no number cuts nothing.
        mCrop[side] = values[side] == values[side] ? std::clamp(values[side], 0.0, 100.0) : 0.0;
    }
    mPictureChanged = true;
    Invalidate();
}

bool CMvBitmap::HasCrop() const
{
    return std::any_of(std::begin(mCrop), std::end(mCrop), [](double c) { return c != 0.0; });
}

void CMvBitmap::GetOwnCrop(bool mirrorX, bool mirrorY, double crop[4]) const
{
    std::copy(std::begin(mCrop), std::end(mCrop), crop);
    if (mirrorX)
    {
        std::swap(crop[CropLeft], crop[CropRight]);
    }
    if (mirrorY)
    {
        std::swap(crop[CropTop], crop[CropBottom]);
    }
}

CString CMvBitmap::CreateFileFor3DBoden(const CString& folder) const
{
    if (!mTurned || folder.IsEmpty())
    {
        return CString();
    }
    const char* const tags[4] = {"", "_3D90", "_3D180", "_3D270"};
    const CString name = MvPictureCopyName(folder, mFileName, tags[mQuarterTurns], "png");
    return MvWritePictureFile(mTurned, name) ? name : CString();
}

void CMvBitmap::Paint(CMvDC& dc) const
{
    const MvPoint scale = GetWorldTransf().GetScale();
    double crop[4];
    GetOwnCrop(scale.x < 0.0, scale.y < 0.0, crop);
    dc.DrawImage(mTurned ? mTurned : mImage, mRect, crop);
}

void CMvBitmap::Serialize(CArchive& ar)
{
    const WORD version = MvArchive::Version(ar, 3);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mFileName << mRect.left << mRect.top << mRect.right << mRect.bottom;
        ar << static_cast<LONG>(mQuarterTurns) << mCrop[0] << mCrop[1] << mCrop[2] << mCrop[3];
        ar << mTerrain << mTerrainFile;
        return;
    }
    CString file;
    MvRect r;
    ar >> file >> r.left >> r.top >> r.right >> r.bottom;
    MvArchive::RequireFinite(ar, {r.left, r.top, r.right, r.bottom});
    LONG turns = 0;
    double crop[4] = {};
    // Pictures of older files have no turn and no cuts.
    if (version >= 2)
    {
        ar >> turns >> crop[0] >> crop[1] >> crop[2] >> crop[3];
        MvArchive::RequireFinite(ar, {crop[0], crop[1], crop[2], crop[3]});
        if (turns < 0 || turns > 3 ||
            std::any_of(std::begin(crop), std::end(crop), [](double c) { return c < 0.0 || c > 100.0; }))
        {
            MvArchive::Fail(ar);
        }
    }
    bool terrain = false;
    CString terrainFile;
    if (version >= 3)
    {
        ar >> terrain >> terrainFile;
    }
    mTerrain = terrain;
    mTerrainFile = terrainFile;
    mRect = r;
    mQuarterTurns = static_cast<int>(turns);
    std::copy(std::begin(crop), std::end(crop), mCrop);
    // A picture that has gone missing leaves an empty frame; the document still opens.
    if (!file.IsEmpty())
    {
        Open(file);
    }
    mFileName = file;
    mPictureChanged = true;
}
