#include "engine/video/core/texture.h"

#include "engine/base/error_output.h"
#include "engine/video/i_frame_buffer.h"

namespace Vesk::Video
{
Texture::Attachments::Attachments()
{
    for (auto& faces : mLevels)
    {
        for (SInt32& level : faces)
        {
            level = -1;
        }
    }
}

Texture::Texture(IRenderer* renderer) : Object(renderer) {}

VESK_VIDEO_KIND_BASE_RECORD(Texture)

void Texture::ResetToDefaults() {}

Bool Texture::SetType(IEnums::TextureType type)
{
    if (IsInitialized())
    {
        return false;
    }
    mType = type;
    if (mNumberOfTargets == 0)
    {
        mNumberOfTargets = type == IEnums::TextureType::CUBE || type == IEnums::TextureType::CUBE_ARRAY ? 6u : 1u;
    }
    return true;
}

Bool Texture::SetRenderTarget(Bool renderTarget)
{
    return SetBeforeInit(mRenderTarget, renderTarget);
}

Bool Texture::SetMipMapsEnabled(Bool enabled)
{
    return SetBeforeInit(mMipMaps, enabled);
}

Bool Texture::SetNumberOfTargets(UInt32 count)
{
    return SetBeforeInit(mNumberOfTargets, count);
}

UInt32 Texture::GetNumberOfTargets() const
{
    if (mNumberOfTargets != 0)
    {
        return mNumberOfTargets;
    }
    return mType == IEnums::TextureType::FLAT || mType == IEnums::TextureType::FLAT_ARRAY ? 1u : 6u;
}

Bool Texture::InRange(IEnums::TextureAttachment attachment, UInt32 face, UInt32 level)
{
    // An entry not in use holds -1, so a level beyond the signed range would name every free entry.
    return static_cast<UInt32>(attachment) < kNumberOfAttachments && face < kNumberOfFaces && level <= 0x7FFFFFFFu;
}

Bool Texture::IsAttached(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32, UInt32 face,
                         UInt32 level) const
{
    return IsAttached(frameBuffer, attachment, face, level);
}

// An entry that moves from one level to another stays one use, so the count falls to 0 when the last entry goes.
Bool Texture::Attach(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 face, UInt32 level)
{
    if (!InRange(attachment, face, level))
    {
        return false;
    }
    Attachments& record = mAttachments[frameBuffer];
    SInt32& entry = record.mLevels[static_cast<UInt32>(attachment)][face];
    if (entry == static_cast<SInt32>(level))
    {
        return false;
    }
    if (entry == -1)
    {
        ++record.mCount;
    }
    entry = static_cast<SInt32>(level);
    return true;
}

Bool Texture::Detach(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 face, UInt32 level)
{
    auto found = mAttachments.find(frameBuffer);
    if (found == mAttachments.end() || !InRange(attachment, face, level))
    {
        return false;
    }
    Attachments& record = found->second;
    SInt32& entry = record.mLevels[static_cast<UInt32>(attachment)][face];
    if (entry != static_cast<SInt32>(level))
    {
        return false;
    }
    if (record.mCount == 0)
    {
        VESK_PRINT_ERROR("Count already zero");
    }
    entry = -1;
    if (record.mCount <= 1)
    {
        mAttachments.erase(found);
    }
    else
    {
        --record.mCount;
    }
    return true;
}

Bool Texture::IsAttached(IFrameBuffer* frameBuffer, IEnums::TextureAttachment attachment, UInt32 face,
                         UInt32 level) const
{
    auto found = mAttachments.find(frameBuffer);
    return found != mAttachments.end() && InRange(attachment, face, level) &&
           found->second.mLevels[static_cast<UInt32>(attachment)][face] == static_cast<SInt32>(level);
}

Bool Texture::DetachAll()
{
    for (auto& [frameBuffer, record] : mAttachments)
    {
        if (record.mCount <= 0)
        {
            continue;
        }
        for (const auto& faces : record.mLevels)
        {
            for (const SInt32 level : faces)
            {
                if (level != -1)
                {
                    frameBuffer->DetachTexture(this);
                }
            }
        }
    }
    mAttachments.clear();
    return true;
}

SInt32 Texture::GetAttachmentCount(IFrameBuffer* frameBuffer) const
{
    auto found = mAttachments.find(frameBuffer);
    return found == mAttachments.end() ? 0 : found->second.mCount;
}
} // namespace Vesk::Video
