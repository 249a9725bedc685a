// Vesk::Util::VideoSurface: the one implementation of IVideoSurface. A surface either owns a zero-filled buffer of
// its own or views outside bytes (writable, or read-only with an empty write view). Pixel (x, y) starts at byte
// y * bytes per row + x * bytes per pixel; every address is checked against the view's size.
//
// Sizes are computed in 64 bits; a surface whose bytes would not fit (or whose row size does not fit 32 bits) is
// made empty (no pixels, both views empty) rather than allocating a wrapped size, and every writing operation on it
// fails.
#pragma once

#include "engine/base/data.h"
#include "engine/imaging/i_video_surface.h"

namespace Vesk::Util
{
class VideoSurface : public IVideoSurface
{
public:
    VideoSurface();
    VideoSurface(const VideoSurface& other);
    VideoSurface(UInt32 sizeX, UInt32 sizeY);
    VideoSurface(UInt32 sizeX, UInt32 sizeY, UInt32 bytesPerRow);
    VideoSurface(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY);
    VideoSurface(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, const MutableData& pixels);
    VideoSurface(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, const ConstData& pixels);
    // A bytes per row of 0, or any for a block-compressed format, is computed from the format and width.
    VideoSurface(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, UInt32 bytesPerRow);
    VideoSurface(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, UInt32 bytesPerRow, const MutableData& pixels);
    VideoSurface(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, UInt32 bytesPerRow, const ConstData& pixels);
    VideoSurface& operator=(const VideoSurface&) = delete;
    ~VideoSurface() override;

    // A new surface with a buffer of its own that is not zero-filled, owned by the caller: for a decoder that
    // writes every row in full before the surface is handed out, which saves a pass over the whole picture.
    static VideoSurface* CreateUninitialized(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY);

    IVideoSurface* Clone(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, const IVideoScaler* scaler,
                         Float gamma) const override;
    IVideoSurface* CloneResized(UInt32 sizeX, UInt32 sizeY, const IVideoScaler* scaler, Float gamma) const override;
    IVideoSurface* Clone(IEnums::PixelFormat format) const override;
    IVideoSurface* CloneRotated(IEnums::Orientation orientation, IEnums::PixelFormat format) const override;
    IVideoSurface* CloneRotated(IEnums::Orientation orientation) const override;
    IVideoSurface* CloneRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY) const override;

    UInt32 GetSizeX() const override { return mSizeX; }
    UInt32 GetSizeY() const override { return mSizeY; }
    UInt32 GetBytesPerRow() const override { return mBytesPerRow; }
    UInt32 GetBytesPerPixel() const override;
    IEnums::PixelFormat GetPixelFormat() const override { return mPixelFormat; }
    const ConstData& GetPixels() const override { return mReadView; }
    const MutableData& GetMutablePixels() override { return mWriteView; }

    Color GetPixel(SInt32 x, SInt32 y) const override;
    Bool SetPixel(SInt32 x, SInt32 y, const Color& color) override;
    Bool FlipX() override;
    Bool FlipY() override;
    Bool CopyRegion(const IVideoSurface* source, SInt32 sourceX, SInt32 sourceY, SInt32 destinationX,
                    SInt32 destinationY, UInt32 sizeX, UInt32 sizeY) override;
    Bool Copy(const IVideoSurface* source, SInt32 destinationX, SInt32 destinationY) override;
    Bool ScaleFrom(const IVideoSurface* source, const IVideoScaler* scaler, Float gamma) override;
    Bool FillRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, const Color& color) override;
    Bool Fill(const Color& color) override;
    Bool BlurRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, Float sigma) override;
    Bool Blur(Float sigma) override;
    Bool SetTransparentColorRegion(SInt32 x, SInt32 y, UInt32 sizeX, UInt32 sizeY, const Color& color,
                                   Float threshold) override;
    Bool SetTransparentColor(const Color& color, Float threshold) override;
    Bool RenderText(const IFont* font, const String& text, const Color& textColor, const Color& backgroundColor,
                    Bool clear, Bool wordWrap, Float x, Float y, Float sizeX, Float sizeY,
                    IEnums::TextAlignmentX alignmentX, IEnums::TextAlignmentY alignmentY) override;
    Bool IsColumnTransparent(SInt32 x, Float threshold) const override;
    Bool IsRowTransparent(SInt32 y, Float threshold) const override;
    SInt32 ClampSizeX(SInt32 x, UInt32 size) const override;
    SInt32 ClampSizeY(SInt32 y, UInt32 size) const override;
    Bool Evict() override { return true; }
    Bool Restore() override { return true; }

protected:
    // Clone of a block-compressed surface through the decompressor of its format, then a row converter when the
    // decompressor does not deliver the wanted format itself. Reports and gives null when no way exists.
    IVideoSurface* CloneDecompressed(IEnums::PixelFormat format) const;
    // An owned buffer of `byteSize` bytes, zero-filled unless asked otherwise, with both views on it; an empty
    // surface when the size is 0 or does not fit the address space.
    void AllocatePixels(UInt64 byteSize, Bool zeroFill = true);
    // Gives the owned buffer back and empties both views.
    void ReleasePixels();
    // The clamped region: false when nothing of it lies inside the surface.
    Bool ClampRegion(SInt32& x, SInt32& y, UInt32 sizeX, UInt32 sizeY, UInt32& width, UInt32& height) const;

private:
    void Init(IEnums::PixelFormat format, UInt32 sizeX, UInt32 sizeY, UInt32 bytesPerRow);
    UInt64 GetImageByteSize() const;
    const UInt8* ReadAt(SInt32 x, SInt32 y) const;
    // Whether the pixel at p (from ReadAt) lets the background through: its alpha at most limit (alpha in the top
    // byte) in R8_G8_B8_A8, a clear alpha bit in R5_G5_B5_A1; false for no pixel, one that runs past the read view
    // or a format without alpha.
    Bool IsPixelTransparent(const UInt8* p, UInt32 limit) const;
    UInt8* WriteAt(SInt32 x, SInt32 y) const;
    Bool WriteViewHoldsRows(UInt64 rowBytes) const;

    UInt32 mSizeX = 0;
    UInt32 mSizeY = 0;
    IEnums::PixelFormat mPixelFormat = IEnums::PixelFormat::UNDEFINED;
    UInt32 mBytesPerRow = 0;
    Data mOwnedPixels;
    ConstData mReadView;
    MutableData mWriteView;
};
} // namespace Vesk::Util
