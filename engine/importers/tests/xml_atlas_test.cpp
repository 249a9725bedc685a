#include "engine/importers/tests/importer_calls.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/importers/xml_atlas.h"
#include "engine/resource/i_atlas.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;
using namespace Vesk::Resource::Testing;

namespace
{
std::unique_ptr<IObject> CreateAtlas(const std::string& xml, Result& result)
{
    return CreateFromText(&XmlAtlas::Create, xml, IEnums::ResourceType::DEFAULT, nullptr, "atlas", "atlas.xml", result);
}

std::vector<Float> Edges(const IRectangle& r)
{
    return {r.GetTexCoordX1(), r.GetTexCoordY1(), r.GetTexCoordX2(), r.GetTexCoordY2(),
            r.GetCoordX1(),    r.GetCoordY1(),    r.GetCoordX2(),    r.GetCoordY2()};
}

} // namespace

TEST(XmlAtlas, EdgesComeFromCornersSizesAndOffsets)
{
    struct Case
    {
        const char* what;
        const char* attributes;
        std::vector<Float> edges; // texX1, texY1, texX2, texY2, X1, Y1, X2, Y2
    };
    const char* const tex = R"(texCoordOffsetX="0.5" texCoordSizeX="1" texCoordOffsetY="0.5" texCoordSizeY="1")";
    const Case cases[] = {
        {"corner and size",
         R"(texCoordX1="0" texCoordSizeX="0.5" texCoordY1="0" texCoordY2="0.25")",
         {0, 0, 0.5f, 0.25f, -0.5f, 0.5f, 0.5f, -0.5f}},
        {"far corner and size",
         R"(texCoordX2="0.5" texCoordSizeX="0.25" texCoordOffsetY="0.5" texCoordSizeY="0.25")",
         {0.25f, 0.375f, 0.5f, 0.625f, -0.5f, 0.5f, 0.5f, -0.5f}},
        {"upper geometry corner and size", R"(coordY1="10" coordSizeY="4")", {0, 0, 1, 1, -0.5f, 10, 0.5f, 6}},
        {"lower geometry corner and size", R"(coordY2="6" coordSizeY="4")", {0, 0, 1, 1, -0.5f, 10, 0.5f, 6}},
        {"geometry offset and size",
         R"(coordOffsetY="2" coordSizeY="4" coordX1="1" coordX2="3")",
         {0, 0, 1, 1, 1, 4, 3, 0}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 const std::string own = c.attributes;
                                 const std::string xml =
                                     "<Atlas><Rectangle " + own +
                                     (own.find("texCoord") == std::string::npos ? " " + std::string(tex) : "") +
                                     "/></Atlas>";
                                 Result result;
                                 const auto atlas = CreateAtlas(xml, result);
                                 ASSERT_NE(atlas, nullptr) << result.GetString().Begin();
                                 EXPECT_EQ(Edges(*dynamic_cast<const IAtlas*>(atlas.get())->GetRectangle(0)), c.edges);
                             });
}

TEST(XmlAtlas, EveryRuleThatFailsReportsOnceAndTheRectangleFails)
{
    struct Case
    {
        const char* what;
        const char* attributes;
        std::vector<std::string> messages;
    };
    const char* const texOk = R"(texCoordX1="0" texCoordX2="1" texCoordY1="0" texCoordY2="1")";
    const Case cases[] = {
        {"no texture attributes",
         "",
         {"Must specify both texCoordSizeX and texCoordOffsetX for a rectangle without texCoordX1 and texCoordX2",
          "Must specify both texCoordSizeY and texCoordOffsetY for a rectangle without texCoordY1 and texCoordY2"}},
        {"corner, far corner and size",
         R"(texCoordX1="0" texCoordX2="1" texCoordSizeX="1" texCoordY1="0" texCoordY2="1")",
         {"Cannot specify both texCoordX2 and texCoordSizeX for a rectangle with texCoordX1"}},
        {"a corner alone",
         R"(texCoordX1="0" texCoordY1="0" texCoordY2="1")",
         {"Must either specify texCoordX2 or texCoordSizeX for a rectangle with texCoordX1"}},
        {"a far corner without size",
         R"(texCoordX1="0" texCoordX2="1" texCoordY2="1")",
         {"Must specify texCoordSizeY for a rectangle with texCoordY2"}},
        {"a geometry offset beside a corner",
         R"(coordX1="0" coordSizeX="1" coordOffsetX="0")",
         {"Cannot specify coordOffsetX together with coordX1"}},
        {"a geometry offset beside the far corner",
         R"(coordY2="0" coordSizeY="1" coordOffsetY="0")",
         {"Cannot specify coordOffsetY together with coordY2"}},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 const std::string own = c.attributes;
                                 const std::string xml = "<Atlas>\n<Rectangle " + own +
                                                         (own.find("texCoord") == std::string::npos &&
                                                                  !c.messages[0].starts_with("Must specify both")
                                                              ? " " + std::string(texOk)
                                                              : "") +
                                                         "/></Atlas>";
                                 Result result;
                                 EXPECT_EQ(CreateAtlas(xml, result), nullptr);
                                 std::vector<std::string> messages;
                                 for (UInt32 i = 0; i < result.GetNumberOfErrors(); ++i)
                                 {
                                     messages.push_back(result.GetErrorText(i).Begin());
                                 }
                                 ASSERT_EQ(messages.size(), c.messages.size() + 1);
                                 messages.pop_back();
                                 EXPECT_EQ(messages, c.messages);
                                 EXPECT_EQ(std::string(result.GetErrorText(result.GetNumberOfErrors() - 1).Begin())
                                               .rfind("Failed, XML parse error line 2: parsing tag <Rectangle>", 0),
                                           0u);
                             });
}

TEST(XmlAtlas, NamesSlotsAndSizesAreKeptAndWrittenAsRectangleInfo)
{
    Result result;
    const auto atlas = CreateAtlas(R"(<Atlas textureSizeX="256" textureSizeY="128">
  <Rectangle texCoordX1="0" texCoordX2="1" texCoordY1="0" texCoordY2="1"/>
  <Rectangle texCoordX1="0" texCoordX2="1" texCoordY1="0" texCoordY2="1" materialSlot="0"/>
  <Rectangle texCoordX1="0" texCoordX2="1" texCoordY1="0" texCoordY2="1" name="A" textureSlots="3,4"/>
  <Rectangle texCoordX1="0" texCoordX2="1" texCoordY1="0" texCoordY2="1" name="A" textureSizeX="8"/>
</Atlas>)",
                                   result);
    ASSERT_NE(atlas, nullptr) << result.GetString().Begin();
    const IAtlas& rectangles = *dynamic_cast<const IAtlas*>(atlas.get());
    EXPECT_EQ(rectangles.GetTextureSizeX(), 256u);
    EXPECT_EQ(rectangles.GetNumberOfRectangles(), 4u);
    EXPECT_EQ(rectangles.GetRectangleIndex("A"), 2);
    EXPECT_EQ(rectangles.GetTextureSlot(2), 3);
    EXPECT_EQ(rectangles.GetTextureSlot(0), -1);
    EXPECT_EQ(rectangles.GetMaterialSlot(1), 0);
    EXPECT_EQ(rectangles.GetRectangleTextureSizeX(3), 8u);

    Data file;
    ASSERT_TRUE(atlas->CreateBinary(file));
    EXPECT_EQ(ChunkList(file), (std::vector<std::pair<std::string, UInt32>>{
                                   {"HEAD", 12}, {"RECT", 8 + 4 * 32}, {"RINF", 32}, {"RINF", 36}, {"RINF", 36}}));

    Data empty;
    const auto none = CreateAtlas("<Atlas/>", result);
    ASSERT_TRUE(none->CreateBinary(empty));
    EXPECT_EQ(ChunkList(empty), (std::vector<std::pair<std::string, UInt32>>{{"HEAD", 12}, {"RECT", 8}}));
}

TEST(XmlAtlas, ItsNativeFormReadsBackTheSameRectangles)
{
    ImporterEngine engine;
    Result result;
    const auto atlas = CreateAtlas(R"(<Atlas textureSizeX="64" textureSizeY="32">
  <Rectangle name="wheel" texCoordOffsetX="0.25" texCoordSizeX="0.5" texCoordY1="0" texCoordSizeY="1"
             coordX1="-2" coordX2="2" parametersSlot="1"/>
  <Rectangle texCoordX2="1" texCoordSizeX="0.5" texCoordY2="1" texCoordSizeY="0.5" coordY1="3" coordSizeY="6"/>
</Atlas>)",
                                   result);
    ASSERT_NE(atlas, nullptr) << result.GetString().Begin();
    Data file;
    ASSERT_TRUE(atlas->CreateBinary(file));
    IObject* native = engine.ReadNative("atlas", "atlas.vatl", file, result);
    ASSERT_NE(native, nullptr) << result.GetString().Begin();
    const IAtlas& copy = *dynamic_cast<const IAtlas*>(native);
    const IAtlas& original = *dynamic_cast<const IAtlas*>(atlas.get());
    ASSERT_EQ(copy.GetNumberOfRectangles(), 2u);
    for (UInt32 i = 0; i < 2; ++i)
    {
        EXPECT_EQ(Edges(*copy.GetRectangle(i)), Edges(*original.GetRectangle(i))) << i;
        EXPECT_EQ(copy.GetParametersSlot(i), original.GetParametersSlot(i));
    }
    EXPECT_EQ(copy.GetRectangleIndex("wheel"), 0);
    EXPECT_EQ(copy.GetTextureSizeY(), 32u);
    engine.DestroyNative(native);
}
