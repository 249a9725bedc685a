#include "platform/pyrolan/e57_layout.h"
#include "platform/pyrolan/e57_reader.h"
#include "platform/pyrolan/tests/e57_file_builder.h"

#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace
{
using namespace PyrolanTest;
using Pyrolan::CloudPoint;
using Pyrolan::PointCloud;
namespace Layout = Pyrolan::E57Layout;

constexpr int kRecords = 40;

// Float and double coordinates, a 13-bit scaled-integer height and 8-bit colour: records of 109 bits, so values
// straddle bytes and the split between the two data packets falls inside a record.
E57Scan MixedScan()
{
    E57Scan scan;
    scan.recordCount = kRecords;
    E57Field x{"<cartesianX type=\"Float\" precision=\"single\"/>", 32, {}};
    E57Field y{"<cartesianY type=\"Float\"/>", 64, {}};
    E57Field z{"<cartesianZ type=\"ScaledInteger\" minimum=\"-4000\" maximum=\"4000\" scale=\"0.001\" offset=\"10\"/>",
               13,
               {}};
    E57Field red{"<colorRed type=\"Integer\" minimum=\"0\" maximum=\"255\"/>", 8, {}};
    E57Field green{"<colorGreen type=\"Integer\" minimum=\"0\" maximum=\"255\"/>", 8, {}};
    E57Field blue{"<colorBlue type=\"Integer\" minimum=\"0\" maximum=\"255\"/>", 8, {}};
    for (int i = 0; i < kRecords; ++i)
    {
        x.raw.push_back(FloatBits(-3.25f + 0.37f * static_cast<float>(i)));
        y.raw.push_back(DoubleBits(1234.5678901234 - 0.001 * i * i));
        z.raw.push_back(static_cast<std::uint64_t>(i * 199 % 8001)); // stored minus the minimum
        red.raw.push_back(static_cast<std::uint64_t>(i * 6));
        green.raw.push_back(static_cast<std::uint64_t>(255 - i));
        blue.raw.push_back(static_cast<std::uint64_t>(i % 2 == 0 ? 0 : 255));
    }
    scan.fields = {x, y, z, red, green, blue};
    return scan;
}

CloudPoint MixedPoint(int i)
{
    CloudPoint p;
    p.x = -3.25f + 0.37f * static_cast<float>(i);
    p.y = 1234.5678901234 - 0.001 * i * i;
    p.z = static_cast<double>(i * 199 % 8001 - 4000) * 0.001 + 10.0;
    p.red = static_cast<std::uint8_t>(i * 6);
    p.green = static_cast<std::uint8_t>(255 - i);
    p.blue = static_cast<std::uint8_t>(i % 2 == 0 ? 0 : 255);
    return p;
}

std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
    {
        text += "<n>";
    }
    for (int i = 0; i < depth; ++i)
    {
        text += "</n>";
    }
    return text;
}

PointCloud Read(const std::vector<std::uint8_t>& file, std::string& error)
{
    PointCloud cloud;
    EXPECT_TRUE(Pyrolan::E57Reader::Read(file.data(), file.size(), cloud, error)) << error;
    return cloud;
}

TEST(E57ReaderTest, TwoPageFileOfFloatAndScaledIntegerPointsWithColourReadsBackExactly)
{
    const E57Logical logical = BuildLogical(MixedScan());
    ASSERT_LT(logical.xmlStart, Layout::kPageData);
    ASSERT_GT(logical.bytes.size(), Layout::kPageData) << "the XML section must cross into the second page";
    const std::vector<std::uint8_t> file = Paginate(logical);
    ASSERT_EQ(file.size(), 2 * Layout::kPageSize);

    std::string error;
    const PointCloud cloud = Read(file, error);
    ASSERT_EQ(cloud.points.size(), static_cast<std::size_t>(kRecords));
    EXPECT_TRUE(cloud.hasColour);
    for (int i = 0; i < kRecords; ++i)
    {
        EXPECT_EQ(cloud.points[static_cast<std::size_t>(i)], MixedPoint(i)) << "record " << i;
    }
}

TEST(E57ReaderTest, ScaledIntegerScanWithPoseAndColourLimits)
{
    // 16-bit colour with its limits in the scan, no empty packet, one data packet, and the scan turned a quarter
    // turn about z and moved: the reader hands out points in the file's common frame.
    E57Scan scan;
    scan.recordCount = 3;
    scan.packets = 1;
    scan.emptyPacketFirst = false;
    scan.extraScanXml =
        "      <pose type=\"Structure\"><rotation type=\"Structure\"><w type=\"Float\">0.7071067811865476</w>"
        "<x type=\"Float\">0</x><y type=\"Float\">0</y><z type=\"Float\">0.7071067811865476</z></rotation>"
        "<translation type=\"Structure\"><x type=\"Float\">100</x><y type=\"Float\">200</y>"
        "<z type=\"Float\">-5</z></translation></pose>\n"
        "      <colorLimits type=\"Structure\"><colorRedMinimum type=\"Integer\">0</colorRedMinimum>"
        "<colorRedMaximum type=\"Integer\">65535</colorRedMaximum><colorGreenMinimum type=\"Integer\">0"
        "</colorGreenMinimum><colorGreenMaximum type=\"Integer\">65535</colorGreenMaximum>"
        "<colorBlueMinimum type=\"Integer\">0</colorBlueMinimum><colorBlueMaximum type=\"Integer\">65535"
        "</colorBlueMaximum></colorLimits>\n";
    const char* scaled = " type=\"ScaledInteger\" minimum=\"-100000\" maximum=\"100000\" scale=\"0.0001\"/>";
    scan.fields = {
        {std::string("<cartesianX") + scaled, 18, {100000 + 10000, 100000, 100000 - 25000}},
        {std::string("<cartesianY") + scaled, 18, {100000, 100000 + 20000, 100000}},
        {std::string("<cartesianZ") + scaled, 18, {100000, 100000, 100000 + 5000}},
        {"<colorRed type=\"Integer\" minimum=\"0\" maximum=\"65535\"/>", 16, {65535, 0, 32768}},
        {"<colorGreen type=\"Integer\" minimum=\"0\" maximum=\"65535\"/>", 16, {0, 65535, 0}},
        {"<colorBlue type=\"Integer\" minimum=\"0\" maximum=\"65535\"/>", 16, {0, 0, 65535}},
    };
    std::string error;
    const PointCloud cloud = Read(BuildFile(scan), error);
    ASSERT_EQ(cloud.points.size(), 3u);
    // (1, 0, 0) turns to (0, 1, 0); (0, 2, 0) to (-2, 0, 0); then the translation.
    const double expected[3][3] = {{100, 201, -5}, {98, 200, -5}, {100, 197.5, -4.5}};
    const std::uint8_t colours[3][3] = {{255, 0, 0}, {0, 255, 0}, {128, 0, 255}};
    for (std::size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(cloud.points[i].x, expected[i][0], 1e-9);
        EXPECT_NEAR(cloud.points[i].y, expected[i][1], 1e-9);
        EXPECT_NEAR(cloud.points[i].z, expected[i][2], 1e-9);
        EXPECT_EQ(cloud.points[i].red, colours[i][0]);
        EXPECT_EQ(cloud.points[i].green, colours[i][1]);
        EXPECT_EQ(cloud.points[i].blue, colours[i][2]);
    }
}

TEST(E57ReaderTest, PointsWithoutPositionAreSkipped)
{
    E57Scan scan;
    scan.recordCount = 3;
    scan.fields = {
        {"<cartesianX type=\"Float\"/>",
         64,
         {DoubleBits(1), DoubleBits(std::numeric_limits<double>::quiet_NaN()), DoubleBits(3)}},
        {"<cartesianY type=\"Float\"/>", 64, {DoubleBits(0), DoubleBits(0), DoubleBits(0)}},
        {"<cartesianZ type=\"Float\"/>", 64, {DoubleBits(0), DoubleBits(0), DoubleBits(0)}},
        {"<cartesianInvalidState type=\"Integer\" minimum=\"0\" maximum=\"2\"/>", 2, {0, 0, 2}},
    };
    std::string error;
    const PointCloud cloud = Read(BuildFile(scan), error);
    ASSERT_EQ(cloud.points.size(), 1u);
    EXPECT_EQ(cloud.points[0].x, 1.0);
    EXPECT_FALSE(cloud.hasColour);
}

TEST(E57ReaderTest, DamagedOrHostileFilesFailWithAReason)
{
    using ScanChange = std::function<void(E57Scan&)>;
    using LogicalChange = std::function<void(E57Logical&)>;
    using FileChange = std::function<void(std::vector<std::uint8_t>&)>;
    struct Case
    {
        const char* what;
        ScanChange scanChange;
        LogicalChange logicalChange;
        FileChange fileChange;
        const char* reason;
    };
    const auto dataPacket = [](const E57Logical& l) { return l.firstPacket + 4; }; // behind the empty packet
    const Case cases[] = {
        {"a changed byte in the second page", nullptr, nullptr,
         [](std::vector<std::uint8_t>& f) { f[Layout::kPageSize + 10] ^= 0x20; }, "checksum error on page 1"},
        {"a changed checksum", nullptr, nullptr, [](std::vector<std::uint8_t>& f) { f[Layout::kPageData] ^= 1; },
         "checksum error on page 0"},
        {"a file cut inside a page", nullptr, nullptr, [](std::vector<std::uint8_t>& f) { f.pop_back(); },
         "whole number"},
        {"a file cut by a page", nullptr, nullptr, [](std::vector<std::uint8_t>& f) { f.resize(Layout::kPageSize); },
         "file length"},
        {"another signature", nullptr, [](E57Logical& l) { l.bytes[0] = 'X'; }, nullptr, "not an E57 file"},
        {"another major version", nullptr, [](E57Logical& l) { l.bytes[Layout::kMajorVersionOffset] = 2; }, nullptr,
         "version"},
        {"pages of 2048 bytes", nullptr, [](E57Logical& l) { PutUInt64(l.bytes, Layout::kPageSizeOffset, 2048); },
         nullptr, "page size"},
        {"the XML offset on a checksum", nullptr,
         [](E57Logical& l) { PutUInt64(l.bytes, Layout::kXmlPhysicalOffsetOffset, 1022); }, nullptr, "XML section"},
        {"the XML running past the end", nullptr,
         [](E57Logical& l) { PutUInt64(l.bytes, Layout::kXmlLogicalLengthOffset, 3000); }, nullptr, "XML section"},
        {"the XML offset past the end", nullptr,
         [](E57Logical& l) { PutUInt64(l.bytes, Layout::kXmlPhysicalOffsetOffset, ~0ull - 5); }, nullptr,
         "XML section"},
        {"another section id", nullptr, [](E57Logical& l) { l.bytes[l.sectionStart] = 7; }, nullptr,
         "section's header"},
        {"a section longer than the file", nullptr,
         [](E57Logical& l) { PutUInt64(l.bytes, l.sectionStart + Layout::kSectionLogicalLengthOffset, 1ull << 40); },
         nullptr, "out of range"},
        {"data before the section", nullptr,
         [](E57Logical& l) { PutUInt64(l.bytes, l.sectionStart + Layout::kSectionDataPhysicalOffsetOffset, 8); },
         nullptr, "out of range"},
        {"a packet longer than the section", nullptr,
         [&](E57Logical& l)
         {
             l.bytes[dataPacket(l) + 2] = 0xFF;
             l.bytes[dataPacket(l) + 3] = 0xFF;
         },
         nullptr, "packet's length"},
        {"an unknown packet type", nullptr, [&](E57Logical& l) { l.bytes[dataPacket(l)] = 9; }, nullptr,
         "unknown packet"},
        {"a bytestream count that differs from the prototype", nullptr,
         [&](E57Logical& l) { l.bytes[dataPacket(l) + 4] = 5; }, nullptr, "bytestream count"},
        {"a bytestream longer than its packet", nullptr,
         [&](E57Logical& l)
         {
             l.bytes[dataPacket(l) + 6] = 0xFF;
             l.bytes[dataPacket(l) + 7] = 0x7F;
         },
         nullptr, "runs past"},
        {"more records than the data holds", [](E57Scan& s) { s.recordCount = kRecords + 1; }, nullptr, nullptr,
         "ends before"},
        {"no z coordinate", [](E57Scan& s) { s.fields[2].xml = "<sphericalRange type=\"Float\"/>"; }, nullptr, nullptr,
         "no cartesian"},
        {"a string field", [](E57Scan& s) { s.fields[3].xml = "<colorRed type=\"String\"/>"; }, nullptr, nullptr,
         "unsupported type"},
        {"a maximum below the minimum",
         [](E57Scan& s) { s.fields[3].xml = "<colorRed type=\"Integer\" minimum=\"5\" maximum=\"4\"/>"; }, nullptr,
         nullptr, "bad limits"},
        {"a scale that is no number",
         [](E57Scan& s)
         { s.fields[2].xml = "<cartesianZ type=\"ScaledInteger\" minimum=\"0\" maximum=\"8191\" scale=\"x\"/>"; },
         nullptr, nullptr, "bad scale"},
        {"a prototype that stores no bits",
         [](E57Scan& s)
         {
             for (E57Field& f : s.fields)
             {
                 f.xml = f.xml.substr(0, f.xml.find(' ')) + " type=\"Integer\" minimum=\"1\" maximum=\"1\"/>";
                 f.bits = 0;
             }
         },
         nullptr, nullptr, "no bits"},
        {"XML nested 70 deep", [](E57Scan& s) { s.extraScanXml = Nested(70); }, nullptr, nullptr, "deeply"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 E57Scan scan = MixedScan();
                                 if (c.scanChange)
                                 {
                                     c.scanChange(scan);
                                 }
                                 E57Logical logical = BuildLogical(scan);
                                 if (c.logicalChange)
                                 {
                                     c.logicalChange(logical);
                                 }
                                 std::vector<std::uint8_t> file = Paginate(logical);
                                 if (c.fileChange)
                                 {
                                     c.fileChange(file);
                                 }
                                 PointCloud cloud;
                                 cloud.points.resize(1);
                                 std::string error;
                                 EXPECT_FALSE(Pyrolan::E57Reader::Read(file.data(), file.size(), cloud, error));
                                 EXPECT_NE(error.find(c.reason), std::string::npos) << error;
                                 EXPECT_TRUE(cloud.points.empty());
                             });
}
} // namespace
