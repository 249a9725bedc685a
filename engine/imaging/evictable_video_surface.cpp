#include "engine/imaging/evictable_video_surface.h"

#include "engine/imaging/i_font.h"

namespace Vesk::Util
{
EvictableVideoSurface::RenderTextOperation::RenderTextOperation(const IFont* font, const String& text,
                                                                const Color& textColor, const Color& backgroundColor,
                                                                Bool clear, Bool wordWrap, Float x, Float y,
                                                                Float sizeX, Float sizeY,
                                                                IEnums::TextAlignmentX alignmentX,
                                                                IEnums::TextAlignmentY alignmentY)
    : mFont(font), mText(text), mTextColor(textColor), mBackgroundColor(backgroundColor), mClear(clear),
      mWordWrap(wordWrap), mX(x), mY(y), mSizeX(sizeX), mSizeY(sizeY), mAlignmentX(alignmentX), mAlignmentY(alignmentY)
{
}

Bool EvictableVideoSurface::RenderTextOperation::Apply(IVideoSurface* surface)
{
    return surface->RenderText(mFont, mText, mTextColor, mBackgroundColor, mClear, mWordWrap, mX, mY, mSizeX, mSizeY,
                               mAlignmentX, mAlignmentY);
}

EvictableVideoSurface::EvictableVideoSurface(UInt32 sizeX, UInt32 sizeY) : VideoSurface(sizeX, sizeY) {}

EvictableVideoSurface::EvictableVideoSurface(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY)
    : VideoSurface(format, sizeX, sizeY)
{
}

EvictableVideoSurface::~EvictableVideoSurface()
{
    ClearOperations();
}

const MutableData& EvictableVideoSurface::GetMutablePixels()
{
    if (mDepth == 0)
    {
        // The caller may write anything: the surface cannot be rebuilt from its record any more.
        Restore();
        DisableEviction();
    }
    return VideoSurface::GetMutablePixels();
}

Bool EvictableVideoSurface::FlipX()
{
    BeginModify(true);
    return EndModify(VideoSurface::FlipX());
}

Bool EvictableVideoSurface::FlipY()
{
    BeginModify(true);
    return EndModify(VideoSurface::FlipY());
}

Bool EvictableVideoSurface::CopyRegion(const IVideoSurface* source, SInt32 sourceX, SInt32 sourceY, SInt32 destinationX,
                                       SInt32 destinationY, UInt32 sizeX, UInt32 sizeY)
{
    BeginModify(true);
    return EndModify(VideoSurface::CopyRegion(source, sourceX, sourceY, destinationX, destinationY, sizeX, sizeY));
}

Bool EvictableVideoSurface::ScaleFrom(const IVideoSurface* source, const IVideoScaler* scaler, Float gamma)
{
    BeginModify(true);
    return EndModify(VideoSurface::ScaleFrom(source, scaler, gamma));
}

Bool EvictableVideoSurface::FillRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, const Color& color)
{
    BeginModify(true);
    return EndModify(VideoSurface::FillRegion(x, y, sizeX, sizeY, color));
}

Bool EvictableVideoSurface::BlurRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, Float sigma)
{
    BeginModify(true);
    return EndModify(VideoSurface::BlurRegion(x, y, sizeX, sizeY, sigma));
}

Bool EvictableVideoSurface::SetTransparentColorRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY,
                                                      const Color& color, Float threshold)
{
    BeginModify(true);
    return EndModify(VideoSurface::SetTransparentColorRegion(x, y, sizeX, sizeY, color, threshold));
}

Bool EvictableVideoSurface::RenderText(const IFont* font, const String& text, const Color& textColor,
                                       const Color& backgroundColor, Bool clear, Bool wordWrap, Float x, Float y,
                                       Float sizeX, Float sizeY, IEnums::TextAlignmentX alignmentX,
                                       IEnums::TextAlignmentY alignmentY)
{
    if (BeginModify(false))
    {
        if (clear)
        {
            // The new text overwrites everything drawn before.
            ClearOperations();
        }
        AddOperation(new RenderTextOperation(font, text, textColor, backgroundColor, clear, wordWrap, x, y, sizeX,
                                             sizeY, alignmentX, alignmentY));
    }
    return EndModify(VideoSurface::RenderText(font, text, textColor, backgroundColor, clear, wordWrap, x, y, sizeX,
                                              sizeY, alignmentX, alignmentY));
}

Bool EvictableVideoSurface::Evict()
{
    if (mEvictable && !mEvicted)
    {
        ReleasePixels();
        mEvicted = true;
    }
    return true;
}

Bool EvictableVideoSurface::Restore()
{
    if (!mEvicted)
    {
        return true;
    }
    AllocatePixels(static_cast<UInt64>(GetBytesPerRow()) * GetSizeY());
    ++mDepth;
    mEvicted = false;
    for (const std::unique_ptr<Operation>& operation : mOperations)
    {
        if (!operation->Apply(this))
        {
            --mDepth;
            return false;
        }
    }
    --mDepth;
    return true;
}

void EvictableVideoSurface::AddOperation(Operation* operation)
{
    if (!mEvictable)
    {
        // A surface that keeps its pixels is never rebuilt: nothing is recorded any more.
        delete operation;
        return;
    }
    if (mOperations.size() < kMaximumOperations)
    {
        mOperations.emplace_back(operation);
    }
    else
    {
        // An eviction would bring the surface back without this drawing: it keeps its pixels from now on.
        delete operation;
        DisableEviction();
    }
}

void EvictableVideoSurface::ClearOperations()
{
    mOperations.clear();
}

void EvictableVideoSurface::DisableEviction()
{
    mEvictable = false;
    ClearOperations();
}

Bool EvictableVideoSurface::BeginModify(Bool disableEviction)
{
    const Bool outermost = mDepth == 0;
    if (outermost)
    {
        Restore();
        if (disableEviction)
        {
            DisableEviction();
        }
    }
    ++mDepth;
    return outermost;
}

Bool EvictableVideoSurface::EndModify(Bool result)
{
    if (mDepth == 0)
    {
        return false;
    }
    --mDepth;
    return result;
}

EvictableVideoStream::EvictableVideoStream(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY,
                                           IEnums::MipMapGenerationMode mode)
    : VideoStream(format, sizeX, sizeY, mode)
{
}

Bool EvictableVideoStream::Evict()
{
    for (const Level& level : mLevels)
    {
        if (level.surface != nullptr && !level.surface->Evict())
        {
            return false;
        }
    }
    return true;
}

Bool EvictableVideoStream::CreateMipLevelSurface(UInt32 level)
{
    if (level >= mLevels.size())
    {
        return false;
    }
    Level& entry = mLevels[level];
    if (entry.surface != nullptr)
    {
        return entry.surface->Restore();
    }
    entry.surface = new EvictableVideoSurface(GetPixelFormat(), entry.sizeX, entry.sizeY);
    entry.owned = true;
    return true;
}
} // namespace Vesk::Util
