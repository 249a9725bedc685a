// Vesk::Util::EvictableVideoSurface: a video surface that can give its pixel memory back and rebuild it later. It
// records the text drawing applied to it (at most 32 operations); Evict frees the buffer and the next access makes
// a zero-filled one and replays the recorded operations in order. Any modification that is not recorded (a fill, a
// copy, a write through GetMutablePixels outside a modification) ends this for good: the surface then keeps its
// pixels like a plain one.
//
// Vesk::Util::EvictableVideoStream: a video stream whose level surfaces are evictable; reading a level restores it.
#pragma once

#include "engine/base/non_copyable.h"
#include "engine/base/string.h"
#include "engine/imaging/video_stream.h"
#include "engine/imaging/video_surface.h"

#include <memory>
#include <vector>

namespace Vesk::Util
{
class EvictableVideoSurface : public VideoSurface, public NonCopyable
{
public:
    class Operation
    {
    public:
        virtual ~Operation() = default;
        virtual Bool Apply(IVideoSurface* surface) = 0;
    };

    // One RenderText call with copies of all its arguments; the font is borrowed and must outlive the surface.
    class RenderTextOperation : public Operation
    {
    public:
        RenderTextOperation(const IFont* font, const String& text, const Color& textColor, const Color& backgroundColor,
                            Bool clear, Bool wordWrap, Float x, Float y, Float sizeX, Float sizeY,
                            IEnums::TextAlignmentX alignmentX, IEnums::TextAlignmentY alignmentY);
        Bool Apply(IVideoSurface* surface) override;

    private:
        const IFont* mFont;
        String mText;
        Color mTextColor;
        Color mBackgroundColor;
        Bool mClear;
        Bool mWordWrap;
        Float mX;
        Float mY;
        Float mSizeX;
        Float mSizeY;
        IEnums::TextAlignmentX mAlignmentX;
        IEnums::TextAlignmentY mAlignmentY;
    };

    static constexpr UInt32 kMaximumOperations = 32;

    EvictableVideoSurface(UInt32 sizeX, UInt32 sizeY);
    EvictableVideoSurface(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY);
    ~EvictableVideoSurface() override;

    const MutableData& GetMutablePixels() override;
    Bool FlipX() override;
    Bool FlipY() override;
    Bool CopyRegion(const IVideoSurface* source, SInt32 sourceX, SInt32 sourceY, SInt32 destinationX,
                    SInt32 destinationY, UInt32 sizeX, UInt32 sizeY) override;
    Bool ScaleFrom(const IVideoSurface* source, const IVideoScaler* scaler, Float gamma) override;
    Bool FillRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, const Color& color) override;
    Bool BlurRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, Float sigma) override;
    Bool SetTransparentColorRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, const Color& color,
                                   Float threshold) override;
    Bool RenderText(const IFont* font, const String& text, const Color& textColor, const Color& backgroundColor,
                    Bool clear, Bool wordWrap, Float x, Float y, Float sizeX, Float sizeY,
                    IEnums::TextAlignmentX alignmentX, IEnums::TextAlignmentY alignmentY) override;
    // Frees the pixels while the surface is evictable; always true.
    Bool Evict() override;
    // Rebuilds evicted pixels by replaying the recorded operations; false when one of them fails.
    Bool Restore() override;

    // Takes the operation while the surface is evictable; beyond 32 recorded ones it is deleted instead and eviction
    // ends, since the surface could no longer be rebuilt from its record.
    virtual void AddOperation(Operation* operation);
    virtual void ClearOperations();
    virtual void DisableEviction();
    // At depth 0 restores the pixels (and ends eviction when asked) first; true for the outermost modification.
    virtual Bool BeginModify(Bool disableEviction);
    // False at depth 0; otherwise leaves one level and returns the result it is given.
    virtual Bool EndModify(Bool result);

    Bool IsEvictable() const { return mEvictable; }
    Bool IsEvicted() const { return mEvicted; }
    UInt32 GetNumberOfOperations() const { return static_cast<UInt32>(mOperations.size()); }

private:
    Bool mEvictable = true;
    Bool mEvicted = false;
    UInt32 mDepth = 0;
    std::vector<std::unique_ptr<Operation>> mOperations;
};

class EvictableVideoStream : public VideoStream
{
public:
    EvictableVideoStream(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, IEnums::MipMapGenerationMode mode);

    // Evicts every level surface that exists; false as soon as one refuses.
    Bool Evict() override;
    // Restores an existing level, or makes an evictable one.
    Bool CreateMipLevelSurface(UInt32 level) override;
};
} // namespace Vesk::Util
