#include "engine/importers/file_video.h"

#include "engine/resource/md5.h"
#include "engine/resource/probe_output.h"

namespace Vesk::Resource
{
FileVideo::FileVideo(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileType fileType,
                     IEnums::FileCategory category, const String& fileName)
    : Video(factory, id, data, fileType, category, fileName)
{
    Util::Md5 md5;
    mDigest = md5.Calculate(data);
}

String FileVideo::GetStreamName() const
{
    return MakeStreamName(mDigest.GetData(), GetObjectData().GetByteSize());
}

Bool FileVideo::CreateBinary(Data& out) const
{
    return WriteNativeVideo(GetObjectData(), mDigest.GetData(), out);
}

IVideoStream* FileVideo::CreateVideoStream(UInt32 stream, IEnums::PixelFormat pixelFormat, UInt32 sizeX, UInt32 sizeY,
                                           UInt32 divisor, IEnums::MipMapGenerationMode mode)
{
    if (stream != 0)
    {
        return nullptr;
    }
    return CreateDeviceVideoStream(GetStreamName(), GetObjectData(), pixelFormat, sizeX, sizeY, divisor, mode);
}

Bool FileVideo::IdentifyIf(Test test, IEnums::FileType fileType, const ConstData& data, IEnums::ResourceType type,
                           IEnums::ResourceType* resourceType, IEnums::FileType* reportedType, Bool* isValid,
                           Bool* isSupported)
{
    return Video::IsTypeCompatible(type) && test(data) &&
           AcceptProbe(resourceType, IEnums::ResourceType::VIDEO, reportedType, fileType, isValid, isSupported);
}
} // namespace Vesk::Resource
