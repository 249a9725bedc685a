#include "app/view3d/c3d_picture_export.h"

#include "app/view3d/c3d_vesk.h"
#include "platform/basilo/clipboard_bitmap.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_object.h"

namespace
{
// Frees the host's capture when the operation ends, however it ends.
class CaptureScope
{
public:
    explicit CaptureScope(C3D_Vesk& host) : mHost(host), mCaptured(host.CaptureFrame()) {}
    ~CaptureScope() { mHost.FreeCapture(); }
    CaptureScope(const CaptureScope&) = delete;
    CaptureScope& operator=(const CaptureScope&) = delete;

    bool Captured() const { return mCaptured; }

private:
    C3D_Vesk& mHost;
    bool mCaptured;
};
} // namespace

bool CopyHostPicture(C3D_Vesk& host)
{
    const CaptureScope capture(host);
    if (!capture.Captured())
    {
        return false;
    }
    // The capture's rows are 4 x width bytes apart, top row first: the layout a 32-bit bitmap takes.
    CBitmap bitmap;
    if (!bitmap.CreateBitmap(static_cast<int>(host.GetCaptureWidth()), static_cast<int>(host.GetCaptureHeight()), 1, 32,
                             host.GetCaptureData()))
    {
        return false;
    }
    // The clipboard keeps the bitmap.
    return CopyBmpInClipboard(static_cast<HBITMAP>(bitmap.Detach())) != FALSE;
}

bool SaveHostPicture(C3D_Vesk& host, const char* fileName, unsigned int index)
{
    const CaptureScope capture(host);
    return capture.Captured() && host.SaveCapture(fileName, static_cast<int>(index));
}

bool SaveHostPictureAsPng(C3D_Vesk& host, const char* path)
{
    const CaptureScope capture(host);
    if (!capture.Captured())
    {
        return false;
    }
    // The capture's BGRX rows become a bitmap, which a memory device context writes out.
    CBitmap bitmap;
    CDC dc;
    if (!bitmap.CreateBitmap(static_cast<int>(host.GetCaptureWidth()), static_cast<int>(host.GetCaptureHeight()), 1, 32,
                             host.GetCaptureData()) ||
        !dc.CreateCompatibleDC(nullptr))
    {
        return false;
    }
    CBitmap* previous = dc.SelectObject(&bitmap);
    const bool written = dc.SaveToPng(path) != FALSE;
    dc.SelectObject(previous);
    return written;
}
