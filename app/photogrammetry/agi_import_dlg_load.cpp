// Loading a file into the import: point files are reconstructed into an OBJ first, large OBJ files decimated, and
// the mesh with its texture handed to the viewer logic. An older import of the same mode is loaded again when the
// dialog opens.
#include "app/dialogs/status_dialog.h"
#include "app/photogrammetry/agi_ids.h"
#include "app/photogrammetry/agi_import_dlg.h"
#include "app/photogrammetry/agi_view.h"
#include "app/photogrammetry/obj_resource.h"
#include "app/photogrammetry/vesk_logic.h"
#include "engine/base/paths.h"
#include "engine/base/vector.h"
#include "platform/basilo/assistant_status.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_file_dialog.h"
#include "platform/basilo/kes_messages.h"
#include "platform/plog/log.h"

#include <algorithm>
#include <cctype>
#include <sys/stat.h>

namespace
{
// The tutorial's page that waits for a loaded import.
constexpr auto kStepAgiMeshLoaded = static_cast<KesAssist::StepID>(16);
constexpr int kStatusWidth = 500;
constexpr int kStatusHeight = 200;

std::string LowerExtension(const std::string& path)
{
    std::string extension = Vesk::Util::GetFileExtension(Vesk::String(path.c_str())).Begin();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool FileExists(const std::string& path)
{
    struct stat info
    {
    };
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A "_decimated" image name loses its first "_decimated": the texture belongs to the undecimated mesh.
void DropDecimated(std::string& imageName, const char* suffix)
{
    if (imageName.find(std::string("_decimated") + suffix) == std::string::npos)
    {
        return;
    }
    imageName.erase(imageName.find("_decimated"), std::string("_decimated").size());
}

// The mesh when it has a surface to show, a triangle whose corners do not all lie at one point; otherwise it is
// deleted and the answer is null. A file without one is no mesh to import: the viewer would show nothing, and the
// placement, which brings the mesh's extent to a standard size, would be no number.
Vesk::Resource::ObjResource* WithSurface(Vesk::Resource::ObjResource* mesh)
{
    if (mesh == nullptr)
    {
        return nullptr;
    }
    const Vesk::Math::Vector<Vesk::Float> size = mesh->GetBoundingBoxMax() - mesh->GetBoundingBoxMin();
    if (mesh->GetNumberOfIndices(0) >= 3 && std::max({size.x, size.y, size.z}) > 0)
    {
        return mesh;
    }
    delete mesh;
    return nullptr;
}
} // namespace

Vesk::Resource::ObjResource* CAgiImportDlg::ReadObj(const std::string& path, std::string& jpegName,
                                                    std::string& pngName, const CAgiMeshPreparation::StatusText& status,
                                                    Vesk::String& reason)
{
    if (path.find(".obj") == std::string::npos)
    {
        return nullptr;
    }
    if (path.find("_laser.obj") != std::string::npos)
    {
        return Vesk::Resource::ObjResource::CreateFromFile(Vesk::String(path.c_str()), &reason);
    }
    if (path.find("_decimated.obj") != std::string::npos)
    {
        DropDecimated(jpegName, ".jpg");
        DropDecimated(pngName, ".png");
        return Vesk::Resource::ObjResource::CreateFromFile(Vesk::String(path.c_str()), &reason);
    }
    return mPreparation.CreateObjResource(path, status, &reason);
}

void CAgiImportDlg::ShowMesh(Vesk::Resource::ObjResource* mesh, const std::string& path, const std::string& jpegName,
                             const std::string& pngName)
{
    ObjViewer::VeskLogic* logic = GetLogic();
    if (logic == nullptr)
    {
        // Nobody to show it: the mesh is not kept.
        delete mesh;
        return;
    }
    logic->SetModelName(Vesk::Util::GetFileBaseName(Vesk::String(path.c_str())));
    logic->SetMesh(mesh);
    if (FileExists(jpegName))
    {
        logic->SetImageFile(Vesk::String(jpegName.c_str()));
    }
    else if (FileExists(pngName))
    {
        logic->SetImageFile(Vesk::String(pngName.c_str()));
    }
}

void CAgiImportDlg::OnLoadFile()
{
    AgiImportValues& v = Values();
    SendMessage(UM_READ_DIALOG, 0, 0);
    CKesFileDialog dialog(TRUE, "*.obj", v.importFilePath, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                          "*.obj; *.e57; *.xyz|*.obj; *.e57; *.xyz||", this, TRUE);
    if (dialog.DoModal() != IDOK)
    {
        return;
    }
    StatusDialog status(kStatusWidth, kStatusHeight);
    status.SetHeadline("Preparing object - this might take a moment");
    // Closing the status window (or Escape in it) ends a running decimation; the undecimated mesh is read then.
    status.SetCancelAction([this] { mPreparation.CancelDecimation(); });
    status.Start();
    const CAgiMeshPreparation::StatusText statusText = [&status](const std::string& text)
    { status.SetText(text.c_str()); };
    mMeshLoaded = 0;
    SetDlgItemText(IDC_AGI_FILE, v.importFilePath);
    UpdateControls();

    v.importFilePath = dialog.GetPathName();
    Vesk::Resource::ObjResource* mesh = nullptr;
    Vesk::String reason; // why the reader refused the file, for the message
    const std::string extension = LowerExtension(SlashForm(v.importFilePath));
    const bool pointCloud = extension == "e57" || extension == "xyz";
    if (pointCloud)
    {
        status.SetHeadline("Creating mesh from point cloud.");
        mPreparation.mImportMode = mImportMode;
        mPreparation.mImportFilePath = SlashForm(v.importFilePath);
        if (!mPreparation.MakeObjFromE57OrXYZFile(statusText))
        {
            ::MessageBeep(0xFFFFFFFF);
            status.Stop();
            return;
        }
        v.importFilePath = mPreparation.mImportFilePath.c_str();
        UpdateControls();
        status.SetText("Mesh created from point cloud. Loading...");
        mesh = Vesk::Resource::ObjResource::CreateFromFile(Vesk::String(SlashForm(v.importFilePath).c_str()), &reason);
    }
    SetDlgItemText(IDC_AGI_FILE, v.importFilePath);
    CWaitCursor wait;
    const std::string path = SlashForm(v.importFilePath);
    std::string jpegName = WithoutExtension(path) + ".jpg";
    std::string pngName = WithoutExtension(path) + ".png";
    if (!pointCloud)
    {
        mesh = ReadObj(path, jpegName, pngName, statusText, reason);
    }
    mesh = WithSurface(mesh);
    if (mesh == nullptr)
    {
        if (reason.GetLength() != 0)
        {
            FehlerMeldung(this, kAgiMeldungObjRefused, path.c_str(), reason.Begin());
        }
        else
        {
            FehlerMeldung(this, kAgiMeldungNoMesh);
        }
        status.Stop();
        return;
    }
    ShowMesh(mesh, path, jpegName, pngName);
    UpdateDialog();
    mMeshLoaded = 1;
    PushToLogic();
    UpdateControls();
    status.Stop();
    if (CAgiView* view = GetView())
    {
        view->Refresh();
    }
    if (mDocumentData != nullptr)
    {
        mDocumentData->mAssistent.ContinueExternIfCurrPageIs(kStepAgiMeshLoaded, -1, -1);
    }
}

void CAgiImportDlg::ReloadOlderImport()
{
    AgiImportValues& v = Values();
    if (v.importFilePath.IsEmpty() || mImportMode != LastMode())
    {
        return;
    }
    PLOG_VERBOSE_("CAgiImportDlg::OnInitDialog")
        << "Agisoft: Detected older import. Reloading that file: " << v.importFilePath.GetString();
    CWaitCursor wait;
    const std::string path = SlashForm(v.importFilePath);
    if (path.find("_laser.obj") == std::string::npos && path.find("_decimated.obj") == std::string::npos)
    {
        return;
    }
    std::string jpegName = WithoutExtension(path) + ".jpg";
    std::string pngName = WithoutExtension(path) + ".png";
    Vesk::String reason; // a reload that fails stays silent, as before
    Vesk::Resource::ObjResource* mesh = WithSurface(ReadObj(path, jpegName, pngName, {}, reason));
    if (mesh == nullptr)
    {
        return;
    }
    PushToLogic();
    UpdateControls();
    ShowMesh(mesh, path, jpegName, pngName);
    UpdateDialog();
    mMeshLoaded = 1;
    SetDlgItemText(IDC_AGI_FILE, v.importFilePath);
    if (mImportMode != kVehicleMode)
    {
        const UINT references[3] = {IDC_AGI_REFERENCE_A, IDC_AGI_REFERENCE_B, IDC_AGI_REFERENCE_C};
        for (int i = 0; i < 3; ++i)
        {
            CheckDlgButton(static_cast<int>(references[i]), v.alignment.mReference[i]);
        }
    }
}
