#include "engine/importers/tests/importer_calls.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/importers/xml_animation.h"
#include "engine/resource/tests/kind_reader.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;
using namespace Vesk::Resource::Testing;

namespace
{
std::unique_ptr<XmlAnimation> CreateAnimation(const std::string& xml, Result& result)
{
    std::unique_ptr<IObject> object = CreateFromText(&XmlAnimation::Create, xml, IEnums::ResourceType::ANIMATION,
                                                     nullptr, "animation", "animation.xml", result);
    return std::unique_ptr<XmlAnimation>(dynamic_cast<XmlAnimation*>(object.release()));
}

std::vector<std::string> ChunkTags(const Data& file)
{
    std::vector<std::string> tags;
    for (const auto& [tag, size] : ChunkList(file))
    {
        tags.push_back(tag);
    }
    return tags;
}

// Every key record of every track of a clip, as bytes, for comparing two animations.
std::string ClipBytes(const IAnimation& animation, UInt32 clip)
{
    std::string bytes;
    const auto add = [&](const void* keys, UInt32 count, size_t size)
    {
        bytes += std::to_string(count) + ":";
        bytes.append(static_cast<const char*>(keys) == nullptr ? "" : static_cast<const char*>(keys), count * size);
    };
    add(animation.GetVisibleKeys(clip), animation.GetNumberOfVisibleKeys(clip), sizeof(BoolKey));
    add(animation.GetAlphaKeys(clip), animation.GetNumberOfAlphaKeys(clip), sizeof(FloatKey));
    add(animation.GetDiffuseColorKeys(clip), animation.GetNumberOfDiffuseColorKeys(clip), sizeof(ColorKey));
    add(animation.GetPositionKeys(clip), animation.GetNumberOfPositionKeys(clip), sizeof(VectorKey));
    add(animation.GetScaleKeys(clip), animation.GetNumberOfScaleKeys(clip), sizeof(VectorKey));
    add(animation.GetEulerRotationKeys(clip), animation.GetNumberOfEulerRotationKeys(clip), sizeof(EulerRotationKey));
    add(animation.GetAxisAngleKeys(clip), animation.GetNumberOfAxisAngleKeys(clip), sizeof(AxisAngleRotationKey));
    add(animation.GetQuaternionKeys(clip), animation.GetNumberOfQuaternionKeys(clip), sizeof(QuaternionRotationKey));
    add(animation.GetRotationZKeys(clip), animation.GetNumberOfRotationZKeys(clip), sizeof(FloatKey));
    for (UInt32 set = 0; set < animation.GetNumberOfBlendFactorTracks(); ++set)
    {
        add(animation.GetBlendFactorKeys(clip, set), animation.GetNumberOfBlendFactorKeys(clip, set), sizeof(FloatKey));
    }
    return bytes;
}
} // namespace

TEST(XmlAnimation, ClipsKeepTheirIndicesAndTheFileHoldsThemInIndexOrder)
{
    Result result;
    const auto animation = CreateAnimation(R"(<Animation startTime="5" endTime="9">
  <Clip index="2" name="brake" startTime="1" endTime="4"><AlphaKey time="1" value="0.5"/></Clip>
  <Clip index="0" name="drive" startTime="0.5" endTime="2"><VisibleKey value="true"/></Clip>
</Animation>)",
                                           result);
    ASSERT_NE(animation, nullptr) << result.GetString().Begin();
    EXPECT_TRUE(result.IsClean()) << result.GetString().Begin();
    EXPECT_EQ(animation->GetNumberOfClips(), 3u);
    EXPECT_EQ(animation->GetClip(1), nullptr);
    EXPECT_EQ(animation->GetClipIndex("brake"), 2);
    EXPECT_EQ(animation->GetAnimationKeys(),
              static_cast<UInt32>(IEnums::AnimationKey::ALPHA) | static_cast<UInt32>(IEnums::AnimationKey::VISIBLE));
    EXPECT_EQ(animation->GetVisibleKeys(0)[0].interpolation, 0u) << "visibility keys step by default";
    EXPECT_EQ(animation->GetAlphaKeys(2)[0].interpolation, 1u);
    Data file;
    ASSERT_TRUE(animation->CreateBinary(file));
    EXPECT_EQ(ChunkTags(file), (std::vector<std::string>{"HEAD", "CLIP", "CLIP"}));
    Float range[2];
    std::memcpy(range, file.GetData() + 12 + 8 + 4, sizeof(range));
    EXPECT_EQ(range[0], 0.5f);
    EXPECT_EQ(range[1], 4.0f);
}

TEST(XmlAnimation, KeysUnderTheRootFormClipZeroWithTheRootsTimes)
{
    Result result;
    const auto animation = CreateAnimation(R"(<Animation startTime="1" endTime="3" eulerRotationOrder="XYZ">
  <AlphaKey time="2" value="1"/><AlphaKey time="1" value="0"/>
  <ScalingKey scale="2" scaleY="3"/>
</Animation>)",
                                           result);
    ASSERT_NE(animation, nullptr) << result.GetString().Begin();
    ASSERT_EQ(animation->GetNumberOfClips(), 1u);
    EXPECT_EQ(animation->GetClipStartTime(0), 1.0f);
    EXPECT_EQ(animation->GetClipEndTime(0), 3.0f);
    ASSERT_EQ(animation->GetNumberOfAlphaKeys(0), 2u);
    EXPECT_EQ(animation->GetAlphaKeys(0)[0].time, 2.0f) << "keys stay in document order";
    const VectorKey& scale = animation->GetScaleKeys(0)[0];
    EXPECT_EQ((std::vector<Float>{scale.x, scale.y, scale.z}), (std::vector<Float>{2, 3, 2}));
    EXPECT_EQ(animation->GetRotationOrder(), 5u);
    Data file;
    ASSERT_TRUE(animation->CreateBinary(file));
    EXPECT_EQ(ChunkTags(file), (std::vector<std::string>{"HEAD", "ALPK", "SCLK", "ERTO"}));

    const auto empty = CreateAnimation("<Animation/>", result);
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(empty->CreateBinary(file));
    EXPECT_EQ(ChunkTags(file), (std::vector<std::string>{"HEAD"}));
}

TEST(XmlAnimation, EqualBezierParametersShareOneRecord)
{
    Result result;
    const auto animation = CreateAnimation(R"(<Animation>
  <AlphaKey interpolation="CUBIC_BEZIER"/>
  <AlphaKey time="1" interpolation="CUBIC_BEZIER"/>
  <AlphaKey time="2" interpolation="CUBIC_BEZIER" startWeight="0.3" endDelta="1"/>
  <PositionKey interpolation="CUBIC_BEZIER" startWeight="0.3"/>
</Animation>)",
                                           result);
    ASSERT_NE(animation, nullptr) << result.GetString().Begin();
    const FloatKey* alpha = animation->GetAlphaKeys(0);
    EXPECT_EQ((std::vector<UInt32>{alpha[0].interpolation, alpha[1].interpolation, alpha[2].interpolation}),
              (std::vector<UInt32>{38, 38, 294}));
    EXPECT_EQ(animation->GetNumberOfCubicBezierParameters(), 2u);
    EXPECT_EQ(animation->GetCubicBezierParameters(1)->startWeight, 0.3f);
    EXPECT_EQ(animation->GetPositionKeys(0)[0].interpolation, 1u);
    ASSERT_EQ(result.GetNumberOfWarnings(), 1u);
    EXPECT_EQ(result.GetWarningText(0), "Line 5, unknown attribute \"startWeight\"");
}

TEST(XmlAnimation, RotationKeysTakeOneOfThreeForms)
{
    struct Case
    {
        const char* what;
        const char* attributes;
        AnimationTrack track;
        std::vector<Float> values; // the record after time and interpolation
    };
    const Float third = 1.0f / std::sqrt(10.0f);
    const Case cases[] = {
        {"a rotation order alone", R"(rotationOrder="XYZ")", AnimationTrack::EULER_ROTATION, {0, 0, 0, 7e-45f}},
        {"degrees", R"(angleZ="90d")", AnimationTrack::EULER_ROTATION, {0, 0, 1.5707964f, 0}},
        {"an angle alone", R"(angle="1")", AnimationTrack::AXIS_ANGLE, {0, 0, -1, 1}},
        {"an axis along y", R"(axisY="2" axisZ="0")", AnimationTrack::AXIS_ANGLE, {0, 1, 0, 0}},
        {"the default z in the axis", R"(axisX="3")", AnimationTrack::AXIS_ANGLE, {3 * third, 0, -third, 0}},
        {"a quaternion as given", R"(quatI="1")", AnimationTrack::QUATERNION, {1, 1, 0, 0}},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            Result result;
            const auto animation = CreateAnimation(
                std::string("<Animation><RotationKey time=\"2\" ") + c.attributes + "/></Animation>", result);
            ASSERT_NE(animation, nullptr) << result.GetString().Begin();
            const AnimationClip* clip = animation->GetClip(0);
            ASSERT_EQ(clip->keyCounts[static_cast<UInt32>(c.track)], 1u);
            std::vector<Float> values(c.values.size());
            std::memcpy(values.data(), static_cast<const UInt8*>(clip->keys[static_cast<UInt32>(c.track)]) + 8,
                        4 * values.size());
            for (size_t i = 0; i < values.size(); ++i)
            {
                EXPECT_NEAR(values[i], c.values[i], 1e-6f) << i;
            }
            EXPECT_EQ(animation->GetAnimationKeys(), static_cast<UInt32>(IEnums::AnimationKey::ROTATION));
        });
}

TEST(XmlAnimation, MistakesAreReportedAndFailTheImport)
{
    struct Case
    {
        const char* what;
        const char* body;
        std::vector<std::string> errors; // before the parser's own "Failed, ..."
    };
    const Case cases[] = {
        {"a clip after root keys",
         R"(<AlphaKey/><Clip index="0"/>)",
         {"Cannot have both clips and animation keys at root level."}},
        {"a root key after a clip",
         R"(<Clip index="5"/><AlphaKey/>)",
         {"Cannot have both clips and animation keys at root level."}},
        {"a clip without index", R"(<Clip name="a"/>)", {"Must specify 'index' attribute in clip."}},
        {"a clip index used twice", R"(<Clip index="1"/><Clip index="1"/>)", {"Duplicate clip index."}},
        {"a clip index beyond the limit", R"(<Clip index="70000"/>)", {"Clip index 70000 is too large."}},
        {"no rotation form",
         R"(<RotationKey time="1"/>)",
         {"Rotation key must have either euler angle or axis/angle or quaternion parameters"}},
        {"two rotation forms",
         R"(<RotationKey angleX="1" quatR="1"/>)",
         {"Rotation key must have either euler angle or axis/angle or quaternion parameters"}},
        {"forms mixed in a clip",
         R"(<RotationKey angle="1"/><RotationKey angleX="1"/>)",
         {"Cannot add euler rotation key, animation already contains axis/angle keys"}},
        {"an unknown interpolation",
         R"(<AlphaKey interpolation="WOBBLY"/>)",
         {"Failed to get enum value for name 'WOBBLY'"}},
        {"an unknown key", R"(<WobbleKey/>)", {}},
    };
    TestSupport::ForEachCase(
        cases,
        [](const Case& c)
        {
            Result result;
            EXPECT_EQ(CreateAnimation(std::string("<Animation>") + c.body + "</Animation>", result), nullptr);
            std::vector<std::string> errors = ErrorTexts(result);
            ASSERT_EQ(errors.size(), c.errors.size() + 1) << result.GetString().Begin();
            EXPECT_EQ(errors.back().rfind("Failed, XML parse error line 1: parsing tag <", 0), 0u);
            errors.pop_back();
            EXPECT_EQ(errors, c.errors);
        });
}

TEST(XmlAnimation, ItsNativeFormReadsBackKeyForKey)
{
    ImporterEngine engine;
    Result result;
    const auto animation = CreateAnimation(R"(<Animation eulerRotationOrder="YXZ">
  <Clip index="1" name="turn" startTime="0" endTime="2">
    <RotationKey time="0" angleY="0"/><RotationKey time="2" angleY="180d" interpolation="EASE_IN"/>
    <PositionKey time="1" posX="1" posY="2" posZ="3"/>
    <DiffuseColorKey color="1f,0f,0f,0.5f"/>
    <BlendFactorKey keySet="3" value="0.25" interpolation="CUBIC_BEZIER" endWeight="2"/>
  </Clip>
  <Clip index="0"><RotationKey quatJ="1"/><RotationZKey value="1.5"/><VisibleKey value="true"/></Clip>
</Animation>)",
                                           result);
    ASSERT_NE(animation, nullptr) << result.GetString().Begin();
    EXPECT_EQ(animation->GetNumberOfBlendFactorTracks(), 4u);
    Data file;
    ASSERT_TRUE(animation->CreateBinary(file));
    IObject* native = engine.ReadNative("a", "a.vani", file, result);
    ASSERT_NE(native, nullptr) << result.GetString().Begin();
    const IAnimation& copy = *dynamic_cast<const IAnimation*>(native);
    EXPECT_EQ(copy.GetRotationOrder(), animation->GetRotationOrder());
    EXPECT_EQ(copy.GetAnimationKeys(), animation->GetAnimationKeys());
    EXPECT_EQ(copy.GetClipIndex("turn"), 1);
    EXPECT_EQ(copy.GetNumberOfCubicBezierParameters(), 1u);
    for (UInt32 clip = 0; clip < 2; ++clip)
    {
        EXPECT_EQ(ClipBytes(copy, clip), ClipBytes(*animation, clip)) << clip;
    }
    engine.DestroyNative(native);
}
