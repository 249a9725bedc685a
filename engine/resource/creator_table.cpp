#include "engine/resource/creator_table.h"

#include "engine/resource/archive.h"
#include "engine/resource/atlas.h"
#include "engine/resource/audio.h"
#include "engine/resource/binary.h"
#include "engine/resource/dictionary.h"
#include "engine/resource/font.h"
#include "engine/resource/graph.h"
#include "engine/resource/mesh.h"
#include "engine/resource/native_animation.h"
#include "engine/resource/native_image.h"
#include "engine/resource/shader.h"
#include "engine/resource/video.h"

namespace Vesk::Resource
{
namespace
{
// Native list: Binary .. NativeDictionary, PngImage, PvrImage, Etc1Image, AstcImage, HdrImage, JpgImage, KtxImage,
// DdsImage, PfmImage, TgaImage, OggAudio, WavAudio, WebpImage, Mp4Video, WmvVideo.
// XML list: Binary .. NativeDictionary, GlslShader, HlslShader, the images up to TgaImage, OggAudio, WavAudio,
// WebpImage, XmlGraph, XmlAnimation, XmlAtlas, XmlDictionary, XmlImage, XmlShader, FileArchive, Mp4Video, WmvVideo,
// CsvDictionary.
const CreatorRow kRows[] = {
    {"Binary", &Binary::GetStaticClassInfo, true, true},
    {"NativeFont", &NativeFont::GetStaticClassInfo, true, true},
    {"NativeGraph", &NativeGraph::GetStaticClassInfo, true, true},
    {"NativeMesh", &NativeMesh::GetStaticClassInfo, true, true},
    {"NativeAnimation", &NativeAnimation::GetStaticClassInfo, true, true},
    {"NativeAtlas", &NativeAtlas::GetStaticClassInfo, true, true},
    {"NativeImage", &NativeImage::GetStaticClassInfo, true, true},
    {"NativeShader", &NativeShader::GetStaticClassInfo, true, true},
    {"NativeAudio", &NativeAudio::GetStaticClassInfo, true, true},
    {"NativeArchive", &NativeArchive::GetStaticClassInfo, true, true},
    {"NativeVideo", &NativeVideo::GetStaticClassInfo, true, true},
    {"NativeDictionary", &NativeDictionary::GetStaticClassInfo, true, true},
    {"GlslShader", nullptr, false, true},
    {"HlslShader", nullptr, false, true},
    {"PngImage", nullptr, true, true},
    {"PvrImage", nullptr, true, true},
    {"Etc1Image", nullptr, true, true},
    {"AstcImage", nullptr, true, true},
    {"HdrImage", nullptr, true, true},
    {"JpgImage", nullptr, true, true},
    {"KtxImage", nullptr, true, true},
    {"DdsImage", nullptr, true, true},
    {"PfmImage", nullptr, true, true},
    {"TgaImage", nullptr, true, true},
    {"OggAudio", nullptr, true, true},
    {"WavAudio", nullptr, true, true},
    {"WebpImage", nullptr, true, true},
    {"XmlGraph", nullptr, false, true},
    {"XmlAnimation", nullptr, false, true},
    {"XmlAtlas", nullptr, false, true},
    {"XmlDictionary", nullptr, false, true},
    {"XmlImage", nullptr, false, true},
    {"XmlShader", nullptr, false, true},
    {"FileArchive", &FileArchive::GetStaticClassInfo, false, true},
    {"Mp4Video", nullptr, true, true},
    {"WmvVideo", nullptr, true, true},
    {"CsvDictionary", nullptr, false, true},
};

constexpr UInt32 kRowCount = sizeof(kRows) / sizeof(kRows[0]);
const ObjectClassInfo* gBound[kRowCount] = {};
} // namespace

const CreatorRow* GetCreatorRows(UInt32& count)
{
    count = kRowCount;
    return kRows;
}

const ObjectClassInfo* GetCreatorRecord(UInt32 row)
{
    if (row >= kRowCount)
    {
        return nullptr;
    }
    return kRows[row].record != nullptr ? &kRows[row].record() : gBound[row];
}

Bool BindCreatorClass(const ObjectClassInfo& record)
{
    const String prefix("Vesk::Resource::");
    const String& name = record.GetClassName();
    for (UInt32 i = 0; i < kRowCount; ++i)
    {
        if (prefix + String(kRows[i].name) != name)
        {
            continue;
        }
        if (kRows[i].record != nullptr || (gBound[i] != nullptr && gBound[i] != &record))
        {
            return false;
        }
        gBound[i] = &record;
        return true;
    }
    return false;
}
} // namespace Vesk::Resource
