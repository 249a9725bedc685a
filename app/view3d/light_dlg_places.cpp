// The light dialog's coordinate database: the country and region lists, loading a region's place file and taking a
// typed town's place.
#include "app/view3d/light_dlg.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/fehler_meldung.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/place_file_cipher.h"
#include "platform/mfc/file.h"

#include <optional>
#include <utility>

void CLightDlg::OnCountryChosen()
{
    const int country = mCountryList.GetCurSel();
    mRegionIds.assign(1, IDS_PLACE_CHOOSE_REGION);
    const std::span<const PlaceCountry> countries = PlaceCountries();
    if (country >= 1 && country <= static_cast<int>(countries.size()))
    {
        for (const PlaceRegion& region : countries[static_cast<std::size_t>(country - 1)].Regions)
        {
            mRegionIds.push_back(region.NameId);
        }
    }
    mRegionList.ResetContent();
    for (UINT id : mRegionIds)
    {
        mRegionList.AddString(PlaceString(id));
    }
    mRegionList.SetCurSel(0);
}

void CLightDlg::OnRegionChosen()
{
    mTownEdit.RemoveAll();
    const CString name = ::PlaceFileName(mCountryList.GetCurSel(), mRegionList.GetCurSel());
    if (!name.IsEmpty())
    {
        mPlaceFileName = name;
    }
    LoadPlaceFile();
    for (const PlaceRecord& place : mPlaces)
    {
        mTownEdit.AddString(place.Name);
    }
}

void CLightDlg::LoadPlaceFile()
{
    if (mLoaderReady == 0)
    {
        return;
    }
    mLoaderReady = 0;
    // The whole path, however deep the program folder lies.
    const CString path = AfxPosixPath(GetRootDirectory() + "\\" + mPlaceFileName);
    std::vector<std::uint8_t> file;
    // A key the cipher refuses is told like a file that cannot be read: the dialog and the program go on.
    if (!ReadPlaceFile(path, file) || !DecipherPlaceFile(file))
    {
        FehlerMeldung(this, IDP_PROGRAM_FAILED, path);
        mLoaderReady = 1;
        return;
    }
    mPlaces = ParsePlaceRecords(mPlaceText);
    mLoaderReady = 1;
}

bool CLightDlg::DecipherPlaceFile(const std::vector<std::uint8_t>& file)
{
    std::optional<std::string> text = DecipherPlaceText(file, KesCfg.mOrtskoordinatenschluessel.GetString());
    if (!text)
    {
        return false;
    }
    mPlaceText = std::move(*text);
    return true;
}

void CLightDlg::OnTownName()
{
    CString typed;
    GetText(static_cast<int>(kTown), typed);
    const PlaceRecord* chosen = nullptr;
    for (const PlaceRecord& place : mPlaces)
    {
        if (place.Name.CompareNoCase(typed) == 0)
        {
            chosen = &place;
        }
    }
    if (chosen == nullptr)
    {
        return;
    }
    mSettings.Latitude = chosen->Latitude;
    mSettings.Longitude = chosen->Longitude;
    mSettings.TimeZone = chosen->TimeZone;
    IncValue(kLongitude);
}
