#include "app/view3d/light_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/dialogs/start_focus.h"
#include "app/ids/kes_ids.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/scene_anchor.h"
#include "app/view3d/source_views.h"
#include "app/view3d/wind_rose_2d.h"
#include "platform/basilo/color_btn.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/edit_int.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/kompass_2d.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_view.h"
#include "platform/kesxtra/d_point.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/questions.h"
#include "platform/mfc/wnd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>

namespace
{
using C = CLightDlg;

// Controls whose change turns the computed sun; the year and summer time are left out on purpose, so the direction
// follows them only with the next listed change.
constexpr std::initializer_list<UINT> kTurnSun = {C::kCompute,  C::kMonth,    C::kDay,
                                                  C::kHour,     C::kMinute,   C::kLongitude,
                                                  C::kLatitude, C::kTimeZone, C::kNorthRotation};
// Controls whose change recomputes the rise and set times (typed values).
constexpr std::initializer_list<UINT> kTimesOnChange = {C::kCompute,  C::kMonth,    C::kDay,       C::kLongitude,
                                                        C::kLatitude, C::kTimeZone, C::kSummerTime};
// Colours of the twilight rows: official, civil, nautical, astronomical.
constexpr COLORREF kTwilightColours[4] = {RGB(204, 229, 255), RGB(102, 178, 255), RGB(0, 128, 255), RGB(0, 76, 153)};

// Controls that move or turn the north cross.
constexpr std::initializer_list<UINT> kNorthPlace = {C::kNorthRotation, C::kNorthCrossX, C::kNorthCrossY};
constexpr double kRadPerDeg = 0.017453292519943295;
constexpr double kDegPerRad = 57.29577951308232;

bool IsOneOf(UINT id, std::initializer_list<UINT> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

int DaysAllowed(LONGLONG month, LONGLONG year)
{
    if (month == 2)
    {
        return year % 4 == 0 ? 29 : 28;
    }
    if (month == 4 || month == 6 || month == 9 || month == 11)
    {
        return 30;
    }
    return 31;
}
} // namespace

CLightDlg::CLightDlg(CWnd* view) : C3DSceneDialog(kIDD, view), mView(view)
{
    if (auto* mvView = dynamic_cast<CMvView*>(view))
    {
        mData = mvView->GetKesData();
    }
    SetKesData(mData);
    mScene = Get3DScene(mData);
}

CLightDlg::~CLightDlg()
{
    for (CColorBtn* swatch : mSwatches)
    {
        delete swatch;
    }
}

void CLightDlg::BuildObjects()
{
    LightSettings& s = mSettings;
    new CEditInt(this, kIntensity, &s.Intensity, 0, 100, 1, nullptr, nullptr);
    new CEditInt(this, kHorizontal, &s.HorizontalAngle, -360, 360, 1, nullptr, nullptr);
    new CEditInt(this, kVertical, &s.VerticalAngle, -90, 90, 1, nullptr, nullptr);
    new CEditInt(this, kDay, &s.Day, 1, 31, 1, nullptr, nullptr);
    new CEditInt(this, kMonth, &s.Month, 1, 12, 1, nullptr, nullptr);
    new CEditInt(this, kYear, &s.Year, 0, 3000, 1, nullptr, nullptr);
    new CEditInt(this, kHour, &s.Hour, 0, 23, 1, nullptr, nullptr);
    new CEditInt(this, kMinute, &s.Minute, 0, 59, 1, nullptr, nullptr);
    new CEditInt(this, kTimeZone, &s.TimeZone, -12, 12, 1, nullptr, nullptr);
    new CEditDouble(this, kLongitude, &s.Longitude, -180, 180, 4, 0.0, nullptr, nullptr);
    new CEditDouble(this, kLatitude, &s.Latitude, -90, 90, 4, 0.0, nullptr, nullptr);
    new CEditDouble(this, kNorthCrossX, &s.NorthCrossX, -10000, 10000, 1, 0.0, nullptr, nullptr, UnitType(6));
    new CEditDouble(this, kNorthCrossY, &s.NorthCrossY, -10000, 10000, 1, 0.0, nullptr, nullptr, UnitType(6));
    new CEditDouble(this, kNorthRotation, &s.NorthRotation, -360, 360, 1, 0.0, nullptr, nullptr);
    // The lists and the town field are filled here, ahead of the base's data exchange, so they are attached first.
    UpdateData(FALSE);
    mTownEdit.Init();
    mTownEdit.SetMode(AC_MODE_WHOLE_TEXT);
    for (UINT id : mCountryIds)
    {
        mCountryList.AddString(PlaceString(id));
    }
    mCountryList.SetCurSel(0);
    mRegionList.AddString(PlaceString(IDS_PLACE_CHOOSE_REGION));
    mRegionList.SetCurSel(0);
}

void CLightDlg::DoDataExchange(CDataExchange* pDX)
{
    C3DSceneDialog::DoDataExchange(pDX);
    DDX_Control(pDX, static_cast<int>(kTown), mTownEdit);
    DDX_Control(pDX, static_cast<int>(kCountry), mCountryList);
    DDX_Control(pDX, static_cast<int>(kRegion), mRegionList);
}

void CLightDlg::LoadSettingsFromScene()
{
    const C3D_Engine& e = *mScene;
    LightSettings& s = mSettings;
    s.Intensity = e.SunIntensity;
    s.HorizontalAngle = e.SunAzimuth;
    s.VerticalAngle = e.SunElevation;
    s.Compute = e.SunFromDate;
    s.Year = e.SunYear;
    s.Month = e.SunMonth;
    s.Day = e.SunDay;
    s.Hour = e.SunHour;
    s.Minute = e.SunMinute;
    s.TimeZone = e.TimeZone;
    s.Latitude = e.Latitude;
    s.Longitude = e.Longitude;
    s.SummerTime = e.DaylightSaving;
    s.ShowNorth = e.ShowNorth;
    s.NorthCrossX = e.NorthCrossX;
    s.NorthCrossY = e.NorthCrossY;
    s.NorthRotation = e.NorthRotation;
    s.NorthValue = e.SunDialogValue1;
    s.NorthCrossExists = e.SunDialogValue2;
    s.ShowSunIn2D = e.ShowSunIn2D;
    // The wind rose in the scene is where the north cross stands.
    if (const C3D_Object* compass = e.FindCompass())
    {
        s.NorthRotation = compass->Yaw;
        s.NorthCrossX = compass->Pos[0] / 100.0;
        s.NorthCrossY = compass->Pos[1] / 100.0;
    }
}

void CLightDlg::SetupWindow()
{
    if (mScene == nullptr)
    {
        EndDialog(IDCANCEL);
        return;
    }
    LoadSettingsFromScene();
    CheckDlgButton(static_cast<int>(kShowSunIn2D), mSettings.ShowSunIn2D != 0);
    mCancelCopy = mSettings;
    CheckDlgButton(static_cast<int>(kShowNorth), mSettings.ShowNorth != 0);
    SetupNorthCross();
    SetupSunRose();
    if (mSettings.NorthCrossExists == 0 || mSettings.NorthCrossExists == 1)
    {
        mSettings.ShowNorth = mSettings.NorthCrossExists;
    }
    // The country list follows the computation (the refresh below); region and town wait for their choices.
    Enable(static_cast<int>(kTown), FALSE);
    Enable(static_cast<int>(kRegion), FALSE);
    for (int row = 0; row < 4; ++row)
    {
        auto* swatch = new CColorBtn;
        if (swatch->Create(this, kFirstSwatch + row, kTwilightColours[row]))
        {
            mSwatches[static_cast<std::size_t>(row)] = swatch;
        }
        else
        {
            delete swatch;
        }
    }
    if (mSettings.Compute == 1)
    {
        ComputeRiseSetTimes();
    }
    FocusStartField(*this, kOk, kIntensity);
    OnUpdateDialog();
}

void CLightDlg::ApplyLight()
{
    LightSettings& s = mSettings;
    if (s.HorizontalAngle > 360)
    {
        s.HorizontalAngle -= 360;
    }
    if (s.HorizontalAngle < -180)
    {
        s.HorizontalAngle += 360;
    }
    s.VerticalAngle = std::clamp<LONGLONG>(s.VerticalAngle, 0, 90);
    mScene->SunAzimuth = static_cast<int>(s.HorizontalAngle);
    mScene->SunElevation = static_cast<int>(s.VerticalAngle);
}

void CLightDlg::UpdateSun()
{
    LightSettings& s = mSettings;
    const int year = static_cast<int>(s.Year), month = static_cast<int>(s.Month), day = static_cast<int>(s.Day);
    const int hour = static_cast<int>(s.Hour), minute = static_cast<int>(s.Minute);
    const double azimuth = ComputeSunAzimuth(s.Longitude, s.Latitude, year, month, day, hour, minute, Offset());
    const double elevation = ComputeSunElevation(s.Longitude, s.Latitude, year, month, day, hour, minute, Offset());
    s.HorizontalAngle = static_cast<LONGLONG>(std::trunc(-azimuth - 90.0 + s.NorthRotation));
    s.VerticalAngle = static_cast<LONGLONG>(std::trunc(elevation));
    mScene->SunAzimuth = static_cast<int>(s.HorizontalAngle);
    mScene->SunElevation = static_cast<int>(s.VerticalAngle);
}

void CLightDlg::ComputeRiseSetTimes()
{
    const LightSettings& s = mSettings;
    const int year = static_cast<int>(s.Year), month = static_cast<int>(s.Month), day = static_cast<int>(s.Day);
    for (std::size_t row = 0; row < kZeniths.size(); ++row)
    {
        CString& rise = mSettings.RiseSetTimes[row];
        CString& set = mSettings.RiseSetTimes[row + 4];
        rise = ComputeRiseSetTime(s.Longitude, s.Latitude, year, month, day, Offset(), true, kZeniths[row]);
        set = ComputeRiseSetTime(s.Longitude, s.Latitude, year, month, day, Offset(), false, kZeniths[row]);
        SetText(static_cast<int>(kFirstRise + row), rise);
        SetText(static_cast<int>(kFirstSet + row), set);
    }
}

void CLightDlg::OnValueChanged(UINT id)
{
    if (id != 0)
    {
        mScene->SunIntensity = static_cast<int>(mSettings.Intensity);
        ApplyLight();
        if (mSettings.Compute == 1 && IsOneOf(id, kTurnSun))
        {
            UpdateSun();
            UpdateSunRose2D();
            OnUpdateDialog();
        }
        if (IsOneOf(id, kNorthPlace))
        {
            PlaceNorth3D();
        }
        if (mSettings.Compute == 1 && IsOneOf(id, kTimesOnChange))
        {
            ComputeRiseSetTimes();
        }
    }
    OnUpdateDialog();
}

void CLightDlg::ClampSteppedValues()
{
    LightSettings& s = mSettings;
    s.Intensity = std::clamp<LONGLONG>(s.Intensity, 0, 100);
    mScene->SunIntensity = static_cast<int>(s.Intensity);
    s.Minute = std::clamp<LONGLONG>(s.Minute, 0, 59);
    s.Hour = std::clamp<LONGLONG>(s.Hour, 0, 23);
    s.Day = std::clamp<LONGLONG>(s.Day, 1, 31);
    if (s.Month < 1)
    {
        s.Month = 1;
    }
    else
    {
        s.Day = std::min<LONGLONG>(s.Day, DaysAllowed(s.Month, s.Year));
    }
    s.Month = std::min<LONGLONG>(s.Month, 12);
    s.Latitude = std::clamp(s.Latitude, -90.0, 90.0);
    s.Longitude = std::clamp(s.Longitude, -180.0, 180.0);
    s.TimeZone = std::clamp<LONGLONG>(s.TimeZone, -12, 12);
    if (s.NorthRotation > 360 || s.NorthRotation < -360)
    {
        s.NorthRotation = 0;
    }
    ApplyLight();
}

void CLightDlg::IncValue(int id)
{
    CWaitCursor wait;
    ClampSteppedValues();
    const UINT c = static_cast<UINT>(id);
    if (mSettings.Compute == 1 && IsOneOf(c, kTurnSun))
    {
        UpdateSun();
    }
    if (mSettings.Compute == 1 && IsOneOf(c, {kCompute, kMonth, kDay, kSummerTime, kLongitude, kLatitude, kTimeZone}))
    {
        ComputeRiseSetTimes();
    }
    UpdateSunRose2D();
    PlaceNorth3D();
    OnUpdateDialog();
}

BOOL CLightDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const auto checked = [this](UINT button) { return IsDlgButtonChecked(static_cast<int>(button)) != 0 ? 1 : 0; };
    switch (id)
    {
    case kCompute:
        mSettings.Compute = checked(kCompute);
        if (mSettings.ShowNorth == 1 && mSettings.NorthCrossExists == 0)
        {
            ApplyNorthVisibility();
        }
        OnUpdateDialog();
        break;
    case kSummerTime:
        mSettings.SummerTime = checked(kSummerTime);
        ApplyNorthVisibility();
        break;
    case kShowNorth:
        mSettings.ShowNorth = checked(kShowNorth);
        ApplyNorthVisibility();
        OnUpdateDialog();
        break;
    case kShowSunIn2D:
        mSettings.ShowSunIn2D = checked(kShowSunIn2D);
        UpdateSunRose2D();
        OnUpdateDialog();
        break;
    case kCountry:
        if (mCountryList.GetCurSel() > 0)
        {
            Enable(static_cast<int>(kRegion), TRUE);
            OnCountryChosen();
        }
        else
        {
            Enable(static_cast<int>(kTown), FALSE);
            Enable(static_cast<int>(kRegion), FALSE);
        }
        break;
    case kRegion:
        if (mRegionList.GetCurSel() > 0)
        {
            Enable(static_cast<int>(kTown), TRUE);
            OnRegionChosen();
        }
        else
        {
            Enable(static_cast<int>(kTown), FALSE);
        }
        break;
    case kTown:
        OnTownName();
        break;
    case kOk:
        OnOkButton();
        return TRUE;
    case IDCANCEL:
        OnCancelButton();
        return TRUE;
    default:
        break;
    }
    if (mSettings.Compute != 0 && IsOneOf(id, {kCompute, kSummerTime, kShowNorth}))
    {
        UpdateSun();
        OnUpdateDialog();
    }
    if (mSettings.Compute != 0 && IsOneOf(id, kNorthPlace))
    {
        PlaceNorth3D();
        UpdateNorthCross2D();
    }
    if (mSettings.Compute == 1 && IsOneOf(id, {kCompute, kMonth, kDay, kSummerTime, kLongitude, kLatitude, kTimeZone}))
    {
        ComputeRiseSetTimes();
    }
    return C3DSceneDialog::OnCommand(wParam, lParam);
}

void CLightDlg::RefreshScene()
{
    if (mScene->View != nullptr)
    {
        mScene->View->UpdateSunLight(mScene->View);
    }
    Update3DView();
}

void CLightDlg::OnUpdateDialog()
{
    const LightSettings& s = mSettings;
    CheckDlgButton(static_cast<int>(kCompute), s.Compute != 0);
    CheckDlgButton(static_cast<int>(kSummerTime), s.SummerTime != 0);
    CheckDlgButton(static_cast<int>(kShowNorth), s.ShowNorth != 0);
    RefreshScene();
    const BOOL compute = s.Compute != 0 ? TRUE : FALSE;
    for (UINT id : {kYear, kMonth, kDay, kHour, kMinute, kSummerTime, kLongitude, kLatitude, kTimeZone, kShowNorth})
    {
        Enable(static_cast<int>(id), compute);
    }
    for (UINT id : {kNorthRotation, kNorthCrossX, kNorthCrossY})
    {
        Enable(static_cast<int>(id), compute && s.ShowNorth != 0);
    }
    Enable(static_cast<int>(kHorizontal), !compute);
    Enable(static_cast<int>(kVertical), !compute);
    Enable(static_cast<int>(kCountry), compute);
    if (mCountryList.GetSafeHwnd() != nullptr && mCountryList.GetCurSel() > 0)
    {
        Enable(static_cast<int>(kRegion), compute);
        Enable(static_cast<int>(kTown), compute);
    }
    UpdateDialog();
}

void CLightDlg::OnOkButton()
{
    C3D_Engine& e = *mScene;
    const LightSettings& s = mSettings;
    e.SunFromDate = s.Compute;
    e.SunYear = static_cast<int>(s.Year);
    e.SunMonth = static_cast<int>(s.Month);
    e.SunDay = static_cast<int>(s.Day);
    e.SunHour = static_cast<int>(s.Hour);
    e.SunMinute = static_cast<int>(s.Minute);
    e.Longitude = s.Longitude;
    e.Latitude = s.Latitude;
    e.TimeZone = static_cast<int>(s.TimeZone);
    e.DaylightSaving = static_cast<int>(s.SummerTime);
    e.ShowNorth = s.ShowNorth;
    e.NorthCrossX = s.NorthCrossX;
    e.NorthCrossY = s.NorthCrossY;
    e.NorthRotation = s.NorthRotation;
    e.SunDialogValue1 = s.NorthValue;
    e.SunDialogValue2 = s.NorthCrossExists;
    e.Compass = mNorthCross2D;
    e.SunObject2D = mSunRose2D;
    e.ShowSunIn2D = s.ShowSunIn2D;
    if (mData != nullptr)
    {
        mData->mSonnenRotation = (e.SunAzimuth + 90) * (std::numbers::pi / 180.0);
    }
    RefreshScene();
    UpdateSunRose2D();
    UpdateNorthCross2D();
    if (mSunRose2D != nullptr)
    {
        mSunRose2D->SetVisible(s.VerticalAngle > 0 && s.ShowSunIn2D == 1 ? TRUE : FALSE);
        mSunRose2D->Invalidate();
    }
    C3DSceneDialog::OnOK();
}

void CLightDlg::OnCancelButton()
{
    mScene->SunIntensity = static_cast<int>(mCancelCopy.Intensity);
    mScene->SunAzimuth = static_cast<int>(mCancelCopy.HorizontalAngle);
    mScene->SunElevation = static_cast<int>(mCancelCopy.VerticalAngle);
    mSettings = mCancelCopy;
    RefreshScene();
    UpdateNorthCross2D();
    UpdateSunRose2D();
    C3DSceneDialog::OnCancel();
}

CMvView* CLightDlg::GetSourceView() const
{
    if (mData != nullptr && mData->m3DQuelle == kThreeDSourceKolli)
    {
        return SourceViews().GetActiveKolliView();
    }
    return SourceViews().GetActiveMovieView();
}

C2D_Kompass* CLightDlg::FindNorthCross2D() const
{
    const CMvView* source = GetSourceView();
    return source != nullptr ? FindWindRose2D(source->GetMvList(), true) : nullptr;
}

C2D_Kompass* CLightDlg::FindSunRose2D() const
{
    const CMvView* source = GetSourceView();
    return source != nullptr ? FindWindRose2D(source->GetMvList(), false) : nullptr;
}

void CLightDlg::RedrawSourceView() const
{
    CMvView* source = GetSourceView();
    if (source != nullptr && source->GetSafeHwnd() != nullptr)
    {
        source->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
}

void CLightDlg::RemoveRose(C2D_Kompass* rose)
{
    // Nothing may keep pointing at the rose once the view's list deleted it: the wind rose (whose 3D object the 3D
    // view drops with its 2D object) and the scene object's pointers, which Cancel would otherwise leave behind.
    if (C3D_Object* compass = mScene->FindCompass(); compass != nullptr && compass->Obj2D == rose)
    {
        compass->Obj2D = nullptr;
    }
    if (mScene->Compass == rose)
    {
        mScene->Compass = nullptr;
    }
    if (mScene->SunObject2D == rose)
    {
        mScene->SunObject2D = nullptr;
    }
    if (CMvView* source = GetSourceView())
    {
        source->Remove(rose);
    }
}

void CLightDlg::ApplyNorthVisibility()
{
    LightSettings& s = mSettings;
    if (mScene->FindCompass() == nullptr)
    {
        if (mScene->CreateCompass(CDPoint(s.NorthCrossX * 100.0, s.NorthCrossY * 100.0), s.NorthRotation) == nullptr)
        {
            return;
        }
        // The cross made with the wind rose is the dialog's, so that taking north away takes it too.
        if (mNorthCross2D == nullptr)
        {
            mNorthCross2D = mScene->Compass;
        }
    }
    if (s.ShowNorth == 1)
    {
        mScene->FindCompass()->Visible = 1;
        RedrawSourceView();
        s.NorthValue = 1;
        s.NorthCrossExists = 1;
        if (UpdateNorthCross2D() == 0)
        {
            CreateNorthCross2D();
        }
    }
    else if (s.ShowNorth == 0)
    {
        RedrawSourceView();
        s.NorthValue = 1;
        s.NorthCrossExists = 0;
        if (mNorthCross2D != nullptr)
        {
            RemoveRose(mNorthCross2D);
            mNorthCross2D = nullptr;
            mScene->Compass = nullptr;
        }
    }
    else
    {
        s.NorthValue = 0;
    }
    UpdateSunRose2D();
}

void CLightDlg::PlaceNorth3D()
{
    LightSettings& s = mSettings;
    C3D_Object* compass = mScene->FindCompass();
    CMvView* source = GetSourceView();
    if (s.ShowNorth == 1)
    {
        if (compass == nullptr)
        {
            s.NorthValue = 0;
            return;
        }
        compass->Yaw = s.NorthRotation;
        compass->Pos[0] = s.NorthCrossX * 100.0;
        compass->Pos[1] = s.NorthCrossY * 100.0;
        compass->Visible = 1;
        compass->ApplyToItem();
        if (compass->Obj2D != nullptr)
        {
            compass->Obj2D->SetVisible(TRUE);
            if (source != nullptr)
            {
                source->InvalObj(compass->Obj2D);
            }
        }
        RedrawSourceView();
        if (mNorthCross2D != nullptr && mNorthCross2D->GetRotation() * kDegPerRad != s.NorthRotation)
        {
            mNorthCross2D->SetRotationKeepingLocalCentrePoint(s.NorthRotation * kRadPerDeg);
        }
        s.NorthValue = 1;
        s.NorthCrossExists = 1;
    }
    else if (s.ShowNorth == 0)
    {
        if (compass != nullptr)
        {
            compass->Visible = 0;
            compass->ApplyToItem();
            if (compass->Obj2D != nullptr)
            {
                compass->Obj2D->SetVisible(FALSE);
            }
        }
        RedrawSourceView();
        s.NorthValue = 1;
        s.NorthCrossExists = 0;
    }
}

int CLightDlg::UpdateNorthCross2D()
{
    C2D_Kompass* cross = FindNorthCross2D();
    if (cross == nullptr)
    {
        return 0;
    }
    const LightSettings& s = mSettings;
    if (cross->GetRotation() * kDegPerRad != s.NorthRotation)
    {
        cross->SetRotation(s.NorthRotation * kRadPerDeg);
    }
    const MvRect box = cross->GetMaxRect();
    const double cx = std::trunc(-box.Width() / 2.0), cy = std::trunc(-box.Height() / 2.0);
    const double sx = std::fabs(100.0 / cx), sy = std::fabs(100.0 / cy);
    // The way from the middle to the origin turns with the cross, so that a turned cross stays centred on the
    // north cross position.
    const CDPoint toOrigin = CDPoint(sx * cx, sy * cy).Rotated(cross->GetRotation());
    cross->SetOrigin(MvPoint{s.NorthCrossX * 100.0 + toOrigin.x, s.NorthCrossY * 100.0 + toOrigin.y});
    cross->SetScale(sx, sy);
    cross->Invalidate();
    return 1;
}

void CLightDlg::CreateNorthCross2D()
{
    CMvView* source = GetSourceView();
    if (mNorthCross2D != nullptr || source == nullptr)
    {
        return;
    }
    C2D_Kompass* cross = MakeWindRose2D(mData, kNorthCrossPicture, C2D_Kompass::KindNorth);
    if (cross == nullptr)
    {
        return;
    }
    const LightSettings& s = mSettings;
    cross->SetName(WindRoseName(true));
    cross->SetParent(source->GetBackgroundObj());
    cross->SetOrigin(MvPoint{s.NorthCrossX * 100.0, s.NorthCrossY * 100.0});
    const MvRect box = cross->GetMaxRect();
    cross->SetScale(200.0 / box.Width(), 200.0 / box.Height());
    if (!AddWindRose2D(*source, cross, true))
    {
        return;
    }
    cross->SetNorth(true);
    cross->SetSun(false);
    // Made turned by the north rotation itself (not its negative), as every later update turns the cross and as
    // the dialog reads it back at its next set-up.
    cross->SetRotationKeepingLocalCentrePoint(s.NorthRotation * kRadPerDeg);
    mNorthCross2D = cross;
    mScene->Compass = cross;
    RedrawSourceView();
}

void CLightDlg::UpdateSunRose2D()
{
    const LightSettings& s = mSettings;
    CMvView* source = GetSourceView();
    const double direction = static_cast<double>(s.HorizontalAngle + 90) * kRadPerDeg;
    if (mSunRose2D != nullptr)
    {
        if (s.ShowSunIn2D == 1)
        {
            mSunRose2D->SetVisible(TRUE);
            if (mSunRose2D->GetRotation() != direction)
            {
                mSunRose2D->SetRotationKeepingLocalCentrePoint(direction);
            }
            mSunRose2D->Invalidate();
            RedrawSourceView();
        }
        else if (s.ShowSunIn2D == 0)
        {
            if (C2D_Kompass* shown = FindSunRose2D())
            {
                RemoveRose(shown);
            }
            mSunRose2D = nullptr;
        }
        return;
    }
    if (s.Compute != 1 && s.ShowSunIn2D != 1)
    {
        return;
    }
    C2D_Kompass* rose = source != nullptr ? MakeWindRose2D(mData, kSunRosePicture, C2D_Kompass::KindSun) : nullptr;
    if (rose == nullptr)
    {
        AfxMessageBox(IDS_SUN_ROSE_FAILED, MB_OK);
        return;
    }
    rose->SetName(WindRoseName(false));
    rose->SetParent(source->GetBackgroundObj());
    const MvRect box = rose->GetMaxRect();
    rose->SetOrigin(MvPoint{s.NorthCrossX * 100.0 + 200.0 + std::trunc(-0.075 * box.Width()),
                            s.NorthCrossY * 100.0 + 200.0 + std::trunc(-0.075 * box.Height())});
    rose->SetScale(0.6, 0.6);
    if (!AddWindRose2D(*source, rose, s.ShowSunIn2D == 1))
    {
        return;
    }
    rose->SetRotation(direction);
    mSunRose2D = rose;
    mScene->SunObject2D = rose;
    RedrawSourceView();
}

void CLightDlg::SetupNorthCross()
{
    LightSettings& s = mSettings;
    const CMvView* source = GetSourceView();
    const CMvList* list = source != nullptr ? source->GetMvList() : nullptr;
    const CMvObject* marked = nullptr;
    const CMvObject* named = nullptr;
    for (int i = 0; list != nullptr && i < list->GetCount() && marked == nullptr; ++i)
    {
        const CMvObject* object = list->GetAt(i);
        if (const auto* rose = dynamic_cast<const C2D_Kompass*>(object); rose != nullptr && rose->IsNorth())
        {
            marked = rose;
        }
        else if (named == nullptr && std::strncmp(object->GetName().GetString(), "Windrose", 8) == 0)
        {
            named = object;
        }
    }
    if (marked != nullptr)
    {
        s.NorthCrossX = marked->GetOrigin().x / 100.0;
        s.NorthCrossY = marked->GetOrigin().y / 100.0;
        s.NorthRotation = marked->GetRotation() * kDegPerRad;
    }
    else if (named != nullptr)
    {
        const CMvTransf placed = named->GetWorldTransfUntilReference(source->GetBackgroundObj());
        s.NorthCrossX = placed.GetOrigin().x / 100.0;
        s.NorthCrossY = placed.GetOrigin().y / 100.0;
        s.NorthRotation = placed.GetRotation() * kDegPerRad;
    }
    // The scene object's cross is taken only while the view still holds it: one deleted in the 2D view is gone.
    C2D_Kompass* held = mScene->Compass;
    if (held == nullptr || list == nullptr || !list->Contains(held))
    {
        return;
    }
    mNorthCross2D = held;
    // The cross stands where the middle of its picture is, wherever it is turned.
    const MvRect box = held->GetMaxRect();
    const MvPoint middle = held->GetTransf().DirectTransf(MvPoint{box.Width() / 2.0, box.Height() / 2.0});
    s.NorthCrossX = middle.x / 100.0;
    s.NorthCrossY = middle.y / 100.0;
    s.NorthRotation = held->GetRotation() * kDegPerRad;
    s.NorthCrossExists = s.ShowNorth;
    ApplyNorthVisibility();
    PlaceNorth3D();
    if (FindNorthCross2D() == nullptr)
    {
        mScene->Compass = nullptr;
        s.NorthCrossExists = 0;
        mScene->SunDialogValue2 = 0;
    }
}

void CLightDlg::SetupSunRose()
{
    const CMvView* source = GetSourceView();
    const CMvList* list = source != nullptr ? source->GetMvList() : nullptr;
    C2D_Kompass* first = nullptr;
    C2D_Kompass* held = nullptr;
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
    {
        auto* rose = dynamic_cast<C2D_Kompass*>(list->GetAt(i));
        if (first == nullptr && rose != nullptr && rose->IsSun())
        {
            first = rose;
        }
        // The scene object's rose is taken only while the view still holds it: it is looked for by its address,
        // since one deleted in the view is no object any more.
        if (rose != nullptr && static_cast<CObject*>(rose) == mScene->SunObject2D)
        {
            held = rose;
        }
    }
    mSunRose2D = held != nullptr ? held : first;
    const bool shown = first != nullptr;
    CheckDlgButton(static_cast<int>(kShowSunIn2D), shown);
    mSettings.ShowSunIn2D = shown ? 1 : 0;
    if (!shown)
    {
        mScene->SunObject2D = nullptr;
        mScene->ShowSunIn2D = 0;
    }
}
