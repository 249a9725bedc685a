#include "app/view3d/light_dlg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/scene_anchor.h"
#include "platform/basilo/color_btn.h"
#include "platform/basilo/edit_double.h"
#include "platform/basilo/edit_int.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/wnd.h"

#include <algorithm>
#include <cmath>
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

bool IsOneOf(UINT id, std::initializer_list<UINT> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

int DaysAllowed(LONGLONG month, LONGLONG year)
{
    if (month == 2)
        return year % 4 == 0 ? 29 : 28;
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return 30;
    return 31;
}
} // namespace

CLightDlg::CLightDlg(CWnd* view) : C3DSceneDialog(kIDD, view), mView(view), mScene(Get3DScene())
{
    if (auto* mvView = dynamic_cast<CMvView*>(view))
        mData = mvView->GetKesData();
    SetKesData(mData);
}

CLightDlg::~CLightDlg()
{
    for (CColorBtn* swatch : mSwatches)
        delete swatch;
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
        mCountryList.AddString(PlaceString(id));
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
    if (mSettings.NorthCrossExists == 0 || mSettings.NorthCrossExists == 1)
        mSettings.ShowNorth = mSettings.NorthCrossExists;
    // The country list follows the computation (the refresh below); region and town wait for their choices.
    Enable(static_cast<int>(kTown), FALSE);
    Enable(static_cast<int>(kRegion), FALSE);
    for (int row = 0; row < 4; ++row)
    {
        auto* swatch = new CColorBtn;
        if (swatch->Create(this, kFirstSwatch + row, kTwilightColours[row]))
            mSwatches[static_cast<std::size_t>(row)] = swatch;
        else
            delete swatch;
    }
    if (mSettings.Compute == 1)
        ComputeRiseSetTimes();
    if (CWnd* ok = GetDlgItem(static_cast<int>(kOk)))
        ok->SetFocus();
    if (CWnd* intensity = GetDlgItem(static_cast<int>(kIntensity)))
        intensity->SetFocus();
    OnUpdateDialog();
}

void CLightDlg::ApplyLight()
{
    LightSettings& s = mSettings;
    if (s.HorizontalAngle > 360)
        s.HorizontalAngle -= 360;
    if (s.HorizontalAngle < -180)
        s.HorizontalAngle += 360;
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
            OnUpdateDialog();
        }
        if (mSettings.Compute == 1 && IsOneOf(id, kTimesOnChange))
            ComputeRiseSetTimes();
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
        s.Month = 1;
    else
        s.Day = std::min<LONGLONG>(s.Day, DaysAllowed(s.Month, s.Year));
    s.Month = std::min<LONGLONG>(s.Month, 12);
    s.Latitude = std::clamp(s.Latitude, -90.0, 90.0);
    s.Longitude = std::clamp(s.Longitude, -180.0, 180.0);
    s.TimeZone = std::clamp<LONGLONG>(s.TimeZone, -12, 12);
    if (s.NorthRotation > 360 || s.NorthRotation < -360)
        s.NorthRotation = 0;
    ApplyLight();
}

void CLightDlg::IncValue(int id)
{
    CWaitCursor wait;
    ClampSteppedValues();
    const UINT c = static_cast<UINT>(id);
    if (mSettings.Compute == 1 && IsOneOf(c, kTurnSun))
        UpdateSun();
    if (mSettings.Compute == 1 && IsOneOf(c, {kCompute, kMonth, kDay, kSummerTime, kLongitude, kLatitude, kTimeZone}))
        ComputeRiseSetTimes();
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
        OnUpdateDialog();
        break;
    case kSummerTime:
        mSettings.SummerTime = checked(kSummerTime);
        break;
    case kShowNorth:
        mSettings.ShowNorth = checked(kShowNorth);
        OnUpdateDialog();
        break;
    case kShowSunIn2D:
        mSettings.ShowSunIn2D = checked(kShowSunIn2D);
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
            Enable(static_cast<int>(kTown), FALSE);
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
    if (mSettings.Compute == 1 && IsOneOf(id, {kCompute, kMonth, kDay, kSummerTime, kLongitude, kLatitude, kTimeZone}))
        ComputeRiseSetTimes();
    return C3DSceneDialog::OnCommand(wParam, lParam);
}

void CLightDlg::RefreshScene()
{
    if (mScene->View != nullptr)
        mScene->View->UpdateSunLight(mScene->View);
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
        Enable(static_cast<int>(id), compute);
    for (UINT id : {kNorthRotation, kNorthCrossX, kNorthCrossY})
        Enable(static_cast<int>(id), compute && s.ShowNorth != 0);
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
    e.ShowSunIn2D = s.ShowSunIn2D;
    if (mData != nullptr)
        mData->mSonnenRotation = (e.SunAzimuth + 90) * (std::numbers::pi / 180.0);
    RefreshScene();
    C3DSceneDialog::OnOK();
}

void CLightDlg::OnCancelButton()
{
    mScene->SunIntensity = static_cast<int>(mCancelCopy.Intensity);
    mScene->SunAzimuth = static_cast<int>(mCancelCopy.HorizontalAngle);
    mScene->SunElevation = static_cast<int>(mCancelCopy.VerticalAngle);
    mSettings = mCancelCopy;
    RefreshScene();
    C3DSceneDialog::OnCancel();
}
