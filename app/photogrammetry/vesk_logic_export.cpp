// ObjViewer::VeskLogic's side of the export: the package builder fed from the logic, and what a sketch writes
// beside its package (the top view's colour and depth pictures and the information file).
#include "app/photogrammetry/vesk_logic.h"

#include "app/photogrammetry/path_text.h"
#include "engine/base/data.h"
#include "engine/base/paths.h"
#include "engine/imaging/image_file_functions.h"
#include "engine/imaging/video_surface.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace ObjViewer
{
namespace
{
constexpr float kJpegQuality = 90.0f;

Vesk::UInt32 Fraction(double fraction, Vesk::UInt32 size)
{
    return static_cast<Vesk::UInt32>(std::trunc(fraction * size));
}
} // namespace

// The builder's values are the logic's, taken at every use, so that the export sees what the viewer shows.
PackageBuilder VeskLogic::MakeBuilder()
{
    PackageBuilder builder = std::as_const(*this).MakeBuilder();
    builder.mSketchImages = this;
    return builder;
}

PackageBuilder VeskLogic::MakeBuilder() const
{
    PackageBuilder builder;
    builder.mMesh = mesh;
    builder.mTexture = imageSurface;
    builder.mVehicleMode = vehicleMode;
    builder.mPackageId = modelName.Begin();
    builder.mFloorPlateHeight = floorPlateHeight;
    builder.mPlacement = GetPlacement();
    return builder;
}

bool VeskLogic::BuildPackage(const std::string& folder)
{
    return MakeBuilder().BuildPackage(folder);
}

bool VeskLogic::ConvertPackage(const std::string& folder)
{
    return MakeBuilder().ConvertPackage(folder);
}

bool VeskLogic::DeletePackageFolder(const std::string& folder)
{
    return MakeBuilder().DeletePackageFolder(folder);
}

bool VeskLogic::SaveFile(const std::string& folder, const std::string& name, const std::string& text) const
{
    return PackageBuilder().SaveFile(folder, name, text);
}

std::string VeskLogic::GetStaticGraphXml() const
{
    return MakeBuilder().GetStaticGraphXml();
}

std::string VeskLogic::GetInstanceGraphXml() const
{
    return MakeBuilder().GetInstanceGraphXml();
}

std::string VeskLogic::GetModelGraphXml() const
{
    return MakeBuilder().GetModelGraphXml();
}

std::string VeskLogic::GetPackageXml() const
{
    return MakeBuilder().GetPackageXml();
}

std::unique_ptr<Vesk::IVideoSurface> VeskLogic::MakeImage(const ReadBack& readBack, const float* cropFractions,
                                                          bool withAlpha)
{
    const Vesk::UInt32 width = readBack.width;
    const Vesk::UInt32 height = readBack.height;
    Vesk::UInt32 left = 0, top = 0, right = width, bottom = height;
    if (cropFractions != nullptr)
    {
        left = Fraction(cropFractions[0], width);
        top = Fraction(cropFractions[1], height);
        right = Fraction(1.0 - cropFractions[2], width);
        bottom = Fraction(1.0 - cropFractions[3], height);
    }
    // Fractions outside 0 .. 1 or crossing each other leave no picture rather than a window outside the target.
    if (right > width || bottom > height || left >= right || top >= bottom)
    {
        return nullptr;
    }
    const Vesk::UInt32 bytesPerPixel = withAlpha ? 4 : 3;
    auto image = std::make_unique<Vesk::Util::VideoSurface>(withAlpha ? Vesk::IEnums::PixelFormat::R8_G8_B8_A8
                                                                      : Vesk::IEnums::PixelFormat::R8_G8_B8,
                                                            right - left, bottom - top, (right - left) * bytesPerPixel);
    Vesk::UInt8* out = image->GetMutablePixels().GetData();
    for (Vesk::UInt32 k = 0; k < bottom - top; ++k)
    {
        const Vesk::UInt8* from =
            readBack.pixels.GetItems() + static_cast<std::size_t>(height - 1 - (top + k)) * readBack.pitch + left * 4;
        for (Vesk::UInt32 x = 0; x < right - left; ++x, from += 4, out += bytesPerPixel)
        {
            out[0] = from[2];
            out[1] = from[1];
            out[2] = from[0];
            if (withAlpha)
            {
                out[3] = from[3];
            }
        }
    }
    return image;
}

bool VeskLogic::WriteImage(const std::string& folder, const std::string& name, Vesk::Graph::ITexture* target,
                           bool withAlpha, bool cropped)
{
    const std::unique_ptr<ReadBack> readBack = CreateReadBack(target);
    if (readBack == nullptr)
    {
        return false;
    }
    const std::unique_ptr<Vesk::IVideoSurface> image = MakeImage(*readBack, cropped ? crop : nullptr, withAlpha);
    if (image == nullptr)
    {
        return false;
    }
    const std::string base = WithoutExtension(folder) + "." + name;
    if (withAlpha)
    {
        return Vesk::Util::WritePngImageToFile(Vesk::String((base + ".png").c_str()), image.get(),
                                               Vesk::IEnums::CompressionType::LOSSLESS);
    }
    Vesk::Data jpeg;
    return Vesk::Util::EncodeJpgFile(jpeg, image.get(), kJpegQuality) &&
           Vesk::Util::WriteDataToFile(Vesk::String((base + ".jpg").c_str()), jpeg);
}

bool VeskLogic::WriteColorImage(const std::string& folder, const std::string& name)
{
    return WriteImage(folder, name, colorFramebufferTexture.GetNode(), false, false);
}

bool VeskLogic::WriteColorTopView(const std::string& folder)
{
    return WriteImage(folder, "color", colorFramebufferTexture.GetNode(), false, true);
}

bool VeskLogic::WriteDepthTopView(const std::string& folder)
{
    return WriteImage(folder, "depth", depthFramebufferTexture.GetNode(), true, true);
}

std::string VeskLogic::GetInfoText() const
{
    const struct
    {
        const char* key;
        double value;
    } lines[] = {
        {"OX:", infoOffsetX},   {"OY:", infoOffsetY},   {"OS:", infoScale},    {"BX:", infoBoxSize.x},
        {"BY:", infoBoxSize.y}, {"BZ:", infoBoxSize.z}, {"PX:", modelOffsetX}, {"PY:", modelOffsetY},
        {"PZ:", modelOffsetZ},  {"CL:", crop[0]},       {"CT:", crop[1]},      {"CR:", crop[2]},
        {"CB:", crop[3]},
    };
    std::string text;
    for (const auto& line : lines)
    {
        text += std::string(line.key) + FormatXmlNumber(line.value) + "\n";
    }
    return text;
}

bool VeskLogic::WriteInfoFile(const std::string& folder)
{
    return Vesk::Util::WriteStringToFile(Vesk::String((WithoutExtension(folder) + ".info.txt").c_str()),
                                         Vesk::String(GetInfoText().c_str()));
}
} // namespace ObjViewer
