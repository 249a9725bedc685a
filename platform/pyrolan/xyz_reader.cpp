#include "platform/pyrolan/xyz_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <vector>

namespace Pyrolan
{
namespace
{
bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\r';
}

// The numbers of a line; false when a piece is no number.
bool SplitNumbers(const std::string& line, std::vector<double>& numbers)
{
    numbers.clear();
    std::size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && IsSeparator(line[i]))
        {
            ++i;
        }
        if (i == line.size())
        {
            break;
        }
        std::size_t end = i;
        while (end < line.size() && !IsSeparator(line[end]))
        {
            ++end;
        }
        double value = 0;
        const char* first = line.data() + i;
        const char* last = line.data() + end;
        if (*first == '+')
        {
            ++first;
        }
        const auto result = std::from_chars(first, last, value);
        if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        {
            return false;
        }
        numbers.push_back(value);
        i = end;
    }
    return true;
}

bool IsSkipped(const std::string& line)
{
    const auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#' || line.compare(first, 2, "//") == 0;
}

std::uint8_t ColourByte(double value)
{
    return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0, 255.0));
}
} // namespace

bool XyzReader::Read(std::istream& in, PointCloud& cloud, std::string& error)
{
    cloud = PointCloud();
    std::string line;
    std::vector<double> numbers;
    std::size_t expected = 0;
    std::size_t lineNumber = 0;
    while (std::getline(in, line))
    {
        ++lineNumber;
        if (IsSkipped(line))
        {
            continue;
        }
        if (!SplitNumbers(line, numbers) || (numbers.size() != 3 && numbers.size() != 6) ||
            (expected != 0 && numbers.size() != expected))
        {
            error = "bad point on line " + std::to_string(lineNumber);
            cloud = PointCloud();
            return false;
        }
        expected = numbers.size();
        CloudPoint p;
        p.x = numbers[0];
        p.y = numbers[1];
        p.z = numbers[2];
        if (expected == 6)
        {
            p.red = ColourByte(numbers[3]);
            p.green = ColourByte(numbers[4]);
            p.blue = ColourByte(numbers[5]);
        }
        cloud.points.push_back(p);
    }
    cloud.hasColour = expected == 6;
    return true;
}

bool XyzReader::ReadFile(const std::string& path, PointCloud& cloud, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = "cannot open " + path;
        return false;
    }
    return Read(in, cloud, error);
}
} // namespace Pyrolan
