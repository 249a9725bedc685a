// Street maps pasted from the clipboard (see mv_view.h).
#include "platform/basilo/clipboard_bitmap.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/document.h"

#include <cairo.h>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
constexpr double kMapCmProM = 100.0;
// More maps than this in one folder: the folder is not one to write into.
constexpr int kMaxKarten = 9999;

// The first "Strassenkarte<k>.png" not yet in the folder, or "" when there is none free.
CString FreierKartenName(const CString& folder)
{
    for (int k = 1; k <= kMaxKarten; ++k)
    {
        const std::filesystem::path path =
            std::filesystem::path(folder.GetString()) / ("Strassenkarte" + std::to_string(k) + ".png");
        std::error_code error;
        if (!std::filesystem::exists(path, error) && !error)
        {
            return CString(path.string().c_str());
        }
    }
    return CString();
}
} // namespace

CMvBitmap* CMvView::LoadStreetMapViaClipBoard(double metresPerPixel)
{
    if (!(metresPerPixel > 0.0) || !std::isfinite(metresPerPixel) || !GetMvList())
    {
        return nullptr;
    }
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(ReadBmpFromClipboard(),
                                                                                   &cairo_surface_destroy);
    if (!image)
    {
        return nullptr;
    }
    CString folder = GetTempDirectory();
    if (const CKesData* data = GetKesData();
        data && data->GetDocument() && !data->GetDocument()->GetPathName().IsEmpty())
    {
        folder = GetFileDirectory(data->GetDocument()->GetPathName());
    }
    const CString path = FreierKartenName(folder);
    if (path.IsEmpty() || cairo_surface_write_to_png(image.get(), path.GetString()) != CAIRO_STATUS_SUCCESS)
    {
        return nullptr;
    }
    auto karte = std::make_unique<CMvBitmap>(GetKesData(), "Strassenkarte");
    if (!karte->Open(path.GetString()))
    {
        return nullptr;
    }
    const double w = karte->GetPixelWidth() * metresPerPixel * kMapCmProM / 2.0;
    const double h = karte->GetPixelHeight() * metresPerPixel * kMapCmProM / 2.0;
    karte->SetRect(MvRect::Make(-w, h, w, -h));
    CMvObject* parent = GetBackgroundObj() ? GetBackgroundObj() : GetRootObj();
    const MvPoint at = GetViewCentre();
    karte->SetParent(parent);
    karte->SetOrigin(parent ? parent->InverseWorldTransf(at) : at);
    karte->SetBackground(TRUE);
    CMvBitmap* placed = karte.get();
    if (!Add(karte.release()))
    {
        delete placed;
        return nullptr;
    }
    Select(placed, 0);
    return placed;
}
