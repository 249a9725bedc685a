#include "engine/importers/xml_image.h"

#include "engine/base/enum.h"
#include "engine/base/error_output.h"
#include "engine/base/i_file_interface.h"
#include "engine/base/paths.h"
#include "engine/base/string_utils.h"
#include "engine/core/image_file_helpers.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"
#include "engine/importers/xml_importer.h"
#include "engine/resource/entry_path.h"
#include "engine/resource/image_limits.h"
#include "engine/resource/image_video_streams.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace Vesk::Resource
{
namespace
{
constexpr IEnums::PixelFormat kRgba = IEnums::PixelFormat::R8_G8_B8_A8;
constexpr UInt32 kComponents = 4;
// Sizes from the description, or taken from the first source, are bounded by the largest texture side: a larger
// picture could not be shown and only asks for gigabytes.
constexpr UInt32 kMaxSize = Resource::kMaxImageSide;

SInt32 AsSigned(UInt32 value)
{
    return static_cast<SInt32>(value);
}
} // namespace

XmlImage::MipLevel::~MipLevel()
{
    for (SInt32 i = 0; i < sources.GetCount(); ++i)
    {
        delete sources.GetValue(i);
    }
    for (Component* component : components)
    {
        delete component;
    }
}

XmlImage::Parser::Parser(Result& result, const String& baseDirectory, Bool identifyOnly)
    : mResult(result), mBaseDirectory(baseDirectory), mIdentifyOnly(identifyOnly)
{
}

XmlImage::Parser::~Parser()
{
    for (MipLevel* level : mLevels)
    {
        delete level;
    }
}

Bool XmlImage::Parser::IsRootElement(const String& name, Util::Attributes*)
{
    return name == "Image";
}

Bool XmlImage::Parser::OnRootElement(const String&, Util::Attributes* attributes)
{
    attributes->GetValue("sizeX", nullptr, mSizeX, mResult);
    attributes->GetValue("sizeY", nullptr, mSizeY, mResult);
    mCurrentLevel = -1;
    if (!mResult.HasErrors() && (mSizeX > kMaxSize || mSizeY > kMaxSize))
    {
        mResult.Add(ResultCodes::kParsingError, "Invalid image size %u x %u.", mSizeX, mSizeY);
    }
    return !mResult.HasErrors();
}

Bool XmlImage::Parser::OnElement(const String& name, Util::Attributes* attributes)
{
    if (GetDepth() == 1)
    {
        if (name != "MipLevel")
        {
            return false;
        }
        if (mIdentifyOnly)
        {
            return true;
        }
        SInt32 index = 0;
        if (!attributes->GetValue("index", nullptr, index, mResult))
        {
            mResult.Add(ResultCodes::kParsingError, "Missing attribute 'index'.");
            return false;
        }
        // Levels are stored from 0 up, and no image has more levels than a 32-bit size has halvings.
        if (index < 0 || index > 31)
        {
            mResult.Add(ResultCodes::kParsingError, "Invalid index %d.", index);
            return false;
        }
        while (mLevels.GetCount() <= index)
        {
            mLevels.Add(nullptr);
        }
        if (mLevels[index] != nullptr)
        {
            mResult.Add(ResultCodes::kParsingError, "Duplicate index %d.", index);
            return false;
        }
        mLevels[index] = new MipLevel;
        mCurrentLevel = index;
        return true;
    }
    if (GetDepth() != 2)
    {
        return false;
    }
    if (name == "Source")
    {
        return mIdentifyOnly || ParseSource(*mLevels[mCurrentLevel], *attributes);
    }
    if (name == "Destination")
    {
        return mIdentifyOnly || ParseDestination(*mLevels[mCurrentLevel], *attributes);
    }
    return false;
}

Bool XmlImage::Parser::ParseSource(MipLevel& level, const Util::Attributes& attributes)
{
    String id;
    if (!attributes.GetValue("id", nullptr, id, mResult))
    {
        mResult.Add(ResultCodes::kParsingError, "No image ID given.");
        return false;
    }
    if (!Util::IsValidIdentifier(id))
    {
        mResult.Add(ResultCodes::kParsingError, "Image ID '%s' is invalid.", id.Begin());
        return false;
    }
    if (level.sources.Find(id) >= 0)
    {
        mResult.Add(ResultCodes::kParsingError, "Duplicate image ID '%s'.", id.Begin());
        return false;
    }
    String fileName;
    if (!attributes.GetValue("imageFileName", nullptr, fileName, mResult))
    {
        mResult.Add(ResultCodes::kParsingError, "No image file name given.");
        return false;
    }
    // The name comes from the description: it may only name a file inside the description's folder.
    String path;
    if (!ResolveEntryPath(mBaseDirectory, fileName, path))
    {
        mResult.Add(ResultCodes::kParsingError, "Failed to load image '%s'.", fileName.Begin());
        return false;
    }
    std::unique_ptr<IVideoSurface> surface(Util::ReadVideoSurfaceFromFile(path, 0));
    if (surface == nullptr)
    {
        mResult.Add(ResultCodes::kParsingError, "Failed to load image '%s'.", path.Begin());
        return false;
    }
    if (mFilesReadIndex.Find(path) < 0)
    {
        mFilesReadIndex.Add(path, true);
        mFilesRead.Add(path);
    }
    if (surface->GetPixelFormat() != kRgba)
    {
        surface.reset(surface->Clone(kRgba));
        if (surface == nullptr)
        {
            mResult.Add(ResultCodes::kParsingError, "Failed to create output RGBA surface from image '%s'.",
                        path.Begin());
            return false;
        }
    }
    level.sources.Add(id, surface.release());
    return true;
}

Bool XmlImage::Parser::ParseDestination(MipLevel& level, const Util::Attributes& attributes)
{
    String sourceId;
    if (!attributes.GetValue("sourceId", nullptr, sourceId, mResult))
    {
        mResult.Add(ResultCodes::kParsingError, "No source image ID given.");
        return false;
    }
    if (!Util::IsValidIdentifier(sourceId))
    {
        mResult.Add(ResultCodes::kParsingError, "Source image ID '%s' is invalid.", sourceId.Begin());
        return false;
    }
    const Enum<IEnums::ColorComponent>& names = IEnums::GetEnum<IEnums::ColorComponent>();
    IEnums::ColorComponent source = IEnums::ColorComponent::RED;
    if (!attributes.GetEnumValue("sourceComponent", nullptr, names, source, mResult))
    {
        mResult.Add(ResultCodes::kParsingError, "No source color component given.");
        return false;
    }
    IEnums::ColorComponent destination = IEnums::ColorComponent::RED;
    if (!attributes.GetEnumValue("destinationComponent", nullptr, names, destination, mResult))
    {
        mResult.Add(ResultCodes::kParsingError, "No destination color component given.");
        return false;
    }
    // An unknown name was reported by the look-up and left the enumeration's default, which is neither a slot nor
    // a byte of a pixel.
    const UInt32 sourceIndex = static_cast<UInt32>(source);
    const UInt32 slot = static_cast<UInt32>(destination);
    if (sourceIndex >= kComponents || slot >= kComponents)
    {
        return false;
    }
    if (level.components[slot] != nullptr)
    {
        mResult.Add(ResultCodes::kParsingError, "Duplicate destination color component %d.", AsSigned(slot));
        return false;
    }
    level.components[slot] = new Component{source, sourceId};
    return true;
}

XmlImage::XmlImage(const IObjectFactory* factory, const String& id, IEnums::FileCategory category,
                   const String& fileName)
    : Image(factory, id, ConstData(), IEnums::FileType::XML, category, fileName)
{
}

VESK_RESOURCE_READ_KIND_RECORD(XmlImage, Image, Identify)

Bool XmlImage::PrepareSources(MipLevel& level, UInt32 rootSizeX, UInt32 rootSizeY, UInt32& sizeX, UInt32& sizeY,
                              Result& result)
{
    Sources& sources = level.sources;
    if (sources.GetCount() == 0)
    {
        result.Add(ResultCodes::kParsingError, "No source images defined.");
        return false;
    }
    sizeX = sizeX != 0 ? sizeX : rootSizeX;
    sizeY = sizeY != 0 ? sizeY : rootSizeY;
    if (sizeX == 0)
    {
        sizeX = sources.GetValue(0)->GetSizeX();
        for (SInt32 i = 1; i < sources.GetCount(); ++i)
        {
            if (sources.GetValue(i)->GetSizeX() != sizeX)
            {
                result.Add(ResultCodes::kWarning,
                           "Source image %d has different width, using width of first image. Use \"sizeX\" attribute "
                           "in <Image> tag to explicitly define output width.",
                           i);
            }
        }
        if (sizeX == 0)
        {
            result.Add(ResultCodes::kParsingError, "Output image has zero width.");
            return false;
        }
    }
    if (sizeY == 0)
    {
        sizeY = sources.GetValue(0)->GetSizeY();
        for (SInt32 i = 1; i < sources.GetCount(); ++i)
        {
            if (sources.GetValue(i)->GetSizeY() != sizeY)
            {
                result.Add(ResultCodes::kWarning,
                           "Source image %d has different height, using height of first image. Use \"sizeY\" "
                           "attribute in <Image> tag to explicitly define output height.",
                           i);
            }
        }
        if (sizeY == 0)
        {
            result.Add(ResultCodes::kParsingError, "Output image has zero height.");
            return false;
        }
    }
    if (sizeX > kMaxSize || sizeY > kMaxSize)
    {
        result.Add(ResultCodes::kParsingError, "Invalid image size %u x %u.", sizeX, sizeY);
        return false;
    }
    for (SInt32 i = 0; i < sources.GetCount(); ++i)
    {
        IVideoSurface*& surface = sources.GetValue(i);
        if (surface->GetSizeX() == sizeX && surface->GetSizeY() == sizeY)
        {
            continue;
        }
        IVideoSurface* resized = surface->CloneResized(sizeX, sizeY, nullptr, 1.0f);
        if (resized == nullptr)
        {
            result.Add(ResultCodes::kParsingError, "Failed to resize surface %d", i);
            result.Add(ResultCodes::kParsingError, "Failed to resize source surfaces.");
            return false;
        }
        delete surface;
        surface = resized;
    }
    level.sizeX = sizeX;
    level.sizeY = sizeY;
    return true;
}

IVideoSurface* XmlImage::CreateOutputSurface(UInt32 sizeX, UInt32 sizeY, const Sources& sources,
                                             const Component* const components[4])
{
    auto output = std::make_unique<Util::VideoSurface>(kRgba, sizeX, sizeY);
    const MutableData& pixels = output->GetMutablePixels();
    const UInt64 rowBytes = static_cast<UInt64>(sizeX) * kComponents;
    if (pixels.GetByteSize() < rowBytes * sizeY || output->GetBytesPerRow() < rowBytes)
    {
        return nullptr;
    }
    std::memset(pixels.GetData(), 0, pixels.GetByteSize());
    for (UInt32 d = 0; d < kComponents; ++d)
    {
        const Component* component = components[d];
        if (component == nullptr)
        {
            continue;
        }
        IVideoSurface* const* found = sources.FindValue(component->sourceId);
        if (found == nullptr)
        {
            VESK_PRINT_ERROR("Source image '%s' not found for output component %d.", component->sourceId.Begin(),
                             AsSigned(d));
            return nullptr;
        }
        const IVideoSurface& source = **found;
        const UInt32 byte = static_cast<UInt32>(component->sourceComponent);
        if (source.GetSizeX() != sizeX || source.GetSizeY() != sizeY || source.GetBytesPerPixel() != kComponents ||
            byte >= kComponents ||
            source.GetPixels().GetByteSize() < static_cast<UInt64>(source.GetBytesPerRow()) * sizeY)
        {
            VESK_PRINT_ERROR("Source image '%s' does not match output surface.", component->sourceId.Begin());
            return nullptr;
        }
        for (UInt32 y = 0; y < sizeY; ++y)
        {
            const UInt8* from = source.GetPixels().GetData() + static_cast<UInt64>(y) * source.GetBytesPerRow();
            UInt8* to = pixels.GetData() + static_cast<UInt64>(y) * output->GetBytesPerRow();
            for (UInt32 x = 0; x < sizeX; ++x)
            {
                to[x * kComponents + d] = from[x * kComponents + byte];
            }
        }
    }
    return output.release();
}

IObject* XmlImage::Create(const IObjectFactory* factory, IFileInterface* fileInterface, IEnums::ResourceType type,
                          const IAttributes* attributes, const String& id, const String& fileName,
                          IEnums::FileCategory category, const ConstData& data, Bool& releaseData, Result& result)
{
    releaseData = true;
    if (!XmlImporter::IsRequestedType(type, IEnums::ResourceType::IMAGE))
    {
        return nullptr;
    }
    String fullPath = fileName;
    if (fileInterface != nullptr)
    {
        fileInterface->GetFullPath(fileName, category, fullPath);
    }
    Parser parser(result, Util::GetFilePath(Util::NormalizePath(fullPath)), false);
    if (!XmlImporter::Parse(parser, data, "Resource::XmlImage: File '", fileName, result))
    {
        return nullptr;
    }
    UInt32 sizeX = parser.GetSizeX();
    UInt32 sizeY = parser.GetSizeY();
    UInt32 rootSizeX = sizeX;
    UInt32 rootSizeY = sizeY;
    for (UInt32 index = 0; index < parser.GetNumberOfLevels(); ++index)
    {
        MipLevel* level = parser.GetLevel(index);
        if (level == nullptr)
        {
            result.Add(ResultCodes::kParsingError, "Missing mip level %d", AsSigned(index));
            result.Add(ResultCodes::kParsingError, "Failed to prepare source surfaces.");
            return nullptr;
        }
        if (!PrepareSources(*level, rootSizeX, rootSizeY, sizeX, sizeY, result))
        {
            result.Add(ResultCodes::kParsingError, "Failed to prepare source surfaces.");
            return nullptr;
        }
        rootSizeX = rootSizeX != 0 ? rootSizeX : level->sizeX;
        rootSizeY = rootSizeY != 0 ? rootSizeY : level->sizeY;
        sizeX = std::max(level->sizeX / 2, 1u);
        sizeY = std::max(level->sizeY / 2, 1u);
    }
    if (parser.GetNumberOfLevels() != 1)
    {
        result.Add(ResultCodes::kParsingError, "Only 1 MIP level supported.");
        return nullptr;
    }
    const MipLevel& level = *parser.GetLevel(0);
    std::unique_ptr<IVideoSurface> surface(
        CreateOutputSurface(level.sizeX, level.sizeY, level.sources, level.components));
    if (surface == nullptr)
    {
        result.Add(ResultCodes::kParsingError, "Failed to create destination surface.");
        return nullptr;
    }
    auto image = std::make_unique<XmlImage>(factory, id, category, fileName);
    if (!Util::EncodePngFile(image->mPng, surface.get(), IEnums::CompressionType::DEFAULT))
    {
        result.Add(ResultCodes::kParsingError, "Failed to encode destination image.");
        return nullptr;
    }
    surface.reset();
    image->mPixelSizeX = level.sizeX;
    image->mPixelSizeY = level.sizeY;
    if (!image->ProcessParameters(attributes, result))
    {
        result.Add(ResultCodes::kParsingError, "Failed to process parameters for XML image '%s'.", fileName.Begin());
        return nullptr;
    }
    IObject* created = RecodeIfNeeded(image.release(), releaseData, result);
    if (Object* object = dynamic_cast<Object*>(created))
    {
        object->SetReferences(parser.GetFilesRead());
    }
    return created;
}

Bool XmlImage::Identify(const ConstData& data, IEnums::ResourceType type, const String&,
                        IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                        Bool* isSupported)
{
    if (!XmlImporter::IsRequestedType(type, IEnums::ResourceType::IMAGE))
    {
        return false;
    }
    Result discarded;
    Parser parser(discarded, String(), true);
    return XmlImporter::Identify(parser, data, IEnums::ResourceType::IMAGE, resourceType, fileType, isValid,
                                 isSupported);
}

IVideoStream* XmlImage::CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                          UInt32 divisor, IEnums::MipMapGenerationMode mode) const
{
    pixelFormat = pixelFormat != IEnums::PixelFormat::UNDEFINED ? pixelFormat : kRgba;
    sizeX = sizeX != 0 ? sizeX : GetPixelSizeX(stream);
    sizeY = sizeY != 0 ? sizeY : GetPixelSizeY(stream);
    if (divisor > 1)
    {
        sizeX = std::max(sizeX / divisor, 1u);
        sizeY = std::max(sizeY / divisor, 1u);
    }
    auto* videoStream = new PngVideoStream(this, stream, mPng, pixelFormat, sizeX, sizeY, mode);
    ApplyParameters(videoStream);
    return videoStream;
}

IVideoStream* XmlImage::CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) const
{
    return CreateVideoStream(stream, IEnums::PixelFormat::UNDEFINED, mPixelSizeX, mPixelSizeY, 1, mode);
}

Bool XmlImage::CreateSourceBinary(Data& out) const
{
    return CreateBinary(out, IEnums::VideoStreamFormat::PNG, kRgba, mPixelSizeX, mPixelSizeY);
}
} // namespace Vesk::Resource
