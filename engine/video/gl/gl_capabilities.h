// Vesk::Video::GlPlatform::Info, the platform record, and what the back ends ask of the driver: capability queries,
// the GL limits and the mappings of the engine's pixel and buffer formats onto GL formats.
//
// The record is probed once, when GlPlatform::Init creates it (gl_platform.h): the driver strings, the extension
// list, and one flag per capability derived from them. On a 3.2 or 4.x context the driver lists its extensions by
// index and the flags that every such context supports are set without looking them up. Everything else reads the
// record without a lock; callers ask only after a successful Init.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/key_index.h"
#include "engine/base/string.h"

namespace Vesk::Video::GlPlatform
{
// clang-format off
// The capability flags in probe order: name, extension, a second extension that also sets it (or null), and whether
// a context that lists its extensions by index sets it without a lookup.
#define VESK_GL_CAPABILITIES(X) \
    X(ExtFramebufferObject, "GL_EXT_framebuffer_object", nullptr, false) \
    X(FramebufferObject, "GL_ARB_framebuffer_object", nullptr, true) \
    X(VertexArrayObject, "GL_ARB_vertex_array_object", nullptr, true) \
    X(AppleVertexArrayObject, "GL_APPLE_vertex_array_object", nullptr, true) \
    X(DepthTexture, "GL_ARB_depth_texture", nullptr, true) \
    X(PackedDepthStencil, "GL_EXT_packed_depth_stencil", nullptr, true) \
    X(TextureFloat, "GL_ARB_texture_float", nullptr, true) \
    X(HalfFloatPixel, "GL_ARB_half_float_pixel", nullptr, true) \
    X(NonPowerOfTwoTextures, "GL_ARB_texture_non_power_of_two", nullptr, true) \
    X(Bgra, "GL_EXT_bgra", nullptr, true) \
    X(ExtShaderTextureLod, "GL_EXT_shader_texture_lod", nullptr, true) \
    X(ArbShaderTextureLod, "GL_ARB_shader_texture_lod", nullptr, true) \
    X(SrgbTexture, "GL_EXT_texture_sRGB", nullptr, true) \
    X(SrgbFramebuffer, "GL_ARB_framebuffer_sRGB", "GL_EXT_framebuffer_sRGB", true) \
    X(AnisotropicFiltering, "GL_EXT_texture_filter_anisotropic", nullptr, false) \
    X(TextureRg, "GL_ARB_texture_rg", nullptr, true) \
    X(PackedFloat, "GL_EXT_packed_float", nullptr, true) \
    X(FramebufferMultisample, "GL_EXT_framebuffer_multisample", nullptr, true) \
    X(ExtShadowSamplers, "GL_EXT_shadow_samplers", nullptr, true) \
    X(ArbFragmentProgramShadow, "GL_ARB_fragment_program_shadow", nullptr, true) \
    X(ArbFragmentProgram, "GL_ARB_fragment_program", nullptr, true) \
    X(ArbShadow, "GL_ARB_shadow", nullptr, true) \
    X(TextureArray, "GL_EXT_texture_array", nullptr, true) \
    X(CubeMapArray, "GL_ARB_texture_cube_map_array", nullptr, false) \
    X(S3tc, "GL_EXT_texture_compression_s3tc", nullptr, false) \
    X(Dxt1, "GL_EXT_texture_compression_dxt1", nullptr, false) \
    X(ArbRgtc, "GL_ARB_texture_compression_rgtc", nullptr, false) \
    X(ExtRgtc, "GL_EXT_texture_compression_rgtc", nullptr, false) \
    X(AstcHdr, "GL_KHR_texture_compression_astc_hdr", nullptr, false) \
    X(AstcLdr, "GL_KHR_texture_compression_astc_ldr", nullptr, false) \
    X(Bptc, "GL_ARB_texture_compression_bptc", nullptr, false) \
    X(ArbTextureSwizzle, "GL_ARB_texture_swizzle", nullptr, false) \
    X(ExtTextureSwizzle, "GL_EXT_texture_swizzle", nullptr, false)
// clang-format on

enum class Capability : UInt32
{
#define VESK_GL_CAPABILITY_ENUM(Name, Extension, Alternative, Forced) Name,
    VESK_GL_CAPABILITIES(VESK_GL_CAPABILITY_ENUM)
#undef VESK_GL_CAPABILITY_ENUM
        NumberOfCapabilities
};

class Info
{
public:
    Info() = default;
    Info(const Info&) = delete;
    Info& operator=(const Info&) = delete;

    // The probe: driver strings, extension list and flags. False (and nothing set after the two frame-buffer
    // flags) when the driver has neither EXT nor core or ARB frame buffer objects.
    Bool ReadCapabilities();

    // Whole, case-sensitive extension name.
    Bool HasExtension(const String& name) const { return mExtensions.Find(name) >= 0; }
    Bool IsSet(Capability capability) const { return mFlags[static_cast<UInt32>(capability)]; }
    Float GetMaxAnisotropy() const { return mMaxAnisotropy; }
    const String& GetVendor() const { return mVendor; }
    const String& GetRenderer() const { return mRenderer; }
    const String& GetVersion() const { return mVersion; }
    // In the order the driver reported them; a name reported twice is there twice.
    const KeyIndex<String>& GetExtensions() const { return mExtensions; }

private:
    String mVendor;
    String mRenderer;
    String mVersion;
    KeyIndex<String> mExtensions;
    Bool mFlags[static_cast<UInt32>(Capability::NumberOfCapabilities)] = {};
    Float mMaxAnisotropy = 1.0f;
};

// ---- capability queries (read the record; a missing record answers false)
// clang-format off
#define VESK_GL_CONSTANT_QUERIES(X) \
    X(IsDepthBufferSupported, true) X(IsDepthBufferD16Supported, true) X(IsDepthBufferD24Supported, true) \
    X(IsDepthBufferD32Supported, true) X(IsStencilBufferSupported, true) X(IsStencilBufferS8Supported, true) \
    X(IsElementIndexUInt32Supported, true) X(IsFramebufferMipMapSupported, true) \
    X(IsRgb8Rgba8ColorBufferSupported, true) X(IsAbgrSupported, true) \
    X(IsFramebufferDiscardSupported, false) X(IsPvrtcSupported, false) X(IsPvrtcSrgbSupported, false) \
    X(IsEtc1Supported, false) X(IsSrgbS3tcSupported, false) X(IsDepthCubeMapSupported, false) \
    X(IsPackedFloatColorBufferSupported, false) X(IsPackedFloatTextureFormatSupported, false) \
    X(IsBgra8888Supported, false)

#define VESK_GL_FLAG_QUERIES(X) \
    X(IsLimitedNonPowerOfTwoSupported, NonPowerOfTwoTextures) X(IsFullNonPowerOfTwoSupported, NonPowerOfTwoTextures) \
    X(IsDepthTextureSupported, DepthTexture) X(IsPackedDepthStencilSupported, PackedDepthStencil) \
    X(IsFloatTextureSupported, TextureFloat) X(IsFloatLinearFilterSupported, TextureFloat) \
    X(IsFloatColorBufferSupported, TextureFloat) X(IsHalfFloatTextureSupported, HalfFloatPixel) \
    X(IsHalfFloatLinearFilterSupported, HalfFloatPixel) X(IsHalfFloatColorBufferSupported, HalfFloatPixel) \
    X(IsBgraSupported, Bgra) X(IsSrgbTextureSupported, SrgbTexture) X(IsSrgbFramebufferSupported, SrgbFramebuffer) \
    X(IsAnisotropicFilteringSupported, AnisotropicFiltering) X(IsTextureRgSupported, TextureRg) \
    X(IsPackedFloatSupported, PackedFloat) X(IsFramebufferMultisampleSupported, FramebufferMultisample) \
    X(IsTextureArraySupported, TextureArray) X(IsCubeMapArraySupported, CubeMapArray) \
    X(IsTextureCubeMapArraySupported, CubeMapArray) X(IsS3tcSupported, S3tc) X(IsDxtSupported, S3tc) \
    X(IsBc1Supported, S3tc) X(IsBc2Supported, S3tc) X(IsBc3Supported, S3tc) X(IsDxt1Supported, Dxt1) \
    X(IsBptcSupported, Bptc) X(IsAstcHdrSupported, AstcHdr) X(IsAstcLdrSupported, AstcLdr)
// clang-format on

#define VESK_GL_DECLARE_QUERY(Name, Answer) Bool Name();
VESK_GL_CONSTANT_QUERIES(VESK_GL_DECLARE_QUERY)
VESK_GL_FLAG_QUERIES(VESK_GL_DECLARE_QUERY)
#undef VESK_GL_DECLARE_QUERY
// EXT or ARB shader texture LOD.
Bool IsShaderTextureLodSupported();
// ARB or EXT RGTC.
Bool IsRgtcSupported();
// ASTC HDR and LDR.
Bool IsAstcFullSupported();
// Core, ARB or APPLE vertex array objects.
Bool IsVertexArrayObjectSupported();
// EXT shadow samplers, ARB fragment program shadow, or ARB fragment program with ARB shadow.
Bool IsShadowSamplerSupported();
// The record's extension set; false without a record.
Bool HasExtension(const String& name);

// ---- limits, read by InitLimits (which also enables multisampling) and kept until the process ends
Bool InitLimits(Bool option);
Bool DeInitLimits();
SInt32 GetMaxVertexAttribs();
SInt32 GetMaxVertexUniformVectors();
SInt32 GetMaxVertexTextureUnits();
SInt32 GetMaxFragmentUniformVectors();
SInt32 GetMaxFragmentTextureUnits();
SInt32 GetMaxVaryingVectors();
// The record's maximum anisotropy, 1 without the extension (or without a record).
Float GetMaxTextureMaxAnisotropy();

// ---- format mappings: true when a mapping exists; on false every output is 0
Bool GetColorBufferFormat(IEnums::ColorBufferFormat format, UInt32& internalFormat);
Bool GetDepthBufferFormat(IEnums::DepthBufferFormat format, UInt32& internalFormat);
Bool GetStencilBufferFormat(IEnums::StencilBufferFormat format, UInt32& internalFormat);
Bool GetColorTextureFormat(IEnums::PixelFormat format, UInt32& internalFormat, UInt32& glFormat, UInt32& type);
// The colour mapping, then depth and stencil textures.
Bool GetTextureFormat(IEnums::PixelFormat format, UInt32& internalFormat, UInt32& glFormat, UInt32& type);
Bool GetCompressedTextureFormat(IEnums::PixelFormat format, UInt32& internalFormat);
// The OpenGL ES 3.0 back end's forms: luminance and alpha data live in the red and green channels, and
// ApplyTextureSwizzle sets the texture's swizzle that restores their meaning (when the driver can swizzle).
Bool GlEs30GetColorTextureFormat(IEnums::PixelFormat format, UInt32& internalFormat, UInt32& glFormat, UInt32& type);
Bool GlEs30GetTextureFormat(IEnums::PixelFormat format, UInt32& internalFormat, UInt32& glFormat, UInt32& type);
Bool ApplyTextureSwizzle(UInt32 target, IEnums::PixelFormat format);
} // namespace Vesk::Video::GlPlatform
