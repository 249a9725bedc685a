#include "engine/resource/dictionary.h"

#include "engine/resource/creation_attributes.h"
#include "engine/resource/dictionary_layout.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_header.h"
#include "engine/resource/probe_output.h"
#include "engine/resource/resource_parameter_tables.h"
#include "engine/resource/result_codes.h"

#include <cstring>

namespace Vesk::Resource
{
Dictionary::~Dictionary()
{
    for (SInt32 i = 0; i < mTexts.GetCount(); ++i)
    {
        delete mTexts.GetValue(i);
    }
}

const ObjectClassInfo& Dictionary::GetStaticClassInfo()
{
    static const ObjectClassInfo info("Vesk::Resource::Dictionary", nullptr, &Object::GetStaticClassInfo(),
                                      DictionaryProperties::GetPropertyInfoTable(), GetDictionaryAttributeInfoTable(),
                                      nullptr);
    return info;
}

Dictionary::Dictionary(const IObjectFactory* factory, const String& id, const ConstData& data,
                       IEnums::FileType fileType, IEnums::FileCategory category, const String& fileName)
    : Object(factory, id, data, fileType, category, fileName),
      mRegisterGlobally(DictionaryProperties::GetRegisterGloballyPropertyDefinition().defaultValue)
{
}

void Dictionary::ResetToDefaults()
{
    mRegisterGlobally = DictionaryProperties::GetRegisterGloballyPropertyDefinition().defaultValue;
}

const String& Dictionary::ParameterName(SInt32 id)
{
    return GetParameterName(GetStaticClassInfo().GetAttributeInfoTable(), id);
}

Bool Dictionary::IsTypeCompatible(IEnums::ResourceType requested)
{
    return Object::IsTypeCompatible(requested, IEnums::ResourceType::DICTIONARY);
}

Bool Dictionary::GetParameters(IAttributes* attributes) const
{
    return Object::GetParameters(attributes) &&
           AddAttributeText(attributes, ParameterName(DictionaryProperties::RegisterGloballyIndex).Begin(),
                            mRegisterGlobally ? "true" : "false");
}

Bool Dictionary::ReadParameters(const IAttributes* attributes, Bool& rejected)
{
    if (!Object::ReadParameters(attributes, rejected))
    {
        return false;
    }
    // A value that is not a Bool leaves the flag as it was and is not passed on as a rejection.
    Bool failed = false;
    ReadBoolAttribute(attributes, ParameterName(DictionaryProperties::RegisterGloballyIndex).Begin(), mRegisterGlobally,
                      failed);
    return true;
}

const IText* Dictionary::GetText(const String& id) const
{
    Text* const* text = mTexts.FindValue(id);
    return text == nullptr ? nullptr : *text;
}

const IText* Dictionary::GetText(UInt32 index) const
{
    return index < GetNumberOfTexts() ? mTexts.GetValue(static_cast<SInt32>(index)) : nullptr;
}

Bool Dictionary::AddText(const String& id, const String& value)
{
    if (id.GetLength() == 0 || mTexts.Find(id) >= 0)
    {
        return false;
    }
    mTexts.Add(id, new Text(id, value));
    return true;
}

Bool Dictionary::WriteNative(Data& out) const
{
    UInt64 blockSize = 0;
    for (SInt32 i = 0; i < mTexts.GetCount(); ++i)
    {
        blockSize += static_cast<UInt64>(mTexts.GetValue(i)->GetId().GetLength()) + 1 +
                     static_cast<UInt64>(mTexts.GetValue(i)->GetValue().GetLength()) + 1;
    }
    if (blockSize > 0xFFFFFF00u)
    {
        return false;
    }
    using DictionaryLayout::HeadChunk;
    using DictionaryLayout::TextChunk;
    Util::IffData writer(Util::IffTag("DICT"));
    UInt8* head = writer.CreateChunk(Util::IffTag("HEAD"), 8 + HeadChunk::kSize, 0);
    std::memcpy(Util::IffData::GetChunkData(head), DictionaryLayout::kVersion, sizeof(DictionaryLayout::kVersion) - 1);
    Util::IffData::WriteUInt32(head, HeadChunk::kRegisteredGlobally, mRegisterGlobally ? 1 : 0);
    writer.AddChunk(head);
    UInt8* texts = writer.CreateChunk(Util::IffTag("TEXT"), 8 + TextChunk::kHeaderSize, static_cast<UInt32>(blockSize));
    Util::IffData::WriteUInt32(texts, TextChunk::kCount, static_cast<UInt32>(mTexts.GetCount()));
    Util::IffData::WriteUInt32(texts, TextChunk::kBlockOffset, TextChunk::kHeaderSize);
    Util::IffData::WriteUInt32(texts, TextChunk::kBlockSize, static_cast<UInt32>(blockSize));
    UInt8* p = Util::IffData::GetChunkData(texts) + TextChunk::kHeaderSize;
    for (SInt32 i = 0; i < mTexts.GetCount(); ++i)
    {
        const Text* text = mTexts.GetValue(i);
        std::memcpy(p, text->GetId().Begin(), static_cast<size_t>(text->GetId().GetLength()));
        p += text->GetId().GetLength() + 1;
        std::memcpy(p, text->GetValue().Begin(), static_cast<size_t>(text->GetValue().GetLength()));
        p += text->GetValue().GetLength() + 1;
    }
    writer.AddChunk(texts);
    return writer.Create(out);
}

VESK_RESOURCE_READ_KIND_RECORD(NativeDictionary, Dictionary, GetObjectInfo)

namespace
{
// Reads the string block of the TEXT chunk into the dictionary; an error text, or null on success.
const Char* ReadTexts(const Util::IffChunk& chunk, Dictionary& dictionary, String& duplicate)
{
    using DictionaryLayout::TextChunk;
    const UInt32 count = chunk.GetUInt32(TextChunk::kCount);
    const UInt32 offset = chunk.GetUInt32(TextChunk::kBlockOffset);
    const UInt32 size = chunk.GetUInt32(TextChunk::kBlockSize);
    if (chunk.GetSize() < TextChunk::kHeaderSize || !chunk.Contains(offset, size))
    {
        return "Illegal data size";
    }
    const Char* block = reinterpret_cast<const Char*>(chunk.GetData() + offset);
    UInt32 position = 0;
    auto next = [&](String& text) -> Bool
    {
        const void* end = std::memchr(block + position, 0, size - position);
        if (position >= size || end == nullptr)
        {
            return false;
        }
        const UInt32 length = static_cast<UInt32>(static_cast<const Char*>(end) - (block + position));
        text = String(block + position, static_cast<SInt32>(length));
        position += length + 1;
        return true;
    };
    for (UInt32 i = 0; i < count; ++i)
    {
        String id;
        String value;
        if (!next(id) || !next(value))
        {
            return "Unterminated string";
        }
        if (id.GetLength() == 0)
        {
            return "Empty text ID";
        }
        if (!dictionary.AddText(id, value))
        {
            duplicate = id;
            return "Duplicate text ID '%s'";
        }
    }
    return position == size ? nullptr : "Illegal data size";
}
} // namespace

IObject* NativeDictionary::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                                  const IAttributes* attributes, const String& id, const String& fileName,
                                  IEnums::FileCategory category, const ConstData& data, Bool& dataReleasable,
                                  Result& result)
{
    Util::IffStream stream(data, Util::IffTag("DICT"));
    Util::IffChunk head;
    if (!OpenNativeFile(Dictionary::IsTypeCompatible(type), stream, DictionaryLayout::kVersion, head, dataReleasable,
                        result))
    {
        return nullptr;
    }
    NativeDictionary* dictionary = new NativeDictionary(factory, id, data, IEnums::FileType::VESK, category, fileName);
    dictionary->SetRegisteredGlobally(head.GetUInt32(DictionaryLayout::HeadChunk::kRegisteredGlobally) != 0);
    Bool textsSeen = false;
    const Char* error = nullptr;
    String duplicate;
    auto readChunk = [&](UInt32 tag, const Util::IffChunk& chunk)
    {
        if (tag != Util::IffTag("TEXT"))
        {
            return true;
        }
        if (textsSeen)
        {
            error = "Dictionary cannot contain more than one text chunk";
            return false;
        }
        textsSeen = true;
        error = ReadTexts(chunk, *dictionary, duplicate);
        return error == nullptr;
    };
    Util::ForEachChunk(stream, readChunk);
    stream.Close();
    if (error != nullptr)
    {
        result.Add(ResultCodes::kParsingError, error, duplicate.Begin());
        delete dictionary;
        return nullptr;
    }
    if (!dictionary->ProcessParameters(attributes, result))
    {
        result.Add(ResultCodes::kParsingError, "Failed to process parameters for native dictionary '%s'.",
                   fileName.Begin());
        delete dictionary;
        return nullptr;
    }
    dataReleasable = false;
    return dictionary;
}

VESK_RESOURCE_NATIVE_PROBE(NativeDictionary, Dictionary, "DICT", "1.00", DICTIONARY)

Bool NativeDictionary::CreateBinary(Data& out) const
{
    return CopyFileBytes(out);
}
} // namespace Vesk::Resource
