#include "engine/resource/atlas.h"

#include "engine/resource/atlas_layout.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_header.h"
#include "engine/resource/probe_output.h"
#include "engine/resource/result_codes.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{
} // namespace

Bool Atlas::AtlasRectangle::CarriesInfo(SInt32 materialSlot, SInt32 parametersSlot, SInt32 textureSlot,
                                        UInt32 textureSizeX, UInt32 textureSizeY, const String& name)
{
    return name.GetLength() > 0 || materialSlot >= 0 || parametersSlot >= 0 || textureSlot >= 0 || textureSizeX > 0 ||
           textureSizeY > 0;
}

Bool Atlas::AtlasRectangle::HasInfo() const
{
    return CarriesInfo(mMaterialSlot, mParametersSlot, mTextureSlot, mTextureSizeX, mTextureSizeY, mName);
}

void Atlas::AtlasRectangle::SetInfo(SInt32 materialSlot, SInt32 parametersSlot, SInt32 textureSlot, UInt32 textureSizeX,
                                    UInt32 textureSizeY)
{
    mMaterialSlot = materialSlot;
    mParametersSlot = parametersSlot;
    mTextureSlot = textureSlot;
    mTextureSizeX = textureSizeX;
    mTextureSizeY = textureSizeY;
}

Float Atlas::AtlasRectangle::Field(UInt32 position) const
{
    const UInt32 bits = Util::LoadLittleEndian32(mRecord + position * 4);
    Float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

Atlas::~Atlas()
{
    for (AtlasRectangle* rectangle : mRectangles)
    {
        delete rectangle;
    }
}

Bool Atlas::IsTypeCompatible(IEnums::ResourceType requested)
{
    return Object::IsTypeCompatible(requested, IEnums::ResourceType::ATLAS);
}

Atlas::AtlasRectangle* Atlas::FindRectangle(UInt32 index) const
{
    return index < GetNumberOfRectangles() ? mRectangles[static_cast<SInt32>(index)] : nullptr;
}

SInt32 Atlas::GetRectangleIndex(const Char* name) const
{
    if (name == nullptr)
    {
        return -1;
    }
    const SInt32* index = mRectangleIndexByName.FindValue(String(name));
    return index == nullptr ? -1 : *index;
}

const Char* Atlas::GetRectangleName(UInt32 index) const
{
    const AtlasRectangle* rectangle = FindRectangle(index);
    return rectangle == nullptr ? nullptr : rectangle->GetName().Begin();
}

SInt32 Atlas::GetMaterialSlot(UInt32 index) const
{
    const AtlasRectangle* rectangle = FindRectangle(index);
    return rectangle == nullptr ? -1 : rectangle->GetMaterialSlot();
}

SInt32 Atlas::GetParametersSlot(UInt32 index) const
{
    const AtlasRectangle* rectangle = FindRectangle(index);
    return rectangle == nullptr ? -1 : rectangle->GetParametersSlot();
}

SInt32 Atlas::GetTextureSlot(UInt32 index) const
{
    const AtlasRectangle* rectangle = FindRectangle(index);
    return rectangle == nullptr ? -1 : rectangle->GetTextureSlot();
}

UInt32 Atlas::GetRectangleTextureSizeX(UInt32 index) const
{
    const AtlasRectangle* rectangle = FindRectangle(index);
    if (rectangle == nullptr)
    {
        return 0;
    }
    return rectangle->GetTextureSizeX() != 0 ? rectangle->GetTextureSizeX() : mTextureSizeX;
}

UInt32 Atlas::GetRectangleTextureSizeY(UInt32 index) const
{
    const AtlasRectangle* rectangle = FindRectangle(index);
    if (rectangle == nullptr)
    {
        return 0;
    }
    return rectangle->GetTextureSizeY() != 0 ? rectangle->GetTextureSizeY() : mTextureSizeY;
}

void Atlas::SetTextureSize(UInt32 sizeX, UInt32 sizeY)
{
    mTextureSizeX = sizeX;
    mTextureSizeY = sizeY;
}

Atlas::AtlasRectangle* Atlas::AddRectangle(const UInt8* record)
{
    AtlasRectangle* rectangle = new AtlasRectangle(record, GetNumberOfRectangles());
    mRectangles.Add(rectangle);
    return rectangle;
}

void Atlas::SetRectangleName(UInt32 index, const String& name)
{
    AtlasRectangle* rectangle = FindRectangle(index);
    if (rectangle == nullptr)
    {
        return;
    }
    rectangle->SetName(name);
    if (name.GetLength() > 0)
    {
        mRectangleIndexByName.Add(name, static_cast<SInt32>(index));
    }
}

VESK_RESOURCE_READ_KIND_RECORD(NativeAtlas, Atlas, GetObjectInfo)

IObject* NativeAtlas::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                             const IAttributes*, const String& id, const String& fileName,
                             IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable, Result& result)
{
    Util::IffStream stream(data, Util::IffTag("ATLS"));
    Util::IffChunk head;
    if (!OpenNativeFile(Atlas::IsTypeCompatible(type), stream, "1.00", head, dataReleasable, result))
    {
        return nullptr;
    }
    NativeAtlas* atlas = new NativeAtlas(factory, id, data, IEnums::FileType::VESK, category, fileName);
    if (head.GetSize() >= AtlasLayout::HeadChunk::kSize)
    {
        atlas->SetTextureSize(head.GetUInt32(AtlasLayout::HeadChunk::kTextureSizeX),
                              head.GetUInt32(AtlasLayout::HeadChunk::kTextureSizeY));
    }
    auto fail = [&](const Char* format, SInt32 value)
    {
        result.Add(ResultCodes::kParsingError, format, value);
        delete atlas;
        return nullptr;
    };
    Bool rectanglesSeen = false;
    Array<Util::IffChunk> infos;
    const Char* error = nullptr;
    auto readChunk = [&](UInt32 tag, const Util::IffChunk& chunk)
    {
        if (tag == Util::IffTag("RINF"))
        {
            infos.Add(chunk);
        }
        if (tag != Util::IffTag("RECT"))
        {
            return true;
        }
        if (rectanglesSeen)
        {
            error = "Atlas cannot contain more than one rectangles chunk";
            return false;
        }
        rectanglesSeen = true;
        using AtlasLayout::RectangleChunk;
        const UInt32 count = chunk.GetUInt32(RectangleChunk::kCount);
        const UInt32 offset = chunk.GetUInt32(RectangleChunk::kOffset);
        if (chunk.GetSize() < RectangleChunk::kHeaderSize ||
            (count != 0 && !chunk.Contains(offset, static_cast<UInt64>(count) * RectangleChunk::kRecordSize)))
        {
            error = "Rectangle records do not fit in their chunk";
            return false;
        }
        atlas->mNumberOfRecords = count;
        atlas->mRecords = offset < chunk.GetSize() ? chunk.GetData() + offset : nullptr;
        return true;
    };
    if (!Util::ForEachChunk(stream, readChunk))
    {
        return fail(error, 0);
    }
    stream.Close();
    for (UInt32 i = 0; i < atlas->mNumberOfRecords; ++i)
    {
        atlas->AddRectangle(atlas->mRecords + i * AtlasLayout::RectangleChunk::kRecordSize);
    }
    using AtlasLayout::InfoChunk;
    for (const Util::IffChunk& info : infos)
    {
        if (info.GetSize() < InfoChunk::kHeaderSize)
        {
            return fail("Rectangle info chunk is shorter than its 32-byte header", 0);
        }
        const UInt32 index = info.GetUInt32(InfoChunk::kIndex);
        AtlasRectangle* rectangle = atlas->FindRectangle(index);
        if (rectangle == nullptr)
        {
            return fail("Rectangle info index %d out of range", static_cast<SInt32>(index));
        }
        rectangle->SetInfo(static_cast<SInt32>(info.GetUInt32(InfoChunk::kMaterialSlot)),
                           static_cast<SInt32>(info.GetUInt32(InfoChunk::kParametersSlot)),
                           static_cast<SInt32>(info.GetUInt32(InfoChunk::kTextureSlot)),
                           info.GetUInt32(InfoChunk::kTextureSizeX), info.GetUInt32(InfoChunk::kTextureSizeY));
        if (info.GetUInt32(InfoChunk::kNameSize) == 0)
        {
            continue;
        }
        const UInt32 nameOffset = info.GetUInt32(InfoChunk::kNameOffset);
        String name;
        if (nameOffset < info.GetSize())
        {
            const void* end = std::memchr(info.GetData() + nameOffset, 0, info.GetSize() - nameOffset);
            if (end == nullptr)
            {
                return fail("Rectangle info name is not terminated in its chunk", 0);
            }
            name = String(reinterpret_cast<const Char*>(info.GetData() + nameOffset));
        }
        atlas->SetRectangleName(index, name);
    }
    dataReleasable = false;
    return atlas;
}

VESK_RESOURCE_NATIVE_PROBE(NativeAtlas, Atlas, "ATLS", "1.00", ATLAS)

Bool NativeAtlas::CreateBinary(Data& out) const
{
    return CopyFileBytes(out);
}
} // namespace Vesk::Resource
