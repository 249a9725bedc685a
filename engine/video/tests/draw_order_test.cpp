// The same picture in every run: two half-transparent quads over each other, of one sort order and one depth but
// each with a material and constants of its own, drawn by the GL back end in a fresh process each time. Which
// object gets the lower address differs from run to run in the program; here each child process is told which way
// round to hand the objects out, so that both orders of addresses are met, and the pictures must be the same: the
// quad pushed first is drawn first and the one pushed last lies on top.
#include "engine/base/color.h"
#include "engine/base/matrix.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_material.h"
#include "engine/video/i_program.h"
#include "engine/video/i_vertex_buffer.h"
#include "engine/video/i_vertices.h"
#include "engine/video/tests/gl_scene_context.h"
#include "engine/video/tests/material_colour_buffer.h"
#include "platform/egl/egl_context.h"
#include "testing/run_program.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Vesk::Video
{
namespace
{
using GlEs20Context = Testing::GlSceneContext<GlEs20::Renderer>;

// Set for the child run: where it writes its pixels, and whether the objects pushed first are the ones at the
// higher addresses.
constexpr const char* kOutputVariable = "KES_DRAW_ORDER_OUTPUT";
constexpr const char* kHigherFirstVariable = "KES_DRAW_ORDER_HIGHER_FIRST";

// The two objects in the order in which they are pushed: the one at the lower address first unless asked otherwise.
template <class T> std::pair<T*, T*> InPushOrder(T* one, T* other, Bool higherFirst)
{
    const Bool oneIsLower = std::less<T*>()(one, other);
    return oneIsLower != higherFirst ? std::pair{one, other} : std::pair{other, one};
}

void SetColour(GlEs20Context& gl, IConstants* constants, Float (&store)[8])
{
    constants->AddPredefinedConstantBuffer(IEnums::ConstantBufferItem::MATERIAL,
                                           Testing::MakeMaterialColourBuffer(gl, store));
    EXPECT_TRUE(constants->GetObjectInterface()->Init());
}

IMaterial* MakeBlendingMaterial(GlEs20Context& gl, IProgram* program, IEnums::ObjectSortMode mode)
{
    auto* material = gl.Create<IMaterial>("Material");
    material->SetProgram(program);
    material->SetBlendMode(IEnums::BlendMode::ALPHA);
    material->SetObjectSortMode(mode);
    EXPECT_TRUE(material->GetObjectInterface()->Init());
    return material;
}

// Draws the two quads with materials of the sort mode and answers the centre pixel as "r g b a".
std::string DrawTwoBlendedQuads(GlEs20Context& gl, IEnums::ObjectSortMode mode, Bool higherFirst)
{
    auto* view = gl.Create<IView>("View");
    view->SetScreenRect(0, GlEs20Context::kWidth, 0, GlEs20Context::kHeight);
    auto* camera = gl.Create<ICamera>("Camera");
    camera->SetView(view);
    camera->SetScreenRect(0, GlEs20Context::kWidth, 0, GlEs20Context::kHeight);
    camera->SetClearColorBuffer(true);
    camera->SetColorClearValue(Color(0, 0, 0, 1));
    EXPECT_TRUE(view->GetObjectInterface()->Init() && camera->GetObjectInterface()->Init());

    auto* program = gl.Create<IProgram>("FixedProgram");
    dynamic_cast<IFixedTechnique*>(program)->SetMaterialColorEnabled(true);
    EXPECT_TRUE(program->GetObjectInterface()->Init());
    const auto [firstMaterial, lastMaterial] =
        InPushOrder(MakeBlendingMaterial(gl, program, mode), MakeBlendingMaterial(gl, program, mode), higherFirst);
    // The constants are made first and given their colours once their order is known: red for the one pushed first.
    const auto [redConstants, blueConstants] =
        InPushOrder(gl.Create<IConstants>("Constants"), gl.Create<IConstants>("Constants"), higherFirst);
    static Float red[8] = {0, 0, 0, 1, 1, 0, 0, 0.5f};
    static Float blue[8] = {0, 0, 0, 1, 0, 0, 1, 0.5f};
    SetColour(gl, redConstants, red);
    SetColour(gl, blueConstants, blue);

    // One quad over the whole target: the unit square scaled and moved onto clip space.
    static const Float corners[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    auto* buffer = gl.Create<IVertexBuffer>("VertexBuffer");
    UInt32 stride = 0;
    buffer->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3, stride);
    buffer->SetData(corners, 4, stride);
    buffer->SetNumberOfVertices(4);
    EXPECT_TRUE(buffer->GetObjectInterface()->Init());
    auto* quad = gl.Create<IVertices>("Vertices");
    quad->AddVertexBuffer(buffer);
    quad->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLE_STRIP);
    EXPECT_TRUE(quad->GetObjectInterface()->Init());
    Math::Matrix<Float> cover;
    cover.SetScaleComponent(2, 2, 1);
    cover.SetTranslationComponent(-1, -1, 0);

    IRenderer& renderer = gl.mRenderer;
    renderer.BeginSubmission();
    renderer.SetCamera(camera);
    renderer.SetTransform(&cover, 0);
    renderer.SetMaterial(firstMaterial);
    renderer.SetConstants(redConstants);
    renderer.PushVertices(quad, nullptr);
    renderer.SetMaterial(lastMaterial);
    renderer.SetConstants(blueConstants);
    renderer.PushVertices(quad, nullptr);
    renderer.EndSubmission();
    EXPECT_TRUE(renderer.BeginRendering(false));
    renderer.EndRendering();

    std::array<UInt8, 4> pixel{};
    GlPlatform::glReadPixels(GlEs20Context::kWidth / 2, GlEs20Context::kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                             pixel.data());
    EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    std::ostringstream text;
    text << int(pixel[0]) << ' ' << int(pixel[1]) << ' ' << int(pixel[2]) << ' ' << int(pixel[3]);
    return text.str();
}

struct ModeCase
{
    const char* what;
    IEnums::ObjectSortMode mode;
};

const ModeCase kModes[] = {{"materials sorted by material", IEnums::ObjectSortMode::BY_MATERIAL},
                           {"materials sorted by depth, all at one depth", IEnums::ObjectSortMode::BY_DEPTH}};

// The child: draws the scene in each sort mode and writes one pixel per line.
TEST(DrawOrderChild, TwoBlendedQuadsOverEachOther)
{
    const char* output = std::getenv(kOutputVariable);
    if (output == nullptr)
    {
        // Only a child process of DrawOrder.TheSamePictureInFreshProcessesWhateverTheAddresses draws; in the test
        // binary's own run there is nothing to do (a skip would count as a missing part under ./test).
        return;
    }
    const Bool higherFirst = std::string(std::getenv(kHigherFirstVariable)) == "1";
    GlEs20Context gl;
    ASSERT_TRUE(gl.mStarted) << gl.GetError();
    std::string pixels;
    for (const ModeCase& c : kModes)
    {
        pixels += DrawTwoBlendedQuads(gl, c.mode, higherFirst) + "\n";
    }
    TestSupport::WriteWholeFile(output, pixels);
}

TEST(DrawOrder, TheSamePictureInFreshProcessesWhateverTheAddresses)
{
    {
        Platform::EglContext probe;
        if (!probe.Create(16, 16))
        {
            GTEST_SKIP() << "No EGL device; the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
        }
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    TestSupport::TemporaryFolder folder("draw-order");
    std::vector<std::string> runs[2];
    for (int higherFirst = 0; higherFirst < 2; ++higherFirst)
    {
        const std::string output = folder.Path("pixels" + std::to_string(higherFirst) + ".txt");
        TestSupport::ScopedEnvironment outputVariable(kOutputVariable, output);
        TestSupport::ScopedEnvironment orderVariable(kHigherFirstVariable, std::to_string(higherFirst));
        std::string errors;
        ASSERT_EQ(TestSupport::RunProgram({self, "--gtest_filter=DrawOrderChild.TwoBlendedQuadsOverEachOther"}, errors),
                  0)
            << errors;
        runs[higherFirst] = TestSupport::ReadLines(output);
        ASSERT_EQ(runs[higherFirst].size(), std::size(kModes));
    }
    for (size_t i = 0; i < std::size(kModes); ++i)
    {
        SCOPED_TRACE(kModes[i].what);
        EXPECT_EQ(runs[0][i], runs[1][i]) << "lower addresses first, then higher addresses first";
        // Black, then red at half, then blue at half over it.
        int red = 0, green = 0, blue = 0;
        std::istringstream(runs[0][i]) >> red >> green >> blue;
        EXPECT_NEAR(red, 64, 2) << runs[0][i];
        EXPECT_EQ(green, 0);
        EXPECT_NEAR(blue, 128, 2) << runs[0][i];
    }
}
} // namespace
} // namespace Vesk::Video
