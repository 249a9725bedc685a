#include "app/view3d/object_models.h"

#include <array>

namespace
{
struct SmallObject
{
    const char* model;
    int kind;
};

// By tree style: trees, lamps, benches, cones, stands, bollards, blockades, hydrants, pillars, guide posts, a
// person, a bicycle, beacons and a construction trailer.
constexpr std::array<SmallObject, 16> kSmallObjects = {{
    {"extra.veskres/Laubbaum.veskpkg", 11},
    {"extra.veskres/Nadelbaum.veskpkg", 11},
    {"extra.veskres/Laterne.veskpkg", 12},
    {"extra.veskres/Autobahnlampe.veskpkg", 12},
    {"extra.veskres/Parkbank.veskpkg", 38},
    {"extra.veskres/Huetchen.veskpkg", 15},
    {"extra.veskres/Radstaender.veskpkg", 40},
    {"extra.veskres/Poller.veskpkg", 39},
    {"extra.veskres/Blockade.veskpkg", 18},
    {"extra.veskres/Hydrant.veskpkg", 14},
    {"extra.veskres/Litfass.veskpkg", 16},
    {"extra.veskres/LeitPflock.veskpkg", 53},
    {"extra.veskres/Person.veskpkg", 56},
    {"extra.veskres/Fahrrad.veskpkg", 57},
    {"extra.veskres/Bake.veskpkg", 59},
    {"extra.veskres/Bauwagen.veskpkg", 60},
}};
} // namespace

const char* SmallObjectModel(int treeStyle, int& kind)
{
    if (treeStyle < 0 || treeStyle >= static_cast<int>(kSmallObjects.size()))
    {
        return nullptr;
    }
    const SmallObject& entry = kSmallObjects[static_cast<std::size_t>(treeStyle)];
    kind = entry.kind;
    return entry.model;
}

const char* RectangleModel(int threeDType, int& kind)
{
    switch (threeDType)
    {
    case 2:
        kind = 2;
        return "\\House.mdl";
    case 3:
        kind = 3;
        return "\\Cube.mdl";
    case 17:
        kind = 17;
        return "\\Zylinder.mdl";
    default:
        return nullptr;
    }
}

int PolygonAreaKind(int areaStyle)
{
    switch (areaStyle)
    {
    case 0:
        return 51;
    case 1:
        return 31;
    case 2:
        return 36;
    default:
        return 0;
    }
}
