#include "platform/kesmv/mv_brake_lights.h"
#include "platform/kesmv/mv_flash_lights.h"
#include "platform/kesmv/mv_fzg.h"

#include <gtest/gtest.h>

// A vehicle's lamps sit at its corners, where each kind puts them, and take room only while they are on.
TEST(MvVehicleLamps, LampsSitAtTheirCornersOfTheVehicleAndShowOnlyWhileOn)
{
    CMvFzg fzg(nullptr, 0, "Fahrzeug 1");
    fzg.SetDimensions(400.0, 180.0); // x from -200 to 200 cm, y from -90 to 90 cm
    CMvBrakeLights brake(nullptr, 0, "Bremslichter Fzg 1");
    CMvFlashLights left(nullptr, 0, 0, "Blinker Fzg 1 (links)");
    CMvFlashLights right(nullptr, 0, 1, "Blinker Fzg 1 (rechts)");
    const struct
    {
        const char* what;
        CMvVehicleLamps* lamps;
        MvRect expected;
    } rows[] = {
        {"brake lights: 20 cm squares in both rear corners", &brake, MvRect::Make(-200, 90, -180, -90)},
        {"left indicator: 16 cm diamonds in the front and the rear left corner", &left,
         MvRect::Make(-200, 90, 200, 74)},
        {"right indicator: the same on the right", &right, MvRect::Make(-200, -74, 200, -90)},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(row.lamps->SetParent(&fzg));
        row.lamps->Build();
        EXPECT_TRUE(row.lamps->GetMaxRect().IsEmpty());
        row.lamps->SetOn(true);
        const MvRect r = row.lamps->GetMaxRect();
        EXPECT_DOUBLE_EQ(r.left, row.expected.left);
        EXPECT_DOUBLE_EQ(r.top, row.expected.top);
        EXPECT_DOUBLE_EQ(r.right, row.expected.right);
        EXPECT_DOUBLE_EQ(r.bottom, row.expected.bottom);
        row.lamps->SetParent(nullptr);
    }
}
