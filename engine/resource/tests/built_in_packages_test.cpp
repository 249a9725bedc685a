#include "engine/base/built_in_packages.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/native_package.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Resource;

namespace
{
// The IDs of the package's resource entries, in file order.
std::vector<std::string> ResourceIds(const ConstData& data)
{
    std::vector<std::string> ids;
    Util::IffStream stream(data, Util::IffTag("RPKG"));
    if (!stream.Open())
    {
        return ids;
    }
    for (stream.NextChunk(); !stream.IsAtEnd(); stream.NextChunk())
    {
        const Util::IffChunk chunk = stream.GetChunkView(Util::IffTag("RSRC"));
        String id;
        if (chunk.IsValid() && chunk.GetString(chunk.GetUInt32(4), chunk.GetUInt32(8), id))
        {
            ids.push_back(id.Begin());
        }
    }
    return ids;
}
} // namespace

TEST(BuiltInPackages, RowsHoldCheckedPackagesWithTheirIds)
{
    using Core::BuiltInPackages;
    struct Row
    {
        const char* id;
        std::vector<std::string> resources;
    } rows[] = {{"__spl__", {"splash_picture"}}, {"vesk_debug", {"font_map", "pointer"}}};
    for (SInt32 i = 0; i < BuiltInPackages::GetCount(); ++i)
    {
        const ConstData& data = BuiltInPackages::GetData(i);
        ASSERT_GT(data.GetByteSize(), 0u) << i;
        String id;
        UInt32 revision = 0;
        Bool header = false, version = false, checksum = false;
        ASSERT_TRUE(
            NativePackage::GetPackageInfo(data, nullptr, nullptr, &id, &revision, &header, &version, &checksum));
        EXPECT_TRUE(header && version && checksum) << i;
        EXPECT_EQ(std::string(id.Begin()), rows[i].id);
        EXPECT_EQ(revision, 1u);
        EXPECT_EQ(ResourceIds(data), rows[i].resources);
    }
    // Rows are filled once; a second registration or an unknown row is refused.
    EXPECT_FALSE(BuiltInPackages::RegisterData("2.f", ConstData("x", 1)));
    EXPECT_FALSE(BuiltInPackages::RegisterData("other", ConstData("x", 1)));
}
