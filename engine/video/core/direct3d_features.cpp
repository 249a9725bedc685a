#include "engine/video/core/direct3d_features.h"

#include "engine/base/i_feature_set.h"
#include "engine/video/core/renderer.h"

namespace Vesk::Video
{
namespace
{
// The features that do not depend on the device, in the order they are declared.
struct FixedFeature
{
    IEnums::Feature mFeature;
    Bool mSupported;
};
using F = IEnums::Feature;
constexpr FixedFeature kBlendAndIndexFeatures[] = {
    {F::SEPARATE_BLEND_FUNCTION, true},
    {F::SEPARATE_BLEND_EQUATION, true},
    {F::CLIENT_SIDE_ARRAYS, true},
    {F::INDEX_BUFFER_FORMAT_UINT32, true},
};
constexpr FixedFeature kTextureKindFeatures[] = {
    {F::FLAT_COLOR_TEXTURES, true},     {F::FLAT_DEPTH_TEXTURES, false},     {F::FLAT_STENCIL_TEXTURES, false},
    {F::CUBE_MAP_COLOR_TEXTURES, true}, {F::CUBE_MAP_DEPTH_TEXTURES, false}, {F::CUBE_MAP_STENCIL_TEXTURES, false},
};
constexpr FixedFeature kFrameBufferAndFormatFeatures[] = {
    {F::FRAMEBUFFER_FLAT_COLOR_TEXTURES, true},
    {F::FRAMEBUFFER_FLAT_DEPTH_TEXTURES, false},
    {F::FRAMEBUFFER_FLAT_STENCIL_TEXTURES, false},
    {F::FRAMEBUFFER_CUBE_MAP_COLOR_TEXTURES, true},
    {F::FRAMEBUFFER_CUBE_MAP_DEPTH_TEXTURES, false},
    {F::FRAMEBUFFER_CUBE_MAP_STENCIL_TEXTURES, false},
    {F::MAX_FRAMEBUFFER_COLOR_TEXTURE_COUNT_1, true},
    {F::PIXEL_FORMAT_L8, true},
    {F::PIXEL_FORMAT_A8, true},
    {F::PIXEL_FORMAT_L8_A8, true},
    {F::PIXEL_FORMAT_R8, false},
    {F::PIXEL_FORMAT_R8_G8, false},
    {F::PIXEL_FORMAT_R8_G8_B8, true},
    {F::PIXEL_FORMAT_R5_G6_B5, true},
    {F::PIXEL_FORMAT_R8_G8_B8_A8, true},
    {F::PIXEL_FORMAT_B8_G8_R8_A8, false},
    {F::PIXEL_FORMAT_A8_B8_G8_R8, false},
    {F::PIXEL_FORMAT_A8_R8_G8_B8, false},
    {F::PIXEL_FORMAT_R5_G5_B5_A1, true},
    {F::PIXEL_FORMAT_R4_G4_B4_A4, true},
    {F::COLOR_BUFFER_FORMAT_GENERIC, true},
    {F::COLOR_BUFFER_FORMAT_R8, false},
    {F::COLOR_BUFFER_FORMAT_R8_G8, false},
    {F::COLOR_BUFFER_FORMAT_R8_G8_B8, true},
    {F::COLOR_BUFFER_FORMAT_R5_G6_B5, true},
    {F::COLOR_BUFFER_FORMAT_R8_G8_B8_A8, true},
    {F::COLOR_BUFFER_FORMAT_R5_G5_B5_A1, true},
    {F::DEPTH_BUFFER_FORMAT_GENERIC, true},
    {F::DEPTH_BUFFER_FORMAT_D16, true},
    {F::DEPTH_BUFFER_FORMAT_D24, true},
    {F::DEPTH_BUFFER_FORMAT_D32, true},
    {F::DEPTH_BUFFER_FORMAT_DF32, false},
    {F::DEPTH_BUFFER_FORMAT_D24_S8, true},
    {F::DEPTH_BUFFER_FORMAT_DF32_S8, false},
    {F::STENCIL_BUFFER_FORMAT_GENERIC, true},
    {F::STENCIL_BUFFER_FORMAT_S8, true},
    {F::STENCIL_BUFFER_FORMAT_D24_S8, true},
    {F::STENCIL_BUFFER_FORMAT_DF32_S8, false},
    {F::VERTEX_SHADERS, true},
    {F::FRAGMENT_SHADERS, true},
};

template <UInt32 N> void Declare(IFeatureSet& features, const FixedFeature (&list)[N])
{
    for (const FixedFeature& entry : list)
    {
        features.SetFeatureSupported(entry.mFeature, entry.mSupported);
    }
}

} // namespace

void DeclareDirect3DFeatures(Renderer& renderer, IFeatureSet& features, const Direct3DDeviceFeatures& device)
{
    Declare(features, kBlendAndIndexFeatures);
    features.SetFeatureSupported(F::LIMITED_NON_POWER_OF_TWO_TEXTURES, device.mLimitedNpotTextures);
    features.SetFeatureSupported(F::FULL_NON_POWER_OF_TWO_TEXTURES, device.mFullNpotTextures);
    Declare(features, kTextureKindFeatures);
    features.SetFeatureSupported(F::TEXTURE_FILTER_ANISOTROPIC, device.mAnisotropicFiltering);
    features.SetFeatureSupported(F::LIMITED_NON_POWER_OF_TWO_FRAMEBUFFERS, device.mLimitedNpotFrameBuffers);
    features.SetFeatureSupported(F::FULL_NON_POWER_OF_TWO_FRAMEBUFFERS, device.mFullNpotFrameBuffers);
    Declare(features, kFrameBufferAndFormatFeatures);

    renderer.SetTextureSizeFeatures(F::MAX_VERTEX_SHADER_ATTRIBUTE_COUNT_1, 1, 64, 16);
    renderer.SetTextureSizeFeatures(F::MAX_VERTEX_SHADER_UNIFORM_VECTOR_COUNT_16, 16, 1024,
                                    device.mVertexUniformVectors);
    renderer.SetTextureSizeFeatures(F::MAX_VERTEX_SHADER_TEXTURE_UNIT_COUNT_1, 1, 64, 4);
    renderer.SetTextureSizeFeatures(F::MAX_FRAGMENT_SHADER_UNIFORM_VECTOR_COUNT_16, 16, 1024, 128);
    renderer.SetTextureSizeFeatures(F::MAX_FRAGMENT_SHADER_TEXTURE_UNIT_COUNT_1, 1, 64, 16);
    renderer.SetTextureSizeFeatures(F::MAX_VERTEX_FRAGMENT_SHADER_VARYING_VECTOR_COUNT_8, 8, 1024, 8);
}
} // namespace Vesk::Video
