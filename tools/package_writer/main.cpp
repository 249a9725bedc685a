// package_writer: makes engine package files and embeds them into the program.
//   package_writer pack <manifest> <output.veskpkg>
//       writes the package that the manifest describes (entries with identical bytes are stored once); a GRAPH
//       entry whose file ends in ".xml" is converted into a native graph file first (see GraphSource), a SHADER
//       entry whose file ends in ".glsl" into a native shader file (the GLSL shader resource's binary form)
//   package_writer embed <output.cpp> <row name> <package file> [<row name> <package file>...]
//       writes a C++ source that registers each package's bytes as the built-in package row of that name
#include "engine/base/data.h"
#include "engine/base/paths.h"
#include "engine/resource/factory.h"
#include "engine/resource/native_package.h"
#include "engine/shader/glsl_shader.h"
#include "tools/package_writer/animation_source.h"
#include "tools/package_writer/graph_source.h"
#include "tools/package_writer/package_manifest.h"
#include "tools/package_writer/source_object.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
// Sources that the engine does not read as they are become their native form here; other files are stored as
// they are.
Bool ConvertSource(const ManifestResource& entry, Data& bytes, std::string& error)
{
    const std::string path = entry.path.Begin();
    const Bool xml = path.size() > 4 && path.compare(path.size() - 4, 4, ".xml") == 0;
    if (entry.type == IEnums::ResourceType::ANIMATION && xml)
    {
        Data native;
        if (!AnimationSource::Convert(bytes, entry.path, native, error))
        {
            return false;
        }
        bytes = std::move(native);
    }
    if (entry.type == IEnums::ResourceType::GRAPH && xml)
    {
        Data native;
        if (!GraphSource::Convert(bytes, entry.path, native, error))
        {
            return false;
        }
        bytes = std::move(native);
    }
    const Bool glsl = path.size() > 5 && path.compare(path.size() - 5, 5, ".glsl") == 0;
    if (entry.type == IEnums::ResourceType::SHADER && glsl)
    {
        // The running engine reads shaders in their native form only.
        Bool releasable = true;
        Result result;
        std::unique_ptr<IObject> shader(GlslShader::Create(nullptr, nullptr, entry.type, nullptr, entry.id, entry.path,
                                                           IEnums::FileCategory::ROOT, bytes, releasable, result));
        Data native;
        const Bool converted = shader != nullptr && shader->CreateBinary(native);
        shader.reset();
        if (!converted)
        {
            error = "shader " + path + ": " + result.GetString().Begin();
            return false;
        }
        bytes = std::move(native);
    }
    return true;
}

Bool Fill(NativePackage& package, const PackageManifest& manifest, std::deque<Data>& sources, std::string& error)
{
    package.SetId(manifest.id);
    package.SetRevision(manifest.revision);
    package.SetFlags(manifest.checksum ? 1u : 0u);
    for (const ManifestResource& entry : manifest.resources)
    {
        sources.emplace_back();
        if (!Util::ReadFileToData(entry.path, sources.back(), 0))
        {
            error = std::string("cannot read ") + entry.path.Begin();
            return false;
        }
        if (!ConvertSource(entry, sources.back(), error))
        {
            return false;
        }
        Bool releasable = true;
        Result result;
        if (package.CreateObject(entry.type, nullptr, entry.id, nullptr, String(), IEnums::FileCategory::ROOT,
                                 sources.back(), releasable, result) == nullptr)
        {
            error = std::string("entry ") + entry.id.Begin() + ": " + result.GetString().Begin();
            return false;
        }
    }
    for (const ManifestText& text : manifest.texts)
    {
        package.AddText(text.id, nullptr, text.value);
    }
    for (const ManifestGraphInstance& instance : manifest.graphInstances)
    {
        package.AddGraphInstance(new Instance(instance.resourceId, instance.parentNodeId, 1), nullptr);
    }
    return true;
}

int Pack(const char* manifestName, const char* outputName)
{
    PackageManifest manifest;
    std::string error;
    if (!manifest.Read(manifestName, error))
    {
        std::fprintf(stderr, "package_writer: %s\n", error.c_str());
        return 1;
    }
    IFactory* factory = Factory::Create(nullptr, nullptr);
    factory->Init();
    IObjectFactory* objects = factory->GetNativeObjectFactory();
    objects->RegisterCreator(SourceObject::GetStaticClassInfo());
    std::deque<Data> sources;
    Data bytes;
    Bool written = false;
    {
        NativePackage package(nullptr, objects, IEnums::FileCategory::ROOT, String(manifestName), ConstData());
        written = package.Init() && Fill(package, manifest, sources, error) &&
                  package.CreateBinary(bytes, false, false, true);
        package.DeInit();
    }
    objects->UnregisterCreator(SourceObject::GetStaticClassInfo().GetClassName());
    factory->DeInit();
    Factory::Destroy(factory);
    if (!written || !Util::WriteDataToFile(outputName, bytes))
    {
        std::fprintf(stderr, "package_writer: %s: %s\n", manifestName,
                     error.empty() ? "cannot write the package" : error.c_str());
        return 1;
    }
    return 0;
}

int Embed(int count, char** arguments)
{
    std::ofstream out(arguments[0], std::ios::binary);
    out << "// Made by package_writer at build time: the bytes of the built-in engine packages, registered with the\n"
           "// built-in package table before the program's own start-up runs.\n"
           "#include \"engine/base/built_in_packages.h\"\n\nnamespace\n{\n";
    for (int row = 0; 2 * row + 2 < count; ++row)
    {
        Data bytes;
        if (!Util::ReadFileToData(arguments[2 + 2 * row], bytes, 0))
        {
            std::fprintf(stderr, "package_writer: cannot read %s\n", arguments[2 + 2 * row]);
            return 1;
        }
        out << "alignas(16) const unsigned char kPackage" << row << "[" << bytes.GetByteSize() << "] = {";
        for (UInt64 i = 0; i < bytes.GetByteSize(); ++i)
        {
            out << (i % 24 == 0 ? "\n    " : "") << static_cast<unsigned>(bytes.GetData()[i]) << ",";
        }
        out << "\n};\n";
    }
    out << "\n[[maybe_unused]] const bool kRegistered = []\n{\n    bool all = true;\n";
    for (int row = 0; 2 * row + 2 < count; ++row)
    {
        out << "    all = Vesk::Core::BuiltInPackages::RegisterData(\"" << arguments[1 + 2 * row]
            << "\", Vesk::ConstData(kPackage" << row << ", sizeof(kPackage" << row << "))) && all;\n";
    }
    out << "    return all;\n}();\n} // namespace\n";
    return out.good() ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "pack" && argc == 4)
    {
        return Pack(argv[2], argv[3]);
    }
    if (mode == "embed" && argc >= 5 && argc % 2 == 1)
    {
        return Embed(argc - 2, argv + 2);
    }
    std::fprintf(stderr, "usage: package_writer pack <manifest> <output>\n"
                         "       package_writer embed <output.cpp> <name> <package> [<name> <package>...]\n");
    return 2;
}
