// Vesk::Video::ILight: the renderer's object of a light node (class "Light"): type, shape, intensity, colours,
// attenuation, spot settings, transform and projection. The light node sets it before Init and whenever its settings
// change, and its transform every frame.
//
// Only what the scene graph uses is declared so far; the renderer core completes the interface when it lands.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/matrix.h"

namespace Vesk::Video
{
class IObject;

class ILight
{
public:
    virtual IObject* GetObjectInterface() = 0;
    virtual const IObject* GetObjectInterface() const = 0;
    virtual Bool SetColor(IEnums::LightingComponent component, const Color& color) = 0;
    virtual Bool SetIntensity(Float intensity) = 0;
    virtual Bool SetType(IEnums::LightType type) = 0;
    virtual Bool SetShape(IEnums::LightShape shape) = 0;
    // Constant, linear and quadratic attenuation and the range.
    virtual Bool SetAttenuation(const Math::Vector<Float>& attenuation) = 0;
    // Exponent, cutoff angle in radians and two further components.
    virtual Bool SetSpot(const Math::Vector<Float>& spot) = 0;
    virtual Bool SetTransform(const Math::Matrix<Float>& transform) = 0;
    virtual Bool SetProjection(const Math::Matrix<Float>& projection) = 0;
    virtual ~ILight() = default;
};
} // namespace Vesk::Video
