// Where the OBJ viewer puts the imported mesh: the user's rotation, offset and scale and the mesh's bounding box,
// and what follows from them (the model matrix, the model's bounds and lift, the full placement in centimetres),
// with the wheel cut that removes the wheel arches of a vehicle model. The viewer logic keeps one current; the
// package builder writes the placement into the package.
#pragma once

#include "engine/base/matrix.h"
#include "engine/base/vector.h"

namespace Vesk::Resource
{
class ObjResource;
}

namespace ObjViewer
{
struct ModelPlacement
{
    double rotation[3] = {0, 0, 0}; // about the engine's x, y, z, radians
    double offset[3] = {0, 0, 0};   // x, height, z, centimetres
    double scale[3] = {1, 1, 1};
    double boxCentre[3] = {0, 0, 0}; // of the mesh, mesh units
    double boxSize[3] = {0, 0, 0};

    // S(0.01) x R x S(sx, sy, sz), R = Rz(rz) x Ry(ry) x Rx(rx); no translation.
    Vesk::Math::Matrix<float> GetModelMatrix() const;
    // The box of the centred mesh's eight corners after the model matrix.
    void GetModelBounds(Vesk::Math::Vector<float>& minimum, Vesk::Math::Vector<float>& maximum) const;
    // Half the model's height back in centimetres, plus the height offset: the model stands on its floor.
    float GetModelLift() const;
    // T(offset x, lift, offset z) x R x S(sx, sy, sz) x T(-box centre): the mesh placed, in centimetres.
    Vesk::Math::Matrix<float> GetPlacementMatrix() const;
    // Removes from the mesh every triangle that lies wholly inside a wheel arch: for each axle, the disc of the
    // wheel radius around (length / 2 - wheel position, radius) and the strip of its width below it. Wheel
    // positions are measured backwards from the front end.
    void CutWheelCylinders(Vesk::Resource::ObjResource& mesh, double vehicleLength, const double wheelPosition[2],
                           const double wheelRadius[2]) const;
};
} // namespace ObjViewer
