// Animations for the animation controller tests, written with the resource layer's writer and read back as the
// resource layer reads them, and a node that takes every value the evaluators write through the interfaces that no
// node of the scene graph base implements.
#pragma once

#include "engine/base/result.h"
#include "engine/graph/i_audible.h"
#include "engine/graph/i_blendable.h"
#include "engine/graph/i_colored.h"
#include "engine/graph/i_scale.h"
#include "engine/graph/i_switch.h"
#include "engine/graph/node.h"
#include "engine/resource/animation_writer.h"
#include "engine/resource/i_animation.h"
#include "engine/resource/native_animation.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vesk::Testing
{
// Keys are linear unless a test says otherwise.
inline constexpr UInt32 kLinearKey = static_cast<UInt32>(IEnums::Interpolation::LINEAR);

// An animation read from what a fill function writes, with the file it serves its keys from in place.
struct TestAnimation
{
    Data file;
    std::unique_ptr<Resource::IObject> object;
    Resource::IAnimation* Get() const { return dynamic_cast<Resource::IAnimation*>(object.get()); }
};

// Null inside when the writer or the reader refuses.
inline std::unique_ptr<TestAnimation> MakeAnimation(const std::function<void(Resource::AnimationWriter&)>& fill,
                                                    Bool keysAsGiven = false)
{
    auto animation = std::make_unique<TestAnimation>();
    Resource::AnimationWriter writer(keysAsGiven);
    fill(writer);
    if (!writer.Write(animation->file))
    {
        return animation;
    }
    Bool releasable = false;
    Result result;
    animation->object.reset(Resource::NativeAnimation::Create(nullptr, nullptr, IEnums::ResourceType::ANIMATION,
                                                              nullptr, String(), String(), IEnums::FileCategory::ROOT,
                                                              animation->file, releasable, result));
    return animation;
}

inline Resource::IAnimation* AsAnimation(const std::unique_ptr<TestAnimation>& animation)
{
    return animation->Get();
}

// A node with colours, volume, blend factors, an index and a scale factor that keeps the last value of each.
class AnimatedNode : public Graph::Node,
                     public Graph::IColored,
                     public Graph::IAudible,
                     public Graph::IBlendable,
                     public Graph::IIndexed,
                     public Graph::IScalable
{
public:
    explicit AnimatedNode(const Graph::IFactory* factory = nullptr) : Node(factory) {}

    Bool SetColor(UInt32 index, const Color& color) override
    {
        if (index > 3)
        {
            return false;
        }
        mColors[index] = {color.red, color.green, color.blue, color.alpha};
        mColorSet[index] = true;
        return true;
    }
    Bool SetSampleFormat(IEnums::SampleFormat) override { return true; }
    IEnums::SampleFormat GetSampleFormat() const override { return IEnums::SampleFormat::DEFAULT; }
    Bool SetMaxNumberOfStreamBuffers(UInt32) override { return true; }
    UInt32 GetMaxNumberOfStreamBuffers() const override { return 3; }
    Bool SetVolume(Float volume) override
    {
        mVolume = volume;
        return true;
    }
    Float GetVolume() const override { return mVolume; }
    Bool SetReferenceDistance(Float) override { return true; }
    Float GetReferenceDistance() const override { return 1.0f; }
    Bool SetRolloffFactor(Float) override { return true; }
    Float GetRolloffFactor() const override { return 1.0f; }
    Bool SetMaxDistance(Float) override { return true; }
    Float GetMaxDistance() const override { return 1.0e37f; }
    Bool SetBlendFactor(UInt32 index, Float factor) override
    {
        if (mBlendFactors.size() <= index)
        {
            mBlendFactors.resize(index + 1, -1.0f);
        }
        mBlendFactors[index] = factor;
        return true;
    }
    Float GetBlendFactor(UInt32 index) const override
    {
        return index < mBlendFactors.size() ? mBlendFactors[index] : 0.0f;
    }
    Bool SetIndex(SInt32 index) override
    {
        mIndex = index;
        return true;
    }
    SInt32 GetIndex() const override { return mIndex; }
    SInt32 GetFirstIndex() const override { return 0; }
    SInt32 GetNumberOfIndices() const override { return 100; }
    Bool SetScaleFactor(Float factor) override { return SetScaleFactor(factor, factor, factor); }
    Bool SetScaleFactor(Float x, Float y, Float z) override
    {
        return SetScaleFactor(Math::Vector<Float>(x, y, z, 0.0f));
    }
    Bool SetScaleFactor(const Math::Vector<Float>& factor) override
    {
        mScale = factor;
        return true;
    }
    Bool SetScaleFactorX(Float x) override { return mScale.x = x, true; }
    Bool SetScaleFactorY(Float y) override { return mScale.y = y, true; }
    Bool SetScaleFactorZ(Float z) override { return mScale.z = z, true; }
    const Math::Vector<Float>& GetScaleFactor() const override { return mScale; }
    Float GetScaleFactorX() const override { return mScale.x; }
    Float GetScaleFactorY() const override { return mScale.y; }
    Float GetScaleFactorZ() const override { return mScale.z; }

    std::vector<Float> mColors[4];
    Bool mColorSet[4] = {false, false, false, false};
    Float mVolume = -1.0f;
    std::vector<Float> mBlendFactors;
    SInt32 mIndex = -1;
    Math::Vector<Float> mScale{-1.0f, -1.0f, -1.0f, -1.0f};
};
} // namespace Vesk::Testing
