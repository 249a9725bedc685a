#include "platform/kesmv/mv_bitmap.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/picture_reader.h"

#include <cairo.h>

IMPLEMENT_SERIAL(CMvBitmap, CMvObject, VERSIONABLE_SCHEMA | 1)

CMvBitmap::~CMvBitmap()
{
    ReleaseImage();
}

void CMvBitmap::ReleaseImage()
{
    if (mImage)
    {
        cairo_surface_destroy(mImage);
        mImage = nullptr;
    }
}

bool CMvBitmap::Open(const char* path)
{
    ReleaseImage();
    mFileName = path ? path : "";
    // Documents name their pictures; the reader takes only plain files, so a name that is a device
    // or a pipe cannot stall the reading of a document.
    mImage = MvReadPictureFile(mFileName.GetString());
    if (!mImage)
    {
        return false;
    }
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
    return mImage ? cairo_image_surface_get_width(mImage) : 0;
}

int CMvBitmap::GetPixelHeight() const
{
    return mImage ? cairo_image_surface_get_height(mImage) : 0;
}

void CMvBitmap::Paint(CMvDC& dc) const
{
    dc.DrawImage(mImage, mRect);
}

void CMvBitmap::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mFileName << mRect.left << mRect.top << mRect.right << mRect.bottom;
        return;
    }
    CString file;
    MvRect r;
    ar >> file >> r.left >> r.top >> r.right >> r.bottom;
    MvArchive::RequireFinite(ar, {r.left, r.top, r.right, r.bottom});
    mRect = r;
    // A picture that has gone missing leaves an empty frame; the document still opens.
    if (!file.IsEmpty())
    {
        Open(file);
    }
    mFileName = file;
}
