// Rows of copies of one short model along a 2D line, along the edges of a 2D outline, and along a measuring rod: how
// many pieces fill a stretch, how long each is, and where each stands. Hedges, walls, fences, guard rails, blockades
// and barriers are such rows; a measuring rod alternates ten striped models.
//
// Positions are scene units (centimetres) in the document's ground plane; model sizes are metres. Free functions
// without state; the 3D objects of a row are made from their results.
#pragma once

#include <string>
#include <vector>

struct RowPoint
{
    double x = 0;
    double y = 0;
    bool operator==(const RowPoint&) const = default;
};

// The model of a row for a 2D object's 3D type, with the object kind it gives; null (kind untouched) for a 3D type
// that makes no row. Relative to the program's root folder.
const char* RowModelFile(int threeDType, int& kind);

// The length (metres) one piece aims at for a model whose native length is `nativeSizeX`: 100 times that, kept
// between 0.5 and 10.
double RowModuleLength(double nativeSizeX);

// The pieces of one stretch: `count` pieces of `pieceLength` metres, `step` apart (scene units), the first centred
// half a step after the start; `yaw` the direction of the stretch in degrees.
struct RowStretch
{
    int count = 1;
    double pieceLength = 0;
    RowPoint step;
    RowPoint first;
    double yaw = 0;
    // Centre of piece i (0 is the first).
    RowPoint Centre(int i) const;
};

// A line from a to b: the nearest whole number of pieces of about the module length, at least one.
RowStretch LayOutLineRow(const RowPoint& a, const RowPoint& b, double nativeSizeX);

// One point of a 2D outline with its path point type (1 line, 2 and 10 curve points, 9 the start of a figure).
struct OutlinePoint
{
    RowPoint at;
    int type = 0;
};

// The stretches of an outline: from its first point of type 9, the `pointCount` edges that end in a point of type 1,
// 2 or 10 (edges ending in other points, and edges past the end of the path, are left out). Empty when the path has
// no point of type 9.
std::vector<RowStretch> LayOutOutlineRow(const std::vector<OutlinePoint>& path, int pointCount, double nativeSizeX);

// A measuring rod from a to b: one piece per 10 units (at least one), each 10 units long along the rod.
struct RodLayout
{
    int count = 1;
    double lengthFactor = 1; // how much a piece is stretched so that the pieces fill the rod
    RowPoint first;          // centre of the first piece
    double yaw = 0;          // degrees
    // Centre of piece i on a rod tilted by `pitch` degrees whose first piece stands at height `firstZ`.
    void Centre(int i, double pitch, double firstZ, double& x, double& y, double& z) const;
};
RodLayout LayOutMeasuringRod(const RowPoint& a, const RowPoint& b);

// The striped model of a rod piece made as child number `child` (0-based over all the pieces made for the rod):
// the head is model 1, its pieces run 2, 3, ..., 10, 1, 2, ...
int MeasuringRodModelNumber(int child);
// "extra.veskres/Messlatte_01.veskpkg" to "extra.veskres/Messlatte_10.veskpkg".
std::string MeasuringRodModelFile(int number);
