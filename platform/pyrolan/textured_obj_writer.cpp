#include "platform/pyrolan/textured_obj_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <png.h>

namespace Pyrolan
{
namespace
{
constexpr std::uint8_t kGrey = 160;

std::string WithoutExtension(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
}

std::string FileName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct Atlas
{
    int columns = 1;
    int width = TexturedObjWriter::kCell;
    int height = TexturedObjWriter::kCell;
    std::vector<std::uint8_t> rgb;
};

Atlas PaintAtlas(const PointCloud& cloud, const std::vector<std::array<std::uint32_t, 3>>& triangles)
{
    constexpr int kCell = TexturedObjWriter::kCell;
    Atlas atlas;
    if (!cloud.hasColour)
    {
        atlas.rgb.assign(static_cast<std::size_t>(kCell * kCell * 3), kGrey);
        return atlas;
    }
    const auto count = static_cast<int>(triangles.size());
    atlas.columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    const int rows = std::max(1, (count + atlas.columns - 1) / atlas.columns);
    atlas.width = atlas.columns * kCell;
    atlas.height = rows * kCell;
    atlas.rgb.assign(static_cast<std::size_t>(atlas.width) * static_cast<std::size_t>(atlas.height) * 3, kGrey);
    for (int t = 0; t < count; ++t)
    {
        const CloudPoint* corner[3] = {&cloud.points[triangles[static_cast<std::size_t>(t)][0]],
                                       &cloud.points[triangles[static_cast<std::size_t>(t)][1]],
                                       &cloud.points[triangles[static_cast<std::size_t>(t)][2]]};
        const int left = t % atlas.columns * kCell;
        const int top = t / atlas.columns * kCell;
        for (int j = 0; j < kCell; ++j)
        {
            for (int i = 0; i < kCell; ++i)
            {
                // Corner 0 at the cell's top left texel, corner 1 at its top right, corner 2 at its bottom left.
                const double s = static_cast<double>(i) / (kCell - 1);
                const double u = static_cast<double>(j) / (kCell - 1);
                const double w0 = std::max(0.0, 1.0 - s - u);
                auto blend = [&](std::uint8_t a, std::uint8_t b, std::uint8_t c)
                {
                    const double value = (w0 * a + s * b + u * c) / (w0 + s + u);
                    return static_cast<std::uint8_t>(std::clamp(value + 0.5, 0.0, 255.0));
                };
                std::uint8_t* pixel =
                    &atlas.rgb[(static_cast<std::size_t>(top + j) * static_cast<std::size_t>(atlas.width) +
                                static_cast<std::size_t>(left + i)) *
                               3];
                pixel[0] = blend(corner[0]->red, corner[1]->red, corner[2]->red);
                pixel[1] = blend(corner[0]->green, corner[1]->green, corner[2]->green);
                pixel[2] = blend(corner[0]->blue, corner[1]->blue, corner[2]->blue);
            }
        }
    }
    return atlas;
}

bool WritePng(const std::string& path, const Atlas& atlas)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(atlas.width);
    image.height = static_cast<png_uint_32>(atlas.height);
    image.format = PNG_FORMAT_RGB;
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, atlas.rgb.data(), 0, nullptr);
    png_image_free(&image);
    return ok != 0;
}

// As "%.9g" would, through the stream's classic locale: '.' whatever numeric locale the program runs under.
void WriteNumber(std::ostream& out, double value)
{
    out << std::setprecision(9) << value;
}
} // namespace

bool TexturedObjWriter::Write(const std::string& objPath, const PointCloud& cloud,
                              const std::vector<std::array<std::uint32_t, 3>>& triangles, std::string& error)
{
    const std::string base = WithoutExtension(objPath);
    const Atlas atlas = PaintAtlas(cloud, triangles);
    if (!WritePng(base + ".png", atlas))
    {
        error = "cannot write " + base + ".png";
        return false;
    }
    std::ofstream material(base + ".mtl", std::ios::binary);
    material.imbue(std::locale::classic());
    material << "newmtl surface\nKd 1 1 1\nmap_Kd " << FileName(base) << ".png\n";
    std::ofstream obj(objPath, std::ios::binary);
    obj.imbue(std::locale::classic());
    obj << "mtllib " << FileName(base) << ".mtl\nusemtl surface\n";
    for (const CloudPoint& p : cloud.points)
    {
        obj << "v ";
        WriteNumber(obj, p.x);
        obj << ' ';
        WriteNumber(obj, p.y);
        obj << ' ';
        WriteNumber(obj, p.z);
        obj << '\n';
    }
    // Texture coordinates of each triangle's corners on the texel centres of its cell (OBJ's v runs upwards).
    const double width = atlas.width;
    const double height = atlas.height;
    for (std::size_t t = 0; t < triangles.size(); ++t)
    {
        const int cell = cloud.hasColour ? static_cast<int>(t) : 0;
        const double left = cell % atlas.columns * kCell;
        const double top = cell / atlas.columns * kCell;
        const double corners[3][2] = {{0.5, 0.5}, {kCell - 0.5, 0.5}, {0.5, kCell - 0.5}};
        for (const auto& corner : corners)
        {
            obj << "vt ";
            WriteNumber(obj, (left + corner[0]) / width);
            obj << ' ';
            WriteNumber(obj, 1.0 - (top + corner[1]) / height);
            obj << '\n';
        }
    }
    for (std::size_t t = 0; t < triangles.size(); ++t)
    {
        obj << "f";
        for (int k = 0; k < 3; ++k)
        {
            obj << ' ' << triangles[t][static_cast<std::size_t>(k)] + 1 << '/'
                << 3 * t + static_cast<std::size_t>(k) + 1;
        }
        obj << '\n';
    }
    obj.flush();
    material.flush();
    if (!obj || !material)
    {
        error = "cannot write " + objPath;
        return false;
    }
    return true;
}
} // namespace Pyrolan
