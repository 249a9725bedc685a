#include "platform/basilo/kes_data.h"
#include "platform/basilo/kfz_daten.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kPi = 3.14159265358979323846;

// A vehicle whose every value the reset touches differs from a new vehicle's.
CKfzDaten Used(int kind)
{
    CKfzDaten k;
    k.mFzgArt = kind;
    k.mName = "Beteiligter 3";
    k.mKennzeichen = "K-AB 123";
    k.mFreiText = "Notiz";
    k.mHersteller = "Hersteller";
    k.mTyp = "Typ";
    k.mHerstellerBekannt = 1;
    k.mLenkuebersetzung = 22.0;
    k.mAchsabstand2 = 1.3;
    k.mZusatzMasse = 900.0;
    k.mSchwerpunktGesetzt = 1;
    k.mZwillingHinten[1] = 1;
    for (double& m : k.mZuladung)
    {
        m = 80.0;
    }
    k.mDachlast = 50.0;
    k.mDachlastHoehe = 1.6;
    k.mLadungAbstand = 2.0;
    k.mCw = 0.5;
    k.mBremsUnten[0] = 0.1;
    k.mAbs = 1;
    k.mSpurOptionen[2] = 1;
    k.mUmrissSkalaX = 0.01;
    k.mUmrissSkalaY = -0.01;
    k.mUmrissUrsprungX = 1.2;
    k.mSpiegelKorrektur = -0.3;
    k.mLaengenKorrektur = 0.2;
    k.mLaenge2 = 9.0;
    return k;
}
} // namespace

TEST(KfzDefaults, BasicEntriesReturnToANewVehicleAndThePartyStays)
{
    CKfzDaten k = Used(CKfzDaten::Pkw);
    k.DefaultGrundeingaben();
    const CKfzDaten fresh;
    EXPECT_EQ(k.mName, "Beteiligter 3");
    EXPECT_EQ(k.mKennzeichen, "K-AB 123");
    EXPECT_EQ(k.mFreiText, "Notiz");
    EXPECT_TRUE(k.mHersteller.IsEmpty());
    EXPECT_TRUE(k.mTyp.IsEmpty());
    EXPECT_EQ(k.mHerstellerBekannt, 0);
    EXPECT_EQ(k.mLenkuebersetzung, fresh.mLenkuebersetzung);
    EXPECT_EQ(k.mAchsabstand2, 0.0);
    EXPECT_EQ(k.mZusatzMasse, 0.0);
    EXPECT_EQ(k.mSchwerpunktGesetzt, 0);
    EXPECT_EQ(k.mZwillingHinten[1], 0);
}

TEST(KfzDefaults, RemovingTheLoadKeepsOnlyADriverWhereTheKindCarriesOne)
{
    struct Case
    {
        const char* what;
        int kind;
        double driver;
    } const cases[] = {
        {"a car keeps its driver", CKfzDaten::Pkw, 80.0},
        {"a truck keeps its driver", CKfzDaten::Lkw, 80.0},
        {"a motorcycle keeps its rider", CKfzDaten::Motorrad, 80.0},
        {"a fixed obstacle has no driver field", CKfzDaten::FestesHindernis, 0.0},
        {"a tree has none", CKfzDaten::Baum, 0.0},
        {"a pedestrian's mass is the body's own", CKfzDaten::Fussgaenger, 0.0},
        {"an animal carries nobody", CKfzDaten::Tier, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CKfzDaten k = Used(c.kind);
        k.RemoveZuladung();
        EXPECT_EQ(k.mZuladung[0], c.driver);
        for (int i = 1; i < 6; ++i)
        {
            EXPECT_EQ(k.mZuladung[i], 0.0) << "occupant or load " << i;
        }
        EXPECT_EQ(k.mDachlast, 0.0);
        EXPECT_EQ(k.mDachlastHoehe, 0.0);
        EXPECT_EQ(k.mLadungAbstand, 0.0);
        EXPECT_EQ(k.mGesamtMasse, k.mLeerMasse + c.driver);
    }
}

TEST(KfzDefaults, CommonDrivingDynamicsFollowTheEmptyVehicle)
{
    struct Case
    {
        const char* what;
        double emptyMass, furtherMass, capacity;
    } const cases[] = {
        // ceil(0.0375 x 1200) x 100 = 45 x 100; the further mass counts only when it is larger.
        {"further mass below the empty mass", 1200.0, 1000.0, 4500.0},
        {"further mass above it: ceil(0.03 x 2000) x 100", 1200.0, 2000.0, 6000.0},
        {"a fraction rounds up: ceil(0.0375 x 1270) = 48", 1270.0, 0.0, 4800.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CKfzDaten k = Used(CKfzDaten::Pkw);
        k.mLeerMasse = c.emptyMass;
        k.mZusatzMasse = c.furtherMass;
        k.SetCommonFdynDefaults();
        const CKfzDaten fresh;
        for (double capacity : k.mTragfaehigkeit)
        {
            EXPECT_EQ(capacity, c.capacity);
        }
        EXPECT_EQ(k.mCw, fresh.mCw);
        EXPECT_EQ(k.mBremsUnten[0], fresh.mBremsUnten[0]);
        EXPECT_EQ(k.mAbs, fresh.mAbs);
        EXPECT_EQ(k.mSpurOptionen[2], 0);
        EXPECT_EQ(k.mSensor[0], k.mSchwerpunktAbstand);
        EXPECT_EQ(k.mSensor[2], k.mSchwerpunktHoehe);
        // Springs for 1.2 Hz over the front wheel's share of the empty mass.
        const double frontWheel = c.emptyMass * (1.0 - k.mSchwerpunktAbstand / k.mRadstand) / 2.0;
        EXPECT_NEAR(k.mFeder[CKfzDaten::VL], frontWheel * std::pow(2.0 * kPi * 1.2, 2.0), 0.5);
    }
}

TEST(KfzDefaults, OutlinePlacementReturnsToNone)
{
    CKfzDaten k = Used(CKfzDaten::Pkw);
    k.mDxfDatei = "umriss.dxf";
    k.DefaultDXFVars();
    EXPECT_EQ(k.mUmrissSkalaX, 1.0);
    EXPECT_EQ(k.mUmrissSkalaY, 1.0);
    EXPECT_EQ(k.mUmrissUrsprungX, 0.0);
    EXPECT_EQ(k.mSpiegelKorrektur, 0.0);
    EXPECT_EQ(k.mLaengenKorrektur, 0.0);
    EXPECT_EQ(k.mLaenge2, k.mLaenge);
    EXPECT_EQ(k.mBreite2, k.mBreite);
    EXPECT_EQ(k.mDxfDatei, "umriss.dxf") << "the dialog deletes the drawing itself";
}

TEST(KfzDefaults, ContourFitDirectionsSpreadOverFrontSideAndRear)
{
    struct Case
    {
        const char* what;
        double front, rear, wantFront, wantRear;
    } const cases[] = {
        {"a long body's corners", 0.3, 2.6, 0.3, 2.6},
        {"corners out of order are taken as a square's", 2.0, 1.0, kPi / 4.0, 3.0 * kPi / 4.0},
        {"a zero front corner too", 0.0, 2.0, kPi / 4.0, 3.0 * kPi / 4.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        double a[CKfzDaten::kKonturPunkte];
        CKfzDaten::CalcConturFitAngles(a, c.front, c.rear, false);
        EXPECT_EQ(a[0], 0.0);
        EXPECT_NEAR(a[16], c.wantFront, 1e-12);
        EXPECT_NEAR(a[32], c.wantRear, 1e-12);
        EXPECT_NEAR(a[48], kPi, 1e-12);
        EXPECT_NEAR(a[8], c.wantFront / 2.0, 1e-12) << "equal steps along the front face";
        for (int i = 1; i <= 48; ++i)
        {
            EXPECT_GT(a[i], a[i - 1]) << "direction " << i;
        }
        for (int i = 1; i < 48; ++i)
        {
            EXPECT_EQ(a[96 - i], -a[i]) << "the right half mirrors the left, direction " << i;
        }
    }
}

// Each wheel record stands on its axle: the first axle half the wheelbase ahead of the middle of the wheelbase, the
// first rear axle half behind it, the further rear axles behind that by their distances, the second front axle
// behind the first; left wheels at +track/2, right ones at -track/2.
TEST(KfzDefaults, WheelRecordsStandOnTheirAxles)
{
    CKfzDaten k;
    k.mRadstand = 4.0;
    k.mSpurVorn = 2.0;
    k.mSpurHinten = 1.8;
    k.mAchsabstand2 = 1.3;
    k.mAchsabstand3 = 1.2;
    k.mAchsabstand4 = 1.5;
    k.CalculateDefaultWheelPos(-1, false);
    struct Row
    {
        const char* what;
        int record;
        double x, y;
    } const rows[] = {
        {"front left", 0, 2.0, 1.0},
        {"rear left", 1, -2.0, 0.9},
        {"rear right", 2, -2.0, -0.9},
        {"front right", 3, 2.0, -1.0},
        {"second rear axle, left", 4, -3.3, 0.9},
        {"second rear axle, right", 5, -3.3, -0.9},
        {"third rear axle, left", 6, -4.5, 0.9},
        {"third rear axle, right", 7, -4.5, -0.9},
        {"second front axle, left", 8, 0.5, 1.0},
        {"second front axle, right", 9, 0.5, -1.0},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        EXPECT_NEAR(k.mRadPos[r.record][0], r.x, 1e-12);
        EXPECT_NEAR(k.mRadPos[r.record][1], r.y, 1e-12);
    }
}

// A wheel placed by hand keeps its place unless the defaults are forced; one record can be placed alone.
TEST(KfzDefaults, WheelsPlacedByHandKeepTheirPlaceUnlessForced)
{
    CKfzDaten k;
    k.mRadPos[0][0] = 7.0;
    k.mRadFlags[0] = 1;
    k.mRadPos[3][0] = 7.0;
    k.mRadstand = 3.0;
    k.CalculateDefaultWheelPos(-1, false);
    EXPECT_EQ(k.mRadPos[0][0], 7.0) << "placed by hand";
    EXPECT_EQ(k.mRadPos[3][0], 1.5) << "follows the axle";
    EXPECT_EQ(k.mRadPos[1][0], -1.5);

    k.mRadstand = 2.0;
    k.CalculateDefaultWheelPos(1, false);
    EXPECT_EQ(k.mRadPos[1][0], -1.0) << "the record asked for";
    EXPECT_EQ(k.mRadPos[2][0], -1.5) << "the others stay";

    k.CalculateDefaultWheelPos(-1, true);
    EXPECT_EQ(k.mRadPos[0][0], 1.0);
    EXPECT_EQ(k.mRadFlags[0], 0) << "forcing ends the placement by hand";
}

// The drawing shown after a collision belonged to the vehicle as it was: the secondary-collision outlines return to
// the deformed body outline, the first drawing and the contour stay.
TEST(KfzDefaults, SecondaryCollisionOutlinesDropTheDrawingAfterACollision)
{
    CKfzDaten k;
    k.mDxfDatei = "vorher.dxf";
    k.mDxfDatei2 = "nachher.dxf";
    k.FillDefaultKarosserie(k.mFzgArt, false);
    const CKfzDaten before = k;
    k.DefaultSekKolUmrisse();
    EXPECT_TRUE(k.mDxfDatei2.IsEmpty());
    EXPECT_EQ(k.mDxfDatei, "vorher.dxf");
    EXPECT_EQ(k.mKontur[10][1], before.mKontur[10][1]);
}

// The driver's view sits at the vehicle's eye point, at eye height, looking straight ahead with the usual field of
// view; the eye point is set anew from the vehicle's kind and size.
TEST(SichtLin, TheDriversCameraSitsAtTheEyePointOfTheVehicle)
{
    struct Row
    {
        const char* what;
        int kind;
        double wheelbase, width, height;
        double x, y, z; // cm
    } const rows[] = {
        {"truck: over the front axle, a quarter width left", CKfzDaten::Lkw, 5.0, 2.5, 3.5, 250.0, 62.5, 280.0},
        {"car: just behind the middle", CKfzDaten::Pkw, 2.7, 1.8, 1.45, -13.5, 45.0, 116.0},
        {"low vehicle: the eye at least 0.8 m up", CKfzDaten::Pkw, 2.0, 1.2, 0.6, -10.0, 30.0, 80.0},
        {"bicycle: rider upright in the middle", CKfzDaten::Fahrrad, 1.1, 0.6, 1.1, 10.0, 0.0, 160.0},
        {"pedestrian", CKfzDaten::Fussgaenger, 0.3, 0.5, 1.75, 10.0, 0.0, 160.0},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        CKesData data;
        CKfzDaten& k = data.KfzDat(5);
        k.mFzgArt = r.kind;
        k.mRadstand = r.wheelbase;
        k.mBreite = r.width;
        k.mHoehe = r.height;
        data.mAugpunkt[5][0] = 33.0;
        data.mSichtLin.VehicleCameraRot[5][2] = 90.0;
        data.mSichtLin.VehicleCameraViewAngle[5] = 20.0;
        data.mSichtLin.Init3DKameraVars(5);
        EXPECT_NEAR(data.mAugpunkt[5][0], r.x, 1e-9);
        EXPECT_NEAR(data.mAugpunkt[5][1], r.y, 1e-9);
        EXPECT_NEAR(data.mSichtLin.VehicleCameraX[5], r.x, 1e-9);
        EXPECT_NEAR(data.mSichtLin.VehicleCameraY[5], r.y, 1e-9);
        EXPECT_NEAR(data.mSichtLin.VehicleCameraZ[5], r.z, 1e-9);
        EXPECT_EQ(data.mSichtLin.VehicleCameraRot[5][2], 0.0);
        EXPECT_EQ(data.mSichtLin.VehicleCameraViewAngle[5], 50.0);
        EXPECT_EQ(data.mSichtLin.VehicleCameraX[4], 0.0) << "other vehicles are left alone";
    }
}

TEST(SichtLin, AVehicleOutsideTheRangeChangesNothing)
{
    CKesData data;
    for (INT_PTR n : {INT_PTR{-1}, INT_PTR{16}})
    {
        data.mSichtLin.Init3DKameraVars(n);
    }
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        EXPECT_EQ(data.mSichtLin.VehicleCameraZ[n], 0.0);
        EXPECT_EQ(data.mAugpunkt[n][0], 0.0);
    }
}
