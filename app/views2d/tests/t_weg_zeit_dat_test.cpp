// The legacy path-time record of old ".gut" files, read from bytes laid out field by field as the format describes.
#include "app/views2d/t_weg_zeit_dat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
void Put(std::vector<BYTE>& out, const void* value, size_t n)
{
    const auto* bytes = static_cast<const BYTE*>(value);
    out.insert(out.end(), bytes, bytes + n);
}

void Put16(std::vector<BYTE>& out, int value)
{
    const short v = static_cast<short>(value);
    Put(out, &v, sizeof v);
}

void PutArray(std::vector<BYTE>& out, double first)
{
    for (int k = 0; k < TWegZeitDat::kPhasen; ++k)
    {
        const double v = k == 0 ? first : 0.0;
        Put(out, &v, sizeof v);
    }
}

// A record of the version: header A = 5, B = 6, phase array a holding 10 + a in slot 0, slot 0's kind, the single
// values E, F, G = 1, 2, 3, header C = 7, D = 8 (version 2 on), array 13 = 23 (version 3 on), blocks of 0.5 (4 on).
std::vector<BYTE> Record(int version, int kind0)
{
    std::vector<BYTE> out;
    Put16(out, version);
    Put16(out, 0);
    Put16(out, 5);
    Put16(out, 6);
    for (int a = 0; a < 8; ++a)
    {
        PutArray(out, 10.0 + a);
    }
    for (int k = 0; k < TWegZeitDat::kPhasen; ++k)
    {
        Put16(out, k == 0 ? kind0 : 0);
    }
    const double e = 1.0, f = 2.0, g = 3.0;
    PutArray(out, 18.0);
    Put(out, &e, sizeof e);
    PutArray(out, 19.0);
    PutArray(out, 20.0);
    PutArray(out, 21.0);
    Put(out, &f, sizeof f);
    PutArray(out, 22.0);
    Put(out, &g, sizeof g);
    Put16(out, 7);
    if (version >= 2)
    {
        Put16(out, 8);
    }
    if (version >= 3)
    {
        PutArray(out, 23.0);
    }
    if (version >= 4)
    {
        for (int b = 0; b < TWegZeitDat::kBloecke * TWegZeitDat::kBlockWerte; ++b)
        {
            const double half = 0.5;
            Put(out, &half, sizeof half);
        }
    }
    return out;
}

TEST(TWegZeitDat, ReadsTheFieldsOfEachVersion)
{
    struct Row
    {
        const char* what;
        int version;
        size_t size;
        int kopfD;
        double phase13;
        double block;
    };
    const Row rows[] = {
        {"version 1 keeps D at 1 and the tail at zero", 1, TWegZeitDat::kSizeV1, 1, 0.0, 0.0},
        {"version 2 reads D", 2, TWegZeitDat::kSizeV2, 8, 0.0, 0.0},
        {"version 3 reads phase array 13", 3, TWegZeitDat::kSizeV3, 8, 23.0, 0.0},
        {"version 4 reads the sixteen blocks", 4, TWegZeitDat::kSizeV4, 8, 23.0, 0.5},
        {"version 7 reads like version 4", 7, TWegZeitDat::kSizeV4, 8, 23.0, 0.5},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::vector<BYTE> bytes = Record(row.version, 0xFFFF);
        ASSERT_EQ(bytes.size(), row.size);
        bytes.resize(bytes.size() + 50, 0xAB); // bytes after the record stay unread
        GutByteStream in(bytes.data(), bytes.size());
        TWegZeitDat record;
        record.Read(in);
        EXPECT_EQ(in.Position(), row.size);
        EXPECT_EQ(record.mArt[0], -1) << "a kind stored as 0xFFFF reads as -1";
        EXPECT_EQ(record.mKopfA, 5);
        EXPECT_EQ(record.mKopfB, 6);
        EXPECT_EQ(record.mKopfC, 7);
        EXPECT_EQ(record.mKopfD, row.kopfD);
        EXPECT_EQ(record.mPhase[0][0], 10.0);
        EXPECT_EQ(record.mPhase[7][0], 17.0);
        EXPECT_EQ(record.mPhase[12][0], 22.0);
        EXPECT_EQ(record.mWertE, 1.0);
        EXPECT_EQ(record.mWertG, 3.0);
        EXPECT_EQ(record.mPhase[13][0], row.phase13);
        EXPECT_EQ(record.mBloecke[15][19], row.block);
        EXPECT_EQ(record.mWegPunkt[48], 0.0) << "the point arrays are not in the stream";
    }
}

TEST(TWegZeitDat, ACutRecordKeepsZerosAfterTheCut)
{
    std::vector<BYTE> bytes = Record(3, 2);
    bytes.resize(8 + 3 * 384 + 100);
    GutByteStream in(bytes.data(), bytes.size());
    TWegZeitDat record;
    record.Read(in);
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(record.mPhase[2][0], 12.0);
    EXPECT_EQ(record.mPhase[3][0], 0.0);
    EXPECT_EQ(record.mArt[0], 0);
    EXPECT_EQ(record.mKopfD, 1);
}
} // namespace
