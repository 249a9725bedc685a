#include "platform/pyrolan/e57_reader.h"

#include "platform/pyrolan/e57_layout.h"
#include "platform/pyrolan/e57_paged_file.h"
#include "platform/pyrolan/e57_xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace Pyrolan
{
namespace
{
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
    {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

template <typename T> bool ParseNumber(const std::string& text, T& value)
{
    const std::string trimmed = Trimmed(text);
    const char* end = trimmed.data() + trimmed.size();
    const auto result = std::from_chars(trimmed.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// An attribute read as a number; the fallback when it is missing, false when it is present but no number.
template <typename T> bool NumberAttribute(const E57Element& element, const char* key, T fallback, T& value)
{
    const auto found = element.attributes.find(key);
    if (found == element.attributes.end())
    {
        value = fallback;
        return true;
    }
    return ParseNumber(found->second, value);
}

// The value of a child element holding one number (a pose or limit value); the fallback when it is missing.
double ChildValue(const E57Element* parent, const char* name, double fallback)
{
    const E57Element* child = parent != nullptr ? parent->Child(name) : nullptr;
    double value = fallback;
    if (child != nullptr && !ParseNumber(child->text, value))
    {
        value = fallback;
    }
    return std::isfinite(value) ? value : fallback;
}

std::uint64_t LittleEndian(const std::uint8_t* p, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
    {
        value = (value << 8) | p[i];
    }
    return value;
}

// How one prototype field is packed and turned into a number.
struct Field
{
    enum class Kind
    {
        Float,
        Integer,
        ScaledInteger
    };
    std::string name;
    Kind kind = Kind::Float;
    int bits = 64;
    std::int64_t minimum = 0;
    double scale = 1;
    double offset = 0;
    double lowest = 0; // the range a colour field's values span
    double highest = 0;

    double Decode(std::uint64_t raw) const
    {
        if (kind == Kind::Float)
        {
            if (bits == 32)
            {
                float value = 0;
                const auto narrow = static_cast<std::uint32_t>(raw);
                std::memcpy(&value, &narrow, sizeof(value));
                return value;
            }
            double value = 0;
            std::memcpy(&value, &raw, sizeof(value));
            return value;
        }
        // Two's complement wrap-around is what the packing means: the value is minimum + the stored offset.
        const auto integer = static_cast<std::int64_t>(raw + static_cast<std::uint64_t>(minimum));
        const double value = static_cast<double>(integer);
        return kind == Kind::ScaledInteger ? value * scale + offset : value;
    }
};

int BitsForRange(std::uint64_t range)
{
    int bits = 0;
    while (range != 0)
    {
        ++bits;
        range >>= 1;
    }
    return bits;
}

bool ParseField(const E57Element& element, Field& field, std::string& error)
{
    field.name = element.name;
    const std::string type = element.Attribute("type");
    if (type == "Float")
    {
        field.kind = Field::Kind::Float;
        field.bits = element.Attribute("precision", "double") == "single" ? 32 : 64;
        if (!NumberAttribute(element, "minimum", 0.0, field.lowest) ||
            !NumberAttribute(element, "maximum", 1.0, field.highest))
        {
            error = "bad limits of field " + field.name;
            return false;
        }
        return true;
    }
    if (type != "Integer" && type != "ScaledInteger")
    {
        error = "unsupported type of field " + field.name;
        return false;
    }
    field.kind = type == "Integer" ? Field::Kind::Integer : Field::Kind::ScaledInteger;
    std::int64_t maximum = 0;
    if (!NumberAttribute(element, "minimum", std::numeric_limits<std::int64_t>::min(), field.minimum) ||
        !NumberAttribute(element, "maximum", std::numeric_limits<std::int64_t>::max(), maximum) ||
        maximum < field.minimum)
    {
        error = "bad limits of field " + field.name;
        return false;
    }
    if (field.kind == Field::Kind::ScaledInteger && (!NumberAttribute(element, "scale", 1.0, field.scale) ||
                                                     !NumberAttribute(element, "offset", 0.0, field.offset) ||
                                                     !std::isfinite(field.scale) || !std::isfinite(field.offset)))
    {
        error = "bad scale or offset of field " + field.name;
        return false;
    }
    field.bits = BitsForRange(static_cast<std::uint64_t>(maximum) - static_cast<std::uint64_t>(field.minimum));
    field.lowest = field.Decode(0);
    field.highest = field.Decode(static_cast<std::uint64_t>(maximum) - static_cast<std::uint64_t>(field.minimum));
    return true;
}

// One field's bytestream: bytes of successive data packets appended, values taken least significant bit first.
class BitStream
{
public:
    void Append(const std::uint8_t* data, std::size_t size) { mBytes.insert(mBytes.end(), data, data + size); }
    std::uint64_t AvailableBits() const { return mBytes.size() * 8 - mPosition; }

    std::uint64_t Take(int bits)
    {
        std::uint64_t value = 0;
        int got = 0;
        while (got < bits)
        {
            const std::uint8_t byte = mBytes[static_cast<std::size_t>(mPosition >> 3)];
            const int shift = static_cast<int>(mPosition & 7);
            const int take = std::min(8 - shift, bits - got);
            const std::uint64_t chunk = (static_cast<std::uint64_t>(byte) >> shift) & ((1u << take) - 1u);
            value |= chunk << got;
            got += take;
            mPosition += static_cast<std::uint64_t>(take);
        }
        return value;
    }

    // Drops the bytes that are fully read.
    void Compact()
    {
        const std::size_t whole = static_cast<std::size_t>(mPosition >> 3);
        mBytes.erase(mBytes.begin(), mBytes.begin() + static_cast<std::ptrdiff_t>(whole));
        mPosition -= static_cast<std::uint64_t>(whole) * 8;
    }

private:
    std::vector<std::uint8_t> mBytes;
    std::uint64_t mPosition = 0;
};

// The scan's pose: a unit quaternion rotation and a translation.
struct Pose
{
    double w = 1, x = 0, y = 0, z = 0;
    double tx = 0, ty = 0, tz = 0;

    void Apply(CloudPoint& p) const
    {
        // v' = v + 2w (q x v) + 2 q x (q x v), with q the quaternion's vector part.
        const double cx = y * p.z - z * p.y;
        const double cy = z * p.x - x * p.z;
        const double cz = x * p.y - y * p.x;
        const double ccx = y * cz - z * cy;
        const double ccy = z * cx - x * cz;
        const double ccz = x * cy - y * cx;
        p.x += 2 * (w * cx + ccx) + tx;
        p.y += 2 * (w * cy + ccy) + ty;
        p.z += 2 * (w * cz + ccz) + tz;
    }
};

Pose ReadPose(const E57Element& scan)
{
    Pose pose;
    const E57Element* poseElement = scan.Child("pose");
    if (poseElement == nullptr)
    {
        return pose;
    }
    const E57Element* rotation = poseElement->Child("rotation");
    const double w = ChildValue(rotation, "w", 1), x = ChildValue(rotation, "x", 0);
    const double y = ChildValue(rotation, "y", 0), z = ChildValue(rotation, "z", 0);
    const double norm = std::sqrt(w * w + x * x + y * y + z * z);
    if (norm > 1e-12)
    {
        pose.w = w / norm;
        pose.x = x / norm;
        pose.y = y / norm;
        pose.z = z / norm;
    }
    const E57Element* translation = poseElement->Child("translation");
    pose.tx = ChildValue(translation, "x", 0);
    pose.ty = ChildValue(translation, "y", 0);
    pose.tz = ChildValue(translation, "z", 0);
    return pose;
}

std::uint8_t ToColourByte(double value, double lowest, double highest)
{
    if (!(highest > lowest) || !std::isfinite(value))
    {
        return 0;
    }
    const double scaled = (value - lowest) / (highest - lowest) * 255.0;
    return static_cast<std::uint8_t>(std::clamp(scaled + 0.5, 0.0, 255.0));
}

class ScanDecoder
{
public:
    ScanDecoder(const E57PagedFile& file, PointCloud& cloud, std::string& error)
        : mFile(file), mCloud(cloud), mError(error)
    {
    }

    bool Run(const E57Element& scan)
    {
        const E57Element* points = scan.Child("points");
        const E57Element* prototype = points != nullptr ? points->Child("prototype") : nullptr;
        if (prototype == nullptr || points->Attribute("type") != "CompressedVector")
        {
            return Fail("the first scan has no compressed point vector");
        }
        if (!ReadPrototype(*prototype, scan.Child("colorLimits")))
        {
            return false;
        }
        std::uint64_t physical = 0;
        if (!NumberAttribute(*points, "fileOffset", std::uint64_t{0}, physical) ||
            !NumberAttribute(*points, "recordCount", std::uint64_t{0}, mRecordCount))
        {
            return Fail("bad offset or record count of the point vector");
        }
        const Pose pose = ReadPose(scan);
        if (!DecodeSection(physical))
        {
            return false;
        }
        for (CloudPoint& p : mCloud.points)
        {
            pose.Apply(p);
        }
        mCloud.hasColour = mRed >= 0;
        return true;
    }

private:
    bool Fail(const std::string& reason)
    {
        mError = reason;
        return false;
    }

    int FieldIndex(const char* name) const
    {
        for (std::size_t i = 0; i < mFields.size(); ++i)
        {
            if (mFields[i].name == name)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    bool ReadPrototype(const E57Element& prototype, const E57Element* colourLimits)
    {
        if (prototype.children.empty())
        {
            return Fail("the point prototype has no fields");
        }
        bool anyBits = false;
        for (const auto& child : prototype.children)
        {
            Field field;
            if (!ParseField(*child, field, mError))
            {
                return false;
            }
            anyBits = anyBits || field.bits > 0;
            mFields.push_back(field);
        }
        if (!anyBits)
        {
            return Fail("the point prototype stores no bits");
        }
        mX = FieldIndex("cartesianX");
        mY = FieldIndex("cartesianY");
        mZ = FieldIndex("cartesianZ");
        if (mX < 0 || mY < 0 || mZ < 0)
        {
            return Fail("the first scan has no cartesian coordinates");
        }
        mInvalid = FieldIndex("cartesianInvalidState");
        const int red = FieldIndex("colorRed"), green = FieldIndex("colorGreen"), blue = FieldIndex("colorBlue");
        if (red >= 0 && green >= 0 && blue >= 0)
        {
            mRed = red;
            mGreen = green;
            mBlue = blue;
            if (colourLimits != nullptr)
            {
                const char* keys[3][2] = {{"colorRedMinimum", "colorRedMaximum"},
                                          {"colorGreenMinimum", "colorGreenMaximum"},
                                          {"colorBlueMinimum", "colorBlueMaximum"}};
                const int indices[3] = {red, green, blue};
                for (int c = 0; c < 3; ++c)
                {
                    Field& field = mFields[static_cast<std::size_t>(indices[c])];
                    field.lowest = ChildValue(colourLimits, keys[c][0], field.lowest);
                    field.highest = ChildValue(colourLimits, keys[c][1], field.highest);
                }
            }
        }
        return true;
    }

    bool DecodeSection(std::uint64_t physical)
    {
        using namespace E57Layout;
        std::uint64_t start = 0;
        std::uint8_t header[kSectionHeaderSize];
        if (!mFile.PhysicalToLogical(physical, start) || !mFile.ReadLogical(start, sizeof(header), header) ||
            header[0] != kCompressedVectorSectionId)
        {
            return Fail("the point section's header is missing or damaged");
        }
        const std::uint64_t length = LittleEndian(header + kSectionLogicalLengthOffset, 8);
        std::uint64_t position = 0;
        if (length < kSectionHeaderSize || length > mFile.LogicalSize() - start ||
            !mFile.PhysicalToLogical(LittleEndian(header + kSectionDataPhysicalOffsetOffset, 8), position) ||
            position < start + kSectionHeaderSize || position > start + length)
        {
            return Fail("the point section's length or data offset is out of range");
        }
        const std::uint64_t end = start + length;
        mStreams.assign(mFields.size(), BitStream());
        mCloud.points.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(mRecordCount, 1u << 20)));
        std::vector<std::uint8_t> packet;
        while (mDecoded < mRecordCount)
        {
            std::uint8_t prefix[4];
            if (end - position < sizeof(prefix) || !mFile.ReadLogical(position, sizeof(prefix), prefix))
            {
                return Fail("the point section ends before all records were read");
            }
            const std::size_t packetLength =
                static_cast<std::size_t>(LittleEndian(prefix + kPacketLengthOffset, 2)) + 1;
            if (packetLength < sizeof(prefix) || packetLength > end - position)
            {
                return Fail("a packet's length is out of range");
            }
            if (prefix[0] == kDataPacket)
            {
                packet.resize(packetLength);
                if (!mFile.ReadLogical(position, packetLength, packet.data()) || !TakeDataPacket(packet))
                {
                    return false;
                }
            }
            else if (prefix[0] != kIndexPacket && prefix[0] != kEmptyPacket)
            {
                return Fail("unknown packet type");
            }
            position += packetLength;
        }
        return true;
    }

    bool TakeDataPacket(const std::vector<std::uint8_t>& packet)
    {
        using namespace E57Layout;
        const std::size_t count = mFields.size();
        if (packet.size() < kDataPacketHeaderSize ||
            LittleEndian(packet.data() + kDataPacketStreamCountOffset, 2) != count ||
            packet.size() < kDataPacketHeaderSize + 2 * count)
        {
            return Fail("a data packet's bytestream count does not match the prototype");
        }
        std::size_t offset = kDataPacketHeaderSize + 2 * count;
        for (std::size_t i = 0; i < count; ++i)
        {
            const auto bytes = static_cast<std::size_t>(LittleEndian(packet.data() + kDataPacketHeaderSize + 2 * i, 2));
            if (bytes > packet.size() - offset)
            {
                return Fail("a bytestream runs past its data packet");
            }
            mStreams[i].Append(packet.data() + offset, bytes);
            offset += bytes;
        }
        EmitRecords();
        return true;
    }

    // Turns every record whose fields have all arrived into a point.
    void EmitRecords()
    {
        std::uint64_t ready = mRecordCount - mDecoded;
        for (std::size_t i = 0; i < mFields.size(); ++i)
        {
            if (mFields[i].bits > 0)
            {
                ready = std::min<std::uint64_t>(ready, mStreams[i].AvailableBits() / mFields[i].bits);
            }
        }
        std::vector<double> values(mFields.size());
        for (std::uint64_t r = 0; r < ready; ++r)
        {
            for (std::size_t i = 0; i < mFields.size(); ++i)
            {
                values[i] = mFields[i].Decode(mFields[i].bits > 0 ? mStreams[i].Take(mFields[i].bits) : 0);
            }
            AddPoint(values);
        }
        mDecoded += ready;
        for (BitStream& stream : mStreams)
        {
            stream.Compact();
        }
    }

    void AddPoint(const std::vector<double>& values)
    {
        CloudPoint p;
        p.x = values[static_cast<std::size_t>(mX)];
        p.y = values[static_cast<std::size_t>(mY)];
        p.z = values[static_cast<std::size_t>(mZ)];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) ||
            (mInvalid >= 0 && values[static_cast<std::size_t>(mInvalid)] != 0))
        {
            return;
        }
        if (mRed >= 0)
        {
            const Field& r = mFields[static_cast<std::size_t>(mRed)];
            const Field& g = mFields[static_cast<std::size_t>(mGreen)];
            const Field& b = mFields[static_cast<std::size_t>(mBlue)];
            p.red = ToColourByte(values[static_cast<std::size_t>(mRed)], r.lowest, r.highest);
            p.green = ToColourByte(values[static_cast<std::size_t>(mGreen)], g.lowest, g.highest);
            p.blue = ToColourByte(values[static_cast<std::size_t>(mBlue)], b.lowest, b.highest);
        }
        mCloud.points.push_back(p);
    }

    const E57PagedFile& mFile;
    PointCloud& mCloud;
    std::string& mError;
    std::vector<Field> mFields;
    std::vector<BitStream> mStreams;
    std::uint64_t mRecordCount = 0;
    std::uint64_t mDecoded = 0;
    int mX = -1, mY = -1, mZ = -1, mInvalid = -1;
    int mRed = -1, mGreen = -1, mBlue = -1;
};
} // namespace

bool E57Reader::Read(const std::uint8_t* bytes, std::size_t size, PointCloud& cloud, std::string& error)
{
    cloud = PointCloud();
    E57PagedFile file;
    if (!file.Open(bytes, size, error))
    {
        return false;
    }
    std::string xml(static_cast<std::size_t>(file.XmlLogicalLength()), '\0');
    if (!file.ReadLogical(file.XmlLogicalOffset(), xml.size(), reinterpret_cast<std::uint8_t*>(xml.data())))
    {
        error = "the XML section lies outside the file";
        return false;
    }
    const std::unique_ptr<E57Element> root = E57Xml::Parse(xml.data(), xml.size(), error);
    if (root == nullptr)
    {
        return false;
    }
    const E57Element* data3D = root->name == "e57Root" ? root->Child("data3D") : nullptr;
    if (data3D == nullptr || data3D->children.empty())
    {
        error = "the file holds no scan";
        return false;
    }
    ScanDecoder decoder(file, cloud, error);
    if (!decoder.Run(*data3D->children.front()))
    {
        cloud = PointCloud();
        return false;
    }
    return true;
}

bool E57Reader::ReadFile(const std::string& path, PointCloud& cloud, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "cannot open " + path;
        return false;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Read(bytes.data(), bytes.size(), cloud, error);
}
} // namespace Pyrolan
