// Vesk::Resource::WmvVideo: a video resource of an ASF (Windows Media) file, recognised by the ASF header object's
// GUID in its first 16 bytes.
#pragma once

#include "engine/importers/file_video.h"

namespace Vesk::Resource
{
class WmvVideo : public FileVideo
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
    static Bool CheckHeaderGuid(const ConstData& data);

    const ObjectClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
};
} // namespace Vesk::Resource
