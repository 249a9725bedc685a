// Where a vehicle's wheels stand in the plan view: on the wheel records of the vehicle data, measured from the middle
// of the body, as the skid marks take them.
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_wheel.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A 4.4 m car with a 2.7 m wheelbase, 0.8 m front overhang and tracks of 1.50 and 1.48 m: its body reaches from
// -220 to 220 cm, the front axle stands at 220 - 80 = 140 cm and the rear axle 270 cm behind it at -130 cm. The data's
// wheel records count from the middle of the wheelbase, which lies 5 cm behind the middle of the body.
void Car(CKfzDaten& k)
{
    k.mLaenge = 4.4;
    k.mBreite = 1.8;
    k.mRadstand = 2.7;
    k.mUeberhangVorn = 0.8;
    k.mSpurVorn = 1.5;
    k.mSpurHinten = 1.48;
    k.mAchsabstand2 = 0.0;
    k.mAchsabstand3 = 0.0;
    k.mAchsabstand4 = 0.0;
}

TEST(MvWheel, StandsWhereTheVehicleDataPutIt)
{
    const struct
    {
        const char* what;
        void (*change)(CKfzDaten&);
        int wheel;
        bool drawn;
        double x;
        double y;
    } rows[] = {
        {"front left", nullptr, 0, true, 140.0, 75.0},
        {"rear left", nullptr, 1, true, -130.0, 74.0},
        {"rear right", nullptr, 2, true, -130.0, -74.0},
        {"front right", nullptr, 3, true, 140.0, -75.0},
        {"no second rear axle: not drawn", nullptr, 4, false, 0.0, 0.0},
        {"second rear axle 1.3 m behind the first", [](CKfzDaten& k) { k.mAchsabstand2 = 1.3; }, 5, true, -260.0,
         -74.0},
        {"a wheel record placed by hand in the data",
         [](CKfzDaten& k)
         {
             k.mRadFlags[1] = 1;
             k.mRadPos[1][0] = -1.0;
             k.mRadPos[1][1] = 0.6;
         },
         1, true, -95.0, 60.0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        auto data = std::make_unique<CKesData>();
        Car(data->KfzDat(0));
        if (row.change)
        {
            row.change(data->KfzDat(0));
        }
        CMvFzg fzg(data.get(), 0, "Fahrzeug");
        fzg.Build();
        CMvWheel wheel(data.get(), 0, row.wheel, "Reifen");
        wheel.SetParent(&fzg);
        wheel.Build();
        EXPECT_EQ(wheel.IsPlaced(), row.drawn);
        if (row.drawn)
        {
            EXPECT_NEAR(wheel.GetOrigin().x, row.x, 1e-9);
            EXPECT_NEAR(wheel.GetOrigin().y, row.y, 1e-9);
        }
        wheel.SetParent(nullptr);
    }
}

// A changed wheelbase moves the wheels with the next build; a further wheel placed by hand keeps its place.
TEST(MvWheel, FollowsChangedDataAndKeepsAPlaceByHand)
{
    auto data = std::make_unique<CKesData>();
    Car(data->KfzDat(0));
    CMvFzg fzg(data.get(), 0, "Fahrzeug");
    fzg.Build();
    CMvWheel rear(data.get(), 0, 1, "Reifen");
    rear.SetParent(&fzg);
    rear.Build();
    CMvWheel further(data.get(), 0, 6, "Reifen");
    further.SetParent(&fzg);
    further.Place(MvPoint{-300.0, 50.0});
    data->KfzDat(0).mRadstand = 3.1;
    rear.Build();
    further.Build();
    EXPECT_NEAR(rear.GetOrigin().x, 140.0 - 310.0, 1e-9);
    EXPECT_EQ(further.GetOrigin(), (MvPoint{-300.0, 50.0}));
    EXPECT_TRUE(further.IsPlaced());
    rear.SetParent(nullptr);
    further.SetParent(nullptr);
}
} // namespace
