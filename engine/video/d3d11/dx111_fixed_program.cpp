#include "engine/video/d3d11/dx111_fixed_program.h"

#include "engine/video/core/constant_buffer.h"
#include "engine/video/d3d11/dx111_renderer.h"
#include "engine/video/i_constant_buffer.h"

namespace Vesk::Video::Dx111
{
namespace
{
constexpr UInt32 kMaterialColorBit = 1;
constexpr UInt32 kVertexColorBit = 2;
constexpr UInt32 kLightingBit = 4;
constexpr UInt32 kTexture0Bit = 8;
constexpr UInt32 kTexture1Bit = 16;

Bool IsWhite(const Float color[4])
{
    return color[0] == 1.0f && color[1] == 1.0f && color[2] == 1.0f && color[3] == 1.0f;
}
} // namespace

VESK_VIDEO_BACK_END_RECORD(Dx111, FixedProgram, Program)

UInt32 FixedProgram::GetBranchKey(IConstants* constants) const
{
    UInt32 key = (mTextureEnabled[0] ? kTexture0Bit : 0) + (mTextureEnabled[1] ? kTexture1Bit : 0) +
                 (mVertexColor ? kVertexColorBit : 0);
    if (mLighting)
    {
        key += kLightingBit;
    }
    if (!mMaterialColor || constants == nullptr)
    {
        return key;
    }
    // With lighting any diffuse colour needs the colour stage; without, a white one does not.
    for (UInt32 i = 0; i < constants->GetNumberOfConstantBuffers(); ++i)
    {
        IConstantBuffer* buffer = constants->GetConstantBuffer(i);
        Float color[4];
        if (buffer == nullptr || !ReadDiffuseMaterialColor(buffer, color))
        {
            continue;
        }
        if (mLighting || !IsWhite(color))
        {
            return key + kMaterialColorBit;
        }
    }
    return key;
}

IProgram* FixedProgram::GetProgramInterface(IConstants* constants)
{
    return mContext.mRenderer != nullptr ? mContext.mRenderer->GetFixedProgramBranch(GetBranchKey(constants)) : nullptr;
}

UInt32 FixedProgram::GetNumberOfTextureUnits() const
{
    if (mTextureUnits != 0)
    {
        return mTextureUnits;
    }
    return mTextureEnabled[1] ? 2u : (mTextureEnabled[0] ? 1u : 0u);
}

UInt32 FixedProgram::GetNumberOfLights() const
{
    if (mLightUnits != 0)
    {
        return mLightUnits;
    }
    return mLighting ? 1u : 0u;
}

} // namespace Vesk::Video::Dx111
