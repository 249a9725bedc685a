// One small scene driven through the renderer core onto the GL, the Direct3D 11 and the Direct3D 9 back ends: GL
// draws on llvmpipe with a recorder between the back end and the driver, the Direct3D ones on their recording
// devices. Each back end's calls are turned into one neutral record per item, which must be equal item by item:
// the draws (primitive, counts, first vertex or index, order), the constants each draw's program reads, and the
// textures and depth buffers a textured scene makes.
#include "engine/base/matrix.h"
#include "engine/imaging/video_stream.h"
#include "engine/video/d3d11/tests/dx111_test_context.h"
#include "engine/video/d3d9/tests/dx90_test_context.h"
#include "engine/video/i_camera.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_frame_buffer.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_indices.h"
#include "engine/video/i_material.h"
#include "engine/video/i_program.h"
#include "engine/video/i_texture.h"
#include "engine/video/i_vertex_buffer.h"
#include "engine/video/i_vertices.h"
#include "engine/video/tests/gl_call_recorder.h"
#include "engine/video/tests/gl_scene_context.h"
#include "engine/video/tests/material_colour_buffer.h"
#include "platform/d3d/d3d_compiler.h"
#include "platform/d3d/tests/d3d_test_objects.h"
#include "platform/egl/egl_context.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace Vesk::Video
{
namespace
{
using Dx111Context = Dx111::Testing::Dx111Context;
using Dx90Context = Dx90::Testing::Dx90Context;
using GlEs20Context = Testing::GlSceneContext<GlEs20::Renderer>;
using GlEs30Context = Testing::GlSceneContext<GlEs30::Renderer>;

const std::vector<Float> kWhite = {1, 1, 1, 1};

// One draw as any back end issues it: the primitive, whether indexed, how many vertices or indices it reads from
// which first one, and the constants its program reads: the model matrix and the diffuse material colour.
//
// How the back ends carry those constants differs, and each is read in its own form at the draw: GL from the
// uniforms "uModelMatrix" and "uMaterialColorDiffuse" of the bound program; Direct3D 11 from the bytes of the bound
// constant buffers, at the offsets that the bound shaders' reflection gives for the same names; Direct3D 9 from the
// float registers the shader item's program declares them in. Direct3D 9 draws the fixed-function items without
// shaders, with no registers for them: there the world transform and the material's diffuse colour set on the
// device stand for them. A GL or Direct3D 11 program that reads no colour draws as if with white, and Direct3D 9
// sets a white material then: that case is recorded as white.
struct DrawRecord
{
    std::string primitive;
    Bool indexed;
    UInt32 count;
    UInt32 first;
    std::vector<Float> model;
    std::vector<Float> color;

    bool operator==(const DrawRecord&) const = default;
};

void PrintTo(const DrawRecord& draw, std::ostream* out)
{
    const auto print = [&](const std::vector<Float>& values)
    {
        *out << "(";
        for (size_t i = 0; i < values.size(); ++i)
        {
            *out << (i == 0 ? "" : ", ") << values[i];
        }
        *out << ")";
    };
    *out << draw.primitive << (draw.indexed ? " indexed " : " ") << draw.count << " from " << draw.first << ", model ";
    print(draw.model);
    *out << ", colour ";
    print(draw.color);
}

std::vector<Float> Translation(Float x, Float y, Float z)
{
    Math::Matrix<Float> matrix;
    matrix.SetTranslationComponent(x, y, z);
    return std::vector<Float>(matrix.GetValues(), matrix.GetValues() + 16);
}

// Why GL cannot run here; empty when an EGL device is there.
std::string MissingEglDevice()
{
    Platform::EglContext probe;
    if (probe.Create(16, 16))
    {
        return {};
    }
    return "No EGL device (" + std::string(probe.GetError().Begin()) +
           "); the Debian packages libegl-mesa0 and libgl1-mesa-dri bring Mesa's llvmpipe";
}

// ---- the scene

// A constants set whose material buffer holds an ambient and a diffuse colour, as a material's constants do.
template <class Context> IConstants* MakeMaterialConstants(Context& context, Float (&store)[8])
{
    IConstantBuffer* buffer = Testing::MakeMaterialColourBuffer(context, store);
    auto* constants = context.template Create<IConstants>("Constants");
    constants->AddPredefinedConstantBuffer(IEnums::ConstantBufferItem::MATERIAL, buffer);
    EXPECT_TRUE(constants->GetObjectInterface()->Init());
    return constants;
}

template <class Context> IMaterial* MakeMaterial(Context& context, IProgram* program, SInt32 sortOrder)
{
    auto* material = context.template Create<IMaterial>("Material");
    material->SetProgram(program);
    material->SetSortOrder(sortOrder);
    EXPECT_TRUE(material->GetObjectInterface()->Init());
    return material;
}

template <class Context> IProgram* MakeFixedProgram(Context& context, Bool color, Bool texture)
{
    auto* program = context.template Create<IProgram>("FixedProgram");
    auto* technique = dynamic_cast<IFixedTechnique*>(program);
    EXPECT_NE(technique, nullptr);
    technique->SetMaterialColorEnabled(color);
    technique->SetTextureEnabled(0, texture);
    EXPECT_TRUE(program->GetObjectInterface()->Init());
    return program;
}

// ---- the shader item's program, in each back end's own language: it reads the model matrix and the diffuse
// material colour under the names the fixed programs give them: GLSL uniforms; for Direct3D 11 the constant buffers
// cbModel and cbMaterial; for Direct3D 9 the float registers c0 of the vertex and of the pixel shader.

IProgram* LinkShaders(IProgram* program, IShader* vertex, IShader* fragment)
{
    auto* technique = dynamic_cast<IShaderTechnique*>(program);
    EXPECT_NE(technique, nullptr);
    technique->AddShader(vertex);
    technique->AddShader(fragment);
    EXPECT_TRUE(program->GetObjectInterface()->Init());
    return program;
}

template <class Context> IShader* MakeShader(Context& context, IEnums::ShaderType type)
{
    auto* shader = context.template Create<IShader>("Shader");
    shader->SetShaderType(type);
    return shader;
}

template <class RendererClass> IProgram* MakeShaderProgram(Testing::GlSceneContext<RendererClass>& context)
{
    IShader* vertex = MakeShader(context, IEnums::ShaderType::VERTEX);
    vertex->SetSource(String("#version 100\n"
                             "attribute vec4 aPosition;\n"
                             "uniform mat4 uModelMatrix;\n"
                             "void main() { gl_Position = uModelMatrix * aPosition; }\n"));
    IShader* fragment = MakeShader(context, IEnums::ShaderType::FRAGMENT);
    fragment->SetSource(String("#version 100\n"
                               "precision mediump float;\n"
                               "uniform vec4 uMaterialColorDiffuse;\n"
                               "void main() { gl_FragColor = uMaterialColorDiffuse; }\n"));
    EXPECT_TRUE(vertex->GetObjectInterface()->Init() && fragment->GetObjectInterface()->Init());
    return LinkShaders(context.template Create<IProgram>("ShaderProgram"), vertex, fragment);
}

IProgram* MakeShaderProgram(Dx111Context& context)
{
    static const std::vector<UInt8> vertexCode =
        D3dLayer::Testing::CompileMain("cbuffer cbModel : register(b0) { float4x4 uModelMatrix; };\n"
                                       "float4 main(float3 p : aPosition) : SV_POSITION { return mul(float4(p, 1), "
                                       "uModelMatrix); }",
                                       "vs_4_0");
    static const std::vector<UInt8> pixelCode =
        D3dLayer::Testing::CompileMain("cbuffer cbMaterial : register(b0) { float4 uMaterialColorAmbient; float4 "
                                       "uMaterialColorDiffuse; };\n"
                                       "float4 main() : SV_TARGET { return uMaterialColorDiffuse; }",
                                       "ps_4_0");
    EXPECT_FALSE(vertexCode.empty() || pixelCode.empty());
    IShader* vertex = MakeShader(context, IEnums::ShaderType::VERTEX);
    vertex->SetBinary(ConstData(vertexCode.data(), vertexCode.size()));
    vertex->AddConstantBuffer(String("cbModel"), 0, IEnums::ConstantBufferItem::CUSTOM);
    vertex->AddAttribute(String("aPosition"), 0, IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3);
    IShader* fragment = MakeShader(context, IEnums::ShaderType::FRAGMENT);
    fragment->SetBinary(ConstData(pixelCode.data(), pixelCode.size()));
    fragment->AddConstantBuffer(String("cbMaterial"), 0, IEnums::ConstantBufferItem::CUSTOM);
    return LinkShaders(context.Create<IProgram>("ShaderProgram"), vertex, fragment);
}

IProgram* MakeShaderProgram(Dx90Context& context)
{
    static const std::vector<UInt8> vertexCode =
        D3dLayer::Testing::CompileMain("float4x4 uModelMatrix : register(c0);\n"
                                       "float4 main(float4 p : POSITION) : POSITION { return mul(p, uModelMatrix); }",
                                       "vs_3_0");
    static const std::vector<UInt8> pixelCode =
        D3dLayer::Testing::CompileMain("float4 uMaterialColorDiffuse : register(c0);\n"
                                       "float4 main() : COLOR { return uMaterialColorDiffuse; }",
                                       "ps_3_0");
    EXPECT_FALSE(vertexCode.empty() || pixelCode.empty());
    IShader* vertex = MakeShader(context, IEnums::ShaderType::VERTEX);
    vertex->SetBinary(ConstData(vertexCode.data(), vertexCode.size()));
    vertex->AddUniform(String("uModelMatrix"), 0, IEnums::UniformItem::MODEL_MATRIX,
                       IEnums::UniformType::FLOAT_MATRIX_4);
    IShader* fragment = MakeShader(context, IEnums::ShaderType::FRAGMENT);
    fragment->SetBinary(ConstData(pixelCode.data(), pixelCode.size()));
    fragment->AddUniform(String("uMaterialColorDiffuse"), 0, IEnums::UniformItem::MATERIAL_COLOR_DIFFUSE,
                         IEnums::UniformType::FLOAT_VECTOR_4);
    return LinkShaders(context.Create<IProgram>("ShaderProgram"), vertex, fragment);
}

// Vertices of positions, and texture coordinates when asked, over the first count of the quad's four corners.
template <class Context>
IVertices* MakeVertices(Context& context, UInt32 count, Bool textured, IEnums::PrimitiveType type)
{
    static const Float positions[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
    static const Float positionsAndCoordinates[20] = {0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 1, 1};
    auto* buffer = context.template Create<IVertexBuffer>("VertexBuffer");
    UInt32 stride = 0;
    buffer->AddPredefinedAttribute(IEnums::AttributeItem::COORD, IEnums::AttributeType::FLOAT_VECTOR_3, stride);
    if (textured)
    {
        buffer->AddPredefinedAttribute(IEnums::AttributeItem::TEXCOORD_0, IEnums::AttributeType::FLOAT_VECTOR_2,
                                       stride);
    }
    buffer->SetData(textured ? positionsAndCoordinates : positions, count, stride);
    buffer->SetNumberOfVertices(count);
    EXPECT_TRUE(buffer->GetObjectInterface()->Init());
    auto* vertices = context.template Create<IVertices>("Vertices");
    vertices->AddVertexBuffer(buffer);
    vertices->SetPrimitiveType(type);
    EXPECT_TRUE(vertices->GetObjectInterface()->Init());
    return vertices;
}

// The scene: a view and a camera over the whole target, then four items, each with its own model transform and
// material, submitted in this order (the materials' sort orders have them drawn in the order 2, 1, 4, 3):
//   - a triangle list of three vertices with a colouring program and an orange material colour,
//   - the four corners as two indexed triangles with a texturing program and a mip-mapped RGB texture,
//   - a strip of the four corners with the colouring program again and a half-transparent blue,
//   - a triangle list of three vertices with a shader program of the back end's language and a green.
// clearCalls runs after the objects are made, so that what is recorded after it is the frame only.
template <class Context, class ClearCalls>
void RenderScene(Context& context, IRenderer& renderer, ClearCalls clearCalls)
{
    static const UInt16 indexValues[6] = {0, 1, 2, 2, 1, 3};
    auto* view = context.template Create<IView>("View");
    view->SetScreenRect(0, 640, 0, 480);
    auto* camera = context.template Create<ICamera>("Camera");
    camera->SetView(view);
    camera->SetScreenRect(0, 640, 0, 480);
    camera->SetClearStencilBuffer(false);

    // Each item's material has a sort order of its own, which comes before the program, material and constants
    // that the core groups items by.
    IProgram* coloring = MakeFixedProgram(context, true, false);
    IMaterial* orangeMaterial = MakeMaterial(context, coloring, 2);
    IMaterial* textured = MakeMaterial(context, MakeFixedProgram(context, false, true), 1);
    IMaterial* blueMaterial = MakeMaterial(context, coloring, 4);
    IMaterial* shaded = MakeMaterial(context, MakeShaderProgram(context), 3);
    Float orange[8] = {0, 0, 0, 1, 1.0f, 0.5f, 0.25f, 1.0f};
    Float blue[8] = {0, 0, 0, 1, 0.25f, 0.5f, 1.0f, 0.5f};
    Float green[8] = {0, 0, 0, 1, 0.125f, 0.75f, 0.375f, 1.0f};
    IConstants* orangeConstants = MakeMaterialConstants(context, orange);
    IConstants* blueConstants = MakeMaterialConstants(context, blue);
    IConstants* greenConstants = MakeMaterialConstants(context, green);

    Util::VideoStream rgb(IEnums::PixelFormat::R8_G8_B8, 4, 4, IEnums::MipMapGenerationMode::FAST);
    ASSERT_TRUE(rgb.CreateDecodedData());
    auto* texture = context.template Create<ITexture>("Texture");
    texture->SetVideoStream(0, &rgb);
    ASSERT_TRUE(texture->GetObjectInterface()->Init());

    IVertices* triangle = MakeVertices(context, 3, false, IEnums::PrimitiveType::TRIANGLES);
    IVertices* quad = MakeVertices(context, 4, true, IEnums::PrimitiveType::TRIANGLES);
    IVertices* strip = MakeVertices(context, 4, false, IEnums::PrimitiveType::TRIANGLE_STRIP);
    IVertices* shadedTriangle = MakeVertices(context, 3, false, IEnums::PrimitiveType::TRIANGLES);
    auto* indexBuffer = context.template Create<IIndexBuffer>("IndexBuffer");
    indexBuffer->SetData(indexValues, 6);
    indexBuffer->SetNumberOfIndices(6);
    ASSERT_TRUE(indexBuffer->GetObjectInterface()->Init());
    auto* indices = context.template Create<IIndices>("Indices");
    indices->AddIndexBuffer(indexBuffer);
    ASSERT_TRUE(indices->GetObjectInterface()->Init());

    Math::Matrix<Float> transforms[4];
    transforms[0].SetTranslationComponent(1, 2, 3);
    transforms[1].SetTranslationComponent(4, 5, 6);
    transforms[2].SetTranslationComponent(7, 8, 9);
    transforms[3].SetTranslationComponent(10, 11, 12);

    renderer.BeginSubmission();
    renderer.SetCamera(camera);
    renderer.SetMaterial(orangeMaterial);
    renderer.SetConstants(orangeConstants);
    renderer.SetTransform(&transforms[0], 0);
    renderer.PushVertices(triangle, nullptr);
    renderer.SetMaterial(textured);
    renderer.SetConstants(nullptr);
    renderer.SetTexture(texture, 0);
    renderer.SetNumberOfTextures(1);
    renderer.SetTransform(&transforms[1], 0);
    renderer.PushVertices(quad, indices);
    renderer.SetMaterial(blueMaterial);
    renderer.SetConstants(blueConstants);
    renderer.SetNumberOfTextures(0);
    renderer.SetTransform(&transforms[2], 0);
    renderer.PushVertices(strip, nullptr);
    renderer.SetMaterial(shaded);
    renderer.SetConstants(greenConstants);
    renderer.SetTransform(&transforms[3], 0);
    renderer.PushVertices(shadedTriangle, nullptr);
    renderer.EndSubmission();
    clearCalls();
    ASSERT_TRUE(renderer.BeginRendering(false));
    renderer.EndRendering();
}

// ---- each back end's draws as neutral records

std::vector<DrawRecord> GlDraws(const Testing::GlCallRecorder& recorder)
{
    std::vector<DrawRecord> draws;
    for (const Testing::GlCallRecorder::Draw& draw : recorder.Draws())
    {
        const char* primitive = draw.mode == GL_TRIANGLES        ? "triangles"
                                : draw.mode == GL_TRIANGLE_STRIP ? "triangle strip"
                                                                 : "other";
        const auto model = draw.uniforms.find("uModelMatrix");
        const auto color = draw.uniforms.find("uMaterialColorDiffuse");
        draws.push_back({primitive, draw.indexed, static_cast<UInt32>(draw.count), static_cast<UInt32>(draw.first),
                         model != draw.uniforms.end() ? model->second : std::vector<Float>{},
                         color != draw.uniforms.end() ? color->second : kWhite});
    }
    return draws;
}

template <class Context> std::vector<DrawRecord> RenderGlScene()
{
    Context gl;
    if (!gl.mHasDevice)
    {
        ADD_FAILURE() << "no EGL device (" << gl.GetError() << ")";
        return {};
    }
    EXPECT_TRUE(gl.mStarted);
    Testing::GlCallRecorder recorder({{"uModelMatrix", 16}, {"uMaterialColorDiffuse", 4}});
    RenderScene(gl, gl.mRenderer, [&] { recorder.Clear(); });
    EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return GlDraws(recorder);
}

// The floats of a named variable of the constant buffers that a shader of the draw reads, from the buffer bound in
// its slot; empty when the shader has no such variable.
std::vector<Float> ReadShaderVariable(IUnknown* shader, ID3D11Buffer* const* slots, const char* name, UInt32 floats)
{
    const D3dLayer::ObjectRecord11* record = D3dLayer::RecordOf11(shader);
    if (record == nullptr)
    {
        return {};
    }
    D3dLayer::Testing::Owned<ID3D11ShaderReflection> reflection;
    if (FAILED(D3DReflect(record->code.data(), record->code.size(), IID_ID3D11ShaderReflection,
                          reinterpret_cast<void**>(&reflection.p))))
    {
        ADD_FAILURE() << "a bound shader without reflection records";
        return {};
    }
    std::vector<Float> values;
    D3D11_SHADER_DESC desc{};
    reflection->GetDesc(&desc);
    for (UINT i = 0; i < desc.ConstantBuffers && values.empty(); ++i)
    {
        ID3D11ShaderReflectionConstantBuffer* buffer = reflection->GetConstantBufferByIndex(i);
        D3D11_SHADER_BUFFER_DESC bufferDesc{};
        D3D11_SHADER_VARIABLE_DESC variable{};
        D3D11_SHADER_INPUT_BIND_DESC binding{};
        ID3D11ShaderReflectionVariable* found = buffer->GetVariableByName(name);
        if (FAILED(buffer->GetDesc(&bufferDesc)) || found == nullptr || FAILED(found->GetDesc(&variable)) ||
            FAILED(reflection->GetResourceBindingDescByName(bufferDesc.Name, &binding)))
        {
            continue;
        }
        const D3dLayer::ObjectRecord11* bound = D3dLayer::RecordOf11(slots[binding.BindPoint]);
        if (bound == nullptr || bound->subresources[0].size() < variable.StartOffset + floats * sizeof(Float))
        {
            ADD_FAILURE() << name << " is read from a buffer that does not hold it";
            continue;
        }
        values.resize(floats);
        std::memcpy(values.data(), bound->subresources[0].data() + variable.StartOffset, floats * sizeof(Float));
    }
    return values;
}

// The value of a variable in either stage: the vertex shader's first.
std::vector<Float> ReadDrawVariable(const D3dLayer::ContextState11& state, const char* name, UInt32 floats)
{
    std::vector<Float> values = ReadShaderVariable(state.vertexShader, state.vertexConstantBuffers, name, floats);
    return values.empty() ? ReadShaderVariable(state.pixelShader, state.pixelConstantBuffers, name, floats) : values;
}

std::vector<DrawRecord> RenderDirect3D11Scene()
{
    Dx111Context direct3D11;
    EXPECT_TRUE(direct3D11.mStarted);
    std::vector<DrawRecord> draws;
    // The constants are read at each draw: the next item's updates overwrite the buffers.
    direct3D11.mDevice->SetCallObserver(
        [&](const D3dLayer::Call& call)
        {
            if (call.name != "Draw" && call.name != "DrawIndexed")
            {
                return;
            }
            EXPECT_EQ(call.result, S_OK) << call.Text();
            const D3dLayer::ContextState11& state = direct3D11.mDevice->GetState();
            const char* primitive = state.topology == D3D11_PRIMITIVE_TOPOLOGY_TRIANGLELIST    ? "triangles"
                                    : state.topology == D3D11_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP ? "triangle strip"
                                                                                               : "other";
            const Bool indexed = call.name == "DrawIndexed";
            if (indexed)
            {
                EXPECT_EQ(call.args[2], 0) << "base vertex";
            }
            const std::vector<Float> color = ReadDrawVariable(state, "uMaterialColorDiffuse", 4);
            draws.push_back({primitive, indexed, static_cast<UInt32>(call.args[0]), static_cast<UInt32>(call.args[1]),
                             ReadDrawVariable(state, "uModelMatrix", 16), color.empty() ? kWhite : color});
        });
    RenderScene(direct3D11, direct3D11.mRenderer, [&] { direct3D11.mDevice->ClearCalls(); });
    direct3D11.mDevice->SetCallObserver(nullptr);
    EXPECT_TRUE(direct3D11.AllCallsSucceeded());
    return draws;
}

std::vector<DrawRecord> RenderDirect3D9Scene()
{
    Dx90Context direct3D9;
    EXPECT_TRUE(direct3D9.mStarted);
    std::vector<DrawRecord> draws;
    direct3D9.mDevice->SetCallObserver(
        [&](const D3dLayer::Call9& call)
        {
            const Bool indexed = call.name == "DrawIndexedPrimitive";
            if (call.name != "DrawPrimitive" && !indexed)
            {
                return;
            }
            EXPECT_EQ(call.result, S_OK) << call.Text();
            const D3dLayer::DeviceState9& state = direct3D9.mDevice->GetState();
            std::vector<Float> model;
            std::vector<Float> color;
            if (state.vertexShader != nullptr)
            {
                // The shader item's registers: the model matrix from vertex c0, the colour in pixel c0.
                model.assign(state.vertexFloats.begin(), state.vertexFloats.begin() + 16);
                color.assign(state.pixelFloats.begin(), state.pixelFloats.begin() + 4);
            }
            else
            {
                const auto world = state.transforms.find(D3DTS_WORLD);
                if (world != state.transforms.end())
                {
                    model.assign(&world->second.m[0][0], &world->second.m[0][0] + 16);
                }
                const D3DCOLORVALUE& diffuse = state.material.Diffuse;
                color = {diffuse.r, diffuse.g, diffuse.b, diffuse.a};
            }
            const std::int64_t primitives = indexed ? call.args[5] : call.args[2];
            const UInt32 first = static_cast<UInt32>(indexed ? call.args[4] : call.args[1]);
            if (indexed)
            {
                EXPECT_EQ(call.args[1], 0) << "base vertex";
            }
            switch (call.args[0])
            {
            case D3DPT_TRIANGLELIST:
                draws.push_back({"triangles", indexed, static_cast<UInt32>(primitives * 3), first, model, color});
                break;
            case D3DPT_TRIANGLESTRIP:
                draws.push_back({"triangle strip", indexed, static_cast<UInt32>(primitives + 2), first, model, color});
                break;
            default:
                ADD_FAILURE() << "a primitive the scene does not draw: " << call.Text();
            }
        });
    RenderScene(direct3D9, direct3D9.mRenderer, [&] { direct3D9.mDevice->ClearCalls(); });
    direct3D9.mDevice->SetCallObserver(nullptr);
    EXPECT_TRUE(direct3D9.AllCallsSucceeded());
    return draws;
}

TEST(SameScene, EveryBackEndDrawsTheSameItemsWithTheSameConstants)
{
    if (const std::string missing = MissingEglDevice(); !missing.empty())
    {
        GTEST_SKIP() << missing;
    }
    // The renderer core sorts the items by their materials' sort orders before the back end draws them: every back
    // end follows that order.
    const std::vector<DrawRecord> expected = {
        {"triangles", true, 6, 0, Translation(4, 5, 6), kWhite},
        {"triangles", false, 3, 0, Translation(1, 2, 3), {1.0f, 0.5f, 0.25f, 1.0f}},
        {"triangles", false, 3, 0, Translation(10, 11, 12), {0.125f, 0.75f, 0.375f, 1.0f}},
        {"triangle strip", false, 4, 0, Translation(7, 8, 9), {0.25f, 0.5f, 1.0f, 0.5f}},
    };
    EXPECT_EQ(RenderGlScene<GlEs20Context>(), expected) << "GL ES 2.0";
    EXPECT_EQ(RenderGlScene<GlEs30Context>(), expected) << "GL ES 3.0";
    EXPECT_EQ(RenderDirect3D11Scene(), expected) << "Direct3D 11";
    EXPECT_EQ(RenderDirect3D9Scene(), expected) << "Direct3D 9";
}

// One resource as any back end makes it for the scene: what it is, its size, mip levels and texel format, and the
// roles it is made for: "sampled", "sampled, target" (a colour render target) or "depth" (a depth-stencil buffer).
//
// The format is neutral: "colour 8" for 8-bit colour channels with or without alpha, "single 8" for one 8-bit
// channel (luminance or red) and "depth 24" or "depth 16" for depth. RGB without alpha is no format apart: Direct3D
// 11 has no 8-bit RGB format in that order and uploads RGB with an opaque alpha byte, Direct3D 9 takes X8R8G8B8 and
// GL keeps GL_RGB; all three sample as the same colour.
struct ResourceRecord
{
    std::string kind;
    UInt32 width;
    UInt32 height;
    UInt32 levels;
    std::string format;
    std::string roles;

    bool operator==(const ResourceRecord&) const = default;
};

void PrintTo(const ResourceRecord& resource, std::ostream* out)
{
    *out << resource.kind << " " << resource.width << " x " << resource.height << ", " << resource.levels << " levels, "
         << resource.format << ", " << resource.roles;
}

std::string Direct3D11Format(std::int64_t format)
{
    switch (format)
    {
    case DXGI_FORMAT_R8G8B8A8_UNORM:
    case DXGI_FORMAT_B8G8R8A8_UNORM:
        return "colour 8";
    case DXGI_FORMAT_R8_UNORM:
        return "single 8";
    case DXGI_FORMAT_D24_UNORM_S8_UINT:
        return "depth 24";
    case DXGI_FORMAT_D16_UNORM:
        return "depth 16";
    default:
        return "DXGI format " + std::to_string(format);
    }
}

std::string Direct3D9Format(std::int64_t format)
{
    switch (format)
    {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
        return "colour 8";
    case D3DFMT_L8:
        return "single 8";
    case D3DFMT_D24S8:
    case D3DFMT_D24X8:
        return "depth 24";
    case D3DFMT_D16:
        return "depth 16";
    default:
        return "D3DFORMAT " + std::to_string(format);
    }
}

std::string GlFormat(GLenum format)
{
    switch (format)
    {
    case GL_RGB:
    case GL_RGBA:
    case GL_RGB8:
    case GL_RGBA8:
        return "colour 8";
    case GL_LUMINANCE:
    case GL_R8:
        return "single 8";
    case GL_DEPTH_COMPONENT24:
    case GL_DEPTH24_STENCIL8:
        return "depth 24";
    case GL_DEPTH_COMPONENT16:
        return "depth 16";
    default:
        return "GL format " + std::to_string(format);
    }
}

// The textured scene: a mip-mapped RGB texture, a cube texture of six luminance faces, and a render-target texture
// that a frame buffer with a depth buffer draws into once.
template <class Context> void BuildTexturedScene(Context& context)
{
    Util::VideoStream rgb(IEnums::PixelFormat::R8_G8_B8, 4, 4, IEnums::MipMapGenerationMode::FAST);
    Util::VideoStream face(IEnums::PixelFormat::L8, 8, 8, IEnums::MipMapGenerationMode::NONE);
    ASSERT_TRUE(rgb.CreateDecodedData());
    ASSERT_TRUE(face.CreateDecodedData());
    auto* flat = context.template Create<ITexture>("Texture");
    flat->SetVideoStream(0, &rgb);
    ASSERT_TRUE(flat->GetObjectInterface()->Init());
    auto* cube = context.template Create<ITexture>("Texture");
    cube->SetType(IEnums::TextureType::CUBE);
    cube->SetMipMapsEnabled(false);
    for (UInt32 i = 0; i < 6; ++i)
    {
        cube->SetVideoStream(i, &face);
    }
    ASSERT_TRUE(cube->GetObjectInterface()->Init());
    auto* target = context.template Create<ITexture>("Texture");
    target->SetRenderTarget(true);
    target->SetMipMapsEnabled(false);
    target->SetTargetFormat(0, 64, 32, IEnums::PixelFormat::R8_G8_B8_A8, false);
    ASSERT_TRUE(target->GetObjectInterface()->Init());
    auto* frameBuffer = context.template Create<IFrameBuffer>("FrameBuffer");
    frameBuffer->SetColorTexture(target, 0);
    frameBuffer->SetDepthBufferFormat(IEnums::DepthBufferFormat::D24);
    ASSERT_TRUE(frameBuffer->GetObjectInterface()->Init());
    ASSERT_TRUE(frameBuffer->Enable(0));
    ASSERT_TRUE(frameBuffer->Disable(0));
}

// Direct3D 11 gives a resource its roles through the views made on it: each view must show the resource made just
// before it.
std::vector<ResourceRecord> Direct3D11Resources(const D3dLayer::RecordingDevice11& device)
{
    std::vector<ResourceRecord> resources;
    std::int64_t lastTexture = -1;
    for (const D3dLayer::Call& call : device.Calls())
    {
        const Bool view = call.name == "CreateShaderResourceView" || call.name == "CreateRenderTargetView" ||
                          call.name == "CreateDepthStencilView";
        if (call.name == "CreateTexture2D")
        {
            EXPECT_EQ(call.result, S_OK) << call.Text();
            const Bool cube = (call.args[7] & D3D11_RESOURCE_MISC_TEXTURECUBE) != 0;
            resources.push_back({cube ? "cube texture" : "texture", static_cast<UInt32>(call.args[1]),
                                 static_cast<UInt32>(call.args[2]), static_cast<UInt32>(call.args[3]),
                                 Direct3D11Format(call.args[5]), ""});
            lastTexture = call.args[0];
        }
        else if (view)
        {
            EXPECT_EQ(call.result, S_OK) << call.Text();
            const std::int64_t shown = call.args.size() > 1 ? call.args[1] : -1;
            EXPECT_EQ(shown, lastTexture) << call.Text();
            if (resources.empty())
            {
                ADD_FAILURE() << "a view before any texture: " << call.Text();
                continue;
            }
            std::string& roles = resources.back().roles;
            const char* role = call.name == "CreateShaderResourceView" ? "sampled"
                               : call.name == "CreateRenderTargetView" ? "target"
                                                                       : "depth";
            roles += (roles.empty() ? "" : ", ") + std::string(role);
        }
    }
    for (ResourceRecord& resource : resources)
    {
        if (resource.roles == "depth")
        {
            resource.kind = "depth buffer";
        }
    }
    return resources;
}

std::vector<ResourceRecord> Direct3D9Resources(const D3dLayer::RecordingDevice9& device)
{
    std::vector<ResourceRecord> resources;
    for (const D3dLayer::Call& call : device.Calls())
    {
        const auto value = [&](std::size_t i) { return static_cast<UInt32>(call.args[i]); };
        if (call.name == "CreateTexture")
        {
            EXPECT_EQ(call.result, S_OK) << call.Text();
            const Bool target = (call.args[3] & D3DUSAGE_RENDERTARGET) != 0;
            resources.push_back({"texture", value(0), value(1), value(2), Direct3D9Format(call.args[4]),
                                 target ? "sampled, target" : "sampled"});
        }
        else if (call.name == "CreateCubeTexture")
        {
            EXPECT_EQ(call.result, S_OK) << call.Text();
            const Bool target = (call.args[2] & D3DUSAGE_RENDERTARGET) != 0;
            resources.push_back({"cube texture", value(0), value(0), value(1), Direct3D9Format(call.args[3]),
                                 target ? "sampled, target" : "sampled"});
        }
        else if (call.name == "CreateDepthStencilSurface")
        {
            EXPECT_EQ(call.result, S_OK) << call.Text();
            resources.push_back({"depth buffer", value(0), value(1), 1, Direct3D9Format(call.args[2]), "depth"});
        }
    }
    return resources;
}

std::vector<ResourceRecord> GlResources(const Testing::GlCallRecorder& recorder)
{
    std::vector<ResourceRecord> resources;
    for (const Testing::GlCallRecorder::Resource& made : recorder.Resources())
    {
        const auto width = static_cast<UInt32>(made.width);
        const auto height = static_cast<UInt32>(made.height);
        const std::string format = GlFormat(made.internalFormat);
        if (made.renderbuffer)
        {
            const Bool depth = format.rfind("depth", 0) == 0;
            resources.push_back(
                {depth ? "depth buffer" : "colour buffer", width, height, 1, format, depth ? "depth" : ""});
            continue;
        }
        resources.push_back({made.cube ? "cube texture" : "texture", width, height, made.levels, format,
                             made.target ? "sampled, target" : "sampled"});
    }
    return resources;
}

TEST(SameScene, EveryBackEndMakesTheSameResourcesForATexturedScene)
{
    const std::vector<ResourceRecord> expected = {
        {"texture", 4, 4, 3, "colour 8", "sampled"},
        {"cube texture", 8, 8, 1, "single 8", "sampled"},
        {"texture", 64, 32, 1, "colour 8", "sampled, target"},
        {"depth buffer", 64, 32, 1, "depth 24", "depth"},
    };
    {
        GlEs20Context gl;
        if (!gl.mHasDevice)
        {
            GTEST_SKIP() << MissingEglDevice();
        }
        ASSERT_TRUE(gl.mStarted);
        Testing::GlCallRecorder recorder({});
        BuildTexturedScene(gl);
        EXPECT_EQ(GlPlatform::glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_EQ(GlResources(recorder), expected) << "GL";
    }

    Dx111Context direct3D11;
    ASSERT_TRUE(direct3D11.mStarted);
    direct3D11.mDevice->ClearCalls();
    BuildTexturedScene(direct3D11);
    ASSERT_TRUE(direct3D11.AllCallsSucceeded());
    EXPECT_EQ(Direct3D11Resources(*direct3D11.mDevice), expected) << "Direct3D 11";

    Dx90Context direct3D9;
    ASSERT_TRUE(direct3D9.mStarted);
    direct3D9.mDevice->ClearCalls();
    BuildTexturedScene(direct3D9);
    ASSERT_TRUE(direct3D9.AllCallsSucceeded());
    EXPECT_EQ(Direct3D9Resources(*direct3D9.mDevice), expected) << "Direct3D 9";
}
} // namespace
} // namespace Vesk::Video
