// The roof of a house in 3D: whether it shows, its size when the caller gives none, and the height its model
// stands at. Free functions without state; the roof's 3D object is made from their results.
#pragma once

struct RoofSize
{
    double length = 0;
    double width = 0;
    double height = 0;
    bool operator==(const RoofSize&) const = default;
};

// A show request of -1 means "as it is": shown when a roof exists and the house is drawn as a rectangle.
int ResolveRoofShow(int show, bool roofExists, int rectangleFlag);

// The roof over a house that is not drawn as a rectangle: a metre longer and wider than the house, and an eighth
// of length plus width high.
RoofSize DefaultRoofSize(double sizeX, double sizeY);

// The height (scene units) of the roof model's centre: the ground under the house, the house's own height, down by
// the house's height value (metres) and up by half the roof's height.
double RoofCentreHeight(double terrainHeight, double housePosZ, double houseHeightValue, double roofHeight);
