#include "testing/whole_file.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace TestSupport
{
std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::uint8_t> ReadWholeBytes(const std::string& path)
{
    const std::string bytes = ReadWholeFile(path);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteWholeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    WriteWholeFile(path, std::string(bytes.begin(), bytes.end()));
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::istringstream in(ReadWholeFile(path));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
    {
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}
} // namespace TestSupport
