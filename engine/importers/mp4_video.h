// Vesk::Resource::Mp4Video: a video resource of an MP4 (ISO base media) file, recognised by its first box: "ftyp"
// with a size that fits the data and is a multiple of 4, and one of the major brands "isom", "iso2", "avc1", "3gp4",
// "mp41", "mp42".
#pragma once

#include "engine/importers/file_video.h"

namespace Vesk::Resource
{
class Mp4Video : public FileVideo
{
public:
    using FileVideo::FileVideo;
    static const ObjectClassInfo& GetStaticClassInfo();
    static IObject* Create(const IObjectFactory* factory, IFileInterface* fileInterface, IEnums::ResourceType type,
                           const IAttributes* attributes, const String& id, const String& fileName,
                           IEnums::FileCategory category, const ConstData& data, Bool& releaseData, Result& result);
    static Bool Identify(const ConstData& data, IEnums::ResourceType type, const String& fileName,
                         IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                         Bool* isSupported);
    static Bool CheckFileTypeBox(const ConstData& data);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
};
} // namespace Vesk::Resource
