#include "app/photogrammetry/obj_package_builder.h"

#include "app/photogrammetry/obj_resource.h"
#include "app/photogrammetry/path_text.h"
#include "engine/base/error_output.h"
#include "engine/base/file_system.h"
#include "engine/base/i_file_interface.h"
#include "engine/base/paths.h"
#include "engine/base/tools_file_interface.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/imaging/i_video_surface.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/importers/importer_classes.h"
#include "engine/resource/factory.h"
#include "engine/resource/i_package.h"
#include "platform/plog/log.h"

#include <charconv>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ObjViewer
{
namespace
{
const char* const kBuiltFiles[] = {
    "mesh_0.vesk", "image_0.jpg", "graph_static.xml", "graph_instance.xml", "graph_instance_model.xml", "package.xml"};

Vesk::String Engine(const std::string& text)
{
    return Vesk::String(text.c_str());
}

// The header, then each line followed by a line feed.
std::string Xml(std::initializer_list<std::string> lines)
{
    std::string text = "<?xml version=\"1.0\" ?>\n\n";
    for (const std::string& line : lines)
    {
        text += line + "\n";
    }
    return text;
}

std::string Attribute(int indent, const char* name, double value)
{
    return std::string(static_cast<std::size_t>(indent), ' ') + name + "=\"" + FormatXmlNumber(value) + "\"";
}

bool IsLink(const std::string& path)
{
    struct stat info
    {
    };
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool IsRealDirectory(const std::string& path)
{
    struct stat info
    {
    };
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Whether everything below the folder is a file that a build writes (in any sub-folder); links count as foreign.
bool HoldsOnlyBuiltFiles(const std::string& folder, int depth = 0)
{
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr || depth > 64)
    {
        if (directory != nullptr)
        {
            closedir(directory);
        }
        return false;
    }
    bool only = true;
    while (const dirent* entry = readdir(directory))
    {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
        {
            continue;
        }
        const std::string path = folder + "/" + name;
        if (IsRealDirectory(path))
        {
            only = only && HoldsOnlyBuiltFiles(path, depth + 1);
            continue;
        }
        bool known = false;
        for (const char* built : kBuiltFiles)
        {
            known = known || name == built;
        }
        only = only && known && !IsLink(path);
    }
    closedir(directory);
    return only;
}

bool Report(const char* engineText, const std::string& logText, const std::string& path)
{
    VESK_PRINT_ERROR(engineText, path.c_str());
    PLOG_ERROR_("ObjViewer::VeskLogic::BuildPackage") << logText << path;
    return false;
}

// The texture as the package stores it: at most the largest side, 24-bit.
bool WriteTexture(const Vesk::IVideoSurface& texture, unsigned largest, const std::string& path)
{
    const unsigned sizeX = texture.GetSizeX() < largest ? texture.GetSizeX() : largest;
    const unsigned sizeY = texture.GetSizeY() < largest ? texture.GetSizeY() : largest;
    const Vesk::IVideoSurface* written = &texture;
    Vesk::IVideoSurface* copy = nullptr;
    if (sizeX != texture.GetSizeX() || sizeY != texture.GetSizeY() ||
        texture.GetPixelFormat() != Vesk::IEnums::PixelFormat::R8_G8_B8)
    {
        copy = texture.Clone(Vesk::IEnums::PixelFormat::R8_G8_B8, sizeX, sizeY, nullptr, 1.0f);
        written = copy;
    }
    Vesk::Data jpeg;
    const bool ok = written != nullptr && Vesk::Util::EncodeJpgFile(jpeg, written, 90.0f) &&
                    Vesk::Util::WriteDataToFile(Engine(path), jpeg);
    delete copy;
    return ok;
}
} // namespace

std::string FormatXmlNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%f", value);
    std::string result = text;
    for (char& c : result)
    {
        if (c == ',')
        {
            c = '.';
        }
    }
    return result;
}

bool DeleteFileIfPresent(const std::string& path)
{
    struct stat info
    {
    };
    if (lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
    {
        return false;
    }
    return unlink(path.c_str()) == 0;
}

bool DeleteFolderRecursively(const std::string& folder)
{
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr)
    {
        return Report("Cannot delete folder '%s'", "Cannot delete folder ", folder);
    }
    std::vector<std::string> files;
    std::vector<std::string> folders;
    while (const dirent* entry = readdir(directory))
    {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
        {
            continue;
        }
        (IsRealDirectory(folder + "/" + name) ? folders : files).push_back(name);
    }
    closedir(directory);
    for (const std::string& name : files)
    {
        if (!DeleteFileIfPresent(folder + "/" + name))
        {
            return Report("Cannot delete file '%s'", "Cannot delete File ", folder + "/" + name);
        }
    }
    for (const std::string& name : folders)
    {
        if (!DeleteFolderRecursively(folder + "/" + name))
        {
            return false;
        }
    }
    if (rmdir(folder.c_str()) != 0)
    {
        return Report("Cannot delete folder '%s'", "Cannot delete folder ", folder);
    }
    return true;
}

std::string PackageBuilder::GetPackageXml() const
{
    return Xml(
        {"<Package id=\"" + mPackageId + "\">", "", "  <Resource id=\"GraphStatic\" fileName=\"graph_static.xml\"/>",
         "  <Resource id=\"GraphInstanceModel\" fileName=\"graph_instance_model.xml\"/>",
         "  <Resource id=\"GraphInstance\" fileName=\"graph_instance.xml\"/>", "",
         "  <Resource id=\"Image0\" fileName=\"image_0.jpg\"/>", "",
         "  <Resource id=\"Mesh0\" fileName=\"mesh_0.vesk\"/>", "",
         "  <Instance graphResourceId=\"GraphStatic\" parentNodeId=\"/entity_static_container\"/>", "", "</Package>"});
}

std::string PackageBuilder::GetStaticGraphXml() const
{
    // The geometry moves down by the floor plate height as seen after the model's rotation and scale.
    const Vesk::Math::Vector<float> down(0, static_cast<float>(-mFloorPlateHeight * 0.01), 0, 0);
    const Vesk::Math::Vector<float> g = mPlacement.GetModelMatrix().GetOrthogonalInverse() * down;
    return Xml({"<Graph>", "  <Namespace id=\"" + mPackageId + "\">",
                "    <FixedParameters id=\"Parameters0\" specularColor=\"0.3f,0.3f,0.3f,1.0f\" shininess=\"1\"/>",
                "    <FlatTexture id=\"Texture0\" imageResourceId=\"Image0\"/>",
                "    <ResourceMeshGeometry id=\"Geometry0\" meshResourceId=\"Mesh0\" maxNumberOfBonesPerVertex=\"2\" "
                "maxNumberOfLightStages=\"10\" posX=\"" +
                    FormatXmlNumber(g.x) + "\" posY=\"" + FormatXmlNumber(g.y) + "\" posZ=\"" + FormatXmlNumber(g.z) +
                    "\"/>",
                "  </Namespace>", "</Graph>"});
}

std::string PackageBuilder::GetInstanceGraphXml() const
{
    return Xml({"<Graph>", "  <Namespace id=\"GraphInstanceMain\">",
                "    <Instance graphResourceId=\"GraphInstanceModel\"/>", "  </Namespace>", "</Graph>"});
}

std::string PackageBuilder::GetModelGraphXml() const
{
    Vesk::Math::Matrix<float> m;
    m.SetRotation(static_cast<float>(mPlacement.rotation[0]), static_cast<float>(mPlacement.rotation[1]),
                  static_cast<float>(mPlacement.rotation[2]), 0);
    m.SetTranslationComponent(static_cast<float>(mPlacement.offset[0]), mPlacement.GetModelLift(),
                              static_cast<float>(mPlacement.offset[2]));
    std::string text = "<?xml version=\"1.0\" ?>\n\n";
    const auto line = [&text](const std::string& l) { text += l + "\n"; };
    line("<Graph>");
    line("  <Namespace id=\"Model\">");
    line("");
    line("    <MaterialState materialId=\"/MaterialMainDouble\" slot=\"0\"/>");
    line("    <MaterialState materialId=\"/MaterialMainNotexDouble\" slot=\"1\"/>");
    line("");
    line("    <TextureState textureId=\"/" + mPackageId + "/Texture0\" slot=\"0\" unit=\"0\"/>");
    line("");
    line("    <ParametersState parametersId=\"/" + mPackageId + "/Parameters0\" slot=\"0\"/>");
    line("");
    line("    <Scale");
    line("    scaleFactor=\"0.01\"");
    line("    >");
    line("      <Transform");
    static const char* const kAxes = "xyzw";
    for (unsigned column = 0; column < 4; ++column)
    {
        for (unsigned row = 0; row < 4; ++row)
        {
            const std::string name = {kAxes[row], kAxes[column]};
            line(Attribute(6, name.c_str(), m.Get(row, column)));
        }
    }
    line("      >");
    line("        <Scale");
    line(Attribute(8, "scaleFactorX", mPlacement.scale[0]));
    line(Attribute(8, "scaleFactorY", mPlacement.scale[1]));
    line(Attribute(8, "scaleFactorZ", mPlacement.scale[2]));
    line("        >");
    line("          <Transform");
    line(Attribute(10, "posX", -mPlacement.boxCentre[0]));
    line(Attribute(10, "posY", -mPlacement.boxCentre[1]));
    line(Attribute(10, "posZ", -mPlacement.boxCentre[2]));
    line("          >");
    line("\t\t\t   <FixedParameters specularColor=\"0.0f,0.0f,0.0f,1.0f\" shininess=\"1\">");
    line("              <Reference targetId=\"/" + mPackageId + "/Geometry0\"/>");
    line("\t\t\t   </FixedParameters>");
    line("            <CubeGeometry");
    line("            activeAndVisible=\"false\"");
    line(Attribute(12, "posX", mPlacement.boxCentre[0]));
    line(Attribute(12, "posY", mPlacement.boxCentre[1]));
    line(Attribute(12, "posZ", mPlacement.boxCentre[2]));
    line(Attribute(12, "scaleFactorX", mPlacement.boxSize[0]));
    line(Attribute(12, "scaleFactorY", mPlacement.boxSize[1]));
    line(Attribute(12, "scaleFactorZ", mPlacement.boxSize[2]));
    line("            />");
    line("          </Transform>");
    line("        </Scale>");
    line("      </Transform>");
    line("    </Scale>");
    line("  </Namespace>");
    line("");
    line("</Graph>");
    return text;
}

bool PackageBuilder::SaveFile(const std::string& folder, const std::string& name, const std::string& text) const
{
    const std::string path = folder + "/" + name;
    if (!Vesk::Util::WriteStringToFile(Engine(path), Engine(text)))
    {
        VESK_PRINT_ERROR("Failed to save file '%s'", path.c_str());
        PLOG_ERROR_("ObjViewer::VeskLogic::SaveFile") << "Failed to save file " << path;
        return false;
    }
    return true;
}

bool PackageBuilder::BuildPackage(const std::string& folder)
{
    if (mMesh == nullptr)
    {
        return Report("No mesh%s", "No Mesh resource! Not building package.", "");
    }
    if (!mVehicleMode && (mSketchImages == nullptr || !mSketchImages->WriteColorTopView(folder)))
    {
        return Report("Failed to create bitmaps%s", "Failed to create color.jpg", "");
    }
    if (!mVehicleMode && !mSketchImages->WriteDepthTopView(folder))
    {
        return Report("Failed to create bitmaps%s", "Failed to create depth.png", "");
    }
    if (!mVehicleMode && !mSketchImages->WriteInfoFile(folder))
    {
        return Report("Failed to create bitmap info%s", "Failed to create bitmap info.", "");
    }
    if (IsRealDirectory(folder) || IsLink(folder))
    {
        if (IsLink(folder) || !HoldsOnlyBuiltFiles(folder))
        {
            return Report("Cannot delete folder '%s'", "Cannot delete folder ", folder);
        }
        if (!DeleteFolderRecursively(folder))
        {
            return false;
        }
    }
    else if (access(folder.c_str(), F_OK) == 0 && !DeleteFileIfPresent(folder))
    {
        return Report("Cannot delete file '%s'", "Cannot delete file ", folder);
    }
    if (!Vesk::System::CreateDirectory(folder.c_str()))
    {
        return Report("Cannot create folder '%s'", "Cannot create folder ", folder);
    }
    Vesk::Data mesh;
    if (!mMesh->CreateBinary(mesh))
    {
        return Report("Failed to create mesh binary%s", "Failed to create mesh binary. Returning.", "");
    }
    if (!Vesk::Util::WriteDataToFile(Engine(folder + "/mesh_0.vesk"), mesh))
    {
        return Report("Failed to save mesh binary to '%s'", "Failed to save mesh binary to ", folder + "/mesh_0.vesk");
    }
    if (mTexture == nullptr)
    {
        return Report("No image file loaded%s", "No image file loaded. Name: ", folder);
    }
    if (!WriteTexture(*mTexture, mHighQuality ? 8192 : 4096, folder + "/image_0.jpg"))
    {
        return Report("Failed to save image file '%s'", "Failed to save image file ", folder + "/image_0.jpg");
    }
    return SaveFile(folder, "graph_static.xml", GetStaticGraphXml()) &&
           SaveFile(folder, "graph_instance.xml", GetInstanceGraphXml()) &&
           SaveFile(folder, "graph_instance_model.xml", GetModelGraphXml()) &&
           SaveFile(folder, "package.xml", GetPackageXml());
}

bool PackageBuilder::ConvertPackage(const std::string& folder)
{
    const std::string output = WithoutExtension(folder) + ".veskpkg";
    Vesk::Util::ToolsFileInterface files;
    Vesk::IPlatformConfiguration* platform = Vesk::Util::LinkedConfigurations::Create();
    if (platform == nullptr)
    {
        return Report("Error: Failed to initialize resource factory%s", "Error: Failed to initialize resource factory",
                      "");
    }
    Vesk::Resource::BindImporterClasses();
    Vesk::Resource::IFactory* factory = Vesk::Resource::Factory::Create(platform->GetAppConfiguration(), &files);
    bool ok = false;
    if (factory == nullptr || !factory->Init())
    {
        Report("Error: Failed to initialize resource factory%s", "Error: Failed to initialize resource factory", "");
    }
    else if (Vesk::Resource::ICollection* collection = factory->CreateCollection();
             collection == nullptr || !collection->Init())
    {
        Report("Error: Failed to initialize resource collection%s", "Error: Failed to initialize resource collection",
               "");
        if (collection != nullptr)
        {
            factory->DestroyCollection(collection);
        }
    }
    else
    {
        Vesk::Result result;
        Vesk::Resource::IPackage* package = collection->CreatePackage(Vesk::String(), nullptr, Engine(folder),
                                                                      Vesk::IEnums::FileCategory::CURRENT, result);
        Vesk::Data binary;
        if (package == nullptr)
        {
            Report("Error: Failed to load resource package from file '%s'",
                   "Error: Failed to load resource package from file ", folder);
        }
        else if (!package->CreateBinary(binary, false, false, false))
        {
            Report("Error: Failed to create binary resource package from file '%s'",
                   "Error: Failed to create binary resource package from file ", folder);
        }
        else if (!Vesk::Util::WriteDataToFile(Engine(output), binary))
        {
            Report("Error: Failed to save binary resource package to file '%s'",
                   "Error: Failed to save binary resource package to file ", output);
        }
        else
        {
            ok = true;
        }
        if (package != nullptr)
        {
            collection->DestroyPackage(package);
        }
        collection->DeInit();
        factory->DestroyCollection(collection);
    }
    if (factory != nullptr)
    {
        factory->DeInit();
        Vesk::Resource::Factory::Destroy(factory);
    }
    Vesk::Util::LinkedConfigurations::Destroy(platform);
    return ok;
}

bool PackageBuilder::DeletePackageFolder(const std::string& folder)
{
    // Only what an export wrote is cleaned up: a folder of that name that holds other files (a model library, a
    // package's sources) was never the export's, as the build already judged, and stays.
    return IsRealDirectory(folder) && HoldsOnlyBuiltFiles(folder) ? DeleteFolderRecursively(folder) : true;
}
} // namespace ObjViewer
