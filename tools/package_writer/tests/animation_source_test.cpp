// The XML source of animations: a document with every kind of track becomes the ANIM file the engine reads back,
// and each kind of mistake in a source is refused with its line.
#include "engine/resource/native_animation.h"
#include "tools/package_writer/animation_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
struct Converted
{
    Data file;
    std::unique_ptr<IObject> object;
    std::string error;
    const IAnimation* operator->() const { return dynamic_cast<const IAnimation*>(object.get()); }
};

Converted Convert(const std::string& xml)
{
    Converted converted;
    if (AnimationSource::Convert(ConstData(xml.data(), xml.size()), String("walk.xml"), converted.file,
                                 converted.error))
    {
        Bool releasable = false;
        Result result;
        converted.object.reset(NativeAnimation::Create(nullptr, nullptr, IEnums::ResourceType::ANIMATION, nullptr,
                                                       String("walk"), String(), IEnums::FileCategory::ROOT,
                                                       converted.file, releasable, result));
        EXPECT_NE(converted.object, nullptr) << result.GetErrorsString().Begin();
    }
    return converted;
}
} // namespace

TEST(AnimationSource, ClipsTracksAndInterpolationsReachTheNativeFile)
{
    const Converted a = Convert(R"(<?xml version="1.0"?>
<animation rotationOrder="XYZ">
  <clip index="1" name="wave" start="0.5" end="2">
    <key track="visible" time="0" value="true"/>
    <key track="index" time="0" value="3" interpolation="EASE_IN"/>
    <key track="alpha" time="0" value="0" interpolation="CUBIC_BEZIER" startWeight="0.25" endWeight="-0.25"/>
    <key track="alpha" time="1" value="1"/>
    <key track="diffuseColor" time="0" red="1" green="0.5" blue="0.25" alpha="1"/>
    <key track="position" time="0" x="1" y="2" z="3"/>
    <key track="scaleY" time="0" value="2"/>
    <key track="eulerRotation" time="0" x="0.1" y="0.2" z="0.3" rotationOrder="YXZ"/>
    <key track="rotationZ" time="0.5" value="1.5"/>
    <key track="blendFactor" blendIndex="2" time="0" value="0.75"/>
  </clip>
  <clip index="0" name="rest"/>
</animation>)");
    ASSERT_TRUE(a.error.empty()) << a.error;
    ASSERT_NE(a.object, nullptr);
    EXPECT_EQ(a->GetRotationOrder(), 5u);
    EXPECT_EQ(a->GetNumberOfClips(), 2u);
    EXPECT_EQ(a->GetClipIndex("wave"), 1);
    EXPECT_EQ(a->GetClipStartTime(1), 0.5f);
    EXPECT_EQ(a->GetClipEndTime(1), 2.0f);
    EXPECT_STREQ(a->GetClipName(0), "rest");
    ASSERT_EQ(a->GetNumberOfVisibleKeys(1), 1u);
    EXPECT_EQ(a->GetVisibleKeys(1)->value, 1);
    EXPECT_EQ(a->GetVisibleKeys(1)->interpolation, 0u) << "bool keys step by default";
    EXPECT_EQ(a->GetIndexKeys(1)->interpolation, 2u);
    EXPECT_EQ(a->GetIndexKeys(1)->value, 3);
    ASSERT_EQ(a->GetNumberOfAlphaKeys(1), 2u);
    EXPECT_EQ(a->GetAlphaKeys(1)[0].interpolation, 38u) << "the first set, index 0";
    EXPECT_EQ(a->GetAlphaKeys(1)[1].interpolation, 1u);
    ASSERT_EQ(a->GetNumberOfCubicBezierParameters(), 1u);
    EXPECT_EQ(a->GetCubicBezierParameters(0)->startWeight, 0.25f);
    EXPECT_EQ(a->GetCubicBezierParameters(0)->endDelta, 0.0f);
    EXPECT_EQ(a->GetDiffuseColorKeys(1)->blue, 0.25f);
    EXPECT_EQ(a->GetPositionKeys(1)->z, 3.0f);
    EXPECT_EQ(a->GetScaleYKeys(1)->value, 2.0f);
    EXPECT_EQ(a->GetEulerRotationKeys(1)->rotationOrder, 3u);
    EXPECT_EQ(a->GetEulerRotationKeys(1)->angleY, 0.2f);
    EXPECT_EQ(a->GetRotationZKeys(1)->time, 0.5f);
    EXPECT_EQ(a->GetNumberOfBlendFactorTracks(), 3u);
    EXPECT_EQ(a->GetBlendFactorKeys(1, 2)->value, 0.75f);
}

TEST(AnimationSource, RootKeysAndTheOtherRotationForms)
{
    const Converted axis = Convert(R"(<animation start="0" end="4">
  <key track="axisAngle" time="0" x="0" y="0" z="1" angle="1.5"/>
  <key track="axisAngle" time="4" x="0" y="1" z="0" angle="0" interpolation="CONSTANT"/>
</animation>)");
    ASSERT_TRUE(axis.error.empty()) << axis.error;
    EXPECT_EQ(axis->GetNumberOfClips(), 1u);
    EXPECT_EQ(axis->GetClipEndTime(0), 4.0f);
    ASSERT_EQ(axis->GetNumberOfAxisAngleKeys(0), 2u);
    EXPECT_EQ(axis->GetAxisAngleKeys(0)[1].interpolation, 0u);
    EXPECT_EQ(axis->GetAxisAngleKeys(0)[0].angle, 1.5f);

    const Converted quaternion = Convert(R"(<animation>
  <key track="quaternion" time="0" r="1" i="0" j="0" k="0"/>
</animation>)");
    ASSERT_TRUE(quaternion.error.empty()) << quaternion.error;
    EXPECT_EQ(quaternion->GetQuaternionKeys(0)->r, 1.0f);
}

TEST(AnimationSource, MistakesNameTheirLine)
{
    struct Case
    {
        const char* what;
        const char* xml;
        const char* message;
    };
    const Case cases[] = {
        {"another root", "<graph/>", "parsing tag <graph>"},
        {"unknown track", "<animation>\n<key track=\"colour\" time=\"0\" value=\"1\"/></animation>",
         "line 2: unknown track 'colour'"},
        {"misspelt attribute", "<animation>\n\n<key track=\"alpha\" time=\"0\" vlaue=\"1\"/></animation>",
         "line 3: missing attribute value"},
        {"extra attribute", "<animation><key track=\"alpha\" time=\"0\" value=\"1\" colour=\"2\"/></animation>",
         "unknown attribute colour"},
        {"number that does not convert", "<animation><key track=\"alpha\" time=\"soon\" value=\"1\"/></animation>",
         "soon"},
        {"unknown interpolation",
         "<animation><key track=\"alpha\" time=\"0\" value=\"1\" interpolation=\"WOBBLE\"/></animation>", "WOBBLE"},
        {"keys out of order",
         "<animation><key track=\"alpha\" time=\"1\" value=\"1\"/><key track=\"alpha\" time=\"0\" value=\"1\"/>"
         "</animation>",
         "key out of time order"},
        {"bezier on a vector track",
         "<animation><key track=\"position\" time=\"0\" x=\"1\" y=\"1\" z=\"1\" interpolation=\"CUBIC_BEZIER\"/>"
         "</animation>",
         "an interpolation its track does not take"},
        {"clip without index", "<animation><clip name=\"a\"/></animation>", "missing attribute index"},
        {"duplicate clip index", "<animation><clip index=\"1\"/><clip index=\"1\"/></animation>",
         "clip index 1 is taken"},
        {"root keys beside clips",
         "<animation><clip index=\"1\"/><key track=\"alpha\" time=\"0\" value=\"1\"/></animation>",
         "keys outside clips"},
        {"clip inside a clip", "<animation><clip index=\"1\"><clip index=\"2\"/></clip></animation>",
         "unexpected element <clip>"},
        {"two rotation forms",
         "<animation><clip index=\"0\"><key track=\"quaternion\" time=\"0\" r=\"1\" i=\"0\" j=\"0\" k=\"0\"/></clip>"
         "<clip index=\"1\"><key track=\"eulerRotation\" time=\"0\" x=\"1\" y=\"0\" z=\"0\"/></clip></animation>",
         "more than one rotation form"},
        {"not XML", "<animation>", "walk.xml"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Converted converted = Convert(c.xml);
        EXPECT_EQ(converted.object, nullptr);
        EXPECT_NE(converted.error.find(c.message), std::string::npos) << converted.error;
    }
}
