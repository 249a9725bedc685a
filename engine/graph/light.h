// Vesk::Graph::Light: the node of a light source: its type (directional, point or spot), shape, intensity, colours,
// attenuation with its reach, spot exponent and cutoff angle, and the light unit (0 to 3) it binds to for the nodes
// below it. At Init it creates one video light and hands it the settings; in every output pass it hands over the
// world transform at which the pass meets it. A light with children makes itself the current light of its unit while
// they are processed.
//
// A spot light's projection covers its cone: the cutoff angle on each side of the axis, from minDistance to the
// light's reach; other lights keep the identity projection.
//
// Its colours may also be set while it runs (IColored: the host logic and colour animations); the video light
// takes them at once.
//
// Ownership: the node owns its video light.
#pragma once

#include "engine/base/color.h"
#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"
#include "engine/graph/i_colored.h"
#include "engine/graph/i_light.h"
#include "engine/graph/i_subject.h"
#include "engine/graph/i_texture.h"
#include "engine/graph/node.h"
#include "engine/graph/node_target.h"
#include "engine/graph/world_transform_record.h"

namespace Vesk::Video
{
class IObject;
}

namespace Vesk::Graph
{
class Light : public Node, public ILight, public ISubject, public IColored
{
public:
    static constexpr UInt32 kMaxUnit = 3;

    explicit Light(const IFactory* factory);

    VESK_GRAPH_DECLARE_CLASS_INFO();
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);
    const Math::Matrix<Float>& GetTransform() const override { return mWorld.Get(); }
    Bool SetTransform(const Math::Matrix<Float>& transform) override;

    UInt32 GetNumberOfLightObjects() const override { return 1; }
    Video::ILight* GetLightObject(UInt32 index) const override { return index == 0 ? mVideoLight : nullptr; }
    Video::ITexture* GetShadowTextureObject(UInt32 index) const override;
    UInt32 SelectLights(const ILitObject* object, Array<UInt32>& indices, UInt32 maximum) const override;
    IGenericNodeTarget<ILight>* GetLightNodeTarget() override { return nullptr; }
    const IGenericNodeTarget<ILight>* GetLightNodeTarget() const override { return nullptr; }

    IEnums::LightType GetType() const { return mType; }
    const Color& GetColor(IEnums::LightingComponent component) const;
    // Ambient (0), diffuse (1) and specular (2); the fourth is kept but no light uses it. False above 3.
    Bool SetColor(UInt32 index, const Color& color) override;
    // Constant, linear and quadratic attenuation and the reach.
    const Math::Vector<Float>& GetAttenuation() const { return mAttenuation; }
    Float GetSpotCutoffAngle() const { return mSpotCutoffAngle; }
    Float GetSpotExponent() const { return mSpotExponent; }
    UInt32 GetUnit() const { return mUnit; }
    // Settings the host logic changes while the light runs; the video light takes them at once.
    Bool SetType(IEnums::LightType type);
    Bool SetSpotCutoffAngle(Float radians);
    Bool SetSpotExponent(Float exponent);
    Bool SetConstantAttenuation(Float attenuation);
    Bool SetMaxDistance(Float distance);
    Math::Matrix<Float> ComputeProjection() const;

protected:
    UInt32 GetOutputControllerMask() const override;
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    void SetDefaults();
    // Hands type, attenuation, spot and projection to the video light when there is one.
    void ApplyShape();

    NodeTarget<ITexture, 0> mTexture;
    WorldTransformRecord mWorld;
    IEnums::LightType mType{};
    IEnums::LightShape mShape{};
    Float mIntensity = 1.0f;
    // Ambient, diffuse, specular and a fourth that no attribute sets.
    Color mColors[4]{
        {0.2f, 0.2f, 0.2f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
    Math::Vector<Float> mAttenuation{1.0f, 0.0f, 0.0f, 0.0f};
    Float mSpotExponent = 0.0f;
    Float mSpotCutoffAngle = 0.0f;
    Float mAspectRatio = 1.0f;
    Float mFieldOfViewX = 0.0f;
    Float mFieldOfViewY = 0.0f;
    Float mMinDistance = 1.0f;
    UInt32 mUnit = 0;
    Video::IObject* mVideoObject = nullptr;
    Video::ILight* mVideoLight = nullptr;
    ILight* mSavedLight = nullptr;
};
} // namespace Vesk::Graph
