// Vesk::Video::GlEs20::Validator: finds out once, at renderer start, which combinations of colour texture format,
// depth buffer format and stencil buffer format give a complete frame buffer on this driver, by building a small
// frame buffer for each candidate combination; afterwards Validate accepts a supported combination as it is and
// otherwise replaces it by the first supported alternative. GlEs30::Validator probes other candidates and uses the
// ES 3.0 colour format mapping.
//
// Owned by the renderer, render thread only (the probe issues GL calls). Before the first successful Init the table
// is empty, so Validate finds nothing and answers false.
#pragma once

#include "engine/base/array.h"
#include "engine/base/enums.h"
#include "engine/video/gl/gl_api.h"

#include <vector>

namespace Vesk::Video::GlEs20
{
class Validator
{
public:
    static constexpr UInt32 kNumberOfColorFormats = 125;
    static constexpr UInt32 kNumberOfDepthFormats = 9;
    static constexpr UInt32 kNumberOfStencilFormats = 6;
    // The side of the probe frame buffers in pixels.
    static constexpr GLsizei kProbeSize = 64;

    virtual ~Validator() = default;

    // True at once when initialised; otherwise collects the candidates and probes them.
    virtual Bool Init();
    // Forgets the candidate lists; the table keeps its bytes until the next probe.
    virtual Bool DeInit();
    virtual Bool IsInitialized() const { return mInitialized; }
    // True with the arguments unchanged for a supported triple, true with the first supported replacement, or false
    // with the arguments unchanged. Values outside the enumerations are never supported.
    virtual Bool Validate(IEnums::PixelFormat& color, IEnums::DepthBufferFormat& depth,
                          IEnums::StencilBufferFormat& stencil) const;
    virtual Bool CollectCandidates();
    // Builds the probe frame buffers and fills the table; the previous frame buffer binding is restored.
    virtual Bool Probe();
    // The colour formats to try for a request, the request first.
    virtual std::vector<IEnums::PixelFormat> GetAlternativeColorFormats(IEnums::PixelFormat color) const;
    virtual Bool GetGlColorFormat(IEnums::PixelFormat format, UInt32& internalFormat, UInt32& glFormat,
                                  UInt32& type) const;

    // Whether the probe found the triple complete; false outside the table.
    Bool IsSupported(UInt32 color, UInt32 depth, UInt32 stencil) const;
    const Array<UInt32>& GetColorCandidates() const { return mColorCandidates; }
    const Array<UInt32>& GetDepthCandidates() const { return mDepthCandidates; }
    const Array<UInt32>& GetStencilCandidates() const { return mStencilCandidates; }
    Bool IsPackedDepthStencilProbed() const { return mPackedDepthStencil; }

protected:
    // One byte of the table; indices outside it are ignored.
    void MarkSupported(UInt32 color, UInt32 depth, UInt32 stencil);
    void SetCandidates(std::initializer_list<UInt32> colors, std::initializer_list<UInt32> depths,
                       std::initializer_list<UInt32> stencils, Bool packedDepthStencil);

private:
    // The colour texture and frame buffer of one probe; returns the texture and frame buffer names.
    void BeginProbe(const UInt32 glColor[3], const std::vector<UInt8>& pixels, GLuint& texture, GLuint& frameBuffer);
    void EndProbe(GLuint texture, GLuint frameBuffer, const GLuint* renderbuffers, GLsizei count);

    Bool mInitialized = false;
    UInt8 mSupport[kNumberOfColorFormats][kNumberOfDepthFormats][kNumberOfStencilFormats] = {};
    Array<UInt32> mColorCandidates;
    Array<UInt32> mDepthCandidates;
    Array<UInt32> mStencilCandidates;
    Bool mPackedDepthStencil = false;
};
} // namespace Vesk::Video::GlEs20

namespace Vesk::Video::GlEs30
{
class Validator : public GlEs20::Validator
{
public:
    Bool CollectCandidates() override;
    Bool GetGlColorFormat(IEnums::PixelFormat format, UInt32& internalFormat, UInt32& glFormat,
                          UInt32& type) const override;
};
} // namespace Vesk::Video::GlEs30
