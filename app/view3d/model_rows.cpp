#include "app/view3d/model_rows.h"

#include "app/view3d/geometry_helpers.h"
#include "app/view3d/path_points.h"
#include "app/view3d/scene_units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// A piece aims at 100 times the model's native length, within these bounds (metres).
constexpr double kShortestModule = 0.5;
constexpr double kLongestModule = 10.0;
// A measuring rod is made of pieces 10 units long, cycling through ten striped models.
constexpr double kRodPiece = 10.0;
constexpr int kRodModels = 10;
// Path point types of the 2D outlines.
constexpr int kCurvePoint = 2;

struct RowModel
{
    int threeDType;
    const char* file;
    int kind;
};
constexpr RowModel kRowModels[] = {
    {7, "extra.veskres/Hecke.veskpkg", 7},      {8, "extra.veskres/Steinmauer.veskpkg", 8},
    {9, "extra.veskres/Holzzaun.veskpkg", 9},   {10, "extra.veskres/Leitplanke.veskpkg", 10},
    {18, "extra.veskres/Blockade.veskpkg", 18}, {42, "extra.veskres/Absperrung.veskpkg", 61},
};

double DirectionDegrees(const RowPoint& d)
{
    return std::atan2(d.y, d.x) * kDegreesPerRadian;
}
} // namespace

const char* RowModelFile(int threeDType, int& kind)
{
    for (const RowModel& model : kRowModels)
    {
        if (model.threeDType == threeDType)
        {
            kind = model.kind;
            return model.file;
        }
    }
    return nullptr;
}

double RowModuleLength(double nativeSizeX)
{
    return std::clamp(kCentimetresPerMetre * nativeSizeX, kShortestModule, kLongestModule);
}

RowPoint RowStretch::Centre(int i) const
{
    return {first.x + i * step.x, first.y + i * step.y};
}

RowStretch LayOutLineRow(const RowPoint& a, const RowPoint& b, double nativeSizeX)
{
    const RowPoint d{b.x - a.x, b.y - a.y};
    const double length = std::hypot(d.x, d.y);
    RowStretch row;
    row.count = std::max(1, RoundToInt(length / (kCentimetresPerMetre * RowModuleLength(nativeSizeX))));
    row.pieceLength = length / (kCentimetresPerMetre * row.count);
    row.step = {d.x / row.count, d.y / row.count};
    row.first = {a.x + row.step.x / 2, a.y + row.step.y / 2};
    row.yaw = DirectionDegrees(d);
    return row;
}

std::vector<RowStretch> LayOutOutlineRow(const std::vector<OutlinePoint>& path, int pointCount, double nativeSizeX)
{
    std::vector<RowStretch> stretches;
    const auto start =
        std::find_if(path.begin(), path.end(), [](const OutlinePoint& p) { return p.type == kStartPoint; });
    if (start == path.end())
    {
        return stretches;
    }
    const auto first = static_cast<size_t>(start - path.begin());
    for (size_t i = first + 1; i <= first + static_cast<size_t>(std::max(pointCount, 0)) && i < path.size(); ++i)
    {
        const int type = path[i].type;
        if (type == kLinePoint || type == kCurvePoint || type == kCurveEndPoint)
        {
            stretches.push_back(LayOutLineRow(path[i - 1].at, path[i].at, nativeSizeX));
        }
    }
    return stretches;
}

void RodLayout::Centre(int i, double pitch, double firstZ, double& x, double& y, double& z) const
{
    const double r = i * kRodPiece;
    const double along = r * std::sin((90.0 - pitch) * kRadiansPerDegree);
    x = std::cos(yaw * kRadiansPerDegree) * along + first.x;
    y = std::sin(yaw * kRadiansPerDegree) * along + first.y;
    z = std::cos((90.0 - pitch) * kRadiansPerDegree) * r + firstZ;
}

RodLayout LayOutMeasuringRod(const RowPoint& a, const RowPoint& b)
{
    const RowPoint d{b.x - a.x, b.y - a.y};
    const double length = std::hypot(d.x, d.y);
    RodLayout rod;
    rod.count = std::max(1, static_cast<int>(std::floor(length / kRodPiece)));
    rod.lengthFactor = length / kRodPiece / rod.count;
    // A rod of no length points along x.
    const RowPoint unit = length > 0 ? RowPoint{d.x / length, d.y / length} : RowPoint{1, 0};
    rod.first = {a.x + unit.x * kRodPiece / 2, a.y + unit.y * kRodPiece / 2};
    rod.yaw = DirectionDegrees(d);
    return rod;
}

int MeasuringRodModelNumber(int child)
{
    return (child + 1) % kRodModels + 1;
}

std::string MeasuringRodModelFile(int number)
{
    char name[64];
    std::snprintf(name, sizeof name, "extra.veskres/Messlatte_%02d.veskpkg", number);
    return name;
}
