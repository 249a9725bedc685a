#include "engine/base/feature_set.h"
#include "engine/base/matrix.h"
#include "engine/video/gl/gl_constant_buffer.h"
#include "engine/video/gl/gl_index_buffer.h"
#include "engine/video/gl/gl_shader.h"
#include "engine/video/gl/gl_shader_program.h"
#include "engine/video/gl/gl_vertex_buffer.h"
#include "engine/video/gl/tests/gl_test_context.h"
#include "engine/video/gl/tests/gl_test_renderer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Vesk;
using namespace Vesk::Video;
using Rgba = std::array<UInt8, 4>;

// The quad over the left half of the view, counter-clockwise, as two triangles of four corners.
const Float kCorners[4][2] = {{-1, -1}, {0, -1}, {0, 1}, {-1, 1}};
const UInt16 kQuad[6] = {0, 1, 2, 0, 2, 3};

const char* kVertex100 = R"(#version 100
attribute vec4 aPosition;
uniform mat4 uModelMatrix;
void main() { gl_Position = uModelMatrix * aPosition; }
)";
const char* kFragment100 = R"(#version 100
precision mediump float;
uniform vec4 uMaterialColorDiffuse;
void main() { gl_FragColor = uMaterialColorDiffuse; }
)";
const char* kVertex300 = R"(#version 300 es
in vec4 aPosition;
uniform mat4 uModelMatrix;
void main() { gl_Position = uModelMatrix * aPosition; }
)";
// The material reaches the stage as a uniform block; std140 puts the diffuse colour after the ambient one.
const char* kFragment300 = R"(#version 300 es
precision mediump float;
layout(std140) uniform cbMaterial
{
    vec4 uMaterialColorAmbient;
    vec4 uMaterialColorDiffuse;
};
out vec4 mFragColor;
void main() { mFragColor = uMaterialColorDiffuse + uMaterialColorAmbient; }
)";

class GlDrawTest : public GlTest::GlRendererTest
{
protected:
    void TearDown() override
    {
        for (Object* object : {static_cast<Object*>(mIndices.get()), static_cast<Object*>(mIndexBuffer.get()),
                               static_cast<Object*>(mVertices.get()), static_cast<Object*>(mVertexBuffer.get()),
                               static_cast<Object*>(mConstants.get()), static_cast<Object*>(mProgram.get()),
                               static_cast<Object*>(mFragment.get()), static_cast<Object*>(mVertex.get())})
        {
            if (object != nullptr)
            {
                object->DeInit();
            }
        }
        for (auto& buffer : mBuffers)
        {
            buffer->DeInit();
        }
        GlTest::GlContextTest::TearDown();
    }

    // Program, quad vertices and indices, and a constants set holding the buffer as the material.
    void Build(const char* vertex, const char* fragment, IConstantBuffer* material)
    {
        mVertex = std::make_unique<GlEs20::Shader>(&mRenderer);
        mVertex->SetShaderType(IEnums::ShaderType::VERTEX);
        mVertex->SetSource(String(vertex));
        mFragment = std::make_unique<GlEs20::Shader>(&mRenderer);
        mFragment->SetShaderType(IEnums::ShaderType::FRAGMENT);
        mFragment->SetSource(String(fragment));
        ASSERT_TRUE(mVertex->Init() && mFragment->Init());
        ASSERT_TRUE(mVertex->IsShaderValid()) << mVertex->GetShaderLog().Begin();
        ASSERT_TRUE(mFragment->IsShaderValid()) << mFragment->GetShaderLog().Begin();
        mProgram = std::make_unique<GlEs20::ShaderProgram>(&mRenderer);
        mProgram->AddShader(mVertex.get());
        mProgram->AddShader(mFragment.get());
        ASSERT_TRUE(mProgram->Init());
        ASSERT_TRUE(mProgram->IsValid()) << mProgram->GetErrorLog().Begin();

        mVertexBuffer = std::make_unique<GlEs20::VertexBuffer>(&mRenderer);
        UInt32 offset = 0;
        ASSERT_EQ(mVertexBuffer->AddPredefinedAttribute(IEnums::AttributeItem::COORD,
                                                        IEnums::AttributeType::FLOAT_VECTOR_2, offset),
                  0);
        mVertexBuffer->SetData(kCorners, 4, offset);
        mVertexBuffer->SetNumberOfVertices(4);
        ASSERT_TRUE(mVertexBuffer->Init());
        mVertices = std::make_unique<GlEs20::Vertices>(&mRenderer);
        ASSERT_EQ(mVertices->AddVertexBuffer(mVertexBuffer.get()), 0);
        ASSERT_TRUE(mVertices->Init());

        mIndexBuffer = std::make_unique<GlEs20::IndexBuffer>(&mRenderer);
        mIndexBuffer->SetData(kQuad, 6);
        mIndexBuffer->SetNumberOfIndices(6);
        ASSERT_TRUE(mIndexBuffer->Init());
        mIndices = std::make_unique<GlEs20::Indices>(&mRenderer);
        ASSERT_EQ(mIndices->AddIndexBuffer(mIndexBuffer.get()), 0);
        ASSERT_TRUE(mIndices->Init());

        mConstants = std::make_unique<GlEs20::Constants>(&mRenderer);
        ASSERT_GE(mConstants->AddPredefinedConstantBuffer(IEnums::ConstantBufferItem::MATERIAL, material), 0);
        ASSERT_TRUE(mConstants->Init());
    }

    // One draw item as the renderer draws it: clear, then vertices, constants, transform, program, indices.
    void Draw()
    {
        GlEs20::State& state = mRenderer.mState;
        state.Reset();
        GlPlatform::glViewport(0, 0, kWidth, kHeight);
        GlPlatform::glScissor(0, 0, kWidth, kHeight);
        state.SetViewportSize(kWidth, kHeight);
        state.SetColorMask(15);
        GlPlatform::glClearColor(0, 0, 0, 1);
        GlPlatform::glClear(GL_COLOR_BUFFER_BIT);
        mVertices->Enable();
        mConstants->Enable();
        state.mCurrentModelTransform = &mModel;
        ASSERT_TRUE(mProgram->Enable());
        ASSERT_TRUE(mIndices->Draw());
        EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    // Pixels top row first.
    std::vector<Rgba> ReadBack(const std::string& pngName)
    {
        std::vector<Rgba> pixels(kWidth * kHeight);
        GlPlatform::glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        std::vector<Rgba> topDown(pixels.size());
        for (UInt32 y = 0; y < kHeight; ++y)
        {
            std::copy_n(pixels.begin() + (kHeight - 1 - y) * kWidth, kWidth, topDown.begin() + y * kWidth);
        }
        png_image image = {};
        image.version = PNG_IMAGE_VERSION;
        image.width = kWidth;
        image.height = kHeight;
        image.format = PNG_FORMAT_RGBA;
        const std::string path = ::testing::TempDir() + pngName;
        png_image_write_to_file(&image, path.c_str(), 0, topDown.data(), 0, nullptr);
        return topDown;
    }

    Math::Matrix<Float> mModel;
    std::unique_ptr<GlEs20::Shader> mVertex;
    std::unique_ptr<GlEs20::Shader> mFragment;
    std::unique_ptr<GlEs20::ShaderProgram> mProgram;
    std::unique_ptr<GlEs20::VertexBuffer> mVertexBuffer;
    std::unique_ptr<GlEs20::Vertices> mVertices;
    std::unique_ptr<GlEs20::IndexBuffer> mIndexBuffer;
    std::unique_ptr<GlEs20::Indices> mIndices;
    std::unique_ptr<GlEs20::Constants> mConstants;
    std::vector<std::unique_ptr<GlEs20::ConstantBuffer>> mBuffers;
};

// The material buffer as the renderer's default one lays it out: ambient, diffuse, specular, emissive, shininess.
template <class Buffer> Buffer* MakeMaterial(GlTest::GlTestRenderer& renderer, std::vector<Float>& block)
{
    auto* buffer = new Buffer(&renderer);
    UInt32 offset = 0;
    buffer->AddPredefinedItem(IEnums::UniformItem::MATERIAL_COLOR_AMBIENT, IEnums::UniformType::FLOAT_VECTOR_4, offset);
    buffer->AddPredefinedItem(IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE, IEnums::UniformType::FLOAT_VECTOR_4, offset);
    block.assign(offset / sizeof(Float), 0.0f);
    buffer->SetMutableData(block.data(), offset);
    buffer->SetSize(offset);
    const Float ambient[4] = {0.0f, 0.0f, 0.2f, 0.0f};
    const Float diffuse[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    buffer->GetFloatVector4Item(0)->SetValue(ambient);
    buffer->GetFloatVector4Item(1)->SetValue(diffuse);
    return buffer;
}

// The indexed quad covers the left half in the material's colour; the right half keeps the clear colour.
TEST_F(GlDrawTest, IndexedQuadReadsBackAsTheMaterialColour)
{
    std::vector<Float> block;
    mBuffers.emplace_back(MakeMaterial<GlEs20::ConstantBuffer>(mRenderer, block));
    ASSERT_TRUE(mBuffers[0]->Init());
    ASSERT_NO_FATAL_FAILURE(Build(kVertex100, kFragment100, mBuffers[0].get()));
    ASSERT_NO_FATAL_FAILURE(Draw());
    const std::vector<Rgba> pixels = ReadBack("gl_indexed_quad.png");
    EXPECT_EQ(pixels[8 * kWidth + 3], (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixels[0], (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixels[8 * kWidth + 12], (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixels[kWidth * kHeight - 1], (Rgba{0, 0, 0, 255}));

    // A second draw of the same item with nothing changed sends no attribute, uniform or binding again.
    GlPlatform::ResetCallCounts();
    ASSERT_TRUE(mProgram->Enable());
    ASSERT_TRUE(mIndices->Draw());
    EXPECT_EQ(GlPlatform::GetTotalCallCount(), GlPlatform::GetCallCount(GlPlatform::EntryPoint::DrawElements));

    // The program gets the values of the buffer's last Update, not the caller's block as it is now.
    const Float green[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    mBuffers[0]->GetFloatVector4Item(1)->SetValue(green);
    mBuffers[0]->Invalidate();
    ASSERT_NO_FATAL_FAILURE(Draw());
    EXPECT_EQ(ReadBack("gl_indexed_quad_before_update.png")[8 * kWidth + 3], (Rgba{255, 0, 0, 255}));
    ASSERT_TRUE(mBuffers[0]->Update(0));
    ASSERT_NO_FATAL_FAILURE(Draw());
    EXPECT_EQ(ReadBack("gl_indexed_quad_after_update.png")[8 * kWidth + 3], (Rgba{0, 255, 0, 255}));
}

// Where client-side arrays are allowed, vertices read from memory are drawn right after vertices from a buffer
// object: the array buffer is unbound first, or the driver would take the memory address for an offset into it.
TEST_F(GlDrawTest, ClientSideVerticesAfterABufferObjectReadTheirMemory)
{
    std::vector<Float> block;
    mBuffers.emplace_back(MakeMaterial<GlEs20::ConstantBuffer>(mRenderer, block));
    ASSERT_TRUE(mBuffers[0]->Init());
    ASSERT_NO_FATAL_FAILURE(Build(kVertex100, kFragment100, mBuffers[0].get()));
    ASSERT_NE(mVertexBuffer->GetGlBuffer(), 0u);

    Util::FeatureSet features;
    features.SetFeatureSupported(IEnums::Feature::CLIENT_SIDE_ARRAYS, true);
    mRenderer.mFeatureSet = &features;
    const Float rightCorners[4][2] = {{0, -1}, {1, -1}, {1, 1}, {0, 1}};
    GlEs20::VertexBuffer inMemory(&mRenderer);
    UInt32 offset = 0;
    inMemory.AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_2, offset);
    inMemory.SetAccessMode(IEnums::BufferAccessMode::READ_AND_WRITE);
    inMemory.SetData(rightCorners, 4, offset);
    inMemory.SetNumberOfVertices(4);
    ASSERT_TRUE(inMemory.Init());
    mRenderer.mFeatureSet = nullptr;
    ASSERT_EQ(inMemory.GetGlBuffer(), 0u);
    GlEs20::Vertices right(&mRenderer);
    right.AddVertexBuffer(&inMemory);
    ASSERT_TRUE(right.Init());

    ASSERT_NO_FATAL_FAILURE(Draw());
    right.Enable();
    ASSERT_TRUE(mProgram->Enable());
    ASSERT_TRUE(mIndices->Draw());
    EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const std::vector<Rgba> pixels = ReadBack("gl_buffer_object_then_memory.png");
    EXPECT_EQ(pixels[8 * kWidth + 3], (Rgba{255, 0, 0, 255})) << "the quad from the buffer object";
    EXPECT_EQ(pixels[8 * kWidth + 12], (Rgba{255, 0, 0, 255})) << "the quad from memory";
    right.DeInit();
    inMemory.DeInit();
}

// The counts the draws hand to the driver, each draw passed on to the real function.
namespace DrawCounts
{
GlPlatform::Driver gReal;
GLsizei gElements = -1;
GLsizei gArrays = -1;
void GL_APIENTRY DrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
{
    gElements = count;
    gReal.DrawElements(mode, count, type, indices);
}
void GL_APIENTRY DrawArrays(GLenum mode, GLint first, GLsizei count)
{
    gArrays = count;
    gReal.DrawArrays(mode, first, count);
}
} // namespace DrawCounts

// Counts beyond what the buffers hold draw only what they hold: the driver is never asked to read past the
// buffers, and the quad still draws.
TEST_F(GlDrawTest, CountsBeyondTheCapacityDrawOnlyTheCapacity)
{
    std::vector<Float> block;
    mBuffers.emplace_back(MakeMaterial<GlEs20::ConstantBuffer>(mRenderer, block));
    ASSERT_TRUE(mBuffers[0]->Init());
    ASSERT_NO_FATAL_FAILURE(Build(kVertex100, kFragment100, mBuffers[0].get()));
    mIndexBuffer->SetNumberOfIndices(600);
    mVertexBuffer->SetNumberOfVertices(400);
    GlPlatform::Driver& driver = GlPlatform::GetDriver();
    DrawCounts::gReal = driver;
    driver.DrawElements = &DrawCounts::DrawElements;
    driver.DrawArrays = &DrawCounts::DrawArrays;
    Draw();
    mVertices->Draw();
    driver = DrawCounts::gReal;
    EXPECT_EQ(DrawCounts::gElements, 6);
    EXPECT_EQ(DrawCounts::gArrays, 4);
    EXPECT_EQ(ReadBack("gl_indexed_quad_beyond_capacity.png")[8 * kWidth + 3], (Rgba{255, 0, 0, 255}));
}

// On ES 3.0 the material buffer reaches the fragment stage as the uniform block "cbMaterial".
TEST_F(GlDrawTest, Es30ConstantBufferFeedsTheUniformBlock)
{
    std::vector<Float> block;
    mBuffers.emplace_back(MakeMaterial<GlEs30::ConstantBuffer>(mRenderer, block));
    ASSERT_TRUE(mBuffers[0]->Init());
    ASSERT_NO_FATAL_FAILURE(Build(kVertex300, kFragment300, mBuffers[0].get()));
    ASSERT_NE(GlPlatform::glGetUniformBlockIndex(mProgram->GetGlProgram(), "cbMaterial"), GL_INVALID_INDEX);
    ASSERT_NO_FATAL_FAILURE(Draw());
    EXPECT_NE(static_cast<GlEs30::ConstantBuffer*>(mBuffers[0].get())->GetGlBuffer(), 0u);
    const std::vector<Rgba> pixels = ReadBack("gl_uniform_block_quad.png");
    EXPECT_EQ(pixels[8 * kWidth + 3], (Rgba{255, 0, 51, 255}));
    EXPECT_EQ(pixels[8 * kWidth + 12], (Rgba{0, 0, 0, 255}));

    // A value changed and updated goes up into the block before the next draw.
    const Float green[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    mBuffers[0]->GetFloatVector4Item(1)->SetValue(green);
    mBuffers[0]->Invalidate();
    ASSERT_TRUE(mBuffers[0]->Update(0));
    ASSERT_NO_FATAL_FAILURE(Draw());
    EXPECT_EQ(ReadBack("gl_uniform_block_updated.png")[8 * kWidth + 3], (Rgba{0, 255, 51, 255}));
}

// An ES 3.0 constant buffer drawn with a program that has no block of its name hands its items over one by one,
// as the ES 2.0 buffer does.
TEST_F(GlDrawTest, Es30ConstantBufferFeedsThePlainUniformsOfAProgramWithoutItsBlock)
{
    std::vector<Float> block;
    mBuffers.emplace_back(MakeMaterial<GlEs30::ConstantBuffer>(mRenderer, block));
    ASSERT_TRUE(mBuffers[0]->Init());
    ASSERT_NO_FATAL_FAILURE(Build(kVertex100, kFragment100, mBuffers[0].get()));
    ASSERT_EQ(GlPlatform::glGetUniformBlockIndex(mProgram->GetGlProgram(), "cbMaterial"), GL_INVALID_INDEX);
    ASSERT_NO_FATAL_FAILURE(Draw());
    EXPECT_EQ(ReadBack("gl_es30_buffer_plain_uniforms.png")[8 * kWidth + 3], (Rgba{255, 0, 0, 255}));
}

// The uniform buffer bindings are the context's, not the program's: a program made current again after another
// program bound its own material at the same block binding draws with its own material again, although its
// constants did not change in between.
TEST_F(GlDrawTest, Es30ProgramMadeCurrentAgainRebindsItsBlocks)
{
    std::vector<Float> redBlock;
    std::vector<Float> greenBlock;
    mBuffers.emplace_back(MakeMaterial<GlEs30::ConstantBuffer>(mRenderer, redBlock));
    mBuffers.emplace_back(MakeMaterial<GlEs30::ConstantBuffer>(mRenderer, greenBlock));
    const Float green[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    mBuffers[1]->GetFloatVector4Item(1)->SetValue(green);
    ASSERT_TRUE(mBuffers[0]->Init() && mBuffers[1]->Init());
    ASSERT_NO_FATAL_FAILURE(Build(kVertex300, kFragment300, mBuffers[0].get()));

    // A second program of the same stages, with constants holding the green material.
    GlEs20::ShaderProgram other(&mRenderer);
    other.AddShader(mVertex.get());
    other.AddShader(mFragment.get());
    ASSERT_TRUE(other.Init());
    ASSERT_TRUE(other.IsValid()) << other.GetErrorLog().Begin();
    GlEs20::Constants greenConstants(&mRenderer);
    ASSERT_GE(greenConstants.AddPredefinedConstantBuffer(IEnums::ConstantBufferItem::MATERIAL, mBuffers[1].get()), 0);
    ASSERT_TRUE(greenConstants.Init());

    ASSERT_NO_FATAL_FAILURE(Draw());
    EXPECT_EQ(ReadBack("gl_uniform_block_first.png")[8 * kWidth + 3], (Rgba{255, 0, 51, 255}));
    greenConstants.Enable();
    ASSERT_TRUE(other.Enable());
    ASSERT_TRUE(mIndices->Draw());
    EXPECT_EQ(ReadBack("gl_uniform_block_other.png")[8 * kWidth + 3], (Rgba{0, 255, 51, 255}));
    mConstants->Enable();
    ASSERT_TRUE(mProgram->Enable());
    ASSERT_TRUE(mIndices->Draw());
    EXPECT_EQ(ReadBack("gl_uniform_block_again.png")[8 * kWidth + 3], (Rgba{255, 0, 51, 255}));

    greenConstants.DeInit();
    other.DeInit();
}

// A capacity grown after the last Update is the block's size, but only the bytes the store holds are copied into it.
TEST_F(GlDrawTest, Es30UniformBlockCopiesNoMoreThanTheStoreHolds)
{
    std::vector<Float> block;
    mBuffers.emplace_back(MakeMaterial<GlEs30::ConstantBuffer>(mRenderer, block));
    ASSERT_TRUE(mBuffers[0]->Init());
    std::vector<Float> grown(block);
    grown.resize(block.size() * 4, 0.5f);
    mBuffers[0]->SetMutableData(grown.data(), static_cast<UInt32>(grown.size() * sizeof(Float)));
    ASSERT_NO_FATAL_FAILURE(Build(kVertex300, kFragment300, mBuffers[0].get()));
    ASSERT_NO_FATAL_FAILURE(Draw());
    EXPECT_EQ(ReadBack("gl_uniform_block_grown.png")[8 * kWidth + 3], (Rgba{255, 0, 51, 255}));
}
} // namespace

namespace
{
// A quad over the left half whose vertices carry a position and a red colour, for programs that read both.
class GlColouredQuadTest : public GlDrawTest
{
protected:
    void TearDown() override
    {
        if (mColouredVertices)
        {
            mColouredVertices->DeInit();
        }
        if (mColoured)
        {
            mColoured->DeInit();
        }
        GlDrawTest::TearDown();
    }

    // The program of the two stages (Build), and the coloured quad's vertex buffer and vertices.
    void BuildColouredQuad(const char* vertex, const char* fragment)
    {
        mBuffers.emplace_back(MakeMaterial<GlEs20::ConstantBuffer>(mRenderer, mBlock));
        ASSERT_TRUE(mBuffers[0]->Init());
        ASSERT_NO_FATAL_FAILURE(Build(vertex, fragment, mBuffers[0].get()));
        static const Float colouredCorners[4][6] = {
            {-1, -1, 1, 0, 0, 1}, {0, -1, 1, 0, 0, 1}, {0, 1, 1, 0, 0, 1}, {-1, 1, 1, 0, 0, 1}};
        mColoured = std::make_unique<GlEs20::VertexBuffer>(&mRenderer);
        UInt32 offset = 0;
        mColoured->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_2, offset);
        mColoured->AddPredefinedAttribute(IEnums::AttributeItem::COLOR, IEnums::AttributeType::FLOAT_VECTOR_4, offset);
        mColoured->SetData(colouredCorners, 4, offset);
        mColoured->SetNumberOfVertices(4);
        ASSERT_TRUE(mColoured->Init());
        mColouredVertices = std::make_unique<GlEs20::Vertices>(&mRenderer);
        mColouredVertices->AddVertexBuffer(mColoured.get());
        mColouredVertices->SetPrimitiveType(IEnums::PrimitiveType::TRIANGLE_FAN);
        ASSERT_TRUE(mColouredVertices->Init());
    }

    std::vector<Float> mBlock;
    std::unique_ptr<GlEs20::VertexBuffer> mColoured;
    std::unique_ptr<GlEs20::Vertices> mColouredVertices;
};

const char* kColouredFragment100 = R"(#version 100
precision mediump float;
varying vec4 vColor;
void main() { gl_FragColor = vColor; }
)";

// Switching to vertices without an attribute that the previous vertices had disables exactly that array; the same
// vertices again with the same program need no GL call.
TEST_F(GlColouredQuadTest, SwitchingVerticesDisablesOnlyTheArraysNoLongerUsed)
{
    const char* vertex = R"(#version 100
attribute vec4 aPosition;
attribute vec4 aColor;
varying vec4 vColor;
void main() { gl_Position = aPosition; vColor = aColor; }
)";
    ASSERT_NO_FATAL_FAILURE(BuildColouredQuad(vertex, kColouredFragment100));
    const GLint colorLocation = mProgram->GetPredefinedAttributeIndex(IEnums::AttributeItem::COLOR);
    ASSERT_GE(colorLocation, 0);
    auto colorEnabled = [&]
    {
        GLint enabled = -1;
        GlPlatform::glGetVertexAttribiv(static_cast<GLuint>(colorLocation), GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        return enabled;
    };
    mRenderer.mState.Reset();
    mColouredVertices->Enable();
    ASSERT_TRUE(mProgram->Enable());
    EXPECT_EQ(colorEnabled(), GL_TRUE);
    GlPlatform::ResetCallCounts();
    mColouredVertices->Apply();
    EXPECT_EQ(GlPlatform::GetTotalCallCount(), 0u);

    mVertices->Enable();
    ASSERT_TRUE(mProgram->Enable());
    EXPECT_EQ(GlPlatform::GetCallCount(GlPlatform::EntryPoint::DisableVertexAttribArray), 1u);
    EXPECT_EQ(colorEnabled(), GL_FALSE);
}

// The same vertices drawn next by a program that places their attributes at other locations are set up again for
// it within the frame: each program reads position and colour where it expects them.
TEST_F(GlColouredQuadTest, SameVerticesUnderAProgramWithOtherLocationsAreSetUpAgain)
{
    const char* positionFirst = R"(#version 300 es
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aColor;
out vec4 vColor;
void main() { gl_Position = aPosition; vColor = aColor; }
)";
    const char* colourFirst = R"(#version 300 es
layout(location = 0) in vec4 aColor;
layout(location = 1) in vec4 aPosition;
out vec4 vColor;
void main() { gl_Position = aPosition; vColor = aColor; }
)";
    const char* fragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 mFragColor;
void main() { mFragColor = vColor; }
)";
    ASSERT_NO_FATAL_FAILURE(BuildColouredQuad(positionFirst, fragment));
    GlEs20::Shader otherVertex(&mRenderer);
    otherVertex.SetShaderType(IEnums::ShaderType::VERTEX);
    otherVertex.SetSource(String(colourFirst));
    ASSERT_TRUE(otherVertex.Init());
    GlEs20::ShaderProgram other(&mRenderer);
    other.AddShader(&otherVertex);
    other.AddShader(mFragment.get());
    ASSERT_TRUE(other.Init());
    ASSERT_TRUE(other.IsValid()) << other.GetErrorLog().Begin();
    ASSERT_NE(other.GetPredefinedAttributeIndex(IEnums::AttributeItem::COORD),
              mProgram->GetPredefinedAttributeIndex(IEnums::AttributeItem::COORD));

    GlEs20::State& state = mRenderer.mState;
    state.Reset();
    GlPlatform::glViewport(0, 0, kWidth, kHeight);
    GlPlatform::glScissor(0, 0, kWidth, kHeight);
    state.SetColorMask(15);
    mColouredVertices->Enable();
    for (GlEs20::ShaderProgram* program : {mProgram.get(), &other})
    {
        GlPlatform::glClearColor(0, 0, 0, 1);
        GlPlatform::glClear(GL_COLOR_BUFFER_BIT);
        ASSERT_TRUE(program->Enable());
        ASSERT_TRUE(mColouredVertices->Draw());
        const std::vector<Rgba> pixels =
            ReadBack(program == &other ? "gl_coloured_quad_other_locations.png" : "gl_coloured_quad.png");
        EXPECT_EQ(pixels[8 * kWidth + 3], (Rgba{255, 0, 0, 255})) << (program == &other ? "other" : "first");
        EXPECT_EQ(pixels[8 * kWidth + 12], (Rgba{0, 0, 0, 255}));
    }
    other.DeInit();
    otherVertex.DeInit();
}
} // namespace
