// Vesk::Video::Light: the back-end-independent base of a light object. It keeps the settings the light node gives
// it, derives the view and view-projection matrices, position and direction at once when a setting that shapes them
// changes, and computes the screen area that a spot light can reach under a camera, which the renderer uses as a
// scissor rectangle for the light's stage. The back end feeds the values to its programs and clears the changed
// mark when it has taken them.
#pragma once

#include "engine/video/core/object.h"
#include "engine/video/i_light.h"

namespace Vesk::Video
{
class Light : public Object, public ILight
{
public:
    static constexpr UInt32 kNumberOfShadowSplits = 4;
    // Spot lights whose cutoff angle exceeds this (85.5 degrees) light the whole screen.
    static constexpr Float kWideSpotAngle = 1.4922565104551517f;

    explicit Light(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE
    // The light becomes the State's current light of the unit (0 .. 3), and the unit's light before it the previous
    // one; true, also for a unit out of range, which changes nothing. Disable leaves the State alone.
    Bool Enable(UInt32 lightUnit) override;
    Bool Disable(UInt32) override { return true; }
    Bool SetColor(IEnums::LightingComponent component, const Color& color) override;
    const Color& GetColor(IEnums::LightingComponent component) const override;
    Bool SetIntensity(Float intensity) override;
    Float GetIntensity() const override { return mIntensity; }
    Bool SetType(IEnums::LightType type) override;
    IEnums::LightType GetType() const override { return mType; }
    Bool SetShape(IEnums::LightShape shape) override;
    IEnums::LightShape GetShape() const override { return mShape; }
    Bool SetAttenuation(Float constant, Float linear, Float quadratic, Float range) override;
    Bool SetAttenuation(const Math::Vector<Float>& attenuation) override;
    Bool SetConstantAttenuation(Float value) override;
    Bool SetLinearAttenuation(Float value) override;
    Bool SetQuadraticAttenuation(Float value) override;
    Bool SetRange(Float range) override;
    const Math::Vector<Float>& GetAttenuation() const override { return mAttenuation; }
    Float GetConstantAttenuation() const override { return mAttenuation.x; }
    Float GetLinearAttenuation() const override { return mAttenuation.y; }
    Float GetQuadraticAttenuation() const override { return mAttenuation.z; }
    Float GetRange() const override { return mAttenuation.w; }
    Bool SetSpot(Float exponent, Float cutoffAngle) override;
    Bool SetSpot(const Math::Vector<Float>& spot) override;
    Bool SetSpotExponent(Float exponent) override;
    Bool SetSpotCutoffAngle(Float angle) override;
    const Math::Vector<Float>& GetSpot() const override { return mSpot; }
    Float GetSpotExponent() const override { return mSpot.x; }
    Float GetSpotCutoffAngle() const override { return mSpot.y; }
    Bool SetTransform(const Math::Matrix<Float>& transform) override;
    Bool SetProjection(const Math::Matrix<Float>& projection) override;
    Bool SetShadowViewProjectionMatrix(const Math::Matrix<Float>& matrix, UInt32 index) override;
    const Math::Vector<Float>& GetPosition() const override { return mPosition; }
    const Math::Vector<Float>& GetDirection() const override { return mDirection; }
    const Math::Matrix<Float>& GetWorldMatrix() const override { return mTransform; }
    const Math::Matrix<Float>& GetProjectionMatrix() const override { return mProjectionMatrix; }
    const Math::Matrix<Float>& GetViewMatrix() const override { return mViewMatrix; }
    const Math::Matrix<Float>& GetViewProjectionMatrix() const override { return mViewProjectionMatrix; }
    const Math::Matrix<Float>& GetShadowViewProjectionMatrix(UInt32 index) const override;
    Math::Vector<Float> GetScreenBounds(ICamera* camera) const override;

    // Set by every setter but the shadow matrix setter; the back end clears it when it has taken the values.
    Bool IsChanged() const { return mChanged; }
    void SetChanged(Bool changed) { mChanged = changed; }

protected:
    virtual void UpdateMatrices();

private:
    Bool Changed();

    Color mColors[4] = {
        {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    Float mIntensity = 1.0f;
    IEnums::LightType mType = IEnums::LightType::POINT;
    IEnums::LightShape mShape = IEnums::LightShape::CIRCLE;
    Math::Vector<Float> mLocalDirection{0.0f, 0.0f, -1.0f, 0.0f};
    Math::Matrix<Float> mTransform;
    Math::Vector<Float> mPosition{0.0f, 0.0f, 0.0f, 1.0f};
    Math::Vector<Float> mDirection{0.0f, 0.0f, 0.0f, 0.0f};
    Math::Matrix<Float> mProjectionMatrix;
    Math::Matrix<Float> mViewMatrix;
    Math::Matrix<Float> mViewProjectionMatrix;
    Math::Matrix<Float> mShadowViewProjectionMatrices[kNumberOfShadowSplits];
    Math::Vector<Float> mAttenuation{1.0f, 0.0f, 0.0f, 0.0f};
    Math::Vector<Float> mSpot{0.0f, 1.5707964f, 0.0f, 0.0f};
    Bool mChanged = true;
};
} // namespace Vesk::Video
