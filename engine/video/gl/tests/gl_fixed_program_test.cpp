#include "engine/video/gl/gl_fixed_program.h"

#include "engine/video/gl/gl_constant_buffer.h"
#include "engine/video/gl/tests/gl_test_renderer.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;

class GlFixedProgramTest : public GlTest::GlRendererTest
{
protected:
    void TearDown() override
    {
        for (GlEs20::FixedProgramBranch*& branch : mRenderer.mBranches)
        {
            if (branch != nullptr)
            {
                branch->DeInit();
                branch->Destroy();
                branch = nullptr;
            }
        }
        if (mConstants != nullptr)
        {
            mConstants->DeInit();
        }
        for (auto& buffer : mBuffers)
        {
            buffer->DeInit();
        }
        GlTest::GlRendererTest::TearDown();
    }

    // Constants of buffers that each hold a diffuse material colour.
    IConstants* MakeConstants(const std::vector<std::array<Float, 4>>& diffuseColors)
    {
        mConstants = std::make_unique<GlEs20::Constants>(&mRenderer);
        mBlocks.resize(diffuseColors.size());
        for (size_t i = 0; i < diffuseColors.size(); ++i)
        {
            auto buffer = std::make_unique<GlEs20::ConstantBuffer>(&mRenderer);
            UInt32 offset = 0;
            buffer->AddPredefinedItem(IEnums::UniformItem::MATERIAL_COLOR_AMBIENT, IEnums::UniformType::FLOAT_VECTOR_4,
                                      offset);
            buffer->AddPredefinedItem(IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE, IEnums::UniformType::FLOAT_VECTOR_4,
                                      offset);
            mBlocks[i].assign(offset / sizeof(Float), 0.0f);
            buffer->SetMutableData(mBlocks[i].data(), offset);
            buffer->SetSize(offset);
            buffer->GetFloatVector4Item(1)->SetValue(diffuseColors[i].data());
            EXPECT_TRUE(buffer->Init());
            mConstants->AddCustomConstantBuffer(String(i == 0 ? "cbFirst" : "cbSecond"), buffer.get());
            mBuffers.push_back(std::move(buffer));
        }
        EXPECT_TRUE(mConstants->Init());
        return mConstants.get();
    }

    std::unique_ptr<GlEs20::Constants> mConstants;
    std::vector<std::unique_ptr<GlEs20::ConstantBuffer>> mBuffers;
    std::vector<std::vector<Float>> mBlocks;
};

struct KeyCase
{
    const char* what;
    Bool coloring;
    Bool vertexColoring;
    Bool lighting;
    Bool unit0;
    Bool unit1;
    std::vector<std::array<Float, 4>> diffuse;
    UInt32 key;
};

TEST_F(GlFixedProgramTest, BranchKeyFollowsTheSettingsAndTheDiffuseColour)
{
    const std::array<Float, 4> white = {1, 1, 1, 1};
    const std::array<Float, 4> halfAlpha = {1, 1, 1, 0.5f};
    const KeyCase cases[] = {
        {"unlit colouring with white in every buffer needs no colour",
         true,
         false,
         false,
         false,
         false,
         {white, white},
         0},
        {"unlit colouring with a half-transparent diffuse in the second buffer",
         true,
         false,
         false,
         false,
         false,
         {white, halfAlpha},
         1},
        {"lit colouring takes the colour even when white", true, false, true, false, false, {white}, 5},
        {"colouring off ignores the colour", false, false, false, false, false, {halfAlpha}, 0},
        {"texture unit 1 alone", false, false, false, false, true, {}, 16},
        {"vertex colours and texture unit 0", false, true, false, true, false, {}, 10},
        {"everything", true, true, true, true, true, {white}, 31},
    };
    TestSupport::ForEachCase(cases,
                             [&](const KeyCase& c)
                             {
                                 GlEs20::FixedProgram program(&mRenderer);
                                 program.SetMaterialColorEnabled(c.coloring);
                                 program.SetVertexColorEnabled(c.vertexColoring);
                                 program.SetLightingEnabled(c.lighting);
                                 program.SetTextureEnabled(0, c.unit0);
                                 program.SetTextureEnabled(1, c.unit1);
                                 EXPECT_EQ(program.GetBranchKey(MakeConstants(c.diffuse)), c.key);
                                 mConstants->DeInit();
                                 mConstants.reset();
                             });
}

TEST_F(GlFixedProgramTest, TextureUnitOneAloneIsTheFirstTexture)
{
    GlEs20::FixedProgram program(&mRenderer);
    program.SetTextureEnabled(1, true);
    program.SetTextureEnabled(5, true);
    EXPECT_EQ(program.GetNumberOfTextureUnits(), 2u);
    EXPECT_EQ(program.GetNumberOfTextures(), 1u);
    EXPECT_EQ(program.GetTextureSlot(0), 1);
    EXPECT_EQ(program.GetTextureSlot(1), -1);
    EXPECT_EQ(program.GetTextureIndex(1), 0);
    EXPECT_EQ(program.GetTextureIndex(0), -1);
    EXPECT_FALSE(program.HasTextureSlot(0));
    EXPECT_FALSE(program.IsTextureEnabled(5));
    EXPECT_EQ(program.GetTextureSemantic(0, 3), IEnums::TextureSemantic::OPACITY_VALUE);
    EXPECT_EQ(program.GetTextureSemantic(1, 0), IEnums::TextureSemantic::UNKNOWN);
    EXPECT_EQ(program.GetNumberOfLights(), 0u);
    EXPECT_FALSE(program.Enable());
    EXPECT_TRUE(program.IsFixed());
}

// Combinations that cover every define and every branch of the vertex colour compile and link in both languages,
// with the units they need.
TEST_F(GlFixedProgramTest, FeatureCombinationsBuildInBothLanguages)
{
    GlEs20::FixedProgram program20(&mRenderer);
    GlEs30::FixedProgram program30(&mRenderer);
    for (GlEs20::FixedProgram* program : {&program20, static_cast<GlEs20::FixedProgram*>(&program30)})
    {
        for (UInt32 key : {0u, 1u, 2u, 4u, 6u, 7u, 13u, 24u, 31u})
        {
            GlEs20::FixedProgramBranch* branch = program->CreateBranch(key);
            ASSERT_NE(branch, nullptr) << "key " << key;
            EXPECT_TRUE(branch->IsValid()) << "key " << key << ": " << branch->GetErrorLog().Begin();
            const UInt32 units = (key & 16) != 0 ? 2 : ((key & 8) != 0 ? 1 : 0);
            EXPECT_EQ(branch->GetNumberOfTextureUnits(), units) << "key " << key;
            EXPECT_EQ(branch->GetNumberOfLights(), (key & 4) != 0 ? GlEs20::FixedProgram::kLightUnits : 0u)
                << "key " << key;
            // A lit branch reads every light unit it declares.
            EXPECT_EQ(branch->HasPredefinedUniform(IEnums::UniformItem::LIGHT_COLOR_DIFFUSE_3), (key & 4) != 0)
                << "key " << key;
            EXPECT_EQ(branch->HasPredefinedUniform(IEnums::UniformItem::SAMPLER_0), (key & 8) != 0) << "key " << key;
            EXPECT_EQ(branch->UsesAttributeItem(IEnums::AttributeItem::NORMAL), (key & 4) != 0) << "key " << key;
            branch->DeInit();
            EXPECT_EQ(branch->GetGlVertexShader(), 0u);
            branch->Destroy();
        }
    }
}

// A fixed program whose vertex source does not compile.
class BrokenFixedProgram final : public GlEs20::FixedProgram
{
public:
    using GlEs20::FixedProgram::FixedProgram;
    const Char* GetVertexSource() const override { return "void main() { gl_Position = missing; }\n"; }
};

// A fragment source that does not compile, behind a vertex source that does.
class BrokenFragmentFixedProgram final : public GlEs20::FixedProgram
{
public:
    using GlEs20::FixedProgram::FixedProgram;
    const Char* GetFragmentSource() const override { return "void main() { gl_FragColor = missing; }\n"; }
};

// The failed branch keeps no GL shader: the next request for its key (every frame) builds it again.
TEST_F(GlFixedProgramTest, BranchThatDoesNotCompileIsReportedAndLeftEmpty)
{
    using GlPlatform::EntryPoint;
    BrokenFixedProgram brokenVertex(&mRenderer);
    BrokenFragmentFixedProgram brokenFragment(&mRenderer);
    const std::pair<GlEs20::FixedProgram*, const char*> cases[] = {{&brokenVertex, "vertex"},
                                                                   {&brokenFragment, "fragment"}};
    for (const auto& entry : cases)
    {
        GlEs20::FixedProgram* program = entry.first;
        const char* stage = entry.second;
        SCOPED_TRACE(stage);
        const UInt64 created = GlPlatform::GetCallCount(EntryPoint::CreateShader);
        const UInt64 deleted = GlPlatform::GetCallCount(EntryPoint::DeleteShader);
        IProgram* branch = program;
        const std::string printed =
            TestSupport::PrintedToStderr([&] { branch = program->GetProgramInterface(nullptr); });
        EXPECT_EQ(branch, nullptr);
        EXPECT_NE(printed.find(std::string("Video::GlEs20::FixedProgramBranch::Init(): Failed compiling ") + stage +
                               " shader"),
                  std::string::npos)
            << printed;
        EXPECT_EQ(mRenderer.mBranches[0], nullptr);
        EXPECT_GT(GlPlatform::GetCallCount(EntryPoint::CreateShader), created);
        EXPECT_EQ(GlPlatform::GetCallCount(EntryPoint::CreateShader) - created,
                  GlPlatform::GetCallCount(EntryPoint::DeleteShader) - deleted)
            << "every shader made for the branch is deleted";
    }
}

TEST_F(GlFixedProgramTest, ProgramsWithEqualSettingsShareOneBranch)
{
    GlEs20::FixedProgram first(&mRenderer);
    GlEs20::FixedProgram second(&mRenderer);
    for (GlEs20::FixedProgram* program : {&first, &second})
    {
        program->SetTextureEnabled(0, true);
        program->SetVertexColorEnabled(true);
    }
    IProgram* branch = first.GetProgramInterface(nullptr);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(second.GetProgramInterface(nullptr), branch);
    EXPECT_EQ(mRenderer.mBranches[10], branch);
    EXPECT_FALSE(branch->IsFixed());
}
} // namespace
