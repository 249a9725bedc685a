#include "engine/importers/xml_atlas.h"

#include "engine/importers/xml_importer.h"
#include "engine/resource/iff_tag.h"

#include <cstring>
#include <memory>

namespace Vesk::Resource
{
namespace
{

struct Given
{
    Bool given = false;
    Float value = 0;
};

// One attribute read as a Float; given when present and convertible.
Given Read(const Util::Attributes& attributes, const String& name, Result& result)
{
    Given read;
    read.given = attributes.GetValue(name.Begin(), nullptr, read.value, result);
    return read;
}

// The four attributes of one axis: corner 1, corner 2, size and offset ("texCoordX1", "texCoordX2",
// "texCoordSizeX", "texCoordOffsetX").
struct Axis
{
    Axis(const Char* prefixText, const Char* axisText) : prefix(prefixText), axis(axisText) {}

    String prefix;
    String axis;
    Given first;
    Given second;
    Given size;
    Given offset;

    String Name(const char* part) const { return prefix + part + axis; }
    String Corner(const char* number) const { return prefix + axis + number; }

    void ReadFrom(const Util::Attributes& attributes, Result& result)
    {
        first = Read(attributes, Corner("1"), result);
        second = Read(attributes, Corner("2"), result);
        size = Read(attributes, Name("Size"), result);
        offset = Read(attributes, Name("Offset"), result);
    }
};

// The edges of one axis; direction -1 turns the geometry Y axis upward (corner 1 is the upper edge). Without
// corners, the geometry has the default size 1 and offset 0, and the texture reports what is missing.
void ApplyRule(const Axis& a, Bool geometry, Float direction, Float& edge1, Float& edge2, Result& result)
{
    const String c1 = a.Corner("1");
    const String c2 = a.Corner("2");
    const String size = a.Name("Size");
    const String offset = a.Name("Offset");
    if (a.first.given)
    {
        if (a.second.given && a.size.given)
        {
            result.Add(ResultCodes::kParsingError, "Cannot specify both %s and %s for a rectangle with %s", c2.Begin(),
                       size.Begin(), c1.Begin());
        }
        else if (!a.second.given && !a.size.given)
        {
            result.Add(ResultCodes::kParsingError, "Must either specify %s or %s for a rectangle with %s", c2.Begin(),
                       size.Begin(), c1.Begin());
        }
        else if (a.offset.given)
        {
            result.Add(ResultCodes::kParsingError, "Cannot specify %s together with %s", offset.Begin(), c1.Begin());
        }
        else
        {
            edge1 = a.first.value;
            edge2 = a.second.given ? a.second.value : a.first.value + direction * a.size.value;
        }
        return;
    }
    if (a.second.given)
    {
        if (!a.size.given)
        {
            result.Add(ResultCodes::kParsingError, "Must specify %s for a rectangle with %s", size.Begin(), c2.Begin());
        }
        else if (a.offset.given)
        {
            result.Add(ResultCodes::kParsingError, "Cannot specify %s together with %s", offset.Begin(), c2.Begin());
        }
        else
        {
            edge2 = a.second.value;
            edge1 = a.second.value - direction * a.size.value;
        }
        return;
    }
    if (!geometry && !(a.size.given && a.offset.given))
    {
        result.Add(ResultCodes::kParsingError, "Must specify both %s and %s for a rectangle without %s and %s",
                   size.Begin(), offset.Begin(), c1.Begin(), c2.Begin());
        return;
    }
    const Double half = static_cast<Double>(a.size.given ? a.size.value : 1.0f) / 2.0;
    const Double center = a.offset.given ? a.offset.value : 0.0f;
    edge1 = static_cast<Float>(center - direction * half);
    edge2 = static_cast<Float>(center + direction * half);
}
} // namespace

Bool XmlAtlas::Parser::IsRootElement(const String& name, Util::Attributes*)
{
    return name == "Atlas";
}

Bool XmlAtlas::Parser::OnRootElement(const String&, Util::Attributes* attributes)
{
    attributes->GetValue("textureSizeX", nullptr, mTextureSizeX, mResult);
    attributes->GetValue("textureSizeY", nullptr, mTextureSizeY, mResult);
    return !mResult.HasErrors();
}

Bool XmlAtlas::Parser::OnElement(const String& name, Util::Attributes* attributes)
{
    return GetDepth() == 1 && name == "Rectangle" && ParseRectangle(*attributes);
}

Bool XmlAtlas::Parser::ParseRectangle(const Util::Attributes& attributes)
{
    RectangleEntry entry;
    Axis texX("texCoord", "X");
    Axis texY("texCoord", "Y");
    texX.ReadFrom(attributes, mResult);
    texY.ReadFrom(attributes, mResult);
    ApplyRule(texX, false, 1.0f, entry.record[0], entry.record[2], mResult);
    ApplyRule(texY, false, 1.0f, entry.record[1], entry.record[3], mResult);
    Axis coordX("coord", "X");
    Axis coordY("coord", "Y");
    coordX.ReadFrom(attributes, mResult);
    coordY.ReadFrom(attributes, mResult);
    ApplyRule(coordX, true, 1.0f, entry.record[4], entry.record[6], mResult);
    ApplyRule(coordY, true, -1.0f, entry.record[5], entry.record[7], mResult);

    attributes.GetValue("name", nullptr, entry.name, mResult);
    attributes.GetValue("materialSlot", nullptr, entry.materialSlot, mResult);
    attributes.GetValue("parametersSlot", nullptr, entry.parametersSlot, mResult);
    Array<SInt32> textureSlots;
    if (attributes.GetValues("textureSlots", nullptr, textureSlots, mResult, true) && textureSlots.GetCount() > 0)
    {
        entry.textureSlot = textureSlots[0];
    }
    attributes.GetValue("textureSizeX", nullptr, entry.textureSizeX, mResult);
    attributes.GetValue("textureSizeY", nullptr, entry.textureSizeY, mResult);
    if (mResult.HasErrors())
    {
        return false;
    }
    mRectangles.push_back(entry);
    return true;
}

VESK_RESOURCE_READ_KIND_RECORD(XmlAtlas, Atlas, Identify)

IObject* XmlAtlas::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type, const IAttributes*,
                          const String& id, const String& fileName, IEnums::FileCategory category,
                          const ConstData& data, Bool& releaseData, Result& result)
{
    releaseData = true;
    if (!XmlImporter::IsRequestedType(type, IEnums::ResourceType::ATLAS))
    {
        return nullptr;
    }
    Parser parser(result);
    if (!XmlImporter::Parse(parser, data, "Resource::XmlAtlas: File '", fileName, result))
    {
        return nullptr;
    }
    // Everything is copied out of the description, whose bytes the factory releases after Create: the resource
    // keeps no view of them.
    auto atlas = std::make_unique<XmlAtlas>(factory, id, ConstData(), IEnums::FileType::XML, category, fileName);
    atlas->SetTextureSize(parser.GetTextureSizeX(), parser.GetTextureSizeY());
    const std::vector<RectangleEntry>& entries = parser.GetRectangles();
    atlas->mRecords.SetCount(static_cast<SInt32>(32 * entries.size()));
    for (size_t i = 0; i < entries.size(); ++i)
    {
        UInt8* record = atlas->mRecords.GetItems() + 32 * i;
        for (UInt32 f = 0; f < 8; ++f)
        {
            UInt32 bits = 0;
            std::memcpy(&bits, &entries[i].record[f], 4);
            Util::StoreLittleEndian32(record + 4 * f, bits);
        }
        AtlasRectangle* rectangle = atlas->AddRectangle(record);
        rectangle->SetInfo(entries[i].materialSlot, entries[i].parametersSlot, entries[i].textureSlot,
                           entries[i].textureSizeX, entries[i].textureSizeY);
        atlas->SetRectangleName(static_cast<UInt32>(i), entries[i].name);
    }
    return atlas.release();
}

Bool XmlAtlas::Identify(const ConstData& data, IEnums::ResourceType type, const String&,
                        IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                        Bool* isSupported)
{
    if (!XmlImporter::IsRequestedType(type, IEnums::ResourceType::ATLAS))
    {
        return false;
    }
    Result discarded;
    Parser parser(discarded);
    return XmlImporter::Identify(parser, data, IEnums::ResourceType::ATLAS, resourceType, fileType, isValid,
                                 isSupported);
}

Bool XmlAtlas::CreateBinary(Data& out) const
{
    AtlasWriter writer(GetTextureSizeX(), GetTextureSizeY());
    for (UInt32 i = 0; i < GetNumberOfRectangles(); ++i)
    {
        const AtlasRectangle* rectangle = FindRectangle(i);
        AtlasWriter::Rectangle entry;
        const Float fields[] = {rectangle->GetTexCoordX1(), rectangle->GetTexCoordY1(), rectangle->GetTexCoordX2(),
                                rectangle->GetTexCoordY2(), rectangle->GetCoordX1(),    rectangle->GetCoordY1(),
                                rectangle->GetCoordX2(),    rectangle->GetCoordY2()};
        std::memcpy(entry.record, fields, sizeof(fields));
        entry.materialSlot = rectangle->GetMaterialSlot();
        entry.parametersSlot = rectangle->GetParametersSlot();
        entry.textureSlot = rectangle->GetTextureSlot();
        entry.textureSizeX = rectangle->GetTextureSizeX();
        entry.textureSizeY = rectangle->GetTextureSizeY();
        entry.name = rectangle->GetName();
        writer.AddRectangle(entry);
    }
    return writer.Write(out);
}
} // namespace Vesk::Resource
