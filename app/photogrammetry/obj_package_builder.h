// Turns the mesh that the OBJ viewer shows into an engine package: a package folder ("<B>.veskres") with the mesh
// in the native form, the texture as a JPEG and four XML files that describe the scene graph (materials, texture,
// the user's placement as a transform, a hidden bounding cube), which is then converted into one package file
// ("<B>.veskpkg") through the engine's resource framework and deleted.
//
// The viewer logic owns one and keeps its values current (mesh, texture, placement, package ID); the export calls
// BuildPackage, ConvertPackage and DeletePackageFolder in this order. Neither the mesh nor the texture is owned.
//
// Folders are removed without following symbolic links, and only when everything in them is what a build writes:
// a folder of other files under the package folder's name (a model library, say) is never deleted.
#pragma once

#include "app/photogrammetry/model_placement.h"

#include <string>

namespace Vesk
{
class IVideoSurface;
}
namespace Vesk::Resource
{
class ObjResource;
}

namespace ObjViewer
{
// What a sketch writes beside its package before the package folder is touched: the colour and the depth image of
// the top view and the information file that places them. The viewer logic, which renders the top view, gives them.
class ISketchImages
{
public:
    virtual bool WriteColorTopView(const std::string& folder) = 0;
    virtual bool WriteDepthTopView(const std::string& folder) = 0;
    virtual bool WriteInfoFile(const std::string& folder) = 0;

protected:
    ~ISketchImages() = default;
};

class PackageBuilder
{
public:
    Vesk::Resource::ObjResource* mMesh = nullptr;
    const Vesk::IVideoSurface* mTexture = nullptr;
    // False for an accident sketch, whose top-view images are written beside the package.
    bool mVehicleMode = true;
    // Without them a sketch is not built.
    ISketchImages* mSketchImages = nullptr;
    // The "AgiScaling" setting: textures up to 8192 pixels a side instead of 4096.
    bool mHighQuality = false;
    std::string mPackageId;
    double mFloorPlateHeight = 0; // centimetres
    ModelPlacement mPlacement;

    bool BuildPackage(const std::string& folder);
    bool ConvertPackage(const std::string& folder);
    bool DeletePackageFolder(const std::string& folder);
    bool SaveFile(const std::string& folder, const std::string& name, const std::string& text) const;

    std::string GetPackageXml() const;
    std::string GetStaticGraphXml() const;
    std::string GetInstanceGraphXml() const;
    std::string GetModelGraphXml() const;
};

// Removes the folder with everything below it; symbolic links are removed as links, never followed.
bool DeleteFolderRecursively(const std::string& folder);
// True when the path names an existing file (not a folder) and it could be deleted.
bool DeleteFileIfPresent(const std::string& path);
// "%f" with '.' as the decimal point whatever the locale.
std::string FormatXmlNumber(double value);
} // namespace ObjViewer
