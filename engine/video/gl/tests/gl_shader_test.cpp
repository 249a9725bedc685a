#include "engine/video/gl/gl_shader.h"
#include "engine/video/gl/tests/gl_test_context.h"
#include "engine/video/gl/tests/gl_test_renderer.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;

using GlShaderTest = GlTest::GlContextTest;

TEST_F(GlShaderTest, CompilesGlslEsForTheDesktopDriver)
{
    GlTest::GlTestRenderer renderer;
    GlEs20::Shader shader(&renderer);
    shader.SetShaderType(IEnums::ShaderType::FRAGMENT);
    shader.SetSource(String("#version 100\nprecision mediump float; // ES only\nuniform lowp vec4 uColor;\n"
                            "void main() { gl_FragColor = uColor; }"));
    ASSERT_TRUE(shader.Init());
    EXPECT_TRUE(shader.IsShaderValid()) << shader.GetShaderLog().Begin();
    EXPECT_NE(shader.GetGlShader(), 0u);
    EXPECT_EQ(GlPlatform::glIsShader(shader.GetGlShader()), GL_TRUE);
    const GLuint name = shader.GetGlShader();
    ASSERT_TRUE(shader.DeInit());
    EXPECT_EQ(shader.GetGlShader(), 0u);
    EXPECT_EQ(GlPlatform::glIsShader(name), GL_FALSE);
}

// A compile error is not an initialisation failure: the shader keeps the driver's log and has no GL shader.
TEST_F(GlShaderTest, CompileErrorKeepsTheLog)
{
    GlTest::GlTestRenderer renderer;
    GlEs20::Shader shader(&renderer);
    EXPECT_TRUE(shader.IsShaderValid());
    shader.SetShaderType(IEnums::ShaderType::VERTEX);
    const char* source = "void main() { gl_Position = undefinedThing; }";
    shader.SetBinary(ConstData(source, std::strlen(source)));
    EXPECT_EQ(shader.GetSource(), String(source));
    EXPECT_EQ(shader.GetBinary().GetByteSize(), 0u);
    ASSERT_TRUE(shader.Init());
    EXPECT_TRUE(shader.IsInitialized());
    EXPECT_FALSE(shader.IsShaderValid());
    EXPECT_NE(shader.GetShaderLog().Find(String("undefinedThing")), -1) << shader.GetShaderLog().Begin();
    EXPECT_EQ(shader.GetGlShader(), 0u);
    EXPECT_TRUE(shader.DeInit());
}

TEST_F(GlShaderTest, UnknownTypeFailsInit)
{
    GlTest::GlTestRenderer renderer;
    GlEs20::Shader shader(&renderer);
    shader.SetSource(String("void main() {}"));
    const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(shader.Init()); });
    EXPECT_NE(printed.find("Unknown shader type"), std::string::npos);
    EXPECT_FALSE(shader.IsInitialized());
}
} // namespace
