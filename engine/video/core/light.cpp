#include "engine/video/core/light.h"

#include "engine/base/float_limits.h"
#include "engine/base/math_functions.h"
#include "engine/video/core/state.h"
#include "engine/video/i_camera.h"

namespace Vesk::Video
{
namespace
{
// The screen rectangle in normalised device coordinates that the projected points reach.
class ScreenBounds
{
public:
    ScreenBounds(const Math::Matrix<Float>& projection, Float nearZ) : mProjection(projection), mNearZ(nearZ) {}

    void Add(const Math::Vector<Float>& viewPoint)
    {
        const Math::Vector<Float> clip = mProjection * viewPoint;
        const Float x = clip.x / clip.w;
        const Float y = clip.y / clip.w;
        mMin.x = x < mMin.x ? x : mMin.x;
        mMin.y = y < mMin.y ? y : mMin.y;
        mMax.x = x > mMax.x ? x : mMax.x;
        mMax.y = y > mMax.y ? y : mMax.y;
    }

    // The point where the segment from a to b crosses the near plane.
    void AddCrossing(const Math::Vector<Float>& a, const Math::Vector<Float>& b)
    {
        const Float t = (mNearZ - a.z) / (b.z - a.z);
        Add(Math::Vector<Float>(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), mNearZ, 1.0f));
    }

    Bool InFront(const Math::Vector<Float>& point) const { return point.z <= mNearZ; }

    Math::Vector<Float> Get() const { return Math::Vector<Float>(mMin.x, mMin.y, mMax.x, mMax.y); }

private:
    const Math::Matrix<Float>& mProjection;
    Float mNearZ;
    Math::Vector<Float> mMin{Math::FloatLimits::Max, Math::FloatLimits::Max, 0.0f, 0.0f};
    Math::Vector<Float> mMax{-Math::FloatLimits::Max, -Math::FloatLimits::Max, 0.0f, 0.0f};
};

const Color kNoColor(0.0f, 0.0f, 0.0f, 0.0f);
const Math::Matrix<Float> kIdentityMatrix;
} // namespace

Light::Light(IRenderer* renderer) : Object(renderer) {}

VESK_VIDEO_KIND_BASE_RECORD(Light)

void Light::ResetToDefaults() {}

Bool Light::Changed()
{
    mChanged = true;
    return true;
}

Bool Light::SetColor(IEnums::LightingComponent component, const Color& color)
{
    const auto index = static_cast<UInt32>(component);
    if (index >= 4)
    {
        return false;
    }
    mColors[index] = color;
    return Changed();
}

const Color& Light::GetColor(IEnums::LightingComponent component) const
{
    const auto index = static_cast<UInt32>(component);
    return index < 4 ? mColors[index] : kNoColor;
}

Bool Light::SetIntensity(Float intensity)
{
    mIntensity = intensity;
    UpdateMatrices();
    return Changed();
}

Bool Light::SetType(IEnums::LightType type)
{
    mType = type;
    UpdateMatrices();
    return Changed();
}

Bool Light::SetShape(IEnums::LightShape shape)
{
    mShape = shape;
    UpdateMatrices();
    return Changed();
}

Bool Light::SetAttenuation(Float constant, Float linear, Float quadratic, Float range)
{
    mAttenuation = Math::Vector<Float>(constant, linear, quadratic, range);
    return Changed();
}

Bool Light::SetAttenuation(const Math::Vector<Float>& attenuation)
{
    mAttenuation = attenuation;
    return Changed();
}

Bool Light::SetConstantAttenuation(Float value)
{
    mAttenuation.x = value;
    return Changed();
}

Bool Light::SetLinearAttenuation(Float value)
{
    mAttenuation.y = value;
    return Changed();
}

Bool Light::SetQuadraticAttenuation(Float value)
{
    mAttenuation.z = value;
    return Changed();
}

Bool Light::SetRange(Float range)
{
    mAttenuation.w = range;
    return Changed();
}

Bool Light::SetSpot(Float exponent, Float cutoffAngle)
{
    mSpot.x = exponent;
    mSpot.y = cutoffAngle;
    UpdateMatrices();
    return Changed();
}

Bool Light::SetSpot(const Math::Vector<Float>& spot)
{
    mSpot = spot;
    UpdateMatrices();
    return Changed();
}

Bool Light::SetSpotExponent(Float exponent)
{
    mSpot.x = exponent;
    UpdateMatrices();
    return Changed();
}

Bool Light::SetSpotCutoffAngle(Float angle)
{
    mSpot.y = angle;
    UpdateMatrices();
    return Changed();
}

Bool Light::SetTransform(const Math::Matrix<Float>& transform)
{
    mTransform = transform;
    UpdateMatrices();
    return Changed();
}

Bool Light::SetProjection(const Math::Matrix<Float>& projection)
{
    mProjectionMatrix = projection;
    UpdateMatrices();
    return Changed();
}

Bool Light::SetShadowViewProjectionMatrix(const Math::Matrix<Float>& matrix, UInt32 index)
{
    if (index >= kNumberOfShadowSplits)
    {
        return false;
    }
    mShadowViewProjectionMatrices[index] = matrix;
    return true;
}

const Math::Matrix<Float>& Light::GetShadowViewProjectionMatrix(UInt32 index) const
{
    return index < kNumberOfShadowSplits ? mShadowViewProjectionMatrices[index] : kIdentityMatrix;
}

void Light::UpdateMatrices()
{
    mViewMatrix = mTransform.GetOrthogonalInverse();
    mViewProjectionMatrix = mProjectionMatrix * mViewMatrix;
    mPosition =
        Math::Vector<Float>(mTransform.Get(0, 3), mTransform.Get(1, 3), mTransform.Get(2, 3), mTransform.Get(3, 3));
    mDirection = mTransform * mLocalDirection;
    mDirection.Normalize();
}

// The spot's cone, from the apex at the light's position to a cap at the range, is wrapped in a pyramid whose base
// is a square or an octagon around the cap; the pyramid's corners (clipped at the camera's near plane) are
// projected and their bounding rectangle returned.
Math::Vector<Float> Light::GetScreenBounds(ICamera* camera) const
{
    const Math::Vector<Float> wholeScreen(-1.0f, -1.0f, 1.0f, 1.0f);
    if (mType != IEnums::LightType::SPOT || mSpot.y > kWideSpotAngle)
    {
        return wholeScreen;
    }
    const Math::Vector<Float> axisX(mTransform.Get(0, 0), mTransform.Get(1, 0), mTransform.Get(2, 0), 0.0f);
    const Math::Vector<Float> axisY(mTransform.Get(0, 1), mTransform.Get(1, 1), mTransform.Get(2, 1), 0.0f);
    const Math::Vector<Float> axisZ(mTransform.Get(0, 2), mTransform.Get(1, 2), mTransform.Get(2, 2), 0.0f);
    const Float range = mAttenuation.w;
    const Float radius = Math::Tan(mSpot.y) * range;
    const Math::Vector<Float> apex(mPosition.x, mPosition.y, mPosition.z, 1.0f);
    const Math::Vector<Float> center = apex - axisZ * range;

    // Points 1 to 8 of the cap, numbered from 0 here; the edges join them around the cap.
    Math::Vector<Float> cap[8] = {center, center, center, center, center, center, center, center};
    UInt32 capCount;
    static constexpr UInt32 squareEdges[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    static constexpr UInt32 octagonEdges[8][2] = {{0, 4}, {0, 5}, {1, 6}, {1, 7}, {2, 4}, {2, 6}, {3, 5}, {3, 7}};
    const UInt32(*edges)[2];
    UInt32 edgeCount;
    if (mShape == IEnums::LightShape::RECTANGLE)
    {
        cap[0] = center - axisX * radius - axisY * radius;
        cap[1] = center - axisX * radius + axisY * radius;
        cap[2] = center + axisX * radius - axisY * radius;
        cap[3] = center + axisX * radius + axisY * radius;
        capCount = 4;
        edges = squareEdges;
        edgeCount = 4;
    }
    else
    {
        // An octagon around the circle: 1.1 times the radius on the axes, and diagonal corners far enough out that
        // every edge stays outside the circle (0.765 is the least such value, rounded up, for 1.1).
        const Float onAxis = 1.1f * radius;
        const Float diagonal = 0.765f * radius;
        cap[0] = center - axisX * onAxis;
        cap[1] = center + axisX * onAxis;
        cap[2] = center - axisY * onAxis;
        cap[3] = center + axisY * onAxis;
        cap[4] = center - axisX * diagonal - axisY * diagonal;
        cap[5] = center - axisX * diagonal + axisY * diagonal;
        cap[6] = center + axisX * diagonal - axisY * diagonal;
        cap[7] = center + axisX * diagonal + axisY * diagonal;
        capCount = 8;
        edges = octagonEdges;
        edgeCount = 8;
    }

    const Math::Matrix<Float>& view = camera->GetViewMatrix();
    const Math::Vector<Float> viewApex = view * apex;
    Math::Vector<Float> viewCap[8] = {viewApex, viewApex, viewApex, viewApex, viewApex, viewApex, viewApex, viewApex};
    for (UInt32 i = 0; i < capCount; ++i)
    {
        cap[i].w = 1.0f;
        viewCap[i] = view * cap[i];
    }

    ScreenBounds bounds(camera->GetProjectionMatrix(), -camera->GetNearPlane());
    const Bool apexInFront = bounds.InFront(viewApex);
    if (apexInFront)
    {
        bounds.Add(viewApex);
    }
    for (UInt32 i = 0; i < capCount; ++i)
    {
        const Bool capInFront = bounds.InFront(viewCap[i]);
        if (capInFront)
        {
            bounds.Add(viewCap[i]);
        }
        if (capInFront != apexInFront)
        {
            bounds.AddCrossing(viewApex, viewCap[i]);
        }
    }
    for (UInt32 i = 0; i < edgeCount; ++i)
    {
        const Math::Vector<Float>& a = viewCap[edges[i][0]];
        const Math::Vector<Float>& b = viewCap[edges[i][1]];
        if (bounds.InFront(a) != bounds.InFront(b))
        {
            bounds.AddCrossing(a, b);
        }
    }
    return bounds.Get();
}

Bool Light::Enable(UInt32 lightUnit)
{
    State& state = *GetState();
    if (lightUnit < State::kMaxLights)
    {
        state.mPreviousLights[lightUnit] = state.mCurrentLights[lightUnit];
        state.mCurrentLights[lightUnit] = this;
    }
    return true;
}
} // namespace Vesk::Video
