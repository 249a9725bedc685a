#include "app/photogrammetry/agi_import_dlg.h"

#include "app/dialogs/scroll_position.h"
#include "app/photogrammetry/agi_frame.h"
#include "app/photogrammetry/agi_ids.h"
#include "app/photogrammetry/agi_steuer_paneel.h"
#include "app/photogrammetry/agi_view.h"
#include "app/photogrammetry/vesk_logic.h"
#include "app/photogrammetry/vesk_main.h"
#include "engine/base/paths.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/scal_bmp.h"
#include "platform/plog/log.h"

#include <algorithm>
#include <initializer_list>

namespace
{
constexpr int kScaleIncrementMax = 200;
constexpr int kPageStep = 5;
constexpr int kScrollUnitPixels = 4;
constexpr int kWorkAreaMargin = 10;
constexpr int kScrolledExtraWidth = 50;
constexpr double kScrolledHeightShare = 0.8;
constexpr float kMillimetresPerCentimetre = 10.0f;

struct SliderInfo
{
    UINT slider;
    UINT edit; // where the focus goes after a move; 0 for the slider itself
};

// By slider index: move X..Z, scale X..Z, rotate X..Z, ruler move X..Z, ruler rotate X..Z, landscape scale.
constexpr SliderInfo kSliderInfo[CAgiImportDlg::kSliders] = {
    {IDC_AGI_MOVE_X_SLIDER, IDC_AGI_MOVE_X},
    {IDC_AGI_MOVE_Y_SLIDER, IDC_AGI_MOVE_Y},
    {IDC_AGI_MOVE_Z_SLIDER, IDC_AGI_MOVE_Z},
    {IDC_AGI_SCALE_X_SLIDER, IDC_AGI_SCALE_X},
    {IDC_AGI_SCALE_Y_SLIDER, IDC_AGI_SCALE_Y},
    {IDC_AGI_SCALE_Z_SLIDER, IDC_AGI_SCALE_Z},
    {IDC_AGI_ROTATE_X_SLIDER, IDC_AGI_ROTATE_X},
    {IDC_AGI_ROTATE_Y_SLIDER, IDC_AGI_ROTATE_Y},
    {IDC_AGI_ROTATE_Z_SLIDER, IDC_AGI_ROTATE_Z},
    {IDC_AGI_RULER_MOVE_X_SLIDER, IDC_AGI_RULER_MOVE_X},
    {IDC_AGI_RULER_MOVE_Y_SLIDER, IDC_AGI_RULER_MOVE_Y},
    {IDC_AGI_RULER_MOVE_Z_SLIDER, IDC_AGI_RULER_MOVE_Z},
    {IDC_AGI_RULER_ROTATE_X_SLIDER, IDC_AGI_RULER_ROTATE_X},
    {IDC_AGI_RULER_ROTATE_Y_SLIDER, IDC_AGI_RULER_ROTATE_Y},
    {IDC_AGI_RULER_ROTATE_Z_SLIDER, IDC_AGI_RULER_ROTATE_Z},
    {IDC_AGI_LANDSCAPE_SLIDER, 0},
};

constexpr UINT kVehicleCycle[] = {IDC_AGI_MOVE_X,      IDC_AGI_MOVE_Y,   IDC_AGI_MOVE_Z,    IDC_AGI_SCALE_X,
                                  IDC_AGI_SCALE_Y,     IDC_AGI_SCALE_Z,  IDC_AGI_ROTATE_X,  IDC_AGI_ROTATE_Y,
                                  IDC_AGI_ROTATE_Z,    IDC_AGI_LENGTH,   IDC_AGI_WIDTH,     IDC_AGI_HEIGHT,
                                  IDC_AGI_FLOOR_PLATE, IDC_AGI_OVERHANG, IDC_AGI_WHEELBASE, IDC_AGI_WHEEL_RADIUS};
constexpr UINT kSketchCycle[] = {
    IDC_AGI_MOVE_X,       IDC_AGI_MOVE_Y,          IDC_AGI_MOVE_Z,         IDC_AGI_ROTATE_X,      IDC_AGI_ROTATE_Y,
    IDC_AGI_ROTATE_Z,     IDC_AGI_LANDSCAPE_SCALE, IDC_AGI_RULER_LENGTH,   IDC_AGI_RULER_MOVE_X,  IDC_AGI_RULER_MOVE_Y,
    IDC_AGI_RULER_MOVE_Z, IDC_AGI_RULER_ROTATE_X,  IDC_AGI_RULER_ROTATE_Y, IDC_AGI_RULER_ROTATE_Z};

constexpr UINT kPickButtons[3] = {IDC_AGI_PICK_A, IDC_AGI_PICK_B, IDC_AGI_PICK_C};
constexpr UINT kReferenceButtons[3] = {IDC_AGI_REFERENCE_A, IDC_AGI_REFERENCE_B, IDC_AGI_REFERENCE_C};

// The new position of a slider at p in min..max after a scroll code; page steps land on a multiple of 5.
int SliderPosition(UINT code, int p, int minimum, int maximum, int trackPosition)
{
    switch (code)
    {
    case SB_LINELEFT:
        return std::max(minimum, p - 1);
    case SB_LINERIGHT:
        return std::min(maximum, p + 1);
    case SB_PAGELEFT:
        return std::max(minimum, p - kPageStep) / kPageStep * kPageStep;
    case SB_PAGERIGHT:
        return std::min(maximum, p + kPageStep) / kPageStep * kPageStep;
    case SB_LEFT:
        return minimum;
    case SB_RIGHT:
        return maximum;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return trackPosition;
    default:
        return p;
    }
}

void ShowControl(CWnd& dialog, UINT id, bool shown)
{
    if (CWnd* control = dialog.GetDlgItem(static_cast<int>(id)))
    {
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
}
} // namespace

std::string CAgiImportDlg::SlashForm(const CString& path)
{
    return Vesk::Util::BackslashesToSlashes(Vesk::String(path.GetString())).Begin();
}

std::string CAgiImportDlg::WithoutExtension(const std::string& path)
{
    return Vesk::Util::StripFileExtension(Vesk::String(path.c_str())).Begin();
}

AgiImportValues& CAgiImportDlg::Values()
{
    static AgiImportValues values;
    return values;
}

CAgiImportDlg::RenderSizes& CAgiImportDlg::Sizes()
{
    static RenderSizes sizes;
    return sizes;
}

int& CAgiImportDlg::LastMode()
{
    static int lastMode = -1;
    return lastMode;
}

CAgiImportDlg::CAgiImportDlg(CWnd* parent, int importMode)
    : CMDIDialog(importMode == kVehicleMode ? IDD_AGI_FAHRZEUG : IDD_AGI_SKIZZE, parent), mImportMode(importMode)
{
    RegisterAgiImportResources();
    mFrame = dynamic_cast<CAgiFrame*>(parent);
    mPanel = new CAgiSteuerPaneel(this, importMode);
    mPanel->SetFrame(mFrame);
    mPanel->SetOwner(this);
    AgiImportValues& values = Values();
    if (importMode != LastMode())
    {
        values = AgiImportValues{};
    }
    values.rulerLength = 10.0;
    // Which points are set is the dialog's own: a new dialog starts with none.
    for (int& set : values.alignment.mPointSet)
    {
        set = 0;
    }
    values.alignment.mSelectionValid = false;
    mPreparation.mImportMode = importMode;
    mPreparation.mDecimateMesh = true;
    mPreparation.UpdateDecimationTarget();
}

CAgiImportDlg::~CAgiImportDlg()
{
    // A panel whose window was made deletes itself when the window goes; the dialog lets go of one that lives on.
    if (mPanel != nullptr)
    {
        CAgiSteuerPaneel* panel = mPanel;
        mPanel = nullptr;
        panel->SetOwner(nullptr);
        if (panel->GetSafeHwnd() == nullptr && !panel->IsModeless())
        {
            delete panel;
        }
    }
}

CAgiView* CAgiImportDlg::GetView() const
{
    return mFrame != nullptr ? dynamic_cast<CAgiView*>(mFrame->GetView()) : nullptr;
}

ObjViewer::VeskLogic* CAgiImportDlg::GetLogic() const
{
    CAgiView* view = GetView();
    ObjViewer::VeskMain* app = view != nullptr ? view->GetApp() : nullptr;
    return app != nullptr ? app->GetLogic() : nullptr;
}

void CAgiImportDlg::SetDocumentData(CKesData* data)
{
    mDocumentData = data;
    SetKesData(data);
    if (data != nullptr)
    {
        data->RegisterBroadcastWnd(this);
    }
}

void CAgiImportDlg::BuildObjects()
{
    AgiImportValues& v = Values();
    CAgiPointAlignment& a = v.alignment;
    const bool vehicle = mImportMode == kVehicleMode;
    const double moveLimit = vehicle ? 2000 : 10000;
    const UINT moves[3] = {IDC_AGI_MOVE_X, IDC_AGI_MOVE_Y, IDC_AGI_MOVE_Z};
    const UINT rotates[3] = {IDC_AGI_ROTATE_X, IDC_AGI_ROTATE_Y, IDC_AGI_ROTATE_Z};
    for (int i = 0; i < 3; ++i)
    {
        new CEditDouble(this, moves[i], &v.move[i], -moveLimit, moveLimit, 1, 1.0, nullptr, nullptr);
        new CEditDouble(this, rotates[i], &a.mRotate[i], -180, 180, 1, 1.0, nullptr, nullptr);
    }
    if (vehicle)
    {
        const UINT scales[3] = {IDC_AGI_SCALE_X, IDC_AGI_SCALE_Y, IDC_AGI_SCALE_Z};
        for (int i = 0; i < 3; ++i)
        {
            new CEditDouble(this, scales[i], &v.scale[i], 0, 1000, 1, 1.0, nullptr, nullptr);
        }
        for (const auto& [id, value] :
             std::initializer_list<std::pair<UINT, double*>>{{IDC_AGI_LENGTH, &v.length},
                                                             {IDC_AGI_WIDTH, &v.width},
                                                             {IDC_AGI_HEIGHT, &v.height},
                                                             {IDC_AGI_FLOOR_PLATE, &v.floorPlateHeight},
                                                             {IDC_AGI_OVERHANG, &v.overhang},
                                                             {IDC_AGI_WHEELBASE, &v.wheelbase},
                                                             {IDC_AGI_WHEEL_RADIUS, &v.wheelRadius}})
        {
            new CEditDouble(this, id, value, 0, 30000, 1, 1.0, nullptr, nullptr);
        }
        return;
    }
    new CEditDouble(this, IDC_AGI_LANDSCAPE_SCALE, &a.mLandscapeScale, 0, 1000, 1, 1.0, nullptr, nullptr);
    new CEditDouble(this, IDC_AGI_RULER_LENGTH, &v.rulerLength, 0, 1000, 1, 1.0, nullptr, nullptr);
    const UINT rulerMoves[3] = {IDC_AGI_RULER_MOVE_X, IDC_AGI_RULER_MOVE_Y, IDC_AGI_RULER_MOVE_Z};
    const UINT rulerRotates[3] = {IDC_AGI_RULER_ROTATE_X, IDC_AGI_RULER_ROTATE_Y, IDC_AGI_RULER_ROTATE_Z};
    const UINT distances[3] = {IDC_AGI_DISTANCE_A, IDC_AGI_DISTANCE_B, IDC_AGI_DISTANCE_C};
    const UINT angles[3] = {IDC_AGI_ANGLE_A, IDC_AGI_ANGLE_B, IDC_AGI_ANGLE_C};
    for (int i = 0; i < 3; ++i)
    {
        new CEditDouble(this, rulerMoves[i], &v.rulerMove[i], -10000, 10000, 1, 1.0, nullptr, nullptr);
        new CEditDouble(this, rulerRotates[i], &v.rulerRotate[i], -180, 180, 1, 1.0, nullptr, nullptr);
        new CEditDouble(this, distances[i], &a.mDistance[i], 0, 100, 2, 0.01, nullptr, nullptr);
        new CEditDouble(this, angles[i], &a.mAngle[i], -90, 90, 1, 1.0, nullptr, nullptr);
    }
}

BOOL CAgiImportDlg::OnInitDialog()
{
    CMDIDialog::OnInitDialog();
    CheckDlgButton(IDC_AGI_UNIFORM, mUniformScaling);
    const bool vehicle = mImportMode == kVehicleMode;
    const int moveRange = vehicle ? 1000 : 10000;
    for (int index = 0; index < kSliders; ++index)
    {
        if (!SliderBelongsToMode(index) || GetDlgItem(static_cast<int>(kSliderInfo[index].slider)) == nullptr)
        {
            continue;
        }
        CSliderCtrl& slider = mSliders[index];
        slider.SubclassDlgItem(kSliderInfo[index].slider, this);
        if (index < 3 || (index >= 9 && index < 12))
        {
            slider.SetRange(-moveRange, moveRange);
        }
        else if (index < 6)
        {
            slider.SetRange(0, kScaleIncrementMax);
        }
        else if (index == kLandscapeSlider)
        {
            slider.SetRange(0, 500);
        }
        else
        {
            slider.SetRange(-180, 180);
        }
    }
    if (!vehicle)
    {
        for (UINT id : {IDC_AGI_ERROR_A, IDC_AGI_ERROR_B, IDC_AGI_ERROR_C})
        {
            SetDlgItemText(static_cast<int>(id), "-");
        }
    }
    mInitialising = 0;
    UpdateControls();
    ReloadOlderImport();
    return TRUE;
}

bool CAgiImportDlg::SliderBelongsToMode(int index) const
{
    if (mImportMode == kVehicleMode)
    {
        return index < 9;
    }
    return index < 3 || index >= 6;
}

double* CAgiImportDlg::SliderValue(int index) const
{
    AgiImportValues& v = Values();
    const int axis = index % 3;
    switch (index / 3)
    {
    case 0:
        return &v.move[axis];
    case 1:
        return &v.scale[axis];
    case 2:
        return &v.alignment.mRotate[axis];
    case 3:
        return &v.rulerMove[axis];
    case 4:
        return &v.rulerRotate[axis];
    default:
        return &v.alignment.mLandscapeScale;
    }
}

int CAgiImportDlg::SliderIndex(HWND slider) const
{
    for (int index = 0; index < kSliders; ++index)
    {
        if (SliderBelongsToMode(index) && mSliders[index].GetSafeHwnd() == slider && slider != nullptr)
        {
            return index;
        }
    }
    return -1;
}

BOOL CAgiImportDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case UM_VALUE_CHANGED:
        OnValueChanged(static_cast<UINT>(wParam));
        break;
    case UM_UPDATE_DIALOG:
        UpdateControls();
        break;
    case WM_HSCROLL:
        OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        break;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam), HIWORD(wParam));
        break;
    default:
        return CMDIDialog::OnWndMsg(message, wParam, lParam, pResult);
    }
    if (pResult != nullptr)
    {
        *pResult = 0;
    }
    return TRUE;
}

void CAgiImportDlg::OnValueChanged(UINT id)
{
    if (id == 0)
    {
        return;
    }
    AgiImportValues& v = Values();
    if (mUniformScaling != 0 && id >= IDC_AGI_SCALE_X && id <= IDC_AGI_SCALE_Z)
    {
        const double value = v.scale[id - IDC_AGI_SCALE_X];
        std::fill(std::begin(v.scale), std::end(v.scale), value);
    }
    if (mImportMode == kVehicleMode)
    {
        mShowDimensions = IsDlgButtonChecked(IDC_AGI_SHOW_DIMENSIONS) != 0 ? 1 : 0;
        mShowCylinders = IsDlgButtonChecked(IDC_AGI_SHOW_CYLINDERS) != 0 ? 1 : 0;
    }
    PushToLogic();
    UpdateControls();
}

void CAgiImportDlg::IncValue(int id)
{
    AgiImportValues& v = Values();
    const UINT control = static_cast<UINT>(id);
    if (mUniformScaling != 0 && control >= IDC_AGI_SCALE_X && control <= IDC_AGI_SCALE_Z)
    {
        const double value = v.scale[control - IDC_AGI_SCALE_X];
        std::fill(std::begin(v.scale), std::end(v.scale), value);
    }
    for (double& scale : v.scale)
    {
        scale = std::clamp(scale, 0.0, static_cast<double>(kScaleIncrementMax));
    }
    PushToLogic();
    UpdateControls();
}

void CAgiImportDlg::OnUniformScale()
{
    mUniformScaling = IsDlgButtonChecked(IDC_AGI_UNIFORM) != 0 ? 1 : 0;
    if (mUniformScaling != 0)
    {
        AgiImportValues& v = Values();
        v.scale[1] = v.scale[0];
        v.scale[2] = v.scale[0];
    }
    PushToLogic();
    UpdateControls();
}

void CAgiImportDlg::OnHScroll(UINT scrollCode, UINT position, HWND scrollBar)
{
    const int index = SliderIndex(scrollBar);
    if (index < 0)
    {
        return;
    }
    OnSliderChanged(scrollCode, static_cast<int>(static_cast<short>(position)), index);
    const UINT focus = kSliderInfo[index].edit != 0 ? kSliderInfo[index].edit : kSliderInfo[index].slider;
    if (CWnd* control = GetDlgItem(static_cast<int>(focus)))
    {
        control->SetFocus();
    }
}

void CAgiImportDlg::OnSliderChanged(UINT scrollCode, int position, int index)
{
    SendMessage(UM_READ_DIALOG, 0, 0);
    CSliderCtrl& slider = mSliders[index];
    const int p = SliderPosition(scrollCode, slider.GetPos(), slider.GetRangeMin(), slider.GetRangeMax(), position);
    slider.SetPos(p);
    if (index >= 3 && index < 6 && mUniformScaling != 0)
    {
        std::fill(std::begin(Values().scale), std::end(Values().scale), static_cast<double>(p));
    }
    else
    {
        *SliderValue(index) = p;
    }
    PushToLogic();
    UpdateControls();
}

BOOL CAgiImportDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    AgiImportValues& v = Values();
    switch (LOWORD(wParam))
    {
    case IDC_AGI_LOAD:
        OnLoadFile();
        return TRUE;
    case IDC_AGI_RESET:
        OnReset();
        return TRUE;
    case IDC_AGI_CUT_WHEELS:
        OnCutWheels();
        return TRUE;
    case IDC_AGI_UNIFORM:
        OnUniformScale();
        return TRUE;
    case IDC_AGI_ALIGN:
        OnAlign();
        return TRUE;
    case IDC_AGI_SHOW_DIMENSIONS:
        mShowDimensions = IsDlgButtonChecked(IDC_AGI_SHOW_DIMENSIONS) != 0 ? 1 : 0;
        PushToLogic();
        break;
    case IDC_AGI_SHOW_CYLINDERS:
        mShowCylinders = IsDlgButtonChecked(IDC_AGI_SHOW_CYLINDERS) != 0 ? 1 : 0;
        PushToLogic();
        break;
    case IDC_AGI_ZOLLSTAB:
        mAxisMode = 0;
        UpdateModeControls();
        std::fill(std::begin(mPick), std::end(mPick), 0);
        PushToLogic();
        UpdateControls();
        break;
    case IDC_AGI_KOORDINATEN:
        mAxisMode = 1;
        PushToLogic();
        UpdateModeControls();
        break;
    case IDC_AGI_PICK_A:
    case IDC_AGI_PICK_B:
    case IDC_AGI_PICK_C:
        OnPick(static_cast<int>(LOWORD(wParam) - IDC_AGI_PICK_A));
        PushToLogic();
        UpdateControls();
        break;
    case IDC_AGI_REFERENCE_A:
    case IDC_AGI_REFERENCE_B:
    case IDC_AGI_REFERENCE_C:
        for (int i = 0; i < 3; ++i)
        {
            v.alignment.mReference[i] = IsDlgButtonChecked(static_cast<int>(kReferenceButtons[i])) != 0 ? 1 : 0;
        }
        PushToLogic();
        UpdateControls();
        break;
    case IDC_AGI_SELECTION_VALID:
        // The user cannot change it: it shows the alignment's judgement.
        CheckDlgButton(IDC_AGI_SELECTION_VALID, v.alignment.mSelectionValid ? 1 : 0);
        break;
    default:
        break;
    }
    return CMDIDialog::OnCommand(wParam, lParam);
}

void CAgiImportDlg::OnPick(int i)
{
    const int old = mPick[i];
    const int state = IsDlgButtonChecked(static_cast<int>(kPickButtons[i])) != 0 ? 1 : 0;
    std::fill(std::begin(mPick), std::end(mPick), 0);
    mPick[i] = state == old ? 0 : state;
}

void CAgiImportDlg::SetMeasuringPoint(int i, const AgiPoint& point, bool unchanged)
{
    Values().alignment.SetMeasuringPoint(i, point, unchanged);
    UpdateControls();
}

void CAgiImportDlg::UpdateControls()
{
    if (mInitialising != 0 || GetSafeHwnd() == nullptr)
    {
        if (GetSafeHwnd() != nullptr)
        {
            UpdateDialog();
        }
        return;
    }
    for (int index = 0; index < kSliders; ++index)
    {
        if (SliderBelongsToMode(index) && mSliders[index].GetSafeHwnd() != nullptr)
        {
            mSliders[index].SetPos(static_cast<int>(*SliderValue(index)));
        }
    }
    if (mImportMode != kVehicleMode)
    {
        CAgiPointAlignment& a = Values().alignment;
        for (int i = 0; i < 3; ++i)
        {
            CheckDlgButton(static_cast<int>(kPickButtons[i]), mPick[i]);
            SetDlgItemText(static_cast<int>(IDC_AGI_ERROR_A + i), a.mErrorText[i].c_str());
        }
        a.CheckSelection();
        CheckDlgButton(IDC_AGI_SELECTION_VALID, a.mSelectionValid ? 1 : 0);
        const UINT distances[3] = {IDC_AGI_DISTANCE_A, IDC_AGI_DISTANCE_B, IDC_AGI_DISTANCE_C};
        const UINT angles[3] = {IDC_AGI_ANGLE_A, IDC_AGI_ANGLE_B, IDC_AGI_ANGLE_C};
        for (int i = 0; i < 3; ++i)
        {
            const BOOL enabled = a.mReference[i] != 0 ? FALSE : TRUE;
            Enable(static_cast<int>(distances[i]), enabled);
            Enable(static_cast<int>(angles[i]), enabled);
        }
        ObjViewer::VeskLogic* logic = GetLogic();
        Enable(IDC_AGI_ALIGN, logic != nullptr && logic->ArePointsSolved() ? TRUE : FALSE);
    }
    UpdateDialog();
}

void CAgiImportDlg::PushToLogic()
{
    ObjViewer::VeskLogic* logic = GetLogic();
    if (logic == nullptr)
    {
        return;
    }
    const AgiImportValues& v = Values();
    const CAgiPointAlignment& a = v.alignment;
    logic->SetRenderSize(Sizes().push);
    logic->SetVehicleMode(mImportMode != 0);
    logic->SetAxisMode(mAxisMode == 1);
    logic->SetModelRotationX(static_cast<float>(a.mRotate[0]));
    logic->SetModelRotationY(static_cast<float>(a.mRotate[1]));
    logic->SetModelRotationZ(static_cast<float>(a.mRotate[2]));
    logic->SetModelOffsetX(static_cast<float>(v.move[0]));
    logic->SetModelOffsetY(static_cast<float>(v.move[1]));
    logic->SetModelOffsetZ(static_cast<float>(v.move[2]));
    if (mImportMode == kVehicleMode)
    {
        logic->SetModelScaleX(static_cast<float>(v.scale[0]));
        logic->SetModelScaleY(static_cast<float>(v.scale[1]));
        logic->SetModelScaleZ(static_cast<float>(v.scale[2]));
        logic->SetDimensionsVisible(mShowDimensions != 0);
        logic->SetVehicleLength(static_cast<float>(v.length) / kMillimetresPerCentimetre);
        logic->SetVehicleHeight(static_cast<float>(v.height) / kMillimetresPerCentimetre);
        logic->SetVehicleWidth(static_cast<float>(v.width) / kMillimetresPerCentimetre);
        logic->SetCylindersVisible(mShowCylinders != 0);
        logic->SetWheelPosition(0, static_cast<float>(v.overhang) / kMillimetresPerCentimetre);
        logic->SetWheelRadius(0, static_cast<float>(v.wheelRadius) / kMillimetresPerCentimetre);
        logic->SetWheelPosition(1, static_cast<float>(v.wheelbase + v.overhang) / kMillimetresPerCentimetre);
        logic->SetWheelRadius(1, static_cast<float>(v.wheelRadius) / kMillimetresPerCentimetre);
    }
    else
    {
        // The landscape scale is given to each of the three axes alike.
        const float landscape = static_cast<float>(a.mLandscapeScale);
        logic->SetModelScaleX(landscape);
        logic->SetModelScaleY(landscape);
        logic->SetModelScaleZ(landscape);
        int pick = -1;
        for (int i = 0; i < 3 && pick < 0; ++i)
        {
            pick = mPick[i] != 0 ? i : -1;
        }
        logic->SetPickIndex(pick);
        for (int i = 0; i < 3; ++i)
        {
            if (a.mPointSet[i] == 0)
            {
                logic->ClearPoint(i);
            }
        }
        for (int i = 0; i < 3; ++i)
        {
            logic->SetPointAngle(i, static_cast<float>(a.mAngle[i]));
        }
    }
    logic->SetFloorPlateHeight(static_cast<float>(v.floorPlateHeight) / kMillimetresPerCentimetre);
    const bool axes = mAxisMode == 1;
    logic->SetRulerRotationX(axes ? 0.0f : static_cast<float>(v.rulerRotate[0]));
    logic->SetRulerRotationY(axes ? 0.0f : static_cast<float>(v.rulerRotate[1]));
    logic->SetRulerRotationZ(axes ? 0.0f : static_cast<float>(v.rulerRotate[2]));
    logic->SetRulerOffsetX(static_cast<float>(v.rulerMove[0]));
    logic->SetRulerOffsetY(static_cast<float>(v.rulerMove[1]));
    logic->SetRulerOffsetZ(static_cast<float>(v.rulerMove[2]));
    logic->SetRulerLength(static_cast<float>(v.rulerLength) / kMillimetresPerCentimetre);
    int reference = -1;
    for (int i = 0; i < 3 && reference < 0; ++i)
    {
        reference = a.mReference[i] != 0 ? i : -1;
    }
    logic->SetReferencePoint(reference);
    if (CAgiView* view = GetView())
    {
        view->Refresh();
    }
}

void CAgiImportDlg::UpdateModeControls()
{
    if (mImportMode == kVehicleMode)
    {
        return;
    }
    const bool axes = IsDlgButtonChecked(IDC_AGI_KOORDINATEN) != 0;
    for (UINT id :
         {IDC_AGI_RULER_ROTATE_X, IDC_AGI_RULER_ROTATE_Y, IDC_AGI_RULER_ROTATE_Z, IDC_AGI_RULER_ROTATE_X_SLIDER,
          IDC_AGI_RULER_ROTATE_Y_SLIDER, IDC_AGI_RULER_ROTATE_Z_SLIDER, IDC_AGI_ZOLLSTAB_LABEL})
    {
        ShowControl(*this, id, !axes);
    }
    for (UINT id = IDC_AGI_RULER_LABEL_FIRST; id <= IDC_AGI_RULER_LABEL_LAST; ++id)
    {
        ShowControl(*this, id, !axes);
    }
    std::vector<UINT> axisControls = {IDC_AGI_AXIS_LABEL,      IDC_AGI_AXIS_LABEL_FIRST, IDC_AGI_METRE_LABEL,
                                      IDC_AGI_MESSPUNKT_LABEL, IDC_AGI_ERROR_LABEL,      IDC_AGI_PERCENT_LABEL,
                                      IDC_AGI_SELECTION_VALID, IDC_AGI_PICK_LABEL,       IDC_AGI_ALIGN};
    for (UINT id = IDC_AGI_AXIS_LABEL_FIRST + 2; id <= IDC_AGI_AXIS_LABEL_LAST; ++id)
    {
        axisControls.push_back(id);
    }
    for (int i = 0; i < 3; ++i)
    {
        for (UINT id : {IDC_AGI_DISTANCE_A + i, IDC_AGI_REFERENCE_A + i, IDC_AGI_PICK_A + i, IDC_AGI_ERROR_A + i})
        {
            axisControls.push_back(static_cast<UINT>(id));
        }
    }
    for (UINT id : axisControls)
    {
        ShowControl(*this, id, axes);
    }
}

void CAgiImportDlg::OnReset()
{
    AgiImportValues& v = Values();
    std::fill(std::begin(v.scale), std::end(v.scale), 100.0);
    v.rulerLength = 10.0;
    std::fill(std::begin(v.move), std::end(v.move), 0.0);
    std::fill(std::begin(v.rulerMove), std::end(v.rulerMove), 0.0);
    std::fill(std::begin(v.rulerRotate), std::end(v.rulerRotate), 0.0);
    CAgiPointAlignment& a = v.alignment;
    a.mLandscapeScale = 100;
    for (int i = 0; i < 3; ++i)
    {
        a.mRotate[i] = 0;
        a.mDistance[i] = 0;
        a.mAngle[i] = 0;
        a.mPoints[i] = AgiPoint{};
        a.mPointSet[i] = 0;
        a.mReference[i] = 0;
        a.mErrorText[i] = "-";
        mPick[i] = 0;
    }
    a.mSelectionValid = false;
    if (mImportMode != kVehicleMode)
    {
        for (UINT id : kReferenceButtons)
        {
            CheckDlgButton(static_cast<int>(id), 0);
        }
    }
    PushToLogic();
    UpdateControls();
}

void CAgiImportDlg::OnCutWheels()
{
    ObjViewer::VeskLogic* logic = GetLogic();
    if (logic == nullptr)
    {
        return;
    }
    CWaitCursor wait;
    logic->CutWheelCylinders();
    PushToLogic();
}

void CAgiImportDlg::OnAlign()
{
    ObjViewer::VeskLogic* logic = GetLogic();
    Values().alignment.Calculate3PointTransform(logic != nullptr ? &logic->solver : nullptr);
    std::fill(std::begin(mPick), std::end(mPick), 0);
    PushToLogic();
    UpdateControls();
}

BOOL CAgiImportDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || (pMsg->wParam != VK_TAB && pMsg->wParam != VK_RETURN))
    {
        return CMDIDialog::PreTranslateMessage(pMsg);
    }
    const CWnd* focus = CWnd::GetFocus();
    const UINT current = focus != nullptr ? static_cast<UINT>(focus->GetDlgCtrlID()) : 0;
    const bool vehicle = mImportMode == kVehicleMode;
    const UINT* cycle = vehicle ? kVehicleCycle : kSketchCycle;
    const size_t count = vehicle ? std::size(kVehicleCycle) : std::size(kSketchCycle);
    UINT next = 0;
    for (size_t i = 0; i < count && next == 0; ++i)
    {
        if (cycle[i] != current)
        {
            continue;
        }
        next = cycle[(i + 1) % count];
        // With uniform scaling only scale X is typed: Y and Z follow it.
        if (vehicle && mUniformScaling != 0 && current == IDC_AGI_SCALE_X)
        {
            next = IDC_AGI_ROTATE_X;
        }
    }
    if (next != 0)
    {
        if (CWnd* control = GetDlgItem(static_cast<int>(next)))
        {
            control->SetFocus();
        }
    }
    return TRUE;
}

void CAgiImportDlg::SetupWindow()
{
    PLOG_VERBOSE_("CAgiImportDlg::SetupWindow")
        << "Setup Agisoft Import Dialog, landscape: " << (mImportMode == 0 ? "true" : "false");
    if (mImportMode == kVehicleMode)
    {
        CheckDlgButton(IDC_AGI_SHOW_DIMENSIONS, mShowDimensions);
        CheckDlgButton(IDC_AGI_SHOW_CYLINDERS, mShowCylinders);
    }
    else
    {
        CheckDlgButton(IDC_AGI_ZOLLSTAB, 0);
        CheckDlgButton(IDC_AGI_KOORDINATEN, 1);
        Enable(IDC_AGI_ALIGN, Values().alignment.mSelectionValid ? TRUE : FALSE);
        const UINT bitmaps[3] = {IDB_AGI_PICK_A, IDB_AGI_PICK_B, IDB_AGI_PICK_C};
        for (int i = 0; i < 3; ++i)
        {
            mPickBitmaps[i] = std::make_unique<CScalBmp>(this, kPickButtons[i], false);
            mPickBitmaps[i]->LoadBitmap(bitmaps[i]);
        }
        UpdateModeControls();
    }
    SetupScrolling();
    CMDIDialog::SetupWindow();
}

void CAgiImportDlg::SetupScrolling()
{
    GetClientRect(&mFullClient);
    RECT workArea{};
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
    const int workHeight = workArea.bottom - workArea.top;
    if (workHeight >= mFullClient.Height() + kWorkAreaMargin)
    {
        ShowScrollBar(SB_VERT, FALSE);
        return;
    }
    SetWindowPos(nullptr, 0, 0, mFullClient.Width() + kScrolledExtraWidth,
                 static_cast<int>(workHeight * kScrolledHeightShare), SWP_NOMOVE | SWP_NOZORDER);
    ShowScrollBar(SB_VERT, TRUE);
    CRect visible;
    GetClientRect(&visible);
    mScrollPage = (mFullClient.Height() - visible.Height()) / kScrollUnitPixels;
    mScrollMax = std::max(0, mScrollPage);
    mScrollPos = std::min(mScrollPos, mScrollMax);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = mScrollMax;
    info.nPage = static_cast<UINT>(mScrollPage);
    info.nPos = mScrollPos;
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void CAgiImportDlg::OnVScroll(UINT scrollCode, UINT position)
{
    const int step =
        ScrolledPosition(scrollCode, static_cast<int>(position), mScrollPos, mScrollMax, mScrollPage) - mScrollPos;
    if (step == 0)
    {
        return;
    }
    mScrollPos += step;
    ScrollWindow(0, -kScrollUnitPixels * step);
    SetScrollPos(SB_VERT, mScrollPos, TRUE);
}

void CAgiImportDlg::ShutDownWindow()
{
    // A panel that went first (its window taken down with the main window) has cleared mPanel already.
    if (mPanel != nullptr)
    {
        CAgiSteuerPaneel* panel = mPanel;
        mPanel = nullptr;
        panel->SetOwner(nullptr);
        if (panel->GetSafeHwnd() != nullptr)
        {
            panel->DestroyWindow();
        }
        else if (!panel->IsModeless())
        {
            delete panel;
        }
    }
    for (auto& bitmap : mPickBitmaps)
    {
        bitmap.reset();
    }
    LastMode() = mImportMode;
    CMDIDialog::ShutDownWindow();
    if (mFrame != nullptr && mFrame->GetSafeHwnd() != nullptr && !mFrame->IsBeingDestroyed())
    {
        mFrame->SetClosing();
        mFrame->DestroyWindow();
    }
    mFrame = nullptr;
    if (mDocumentData != nullptr)
    {
        mDocumentData->UnregisterBroadcastWnd(this);
        mDocumentData = nullptr;
    }
}
