#include "platform/basilo/units_system_configuration.h"
#include "platform/kesmv/grid_type_combo_box.h"
#include "platform/kesmv/mv_grid.h"

#include <gtest/gtest.h>

namespace
{
TEST(MvGrid, UnitFactorFollowsTheUnitsSystemWhenRecalculated)
{
    UnitsSystemConfiguration& units = UnitsSystemConfiguration::GetInstance();
    units.SetUnitsSystem(UnitsSystemConfiguration::Metric);
    CMvGrid grid(nullptr, "Hintergrund");
    EXPECT_DOUBLE_EQ(grid.GetUnitConversionFac(), 0.01);
    units.SetUnitsSystem(UnitsSystemConfiguration::American);
    EXPECT_DOUBLE_EQ(grid.GetUnitConversionFac(), 0.01) << "kept until recalculated";
    grid.RecalcUnitConversionFac();
    EXPECT_NEAR(grid.GetUnitConversionFac(), 1.0 / 30.48, 1e-9) << "feet per centimetre";
    units.SetUnitsSystem(UnitsSystemConfiguration::Metric);
}

TEST(MvGrid, StylesOfTheListIndex)
{
    const std::pair<int, int> cases[] = {{0, CMvGrid::StyleNone},
                                         {1, CMvGrid::StyleLines},
                                         {2, CMvGrid::StyleDots},
                                         {3, CMvGrid::StyleNone},
                                         {-1, CMvGrid::StyleNone}};
    for (auto [index, style] : cases)
    {
        EXPECT_EQ(CGridTypeComboBox::GetStyleFromIndex(index), style) << index;
    }
}
} // namespace
