// Renders the debug font at build time: finds a font family through fontconfig, renders its printable ASCII
// characters into a picture and writes the picture (PNG) and the "FONT" file that describes its glyphs.
//
//   font_map_writer <family> <pixel size> <picture.png> <font file>
#include "tools/font_map_writer/font_map.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace
{
bool WriteFile(const std::string& path, const unsigned char* bytes, size_t size)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    return static_cast<bool>(file);
}

// The file and face index of the installed family; false when fontconfig offers only another family.
bool FindFamily(const std::string& family, std::string& file, int& index, std::string& error)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    bool found = false;
    FcChar8* matchedFamily = nullptr;
    FcChar8* matchedFile = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch)
    {
        found = FcStrCmpIgnoreCase(matchedFamily, reinterpret_cast<const FcChar8*>(family.c_str())) == 0;
        if (found)
        {
            file = reinterpret_cast<const char*>(matchedFile);
            index = 0;
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
        }
        else
        {
            error = "font family \"" + family + "\" is not installed (fontconfig offers \"" +
                    reinterpret_cast<const char*>(matchedFamily) + "\")";
        }
    }
    else
    {
        error = "font family \"" + family + "\" is not installed";
    }
    if (match != nullptr)
    {
        FcPatternDestroy(match);
    }
    return found;
}

int Run(int argc, char** argv)
{
    if (argc != 5)
    {
        std::fprintf(stderr, "usage: font_map_writer <family> <pixel size> <picture.png> <font file>\n");
        return 2;
    }
    char* end = nullptr;
    const double pixelSize = std::strtod(argv[2], &end);
    if (end == argv[2] || *end != 0 || !(pixelSize >= 4 && pixelSize <= 256))
    {
        std::fprintf(stderr, "font_map_writer: the pixel size must be a number from 4 to 256\n");
        return 2;
    }
    std::string error;
    std::string file;
    int index = 0;
    if (!FcInit() || !FindFamily(argv[1], file, index, error))
    {
        std::fprintf(stderr, "font_map_writer: %s\n", error.c_str());
        return 1;
    }
    Vesk::Resource::FontMap map;
    std::vector<unsigned char> png;
    Vesk::Data font;
    if (!map.Render(file, index, pixelSize, error) || !map.WritePicture(png) || !map.WriteFont(font))
    {
        std::fprintf(stderr, "font_map_writer: %s: %s\n", file.c_str(), error.empty() ? "cannot write" : error.c_str());
        return 1;
    }
    if (!WriteFile(argv[3], png.data(), png.size()) || !WriteFile(argv[4], font.GetData(), font.GetByteSize()))
    {
        std::fprintf(stderr, "font_map_writer: cannot write %s or %s\n", argv[3], argv[4]);
        return 1;
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    const int status = Run(argc, argv);
    // Released so that a leak checker sees only this program's own allocations.
    cairo_debug_reset_static_data();
    FcFini();
    return status;
}
