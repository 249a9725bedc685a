#include "app/view3d/roof_geometry.h"

#include "app/view3d/scene_units.h"

namespace
{
// The roof overhangs the house by half a metre on every side.
constexpr double kOverhang = 1.0;
constexpr double kPitchFactor = 0.125;
} // namespace

int ResolveRoofShow(int show, bool roofExists, int rectangleFlag)
{
    if (show != -1)
    {
        return show;
    }
    return roofExists && rectangleFlag == 1 ? 1 : 0;
}

RoofSize DefaultRoofSize(double sizeX, double sizeY)
{
    const double length = sizeX + kOverhang;
    const double width = sizeY + kOverhang;
    return {length, width, (length + width) * kPitchFactor};
}

double RoofCentreHeight(double terrainHeight, double housePosZ, double houseHeightValue, double roofHeight)
{
    return terrainHeight + housePosZ - kCentimetresPerMetre * houseHeightValue + kCentimetresPerMetre / 2 * roofHeight;
}
