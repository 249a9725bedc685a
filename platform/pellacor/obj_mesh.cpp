#include "platform/pellacor/obj_mesh.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace Pellacor
{
namespace
{
std::vector<std::string> Split(const std::string& line, std::size_t from)
{
    std::vector<std::string> parts;
    std::size_t i = from;
    while (i < line.size())
    {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        {
            ++i;
        }
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t')
        {
            ++end;
        }
        if (end > i)
        {
            parts.push_back(line.substr(i, end - i));
        }
        i = end;
    }
    return parts;
}

bool ParseDouble(const std::string& text, double& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
    {
        ++first;
    }
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last && std::isfinite(value);
}

// Appends `count` numbers of the line's parts 1..count; extra parts (a w or a third texture value) are ignored.
bool AppendNumbers(const std::vector<std::string>& parts, std::size_t count, std::vector<double>& target)
{
    if (parts.size() < count + 1)
    {
        return false;
    }
    for (std::size_t i = 1; i <= count; ++i)
    {
        double value = 0;
        if (!ParseDouble(parts[i], value))
        {
            return false;
        }
        target.push_back(value);
    }
    return true;
}

// An OBJ index into `available` entries: 1..n, or -1..-n counted back from the last; -1 for an empty text (none).
bool ResolveIndex(const std::string& text, std::size_t available, bool optional, std::int64_t& index)
{
    if (text.empty())
    {
        index = -1;
        return optional;
    }
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value == 0)
    {
        return false;
    }
    const auto count = static_cast<long long>(available);
    const long long resolved = value > 0 ? value - 1 : count + value;
    if (resolved < 0 || resolved >= count)
    {
        return false;
    }
    index = resolved;
    return true;
}

struct CornerKey
{
    std::int64_t position, texcoord, normal;
    bool operator==(const CornerKey&) const = default;
};

struct CornerHash
{
    std::size_t operator()(const CornerKey& k) const
    {
        std::uint64_t h = static_cast<std::uint64_t>(k.position) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<std::uint64_t>(k.texcoord + 1) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= static_cast<std::uint64_t>(k.normal + 1) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        return static_cast<std::size_t>(h);
    }
};

class Reader
{
public:
    explicit Reader(ObjMesh& mesh) : mMesh(mesh) {}

    bool Face(const std::vector<std::string>& parts)
    {
        if (parts.size() < 4)
        {
            return false;
        }
        std::vector<std::uint32_t> polygon;
        for (std::size_t i = 1; i < parts.size(); ++i)
        {
            std::uint32_t corner = 0;
            if (!Corner(parts[i], corner))
            {
                return false;
            }
            polygon.push_back(corner);
        }
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
        {
            mMesh.triangles.insert(mMesh.triangles.end(), {polygon[0], polygon[i], polygon[i + 1]});
        }
        return true;
    }

private:
    bool Corner(const std::string& token, std::uint32_t& corner)
    {
        const auto first = token.find('/');
        const auto second = first == std::string::npos ? std::string::npos : token.find('/', first + 1);
        if (second != std::string::npos && token.find('/', second + 1) != std::string::npos)
        {
            return false;
        }
        const std::string p = token.substr(0, first);
        const std::string t = first == std::string::npos ? "" : token.substr(first + 1, second - first - 1);
        const std::string n = second == std::string::npos ? "" : token.substr(second + 1);
        CornerKey key{};
        if (!ResolveIndex(p, mMesh.positions.size() / 3, false, key.position) ||
            !ResolveIndex(t, mMesh.texcoords.size() / 2, true, key.texcoord) ||
            !ResolveIndex(n, mMesh.normals.size() / 3, true, key.normal))
        {
            return false;
        }
        const auto found = mCorners.find(key);
        if (found != mCorners.end())
        {
            corner = found->second;
            return true;
        }
        if (mMesh.corners.size() >= 0xFFFFFFFFu)
        {
            return false;
        }
        corner = static_cast<std::uint32_t>(mMesh.corners.size());
        mMesh.corners.push_back({static_cast<std::uint32_t>(key.position), key.texcoord, key.normal});
        mCorners.emplace(key, corner);
        return true;
    }

    ObjMesh& mMesh;
    std::unordered_map<CornerKey, std::uint32_t, CornerHash> mCorners;
};

void WriteNumbers(std::ostream& out, const char* keyword, const double* values, int count, const char* format)
{
    char text[48];
    out << keyword;
    for (int i = 0; i < count; ++i)
    {
        std::snprintf(text, sizeof(text), format, values[i]);
        out << ' ' << text;
    }
    out << '\n';
}
} // namespace

bool ReadObj(std::istream& in, ObjMesh& mesh, std::string& error)
{
    mesh = ObjMesh();
    Reader reader(mesh);
    std::string line;
    std::size_t number = 0;
    while (std::getline(in, line))
    {
        ++number;
        const auto hash = line.find('#');
        if (hash != std::string::npos)
        {
            line.resize(hash);
        }
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        const std::vector<std::string> parts = Split(line, 0);
        if (parts.empty())
        {
            continue;
        }
        const std::string& keyword = parts[0];
        bool ok = true;
        if (keyword == "v")
        {
            ok = AppendNumbers(parts, 3, mesh.positions) && mesh.positions.size() / 3 <= 0xFFFFFFFFu;
        }
        else if (keyword == "vt")
        {
            ok = AppendNumbers(parts, 2, mesh.texcoords);
        }
        else if (keyword == "vn")
        {
            ok = AppendNumbers(parts, 3, mesh.normals);
        }
        else if (keyword == "f")
        {
            ok = reader.Face(parts);
        }
        else if (keyword == "mtllib" && mesh.materialLibrary.empty())
        {
            mesh.materialLibrary = line;
        }
        else if (keyword == "usemtl" && mesh.material.empty())
        {
            mesh.material = line;
        }
        if (!ok)
        {
            error = "bad " + keyword + " line " + std::to_string(number);
            mesh = ObjMesh();
            return false;
        }
    }
    return true;
}

bool WriteObj(std::ostream& out, const ObjMesh& mesh)
{
    // New numbers of the entries in use, in the order the triangles first use them.
    std::vector<std::int64_t> positionNumber(mesh.positions.size() / 3, -1);
    std::vector<std::int64_t> texcoordNumber(mesh.texcoords.size() / 2, -1);
    std::vector<std::int64_t> normalNumber(mesh.normals.size() / 3, -1);
    std::vector<std::size_t> positions, texcoords, normals;
    for (std::uint32_t c : mesh.triangles)
    {
        const ObjCorner& corner = mesh.corners[c];
        if (positionNumber[corner.position] < 0)
        {
            positionNumber[corner.position] = static_cast<std::int64_t>(positions.size());
            positions.push_back(corner.position);
        }
        if (corner.texcoord >= 0 && texcoordNumber[static_cast<std::size_t>(corner.texcoord)] < 0)
        {
            texcoordNumber[static_cast<std::size_t>(corner.texcoord)] = static_cast<std::int64_t>(texcoords.size());
            texcoords.push_back(static_cast<std::size_t>(corner.texcoord));
        }
        if (corner.normal >= 0 && normalNumber[static_cast<std::size_t>(corner.normal)] < 0)
        {
            normalNumber[static_cast<std::size_t>(corner.normal)] = static_cast<std::int64_t>(normals.size());
            normals.push_back(static_cast<std::size_t>(corner.normal));
        }
    }
    if (!mesh.materialLibrary.empty())
    {
        out << mesh.materialLibrary << '\n';
    }
    if (!mesh.material.empty())
    {
        out << mesh.material << '\n';
    }
    for (std::size_t p : positions)
    {
        WriteNumbers(out, "v", &mesh.positions[3 * p], 3, "%.15g");
    }
    for (std::size_t t : texcoords)
    {
        WriteNumbers(out, "vt", &mesh.texcoords[2 * t], 2, "%.9g");
    }
    for (std::size_t n : normals)
    {
        WriteNumbers(out, "vn", &mesh.normals[3 * n], 3, "%.9g");
    }
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3)
    {
        out << 'f';
        for (std::size_t k = 0; k < 3; ++k)
        {
            const ObjCorner& corner = mesh.corners[mesh.triangles[i + k]];
            out << ' ' << positionNumber[corner.position] + 1;
            if (corner.texcoord >= 0 || corner.normal >= 0)
            {
                out << '/';
            }
            if (corner.texcoord >= 0)
            {
                out << texcoordNumber[static_cast<std::size_t>(corner.texcoord)] + 1;
            }
            if (corner.normal >= 0)
            {
                out << '/' << normalNumber[static_cast<std::size_t>(corner.normal)] + 1;
            }
        }
        out << '\n';
    }
    out.flush();
    return static_cast<bool>(out);
}
} // namespace Pellacor
