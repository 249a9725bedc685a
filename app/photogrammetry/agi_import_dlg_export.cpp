// The import dialog's OK ("EXPORTIEREN") and Cancel: the shown mesh becomes an engine package file beside which a
// sketch also gets its top view's colour and depth pictures and information file.
#include "app/photogrammetry/agi_ids.h"
#include "app/photogrammetry/agi_import_dlg.h"
#include "app/photogrammetry/agi_view.h"
#include "app/photogrammetry/vesk_logic.h"
#include "engine/base/paths.h"
#include "engine/imaging/image_file_functions.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_file_dialog.h"
#include "platform/mfc/questions.h"
#include "platform/plog/log.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// The renders a wait may take before the export gives up on a logic that never reports its render done.
constexpr int kMaxRenderWaits = 240;

bool CopyWholeFile(const std::string& from, const std::string& to)
{
    return ::CopyFileA(from.c_str(), to.c_str(), FALSE) != FALSE;
}
} // namespace

AgiCrop CAgiImportDlg::ContentBounds(const unsigned char* pixels, int width, int height, int pitch, int bytesPerPixel)
{
    AgiCrop crop{0, 0, width, height};
    int top = -1, bottom = -1, left = width, right = -1;
    const int channels = std::min(bytesPerPixel, 3);
    for (int y = 0; y < height; ++y)
    {
        const unsigned char* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
        for (int x = 0; x < width; ++x)
        {
            const unsigned char* p = row + static_cast<size_t>(x) * static_cast<size_t>(bytesPerPixel);
            bool white = true;
            for (int c = 0; c < channels; ++c)
            {
                white = white && p[c] == 255;
            }
            if (white)
            {
                continue;
            }
            top = top < 0 ? y : top;
            bottom = y + 1;
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
    }
    if (top >= 0)
    {
        crop = AgiCrop{left, top, right, bottom};
    }
    return crop;
}

unsigned int CAgiImportDlg::CropRenderSize(const AgiCrop& crop, const RenderSizes& sizes)
{
    // The crop in pixels of the fine render, brought to the fine render's area; the longer side at most twice its
    // side. With the sizes 2048 and 8192: W = 4 (right - left), f = sqrt(W H 2^-26), at most 16384.
    const double scale = static_cast<double>(sizes.fine) / sizes.topView;
    const double w0 = scale * (crop.right - crop.left);
    const double h0 = scale * (crop.bottom - crop.top);
    const double fine = sizes.fine;
    const double f = std::sqrt(w0 * h0 / (fine * fine));
    if (f <= 0)
    {
        return 0;
    }
    const double w = std::trunc(w0 / f - 0.5);
    const double h = std::trunc(h0 / f - 0.5);
    const double maxSide = 2 * fine;
    double factor = 1;
    if (h < w && w > maxSide)
    {
        factor = maxSide / w;
    }
    else if (w < h && h > maxSide)
    {
        factor = maxSide / h;
    }
    return static_cast<unsigned int>(std::max(std::trunc(w * factor), std::trunc(h * factor)));
}

void CAgiImportDlg::WaitForRender()
{
    CAgiView* view = GetView();
    ObjViewer::VeskLogic* logic = GetLogic();
    if (view == nullptr || logic == nullptr)
    {
        return;
    }
    // The host's child window is invalidated with the view, so that each redraw renders one engine frame.
    for (int wait = 0; !logic->IsRenderDone(); ++wait)
    {
        if (wait == kMaxRenderWaits)
        {
            PLOG_ERROR_("CAgiImportDlg::OnOK") << "The top view was not rendered; exporting what is there.";
            return;
        }
        view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void CAgiImportDlg::CropColorImage(const std::string& folder)
{
    ObjViewer::VeskLogic* logic = GetLogic();
    CAgiView* view = GetView();
    if (logic == nullptr || view == nullptr || !view->ActivateRenderContext() ||
        !logic->WriteColorImage(folder, "color"))
    {
        return;
    }
    Vesk::Data bytes;
    const std::string colorFile = WithoutExtension(folder) + ".color.jpg";
    if (!Vesk::Util::ReadFileToData(Vesk::String(colorFile.c_str()), bytes, 0))
    {
        return;
    }
    const Vesk::ConstData data(bytes.GetData(), bytes.GetByteSize());
    std::unique_ptr<Vesk::IVideoSurface> image(
        Vesk::Util::IsJpgFile(data) ? Vesk::Util::DecodeJpgFile(data, 0, Vesk::IEnums::PixelFormat::UNDEFINED)
                                    : nullptr);
    if (image == nullptr)
    {
        return;
    }
    const AgiCrop crop = ContentBounds(image->GetPixels().GetData(), static_cast<int>(image->GetSizeX()),
                                       static_cast<int>(image->GetSizeY()), static_cast<int>(image->GetBytesPerRow()),
                                       static_cast<int>(image->GetBytesPerPixel()));
    const float side = static_cast<float>(Sizes().topView);
    logic->SetCrop(static_cast<float>(crop.left) / side, static_cast<float>(crop.top) / side,
                   (side - static_cast<float>(crop.right)) / side, (side - static_cast<float>(crop.bottom)) / side);
    logic->SetRenderSize(CropRenderSize(crop, Sizes()));
    logic->StartRender();
    WaitForRender();
}

bool CAgiImportDlg::SiblingFilesAreFree()
{
    const std::string base = WithoutExtension(SlashForm(mPackagePath));
    for (const char* suffix : {".color.png", ".color.jpg", ".depth.png", ".depth.jpg", ".info.txt", ".veskpkg"})
    {
        const std::string name = base + suffix;
        const std::string copy = base + "_c" + suffix;
        if (::GetFileAttributesA(name.c_str()) == INVALID_FILE_ATTRIBUTES || !CopyWholeFile(name, copy))
        {
            continue;
        }
        if (::DeleteFileA(name.c_str()))
        {
            ::MoveFileA(copy.c_str(), name.c_str());
            continue;
        }
        if (::GetLastError() == ERROR_SHARING_VIOLATION)
        {
            PLOG_ERROR_("CAgiImportDlg::OnOK")
                << "File " << name << " is currently opened and used. You cannot overwrite it!";
            FehlerMeldung(this, kAgiMeldungFileInUse);
            mMeshLoaded = 1;
            return false;
        }
    }
    return true;
}

void CAgiImportDlg::OnOK()
{
    if (mMeshLoaded == 0)
    {
        return;
    }
    CKesFileDialog dialog(FALSE, "*.veskpkg", "", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                          ".veskpkg(*.veskpkg);|*.veskpkg||", this, TRUE);
    if (dialog.DoModal() != IDOK)
    {
        return;
    }
    mMeshLoaded = 0;
    mPackagePath = dialog.GetPathName();
    ObjViewer::VeskLogic* logic = GetLogic();
    if (GetView() == nullptr || logic == nullptr)
    {
        CMDIDialog::OnOK();
        return;
    }
    CWaitCursor wait;
    CAgiView* view = GetView();
    const bool sketch = mImportMode != kVehicleMode;
    const bool highQuality = KesCfg.mAgiScaling;
    if (sketch)
    {
        logic->SetRenderSize(highQuality ? Sizes().topView : Sizes().fine);
        logic->StartRender();
        WaitForRender();
    }
    const std::string folder = WithoutExtension(SlashForm(mPackagePath)) + ".veskres";
    if (sketch && highQuality)
    {
        CropColorImage(folder);
    }
    PLOG_INFO_("CAgiImportDlg::OnOK") << "Exporting 3D mesh file " << mPackagePath.GetString();
    // The top view's pictures are read back from the renderer outside its frame.
    view->ActivateRenderContext();
    if (!SiblingFilesAreFree())
    {
        return;
    }
    const char* failure = nullptr;
    if (!logic->BuildPackage(folder))
    {
        failure = "VeskLogic was unable to build the package ";
    }
    else
    {
        logic->SetMesh(nullptr);
        logic->SetImageFile(Vesk::String());
        if (!logic->ConvertPackage(folder))
        {
            failure = "VeskLogic was unable to convert the successfully built package ";
        }
        else if (!logic->DeletePackageFolder(folder))
        {
            failure = "VeskLogic was unable to delete the successfully built and converted package ";
        }
    }
    if (failure != nullptr)
    {
        AfxMessageBox("Error");
        mMeshLoaded = 1;
        PLOG_ERROR_("CAgiImportDlg::OnOK") << failure << folder << ".Returning.";
        return;
    }
    CMDIDialog::OnOK();
}

void CAgiImportDlg::OnCancel()
{
    PLOG_VERBOSE_("CAgiImportDlg::OnCancel") << "User cancelled 3D mesh import. Closing dialog.";
    ObjViewer::VeskLogic* logic = GetLogic();
    if (GetView() != nullptr && logic != nullptr)
    {
        CWaitCursor wait;
        logic->SetMesh(nullptr);
        logic->SetImageFile(Vesk::String());
        const std::string folder = WithoutExtension(SlashForm(mPackagePath)) + ".veskres";
        if (!logic->DeletePackageFolder(folder))
        {
            AfxMessageBox("Error");
            PLOG_ERROR_("CAgiImportDlg::OnCancel")
                << "VeskLogic could not delete the package " << folder << ". closing Importer.";
        }
    }
    CMDIDialog::OnCancel();
}
