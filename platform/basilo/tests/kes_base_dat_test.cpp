#include "platform/basilo/kes_base_dat.h"
#include "platform/mfc/archive.h"
#include "platform/mfc/mem_file.h"

#include <gtest/gtest.h>

namespace
{
class Probe : public CKesBaseDat
{
public:
    void Read(CArchive& ar) override
    {
        ++reads;
        ar >> value;
    }
    void Write(CArchive& ar) override
    {
        ++writes;
        ar << value;
    }
    int reads = 0;
    int writes = 0;
    LONG value = 0;
};
} // namespace

TEST(KesBaseDat, SerializeWritesWhenStoringAndReadsWhenLoading)
{
    Probe out;
    out.value = 4711;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        out.Serialize(ar);
        ar.Close();
    }
    EXPECT_EQ(out.writes, 1);
    EXPECT_EQ(out.reads, 0);
    EXPECT_EQ(file.GetLength(), 4u);

    file.SeekToBegin();
    Probe in;
    {
        CArchive ar(&file, CArchive::load);
        in.Serialize(ar);
    }
    EXPECT_EQ(in.reads, 1);
    EXPECT_EQ(in.writes, 0);
    EXPECT_EQ(in.value, 4711);
    EXPECT_TRUE(in.IsKindOf(RUNTIME_CLASS(CKesBaseDat)));
}
