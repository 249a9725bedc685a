// Vesk::Resource::XmlPackage: a package described by hand in XML ("veskres/package.xml" or "veskres/package.def").
// The root element "Package" gives the id, revision and checksum flag; its children name sub-packages, resources
// (with any further attributes as their creation parameters), texts and graph or script instances, each guarded by
// the condition words read from its "includeFor<Kind>" and "excludeFor<Kind>" lists. Files of entries resolve
// inside the folder of the package file, sub-packages nest at most Package::kMaxNesting deep and an instance asks
// for at most 65536 replications. The result is an ordinary package, loaded, queried and written in native form like
// any other.
#pragma once

#include "engine/base/attributes.h"
#include "engine/resource/package.h"
#include "engine/resource/xml_parser.h"

#include <memory>
#include <vector>

namespace Vesk::Resource
{
class XmlPackage : public Package
{
public:
    class Parser : public Util::XmlParser
    {
    public:
        struct SubPackageEntry
        {
            String id;
            String fileName;
            Array<UInt32> words;
        };
        struct ObjectEntry
        {
            String id;
            String fileName;
            IEnums::ResourceType type = IEnums::ResourceType::DEFAULT;
            Array<UInt32> words;
            // The element's further attributes; null when there were none.
            std::unique_ptr<Util::Attributes> parameters;
        };
        struct TextEntry
        {
            String id;
            String value;
            Array<UInt32> words;
        };
        struct GraphInstanceEntry
        {
            String graphResourceId;
            String parentNodeId;
            Array<UInt32> words;
            UInt32 replications = 1;
        };
        struct ScriptInstanceEntry
        {
            String scriptResourceId;
            Array<UInt32> words;
            UInt32 replications = 1;
        };

        explicit Parser(Result& result) : mResult(result) {}
        Bool Parse(const ConstData& data) override;
        Bool IsRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnElement(const String& name, Util::Attributes* attributes) override;

        const String& GetPackageId() const { return mPackageId; }
        UInt32 GetRevision() const { return mRevision; }
        UInt32 GetFlags() const { return mFlags; }
        const std::vector<SubPackageEntry>& GetSubPackages() const { return mSubPackages; }
        const std::vector<ObjectEntry>& GetObjects() const { return mObjects; }
        const std::vector<TextEntry>& GetTexts() const { return mTexts; }
        const std::vector<GraphInstanceEntry>& GetGraphInstances() const { return mGraphInstances; }
        const std::vector<ScriptInstanceEntry>& GetScriptInstances() const { return mScriptInstances; }
        // The user-configuration names in table order, zero-terminated copies made by a successful parse.
        std::vector<std::unique_ptr<Char[]>> TakeNames() { return std::move(mNames); }

    private:
        Bool ParseSubPackage(Util::Attributes& attributes);
        Bool ParseResource(Util::Attributes& attributes);
        Bool ParseText(Util::Attributes& attributes);
        Bool ParseInstance(Util::Attributes& attributes);
        Bool ReadConditions(const Util::Attributes& attributes, Array<UInt32>& words);
        Bool ReadUserConfigurationConditions(const Util::Attributes& attributes, Array<UInt32>& words);
        Bool ReadPrescaleFactorConditions(const Util::Attributes& attributes, Array<UInt32>& words);
        // A parameter list of the attributes nobody read, then every attribute marked read; null when all were.
        static std::unique_ptr<Util::Attributes> TakeUnread(Util::Attributes& attributes);

        Result& mResult;
        String mPackageId;
        UInt32 mRevision = 0;
        UInt32 mFlags = 0;
        Array<String> mUserConfigurations;
        std::vector<std::unique_ptr<Char[]>> mNames;
        std::vector<SubPackageEntry> mSubPackages;
        std::vector<ObjectEntry> mObjects;
        std::vector<TextEntry> mTexts;
        std::vector<GraphInstanceEntry> mGraphInstances;
        std::vector<ScriptInstanceEntry> mScriptInstances;
    };

    using Package::Package;
    static const PackageClassInfo& GetStaticClassInfo();
    static IPackage* Create(IPackageFactory* packageFactory, IObjectFactory* objectFactory, const String& fileName,
                            IEnums::FileCategory category, const ConstData& data, Bool& releaseData, Result& result);
    static Bool Identify(const ConstData& data, IEnums::ResourceType* resourceType, IEnums::FileType* fileType,
                         String* id, UInt32* revision, Bool* recognised, Bool* versionSupported, Bool* checksumValid);

    const PackageClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    IEnums::PackageType GetPackageType() const override { return IEnums::PackageType::XML; }
    IEnums::FileType GetFileType() const override { return IEnums::FileType::XML; }

private:
    // Fills the package from a successful parse; false after reporting the first entry that could not be made.
    Bool Build(Parser& parser, Result& result);

    // The user-configuration names that the package's string table and its conditions point into.
    std::vector<std::unique_ptr<Char[]>> mNames;
};
} // namespace Vesk::Resource
