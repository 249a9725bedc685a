// The property definitions: the index and default value that constructors, property tables and attribute tables
// share.
#include "engine/reflection/properties_animation.h"
#include "engine/reflection/properties_camera.h"
#include "engine/reflection/properties_geometry.h"
#include "engine/reflection/properties_material.h"
#include "engine/reflection/properties_physics.h"
#include "engine/reflection/properties_structural.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <numbers>

using namespace Vesk;
using namespace Vesk::Graph;

namespace
{
UInt32 Bits(Float value)
{
    UInt32 bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

TEST(PropertyDefinition, AccessorsReturnOneRecordWithItsIndex)
{
    EXPECT_EQ(&TransformProperties::GetMatrixPropertyDefinition(), &TransformProperties::GetMatrixPropertyDefinition());
    EXPECT_EQ(&LightProperties::GetColorsPropertyDefinition(), &LightProperties::GetColorsPropertyDefinition());
    EXPECT_EQ(NodeProperties::GetIdPropertyDefinition().index, 0);
    EXPECT_EQ(TransformProperties::GetAnglePropertyDefinition().index, 4);
    EXPECT_EQ(TextGeometryProperties::GetScaleFactorPropertyDefinition().index, 20);
    EXPECT_EQ(MaterialProperties::GetTextureStagesPropertyDefinition().index, 45);
    EXPECT_EQ(PlaneSequenceGeometryProperties::GetRectangleNamePropertyDefinition().index, 20);
    EXPECT_EQ(TextGeometryProperties::PropertyCount, 45);
}

// Bit 0x2 of the node flags is set by no attribute but is part of the default.
TEST(PropertyDefinition, NodeFlagsDefaultHoldsActiveVisibleAndBitTwo)
{
    EXPECT_EQ(NodeProperties::GetFlagsPropertyDefinition().defaultValue, 0x8u | 0x10u | 0x2u);
}

TEST(PropertyDefinition, SpecialFloatDefaultsAreExactIeeeValues)
{
    EXPECT_EQ(Bits(BodyProperties::GetMassPropertyDefinition().defaultValue), 0x7FC00000u);
    EXPECT_EQ(Bits(BodyProperties::GetInverseMassPropertyDefinition().defaultValue), 0x7FC00000u);
    EXPECT_EQ(Bits(TransformProperties::GetAnglePropertyDefinition().defaultValue), 0x7FC00000u);
    EXPECT_EQ(Bits(HingeJointProperties::GetMinHingeAnglePropertyDefinition().defaultValue), 0xFF800000u);
    EXPECT_EQ(Bits(HingeJointProperties::GetMaxHingeAnglePropertyDefinition().defaultValue), 0x7F800000u);
    EXPECT_EQ(LightProperties::GetAttenuationPropertyDefinition().defaultValue.w, FLT_MAX);
}

// Decimal defaults are the Floats nearest to the decimals, as the compiler rounds the reference values.
TEST(PropertyDefinition, FloatDefaultsAreTheNearestSinglePrecisionValues)
{
    EXPECT_EQ(ContactProperties::GetBounceThresholdPropertyDefinition().defaultValue, static_cast<Float>(0.1));
    EXPECT_EQ(ContactProperties::GetSlipPropertyDefinition().defaultValue, static_cast<Float>(1e-5));
    EXPECT_EQ(AudioSequenceProperties::GetMaxDistancePropertyDefinition().defaultValue, static_cast<Float>(1e37));
    EXPECT_EQ(LightProperties::GetSpotCutoffAnglePropertyDefinition().defaultValue,
              static_cast<Float>(std::numbers::pi / 2.0));
}

TEST(PropertyDefinition, MatricesDefaultToTheIdentityOfTheIdentityConstructor)
{
    for (const Matrix* matrix : {&TransformProperties::GetMatrixPropertyDefinition().defaultValue,
                                 &BoneProperties::GetOffsetMatrixPropertyDefinition().defaultValue})
    {
        EXPECT_EQ(matrix->GetFlags(), 0x100);
        for (UInt32 i = 0; i < 16; ++i)
        {
            EXPECT_EQ(matrix->GetValues()[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
        }
    }
}

// The two mask defaults keep their numbers although the enum they are typed with names neither.
TEST(PropertyDefinition, MaterialMaskDefaultsKeepTheirNumbers)
{
    EXPECT_EQ(static_cast<UInt32>(MaterialProperties::GetDepthBufferMaskPropertyDefinition().defaultValue), 1u);
    EXPECT_EQ(static_cast<UInt32>(MaterialProperties::GetStencilBufferMaskPropertyDefinition().defaultValue), 255u);
    EXPECT_EQ(MaterialProperties::GetColorBufferMaskPropertyDefinition().defaultValue, IEnums::ColorBufferMask::ALL);
}

TEST(PropertyDefinition, ListsHoldEveryElement)
{
    const auto& function = WaveUniformTimeControllerProperties::GetFunctionPropertyDefinition().defaultValue;
    EXPECT_EQ(function.size(), 32u);
    for (IEnums::Waveform waveform : function)
    {
        EXPECT_EQ(waveform, IEnums::Waveform::NONE);
    }
    for (Float offset : WaveUniformTimeControllerProperties::GetOffsetPropertyDefinition().defaultValue)
    {
        EXPECT_EQ(offset, 0.0f);
    }
    const auto& constants = VariableProperties::GetInputConstantsPropertyDefinition().defaultValue;
    EXPECT_EQ(constants.size(), 16u);
    for (const String& constant : constants)
    {
        EXPECT_EQ(constant.GetLength(), 0);
    }
    for (SInt32 index : ButtonProperties::GetStateChildIndicesPropertyDefinition().defaultValue)
    {
        EXPECT_EQ(index, -1);
    }

    // Light keeps four colours although only the first three have attributes.
    const auto& colors = LightProperties::GetColorsPropertyDefinition().defaultValue;
    const Float expected[4][4] = {{0.2f, 0.2f, 0.2f, 1.0f}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(colors[i].red, expected[i][0]);
        EXPECT_EQ(colors[i].green, expected[i][1]);
        EXPECT_EQ(colors[i].blue, expected[i][2]);
        EXPECT_EQ(colors[i].alpha, expected[i][3]);
    }
    const auto& positions = JointProperties::GetBodyPositionsPropertyDefinition().defaultValue;
    EXPECT_EQ(positions[1].w, 1.0f);
    EXPECT_EQ(positions[1].x, 0.0f);
}

// Defaults that are compile-time constants can be used in constant expressions, so constructors pay nothing.
TEST(PropertyDefinition, ConstantDefinitionsNeedNoConstruction)
{
    constexpr PropertyList<SInt32, 4> indices = MakePropertyList<SInt32, 4>(-1);
    static_assert(indices[3] == -1);
    constexpr PropertyList<Float, 2> coords = MakePropertyList<Float, 2>(0.0f, 1.0f);
    static_assert(coords[0] == 0.0f && coords[1] == 1.0f);
    static_assert(PlaneGeometryProperties::TexCoordsX2Index == 13);
    SUCCEED();
}
} // namespace
