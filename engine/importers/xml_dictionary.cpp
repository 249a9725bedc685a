#include "engine/importers/xml_dictionary.h"

#include "engine/importers/xml_importer.h"

#include <memory>

namespace Vesk::Resource
{
namespace
{
} // namespace

Bool XmlDictionary::Parser::IsRootElement(const String& name, Util::Attributes*)
{
    return name == "Dictionary";
}

Bool XmlDictionary::Parser::OnRootElement(const String&, Util::Attributes* attributes)
{
    if (mDictionary != nullptr)
    {
        Bool registerGlobally = true;
        attributes->GetValue("registerGlobally", nullptr, registerGlobally, mResult);
        mDictionary->SetRegisteredGlobally(registerGlobally);
    }
    return !mResult.HasErrors();
}

Bool XmlDictionary::Parser::OnElement(const String& name, Util::Attributes* attributes)
{
    if (GetDepth() != 1 || name != "Text")
    {
        return false;
    }
    String id;
    String value;
    attributes->GetValue("id", nullptr, id, mResult);
    attributes->GetValue("value", nullptr, value, mResult);
    if (mResult.HasErrors())
    {
        mResult.Add(ResultCodes::kParsingError, "Failed parsing text element.");
        return false;
    }
    if (id.GetLength() == 0)
    {
        mResult.Add(ResultCodes::kParsingError, "ID is empty.");
        return false;
    }
    if (mDictionary == nullptr)
    {
        return true;
    }
    if (!mDictionary->AddText(id, value))
    {
        mResult.Add(ResultCodes::kParsingError, "Duplicate ID '%s'.", id.Begin());
        return false;
    }
    return true;
}

VESK_RESOURCE_READ_KIND_RECORD(XmlDictionary, Dictionary, Identify)

IObject* XmlDictionary::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                               const IAttributes* attributes, const String& id, const String& fileName,
                               IEnums::FileCategory category, const ConstData& data, Bool& releaseData, Result& result)
{
    releaseData = true;
    if (!XmlImporter::IsRequestedType(type, IEnums::ResourceType::DICTIONARY))
    {
        return nullptr;
    }
    // Everything is copied out of the description, whose bytes the factory releases after Create: the resource
    // keeps no view of them.
    auto dictionary =
        std::make_unique<XmlDictionary>(factory, id, ConstData(), IEnums::FileType::XML, category, fileName);
    Parser parser(result, dictionary.get());
    if (!XmlImporter::Parse(parser, data, "Resource::XmlDictionary: File '", fileName, result))
    {
        return nullptr;
    }
    if (!dictionary->ProcessParameters(attributes, result))
    {
        result.Add(ResultCodes::kParsingError, "Failed to process parameters for XML dictionary '%s'.",
                   fileName.Begin());
        return nullptr;
    }
    return dictionary.release();
}

Bool XmlDictionary::Identify(const ConstData& data, IEnums::ResourceType type, const String&,
                             IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid,
                             Bool* isSupported)
{
    if (!XmlImporter::IsRequestedType(type, IEnums::ResourceType::DICTIONARY))
    {
        return false;
    }
    Result discarded;
    Parser parser(discarded, nullptr);
    return XmlImporter::Identify(parser, data, IEnums::ResourceType::DICTIONARY, resourceType, fileType, isValid,
                                 isSupported);
}
} // namespace Vesk::Resource
