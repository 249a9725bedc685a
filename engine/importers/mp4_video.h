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
    VESK_RESOURCE_READ_KIND(Identify)
    static Bool CheckFileTypeBox(const ConstData& data);
};
} // namespace Vesk::Resource
