// Vesk::Resource::Image: the base of every image resource. It adds to the resource object the image interface
// (streams of mip levels from which textures obtain video streams) and the eighteen recoding parameters, which ask
// for another output form (stream format, pixel format, compression, size), a matte, flips, filters and a mip-map
// policy. The image kinds fill in the image information (streams, levels, base size) and the stream operations.
#pragma once

#include "engine/base/color.h"
#include "engine/base/interface_access.h"
#include "engine/resource/i_image.h"
#include "engine/resource/image_parameter_tables.h"
#include "engine/resource/object.h"

namespace Vesk
{
class IVideoScaler;
}

namespace Vesk::Resource
{
class DecodableImageVideoStream;

class Image : public Object, public IImage, public ImageProperties
{
public:
    Image(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileType fileType,
          IEnums::FileCategory category, const String& fileName);

    static const ObjectClassInfo& GetStaticClassInfo();
    // True for IMAGE and DEFAULT.
    static Bool IsTypeCompatible(IEnums::ResourceType requested);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    void ResetToDefaults() override { ResetParameters(); }
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    // The source bytes unless recoding is asked for and the native form can be written.
    Bool CreateBinary(Data& out) const override;
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::IMAGE; }
    // One pair per recoding parameter, set or not.
    Bool GetParameters(IAttributes* attributes) const override;
    // Adds a new result per finding (owned by the caller); never changes the image.
    Bool CheckParameters(Array<Result*>& results) const override;
    // A value that does not convert is reported by the attribute list and leaves its parameter unchanged; it never
    // rejects the image.
    Bool ReadParameters(const IAttributes* attributes, Bool& rejected) override;

    IEnums::TextureType GetTextureType() const override { return IEnums::TextureType::FLAT; }
    UInt32 GetNumberOfStreams() const override { return mNumberOfStreams; }
    UInt32 GetStreamGridSizeX() const override { return mStreamGridSizeX; }
    UInt32 GetStreamGridSizeY() const override { return mStreamGridSizeY; }
    UInt32 GetStreamIndex(UInt32 x, UInt32 y) const override;
    UInt32 GetNumberOfMipLevels(UInt32 stream) const override;
    Bool CreateSourceBinary(Data& out) const override;
    // Writes the native image form: every stream decoded, converted and scaled to the asked form and each level
    // encoded in the stream format (RAW, JPG, PNG or WEBP), one stream at a time.
    Bool CreateBinary(Data& out, IEnums::VideoStreamFormat streamFormat, IEnums::PixelFormat pixelFormat, UInt32 sizeX,
                      UInt32 sizeY) const override;

    virtual Bool CanRecompress() const { return false; }
    virtual Bool CanRecode() const { return true; }
    virtual Bool NeedsRecoding() const;
    // A PVRTC output pixel format can only be stored in the PVR stream format.
    virtual Bool AdjustOutputFormat();
    // 0 when either size is 0, else the length of the chain of halvings down to 1 x 1.
    virtual UInt32 CalculateNumberOfMipLevels(UInt32 sizeX, UInt32 sizeY) const;
    virtual IEnums::MipMapGenerationMode GetMipMapGenerationMode() const { return mMipMapGenerationMode; }
    virtual IEnums::VideoStreamFormat GetOutputStreamFormat() const { return mOutputStreamFormat; }
    virtual IEnums::PixelFormat GetOutputPixelFormat() const { return mOutputPixelFormat; }
    virtual IEnums::CompressionType GetOutputCompressionType() const { return mOutputCompressionType; }
    virtual Float GetOutputCompressionQuality() const { return mOutputCompressionQuality; }
    virtual UInt32 GetOutputSizeX() const { return mOutputSizeX; }
    virtual UInt32 GetOutputSizeY() const { return mOutputSizeY; }
    virtual Color GetMatteColor() const { return mMatteColor; }
    virtual UInt32 GetMatteThreshold() const { return mMatteThreshold; }
    virtual Bool GetFlipX() const { return mFlipX; }
    virtual Bool GetFlipY() const { return mFlipY; }
    virtual Bool GetForceRecoding() const { return mForceRecoding; }

    // A new scaler owned by the caller: NEAREST, BOX with the width, BILINEAR with the width, GAUSSIAN with width and
    // sigma; any other type a box scaler with its default radius.
    virtual IVideoScaler* CreateScaler(IEnums::FilterType type, Float width, Float sigma) const;
    IEnums::FilterType GetBaseFilterType() const { return mBaseFilterType; }
    Float GetBaseFilterWidth() const { return mBaseFilterWidth; }
    Float GetBaseFilterSigma() const { return mBaseFilterSigma; }
    IEnums::FilterType GetMipFilterType() const { return mMipFilterType; }
    Float GetMipFilterWidth() const { return mMipFilterWidth; }
    Float GetMipFilterSigma() const { return mMipFilterSigma; }

    // All recoding parameters back to their defaults; what the image kinds call.
    void ResetParameters();
    // Gives a decoding stream the image's scalers (owned by the stream), matte and flips.
    void ApplyParameters(DecodableImageVideoStream* stream) const;

    // What every image creator returns once the parameters are processed: the image itself when no recoding is
    // asked for (dataReleasable false: it refers to the file data), else the native image read back from the
    // recoded bytes, which it owns (dataReleasable true); the old image is destroyed. Null, with "Failed to create
    // binary" in the result, when the native form cannot be written or read back.
    static IObject* RecodeIfNeeded(Image* image, Bool& dataReleasable, Result& result);

protected:
    // For the image kinds that fill an unset output form from their own data after reading the parameters.
    void SetOutputStreamFormat(IEnums::VideoStreamFormat format) { mOutputStreamFormat = format; }
    void SetOutputPixelFormat(IEnums::PixelFormat format) { mOutputPixelFormat = format; }

    // The image information, set by the image kinds.
    UInt32 mNumberOfStreams = 1;
    UInt32 mStreamGridSizeX = 1;
    UInt32 mStreamGridSizeY = 1;
    UInt32 mNumberOfMipLevels = 1;
    UInt32 mPixelSizeX = 0;
    UInt32 mPixelSizeY = 0;

private:
    static const String& ParameterName(SInt32 id);

    IEnums::MipMapGenerationMode mMipMapGenerationMode;
    IEnums::VideoStreamFormat mOutputStreamFormat;
    IEnums::PixelFormat mOutputPixelFormat;
    IEnums::CompressionType mOutputCompressionType;
    Float mOutputCompressionQuality;
    UInt32 mOutputSizeX;
    UInt32 mOutputSizeY;
    Color mMatteColor;
    UInt32 mMatteThreshold;
    Bool mFlipX;
    Bool mFlipY;
    IEnums::FilterType mBaseFilterType;
    Float mBaseFilterWidth;
    Float mBaseFilterSigma;
    IEnums::FilterType mMipFilterType;
    Float mMipFilterWidth;
    Float mMipFilterSigma;
    Bool mForceRecoding;
};
} // namespace Vesk::Resource
