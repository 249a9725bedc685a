#include "engine/importers/xml_importer.h"

#include "engine/resource/probe_output.h"

namespace Vesk::Resource::XmlImporter
{
Bool IsRequestedType(IEnums::ResourceType requested, IEnums::ResourceType kind)
{
    return requested == IEnums::ResourceType::DEFAULT || requested == kind;
}

Bool Parse(Util::XmlParser& parser, const ConstData& data, const Char* logPrefix, const String& fileName,
           Result& result)
{
    if (logPrefix != nullptr)
    {
        parser.SetTraceUnusedAttributes(true);
        parser.SetLogPrefix(String(logPrefix) + fileName + "'");
    }
    if (parser.Parse(data))
    {
        return true;
    }
    if (parser.HasErrorAfterRoot())
    {
        result.Add(kParsingError, "Failed, %s", parser.GetErrorMessage().Begin());
    }
    return false;
}

Bool Identify(Util::XmlParser& parser, const ConstData& data, IEnums::ResourceType kind,
              IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid, Bool* isSupported)
{
    const Bool parsed = parser.Parse(data);
    if (parsed || parser.HasErrorAfterRoot())
    {
        SetProbeKind(resourceType, kind, fileType, IEnums::FileType::XML);
    }
    if (!parsed)
    {
        return false;
    }
    SetProbeFlag(isValid, true);
    SetProbeFlag(isSupported, true);
    return true;
}
} // namespace Vesk::Resource::XmlImporter
