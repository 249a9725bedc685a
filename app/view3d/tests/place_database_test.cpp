#include "app/view3d/place_database.h"

#include "platform/basilo/place_file_cipher.h"
#include "testing/case_table.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

void PrintTo(const PlaceRecord& r, std::ostream* os)
{
    *os << "{" << r.Name.GetString() << ", " << r.Latitude << ", " << r.Longitude << ", " << r.TimeZone << "}";
}

TEST(PlaceDatabase, RegionTableNamesEveryRegionFileAsSpelled)
{
    struct Case
    {
        const char* what;
        int country, region;
        const char* file;
    };
    const Case cases[] = {
        {"first region of the first country", 1, 1, "Ortskoordinaten\\ATKaernten.txt"},
        {"lower-case spelling kept", 1, 2, "Ortskoordinaten\\ATtirol.txt"},
        {"Burgenland comes last in its list", 1, 9, "Ortskoordinaten\\ATBurgenland.txt"},
        {"Italy's Trentino", 3, 17, "Ortskoordinaten\\ITtrentino.txt"},
        {"Spain's Extremadura as spelled", 8, 10, "Ortskoordinaten\\ESExtramadura.txt"},
        {"Liechtenstein with Switzerland", 4, 27, "Ortskoordinaten\\CHLiechtenstein.txt"},
        {"Hungary's lists run in their own order", 7, 1, "Ortskoordinaten\\HUBacs.txt"},
        {"the region placeholder names no file", 1, 0, ""},
        {"beyond the country's regions", 1, 10, ""},
        {"the country placeholder names no file", 0, 1, ""},
        {"beyond the countries", 9, 1, ""},
    };
    TestSupport::ForEachCase(cases, [](const Case& c) { EXPECT_EQ(PlaceFileName(c.country, c.region), c.file); });

    // 131 regions in all, each with a string of its own that has a text.
    std::set<UINT> ids{IDS_PLACE_CHOOSE_COUNTRY, IDS_PLACE_CHOOSE_REGION};
    std::size_t regions = 0;
    for (const PlaceCountry& country : PlaceCountries())
    {
        EXPECT_TRUE(ids.insert(country.NameId).second) << country.Name;
        EXPECT_EQ(PlaceString(country.NameId), country.Name);
        for (const PlaceRegion& region : country.Regions)
        {
            EXPECT_TRUE(ids.insert(region.NameId).second) << region.Name;
            EXPECT_FALSE(PlaceString(region.NameId).IsEmpty()) << region.Name;
            ++regions;
        }
    }
    EXPECT_EQ(regions, 131u);
    EXPECT_EQ(PlaceString(IDS_PLACE_CHOOSE_COUNTRY), "Wählen Sie einen Staat");
    EXPECT_EQ(PlaceString(IDS_PLACE_CHOOSE_REGION), "Wählen Sie eine Region");
}

TEST(PlaceDatabase, RecordsReadUntilTheFirstLineThatDoesNotRead)
{
    struct Case
    {
        const char* what;
        const char* text;
        std::vector<PlaceRecord> records;
    };
    const PlaceRecord wien{"Wien", 48.2082, 16.3738, 1};
    const PlaceRecord graz{"Graz", 47.0707, 15.4395, 1};
    const Case cases[] = {
        {"two records", "Wien;48.2082;16.3738;1\nGraz;47.0707;15.4395;1", {wien, graz}},
        {"blanks, signs, a line end of CR LF and more fields",
         "Wien; 48.2082;+16.3738;1\r\nQuito;-0.2200;-78.5000;-5;x",
         {wien, {"Quito", -0.22, -78.5, -5}}},
        {"a trailing line end leaves an empty last line, which ends the records", "Wien;48.2082;16.3738;1\n", {wien}},
        {"a line without its time zone ends them",
         "Wien;48.2082;16.3738;1\nGraz;47.0707;15.4395\nLinz;48;14;1",
         {wien}},
        {"a field without its number ends them", "Graz;47.0707;15.4395;1\nWien;Nord;16.3738;1", {graz}},
        {"a number that is not finite ends them", "Wien;nan;16.3738;1", {}},
        {"nothing", "", {}},
    };
    TestSupport::ForEachCase(cases, [](const Case& c) { EXPECT_EQ(ParsePlaceRecords(c.text), c.records); });
}

// Every place file the build put beside the program reads back, under the default key, into the records of its
// plain source, and is one of the table's regions.
TEST(PlaceDatabase, ShippedFilesReadBackIntoTheirSourceRecords)
{
    std::set<std::string> keys;
    for (const PlaceCountry& country : PlaceCountries())
    {
        for (const PlaceRegion& region : country.Regions)
        {
            keys.insert(region.FileKey);
        }
    }
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KES_PLACES_SOURCE_DIR))
    {
        if (entry.path().extension() != ".txt")
        {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(keys.count(entry.path().stem().string()), 1u) << "a region of the table";
        const std::vector<PlaceRecord> want = ParsePlaceRecords(TestSupport::ReadWholeFile(entry.path().string()));
        EXPECT_GE(want.size(), 4u);
        std::vector<std::uint8_t> bytes;
        const std::string shipped =
            std::string(KES_PROGRAM_DIR) + "/Ortskoordinaten/" + entry.path().filename().string();
        ASSERT_TRUE(ReadPlaceFile(shipped.c_str(), bytes));
        const auto text = DecipherPlaceText(bytes, kPlaceFileDefaultKey);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(ParsePlaceRecords(*text), want);
        for (const PlaceRecord& place : want)
        {
            EXPECT_TRUE(place.Latitude > 35 && place.Latitude < 56 && place.Longitude > 5 && place.Longitude < 20)
                << place.Name.GetString() << ": within Austria and Germany";
        }
        ++files;
    }
    EXPECT_EQ(files, 12u);
}
