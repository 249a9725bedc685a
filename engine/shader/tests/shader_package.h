// A started resource factory whose collection loads the package "p" from a folder of files that a shader test
// writes (p.veskres/...), with the importer and shader classes bound.
#pragma once

#include "engine/base/tools_file_interface.h"
#include "engine/importers/importer_classes.h"
#include "engine/resource/factory.h"
#include "engine/resource/i_package.h"
#include "engine/resource/tests/resource_engine.h"
#include "engine/shader/shader_classes.h"
#include "testing/vesk/temporary_folder.h"
#include "testing/whole_file.h"

#include <filesystem>
#include <string>

namespace Vesk::Resource
{
struct ShaderPackage
{
    void Write(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path(folder.Path("p.veskres/" + name));
        std::filesystem::create_directories(path.parent_path());
        TestSupport::WriteWholeFile(path.string(), text);
    }
    // The package as the collection creates it; null, with the reasons in result, when it fails.
    IPackage* Load(Result& result)
    {
        return collection->CreatePackage(String("p"), nullptr, folder.Get("p.veskres"), IEnums::FileCategory::DEFAULT,
                                         result);
    }

    // Bound before the factory registers its list of classes.
    const Bool importersBound = BindImporterClasses();
    const Bool shadersBound = BindShaderClasses();
    Testing::TemporaryFolder folder;
    Util::ToolsFileInterface files;
    ResourceEngine resources{&files};
    IFactory* const factory = resources.factory;
    ICollection* const collection = resources.collection;
};
} // namespace Vesk::Resource
