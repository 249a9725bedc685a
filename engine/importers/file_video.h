// Vesk::Resource::FileVideo: what the video file classes (Mp4Video, WmvVideo) share: they keep the mapped file's
// bytes and the MD5 digest of them, hand both to the output devices under the stream name when a texture asks for
// a stream, and write the native "VDEO" form. The classes differ only in the test of their container's first bytes
// and their file type.
#pragma once

#include "engine/resource/video.h"

namespace Vesk::Resource
{
class FileVideo : public Video
{
public:
    FileVideo(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileType fileType,
              IEnums::FileCategory category, const String& fileName);

    Bool CreateBinary(Data& out) const override;
    IVideoStream* CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                    UInt32 divisor, IEnums::MipMapGenerationMode mode) override;
    using Video::CreateVideoStream;

    String GetStreamName() const;
    const Data& GetDigest() const { return mDigest; }

protected:
    using Test = Bool (*)(const ConstData& data);

    // The create and identify steps of a class with the given test and file type.
    template <typename Class>
    static IObject* CreateIf(Test test, IEnums::FileType fileType, const IObjectFactory* factory,
                             IEnums::ResourceType type, const String& id, const String& fileName,
                             IEnums::FileCategory category, const ConstData& data, Bool& releaseData)
    {
        if (!Video::IsTypeCompatible(type) || !test(data))
        {
            return nullptr;
        }
        releaseData = false;
        return new Class(factory, id, data, fileType, category, fileName);
    }
    static Bool IdentifyIf(Test test, IEnums::FileType fileType, const ConstData& data, IEnums::ResourceType type,
                           IEnums::ResourceType* resourceType, IEnums::FileType* reportedType, Bool* isValid,
                           Bool* isSupported);

private:
    Data mDigest;
};
} // namespace Vesk::Resource
