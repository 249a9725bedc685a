// The light dialog's coordinate database: countries, their regions and the place file of each region, the place
// records a file holds, and reading a place file. The names of countries and regions are string resources (the
// program's own German texts, which a loaded language library overrides); the files lie below "Ortskoordinaten"
// beside the program, enciphered as platform/basilo/place_file_cipher.h describes.
#pragma once

#include "platform/mfc/cstring.h"
#include "platform/win32/windows.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// One town of a place file.
struct PlaceRecord
{
    CString Name;
    double Latitude = 0.0;  // degrees, north positive
    double Longitude = 0.0; // degrees, east positive
    int TimeZone = 0;       // hours from UTC

    bool operator==(const PlaceRecord&) const = default;
};

struct PlaceRegion
{
    UINT NameId;
    const char* Name; // the program's own text of NameId
    const char* FileKey;
};

struct PlaceCountry
{
    UINT NameId;
    const char* Name;
    std::span<const PlaceRegion> Regions; // in list order
};

// The first entries of the two lists: "Wählen Sie einen Staat" and "Wählen Sie eine Region".
inline constexpr UINT IDS_PLACE_CHOOSE_COUNTRY = 20014;
inline constexpr UINT IDS_PLACE_CHOOSE_REGION = 20015;

// The countries in list order; country list index n (from 1) is entry n - 1.
std::span<const PlaceCountry> PlaceCountries();
// The string ids of the country list: the first entry, then the countries.
std::array<UINT, 9> PlaceCountryListIds();
// "Ortskoordinaten\<key>.txt" of region list index `region` of country list index `country` (both from 1), or an
// empty text when the indexes name no file of the table.
CString PlaceFileName(int country, int region);
// The text of a string id of the database: the loaded resources' text, else the program's own (idempotent
// registration of the own texts happens on the first call).
CString PlaceString(UINT id);

// One record per line ("\n"): "Name;latitude;longitude;time zone". The first line that does not read (fewer than
// three ';', a field without its number, a number that is not finite) ends the records; those before it stay.
std::vector<PlaceRecord> ParsePlaceRecords(std::string_view text);

// The whole file; false when it cannot be opened or read (a folder, no right to read), or is larger than any place
// file (16 MiB).
bool ReadPlaceFile(const char* path, std::vector<std::uint8_t>& bytes);
