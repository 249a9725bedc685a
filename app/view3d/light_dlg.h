// The light dialog of the 3D view: the sun's intensity and direction, typed in or computed from a date, a local time
// and a place, with the times of sunrise and sunset for the four usual horizon depressions. Intensity and angles
// act on the scene object at once; the date, time and place reach it only by OK, and Cancel puts back the light the
// scene had before. The dialog borrows the view (its parent), the scene object (the scene anchor's) and the view's
// document data; without a scene object it closes at once.
#pragma once

#include "app/dialogs/ac_edit.h"
#include "app/view3d/place_database.h"
#include "app/view3d/scene_dialog.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/cstring.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class C2D_Kompass;
class C3D_Engine;
class CColorBtn;
class CKesData;
class CMvView;

// What the light dialog edits; the integers are bound to integer edits.
struct LightSettings
{
    LONGLONG Intensity = 0;       // percent
    LONGLONG HorizontalAngle = 0; // degrees, in the ground plane
    LONGLONG VerticalAngle = 0;   // degrees, elevation
    int Compute = 0;              // the direction follows date, time and place
    LONGLONG Day = 1;
    LONGLONG Month = 1;
    LONGLONG Year = 2022;
    LONGLONG Hour = 12;
    LONGLONG Minute = 0;
    LONGLONG TimeZone = 0;   // hours from UTC
    LONGLONG SummerTime = 0; // adds one hour
    double Latitude = 44.0;  // degrees, north positive
    double Longitude = 13.0; // degrees, east positive
    double NorthRotation = 0;
    double NorthCrossX = 10.0; // metres
    double NorthCrossY = 10.0;
    int NorthValue = 0;
    int NorthCrossExists = 0;
    int ShowNorth = 0;
    int ShowSunIn2D = 0;
    // Sunrise official, civil, nautical, astronomical; then sunset in the same order.
    std::array<CString, 8> RiseSetTimes;
};

class CLightDlg : public C3DSceneDialog
{
public:
    static constexpr UINT kIDD = 483;
    enum Control : UINT
    {
        kIntensity = 12110,
        kHorizontal = 12111,
        kVertical = 12112,
        kCompute = 12280,
        kYear = 12281,
        kMonth = 12282,
        kDay = 12283,
        kHour = 12284,
        kMinute = 12285,
        kSummerTime = 12287,
        kLongitude = 12288,
        kLatitude = 12289,
        kTimeZone = 12290,
        kNorthRotation = 12603,
        kShowNorth = 12604,
        kNorthCrossX = 12605,
        kNorthCrossY = 12606,
        kFirstRise = 12607, // official, civil, nautical, astronomical
        kShowSunIn2D = 12611,
        kFirstSet = 12612,
        kFirstSwatch = 20226,
        kCountry = 20000,
        kRegion = 20001,
        kTown = 20003,
        kOk = 100,
        kHelp = 9,
    };
    // Zenith angles (degrees) of the rise and set times: official, civil, nautical, astronomical.
    static constexpr std::array<double, 4> kZeniths{90.83333, 96.0, 102.0, 108.0};

    explicit CLightDlg(CWnd* view);
    ~CLightDlg() override;

    // The sun's azimuth (degrees, 0 south, positive towards west) and elevation (degrees, no refraction) at a local
    // time; `offset` is the time zone plus summer time in hours.
    static double ComputeSunAzimuth(double longitude, double latitude, int year, int month, int day, int hour,
                                    int minute, int offset);
    static double ComputeSunElevation(double longitude, double latitude, int year, int month, int day, int hour,
                                      int minute, int offset);
    // Local time of sunrise (`rise`) or sunset for the sun at `zenith` degrees, as "hh:mm"; "--:--" when the sun does
    // not reach it that day.
    static CString ComputeRiseSetTime(double longitude, double latitude, int year, int month, int day, int offset,
                                      bool rise, double zenith);
    // A fraction of a day as "hh:mm"; a fraction above 1 or below 0 counts into the next or the day before; not a
    // number gives "--:--".
    static CString FormatDayFraction(double fraction);

    void BuildObjects() override;
    void SetupWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void IncValue(int id) override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnValueChanged(UINT id) override;
    void OnUpdateDialog() override;
    void OnOkButton();
    void OnCancelButton() override;
    void ComputeRiseSetTimes();

    LightSettings& Settings() { return mSettings; }
    const LightSettings& CancelCopy() const { return mCancelCopy; }

    // The coordinate database: a chosen country fills the region list, a chosen region loads its place file and
    // offers its towns in the town field, and a typed town's coordinates and time zone become the place.
    void OnCountryChosen();
    void OnRegionChosen();
    // Reads and deciphers the coordinate file into the place records. A file that cannot be opened or deciphered is
    // told with message 1053 (with its path); the records stay as they were.
    void LoadPlaceFile();
    // The text of an enciphered place file under the configured key into the deciphered text; false when the cipher
    // refuses the key.
    bool DecipherPlaceFile(const std::vector<std::uint8_t>& file);
    void OnTownName();
    const std::vector<PlaceRecord>& Places() const { return mPlaces; }
    const CString& CoordinateFileName() const { return mPlaceFileName; }
    // The north cross and the sun rose. The 2D view they live in is the one that drives the 3D view: the collision
    // view while the document follows it, else the movie view.
    CMvView* GetSourceView() const;
    // The first rose of the source view marked north only, respectively sun only; null for none.
    C2D_Kompass* FindNorthCross2D() const;
    C2D_Kompass* FindSunRose2D() const;
    // Shows or takes away the north cross after "Norden anzeigen" changed; the scene's wind rose is made first when
    // there is none (nothing happens while none can be made).
    void ApplyNorthVisibility();
    // Places the scene's wind rose at the north cross position, turned by the north rotation, or hides it.
    void PlaceNorth3D();
    // Puts the source view's north cross, 200 x 200 centimetres, at the north cross position, turned by the north
    // rotation; 0 when the view has none, else 1.
    int UpdateNorthCross2D();
    // The sun rose follows "Sonnenstand in 2D anzeigen" and the sun's direction; it is made when the dialog holds
    // none and the direction is computed or the rose is to be shown.
    virtual void UpdateSunRose2D();
    // A new north cross in the source view at the north cross position, unless the dialog holds one.
    virtual void CreateNorthCross2D();
    C2D_Kompass* HeldNorthCross2D() const { return mNorthCross2D; }
    C2D_Kompass* HeldSunRose2D() const { return mSunRose2D; }

private:
    // Direction from date, time and place into the angles and the scene object.
    void UpdateSun();
    // Puts the typed angles into range and hands intensity and angles to the scene object.
    void ApplyLight();
    void ClampSteppedValues();
    // The 3D view shows the scene object's light again.
    void RefreshScene();
    int Offset() const { return static_cast<int>(mSettings.TimeZone + mSettings.SummerTime); }
    void LoadSettingsFromScene();
    // SetupWindow's look for the north cross and the sun rose in the source view.
    void SetupNorthCross();
    void SetupSunRose();
    // The source view paints again at once.
    void RedrawSourceView() const;
    // Takes a rose out of the source view; the scene object and its wind rose let go of it first.
    void RemoveRose(C2D_Kompass* rose);

    CWnd* mView;
    C3D_Engine* mScene;
    CKesData* mData = nullptr;
    LightSettings mSettings;
    LightSettings mCancelCopy;
    std::array<CColorBtn*, 4> mSwatches{};
    // Coordinate database: the lists and the town field, the chosen file, its deciphered text and its records.
    CComboBox mCountryList;
    CComboBox mRegionList;
    CACEdit mTownEdit;
    CString mPlaceFileName;
    std::string mPlaceText;
    std::vector<PlaceRecord> mPlaces;
    int mLoaderReady = 1;
    // The string ids of the country list and of the region list of the chosen country.
    std::array<UINT, 9> mCountryIds = PlaceCountryListIds();
    std::vector<UINT> mRegionIds{IDS_PLACE_CHOOSE_REGION};
    // Borrowed from the source view's list, which owns them.
    C2D_Kompass* mNorthCross2D = nullptr;
    C2D_Kompass* mSunRose2D = nullptr;
};

// Registers the template of the light dialog (idempotent).
void RegisterLightDialogTemplate();
