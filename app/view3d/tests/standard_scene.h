// A program folder for the tests of the 3D view's application object and logic: a temporary folder made the
// program folder, whose "Standard3D" folder holds small engine packages written in the test from XML sources (the
// same path the program's own packages take: an XML package read by the resource collection and written in the
// engine's binary package form). The standard set has every node the logic binds; a test may leave a node or a
// package out.
#pragma once

#include "app/view3d/tests/reloaded_package.h"
#include "engine/base/data.h"
#include "engine/base/paths.h"
#include "engine/importers/importer_classes.h"
#include "engine/resource/i_package.h"
#include "platform/basilo/directories.h"
#include "testing/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace VeskSceneTest
{
// Every node the logic binds, at the paths it looks them up by; the cameras, the light and the sky cubes below the
// transforms that the logic moves.
inline const char* const kMainGraph = R"(<Graph>
  <Transform id="camera_transform">
    <Camera id="camera" projectionType="PERSPECTIVE" nearPlane="2" farPlane="100000"/>
  </Transform>
  <Transform id="camera_transform_2d">
    <Camera id="camera_2d" projectionType="PERSPECTIVE" nearPlane="0.5" farPlane="100000"/>
  </Transform>
  <Transform id="sun_transform">
    <Transform id="sun_aim" angleY="90d">
      <Light id="sun"/>
    </Transform>
  </Transform>
  <CubeGeometry id="sky" scaleFactor="1000"/>
  <CubeGeometry id="sky_night" scaleFactor="1000"/>
  <Node id="sphere"/>
  <PlaneGeometry id="plane_ground"/>
</Graph>)";
inline const char* const kMaterialsGraph = R"(<Graph>
  <Namespace id="materials">
    <Material id="mat_white"/>
  </Namespace>
</Graph>)";

inline std::string PackageXml(const std::string& id)
{
    return "<Package id=\"" + id +
           "\">\n  <Resource id=\"graph\" fileName=\"graph.xml\" type=\"GRAPH\"/>\n  <Instance "
           "graphResourceId=\"graph\"/>\n</Package>";
}

// A graph of its own namespace for the packages whose content the logic does not look at.
inline std::string NamespaceGraph(const std::string& id)
{
    return "<Graph><Namespace id=\"" + id + "\"><Node id=\"content\"/></Namespace></Graph>";
}

class StandardScene
{
public:
    StandardScene() : mFolder("kes-vesk-scene")
    {
        mFolder.MakeFolder("Standard3D");
        SetProgramFolder(CString(mFolder.Path().c_str()));
    }
    ~StandardScene() { SetProgramFolder(CString()); }
    StandardScene(const StandardScene&) = delete;
    StandardScene& operator=(const StandardScene&) = delete;

    // All five packages of the standard scene, with the main graph given.
    void WriteAll(const std::string& mainGraph = kMainGraph)
    {
        WritePackage("materials", kMaterialsGraph);
        WritePackage("sky", NamespaceGraph("sky_package"));
        WritePackage("sky_night", NamespaceGraph("sky_night_package"));
        WritePackage("sphere", NamespaceGraph("sphere_package"));
        WritePackage("main", mainGraph);
    }

    // Writes Standard3D/<name>.veskpkg from an XML package with one graph.
    void WritePackage(const std::string& name, const std::string& graph)
    {
        WritePackageFiles(name, PackageXml(name), {{"graph.xml", graph}});
    }

    // Writes Standard3D/<name>.veskpkg from an XML package description and the files it names.
    void WritePackageFiles(const std::string& name, const std::string& packageXml,
                           const std::vector<std::pair<std::string, std::string>>& files)
    {
        const std::string source = "sources/" + name + ".veskres";
        mFolder.MakeFolder(source);
        mFolder.WriteFile(source + "/package.xml", packageXml);
        for (const auto& [fileName, text] : files)
        {
            mFolder.WriteFile(source + "/" + fileName, text);
        }
        ASSERT_TRUE(ConvertPackage(mFolder.Path(source), mFolder.Path("Standard3D/" + name + ".veskpkg")))
            << "package " << name;
    }

    // Writes Standard3D/<name>.veskpkg, a model of one box of the given size (scene units: x, z and y) standing on its
    // base at height `lift`, whose model graph is its instance graph too.
    void WriteBoxModel(const std::string& name, double length, double width, double height, double lift = 0)
    {
        WritePackageFiles(
            name,
            "<Package id=\"" + name +
                "\">\n  <Resource id=\"GraphInstance\" fileName=\"model.xml\" type=\"GRAPH\"/>\n"
                "  <Resource id=\"GraphInstanceModel\" fileName=\"model.xml\" type=\"GRAPH\"/>\n</Package>",
            {{"model.xml", "<Graph><Namespace id=\"Model\"><Transform id=\"box\" posY=\"" +
                               std::to_string(lift + height / 2) + "\"><CubeGeometry scaleFactorX=\"" +
                               std::to_string(length) + "\" scaleFactorY=\"" + std::to_string(height) +
                               "\" scaleFactorZ=\"" + std::to_string(width) + "\"/></Transform></Namespace></Graph>"}});
    }

    std::string Path(const std::string& name = std::string()) const { return mFolder.Path(name); }

private:
    static bool ConvertPackage(const std::string& source, const std::string& output)
    {
        Vesk::Resource::BindImporterClasses();
        const ReloadedPackage loaded(source);
        Vesk::Data binary;
        return loaded.Package() != nullptr && loaded.Package()->CreateBinary(binary, false, false, false) &&
               Vesk::Util::WriteDataToFile(Vesk::String(output.c_str()), binary);
    }

    TestSupport::TemporaryFolder mFolder;
};
} // namespace VeskSceneTest
