#include "platform/kesmv/mv_bitmap.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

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
    cairo_surface_t* image = cairo_image_surface_create_from_png(mFileName.GetString());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(image);
        return false;
    }
    mImage = image;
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
