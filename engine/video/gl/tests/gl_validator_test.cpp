#include "engine/video/gl/gl_validator.h"

#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/tests/gl_test_context.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using PF = IEnums::PixelFormat;
using DBF = IEnums::DepthBufferFormat;
using SBF = IEnums::StencilBufferFormat;

// A validator whose probe marks a given list of triples instead of asking the driver.
class TableValidator final : public GlEs20::Validator
{
public:
    struct Triple
    {
        UInt32 color, depth, stencil;
    };
    explicit TableValidator(std::vector<Triple> supported) : mSupported(std::move(supported)) {}
    Bool CollectCandidates() override { return true; }
    Bool Probe() override
    {
        for (const Triple& triple : mSupported)
        {
            MarkSupported(triple.color, triple.depth, triple.stencil);
        }
        return true;
    }

private:
    std::vector<Triple> mSupported;
};

struct ValidateCase
{
    const char* what;
    PF color;
    DBF depth;
    SBF stencil;
    Bool result;
    PF expectedColor;
    DBF expectedDepth;
    SBF expectedStencil;
};

TEST(GlValidatorTable, ValidateKeepsASupportedTripleAndOtherwiseTakesTheFirstAlternative)
{
    // RGBA8 with nothing, with GENERIC depth and GENERIC stencil, and with packed D24_S8; RGB16F with D24 only.
    TableValidator validator({{8, 1, 1}, {8, 2, 2}, {8, 7, 4}, {25, 4, 1}, {8, 3, 1}});
    ASSERT_TRUE(validator.Init());
    const ValidateCase cases[] = {
        {"a supported triple stays", PF::R8_G8_B8_A8, DBF::NONE, SBF::NONE, true, PF::R8_G8_B8_A8, DBF::NONE,
         SBF::NONE},
        {"D32 and S8 fall back to GENERIC and GENERIC", PF::R8_G8_B8_A8, DBF::D32, SBF::S8, true, PF::R8_G8_B8_A8,
         DBF::GENERIC, SBF::GENERIC},
        {"RGB8 without buffers borrows RGBA8", PF::R8_G8_B8, DBF::NONE, SBF::NONE, true, PF::R8_G8_B8_A8, DBF::NONE,
         SBF::NONE},
        {"depth only: the lowest supported depth of the first colour", PF::RF16_GF16_BF16, DBF::D16, SBF::NONE, true,
         PF::RF16_GF16_BF16, DBF::D24, SBF::NONE},
        {"RGBA8 depth only takes D16 before the packed format", PF::R8_G8_B8_A8, DBF::D32, SBF::NONE, true,
         PF::R8_G8_B8_A8, DBF::D16, SBF::NONE},
        {"stencil only has no supported replacement", PF::R8_G8_B8_A8, DBF::NONE, SBF::S8, false, PF::R8_G8_B8_A8,
         DBF::NONE, SBF::S8},
        {"an unknown colour format tries RGBA8 next", PF::L8, DBF::NONE, SBF::NONE, true, PF::R8_G8_B8_A8, DBF::NONE,
         SBF::NONE},
        {"values outside the enumerations are never supported", static_cast<PF>(500), static_cast<DBF>(40),
         static_cast<SBF>(40), true, PF::R8_G8_B8_A8, DBF::GENERIC, SBF::GENERIC},
    };
    TestSupport::ForEachCase(cases,
                             [&](const ValidateCase& c)
                             {
                                 PF color = c.color;
                                 DBF depth = c.depth;
                                 SBF stencil = c.stencil;
                                 EXPECT_EQ(validator.Validate(color, depth, stencil), c.result);
                                 EXPECT_EQ(color, c.expectedColor);
                                 EXPECT_EQ(depth, c.expectedDepth);
                                 EXPECT_EQ(stencil, c.expectedStencil);
                             });
}

TEST(GlValidatorTable, AlternativeColourOrders)
{
    GlEs20::Validator validator;
    const auto order = [&](UInt32 format)
    {
        std::vector<UInt32> values;
        for (PF f : validator.GetAlternativeColorFormats(static_cast<PF>(format)))
        {
            values.push_back(static_cast<UInt32>(f));
        }
        return values;
    };
    EXPECT_EQ(order(8), (std::vector<UInt32>{8, 26, 33, 6, 25, 32}));
    EXPECT_EQ(order(26), (std::vector<UInt32>{26, 33, 8, 25, 32, 6}));
    EXPECT_EQ(order(33), (std::vector<UInt32>{33, 26, 8, 32, 25, 6}));
    EXPECT_EQ(order(1), (std::vector<UInt32>{1, 8, 26, 33, 6, 25, 32}));
}

TEST(GlValidatorTable, NothingIsSupportedBeforeTheProbe)
{
    GlEs20::Validator validator;
    PF color = PF::R8_G8_B8_A8;
    DBF depth = DBF::NONE;
    SBF stencil = SBF::NONE;
    EXPECT_FALSE(validator.Validate(color, depth, stencil));
    EXPECT_FALSE(validator.IsInitialized());
}

class GlValidatorTest : public GlTest::GlContextTest
{
protected:
    // The complete triples, one "colour/depth/stencil" per line, for the test log.
    static std::string Table(const GlEs20::Validator& validator)
    {
        std::ostringstream out;
        for (UInt32 c = 0; c < GlEs20::Validator::kNumberOfColorFormats; ++c)
        {
            for (UInt32 d = 0; d < GlEs20::Validator::kNumberOfDepthFormats; ++d)
            {
                for (UInt32 s = 0; s < GlEs20::Validator::kNumberOfStencilFormats; ++s)
                {
                    if (validator.IsSupported(c, d, s))
                    {
                        out << c << "/" << d << "/" << s << " ";
                    }
                }
            }
        }
        return out.str();
    }
};

// The probe on llvmpipe: plain RGBA8 targets, with a depth buffer and with the packed depth-stencil buffer, are
// complete; the frame buffer binding survives the probe.
TEST_F(GlValidatorTest, ProbeFindsTheCommonTargetsCompleteOnThisDriver)
{
    GLuint frameBuffer = 0;
    GLuint texture = 0;
    GlPlatform::glGenTextures(1, &texture);
    GlPlatform::glBindTexture(GL_TEXTURE_2D, texture);
    GlPlatform::glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GlPlatform::glGenFramebuffers(1, &frameBuffer);
    GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    GlPlatform::glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

    GlEs20::Validator es20;
    GlEs30::Validator es30;
    for (GlEs20::Validator* validator : {&es20, static_cast<GlEs20::Validator*>(&es30)})
    {
        ASSERT_TRUE(validator->Init());
        EXPECT_TRUE(validator->IsInitialized());
        const std::string table = Table(*validator);
        RecordProperty(validator == &es20 ? "es20" : "es30", table);
        std::printf("complete colour/depth/stencil triples: %s\n", table.c_str());
        EXPECT_TRUE(validator->IsSupported(8, 1, 1)) << table;
        EXPECT_TRUE(validator->IsSupported(6, 1, 1)) << table;
        EXPECT_TRUE(validator->IsSupported(8, 4, 1)) << table;
        EXPECT_TRUE(validator->IsPackedDepthStencilProbed());
        EXPECT_TRUE(validator->IsSupported(8, 7, 4)) << table;
        GLint bound = 0;
        GlPlatform::glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), frameBuffer);

        PF color = PF::R8_G8_B8_A8;
        DBF depth = DBF::NONE;
        SBF stencil = SBF::NONE;
        EXPECT_TRUE(validator->Validate(color, depth, stencil));
        EXPECT_EQ(color, PF::R8_G8_B8_A8);
        // Whatever the driver says of separate buffers, depth and stencil together always find a triple.
        depth = DBF::D32;
        stencil = SBF::S8;
        EXPECT_TRUE(validator->Validate(color, depth, stencil));
        EXPECT_TRUE(validator->IsSupported(static_cast<UInt32>(color), static_cast<UInt32>(depth),
                                           static_cast<UInt32>(stencil)));
        EXPECT_NE(depth, DBF::NONE);
        EXPECT_NE(stencil, SBF::NONE);

        EXPECT_TRUE(validator->DeInit());
        EXPECT_FALSE(validator->IsInitialized());
        EXPECT_EQ(validator->GetColorCandidates().GetCount(), 0);
        EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    EXPECT_EQ(es30.GetColorCandidates().GetCount(), 0);
    GlPlatform::glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GlPlatform::glDeleteFramebuffers(1, &frameBuffer);
    GlPlatform::glDeleteTextures(1, &texture);
}

// The whole probe table on llvmpipe. Mesa refuses a frame buffer whose depth and stencil attachments are two
// different renderbuffers (GL_FRAMEBUFFER_UNSUPPORTED), so of the candidates exactly those triples are complete that
// have no depth buffer, no stencil buffer or the packed depth-stencil buffer in both places; nothing outside the
// candidate lists is marked. Validate then answers requests from that table.
TEST_F(GlValidatorTest, ProbeTableOnLlvmpipe)
{
    const GlPlatform::Info* info = GlPlatform::GetInfo();
    ASSERT_NE(info, nullptr);
    const std::string renderer(info->GetRenderer().Begin());
    if (renderer.find("llvmpipe") == std::string::npos)
    {
        GTEST_SKIP() << "the table below is llvmpipe's; this driver is " << renderer;
    }
    auto listed = [](const Array<UInt32>& list, UInt32 value)
    {
        for (SInt32 i = 0; i < list.GetCount(); ++i)
        {
            if (list[i] == value)
            {
                return true;
            }
        }
        return false;
    };
    const ValidateCase requests[] = {
        {"separate depth and stencil: the packed pair replaces both", PF::R8_G8_B8_A8, DBF::D32, SBF::S8, true,
         PF::R8_G8_B8_A8, DBF::D24_S8, SBF::D24_S8},
        {"generic depth and stencil on half floats: the packed pair", PF::RF16_GF16_BF16_AF16, DBF::GENERIC,
         SBF::GENERIC, true, PF::RF16_GF16_BF16_AF16, DBF::D24_S8, SBF::D24_S8},
        {"depth alone is complete as asked", PF::R8_G8_B8, DBF::D16, SBF::NONE, true, PF::R8_G8_B8, DBF::D16,
         SBF::NONE},
        {"stencil alone is complete as asked", PF::R8_G8_B8_A8, DBF::NONE, SBF::S8, true, PF::R8_G8_B8_A8, DBF::NONE,
         SBF::S8},
        {"a depth format that is no candidate: the lowest probed one", PF::R8_G8_B8, DBF::DF32, SBF::NONE, true,
         PF::R8_G8_B8, DBF::GENERIC, SBF::NONE},
        {"565 colour is never probed: RGBA8 instead", PF::R5_G6_B5, DBF::NONE, SBF::NONE, true, PF::R8_G8_B8_A8,
         DBF::NONE, SBF::NONE},
    };
    GlEs20::Validator es20;
    GlEs30::Validator es30;
    for (GlEs20::Validator* validator : {&es20, static_cast<GlEs20::Validator*>(&es30)})
    {
        SCOPED_TRACE(validator == &es20 ? "ES 2.0 validator" : "ES 3.0 validator");
        ASSERT_TRUE(validator->Init());
        const UInt32 colours[] = {6, 8, 25, 26, 32, 33};
        for (UInt32 colour : colours)
        {
            EXPECT_TRUE(listed(validator->GetColorCandidates(), colour)) << "colour candidate " << colour;
        }
        ASSERT_TRUE(validator->IsPackedDepthStencilProbed());
        const UInt32 none = 1;
        const UInt32 packedDepth = static_cast<UInt32>(DBF::D24_S8);
        const UInt32 packedStencil = static_cast<UInt32>(SBF::D24_S8);
        std::string wrong;
        UInt32 complete = 0;
        for (UInt32 c = 0; c < GlEs20::Validator::kNumberOfColorFormats; ++c)
        {
            for (UInt32 d = 0; d < GlEs20::Validator::kNumberOfDepthFormats; ++d)
            {
                for (UInt32 s = 0; s < GlEs20::Validator::kNumberOfStencilFormats; ++s)
                {
                    const Bool candidate = listed(validator->GetColorCandidates(), c) &&
                                           listed(validator->GetDepthCandidates(), d) &&
                                           listed(validator->GetStencilCandidates(), s);
                    const Bool expected =
                        candidate && (d == none || s == none || (d == packedDepth && s == packedStencil));
                    if (validator->IsSupported(c, d, s) != expected)
                    {
                        wrong += std::to_string(c) + "/" + std::to_string(d) + "/" + std::to_string(s) + " ";
                    }
                    complete += expected ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(wrong, "") << "colour/depth/stencil triples the probe judged otherwise";
        // Per colour: 1 + 5 depths alone (GENERIC, D16, D24, D32, D24_S8) + 3 stencils alone + the packed pair.
        EXPECT_EQ(complete, 6u * 10u);

        TestSupport::ForEachCase(requests,
                                 [&](const ValidateCase& c)
                                 {
                                     PF color = c.color;
                                     DBF depth = c.depth;
                                     SBF stencil = c.stencil;
                                     EXPECT_EQ(validator->Validate(color, depth, stencil), c.result);
                                     EXPECT_EQ(color, c.expectedColor);
                                     EXPECT_EQ(depth, c.expectedDepth);
                                     EXPECT_EQ(stencil, c.expectedStencil);
                                 });
        EXPECT_TRUE(validator->DeInit());
    }
}
} // namespace
