#include "platform/basilo/fzg_datei.h"
#include "platform/basilo/fzg_datenbank.h"
#include "platform/basilo/kes_data.h"

#include "testing/comma_locale.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <string>

namespace
{
// A vehicle whose every file item differs from the defaults, with both trailer records and both semi-trailer
// records in use, so that every conditional item is written.
CKfzDaten FullVehicle()
{
    CKfzDaten k;
    k.mHersteller = "Werk";
    k.mTyp = "Typ 1.6";
    k.mFzgArt = CKfzDaten::LkwZug;
    k.mLaenge = 7.125;
    k.mBreite = 2.31;
    k.mRadstand = 4.2;
    k.mDrehpunktAbstand = 4.5;
    k.mLeerMasse = 5432.5;
    k.mSchwerpunktBeladen[1] = -0.125;
    k.mReifenHaerte = 2;
    k.mFeder[CKfzDaten::HL] = 12345.0;
    k.mTragfaehigkeit[CKfzDaten::VR] = 7850.0;
    k.mAntrieb = 3;
    k.mAbs = 1;
    k.mBremsOben[CKfzDaten::HR] = 0.2;
    k.mReifenBreite[2] = 315;
    k.mFelge[2] = 22.5;
    k.mAchsabstand4 = 1.35;
    k.mAnhaengerFlag = 1;
    k.mSattelFlag = 1;
    k.mAnhaenger[0].mLaenge = 6.5;
    k.mAnhaenger[0].mAchse2 = 1;
    k.mSattel[0].mFrontAbstand = -1.15;
    k.mSattel[0].mAchse[0] = 0;
    k.mZweiterAnhaenger = 1;
    k.mAnhaenger[1].mDrehpunktRueck = 3.75;
    k.mAnhaenger[1].mAchse3 = 1;
    k.mZweiterSattel = 1;
    k.mSattel[1].mWinkel = -12.5;
    k.mOptionen[3] = -7;
    k.mDaempfung[CKfzDaten::VR] = 3210.0;
    k.mFussgaengerOption = 2;
    k.mTierOption = 3;
    k.mLaengenKorrektur = 0.05;
    return k;
}

// Only the file's items survive a round trip; everything else keeps the reader's values.
void ExpectFileItemsEqual(const CKfzDaten& a, const CKfzDaten& b)
{
    EXPECT_EQ(Basilo::FzgDateiText(a), Basilo::FzgDateiText(b));
}
} // namespace

TEST(FzgDatei, WrittenUnderAGermanLocaleReadsBackEqual)
{
    const TestSupport::CommaLocale comma(LC_ALL);
    if (!comma.Active())
    {
        GTEST_SKIP() << "locale de_DE.UTF-8 missing";
    }
    char probe[16];
    std::snprintf(probe, sizeof(probe), "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5") << "the locale writes a decimal comma";

    const TestSupport::TemporaryFolder folder("kes-fzg");
    const std::string path = folder.Path("de.dat");
    const CKfzDaten written = FullVehicle();
    ASSERT_TRUE(written.SaveFzgFile(path.c_str()));
    const std::string text = folder.ReadFile("de.dat");
    EXPECT_EQ(text.rfind("FZG-DATEN\nWerk\nTyp 1.6\n2\n7.125000\n2.310000\n", 0), 0u) << text.substr(0, 80);
    EXPECT_EQ(text.find(','), std::string::npos) << "no decimal comma in the file";

    CKfzDaten read;
    ASSERT_TRUE(read.LoadFzgFile(path.c_str()));
    ExpectFileItemsEqual(read, written);
    EXPECT_EQ(read.mLaenge, 7.125);
    EXPECT_EQ(read.mSattel[0].mFrontAbstand, -1.15);
    EXPECT_EQ(read.mAnhaenger[1].mDrehpunktRueck, 3.75);
    EXPECT_EQ(read.mSattel[1].mWinkel, -12.5);
    EXPECT_EQ(read.mOptionen[3], -7);
}

TEST(FzgDatei, ConditionalItemsFollowTheirFlags)
{
    CKfzDaten plain;
    CKfzDaten towing = plain;
    towing.mAnhaengerFlag = 1;
    CKfzDaten semi = plain;
    semi.mTandemFlag = 1;
    auto lines = [](const CKfzDaten& k)
    {
        const std::string text = Basilo::FzgDateiText(k);
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    };
    // Item 15: the tyre sizes again (9 + 2 lines), 24 numbers and 2 flags; item 16: 20 numbers and 3 flags.
    EXPECT_EQ(lines(towing) - lines(plain), 11 + 24 + 2);
    EXPECT_EQ(lines(semi) - lines(plain), 20 + 3);
}

TEST(FzgDatei, ADamagedFileIsRefusedAndChangesNothing)
{
    const std::string good = Basilo::FzgDateiText(FullVehicle());
    // Line numbers (0-based) of some items in the text of FullVehicle.
    auto replaceLine = [&](int index, const std::string& with)
    {
        std::string text = good;
        size_t start = 0;
        for (int i = 0; i < index; ++i)
        {
            start = text.find('\n', start) + 1;
        }
        const size_t end = text.find('\n', start);
        return text.replace(start, end - start, with);
    };
    struct Case
    {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"wrong first line", replaceLine(0, "FZG-DATEI")},
        {"kind above 24", replaceLine(3, "25")},
        {"kind no number", replaceLine(3, "Pkw")},
        {"length with a decimal comma", replaceLine(4, "7,125000")},
        {"length not finite", replaceLine(4, "nan")},
        {"length absurdly large", replaceLine(4, "1e300")},
        {"number with trailing text", replaceLine(5, "2.31m")},
        {"tyre hardness 3", replaceLine(29, "3")},
        {"cut after the first items", good.substr(0, good.find("\n", 40))},
        {"cut in the middle", good.substr(0, good.size() / 2)},
        {"trailer flag 2", replaceLine(79, "2")},
        {"drive 0", replaceLine(50, "0")},
        {"extra item at the end", good + "1.0\n"},
        {"line too long", replaceLine(1, std::string(2000, 'x'))},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CKfzDaten k;
        k.mHersteller = "bleibt";
        const CKfzDaten before = k;
        EXPECT_FALSE(Basilo::FzgDateiLesen(c.text, k));
        EXPECT_EQ(k, before);
    }
    // The replaced lines above hit the items they name: the unchanged text reads.
    CKfzDaten k;
    EXPECT_TRUE(Basilo::FzgDateiLesen(good, k));
    EXPECT_EQ(k.mReifenHaerte, 2);
    EXPECT_EQ(k.mAnhaengerFlag, 1);
    EXPECT_TRUE(Basilo::FzgDateiLesen(replaceLine(1, "Werk\r"), k)) << "CR LF line ends read";
}

TEST(FzgDatei, TextsWithLineBreaksDoNotShiftTheItems)
{
    CKfzDaten k;
    k.mHersteller = "Zwei\nZeilen";
    CKfzDaten read;
    ASSERT_TRUE(Basilo::FzgDateiLesen(Basilo::FzgDateiText(k), read));
    EXPECT_EQ(read.mHersteller, "Zwei Zeilen");
    EXPECT_EQ(read.mFzgArt, k.mFzgArt);
}

TEST(FzgDatei, UnwritableFileFails)
{
    EXPECT_FALSE(CKfzDaten().SaveFzgFile("/nonexistent-folder/x.dat"));
    CKfzDaten k;
    EXPECT_FALSE(k.LoadFzgFile("/nonexistent-folder/x.dat"));
}

// Each kind's typical vehicle: axles inside the body, centre of gravity between the axles (fixed obstacles: in the
// middle of their length), track inside the width.
TEST(KfzArten, DefaultsKeepTheGeometryRulesOfEachKind)
{
    CKesData data;
    for (int kind = 0; kind < CKfzDaten::AnzahlArten; ++kind)
    {
        SCOPED_TRACE("kind " + std::to_string(kind));
        CKfzDaten k;
        k.SwitchKfzArt(kind, data, 0, true);
        EXPECT_EQ(k.mFzgArt, kind);
        EXPECT_GT(k.mLaenge, 0.0);
        EXPECT_GE(k.mUeberhangVorn, 0.0);
        EXPECT_LE(k.mUeberhangVorn + k.mRadstand, k.mLaenge + 1e-9);
        EXPECT_NEAR(k.mUeberhangHinten, k.mLaenge - k.mRadstand - k.mUeberhangVorn, 1e-9);
        EXPECT_EQ(k.mDrehpunktAbstand, k.mRadstand);
        EXPECT_LE(k.mSpurVorn, k.mBreite);
        if (k.IsHindernis())
        {
            EXPECT_EQ(k.mRadstand, k.mLaenge);
            EXPECT_EQ(k.mUeberhangVorn, 0.0);
            EXPECT_EQ(k.mSchwerpunktAbstand, k.mLaenge / 2.0);
        }
        else
        {
            EXPECT_GT(k.mSchwerpunktAbstand, 0.0);
            EXPECT_LT(k.mSchwerpunktAbstand, k.mRadstand);
        }
        EXPECT_LT(k.mSchwerpunktHoehe, k.mHoehe);
        // The default body spans the length and width, front at half the wheelbase plus the overhang.
        double minX = 1e9, maxX = -1e9, maxY = -1e9;
        for (const auto& p : k.mKontur)
        {
            minX = std::min(minX, p[0]);
            maxX = std::max(maxX, p[0]);
            maxY = std::max(maxY, p[1]);
        }
        EXPECT_NEAR(maxX, (k.mRadstand / 2.0 + k.mUeberhangVorn) * 100.0, 0.5);
        EXPECT_NEAR(maxX - minX, k.mLaenge * 100.0, 1.0);
        EXPECT_LE(maxY, k.mBreite * 50.0 + 0.01);
    }
}

TEST(KfzArten, LoadedCentreOfGravityMovesTowardsTheLoad)
{
    CKfzDaten k;
    k.mLeerMasse = 1000.0;
    k.mRadstand = 2.5;
    k.mSchwerpunktAbstand = 1.0;
    k.mSchwerpunktHoehe = 0.5;
    for (double& m : k.mZuladung)
    {
        m = 0.0;
    }
    k.mZuladung[5] = 500.0;
    k.mLadungAbstand = 2.5;
    k.GesMasseUpdate();
    EXPECT_EQ(k.mGesamtMasse, 1500.0);
    EXPECT_NEAR(k.mSchwerpunktBeladen[0], (1000.0 * 1.0 + 500.0 * 2.5) / 1500.0, 1e-12);
    EXPECT_NEAR(k.mTraegheitsmoment, 1500.0 * (k.mLaenge * k.mLaenge + k.mBreite * k.mBreite) / 12.0, 1e-9);
    k.mTraegheitGegeben = 1;
    k.mTraegheitsmoment = 1234.0;
    k.GesMasseUpdate();
    EXPECT_EQ(k.mTraegheitsmoment, 1234.0) << "a given moment of inertia stays";
}

// The database that ships with the program: every file reads, with the catalogue values the script wrote.
TEST(FzgDatenbank, ShippedVehiclesAndTrailersRead)
{
    CFzgDatenbank vehicles;
    EXPECT_EQ(vehicles.Laden(KES_SOURCE_DIR "/assets/vehicles"), 0);
    ASSERT_GE(vehicles.GetEintraege().size(), 7u);
    bool kinds[CKfzDaten::AnzahlArten] = {};
    for (const CFzgDatenbank::Eintrag& e : vehicles.GetEintraege())
    {
        SCOPED_TRACE(e.mDatei.GetString());
        kinds[e.mDaten.mFzgArt] = true;
        EXPECT_FALSE(e.mUmriss.IsEmpty()) << "every shipped model has its outline";
        EXPECT_LE(e.mDaten.mUeberhangVorn + e.mDaten.mRadstand, e.mDaten.mLaenge);
        EXPECT_GT(e.mDaten.mLeerMasse, 0.0);
    }
    for (int kind : {CKfzDaten::Pkw, CKfzDaten::Lkw, CKfzDaten::Nutzfahrzeug, CKfzDaten::Motorrad, CKfzDaten::Fahrrad})
    {
        EXPECT_TRUE(kinds[kind]) << "kind " << kind;
    }

    // The catalogue values of one car, as published: 4255 x 1799 mm, wheelbase 2637 mm, 205/55 R16.
    const auto golf = std::find_if(vehicles.GetEintraege().begin(), vehicles.GetEintraege().end(),
                                   [](const CFzgDatenbank::Eintrag& e) { return e.mDaten.mTyp.Find("Golf") >= 0; });
    ASSERT_NE(golf, vehicles.GetEintraege().end());
    EXPECT_EQ(golf->mDaten.mLaenge, 4.255);
    EXPECT_EQ(golf->mDaten.mBreite, 1.799);
    EXPECT_EQ(golf->mDaten.mRadstand, 2.637);
    EXPECT_EQ(golf->mDaten.mReifenBreite[0], 205);
    EXPECT_EQ(golf->mDaten.mReifenVerh[0], 55);
    EXPECT_EQ(golf->mDaten.mFelge[0], 16.0);

    CKfzDaten party;
    party.mName = "Zeuge";
    ASSERT_TRUE(vehicles.Uebernehmen(static_cast<int>(golf - vehicles.GetEintraege().begin()), party));
    EXPECT_EQ(party.mName, "Zeuge") << "the party's name stays";
    EXPECT_EQ(party.mLaenge, 4.255);
    EXPECT_EQ(party.mDxfDatei, golf->mUmriss);
    EXPECT_FALSE(vehicles.Uebernehmen(-1, party));
    EXPECT_FALSE(vehicles.Uebernehmen(static_cast<int>(vehicles.GetEintraege().size()), party));

    CFzgDatenbank trailers;
    EXPECT_EQ(trailers.Laden(KES_SOURCE_DIR "/assets/trailers"), 0);
    int drawbar = 0, semi = 0;
    for (int i = 0; i < static_cast<int>(trailers.GetEintraege().size()); ++i)
    {
        CKfzDaten k;
        ASSERT_TRUE(trailers.UebernehmeAnhaenger(i, k, 1));
        const CKfzDaten& file = trailers.GetEintraege()[static_cast<size_t>(i)].mDaten;
        drawbar += file.mAnhaengerFlag;
        semi += file.mSattelFlag;
        if (file.mSattelFlag)
        {
            EXPECT_EQ(k.mSattel[1].mLaenge, 13.62) << "a semi-trailer of the published 13.62 m";
        }
    }
    EXPECT_EQ(drawbar, 1);
    EXPECT_EQ(semi, 1);
}

TEST(FzgDatenbank, ADamagedFileIsLeftOut)
{
    const TestSupport::TemporaryFolder folder("kes-fzg-db");
    ASSERT_TRUE(CKfzDaten().SaveFzgFile(folder.Path("a.dat").c_str()));
    folder.WriteFile("b.dat", "FZG-DATEN\nkaputt\n");
    CFzgDatenbank db;
    EXPECT_EQ(db.Laden(CString(folder.Path().c_str())), 1);
    EXPECT_EQ(db.GetEintraege().size(), 1u);
}

// A model from the database brings what its vehicle file holds and nothing else: the party's occupants, driving
// inputs, display options and trailer registrations stay, while the layout details of the vehicle left behind
// (wheels placed by hand, wheel offsets, twin rear tyres) start anew on the model's axles.
TEST(FzgDatenbank, TakingAModelKeepsWhatBelongsToTheParty)
{
    CFzgDatenbank vehicles;
    ASSERT_EQ(vehicles.Laden(KES_SOURCE_DIR "/assets/vehicles"), 0);
    const auto golf = std::find_if(vehicles.GetEintraege().begin(), vehicles.GetEintraege().end(),
                                   [](const CFzgDatenbank::Eintrag& e) { return e.mDaten.mTyp.Find("Golf") >= 0; });
    ASSERT_NE(golf, vehicles.GetEintraege().end());
    CKfzDaten party = FullVehicle();
    party.mZuladung[1] = 68.0;
    party.mLenkBeginn[1] = 1.5;
    party.mLenkradWinkel[1] = 90.0;
    party.mReibwert[CKfzDaten::HL][0] = 0.3;
    party.mKursverfolgung = 1;
    party.mSpurOptionen[0] = 1;
    party.mRadFlags[0] = 1;
    party.mRadVersatz[0][1] = 0.2;
    party.mZwillingHinten[0] = 1;
    ASSERT_TRUE(vehicles.Uebernehmen(static_cast<int>(golf - vehicles.GetEintraege().begin()), party));
    ExpectFileItemsEqual(party, golf->mDaten);
    EXPECT_EQ(party.mDxfDatei, golf->mUmriss);
    EXPECT_EQ(party.mZuladung[1], 68.0);
    EXPECT_EQ(party.mLenkBeginn[1], 1.5);
    EXPECT_EQ(party.mLenkradWinkel[1], 90.0);
    EXPECT_EQ(party.mReibwert[CKfzDaten::HL][0], 0.3);
    EXPECT_EQ(party.mKursverfolgung, 1);
    EXPECT_EQ(party.mSpurOptionen[0], 1);
    EXPECT_EQ(party.mRadFlags[0], 0);
    EXPECT_EQ(party.mRadVersatz[0][1], 0.0);
    EXPECT_EQ(party.mZwillingHinten[0], 0);

    CFzgDatenbank trailers;
    ASSERT_EQ(trailers.Laden(KES_SOURCE_DIR "/assets/trailers"), 0);
    CKfzDaten towing;
    towing.mAnhaenger[1].mKennzeichen = "HH-AB 12";
    towing.mSattel[1].mKennzeichen = "HH-CD 34";
    for (int i = 0; i < static_cast<int>(trailers.GetEintraege().size()); ++i)
    {
        ASSERT_TRUE(trailers.UebernehmeAnhaenger(i, towing, 1));
    }
    EXPECT_EQ(towing.mAnhaenger[1].mKennzeichen, "HH-AB 12");
    EXPECT_EQ(towing.mSattel[1].mKennzeichen, "HH-CD 34");
}
