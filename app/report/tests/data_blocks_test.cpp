#include "app/report/data_blocks.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/units_system_configuration.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace
{
// Lines joined with the blocks' line end.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
    {
        text += line;
        text += "\r\n";
    }
    return text;
}

class DataBlocksTest : public testing::Test
{
protected:
    void SetUp() override
    {
        UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0);
        CKfzDaten& car = mData->KfzDat(0);
        car.mName = "Meier";
        car.mHersteller = "Volkswagen";
        car.mTyp = "Golf";
        car.mKennzeichen = "M-AB 123";
        car.mFzgArt = CKfzDaten::Pkw;
        car.mLaenge = 4.5;
        car.mBreite = 1.8;
        car.mRadstand = 2.7;
        car.mUeberhangVorn = 0.9;
        car.mLeerMasse = 1200.0;
        car.mEesMasse = 1250.0;
        std::fill(std::begin(car.mZuladung), std::end(car.mZuladung), 0.0);
        car.mZuladung[0] = 75.0;
    }
    void TearDown() override { UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0); }

    std::string Block(void (*write)(const CKesData&, CString&, int, int), int vehicle, int tabs)
    {
        CString text = "old text";
        write(*mData, text, vehicle, tabs);
        return text.GetString();
    }

    std::unique_ptr<CKesData> mData = std::make_unique<CKesData>();
};

TEST_F(DataBlocksTest, PassengerCarInTheTextFile)
{
    EXPECT_EQ(
        Block(WriteVehicleDataBlock, 0, 0),
        Lines({"", "Unfallbeteiligter: 1", "", "      Name:          Meier", "      Marke:         Volkswagen Golf",
               "      Kennzeichen:   M-AB 123", "      Art:           Pkw", "",
               "      L\xC3\xA4nge:         4.500 m      Leermasse:     1200.0 kg",
               "      Breite:        1.800 m      Gesamtmasse:   1275.0 kg",
               "      Radstand:      2.700 m      Beladung:      75.0 kg",
               "      \xC3\x9C"
               "berhang:      0.900 m      EES-Masse:     1250.0 kg",
               ""}));
}

TEST_F(DataBlocksTest, PassengerCarOnTheClipboardIsTabSeparated)
{
    const std::string block = Block(WriteVehicleDataBlock, 0, 1);
    EXPECT_NE(block.find("Name:\tMeier\r\n"), std::string::npos) << block;
    EXPECT_NE(block.find("L\xC3\xA4nge:\t4.500 m\tLeermasse:\t1200.0 kg\r\n"), std::string::npos) << block;
    EXPECT_EQ(block.find("  "), std::string::npos) << "no padding on the clipboard";
}

TEST_F(DataBlocksTest, TandemTrailerEndsItsCouplingItemWithoutALineOfItsOwn)
{
    CKfzDaten& car = mData->KfzDat(0);
    car.mTandemFlag = 1;
    car.mGesMasseZug = 3275.0;
    CSattelDaten& tandem = car.mSattel[0];
    tandem.mHersteller = "Humbaur";
    tandem.mTyp = "HT";
    tandem.mKennzeichen = "M-XY 9";
    tandem.mLaenge = 6.0;
    tandem.mBreite = 2.2;
    tandem.mLeerMasse = 900.0;
    tandem.mBeladung = 1100.0;
    tandem.mIstMasse = 2000.0;
    tandem.mEesMasse = 1900.0;
    tandem.mAchse12 = 1.0;
    tandem.mAchse23 = 0.0;
    tandem.mFrontMittelachse = 3.5;
    tandem.mFrontAbstand = -1.5;
    tandem.mZugAbstand = -0.8;
    const std::string block = Block(WriteVehicleDataBlock, 0, 0);
    const std::string expectedTail = Lines(
        {"      \xC3\x9C"
         "berhang:      0.900 m      EES-Masse:     1250.0 kg",
         "", "", "Tandemanh\xC3\xA4ngerdaten", "", "      Marke:         Humbaur HT", "      Kennzeichen:   M-XY 9",
         "      L\xC3\xA4nge:         6.000 m      Leermasse:     900.0 kg      Beladung:      1100.0 kg",
         "      Breite:        2.200 m      Gesamtmasse:   2000.0 kg",
         "      Radstand:      1.000 m      EES-Masse:     1900.0 kg",
         "      \xC3\x9C"
         "berhang:      2.5 m",
         "      Deichsell\xC3\xA4nge: 1.500 m", "      Kupplungsabstand:0.8 m",
         "      Gesamtmasse inklusive Anh\xC3\xA4nger:3275.0 kg", ""});
    ASSERT_GE(block.size(), expectedTail.size());
    EXPECT_EQ(block.substr(block.size() - expectedTail.size()), expectedTail) << block;
}

TEST_F(DataBlocksTest, VehicleKindsAndUnitsChangeTheItems)
{
    CKfzDaten& kfz = mData->KfzDat(1);
    kfz.mName = "Fu\xC3\x9Fg\xC3\xA4nger";
    kfz.mFzgArt = CKfzDaten::Fussgaenger;
    kfz.mLeerMasse = 70.0;
    std::fill(std::begin(kfz.mZuladung), std::end(kfz.mZuladung), 0.0);
    const std::string pedestrian = Block(WriteVehicleDataBlock, 1, 0);
    EXPECT_EQ(pedestrian.find("Marke:"), std::string::npos);
    EXPECT_EQ(pedestrian.find("Kennzeichen:"), std::string::npos);
    EXPECT_NE(pedestrian.find("Art:           Fu\xC3\x9Fg\xC3\xA4nger\r\n\r\n      Gesamtmasse:   70.0 kg\r\n\r\n"),
              std::string::npos)
        << pedestrian;

    CKfzDaten& truck = mData->KfzDat(2);
    truck.mFzgArt = CKfzDaten::Lkw;
    truck.mAchsabstand2 = 1.35;
    truck.mAchsabstand3 = 1.3;
    truck.mAchsabstand4 = 1.9;
    const std::string axles = Block(WriteVehicleDataBlock, 2, 0);
    EXPECT_NE(axles.find("\r\n      Radstand 2:    1.350 m\r\n      Radstand 3:    1.300 m\r\n      Vorderachsen - "
                         "Abstand:1.900 m\r\n\r\n"),
              std::string::npos)
        << axles;
    EXPECT_EQ(axles.find("inklusive"), std::string::npos);

    UnitsSystemConfiguration::GetInstance().SetUnitsSystem(2);
    const std::string feet = Block(WriteVehicleDataBlock, 0, 0);
    EXPECT_NE(feet.find("14.764 ft      Leermasse:     2645.5 lb\r\n"), std::string::npos) << feet;
}

// A vehicle with `count` phases of 1 s each at 36 km/h.
void ConstantPhases(CWegZeitDat& wz, int count)
{
    for (int k = 0; k < count; ++k)
    {
        wz.SetPhase(k, 7, 36.0, 0.0, 1.0);
    }
}

TEST_F(DataBlocksTest, PathTimeBlockWritesSevenPhasesAsColumnsAndEightAsRows)
{
    ConstantPhases(mData->WZDat(3), 7);
    const std::string columns = Block(WritePathTimeBlock, 3, 0);
    EXPECT_NE(
        columns.find("Phasen-Nr.               1        2        3        4        5        6        7   Einheit"),
        std::string::npos)
        << columns;
    EXPECT_NE(columns.find("  Pos. Weg     0.00    10.00    20.00    30.00    40.00    50.00    60.00    70.00   m"),
              std::string::npos)
        << "a set starting at phase 0 has the start position in front\n"
        << columns;

    ConstantPhases(mData->WZDat(4), 8);
    const std::string rows = Block(WritePathTimeBlock, 4, 0);
    EXPECT_NE(rows.find("           N       Phase"), std::string::npos) << rows;
    EXPECT_NE(rows.find("           7    Konstant       36.00       10.00        0.00        1.00       36.00       "
                        "80.00        8.00       70.00        7.00\r\n"),
              std::string::npos)
        << "rows number phases by their stored index\n"
        << rows;
}

TEST_F(DataBlocksTest, PathTimeBlockOnTheClipboardHasTabsAndNoWidths)
{
    ConstantPhases(mData->WZDat(3), 2);
    const std::string block = Block(WritePathTimeBlock, 3, 1);
    EXPECT_NE(block.find("Strecke\t10.00\t10.00\tm\r\n"), std::string::npos) << block;
}

TEST_F(DataBlocksTest, DataListRepeatsItsHeaderEveryPageAndRefusesAZeroIncrement)
{
    // 20 s at constant speed, listed every 0.2 s: 101 rows.
    mData->WZDat(0).SetPhase(0, 7, 36.0, 0.0, 20.0);
    DatenListeOptionen options;
    options.mFzgA = 0;
    CString text;
    WriteDataListBlock(*mData, text, options, 0);
    const std::string list = text.GetString();
    std::vector<size_t> headers;
    for (size_t at = list.find("\r\n   t  "); at != std::string::npos; at = list.find("\r\n   t  ", at + 1))
    {
        headers.push_back(at);
    }
    ASSERT_GE(headers.size(), 3u) << list;
    auto linesBetween = [&](size_t from, size_t to)
    { return std::count(list.begin() + static_cast<long>(from), list.begin() + static_cast<long>(to), '\n'); };
    EXPECT_EQ(linesBetween(headers[0], headers[1]), 35 + 2 + 2) << "35 rows, the header's end and the next start";
    EXPECT_EQ(linesBetween(headers[1], headers[2]), 40 + 2 + 2);
    EXPECT_NE(list.find(" 20.00    Konstant  200.0   36.0    0.0\r\n"), std::string::npos) << list;
    EXPECT_NE(list.find("  0.00    Konstant    0.0   36.0    0.0\r\n"), std::string::npos) << list;

    CString clipboard;
    WriteDataListBlock(*mData, clipboard, options, 1);
    EXPECT_NE(std::string(clipboard.GetString()).find(" 19.80\tKonstant\t198.0\t36.0\t0.0\r\n"), std::string::npos)
        << clipboard.GetString();

    options.mZeitInkrement = 0.0;
    WriteDataListBlock(*mData, text, options, 0);
    EXPECT_TRUE(text.IsEmpty());

    // An increment too small to move the time (the options accept any positive number) ends the list after its
    // first row instead of listing that time for ever.
    options.mZeitInkrement = 1e-300;
    WriteDataListBlock(*mData, text, options, 0);
    const std::string tiny = text.GetString();
    const std::string row = " 20.00    Konstant  200.0   36.0    0.0\r\n";
    ASSERT_NE(tiny.find(row), std::string::npos) << tiny;
    EXPECT_EQ(tiny.find(row), tiny.rfind(row)) << "one row";
}

// The times of the data rows in their order, "|" for an empty line between rows.
std::string ListedTimes(const std::string& list)
{
    std::string times;
    size_t at = list.find("\r\n\r\n", list.find("a(t)")) + 2; // the line end before the first row
    for (size_t next = list.find("\r\n", at + 2); next != std::string::npos;
         at = next, next = list.find("\r\n", at + 2))
    {
        const std::string line = list.substr(at + 2, next - at - 2);
        times += line.empty() ? std::string("|") : " " + line.substr(line.find_first_not_of(' '), 4);
    }
    return times;
}

TEST_F(DataBlocksTest, DataListRowsLieOnTheIncrementWithARowOfTheirOwnAtAPhaseBoundary)
{
    struct Case
    {
        const char* what;
        int forward;
        const char* times;
    };
    // Braking for 0.9 s into the end, constant speed for 1 s before: the boundary at 0.9 s lies between two rows.
    const Case cases[] = {{"vorwärts: the empty line before the boundary row, the row after it on the increment again",
                           1, " 1.90 1.80 1.60 1.40 1.20 1.00| 0.90 0.80 0.60 0.40 0.20 0.00"},
                          {"rückwärts: the boundary row of one vehicle, the empty line after it; the end once", 0,
                           " 0.00 0.20 0.40 0.60 0.80 0.90| 1.00 1.20 1.40 1.60 1.80 1.90|"}};
    mData->WZDat(0).SetPhase(0, 2, 18.0, 4.0, 0.9);
    mData->WZDat(0).SetPhase(1, 7, 31.0, 0.0, 1.0);
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 DatenListeOptionen options;
                                 options.mFzgA = 0;
                                 options.mVorwaerts = c.forward;
                                 CString text;
                                 WriteDataListBlock(*mData, text, options, 0);
                                 EXPECT_EQ(ListedTimes(text.GetString()), c.times) << text.GetString();
                             });
}

TEST_F(DataBlocksTest, DataListOfAPhaseWithoutEndEndsAfterItsLastRow)
{
    // A damaged document: the phase never ends, so the list backwards in time would never reach its end.
    mData->WZDat(0).SetPhase(0, 7, 36.0, 0.0, std::numeric_limits<double>::infinity());
    DatenListeOptionen options;
    options.mFzgA = 0;
    options.mWegA = options.mGeschwA = options.mBeschlA = 0;
    options.mVorwaerts = 0;
    options.mZeitInkrement = 1.0;
    CString text;
    WriteDataListBlock(*mData, text, options, 1);
    const std::string list = text.GetString();
    int rows = 0;
    for (size_t at = list.find("\tKonstant\r\n"); at != std::string::npos; at = list.find("\tKonstant\r\n", at + 1))
    {
        ++rows;
    }
    EXPECT_EQ(rows, 100000);
    EXPECT_NE(list.find("99999.00\tKonstant\r\n"), std::string::npos);
}
} // namespace
