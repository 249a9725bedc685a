// The tracking block: the tracking records of a vehicle as the collision export leaves them in the document.
#include "app/report/data_blocks.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/units_system_configuration.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
class TrackingBlockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0);
        CKfzDaten& kfz = mData->KfzDat(1);
        kfz.mName = "Meier";
        kfz.mKennzeichen = "M-AB 123";
        kfz.mHersteller = "Volkswagen";
        kfz.mTyp = "Golf";
        // Vehicle 2 leaves its collision at 5 m/s and slides to rest: the collision event, then the run-out end.
        Record(0, CKesData::SpurUebertragen, {1.0, 2.0, 0.0, 10.0, 0.0, 0.0, 5.0, 15.0, 5.0, 15.0});
        Record(1, CKesData::SpurAuslaufEnde, {6.0, 3.5, 0.0, 20.0, 0.0, 0.0, 0.0, 40.0, 5.0, 15.0});
    }
    void TearDown() override { UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0); }

    void Record(int j, int kind, std::initializer_list<double> values)
    {
        mData->mSpurBelegt[1][j] = 1;
        mData->mSpurArt[1][j] = kind;
        std::copy(values.begin(), values.end(), mData->mSpurWerte[1][j]);
    }
    std::string Block(int vehicle)
    {
        CString text = "old text";
        WriteTrackingBlock(*mData, text, vehicle, 0);
        return text.GetString();
    }

    std::unique_ptr<CKesData> mData = std::make_unique<CKesData>();
};

const char* const kLegend =
    "Nr: Satz (Ende der Phase); v: Geschwindigkeit am Phasenbeginn (km/h);\r\n"
    "x: Bezugspunkt x (m); y: Bezugspunkt y (m); z: H\xC3\xB6he (m); Kurs: Bewegungsrichtung (Grad);\r\n"
    "a: Beschleunigung (g); Psi: Gierwinkel (Grad); Psi0: Gierwinkel am Phasenbeginn (Grad);\r\n"
    "Beta: Schwimmwinkel (Grad); v': Geschwindigkeit nach dem Ereignis (km/h);\r\n"
    "dPsi: Drehung in der Phase (Grad); Art: 1 Kollision, 2 Auslaufende; Verz.: Verz\xC3\xB6gerung (m/s\xC2\xB2)\r\n";

TEST_F(TrackingBlockTest, EachRecordIsARowNumberedFromZero)
{
    const std::string expected =
        std::string(
            "Spurverfolgung Fahrzeug 2\r\n"
            "Meier, Kennzeichen M-AB 123, Volkswagen Golf\r\n"
            " Nr       v        x        y    Kurs      a     Psi      z    Psi0    Beta      v'    dPsi  Art  "
            "Verz.\r\n"
            "  0    18.0     1.00     2.00    10.0   0.00    15.0   0.00    15.0     5.0    18.0     0.0    1   "
            "0.00\r\n"
            "  1    18.0     6.00     3.50    20.0   0.00    40.0   0.00    15.0    20.0     0.0    25.0    2   "
            "0.00\r\n") +
        kLegend + "\r\n";
    EXPECT_EQ(Block(1), expected);
}

TEST_F(TrackingBlockTest, ARecordAtTheOriginHeadingAlongXIsStillARow)
{
    Record(0, CKesData::SpurUebertragen, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 5.0, 0.0, 5.0, 0.0});
    const std::string block = Block(1);
    EXPECT_NE(block.find("\r\n  0    18.0     0.00     0.00     0.0 "), std::string::npos) << block;
    EXPECT_NE(block.find("\r\n  1    18.0     6.00 "), std::string::npos) << block;
}

TEST_F(TrackingBlockTest, RecordsWithoutSpeedAfterTheirEventWriteTheLegendAlone)
{
    struct Case
    {
        const char* what;
        int vehicle;
        double speedAfterCollision; // m/s
    };
    const Case cases[] = {
        {"a vehicle at rest right after its collision", 1, 0.0},
        {"a vehicle without records", 2, 5.0},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 mData->mSpurWerte[1][0][CKesData::SpurEreignis] = c.speedAfterCollision;
                                 const std::string block = Block(c.vehicle);
                                 EXPECT_EQ(block.find(" Nr "), std::string::npos) << block;
                                 EXPECT_NE(block.find(kLegend), std::string::npos) << block;
                             });
}

TEST_F(TrackingBlockTest, UnitSystemTwoShowsFeetAndMilesPerHourInRowsAndLegend)
{
    UnitsSystemConfiguration::GetInstance().SetUnitsSystem(2);
    const std::string block = Block(1);
    struct Case
    {
        const char* what;
        const char* part;
    };
    const Case parts[] = {
        {"18 km/h in mph, 6 m in feet", "  1    11.2    19.69    11.48    20.0"},
        {"both speed words", "am Phasenbeginn (mph);"},
        {"the speed after the event too", "nach dem Ereignis (mph);"},
        {"the three lengths", "x: Bezugspunkt x (ft); y: Bezugspunkt y (ft); z: H\xC3\xB6he (ft);"},
        {"the acceleration word", "Verz\xC3\xB6gerung (ft/s\xC2\xB2)"},
    };
    TestSupport::ForEachCase(parts, [&](const Case& c) { EXPECT_NE(block.find(c.part), std::string::npos) << block; });
}
} // namespace
