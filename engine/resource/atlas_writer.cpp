#include "engine/resource/atlas_writer.h"

#include "engine/resource/atlas.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"

#include <cstring>

namespace Vesk::Resource
{
Bool AtlasWriter::Write(Data& out) const
{
    const UInt64 recordsSize = static_cast<UInt64>(mRectangles.GetCount()) * 32;
    if (recordsSize > 0xFFFFFF00u)
    {
        return false;
    }
    Util::IffData file(Util::IffTag("ATLS"));
    UInt8* head = file.CreateChunk(Util::IffTag("HEAD"), 8 + 12, 0);
    std::memcpy(Util::IffData::GetChunkData(head), "1.00", 4);
    Util::IffData::WriteUInt32(head, 4, mTextureSizeX);
    Util::IffData::WriteUInt32(head, 8, mTextureSizeY);
    file.AddChunk(head);

    UInt8* records = file.CreateChunk(Util::IffTag("RECT"), 8 + 8, static_cast<UInt32>(recordsSize));
    Util::IffData::WriteUInt32(records, 0, static_cast<UInt32>(mRectangles.GetCount()));
    Util::IffData::WriteUInt32(records, 4, 8);
    for (SInt32 i = 0; i < mRectangles.GetCount(); ++i)
    {
        for (UInt32 k = 0; k < 8; ++k)
        {
            UInt32 bits;
            std::memcpy(&bits, &mRectangles[i].record[k], sizeof(bits));
            Util::IffData::WriteUInt32(records, 8 + static_cast<UInt32>(i) * 32 + k * 4, bits);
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
        UInt8* info = file.CreateChunk(Util::IffTag("RINF"), 8 + 32, nameSize);
        if (info == nullptr)
        {
            return false;
        }
        Util::IffData::WriteUInt32(info, 0, static_cast<UInt32>(i));
        Util::IffData::WriteUInt32(info, 4, static_cast<UInt32>(rectangle.materialSlot));
        Util::IffData::WriteUInt32(info, 8, static_cast<UInt32>(rectangle.parametersSlot));
        Util::IffData::WriteUInt32(info, 12, static_cast<UInt32>(rectangle.textureSlot));
        Util::IffData::WriteUInt32(info, 16, rectangle.textureSizeX);
        Util::IffData::WriteUInt32(info, 20, rectangle.textureSizeY);
        Util::IffData::WriteUInt32(info, 24, nameSize != 0 ? 32 : 0);
        Util::IffData::WriteUInt32(info, 28, nameSize);
        if (nameSize != 0)
        {
            std::memcpy(Util::IffData::GetChunkData(info) + 32, rectangle.name.Begin(), nameSize - 1);
        }
        file.AddChunk(info);
    }
    return file.Create(out);
}
} // namespace Vesk::Resource
