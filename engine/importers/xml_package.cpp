#include "engine/importers/xml_package.h"

#include "engine/base/enums.h"
#include "engine/base/paths.h"
#include "engine/base/string_utils.h"
#include "engine/importers/xml_importer.h"
#include "engine/resource/condition_set.h"
#include "engine/resource/entry_path.h"
#include "engine/resource/probe_output.h"

#include <cstring>
#include <initializer_list>

namespace Vesk::Resource
{
namespace
{
// The value bits of a condition word; prescale factors are the only values a description gives as numbers.
constexpr UInt32 kValueMask = 0xFFFFFF;

Condition MakeWordCondition(const Array<UInt32>& words, const Package& package)
{
    return Condition(words.GetCount() == 0 ? nullptr : words.GetItems(), static_cast<UInt32>(words.GetCount()),
                     package.GetStrings(), package.GetNumberOfStrings());
}
} // namespace

Bool XmlPackage::Parser::Parse(const ConstData& data)
{
    if (!Util::XmlParser::Parse(data))
    {
        return false;
    }
    for (const String& name : mUserConfigurations)
    {
        std::unique_ptr<Char[]> copy(new Char[static_cast<size_t>(name.GetLength()) + 1]);
        std::memcpy(copy.get(), name.Begin(), static_cast<size_t>(name.GetLength()) + 1);
        mNames.push_back(std::move(copy));
    }
    return true;
}

Bool XmlPackage::Parser::IsRootElement(const String& name, Util::Attributes*)
{
    return name == "Package";
}

Bool XmlPackage::Parser::OnRootElement(const String&, Util::Attributes* attributes)
{
    Bool useChecksum = false;
    attributes->GetValue("id", nullptr, mPackageId, mResult);
    attributes->GetValue("revision", nullptr, mRevision, mResult);
    attributes->GetValue("useChecksum", nullptr, useChecksum, mResult);
    if (mResult.HasErrors())
    {
        return false;
    }
    mFlags = useChecksum ? 1u : 0u;
    return Util::IsValidIdentifier(mPackageId);
}

Bool XmlPackage::Parser::OnElement(const String& name, Util::Attributes* attributes)
{
    if (GetDepth() != 1)
    {
        return false;
    }
    if (name == "Package")
    {
        return ParseSubPackage(*attributes);
    }
    if (name == "Resource")
    {
        return ParseResource(*attributes);
    }
    if (name == "Text")
    {
        return ParseText(*attributes);
    }
    if (name == "Instance")
    {
        return ParseInstance(*attributes);
    }
    return false;
}

Bool XmlPackage::Parser::ParseSubPackage(Util::Attributes& attributes)
{
    SubPackageEntry entry;
    attributes.GetValue("id", nullptr, entry.id, mResult);
    attributes.GetValue("fileName", nullptr, entry.fileName, mResult);
    if (mResult.HasErrors())
    {
        return false;
    }
    if (!Util::IsValidIdentifier(entry.id))
    {
        mResult.Add(ResultCodes::kParsingError, "No valid package ID specified");
        return false;
    }
    if (entry.fileName.GetLength() == 0)
    {
        mResult.Add(ResultCodes::kParsingError, "No package file name specified");
        return false;
    }
    if (!ReadConditions(attributes, entry.words))
    {
        return false;
    }
    mSubPackages.push_back(std::move(entry));
    return true;
}

Bool XmlPackage::Parser::ParseResource(Util::Attributes& attributes)
{
    ObjectEntry entry;
    attributes.GetValue("id", nullptr, entry.id, mResult);
    attributes.GetValue("fileName", nullptr, entry.fileName, mResult);
    attributes.GetEnumValue("type", nullptr, IEnums::GetEnum<IEnums::ResourceType>(), entry.type, mResult);
    if (mResult.HasErrors())
    {
        return false;
    }
    if (!Util::IsValidIdentifier(entry.id))
    {
        mResult.Add(ResultCodes::kParsingError, "No valid resource ID specified");
        return false;
    }
    if (entry.fileName.GetLength() == 0)
    {
        mResult.Add(ResultCodes::kParsingError, "No resource file name specified");
        return false;
    }
    if (!ReadConditions(attributes, entry.words))
    {
        return false;
    }
    entry.parameters = TakeUnread(attributes);
    mObjects.push_back(std::move(entry));
    return true;
}

Bool XmlPackage::Parser::ParseText(Util::Attributes& attributes)
{
    TextEntry entry;
    attributes.GetValue("id", nullptr, entry.id, mResult);
    if (!attributes.GetValue("value", nullptr, entry.value, mResult))
    {
        mResult.Add(ResultCodes::kParsingError, "No value attribute specified");
        return false;
    }
    if (mResult.HasErrors())
    {
        return false;
    }
    if (!Util::IsValidIdentifier(entry.id))
    {
        mResult.Add(ResultCodes::kParsingError, "No valid resource ID specified");
        return false;
    }
    if (!ReadConditions(attributes, entry.words))
    {
        return false;
    }
    TakeUnread(attributes);
    mTexts.push_back(std::move(entry));
    return true;
}

Bool XmlPackage::Parser::ParseInstance(Util::Attributes& attributes)
{
    String graphId;
    String scriptId;
    String parentNodeId;
    UInt32 replications = 1;
    const Bool hasGraph = attributes.GetValue("graphResourceId", nullptr, graphId, mResult);
    const Bool hasScript = attributes.GetValue("scriptResourceId", nullptr, scriptId, mResult);
    attributes.GetValue("parentNodeId", nullptr, parentNodeId, mResult);
    attributes.GetValue("replications", nullptr, replications, mResult);
    if (mResult.HasErrors())
    {
        return false;
    }
    if (hasGraph && hasScript)
    {
        mResult.Add(ResultCodes::kParsingError, "Cannot specify both graphResourceId and scriptResourceId");
        return false;
    }
    if (replications == 0)
    {
        mResult.Add(ResultCodes::kParsingError, "Number of replications must be greater than 0");
        return false;
    }
    if (replications > IInstance::kMaxReplications)
    {
        mResult.Add(ResultCodes::kParsingError, "Number of replications must not be greater than %u",
                    IInstance::kMaxReplications);
        return false;
    }
    if (!hasGraph && !hasScript)
    {
        mResult.Add(ResultCodes::kParsingError, "Must either specify graphResourceId or scriptResourceId");
        return false;
    }
    if (hasGraph && !Util::IsValidIdentifier(graphId))
    {
        mResult.Add(ResultCodes::kParsingError, "Invalid graphResourceId specified");
        return false;
    }
    if (hasScript && !Util::IsValidIdentifier(scriptId))
    {
        mResult.Add(ResultCodes::kParsingError, "Invalid scriptResourceId specified");
        return false;
    }
    Array<UInt32> words;
    if (!ReadConditions(attributes, words))
    {
        return false;
    }
    if (hasGraph)
    {
        mGraphInstances.push_back({graphId, parentNodeId, words, replications});
    }
    else
    {
        mScriptInstances.push_back({scriptId, words, replications});
    }
    return true;
}

Bool XmlPackage::Parser::ReadConditions(const Util::Attributes& attributes, Array<UInt32>& words)
{
    using IEnums::GetEnum;
    return ReadUserConfigurationConditions(attributes, words) &&
           ConditionSet::ReadIncludeExclude(mResult, attributes, words, "Languages", GetEnum<IEnums::Language>(),
                                            Condition::LANGUAGES, false) &&
           ConditionSet::ReadIncludeExclude(mResult, attributes, words, "TargetClasses", GetEnum<IEnums::TargetClass>(),
                                            Condition::TARGET_CLASSES, false) &&
           ConditionSet::ReadIncludeExclude(mResult, attributes, words, "TargetDevices",
                                            GetEnum<IEnums::TargetDevice>(), Condition::TARGET_DEVICES, false) &&
           ConditionSet::ReadIncludeExclude(mResult, attributes, words, "TargetHosts", GetEnum<IEnums::TargetHost>(),
                                            Condition::TARGET_HOSTS, false) &&
           ConditionSet::ReadIncludeExclude(mResult, attributes, words, "OperatingSystems",
                                            GetEnum<IEnums::OperatingSystem>(), Condition::OPERATING_SYSTEMS, false) &&
           ConditionSet::ReadIncludeExclude(mResult, attributes, words, "Gpus", GetEnum<IEnums::Gpu>(), Condition::GPUS,
                                            false) &&
           ReadPrescaleFactorConditions(attributes, words) &&
           ConditionSet::ReadIncludeExclude(mResult, attributes, words, "VideoApis", GetEnum<IEnums::VideoApi>(),
                                            Condition::VIDEO_APIS, false) &&
           ConditionSet::ReadIncludeExclude(mResult, attributes, words, "AudioApis", GetEnum<IEnums::AudioApi>(),
                                            Condition::AUDIO_APIS, false) &&
           ConditionSet::ReadIncludeExclude(mResult, attributes, words, "Features", GetEnum<IEnums::Feature>(),
                                            Condition::FEATURES, true);
}

Bool XmlPackage::Parser::ReadUserConfigurationConditions(const Util::Attributes& attributes, Array<UInt32>& words)
{
    Array<String> include;
    Array<String> exclude;
    const UInt32 errorsBefore = mResult.GetNumberOfErrors();
    attributes.GetValues("includeForUserConfigurations", nullptr, include, mResult, true);
    attributes.GetValues("excludeForUserConfigurations", nullptr, exclude, mResult, true);
    if (mResult.GetNumberOfErrors() != errorsBefore)
    {
        return false;
    }
    for (const auto& [names, flag] :
         {std::pair{&include, Condition::kInclude}, std::pair{&exclude, Condition::kExclude}})
    {
        for (const String& name : *names)
        {
            SInt32 index = 0;
            while (index < mUserConfigurations.GetCount() && mUserConfigurations[index] != name)
            {
                ++index;
            }
            if (index == mUserConfigurations.GetCount())
            {
                index = mUserConfigurations.GetCount();
                mUserConfigurations.Add(name);
            }
            words.Add(Condition::MakeTag(flag, Condition::USER_CONFIGURATIONS, static_cast<UInt32>(index)));
        }
    }
    return true;
}

Bool XmlPackage::Parser::ReadPrescaleFactorConditions(const Util::Attributes& attributes, Array<UInt32>& words)
{
    Array<UInt32> include;
    Array<UInt32> exclude;
    const UInt32 errorsBefore = mResult.GetNumberOfErrors();
    attributes.GetValues("includeForPrescaleFactors", nullptr, include, mResult, true);
    attributes.GetValues("excludeForPrescaleFactors", nullptr, exclude, mResult, true);
    if (mResult.GetNumberOfErrors() != errorsBefore)
    {
        return false;
    }
    // A factor beyond the value bits would be cut to another factor and guard the entry for a configuration it
    // never named.
    for (const Array<UInt32>* factors : {&include, &exclude})
    {
        for (const UInt32 factor : *factors)
        {
            if (factor > kValueMask)
            {
                mResult.Add(ResultCodes::kParsingError, "Prescale factor %u is too large for a condition", factor);
                return false;
            }
        }
    }
    for (const UInt32 factor : include)
    {
        words.Add(Condition::MakeTag(Condition::kInclude, Condition::PRESCALE_FACTORS, factor));
    }
    for (const UInt32 factor : exclude)
    {
        words.Add(Condition::MakeTag(Condition::kExclude, Condition::PRESCALE_FACTORS, factor));
    }
    return true;
}

std::unique_ptr<Util::Attributes> XmlPackage::Parser::TakeUnread(Util::Attributes& attributes)
{
    std::unique_ptr<Util::Attributes> unread;
    if (attributes.GetNumberOfUnusedAttributes() != 0)
    {
        unread = std::make_unique<Util::Attributes>(attributes, true);
    }
    attributes.SetAllAttributesUsed();
    return unread;
}

const PackageClassInfo& XmlPackage::GetStaticClassInfo()
{
    static const PackageClassInfo info("Vesk::Resource::XmlPackage", &XmlPackage::Create,
                                       &Package::GetStaticClassInfo(), nullptr, nullptr, &XmlPackage::Identify);
    return info;
}

IPackage* XmlPackage::Create(IPackageFactory* packageFactory, IObjectFactory* objectFactory, const String& fileName,
                             IEnums::FileCategory category, const ConstData& data, Bool& releaseData, Result& result)
{
    releaseData = true;
    Parser parser(result);
    if (!XmlImporter::Parse(parser, data, "Resource::XmlPackage: Package '", fileName, result))
    {
        return nullptr;
    }
    if (!NestingGuard::CheckDepth(fileName, result))
    {
        return nullptr;
    }
    NestingGuard guard;
    XmlPackage* package = new XmlPackage(packageFactory, objectFactory, category, fileName);
    if (!package->Init())
    {
        result.Add(ResultCodes::kParsingError, "Failed to initialize package '%s'", fileName.Begin());
        package->DeInit();
        delete package;
        return nullptr;
    }
    if (!package->Build(parser, result))
    {
        package->DeInit();
        delete package;
        return nullptr;
    }
    return package;
}

Bool XmlPackage::Build(Parser& parser, Result& result)
{
    mNames = parser.TakeNames();
    for (const std::unique_ptr<Char[]>& name : mNames)
    {
        AddString(name.get());
    }
    const String& fileName = GetFileName();
    const String folder = Util::GetFilePath(Util::NormalizePath(fileName));
    for (const Parser::SubPackageEntry& entry : parser.GetSubPackages())
    {
        const Condition condition = MakeWordCondition(entry.words, *this);
        String path;
        IPackage* sub = nullptr;
        if (!ResolveEntryPath(folder, entry.fileName, path))
        {
            result.Add(ResultCodes::kFileError,
                       "Package file name \"%s\" for package ID \"%s\" lies outside its package",
                       entry.fileName.Begin(), entry.id.Begin());
            path = entry.fileName;
        }
        else
        {
            sub = GetSubPackageCollection()->CreatePackage(entry.id, &condition, path, GetFileCategory(), result);
        }
        if (sub == nullptr)
        {
            result.Add(ResultCodes::kParsingError, "Failed to create sub-package '%s' from file '%s' in package '%s'",
                       entry.id.Begin(), path.Begin(), fileName.Begin());
            return false;
        }
    }
    for (const Parser::ObjectEntry& entry : parser.GetObjects())
    {
        const Condition condition = MakeWordCondition(entry.words, *this);
        if (CreateObject(entry.type, entry.parameters.get(), entry.id, &condition, entry.fileName, GetFileCategory(),
                         result) == nullptr)
        {
            String path;
            if (!ResolveEntryPath(folder, entry.fileName, path))
            {
                path = entry.fileName;
            }
            result.Add(ResultCodes::kParsingError, "Failed to create object '%s' from file '%s' in package '%s'",
                       entry.id.Begin(), path.Begin(), fileName.Begin());
            return false;
        }
    }
    for (const Parser::TextEntry& entry : parser.GetTexts())
    {
        const Condition condition = MakeWordCondition(entry.words, *this);
        if (AddText(entry.id, &condition, entry.value) == nullptr)
        {
            result.Add(ResultCodes::kParsingError, "Failed to create text '%s' in package '%s'", entry.id.Begin(),
                       fileName.Begin());
            return false;
        }
    }
    for (const Parser::GraphInstanceEntry& entry : parser.GetGraphInstances())
    {
        const Condition condition = MakeWordCondition(entry.words, *this);
        AddGraphInstance(new Instance(entry.graphResourceId, entry.parentNodeId, entry.replications), &condition);
    }
    for (const Parser::ScriptInstanceEntry& entry : parser.GetScriptInstances())
    {
        const Condition condition = MakeWordCondition(entry.words, *this);
        AddScriptInstance(new Instance(entry.scriptResourceId, String(), entry.replications), &condition);
    }
    SetId(parser.GetPackageId());
    SetRevision(parser.GetRevision());
    SetFlags(parser.GetFlags());
    return true;
}

Bool XmlPackage::Identify(const ConstData& data, IEnums::ResourceType* resourceType, IEnums::FileType* fileType,
                          String* id, UInt32* revision, Bool* recognised, Bool* versionSupported, Bool* checksumValid)
{
    Result discarded;
    Parser parser(discarded);
    const Bool parsed = parser.Parse(data);
    if (parsed || parser.HasErrorAfterRoot())
    {
        SetProbeKind(resourceType, IEnums::ResourceType::PACKAGE, fileType, IEnums::FileType::XML);
    }
    if (!parsed)
    {
        return false;
    }
    if (id != nullptr)
    {
        *id = parser.GetPackageId();
    }
    if (revision != nullptr)
    {
        *revision = parser.GetRevision();
    }
    SetProbeFlag(recognised, true);
    SetProbeFlag(versionSupported, true);
    SetProbeFlag(checksumValid, true);
    return true;
}
} // namespace Vesk::Resource
