#include "engine/resource/atlas_writer.h"

#include "engine/resource/atlas.h"
#include "engine/resource/atlas_layout.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{
} // namespace

Bool AtlasWriter::Write(Data& out) const
{
    using AtlasLayout::InfoChunk;
    using AtlasLayout::RectangleChunk;
    const UInt64 recordsSize = static_cast<UInt64>(mRectangles.GetCount()) * RectangleChunk::kRecordSize;
    if (recordsSize > 0xFFFFFF00u)
    {
        return false;
    }
    Util::IffData file(Util::IffTag("ATLS"));
    UInt8* head = file.CreateChunk(Util::IffTag("HEAD"), 8 + AtlasLayout::HeadChunk::kSize, 0);
    std::memcpy(Util::IffData::GetChunkData(head), AtlasLayout::kVersion, sizeof(AtlasLayout::kVersion));
    Util::IffData::WriteUInt32(head, AtlasLayout::HeadChunk::kTextureSizeX, mTextureSizeX);
    Util::IffData::WriteUInt32(head, AtlasLayout::HeadChunk::kTextureSizeY, mTextureSizeY);
    file.AddChunk(head);

    UInt8* records =
        file.CreateChunk(Util::IffTag("RECT"), 8 + RectangleChunk::kHeaderSize, static_cast<UInt32>(recordsSize));
    Util::IffData::WriteUInt32(records, RectangleChunk::kCount, static_cast<UInt32>(mRectangles.GetCount()));
    Util::IffData::WriteUInt32(records, RectangleChunk::kOffset, RectangleChunk::kHeaderSize);
    for (SInt32 i = 0; i < mRectangles.GetCount(); ++i)
    {
        for (UInt32 k = 0; k < RectangleChunk::kRecordValues; ++k)
        {
            UInt32 bits;
            std::memcpy(&bits, &mRectangles[i].record[k], sizeof(bits));
            Util::IffData::WriteUInt32(
                records, RectangleChunk::kHeaderSize + static_cast<UInt32>(i) * RectangleChunk::kRecordSize + k * 4,
                bits);
        }
    }
    file.AddChunk(records);

    for (SInt32 i = 0; i < mRectangles.GetCount(); ++i)
    {
        const Rectangle& rectangle = mRectangles[i];
        if (!Atlas::AtlasRectangle::CarriesInfo(rectangle.materialSlot, rectangle.parametersSlot, rectangle.textureSlot,
                                                rectangle.textureSizeX, rectangle.textureSizeY, rectangle.name))
        {
            continue;
        }
        const UInt32 nameSize =
            rectangle.name.GetLength() > 0 ? static_cast<UInt32>(rectangle.name.GetLength()) + 1 : 0;
        UInt8* info = file.CreateChunk(Util::IffTag("RINF"), 8 + InfoChunk::kHeaderSize, nameSize);
        if (info == nullptr)
        {
            return false;
        }
        Util::IffData::WriteUInt32(info, InfoChunk::kIndex, static_cast<UInt32>(i));
        Util::IffData::WriteUInt32(info, InfoChunk::kMaterialSlot, static_cast<UInt32>(rectangle.materialSlot));
        Util::IffData::WriteUInt32(info, InfoChunk::kParametersSlot, static_cast<UInt32>(rectangle.parametersSlot));
        Util::IffData::WriteUInt32(info, InfoChunk::kTextureSlot, static_cast<UInt32>(rectangle.textureSlot));
        Util::IffData::WriteUInt32(info, InfoChunk::kTextureSizeX, rectangle.textureSizeX);
        Util::IffData::WriteUInt32(info, InfoChunk::kTextureSizeY, rectangle.textureSizeY);
        Util::IffData::WriteUInt32(info, InfoChunk::kNameOffset, nameSize != 0 ? InfoChunk::kHeaderSize : 0);
        Util::IffData::WriteUInt32(info, InfoChunk::kNameSize, nameSize);
        if (nameSize != 0)
        {
            std::memcpy(Util::IffData::GetChunkData(info) + InfoChunk::kHeaderSize, rectangle.name.Begin(),
                        nameSize - 1);
        }
        file.AddChunk(info);
    }
    return file.Create(out);
}
} // namespace Vesk::Resource
