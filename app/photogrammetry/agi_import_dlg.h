// CAgiImportDlg: the modeless dialog beside the photogrammetry import view. The user loads a mesh or point file
// with it, moves, turns and scales the mesh (a vehicle also gets its real dimensions and its wheel arches cut; a
// sketch a ruler or the three-point alignment) and exports the result as an engine package. After every change the
// dialog hands all its values to the OBJ viewer logic and redraws the view.
//
// The placement values are process-wide (AgiImportValues): a dialog of the same import mode shows the last values
// again; a dialog of the other mode resets them. The dialog is dialog 548 (vehicle model, import mode 1) or 549
// (accident sketch, import mode 0).
//
// Ownership: the frame constructs the dialog, which constructs and owns the control panel; frame, view and
// document data are borrowed. A modeless dialog deletes itself when its window is gone.
#pragma once

#include "app/photogrammetry/agi_mesh_preparation.h"
#include "app/photogrammetry/agi_point_alignment.h"
#include "engine/base/string.h"
#include "platform/basilo/mdi_dialog.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/cstring.h"

#include <array>
#include <memory>
#include <string>

class CAgiFrame;
class CAgiSteuerPaneel;
class CAgiView;
class CKesData;
class CScalBmp;

namespace ObjViewer
{
class VeskLogic;
}

// The dialog's values that outlive it. Lengths of the vehicle in millimetres, moves in centimetres, angles in
// degrees, scales in percent, the ruler length in metres; rotation, landscape scale, measuring points, reference,
// distances and angles are the alignment's.
struct AgiImportValues
{
    double move[3] = {0, 0, 0};
    double scale[3] = {100, 100, 100};
    double length = 4200;
    double width = 1800;
    double height = 1500;
    double floorPlateHeight = 250;
    double overhang = 733;
    double wheelbase = 2660;
    double wheelRadius = 318;
    double rulerLength = 10.0;
    double rulerMove[3] = {0, 0, 0};
    double rulerRotate[3] = {0, 0, 0};
    CAgiPointAlignment alignment;
    CString importFilePath;
};

// The part of the top view's colour render that is not white, in pixels (right and bottom one past).
struct AgiCrop
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class CAgiImportDlg : public CMDIDialog
{
public:
    static constexpr int kVehicleMode = 1;
    static constexpr int kSketchMode = 0;
    // Slider indices: move X..Z, scale X..Z, rotate X..Z, ruler move X..Z, ruler rotate X..Z, landscape scale.
    static constexpr int kSliders = 16;
    static constexpr int kLandscapeSlider = 15;

    // The square sizes of the top view's render: what every push asks for, the coarse render whose colour picture
    // decides the crop (with the "AgiScaling" setting), and the export's render without that setting. Tests make
    // them small.
    struct RenderSizes
    {
        // A push only places the model: the logic's render targets keep the coarse top view's size, and the export
        // sets the fine size (8192) for the one render that needs it, not every change of a value.
        unsigned int push = 2048;
        unsigned int topView = 2048;
        unsigned int fine = 8192;
    };

    CAgiImportDlg(CWnd* parent, int importMode);
    ~CAgiImportDlg() override;

    // The process-wide values and the mode the last dialog was shut down in (-1 before the first).
    static AgiImportValues& Values();
    static int& LastMode();

    int GetImportMode() const { return mImportMode; }
    CAgiFrame* GetFrame() const { return mFrame; }
    CAgiSteuerPaneel* GetPanel() const { return mPanel; }
    void ClearPanel() { mPanel = nullptr; }
    int IsMeshLoaded() const { return mMeshLoaded; }
    int GetAxisMode() const { return mAxisMode; }
    int GetUniformScaling() const { return mUniformScaling; }
    int GetPick(int i) const { return mPick[i]; }
    const CString& GetPackagePath() const { return mPackagePath; }
    CAgiMeshPreparation& GetMeshPreparation() { return mPreparation; }
    CKesData* GetDocumentData() const { return mDocumentData; }
    // The accident-sketch command wires the dialog to the document data and registers it for its broadcasts.
    void SetDocumentData(CKesData* data);
    CSliderCtrl& GetSlider(int index) { return mSliders[index]; }
    // Process-wide, for every dialog.
    static RenderSizes& Sizes();

    // Point i (0 A, 1 B, 2 C) in document coordinates; unchanged is false for the point just picked.
    void SetMeasuringPoint(int i, const AgiPoint& point, bool unchanged);

    void BuildObjects() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void SetupWindow() override;
    void ShutDownWindow() override;
    void IncValue(int id) override;
    UINT GetDlgResIDForAssistant() const override { return 548; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    virtual void PushToLogic();
    virtual void UpdateModeControls();
    virtual void OnSliderChanged(UINT scrollCode, int position, int index);

    void OnLoadFile();
    void OnReset();
    void OnCutWheels();
    void OnUniformScale();
    void OnValueChanged(UINT id);
    void OnHScroll(UINT scrollCode, UINT position, HWND scrollBar);
    void OnVScroll(UINT scrollCode, UINT position);
    void UpdateControls();
    void OnAlign();
    // The export's crop: the uncropped colour render decides the part of the top view worth rendering finely.
    void CropColorImage(const std::string& folder);

    // The bounds of the pixels whose first three channels are not all 255; the whole picture when all are.
    static AgiCrop ContentBounds(const unsigned char* pixels, int width, int height, int pitch, int bytesPerPixel);
    // The side of the fine render of a crop of the coarse top view: about as many pixels as the fine render has, in
    // the crop's aspect, the longer side at most twice the fine render's (2048 and 8192: about 8192 x 8192, at most
    // 16384).
    static unsigned int CropRenderSize(const AgiCrop& crop, const RenderSizes& sizes);

    // The scroll state of a dialog taller than the screen's work area.
    int GetScrollPosition() const { return mScrollPos; }
    int GetScrollMaximum() const { return mScrollMax; }
    int GetScrollPage() const { return mScrollPage; }

private:
    // The path with '/' separators; the path without its extension.
    static std::string SlashForm(const CString& path);
    static std::string WithoutExtension(const std::string& path);
    CAgiView* GetView() const;
    ObjViewer::VeskLogic* GetLogic() const;
    void LoadMesh(const CString& path, const std::string& statusHeadline);
    // The OBJ branch of a load: the mesh of a "_laser.obj" or "_decimated.obj" as it is, any other ".obj" through
    // the decimation; null for a path without ".obj" or an unreadable file, with the reader's reason for a file
    // it refused in reason.
    Vesk::Resource::ObjResource* ReadObj(const std::string& path, std::string& jpegName, std::string& pngName,
                                         const CAgiMeshPreparation::StatusText& status, Vesk::String& reason);
    void ShowMesh(Vesk::Resource::ObjResource* mesh, const std::string& path, const std::string& jpegName,
                  const std::string& pngName);
    void ReloadOlderImport();
    void SetupScrolling();
    void WaitForRender();
    // The sibling files of the package that another program holds open: false after the message when one is.
    bool SiblingFilesAreFree();
    int SliderIndex(HWND slider) const;
    double* SliderValue(int index) const;
    bool SliderBelongsToMode(int index) const;
    void OnPick(int i);

    int mImportMode;
    int mInitialising = 1;
    int mUniformScaling = 1;
    int mShowDimensions = 1;
    int mShowCylinders = 0;
    int mAxisMode = 1;
    int mMeshLoaded = 0;
    int mPick[3] = {0, 0, 0};
    CAgiFrame* mFrame = nullptr;
    CAgiSteuerPaneel* mPanel = nullptr;
    CAgiMeshPreparation mPreparation;
    int mScrollPos = 0;
    int mScrollMax = 0;
    int mScrollPage = 0;
    CRect mFullClient;
    CKesData* mDocumentData = nullptr;
    CString mPackagePath;
    std::array<CSliderCtrl, kSliders> mSliders;
    std::array<std::unique_ptr<CScalBmp>, 3> mPickBitmaps;
};

// Registers the templates of both import dialogs and the pick buttons' pictures (idempotent).
void RegisterAgiImportResources();
