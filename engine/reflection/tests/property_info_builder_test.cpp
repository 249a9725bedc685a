// The text forms of default values and the fields of descriptors made from definitions.
#include "engine/reflection/property_info_builder.h"
#include "testing/comma_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

using namespace Vesk;

namespace
{
using Semantic = IEnums::PropertySemantic;

std::string Texts(const PropertyInfo& info)
{
    std::string joined;
    for (const Array<String>& element : info.defaults)
    {
        joined += joined.empty() ? "" : " / ";
        for (SInt32 i = 0; i < element.GetCount(); ++i)
        {
            joined += (i == 0 ? "" : ",") + std::string(element[i].Begin());
        }
    }
    return joined;
}

template <typename T> std::string TextOf(const T& value, Semantic semantic = Semantic::VALUE)
{
    return Texts(PropertyInfoBuilder::Build(PropertyDefinition<T>{0, value}, semantic, 1, 1));
}

TEST(PropertyInfoBuilder, ScalarTexts)
{
    EXPECT_EQ(TextOf<Bool>(true), "true");
    EXPECT_EQ(TextOf<Bool>(false), "false");
    EXPECT_EQ(TextOf<SInt32>(-1), "-1");
    EXPECT_EQ(TextOf<UInt32>(0xFFFFFFFFu), "4294967295");
    EXPECT_EQ(TextOf<UInt32>(0xFFFFFFFFu, Semantic::MASK), "4294967295");
    EXPECT_EQ(TextOf<Float>(1.0f), "1.000000");
    EXPECT_EQ(TextOf<Float>(0.25f), "0.250000");
    EXPECT_EQ(TextOf<Float>(0.0f, Semantic::ANGLE), "0.000000rad");
    EXPECT_EQ(TextOf<Float>(1.5707964f, Semantic::ANGLE), "1.570796rad");
    EXPECT_EQ(TextOf<Float>(std::nanf(""), Semantic::ANGLE), "nanrad");
    EXPECT_EQ(TextOf<Float>(-INFINITY, Semantic::ANGLE), "-infrad");
    EXPECT_EQ(TextOf<Float>(1e37f), "9999999933815812510711506376257961984.000000");
    EXPECT_EQ(TextOf<Double>(0.5), "0.500000");
    EXPECT_EQ(TextOf<String>(String()), "");
}

TEST(PropertyInfoBuilder, CompoundTexts)
{
    EXPECT_EQ(TextOf(Color(1.0f, 1.0f, 1.0f, 1.0f)), "255i, 255i, 255i, 255i");
    EXPECT_EQ(TextOf(Color(0.0f, 0.0f, 0.0f, 0.0f)), "0i, 0i, 0i, 0i");
    EXPECT_EQ(TextOf(Color(0.2f, 0.2f, 0.2f, 1.0f)), "51i, 51i, 51i, 255i");
    EXPECT_EQ(TextOf(Graph::Vector(0.0f, 0.0f, 1.0f, 0.0f)), "0.000000,0.000000,1.000000,0.000000");
    EXPECT_EQ(TextOf(Graph::Vector(0.0f, 0.0f, 0.0f, 0.0f), Semantic::ANGLE),
              "0.000000rad,0.000000rad,0.000000rad,0.000000rad");
    Graph::Matrix translated;
    translated.Set(0, 3, 2.0f); // row 0, column 3: storage index 12
    EXPECT_EQ(TextOf(translated), "1.000000,0.000000,0.000000,0.000000,0.000000,1.000000,0.000000,0.000000,"
                                  "0.000000,0.000000,1.000000,0.000000,2.000000,0.000000,0.000000,1.000000");
}

TEST(PropertyInfoBuilder, EnumValuesAreNamedByTheirFirstRow)
{
    // LEFT and NEGATIVE share a value; the first row names it.
    EXPECT_EQ(TextOf(IEnums::AlignmentX::NEGATIVE), "LEFT");
    EXPECT_EQ(TextOf(IEnums::ColorBufferMask::ALL), "ALL");
    // A value without a row gives the empty text, not digits.
    EXPECT_EQ(TextOf(static_cast<IEnums::ColorBufferMask>(255)), "");
    // Flag sets are numbers.
    EXPECT_EQ(TextOf(IEnums::TraversalState::AUTO, Semantic::MASK), "2147483648");

    const PropertyInfo info = PropertyInfoBuilder::Build(
        PropertyDefinition<IEnums::AlignmentX>{3, IEnums::AlignmentX::CENTER}, Semantic::VALUE, 1, 1);
    EXPECT_EQ(info.typeName, "Vesk::IEnums::AlignmentX");
    EXPECT_EQ(info.enumObject, &IEnums::GetEnum<IEnums::AlignmentX>());
    EXPECT_EQ(info.index, 3);
}

TEST(PropertyInfoBuilder, DescriptorShapes)
{
    const struct
    {
        PropertyInfo info;
        const char* typeName;
        SInt32 componentCount;
        SInt32 minCount;
        SInt32 maxCount;
        SInt32 required;
        SInt32 elements;
    } cases[] = {
        {PropertyInfoBuilder::Build(PropertyDefinition<Graph::Vector>{0, Graph::Vector(0, 0, 0, 0)}, Semantic::VALUE, 1,
                                    1),
         "Vesk::Graph::Vector", 4, 1, 1, 0, 1},
        {PropertyInfoBuilder::Build(PropertyDefinition<Graph::Matrix>{0, Graph::Matrix()}, Semantic::VALUE, 1, 1),
         "Vesk::Graph::Matrix", 16, 1, 1, 0, 1},
        {PropertyInfoBuilder::Build(PropertyDefinition<Color>{0, Color(1, 1, 1, 1)}, Semantic::VALUE, 1, 1),
         "Vesk::Color", 1, 1, 1, 0, 1},
        {PropertyInfoBuilder::Build(PropertyDefinition<PropertyList<Float, 32>>{0, MakePropertyList<Float, 32>(0.0f)},
                                    Semantic::VALUE, 0, 32),
         "Vesk::Float", 1, 0, 32, 0, 32},
        {PropertyInfoBuilder::Build(PropertyDefinition<NodeTargetProperty<Graph::ITexture>>{0, {}}, Semantic::OBJECT, 0,
                                    1),
         "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ITexture>", 1, 0, 1, 0, 0},
        {PropertyInfoBuilder::Build(PropertyDefinition<NodeTargetProperty<Graph::ITexture>>{0, {}}, Semantic::OBJECT, 1,
                                    1),
         "Vesk::Graph::IGenericNodeTarget<Vesk::Graph::ITexture>", 1, 1, 1, 1, 0},
        {PropertyInfoBuilder::Build(PropertyDefinition<ResourceTargetProperty<Resource::IImage>>{0, {}},
                                    Semantic::OBJECT, 0, 6),
         "Vesk::Graph::IGenericResourceTarget<Vesk::Resource::IImage>", 1, 0, 6, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typeName);
        EXPECT_EQ(c.info.typeName, c.typeName);
        EXPECT_EQ(c.info.componentCount, c.componentCount);
        EXPECT_EQ(c.info.minCount, c.minCount);
        EXPECT_EQ(c.info.maxCount, c.maxCount);
        EXPECT_EQ(c.info.defaultCount, c.maxCount);
        EXPECT_EQ(c.info.required, c.required);
        EXPECT_EQ(c.info.defaults.GetCount(), c.elements);
        EXPECT_EQ(c.info.enumObject, nullptr);
    }
}

// Default texts are file texts: a comma locale does not change them.
TEST(PropertyInfoBuilder, TextsIgnoreTheNumericLocale)
{
    const TestSupport::CommaLocale comma;
    const std::string text = TextOf<Float>(0.5f);
    if (!comma.Active())
    {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    EXPECT_EQ(text, "0.500000");
}
} // namespace
