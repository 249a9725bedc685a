#include "app/shell/gut_datei.h"
#include "app/shell/gut_reader.h"
#include "shell_test_folder.h"

#include <cstring>
#include <limits>

namespace
{
// Builds a block file: directory and data of the blocks in order.
struct Block
{
    unsigned id;
    unsigned count;
    std::vector<BYTE> data;
    long long declaredSize = -1; // a size that lies, when set
};

void Put16(std::vector<BYTE>& out, unsigned v)
{
    out.push_back(static_cast<BYTE>(v & 0xFF));
    out.push_back(static_cast<BYTE>((v >> 8) & 0xFF));
}

void Put32(std::vector<BYTE>& out, unsigned v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutDouble(std::vector<BYTE>& out, double d)
{
    BYTE b[8];
    std::memcpy(b, &d, 8);
    out.insert(out.end(), b, b + 8);
}

std::vector<BYTE> GutFile(const std::vector<Block>& blocks)
{
    std::vector<BYTE> out = {0x45, 0x56, 0x55, 0x10};
    Put16(out, static_cast<unsigned>(blocks.size()));
    for (const Block& b : blocks)
    {
        Put16(out, b.id);
        Put16(out, b.count);
        Put32(out, b.declaredSize >= 0 ? static_cast<unsigned>(b.declaredSize) : static_cast<unsigned>(b.data.size()));
    }
    for (const Block& b : blocks)
    {
        out.insert(out.end(), b.data.begin(), b.data.end());
    }
    return out;
}

// A vehicle record of `length` bytes (length field included) for vehicle `n`.
std::vector<BYTE> KfzRecord(unsigned length, int n, const char* hersteller, double laenge)
{
    std::vector<BYTE> record(std::max<unsigned>(length, 412), 0);
    record[0] = static_cast<BYTE>(length & 0xFF);
    record[1] = static_cast<BYTE>(length >> 8);
    record[6] = static_cast<BYTE>(n & 0xFF);
    record[7] = static_cast<BYTE>((n >> 8) & 0xFF);
    std::memcpy(record.data() + 8, hersteller, std::min<size_t>(std::strlen(hersteller), 14));
    record[96] = 1; // kind: lorry
    std::memcpy(record.data() + 226, &laenge, 8);
    record.resize(length);
    return record;
}

// A legacy path-time record of the given version with one phase in slot 0.
std::vector<BYTE> WegZeitRecord(int version, int kind0, double v0, double a, double dauer)
{
    std::vector<BYTE> out;
    Put16(out, static_cast<unsigned>(version) & 0xFFFF);
    Put16(out, 0);
    Put16(out, 5);
    Put16(out, 6);
    for (int arr = 0; arr < 8; ++arr)
    {
        for (int k = 0; k < 48; ++k)
        {
            double value = k != 0 ? 0.0 : arr == 0 ? v0 : arr == 2 ? a : arr == 3 ? dauer : 0.0;
            PutDouble(out, value);
        }
    }
    for (int k = 0; k < 48; ++k)
    {
        Put16(out, k == 0 ? static_cast<unsigned>(kind0) & 0xFFFF : 0);
    }
    size_t rest = (version >= 4 ? 8068 : version == 3 ? 5508 : version == 2 ? 5124 : 5122) - out.size();
    out.insert(out.end(), rest, 0);
    return out;
}

using GutReaderTest = ShellTest::FolderTest;
using ShellTest::FolderTest;

TEST_F(GutReaderTest, EmptyDirectoryOpensAnEmptyDocument)
{
    CKesData data;
    ASSERT_TRUE(ReadGutBytes(data, "leer.gut", GutFile({})));
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        EXPECT_FALSE(data.WZDat(n).DatenVorhanden(-1));
    }
}

TEST_F(GutReaderTest, TakesOverPathTimeOfTheFirstEightVehiclesAndTheFirstVehicleBlock)
{
    std::vector<BYTE> records = KfzRecord(412, 3, "Audi", 4.7);
    std::vector<BYTE> second = KfzRecord(300, 4, "Fiat", 3.5);
    records.insert(records.end(), second.begin(), second.end());
    std::vector<BYTE> foreign = KfzRecord(412, 16, "Nobody", 9.9);
    records.insert(records.end(), foreign.begin(), foreign.end());
    std::vector<BYTE> longer = KfzRecord(420, 5, "Lang", 4.0);
    records.insert(records.end(), longer.begin(), longer.end());
    CKesData data;
    ASSERT_TRUE(ReadGutBytes(data, "a.gut",
                             GutFile({{10201, 1, WegZeitRecord(1, 1, 50.0, -7.0, 1.5)},
                                      {10201 + 5 * 7, 1, WegZeitRecord(4, 2, 30.0, 0.0, 2.0)},
                                      {10241, 1, WegZeitRecord(4, 1, 80.0, 0.0, 3.0)},
                                      {15000, 4, records},
                                      {15000, 1, KfzRecord(412, 3, "Zweiter", 1.0)},
                                      {120, 1, std::vector<BYTE>(40, 0xFF)}})));
    EXPECT_EQ(data.WZDat(0).m_nArt[0], 1);
    EXPECT_EQ(data.WZDat(0).mV0[0], 50.0);
    EXPECT_EQ(data.WZDat(0).mA[0], -7.0);
    EXPECT_EQ(data.WZDat(0).mDauer[0], 1.5);
    EXPECT_EQ(data.WZDat(7).m_nArt[0], 2);
    EXPECT_FALSE(data.WZDat(8).DatenVorhanden(-1)) << "vehicles 9 to 16 are passed over";
    EXPECT_EQ(data.KfzDat(3).mHersteller, "Audi") << "only the first block 15000 is used";
    EXPECT_EQ(data.KfzDat(3).mLaenge, 4.7);
    EXPECT_EQ(data.KfzDat(3).mFzgArt, CKfzDaten::Lkw);
    EXPECT_EQ(data.KfzDat(4).mHersteller, "Fiat");
    EXPECT_EQ(data.KfzDat(4).mLaenge, 3.5);
    EXPECT_EQ(data.KfzDat(4).mDachlast, 0.0) << "fields a short record does not cover are zero";
    EXPECT_EQ(data.KfzDat(5).mHersteller, "Lang");
}

TEST_F(GutReaderTest, RefusedFilesLeaveTheDataUntouched)
{
    std::vector<BYTE> wrong = GutFile({});
    wrong[0] = 'X';
    std::vector<BYTE> shortDirectory = GutFile({{15000, 1, KfzRecord(412, 0, "X", 1.0)}});
    shortDirectory.resize(10);
    struct Case
    {
        const char* name;
        std::vector<BYTE> bytes;
    };
    for (const Case& c : {Case{"signature", wrong}, Case{"three bytes", {0x45, 0x56, 0x55}},
                          Case{"directory past the end", shortDirectory}})
    {
        SCOPED_TRACE(c.name);
        CKesData data;
        data.KfzDat(0).mName = "bleibt";
        TestSupport::TakeMessageBoxTexts();
        EXPECT_FALSE(ReadGutBytes(data, "x.gut", c.bytes));
        EXPECT_EQ(data.KfzDat(0).mName, "bleibt");
        std::vector<std::string> boxes = TestSupport::TakeMessageBoxTexts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("x.gut"), std::string::npos);
        EXPECT_NE(boxes[0].find("kein Gutachten"), std::string::npos);
    }
}

TEST_F(GutReaderTest, LyingSizesAndLengthsArePassedOver)
{
    std::vector<BYTE> tooShortLength = KfzRecord(412, 1, "Eins", 1.0);
    tooShortLength[0] = 1;
    tooShortLength[1] = 0;
    struct Case
    {
        const char* name;
        std::vector<Block> blocks;
    };
    for (const Case& c : {Case{"block size past the file", {{15000, 1, KfzRecord(412, 1, "Eins", 1.0), 0xFFFFFFFF}}},
                          Case{"record length below 2", {{15000, 1, tooShortLength}}},
                          Case{"record longer than its block", {{15000, 1, KfzRecord(412, 1, "Eins", 1.0), 100}}},
                          Case{"count above the records", {{15000, 60000, KfzRecord(412, 1, "Eins", 1.0)}}},
                          Case{"cut path-time record", {{10201, 1, std::vector<BYTE>(100, 0x7F)}}}})
    {
        SCOPED_TRACE(c.name);
        CKesData data;
        EXPECT_TRUE(ReadGutBytes(data, "x.gut", GutFile(c.blocks)));
        if (std::string(c.name) != "count above the records")
        {
            EXPECT_EQ(data.KfzDat(1).mHersteller, "");
        }
    }
}

TEST_F(GutReaderTest, OldTextsAreTurnedIntoUtf8AndBoundedByTheirFields)
{
    std::vector<BYTE> record = KfzRecord(412, 0, "", 1.0);
    std::memset(record.data() + 8, 'A', 14); // no NUL within the field
    record[8] = 0xC4;                        // 'Ä' in the old code page
    CKfzDaten kfz;
    KfzDatenFromGutRecord(kfz, record.data());
    EXPECT_EQ(kfz.mHersteller, "ÄAAAAAAAAAAAAA");
    EXPECT_EQ(kfz.mTyp, "");
}

// The record's running sums of the durations (phase array 7) are the moments its phases begin as the movie plays:
// the converted data start at time 0 and end their phases at those sums.
TEST_F(GutReaderTest, PhaseTimesRunFromTheStartOfTheFirstPhaseAsTheRecordSums)
{
    TWegZeitDat record;
    const double dauer[3] = {1.5, 2.0, 0.5};
    double sum = 0.0;
    for (int k = 0; k < 3; ++k)
    {
        sum += dauer[k];
        record.mArt[k] = k == 0 ? 2 : 1;
        record.mPhase[0][k] = 36.0;
        record.mPhase[3][k] = dauer[k];
        record.mPhase[7][k] = sum;
    }
    CWegZeitDat wz;
    wz.mStartZeit = 7.0;
    WegZeitDatFromGutRecord(wz, record);
    EXPECT_DOUBLE_EQ(wz.ZeitMinPos(), 0.0);
    EXPECT_DOUBLE_EQ(wz.ZeitMaxPos(), 4.0);
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_DOUBLE_EQ(wz.m_dZeitEnde[k], record.mPhase[7][k]) << k;
        EXPECT_DOUBLE_EQ(wz.mZeitPunkt[k + 1], record.mPhase[7][k]) << k;
    }
    double s = 0.0, v = 0.0, a = 0.0;
    int phase = -1;
    EXPECT_EQ(wz.WegGeschwRechnen(2.0, s, v, a, phase, 0), 1);
    EXPECT_EQ(phase, 1);
    EXPECT_NEAR(s, 10.0 * 2.0, 1e-9);
}

TEST_F(GutReaderTest, NonFiniteVehicleValuesKeepTheFieldDefaults)
{
    std::vector<BYTE> record = KfzRecord(412, 0, "Opel", std::numeric_limits<double>::quiet_NaN());
    const double infinity = std::numeric_limits<double>::infinity();
    const double minusInfinity = -infinity;
    const double zuladung = 80.0;
    std::memcpy(record.data() + 290, &infinity, 8);      // empty mass
    std::memcpy(record.data() + 338 + 8, &zuladung, 8);  // second load, a number
    std::memcpy(record.data() + 338, &minusInfinity, 8); // first load
    CKfzDaten kfz;
    kfz.mLaenge = 9.0; // a value from before is not kept either
    KfzDatenFromGutRecord(kfz, record.data());
    const CKfzDaten defaults;
    EXPECT_EQ(kfz.mHersteller, "Opel");
    EXPECT_EQ(kfz.mLaenge, defaults.mLaenge);
    EXPECT_EQ(kfz.mLeerMasse, defaults.mLeerMasse);
    EXPECT_EQ(kfz.mZuladung[0], defaults.mZuladung[0]);
    EXPECT_EQ(kfz.mZuladung[1], zuladung);
    EXPECT_EQ(kfz.mBreite, 0.0) << "a finite value is taken as it stands";
}

// A path-time record cut inside phase array 7: the bytes left over would read as 48 phases of kind 1 if the reads
// after the failed one went on.
std::vector<BYTE> CutWegZeitRecord()
{
    std::vector<BYTE> bytes = WegZeitRecord(1, 0, 0.0, 0.0, 0.0);
    bytes.resize(8 + 7 * 384);
    for (int i = 0; i < 48; ++i)
    {
        Put16(bytes, 1);
    }
    return bytes;
}

TEST_F(GutReaderTest, ACutPathTimeRecordReadsNothingAfterTheCut)
{
    std::vector<BYTE> bytes = CutWegZeitRecord();
    GutByteStream in(bytes.data(), bytes.size());
    TWegZeitDat record;
    record.Read(in);
    EXPECT_TRUE(in.Failed());
    for (int k = 0; k < TWegZeitDat::kPhasen; ++k)
    {
        ASSERT_EQ(record.mArt[k], 0) << k;
    }
    EXPECT_EQ(record.mKopfC, 0);
    EXPECT_EQ(record.mKopfD, 1);
    EXPECT_EQ(record.mKopfA, 5) << "the fields before the cut are read";

    CKesData data;
    ASSERT_TRUE(ReadGutBytes(data, "cut.gut", GutFile({{10201, 1, bytes}})));
    EXPECT_FALSE(data.WZDat(0).DatenVorhanden(-1));
}

TEST_F(GutReaderTest, AFailedReadFailsEveryLaterRead)
{
    const BYTE bytes[6] = {1, 0, 2, 0, 3, 0};
    GutByteStream in(bytes, sizeof bytes);
    int value = 0;
    double wide = 0.0;
    EXPECT_TRUE(in.ReadInt16(value));
    EXPECT_FALSE(in.Read(&wide, sizeof wide));
    EXPECT_FALSE(in.ReadInt16(value));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(in.Position(), 2u);
    EXPECT_TRUE(in.Failed());
}

} // namespace
