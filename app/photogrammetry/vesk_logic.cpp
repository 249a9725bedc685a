// ObjViewer::VeskLogic: construction, the setters and the getters of the camera, the model, the vehicle frame and
// the measuring points. The logic steps are in vesk_logic_steps.cpp, the mesh and texture in vesk_logic_mesh.cpp.
#include "app/photogrammetry/vesk_logic.h"

#include "app/photogrammetry/angle_units.h"
#include "app/photogrammetry/obj_resource.h"
#include "engine/graph/i_traversable.h"

#include <algorithm>

namespace ObjViewer
{
namespace
{
// The elevation stays below the horizon: the camera never looks from underneath or exactly level.
constexpr float kLowestElevation = -90.0f;
constexpr float kHighestElevation = -0.01f;

struct CameraLimits
{
    float defaultDistance, minDistance, maxDistance, zoomStep;
};
constexpr CameraLimits kVehicleLimits{800, 100, 2000, 1};
constexpr CameraLimits kSketchLimits{2000, 500, 50000, 5};

float Radians(float degrees)
{
    return degrees * kFloatRadiansPerDegree;
}

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsPoint(int i)
{
    return i >= 0 && i < 3;
}
} // namespace

void SetShown(Vesk::Graph::INode* node, bool shown)
{
    if (auto* traversable = dynamic_cast<Vesk::Graph::ITraversable*>(node))
    {
        traversable->SetActiveAndVisible(shown);
    }
}

VeskLogic::VeskLogic(Vesk::Logic::IFactory* logicFactory) : BaseProcessor(logicFactory) {}

VeskLogic::~VeskLogic()
{
    // The engine normally released both at DeInit; a logic that never ran still owns what it was given.
    ReleaseImage();
    ReleaseMesh();
}

bool VeskLogic::SetModelName(const Vesk::String& name)
{
    std::string id = "_Dimensions_";
    for (const char* c = name.Begin(); *c != '\0'; ++c)
    {
        id += IsAsciiLetterOrDigit(*c) ? *c : '_';
    }
    modelName = Vesk::String(id.c_str());
    return modelName.GetLength() > 0;
}

void VeskLogic::SetVehicleMode(bool vehicle)
{
    vehicleMode = vehicle;
    const CameraLimits& limits = vehicle ? kVehicleLimits : kSketchLimits;
    defaultDistance = limits.defaultDistance;
    minDistance = limits.minDistance;
    maxDistance = limits.maxDistance;
    zoomStep = limits.zoomStep;
    if (cameraDistance < minDistance)
    {
        cameraDistance = defaultDistance;
    }
    SetCameraDistance(cameraDistance);
}

void VeskLogic::SetCameraElevation(float degrees)
{
    cameraElevation = std::clamp(degrees, kLowestElevation, kHighestElevation);
}

void VeskLogic::SetCameraDistance(float distance)
{
    cameraDistance = std::clamp(distance, minDistance, maxDistance);
}

void VeskLogic::SetModelRotationX(float degrees)
{
    modelRotationX = Radians(degrees);
}

void VeskLogic::SetModelRotationY(float degrees)
{
    modelRotationZ = -Radians(degrees);
}

void VeskLogic::SetModelRotationZ(float degrees)
{
    modelRotationY = Radians(degrees);
}

void VeskLogic::SetModelScaleX(float percent)
{
    modelScaleX = percent * normalizingScale / 100.0f;
}

void VeskLogic::SetModelScaleY(float percent)
{
    modelScaleZ = percent * normalizingScale / 100.0f;
}

void VeskLogic::SetModelScaleZ(float percent)
{
    modelScaleY = percent * normalizingScale / 100.0f;
}

void VeskLogic::SetWheelPosition(int axle, float position)
{
    if (axle == 0 || axle == 1)
    {
        wheelPosition[axle] = position;
    }
}

void VeskLogic::SetWheelRadius(int axle, float radius)
{
    if (axle == 0 || axle == 1)
    {
        wheelRadius[axle] = radius;
    }
}

void VeskLogic::SetRulerRotationX(float degrees)
{
    rulerRotationX = Radians(degrees);
}

void VeskLogic::SetRulerRotationY(float degrees)
{
    rulerRotationZ = -Radians(degrees);
}

void VeskLogic::SetRulerRotationZ(float degrees)
{
    rulerRotationY = Radians(degrees);
}

void VeskLogic::StartRender()
{
    if (!vehicleMode)
    {
        renderCountdown = 2;
    }
}

void VeskLogic::SetPickIndex(int index)
{
    pickIndex = index;
    pointPicked = false;
}

bool VeskLogic::TakePointPicked()
{
    const bool picked = pointPicked;
    pointPicked = false;
    return picked;
}

VeskLogic::Vector VeskLogic::GetDisplayPoint(int i) const
{
    return IsPoint(i) ? GetModelDisplayMatrix() * AsPoint(solver.GetPickedPoint(i)) : Vector(Vector::kZero);
}

VeskLogic::Vector VeskLogic::GetPickedPoint(int i) const
{
    return IsPoint(i) ? solver.GetPickedPoint(i) : Vector(Vector::kZero);
}

VeskLogic::Vector VeskLogic::GetSolvedPoint(int k) const
{
    return IsPoint(k) ? solver.GetSolvedPoint(k) : Vector(Vector::kZero);
}

void VeskLogic::ClearPoint(int i)
{
    if (!IsPoint(i))
    {
        return;
    }
    pointSet[i] = false;
    SetShown(markers[i].cross.IsValid() ? markers[i].cross.GetNode() : nullptr, false);
}

void VeskLogic::SetPointAngle(int i, float degrees)
{
    if (IsPoint(i))
    {
        pointAngles[i] = Radians(degrees);
        solver.SetPointAngle(i, degrees);
    }
}

void VeskLogic::SetCrop(float left, float top, float right, float bottom)
{
    crop[0] = left;
    crop[1] = top;
    crop[2] = right;
    crop[3] = bottom;
}

ModelPlacement VeskLogic::GetPlacement() const
{
    ModelPlacement placement;
    placement.rotation[0] = modelRotationX;
    placement.rotation[1] = modelRotationY;
    placement.rotation[2] = modelRotationZ;
    placement.offset[0] = modelOffsetX;
    placement.offset[1] = modelOffsetY;
    placement.offset[2] = modelOffsetZ;
    placement.scale[0] = modelScaleX;
    placement.scale[1] = modelScaleY;
    placement.scale[2] = modelScaleZ;
    const float centre[3] = {boundsCenter.x, boundsCenter.y, boundsCenter.z};
    const float size[3] = {boundsSize.x, boundsSize.y, boundsSize.z};
    for (int axis = 0; axis < 3; ++axis)
    {
        placement.boxCentre[axis] = centre[axis];
        placement.boxSize[axis] = size[axis];
    }
    return placement;
}

void VeskLogic::GetModelBounds(Vector& minimum, Vector& maximum) const
{
    GetPlacement().GetModelBounds(minimum, maximum);
}

VeskLogic::Matrix VeskLogic::GetModelDisplayMatrix() const
{
    Matrix display;
    if (objectTransform.IsValid())
    {
        display = objectTransform.GetNode()->GetTransform();
    }
    if (objectScale.IsValid())
    {
        Matrix scale;
        scale.SetScaleComponent(objectScale.GetNode()->GetScaleFactor());
        display = display * scale;
    }
    return display;
}

VeskLogic::Vector AsPoint(const VeskLogic::Vector& v)
{
    return {v.x, v.y, v.z, 1.0f};
}

void VeskLogic::SolvePoints(int reference, int i, int j)
{
    solver.SolvePoints(reference, i, j);
}
} // namespace ObjViewer
