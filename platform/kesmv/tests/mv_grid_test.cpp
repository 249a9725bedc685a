#include "platform/basilo/units_system_configuration.h"
#include "platform/kesmv/grid_type_combo_box.h"
#include "platform/kesmv/mv_dc.h"
#include "platform/kesmv/mv_grid.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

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

// Paints the grid on a 40 x 30 device at 1 pixel per centimetre around `centre` and gives the columns of row 12
// that are not white.
std::vector<int> MarkedColumns(const CMvGrid& grid, MvPoint centre)
{
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 30);
    cairo_t* cr = cairo_create(image);
    {
        CMvDC dc(cr, 40, 30, 1.0, centre);
        dc.Clear(RGB(255, 255, 255));
        grid.Paint(dc);
    }
    cairo_destroy(cr);
    cairo_surface_flush(image);
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image) +
                                                        12 * cairo_image_surface_get_stride(image));
    std::vector<int> columns;
    for (int x = 0; x < 40; ++x)
    {
        if ((row[x] & 0xFFFFFF) != 0xFFFFFF)
        {
            columns.push_back(x);
        }
    }
    cairo_surface_destroy(image);
    return columns;
}

// Lines stand every spacing; far out in a scene, where one step no longer changes a coordinate, painting still
// ends.
TEST(MvGrid, LinesStandEverySpacingAndPaintingEndsFarOut)
{
    CMvGrid grid(nullptr, "Hintergrund");
    grid.SetSpacing(10.0);
    grid.SetGridStyle(CMvGrid::StyleLines);
    // Scene x = -10, 0, 10, 20 fall on the middles of device columns 9, 19, 29, 39.
    EXPECT_EQ(MarkedColumns(grid, MvPoint{0.5, 0.5}), (std::vector<int>{9, 19, 29, 39}));
    grid.SetCoordinatesVisible(true);
    for (int style : {CMvGrid::StyleLines, CMvGrid::StyleDots})
    {
        grid.SetGridStyle(style);
        MarkedColumns(grid, MvPoint{1e20, -1e20});
    }
}

} // namespace
