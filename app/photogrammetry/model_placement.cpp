#include "app/photogrammetry/model_placement.h"

#include "app/photogrammetry/obj_resource.h"

#include <cfloat>
#include <cmath>

namespace ObjViewer
{
namespace
{
using Matrix = Vesk::Math::Matrix<float>;
using Vector = Vesk::Math::Vector<float>;

Matrix Scale(double x, double y, double z)
{
    Matrix m;
    m.SetScaleComponent(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    return m;
}

Matrix Translation(double x, double y, double z)
{
    Matrix m;
    m.SetTranslationComponent(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    return m;
}

Matrix Rotation(const double angles[3])
{
    Matrix m;
    m.SetRotation(static_cast<float>(angles[0]), static_cast<float>(angles[1]), static_cast<float>(angles[2]), 0);
    return m;
}
} // namespace

Matrix ModelPlacement::GetModelMatrix() const
{
    return Scale(0.01, 0.01, 0.01) * Rotation(rotation) * Scale(scale[0], scale[1], scale[2]);
}

void ModelPlacement::GetModelBounds(Vector& minimum, Vector& maximum) const
{
    minimum = Vector(FLT_MAX, FLT_MAX, FLT_MAX, 0);
    maximum = Vector(-FLT_MAX, -FLT_MAX, -FLT_MAX, 0);
    const Matrix model = GetModelMatrix();
    const double half[3] = {boxSize[0] * 0.5, boxSize[1] * 0.5, boxSize[2] * 0.5};
    for (int corner = 0; corner < 8; ++corner)
    {
        const Vector p(static_cast<float>((corner & 1) != 0 ? half[0] : -half[0]),
                       static_cast<float>((corner & 2) != 0 ? half[1] : -half[1]),
                       static_cast<float>((corner & 4) != 0 ? half[2] : -half[2]), 0);
        const Vector moved = model * p;
        minimum.Minimize(moved);
        maximum.Maximize(moved);
    }
}

float ModelPlacement::GetModelLift() const
{
    Vector minimum(Vector::kZero), maximum(Vector::kZero);
    GetModelBounds(minimum, maximum);
    return std::fabs(maximum.y - minimum.y) * 50 + static_cast<float>(offset[1]);
}

Matrix ModelPlacement::GetPlacementMatrix() const
{
    return Translation(offset[0], GetModelLift(), offset[2]) * Rotation(rotation) *
           Scale(scale[0], scale[1], scale[2]) * Translation(-boxCentre[0], -boxCentre[1], -boxCentre[2]);
}

void ModelPlacement::CutWheelCylinders(Vesk::Resource::ObjResource& mesh, double vehicleLength,
                                       const double wheelPosition[2], const double wheelRadius[2]) const
{
    const Matrix placement = GetPlacementMatrix();
    for (int axle = 0; axle < 2; ++axle)
    {
        mesh.RemoveTrianglesInRadius(placement, static_cast<float>(vehicleLength * 0.5 - wheelPosition[axle]),
                                     static_cast<float>(wheelRadius[axle]), static_cast<float>(wheelRadius[axle]));
    }
}
} // namespace ObjViewer
