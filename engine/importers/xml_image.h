// Vesk::Resource::XmlImage: an image composed from the colour components of other image files, described in XML:
//
//   <Image sizeX="0" sizeY="0">                      (0: the size of the first source; at most 65536)
//     <MipLevel index="0">                           (only level 0 can be built)
//       <Source id="a" imageFileName="a.png"/>       (relative to the description's folder, never outside it)
//       <Destination sourceId="a" sourceComponent="RED" destinationComponent="ALPHA"/>
//     </MipLevel>
//   </Image>
//
// The sources are read from the file system, converted to R8_G8_B8_A8 and scaled to one size with the box scaler;
// each destination component of the R8_G8_B8_A8 output takes one byte of one source's pixels, and components that
// no Destination fills stay 0. The result is kept as PNG bytes of the image's own, from which it behaves like a
// PNG image resource: its streams decode those bytes and its native form holds them as a PNG level. Its
// references are the full paths of the source files.
#pragma once

#include "engine/base/map.h"
#include "engine/resource/image.h"
#include "engine/resource/xml_parser.h"

#include <memory>

namespace Vesk
{
class IVideoSurface;
}

namespace Vesk::Resource
{
class XmlImage : public Image
{
public:
    struct Component
    {
        IEnums::ColorComponent sourceComponent;
        String sourceId;
    };
    using Sources = Map<String, IVideoSurface*>;

    // One MipLevel element: its sources by id in document order and one slot per destination component (RED,
    // GREEN, BLUE, ALPHA). It owns the surfaces and components.
    struct MipLevel
    {
        MipLevel() = default;
        MipLevel(const MipLevel&) = delete;
        MipLevel& operator=(const MipLevel&) = delete;
        ~MipLevel();

        UInt32 sizeX = 0;
        UInt32 sizeY = 0;
        Sources sources;
        Component* components[4] = {};
    };

    class Parser : public Util::XmlParser
    {
    public:
        // identifyOnly: the levels, sources and destinations are accepted without reading anything.
        Parser(Result& result, const String& baseDirectory, Bool identifyOnly);
        ~Parser() override;

        Bool IsRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnElement(const String& name, Util::Attributes* attributes) override;

        UInt32 GetSizeX() const { return mSizeX; }
        UInt32 GetSizeY() const { return mSizeY; }
        // Slots of levels that no element gave are null.
        UInt32 GetNumberOfLevels() const { return static_cast<UInt32>(mLevels.GetCount()); }
        MipLevel* GetLevel(UInt32 index) const { return mLevels[static_cast<SInt32>(index)]; }
        // The full paths of the source files read, each once, in the order first read.
        const Array<String>& GetFilesRead() const { return mFilesRead; }

    private:
        Bool ParseSource(MipLevel& level, const Util::Attributes& attributes);
        Bool ParseDestination(MipLevel& level, const Util::Attributes& attributes);

        Result& mResult;
        String mBaseDirectory;
        Bool mIdentifyOnly;
        UInt32 mSizeX = 0;
        UInt32 mSizeY = 0;
        SInt32 mCurrentLevel = -1;
        Array<MipLevel*> mLevels;
        Array<String> mFilesRead;
        Map<String, Bool> mFilesReadIndex;
    };

    XmlImage(const IObjectFactory* factory, const String& id, IEnums::FileCategory category, const String& fileName);

    VESK_RESOURCE_READ_KIND(Identify)

    // A new R8_G8_B8_A8 surface of the size, black with alpha 0, whose component d is byte
    // components[d]->sourceComponent of the pixels of the source components[d]->sourceId. Every named source must
    // be an R8_G8_B8_A8 surface of the same size; null, with an error line, when one is missing or differs.
    static IVideoSurface* CreateOutputSurface(UInt32 sizeX, UInt32 sizeY, const Sources& sources,
                                              const Component* const components[4]);
    // Settles the level's size (a 0 takes the root's size, then the first source's) and scales every source of
    // another size to it. sizeX and sizeY are the starting size and receive the level's.
    static Bool PrepareSources(MipLevel& level, UInt32 rootSizeX, UInt32 rootSizeY, UInt32& sizeX, UInt32& sizeY,
                               Result& result);

    UInt32 GetPixelSizeX(UInt32) const override { return mPixelSizeX; }
    UInt32 GetPixelSizeY(UInt32) const override { return mPixelSizeY; }
    IEnums::PixelFormat GetPixelFormat(UInt32) const override { return IEnums::PixelFormat::R8_G8_B8_A8; }
    IEnums::PixelFormat GetTargetPixelFormat(UInt32) const override { return IEnums::PixelFormat::UNDEFINED; }
    IEnums::PixelFormat GetRawPixelFormat() const override { return IEnums::PixelFormat::UNDEFINED; }
    IEnums::VideoStreamFormat GetStreamFormat(UInt32) const override { return IEnums::VideoStreamFormat::PNG; }
    // A PNG stream over the composed picture; 0 for the pixel format means R8_G8_B8_A8, 0 for a size the composed
    // one, and a divisor above 1 divides both sizes (each at least 1).
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                    UInt32 divisor, IEnums::MipMapGenerationMode mode) const override;
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::MipMapGenerationMode mode) const override;
    // The native image form with the composed picture as its PNG level: there are no file bytes to pass on.
    Bool CreateSourceBinary(Data& out) const override;

    const Data& GetPngData() const { return mPng; }

private:
    Data mPng;
};
} // namespace Vesk::Resource
