#include "engine/video/gl/gl_renderbuffer_pool.h"

#include "engine/base/enum_sizes.h"
#include "engine/base/error_output.h"
#include "engine/video/gl/gl_capabilities.h"
#include "engine/video/gl/gl_platform.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Video::GlEs20
{
using namespace GlPlatform;

RenderbufferPool::~RenderbufferPool()
{
    if (mIndex.empty())
    {
        return;
    }
    VESK_PRINT_ERROR("Not all renderbuffers destroyed, %d remaining", static_cast<int>(mIndex.size()));
    for (const FormatMap& formats : mPool)
    {
        for (const auto& [format, sizes] : formats)
        {
            for (const auto& [key, records] : sizes)
            {
                for (const auto& record : records)
                {
                    VESK_PRINT_ERROR("Remaining renderbuffer: id=%d samples=%d format=%d size=%d/%d",
                                     static_cast<int>(record->mName), static_cast<int>(record->mSamples),
                                     static_cast<int>(record->mInternalFormat), static_cast<int>(record->mWidth),
                                     static_cast<int>(record->mHeight));
                }
            }
        }
    }
}

UInt32 RenderbufferPool::GetSizeKey(SInt32 width, SInt32 height)
{
    return (static_cast<UInt32>(height) << 16) | (static_cast<UInt32>(width) & 0xFFFFu);
}

const RenderbufferPool::Renderbuffer* RenderbufferPool::Find(UInt32 name) const
{
    const auto found = mIndex.find(name);
    return found != mIndex.end() ? found->second : nullptr;
}

Bool RenderbufferPool::AcquireColorRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                                 IEnums::ColorBufferFormat format, UInt32 samples, Bool exclusive)
{
    UInt32 internalFormat = 0;
    if (count == 0 || names == nullptr || width == 0 || height == 0 || format == IEnums::ColorBufferFormat::NONE ||
        !GetColorBufferFormat(format, internalFormat))
    {
        return false;
    }
    const UInt32 bytes = IEnums::GetPixelFormatByteSize(IEnums::GetPixelFormatFromColorBufferFormat(format));
    return AcquireRenderbuffers(count, names, width, height, internalFormat, bytes, samples, exclusive);
}

Bool RenderbufferPool::AcquireDepthRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                                 IEnums::DepthBufferFormat format, UInt32 samples, Bool exclusive)
{
    UInt32 internalFormat = 0;
    if (count == 0 || names == nullptr || width == 0 || height == 0 || format == IEnums::DepthBufferFormat::NONE ||
        !GetDepthBufferFormat(format, internalFormat))
    {
        return false;
    }
    const UInt32 bytes = IEnums::GetPixelFormatByteSize(IEnums::GetPixelFormatFromDepthBufferFormat(format));
    return AcquireRenderbuffers(count, names, width, height, internalFormat, bytes, samples, exclusive);
}

Bool RenderbufferPool::AcquireStencilRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                                   IEnums::StencilBufferFormat format, UInt32 samples, Bool exclusive)
{
    UInt32 internalFormat = 0;
    if (count == 0 || names == nullptr || width == 0 || height == 0 || format == IEnums::StencilBufferFormat::NONE ||
        !GetStencilBufferFormat(format, internalFormat))
    {
        return false;
    }
    const UInt32 bytes = IEnums::GetPixelFormatByteSize(IEnums::GetPixelFormatFromStencilBufferFormat(format));
    return AcquireRenderbuffers(count, names, width, height, internalFormat, bytes, samples, exclusive);
}

Bool RenderbufferPool::AcquireRenderbuffers(UInt32 count, UInt32* names, SInt32 width, SInt32 height,
                                            UInt32 internalFormat, UInt32 bytesPerPixel, UInt32 samples, Bool exclusive)
{
    const UInt32 s = samples == 0 ? 1 : samples;
    if (mPool.size() < static_cast<size_t>(s) + 1)
    {
        mPool.resize(static_cast<size_t>(s) + 1);
    }
    const UInt32 key = GetSizeKey(width, height);
    std::vector<std::unique_ptr<Renderbuffer>>& records = mPool[s][internalFormat][key];
    size_t current = 0;
    for (UInt32 i = 0; i < count; ++i)
    {
        if (current >= records.size())
        {
            auto record = std::make_unique<Renderbuffer>();
            record->mWidth = width;
            record->mHeight = height;
            record->mInternalFormat = internalFormat;
            record->mSamples = s;
            record->mByteSize = static_cast<UInt32>(width) * static_cast<UInt32>(height) * bytesPerPixel * s;
            if (mRenderer != nullptr)
            {
                mRenderer->AddMemoryUsage(static_cast<SInt32>(record->mByteSize));
            }
            glGenRenderbuffers(1, &record->mName);
            glBindRenderbuffer(GL_RENDERBUFFER, record->mName);
            if (samples > 1)
            {
                glRenderbufferStorageMultisample(GL_RENDERBUFFER, static_cast<GLsizei>(s), internalFormat, width,
                                                 height);
            }
            else
            {
                glRenderbufferStorage(GL_RENDERBUFFER, internalFormat, width, height);
            }
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
            mIndex[record->mName] = record.get();
            records.push_back(std::move(record));
            current = records.size() - 1;
        }
        Renderbuffer& record = *records[current];
        ++record.mUseCount;
        names[i] = record.mName;
        if (exclusive)
        {
            ++current;
        }
    }
    return true;
}

Bool RenderbufferPool::ReleaseRenderbuffers(UInt32 count, UInt32* names)
{
    for (UInt32 i = 0; names != nullptr && i < count; ++i)
    {
        const UInt32 name = names[i];
        if (name == 0)
        {
            continue;
        }
        names[i] = 0;
        const auto found = mIndex.find(name);
        if (found == mIndex.end())
        {
            VESK_PRINT_ERROR("Cannot find renderbuffer %d", static_cast<int>(name));
            continue;
        }
        Renderbuffer* record = found->second;
        if (record->mName != name)
        {
            VESK_PRINT_ERROR("ID mismatch for renderbuffer %d", static_cast<int>(name));
            continue;
        }
        if (record->mUseCount > 0)
        {
            --record->mUseCount;
        }
        if (record->mUseCount != 0)
        {
            continue;
        }
        mIndex.erase(found);
        GLuint glName = name;
        glDeleteRenderbuffers(1, &glName);
        const UInt32 samples = record->mSamples;
        const UInt32 format = record->mInternalFormat;
        const SInt32 width = record->mWidth;
        const SInt32 height = record->mHeight;
        if (samples >= mPool.size())
        {
            VESK_PRINT_ERROR("Cannot find renderbuffer %d with %d samples", static_cast<int>(name),
                             static_cast<int>(samples));
            continue;
        }
        const auto formatEntry = mPool[samples].find(format);
        if (formatEntry == mPool[samples].end())
        {
            VESK_PRINT_ERROR("Cannot find renderbuffer %d with %d samples and format %d", static_cast<int>(name),
                             static_cast<int>(samples), static_cast<int>(format));
            continue;
        }
        const auto sizeEntry = formatEntry->second.find(GetSizeKey(width, height));
        Bool removed = false;
        if (sizeEntry != formatEntry->second.end())
        {
            auto& records = sizeEntry->second;
            for (auto it = records.begin(); it != records.end(); ++it)
            {
                if (it->get() == record)
                {
                    if (mRenderer != nullptr)
                    {
                        mRenderer->SubtractMemoryUsage(static_cast<SInt32>(record->mByteSize));
                    }
                    records.erase(it);
                    removed = true;
                    break;
                }
            }
        }
        if (!removed)
        {
            VESK_PRINT_ERROR("Cannot find renderbuffer %d with %d samples, format %d and size %d/%d",
                             static_cast<int>(name), static_cast<int>(samples), static_cast<int>(format),
                             static_cast<int>(width), static_cast<int>(height));
        }
    }
    return true;
}
} // namespace Vesk::Video::GlEs20
