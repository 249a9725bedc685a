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
    VESK_RESOURCE_READ_KIND(Identify)
    static Bool CheckHeaderGuid(const ConstData& data);
};
} // namespace Vesk::Resource
