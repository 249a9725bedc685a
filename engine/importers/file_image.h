// Vesk::Resource::FileImage: the base of the image classes that take an ordinary image file (PNG, JPEG, DDS, ...)
// as it is. The classes decode no pixels themselves: at creation they read the file's image information through the
// image file functions, keep a view of the file bytes, and hand out video streams that decode those bytes when
// their surfaces are needed. What differs between the formats is described by one FileImageFormat per class; the
// classes themselves are in file_image_classes.h.
//
// The classes keep their data in one of five ways (FileImageFormat::Group):
//   SINGLE_DECODED       one picture decoded by the class's stream (JPEG, PNG, TGA, WebP)
//   MANY_DECODED         a stream per surface of the file, decoded by the class's stream (DDS, KTX)
//   RAW_LEVEL_VIEWS      one stream of stored levels handed out as they are (ASTC, ETC1)
//   RAW_STREAMS          a stream per surface of stored levels handed out as they are (PVR)
//   DECODED_LEVEL_VIEWS  one stored level whose file the class's stream decodes (HDR, PFM)
#pragma once

#include "engine/imaging/i_image_decoder.h"
#include "engine/resource/image.h"

namespace Vesk::Resource
{
class DecodableImageVideoStream;

struct FileImageFormat
{
    enum class Group
    {
        SINGLE_DECODED,
        MANY_DECODED,
        RAW_LEVEL_VIEWS,
        RAW_STREAMS,
        DECODED_LEVEL_VIEWS,
    };
    using StreamMaker = DecodableImageVideoStream* (*)(const IImage* owner, UInt32 stream, const ConstData& data,
                                                       IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                                       IEnums::MipMapGenerationMode mode);

    const Char* className;
    // The format's name in "Failed to retrieve <name> image info", and the one in "Failed to process parameters for
    // <name> image '<file name>'.".
    const Char* infoName;
    const Char* parametersName;
    IEnums::FileType fileType;         // what the object reports
    IEnums::FileType identifyFileType; // what the identify function reports
    Bool (*isFile)(const ConstData& data);
    Bool (*getInfo)(const ConstData& data, Util::IImageDecoder::ImageInfo& info);
    Group group;
    // What GetStreamFormat answers, and what an unset output stream format becomes (DEFAULT: it stays unset).
    IEnums::VideoStreamFormat streamFormat;
    IEnums::VideoStreamFormat outputStreamFormat;
    // The pixel format of a stream asked for with none while the output pixel format is unset too; UNDEFINED takes
    // the image's own.
    IEnums::PixelFormat fallbackPixelFormat;
    // Null for the raw groups, whose streams are native streams over the level views.
    StreamMaker makeStream;
};

class FileImage : public Image
{
public:
    FileImage(const FileImageFormat& format, const IObjectFactory* factory, const String& id, const ConstData& data,
              IEnums::FileCategory category, const String& fileName);

    // The create and identify functions that every class's record holds, for the class's format. Create builds
    // the object with make() and ends like every image creator: parameters, then RecodeIfNeeded.
    using Make = FileImage* (*)(const IObjectFactory* factory, const String& id, const ConstData& data,
                                IEnums::FileCategory category, const String& fileName);
    static IObject* Create(const FileImageFormat& format, Make make, const IObjectFactory* factory,
                           IEnums::ResourceType type, const IAttributes* attributes, const String& id,
                           const String& fileName, IEnums::FileCategory category, const ConstData& data,
                           Bool& releaseData, Result& result);
    static Bool Identify(const FileImageFormat& format, const ConstData& data, IEnums::ResourceType type,
                         IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                         Bool* isSupported);

    const FileImageFormat& GetFormat() const { return mFormat; }
    UInt32 GetNumberOfArrayLayers() const { return mNumberOfArrayLayers; }
    UInt32 GetNumberOfFaces() const { return mNumberOfFaces; }

    // Fills an unset output stream format and pixel format from the file, for the classes whose format has an
    // output stream format of its own; the others keep the base's.
    Bool PostProcessParameters() override;

    IEnums::TextureType GetTextureType() const override;
    UInt32 GetPixelSizeX(UInt32 stream) const override { return HasStream(stream) ? mPixelSizeX : 0; }
    UInt32 GetPixelSizeY(UInt32 stream) const override { return HasStream(stream) ? mPixelSizeY : 0; }
    IEnums::PixelFormat GetPixelFormat(UInt32 stream) const override;
    IEnums::PixelFormat GetTargetPixelFormat(UInt32 stream) const override;
    IEnums::PixelFormat GetRawPixelFormat() const override;
    IEnums::VideoStreamFormat GetStreamFormat(UInt32 stream) const override;
    // 0 for the pixel format or a size takes the class's default; a divisor above 1 divides both sizes (each at
    // least 1). The raw groups cannot be scaled: a size other than the image's gives null.
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                    UInt32 divisor, IEnums::MipMapGenerationMode mode) const override;
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) const override;

protected:
    using Group = FileImageFormat::Group;

    // Copies what the group keeps from the image information; false when the information lacks the level views
    // the group needs.
    Bool TakeInfo(const Util::IImageDecoder::ImageInfo& info);
    // The texture type and the stream, layer, face and level counts of the groups of many streams.
    void TakeSurfaceCounts(const Util::IImageDecoder::ImageInfo& info);
    // Stream 0 for the one-stream groups, any stream below the count for the others.
    Bool HasStream(UInt32 stream) const;
    // The pixel format a stream asked for with none takes.
    IEnums::PixelFormat DefaultStreamPixelFormat() const;

    const FileImageFormat& mFormat;
    IEnums::PixelFormat mPixelFormat = IEnums::PixelFormat::UNDEFINED;
    IEnums::TextureType mTextureType = IEnums::TextureType::FLAT;
    UInt32 mNumberOfArrayLayers = 1;
    UInt32 mNumberOfFaces = 1;
    // The raw and level-view groups: per stream, one view per mip level into the file bytes.
    Array<Array<ConstData>> mLevelViews;
};

// The record, create and identify functions of the class Self, whose format Self::Format() gives.
template <typename Self> class FileImageClass : public FileImage
{
public:
    static const ObjectClassInfo& GetStaticClassInfo()
    {
        static const ObjectClassInfo info(Self::Format().className, &Create, &Image::GetStaticClassInfo(), nullptr,
                                          nullptr, &Identify);
        return info;
    }
    static IObject* Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                           const IAttributes* attributes, const String& id, const String& fileName,
                           IEnums::FileCategory category, const ConstData& data, Bool& releaseData, Result& result)
    {
        return FileImage::Create(Self::Format(), &Make, factory, type, attributes, id, fileName, category, data,
                                 releaseData, result);
    }
    static Bool Identify(const ConstData& data, IEnums::ResourceType type, const String&,
                         IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                         Bool* isSupported)
    {
        return FileImage::Identify(Self::Format(), data, type, resourceType, fileType, isValid, isSupported);
    }

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    FileImageClass(const IObjectFactory* factory, const String& id, const ConstData& data,
                   IEnums::FileCategory category, const String& fileName)
        : FileImage(Self::Format(), factory, id, data, category, fileName)
    {
    }

private:
    static FileImage* Make(const IObjectFactory* factory, const String& id, const ConstData& data,
                           IEnums::FileCategory category, const String& fileName)
    {
        return new Self(factory, id, data, category, fileName);
    }
};
} // namespace Vesk::Resource
