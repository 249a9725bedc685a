// The collision block: a collision of the collision library, written line by line, and the choice between the two
// collision states.
#include "collision_case.h"

#include "app/report/data_blocks.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/units_system_configuration.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// One expected line of a block and what it shows.
struct BlockLine
{
    const char* what;
    const char* line;
};

// Each line stands in the block after the one before it, and the block ends with an empty line.
template <size_t N> void ExpectLinesInOrder(const std::string& block, const BlockLine (&lines)[N])
{
    size_t from = 0;
    TestSupport::ForEachCase(lines,
                             [&](const BlockLine& c)
                             {
                                 const size_t at = block.find(c.line, from);
                                 ASSERT_NE(at, std::string::npos) << block;
                                 from = at;
                             });
    EXPECT_EQ(block.substr(block.size() - 4), "\r\n\r\n") << "the block ends with an empty line";
}

class CollisionBlockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0);
        ReportTest::TransferHeadOnCollision(*mData);
        for (int v : {0, 1})
        {
            CKfzDaten& kfz = mData->KfzDat(v);
            kfz.mName = v == 0 ? "Meier" : "Schulz";
            kfz.mKennzeichen = v == 0 ? "M-AB 123" : "S-XY 9";
            kfz.mHersteller = "Volkswagen";
            kfz.mTyp = "Golf";
            kfz.mStruktursteifigkeit = 1.5e6;
        }
    }
    void TearDown() override { UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0); }

    std::string Block(int n)
    {
        CString text = "old text";
        WriteCollisionBlock(*mData, text, n, 0);
        return text.GetString();
    }

    std::unique_ptr<CKesData> mData = std::make_unique<CKesData>();
};

TEST_F(CollisionBlockTest, AHeadOnCollisionIsWrittenWithBothVehiclesSideBySide)
{
    const std::string block = Block(0);
    // Each line follows the one before it.
    const BlockLine lines[] = {
        {"title: A and B", "Kollision Fahrzeug 1 - Fahrzeug 2\r\n"},
        {"A's texts", "Fahrzeug 1: Meier, Kennzeichen M-AB 123, Volkswagen Golf\r\n"},
        {"B's texts", "Fahrzeug 2: Schulz, Kennzeichen S-XY 9, Volkswagen Golf\r\n"},
        {"the variant, unformatted", "Rechenweise: Vorw\xC3\xA4rtsrechnung\r\n"},
        {"k and the closing speed of 25 m/s", "k-Faktor: 0.10, Relativgeschwindigkeit: 90.0 km/h\r\n"},
        {"the pair's head", "Werte Fahrzeug 1 / Fahrzeug 2:\r\n"},
        {"stiffness in thousands", "Struktursteifigkeit: 1500.0 kN/m / 1500.0 kN/m\r\n"},
        {"collision speeds of 15 and 10 m/s", "Kollisionsgeschwindigkeit: 54.0 km/h / 36.0 km/h\r\n"},
        {"exit speeds of 1.25 and 3.75 m/s", "Auslaufgeschwindigkeit: 4.5 km/h / 13.5 km/h\r\n"},
        {"both leave eastward", "Auslauf-Kurswinkel: 0.0 Grad / 0.0 Grad\r\n"},
        {"headings at the collision", "Gierwinkel bei der Kollision: 0.0 Grad / 180.0 Grad\r\n"},
        {"the same headings at the separation", "Gierwinkel beim Trennen: 0.0 Grad / 180.0 Grad\r\n"},
        {"no rotation", "Giergeschwindigkeit: 0.0 Grad/s / 0.0 Grad/s\r\n"},
        {"change of speed of 13.75 m/s each", "Delta-V: 49.5 km/h / 49.5 km/h\r\n"},
    };
    ExpectLinesInOrder(block, lines);
}

TEST_F(CollisionBlockTest, UnitWordsAndValuesFollowTheUnitSystem)
{
    UnitsSystemConfiguration::GetInstance().SetUnitsSystem(2);
    const std::string block = Block(0);
    struct Case
    {
        const char* what;
        const char* line;
    };
    const Case lines[] = {
        {"speeds in mph", "Kollisionsgeschwindigkeit: 33.6 mph / 22.4 mph\r\n"},
        {"the closing speed too", "Relativgeschwindigkeit: 55.9 mph\r\n"},
        {"stiffness in thousands of lbf/ft", "Struktursteifigkeit: 102.8 klbf/ft / 102.8 klbf/ft\r\n"},
        {"the lever in inches", " in / "},
        {"accelerations in ft/s\xC2\xB2", " ft/s\xC2\xB2\r\n"},
    };
    TestSupport::ForEachCase(lines, [&](const Case& c) { EXPECT_NE(block.find(c.line), std::string::npos) << block; });
    EXPECT_EQ(block.find("km/h"), std::string::npos) << block;
}

TEST_F(CollisionBlockTest, TheSecondStatesRecordIsWrittenWhenItFitsThePathTimeDataBetter)
{
    // Vehicle 0 ran into the collision at the case's speed by its calculated path-time data (a phase of kind 1);
    // the first state's record has it at 54 km/h.
    CWegZeitRechDat& rech = mData->WZRechDat(0);
    rech.m_nArt[0] = 1;
    rech.mZeit[1] = 1.0;
    rech.mWeg[1] = 10.0;
    const Kollisionsdaten transferred = mData->mKolliZustand[0].mKollisionen.at(0);
    struct Case
    {
        const char* what;
        double pathTimeKmh;
        bool first;
        bool second;
        double secondSpeed; // m/s of vehicle 0 in the second state's record
        bool secondCalculated;
        const char* expected; // the collision-speed line, or the text left as it was
    };
    const Case cases[] = {
        {"the second is nearer", 50.0, true, true, 14.0, true, "Kollisionsgeschwindigkeit: 50.4 km/h"},
        {"the first is nearer", 50.0, true, true, 12.0, true, "Kollisionsgeschwindigkeit: 54.0 km/h"},
        {"equal gaps keep the first", 45.0, true, true, 10.0, true, "Kollisionsgeschwindigkeit: 54.0 km/h"},
        {"an uncalculated second is passed over", 50.0, true, true, 14.0, false,
         "Kollisionsgeschwindigkeit: 54.0 km/h"},
        {"without a first the second serves", 50.0, false, true, 14.0, false, "Kollisionsgeschwindigkeit: 50.4 km/h"},
        {"in neither state the text stays", 50.0, false, false, 0.0, false, "old text"},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 rech.mV[0] = rech.mV[1] = c.pathTimeKmh;
                                 mData->mKolliZustand[0].mKollisionen.clear();
                                 mData->mKolliZustand[1].mKollisionen.clear();
                                 if (c.first)
                                 {
                                     mData->mKolliZustand[0].mKollisionen.push_back(transferred);
                                 }
                                 if (c.second)
                                 {
                                     Kollisionsdaten other = transferred;
                                     other.mTeil[0].mV = c.secondSpeed;
                                     other.mBerechnet = c.secondCalculated;
                                     mData->mKolliZustand[1].mKollisionen.push_back(other);
                                 }
                                 const std::string block = Block(0);
                                 EXPECT_NE(block.find(c.expected), std::string::npos) << block;
                             });
    EXPECT_EQ(Block(1), "old text") << "there is no collision number 2";
}
} // namespace

namespace
{
class SerialCollisionBlockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0);
        CKfzDaten& a = mData->KfzDat(2);
        a.mName = "Meier";
        a.mKennzeichen = "M-AB 123";
        a.mHersteller = "Opel";
        a.mTyp = "Astra";
        a.mLaenge = 4.25;
        a.mLeerMasse = 1300.0;
        a.mBreite = 1.8;
        a.mGesamtMasse = 1800.0;
        a.mRadstand = 2.6;
        a.mEesMasse = 1350.0;
        a.mUeberhangVorn = 0.85;
        a.mZuladung[1] = 68.0;
        mData->mSerienSchritt = 1;
        CKesData::SerienErgebnis& ra = mData->mSerienErgebnis[2][1];
        ra = {36.0, 1200.0, 25.0, 80.0, 30.0, 5.0, 0.15, 36.0, 12.0};
        CKesData::SerienErgebnis& rb = mData->mSerienErgebnis[5][1];
        rb = {0.0, 900.0, 15.0, 60.0, 0.0, 0.0, 0.0, 0.0, 20.0};
        mData->mSerienErgebnis[2][0].mGeschw = 99.0; // another step
        mData->mSerienInsasse[2] = {12.5, 30.0, 1, 196.2, 98.1};
    }
    void TearDown() override { UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0); }

    std::string Block(int a, int b)
    {
        CString text = "old text";
        WriteSerialCollisionBlock(*mData, text, a, b, 0);
        return text.GetString();
    }

    std::unique_ptr<CKesData> mData = std::make_unique<CKesData>();
};

TEST_F(SerialCollisionBlockTest, ThePairIsWrittenAtTheCurrentStepWithTheFrontOccupant)
{
    const std::string block = Block(2, 5);
    // Each line follows the one before it.
    const BlockLine lines[] = {
        {"title", "Serienkollision Fahrzeug 3 - Fahrzeug 6\r\n"},
        {"a's texts and the empty text", "Fahrzeug 3: Meier, Kennzeichen M-AB 123, Opel Astra\r\n"},
        {"a's size and masses",
         "L\xC3\xA4nge 4.25 m / Leermasse 1300 kg / Breite 1.80 m / Gesamtmasse 1800 kg / Radstand 2.60 m / EES-Masse "
         "1350 kg / \xC3\x9C"
         "berhang vorn 0.85 m\r\n"},
        {"a's results at step 1",
         "Deformation 25.0 cm, Steifigkeit 1200.0 kN/m, Kollisionsgeschwindigkeit 36.0 km/h, Verz\xC3\xB6gerung 80.00 "
         "m/s\xC2\xB2\r\n"},
        {"b's line", "Fahrzeug 6: , Kennzeichen ,  \r\n"},
        {"b's own results",
         "Deformation 15.0 cm, Steifigkeit 900.0 kN/m, Kollisionsgeschwindigkeit 0.0 km/h, Verz\xC3\xB6gerung 60.00"},
        {"a's direction speeds", "Geschwindigkeit l\xC3\xA4ngs 30.0 km/h, quer 5.0 km/h\r\n"},
        {"restitution, decelerations and speed changes",
         "Sto\xC3\x9Fzahl 0.15; Fahrzeug 3 / Fahrzeug 6: Verz\xC3\xB6gerung 80.00 m/s\xC2\xB2 / 60.00 m/s\xC2\xB2, "
         "Geschwindigkeits\xC3\xA4nderung -24.0 km/h / 20.0 km/h\r\n"},
        {"after, then before", "Geschwindigkeit nachher 12.0 km/h / 20.0 km/h, vorher 36.0 km/h / 0.0 km/h\r\n"},
        {"the occupant of a", "Insasse Fahrzeug 3:\r\n"},
        {"the front passenger's mass", "Vorverlagerung 12.5 cm, Freiraum 30.0 cm, Masse 68 kg\r\n"},
        {"accelerations in g to a tenth",
         "Beschleunigung Kopf 196.2 m/s\xC2\xB2 (20.0 g), Brust 98.1 m/s\xC2\xB2 (10.0 g)\r\n"},
    };
    ExpectLinesInOrder(block, lines);
    EXPECT_EQ(Block(2, 16), "old text") << "a vehicle out of range writes nothing";
}

TEST_F(SerialCollisionBlockTest, WithFeetEveryLengthWordReadsFeet)
{
    UnitsSystemConfiguration::GetInstance().SetUnitsSystem(2);
    const std::string block = Block(2, 5);
    EXPECT_NE(block.find("L\xC3\xA4nge 13.94 ft / Leermasse 2866 lb / Breite 5.91 ft / Gesamtmasse 3968 lb / "
                         "Radstand 8.53 ft / EES-Masse 2976 lb / \xC3\x9C"
                         "berhang vorn 2.79 ft\r\n"),
              std::string::npos)
        << block;
    EXPECT_EQ(block.find(" m "), std::string::npos) << block;
    EXPECT_EQ(block.find("km/h"), std::string::npos) << block;
    EXPECT_EQ(block.find(" kg"), std::string::npos) << block;
}
} // namespace
