#include "app/view3d/terrain_image_info.h"

#include <charconv>
#include <sstream>

namespace
{
double NumberFrom(const std::string& line)
{
    double value = 0.0;
    if (line.size() <= 3)
    {
        return value;
    }
    const char* first = line.data() + 3;
    const char* last = line.data() + line.size();
    while (first < last && (*first == ' ' || *first == '\t'))
    {
        ++first;
    }
    if (first < last && *first == '+')
    {
        ++first;
    }
    if (std::from_chars(first, last, value).ec != std::errc())
    {
        value = 0.0;
    }
    return value;
}
} // namespace

TerrainImageInfo ParseTerrainImageInfo(const std::string& text)
{
    TerrainImageInfo info;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        if (line.size() < 2)
        {
            continue;
        }
        const std::string key = line.substr(0, 2);
        const double value = NumberFrom(line);
        if (key == "OX")
        {
            info.offsetX = -value;
        }
        else if (key == "OY")
        {
            info.offsetY = value;
        }
        else if (key == "OS")
        {
            info.referenceSize = static_cast<float>(value);
        }
        else if (key == "PX")
        {
            info.pointX = -value;
        }
        else if (key == "PY")
        {
            info.pointZ = value;
        }
        else if (key == "PZ")
        {
            info.pointY = value;
        }
        else if (key == "BX")
        {
            info.sizeX = value;
        }
        else if (key == "BY")
        {
            info.sizeZ = value;
        }
        else if (key == "BZ")
        {
            info.sizeY = value;
        }
        else if (key == "CL")
        {
            info.cropLeft = value;
        }
        else if (key == "CT")
        {
            info.cropTop = value;
        }
        else if (key == "CR")
        {
            info.cropRight = value;
        }
        else if (key == "CB")
        {
            info.cropBottom = value;
        }
    }
    return info;
}

std::string TerrainImageInfoPath(const std::string& modelFile)
{
    const std::size_t dot = modelFile.rfind('.');
    const std::size_t separator = modelFile.find_last_of("\\/");
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
    {
        return std::string();
    }
    return modelFile.substr(0, dot) + ".info.txt";
}
