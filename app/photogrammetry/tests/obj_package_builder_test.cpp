#include "app/photogrammetry/obj_package_builder.h"

#include "app/photogrammetry/obj_resource.h"
#include "app/view3d/tests/reloaded_package.h"
#include "engine/base/tools_file_interface.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"
#include "engine/resource/factory.h"
#include "engine/resource/i_mesh.h"
#include "engine/resource/i_package.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"
#include "testing/comma_locale.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using ObjViewer::PackageBuilder;
using Vesk::Resource::ObjResource;

std::unique_ptr<ObjResource> SmallMesh(const TestSupport::TemporaryFolder& folder)
{
    folder.WriteFile("car.obj", "v 0 0 0\nv 2 0 0\nv 2 1 0\nv 0 1 1\nvt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                                "f 1/1 2/2 3/3\nf 1/1 3/3 4/4\n");
    std::unique_ptr<ObjResource> mesh;
    TestSupport::PrintedToStderr(
        [&] { mesh.reset(ObjResource::CreateFromFile(Vesk::String(folder.Path("car.obj").c_str()))); });
    return mesh;
}

TEST(ObjPackageBuilderTest, APackageBuiltFromTheMeshReloadsWithTheSameMesh)
{
    TestSupport::TemporaryFolder folder("package-builder");
    const auto mesh = SmallMesh(folder);
    ASSERT_NE(mesh, nullptr);
    std::unique_ptr<Vesk::Util::VideoSurface> texture(
        Vesk::Util::VideoSurface::CreateUninitialized(Vesk::IEnums::PixelFormat::R8_G8_B8_A8, 64, 32));
    texture->Fill(Vesk::Color(0.8f, 0.2f, 0.1f, 1.0f));
    PackageBuilder builder;
    builder.mMesh = mesh.get();
    builder.mTexture = texture.get();
    builder.mPackageId = "_Dimensions_car";
    const std::string packageFolder = folder.Path("car.veskres");
    std::string printed;
    ASSERT_TRUE(builder.BuildPackage(packageFolder));
    for (const char* name : {"mesh_0.vesk", "image_0.jpg", "graph_static.xml", "graph_instance.xml",
                             "graph_instance_model.xml", "package.xml"})
    {
        EXPECT_FALSE(TestSupport::ReadWholeFile(packageFolder + "/" + name).empty()) << name;
    }
    printed = TestSupport::PrintedToStderr([&] { EXPECT_TRUE(builder.ConvertPackage(packageFolder)); });
    EXPECT_TRUE(builder.DeletePackageFolder(packageFolder));
    struct stat info
    {
    };
    EXPECT_NE(stat(packageFolder.c_str(), &info), 0) << "the package folder is gone";

    // Reloaded through a collection of its own: "Mesh0" has the counts of the mesh it was built from.
    const ReloadedPackage again(folder.Path("car.veskpkg"));
    Vesk::Resource::IPackage* package = again.Package();
    ASSERT_NE(package, nullptr) << printed << again.Result().GetString().Begin();
    EXPECT_EQ(std::string(package->GetId().Begin()), "_Dimensions_car");
    const auto* reloaded = dynamic_cast<const Vesk::Resource::IMesh*>(package->GetObject(Vesk::String("Mesh0")));
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->GetNumberOfVertices(0), mesh->GetNumberOfVertices(0));
    EXPECT_EQ(reloaded->GetNumberOfIndices(0), mesh->GetNumberOfIndices(0));
    EXPECT_NE(package->GetObject(Vesk::String("Image0")), nullptr);
    EXPECT_NE(package->GetObject(Vesk::String("GraphStatic")), nullptr);
}

TEST(ObjPackageBuilderTest, AnEarlierPackageFolderIsReplacedButAForeignFolderIsKept)
{
    TestSupport::TemporaryFolder folder("package-builder");
    const auto mesh = SmallMesh(folder);
    PackageBuilder builder;
    builder.mMesh = mesh.get();
    // An earlier failed export left the mesh and a sub-folder: deleted, then the build goes on (and fails for the
    // missing texture after the mesh, so the folder then holds only the mesh).
    folder.MakeFolder("old.veskres/sub");
    folder.WriteFile("old.veskres/mesh_0.vesk", "old");
    folder.WriteFile("old.veskres/sub/package.xml", "old");
    std::string printed =
        TestSupport::PrintedToStderr([&] { EXPECT_FALSE(builder.BuildPackage(folder.Path("old.veskres"))); });
    EXPECT_NE(printed.find("No image file loaded"), std::string::npos) << printed;
    EXPECT_NE(folder.ReadFile("old.veskres/mesh_0.vesk"), "old");
    EXPECT_TRUE(folder.ReadFile("old.veskres/sub/package.xml").empty());

    // A model library under the same name holds files a build never writes: it stays.
    folder.MakeFolder("extra.veskres");
    folder.WriteFile("extra.veskres/pkw.veskpkg", "library");
    printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(builder.BuildPackage(folder.Path("extra.veskres"))); });
    EXPECT_NE(printed.find("Cannot delete folder '" + folder.Path("extra.veskres") + "'"), std::string::npos)
        << printed;
    EXPECT_EQ(folder.ReadFile("extra.veskres/pkw.veskpkg"), "library");
    // Nor does the clean-up after an export or a cancelled import take it: nothing in it is the export's.
    EXPECT_TRUE(builder.DeletePackageFolder(folder.Path("extra.veskres")));
    EXPECT_EQ(folder.ReadFile("extra.veskres/pkw.veskpkg"), "library");

    // A link to a folder is never followed.
    folder.MakeFolder("target");
    folder.WriteFile("target/mesh_0.vesk", "keep");
    ASSERT_EQ(symlink(folder.Path("target").c_str(), folder.Path("linked.veskres").c_str()), 0);
    TestSupport::PrintedToStderr([&] { EXPECT_FALSE(builder.BuildPackage(folder.Path("linked.veskres"))); });
    EXPECT_EQ(folder.ReadFile("target/mesh_0.vesk"), "keep");

    // A sketch needs the viewer's top-view images first.
    builder.mVehicleMode = false;
    printed = TestSupport::PrintedToStderr([&] { EXPECT_FALSE(builder.BuildPackage(folder.Path("sketch.veskres"))); });
    EXPECT_NE(printed.find("Failed to create bitmaps"), std::string::npos);
}

// Makes a file undeletable for as long as it lives: immutable for root (who may delete anything else), otherwise
// through a folder without write access. Answers false where the file system allows neither.
class UndeletableFile
{
public:
    explicit UndeletableFile(std::string path) : mPath(std::move(path)), mFolder(mPath.substr(0, mPath.rfind('/')))
    {
        if (geteuid() == 0)
        {
            mLocked = SetImmutable(true);
        }
        else
        {
            mLocked = chmod(mFolder.c_str(), 0500) == 0;
        }
    }
    ~UndeletableFile()
    {
        if (geteuid() == 0)
        {
            SetImmutable(false);
        }
        else
        {
            chmod(mFolder.c_str(), 0700);
        }
    }
    UndeletableFile(const UndeletableFile&) = delete;
    UndeletableFile& operator=(const UndeletableFile&) = delete;
    bool Locked() const { return mLocked; }

private:
    bool SetImmutable(bool on) const
    {
        const int file = open(mPath.c_str(), O_RDONLY);
        if (file < 0)
        {
            return false;
        }
        int flags = 0;
        bool done = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        close(file);
        return done;
    }

    std::string mPath;
    std::string mFolder;
    bool mLocked = false;
};

// A file the system refuses to delete stops the build, whether it stands where the package folder goes or inside an
// earlier package folder, and nothing of the new package is written.
TEST(ObjPackageBuilderTest, AFileTheSystemRefusesToDeleteFailsTheBuild)
{
    struct Case
    {
        const char* name;
        const char* lockedFile; // relative to the temporary folder
        const char* package;
        const char* expected; // relative path completing "Cannot delete file '"
    };
    const Case cases[] = {
        {"a file where the package folder goes", "blocked/car.veskres", "blocked/car.veskres", "blocked/car.veskres"},
        {"a built file in an earlier package folder", "old/car.veskres/mesh_0.vesk", "old/car.veskres",
         "old/car.veskres/mesh_0.vesk"},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        TestSupport::TemporaryFolder folder("package-locked");
        const auto mesh = SmallMesh(folder);
        PackageBuilder builder;
        builder.mMesh = mesh.get();
        const std::string locked = row.lockedFile;
        folder.MakeFolder(locked.substr(0, locked.rfind('/')));
        folder.WriteFile(locked, "old");
        std::string printed;
        {
            const UndeletableFile guard(folder.Path(locked));
            if (!guard.Locked())
            {
                GTEST_SKIP() << "this file system cannot keep a file from being deleted";
            }
            printed =
                TestSupport::PrintedToStderr([&] { EXPECT_FALSE(builder.BuildPackage(folder.Path(row.package))); });
        }
        EXPECT_NE(printed.find("Cannot delete file '" + folder.Path(row.expected) + "'"), std::string::npos) << printed;
        EXPECT_EQ(folder.ReadFile(locked), "old");
        EXPECT_EQ(access(folder.Path(std::string(row.package) + "/package.xml").c_str(), F_OK), -1);
    }
}

// The package's texture is a JPEG no side of which exceeds 4096 pixels, 8192 with the high-quality setting; the
// other side keeps its size. Narrow pictures stand in for 5000 x 3000 ones.
TEST(ObjPackageBuilderTest, TheTextureIsCappedPerSideByTheQualitySetting)
{
    struct Row
    {
        const char* what;
        bool highQuality;
        Vesk::IEnums::PixelFormat format;
        Vesk::UInt32 sizeX, sizeY, writtenX, writtenY;
    };
    using Format = Vesk::IEnums::PixelFormat;
    const Row rows[] = {
        {"wider than 4096: capped", false, Format::R8_G8_B8_A8, 5000, 8, 4096, 8},
        {"taller than 4096: capped", false, Format::R8_G8_B8_A8, 8, 4100, 8, 4096},
        {"high quality keeps 5000", true, Format::R8_G8_B8_A8, 5000, 8, 5000, 8},
        {"high quality caps at 8192", true, Format::R8_G8_B8_A8, 8200, 8, 8192, 8},
        {"24-bit within the cap is written as it is", false, Format::R8_G8_B8, 2048, 8, 2048, 8},
    };
    TestSupport::TemporaryFolder folder("package-texture");
    const auto mesh = SmallMesh(folder);
    TestSupport::ForEachCase(rows,
                             [&](const Row& row)
                             {
                                 std::unique_ptr<Vesk::Util::VideoSurface> texture(
                                     Vesk::Util::VideoSurface::CreateUninitialized(row.format, row.sizeX, row.sizeY));
                                 texture->Fill(Vesk::Color(0.8f, 0.2f, 0.1f, 1.0f));
                                 PackageBuilder builder;
                                 builder.mMesh = mesh.get();
                                 builder.mTexture = texture.get();
                                 builder.mHighQuality = row.highQuality;
                                 builder.mPackageId = "_Dimensions_car";
                                 ASSERT_TRUE(builder.BuildPackage(folder.Path("car.veskres")));
                                 const std::string bytes = folder.ReadFile("car.veskres/image_0.jpg");
                                 Vesk::Util::ImageInfo info;
                                 ASSERT_TRUE(
                                     Vesk::Util::GetJpgFileInfo(Vesk::ConstData(bytes.data(), bytes.size()), info));
                                 EXPECT_EQ(info.sizeX, row.writtenX);
                                 EXPECT_EQ(info.sizeY, row.writtenY);
                             });
}

TEST(ObjPackageBuilderTest, DescriptionTexts)
{
    PackageBuilder builder;
    builder.mPackageId = "_Dimensions_my_car";
    builder.mPlacement.scale[0] = 0.5;
    builder.mPlacement.boxCentre[1] = 12.25;
    EXPECT_EQ(builder.GetPackageXml(),
              "<?xml version=\"1.0\" ?>\n\n<Package id=\"_Dimensions_my_car\">\n\n"
              "  <Resource id=\"GraphStatic\" fileName=\"graph_static.xml\"/>\n"
              "  <Resource id=\"GraphInstanceModel\" fileName=\"graph_instance_model.xml\"/>\n"
              "  <Resource id=\"GraphInstance\" fileName=\"graph_instance.xml\"/>\n\n"
              "  <Resource id=\"Image0\" fileName=\"image_0.jpg\"/>\n\n"
              "  <Resource id=\"Mesh0\" fileName=\"mesh_0.vesk\"/>\n\n"
              "  <Instance graphResourceId=\"GraphStatic\" parentNodeId=\"/entity_static_container\"/>\n\n"
              "</Package>\n");
    const std::string model = builder.GetModelGraphXml();
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = model.find('\n', at)) != std::string::npos; at = end + 1)
    {
        lines.push_back(model.substr(at, end - at));
    }
    // The declaration and its empty line, then lines 2 to 61: line n of the text is lines[n].
    ASSERT_EQ(lines.size(), 62u);
    EXPECT_EQ(lines[8], "    <TextureState textureId=\"/_Dimensions_my_car/Texture0\" slot=\"0\" unit=\"0\"/>");
    EXPECT_EQ(lines[16], "      xx=\"1.000000\"");
    EXPECT_EQ(lines[31], "      ww=\"1.000000\"");
    EXPECT_EQ(lines[34], "        scaleFactorX=\"0.500000\"");
    EXPECT_EQ(lines[40], "          posY=\"-12.250000\"");
    EXPECT_EQ(lines[43], "\t\t\t   <FixedParameters specularColor=\"0.0f,0.0f,0.0f,1.0f\" shininess=\"1\">");
    EXPECT_EQ(lines[45], "\t\t\t   </FixedParameters>");
    EXPECT_EQ(lines[61], "</Graph>");

    // The geometry moves down by the floor plate height (centimetres) in the model's unscaled, unturned frame:
    // 50 cm at the model's 0.01 scale is 50 units.
    builder.mPlacement.scale[0] = 1;
    builder.mFloorPlateHeight = 50;
    EXPECT_NE(builder.GetStaticGraphXml().find("posX=\"0.000000\" posY=\"-50.000000\" posZ=\"0.000000\"/>"),
              std::string::npos)
        << builder.GetStaticGraphXml();
}

TEST(ObjPackageBuilderTest, NumbersUseAPointUnderACommaLocale)
{
    const TestSupport::CommaLocale comma;
    if (!comma.Active())
    {
        GTEST_SKIP() << "no locale with a decimal comma";
    }
    EXPECT_EQ(ObjViewer::FormatXmlNumber(0.5), "0.500000");
}
} // namespace
