// Vesk::Video::ILight: the renderer's object of a light node (class "Light"): type, shape, intensity, colours,
// attenuation, spot settings, transform and projection, with the matrices, position and direction derived from them,
// four shadow view-projection matrices, and the screen area the light can reach under a camera. The light node sets
// it before Init and whenever its settings change, and its transform every frame. Every setter except the shadow
// matrix setter marks the light changed for the back end.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"

namespace Vesk::Video
{
class ICamera;
class IObject;
class IProgram;

class ILight
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Back-end work: Enable records the light as the current light of a unit, ApplyToProgram hands its values to a
    // program for a unit.
    virtual Bool Enable(UInt32 lightUnit) = 0;
    virtual Bool Disable(UInt32 lightUnit) = 0;
    virtual Bool ApplyToProgram(IProgram* program, UInt32 lightUnit) = 0;
    // The component is one of the four LightingComponent values.
    virtual Bool SetColor(IEnums::LightingComponent component, const Color& color) = 0;
    virtual const Color& GetColor(IEnums::LightingComponent component) const = 0;
    virtual Bool SetIntensity(Float intensity) = 0;
    virtual Float GetIntensity() const = 0;
    virtual Bool SetType(IEnums::LightType type) = 0;
    virtual IEnums::LightType GetType() const = 0;
    // The cross-section of a spot light.
    virtual Bool SetShape(IEnums::LightShape shape) = 0;
    virtual IEnums::LightShape GetShape() const = 0;
    // Constant, linear and quadratic attenuation and the range, the distance up to which the light reaches.
    virtual Bool SetAttenuation(Float constant, Float linear, Float quadratic, Float range) = 0;
    virtual Bool SetAttenuation(const Math::Vector<Float>& attenuation) = 0;
    virtual Bool SetConstantAttenuation(Float value) = 0;
    virtual Bool SetLinearAttenuation(Float value) = 0;
    virtual Bool SetQuadraticAttenuation(Float value) = 0;
    virtual Bool SetRange(Float range) = 0;
    virtual const Math::Vector<Float>& GetAttenuation() const = 0;
    virtual Float GetConstantAttenuation() const = 0;
    virtual Float GetLinearAttenuation() const = 0;
    virtual Float GetQuadraticAttenuation() const = 0;
    virtual Float GetRange() const = 0;
    // Exponent, cutoff angle in radians measured from the axis, and two further components kept for the shaders.
    virtual Bool SetSpot(Float exponent, Float cutoffAngle) = 0;
    virtual Bool SetSpot(const Math::Vector<Float>& spot) = 0;
    virtual Bool SetSpotExponent(Float exponent) = 0;
    virtual Bool SetSpotCutoffAngle(Float angle) = 0;
    virtual const Math::Vector<Float>& GetSpot() const = 0;
    virtual Float GetSpotExponent() const = 0;
    virtual Float GetSpotCutoffAngle() const = 0;
    // The light's world transform; it shines along its negative z axis.
    virtual Bool SetTransform(const Math::Matrix<Float>& transform) = 0;
    virtual Bool SetProjection(const Math::Matrix<Float>& projection) = 0;
    // Split 0 to 3; false for any other index.
    virtual Bool SetShadowViewProjectionMatrix(const Math::Matrix<Float>& matrix, UInt32 index) = 0;
    virtual const Math::Vector<Float>& GetPosition() const = 0;
    virtual const Math::Vector<Float>& GetDirection() const = 0;
    // The transform.
    virtual const Math::Matrix<Float>& GetWorldMatrix() const = 0;
    virtual const Math::Matrix<Float>& GetProjectionMatrix() const = 0;
    virtual const Math::Matrix<Float>& GetViewMatrix() const = 0;
    virtual const Math::Matrix<Float>& GetViewProjectionMatrix() const = 0;
    // The identity for an index above 3.
    virtual const Math::Matrix<Float>& GetShadowViewProjectionMatrix(UInt32 index) const = 0;
    // The screen rectangle (min x, min y, max x, max y) in normalised device coordinates outside which the light
    // adds nothing under the camera; the whole screen for directional, point and wide spot lights.
    virtual Math::Vector<Float> GetScreenBounds(ICamera* camera) const = 0;
    virtual ~ILight() = default;
};
} // namespace Vesk::Video
