// Reading blocks of older versions and refusing damaged ones.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/work_camera.h"
#include "platform/basilo/version_tag.h"
#include "testing/desktop/stored_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace
{
constexpr LONG kSentinel = 0x5EA1;

// What an older program wrote. Positions are in the unit the version used (metres before 16).
struct OldRecord
{
    int kind = 3;
    int visible = 1;
    std::array<double, 3> pos{1.5, 2.5, 0.5};
    CString model = "\\Cube.mdl";
    std::array<int, 200> childFlags{};
    std::array<double, 3> scale{2, 3, 4};
    CString texture = "Holz.png";
};

struct OldScene
{
    int ambient = 70;
    double cameraX = 20;
    double cameraZ = 20;
    int oldCount = 8;
    int objectCount = 100;
    int vehicleCount = 16;
    std::array<OldRecord, 100> records;
    std::array<std::array<int, 100>, 16> member{};
    int cameraVehicle = 3;
    int lookAtVehicle = 4;
    int sunFromDate = 1;
};

void Ints(CArchive& ar, int n, int value = 777)
{
    for (int i = 0; i < n; ++i)
    {
        ar << static_cast<LONG>(value);
    }
}

void Doubles(CArchive& ar, int n, double value = 7.77)
{
    for (int i = 0; i < n; ++i)
    {
        ar << value;
    }
}

// The block of version v in the layout that each version wrote, followed by a sentinel that shows where the
// reader stopped.
std::vector<BYTE> OldBlock(int v, const OldScene& s)
{
    return TestSupport::Stored(
        [&](CArchive& ar)
        {
            PutVersion(ar, v);
            ar << LONG(81) << LONG(-40) << LONG(41) << LONG(0);
            if (v < 28)
            {
                Ints(ar, 2);
            }
            ar << LONG(1) << static_cast<LONG>(s.ambient);
            if (v < 26)
            {
                Ints(ar, v >= 11 ? 2 : 1);
            }
            ar << LONG(1) << LONG(0) << LONG(1) << LONG(0) << LONG(1);
            ar << 44.0 << s.cameraX << -30.0 << s.cameraZ << 90.0 << 1.0 << -10.0;
            if (v < 26)
            {
                ar << static_cast<LONG>(s.oldCount);
                for (int i = 0; i < std::min(s.oldCount, 8); ++i)
                {
                    Ints(ar, 2);
                    Doubles(ar, 3);
                    Ints(ar, 3);
                    if (v >= 7)
                    {
                        Ints(ar, 1);
                    }
                    if (v >= 7 && v < 19)
                    {
                        Ints(ar, 1);
                    }
                    Ints(ar, 1);
                }
            }
            ar << static_cast<LONG>(s.objectCount);
            for (int i = 0; i < std::min(s.objectCount, 100); ++i)
            {
                const OldRecord& r = s.records[static_cast<size_t>(i)];
                ar << static_cast<LONG>(r.kind) << static_cast<LONG>(r.visible);
                ar << r.pos[0] << r.pos[1] << r.pos[2] << 1.0 << 2.0 << 3.0;
                if (v >= 8)
                {
                    ar << 4.0 << 5.0;
                }
                ar << 6.0 << LONG(30) << LONG(55);
                if (v < 18)
                {
                    Ints(ar, 1);
                }
                ar << LONG(0x123456);
                if (v >= 4)
                {
                    ar << r.model;
                }
                if (v >= 5)
                {
                    Doubles(ar, 4, 5.5);
                    Ints(ar, 2, 12);
                }
                if (v >= 6)
                {
                    Doubles(ar, 3, 9.5);
                    Ints(ar, 1, 13);
                }
                if (v >= 8)
                {
                    const int n = v <= 9 ? 99 : (v <= 13 ? 199 : 200);
                    for (int k = 0; k < n; ++k)
                    {
                        ar << static_cast<LONG>(r.childFlags[static_cast<size_t>(k)]);
                    }
                }
                if (v >= 9)
                {
                    Doubles(ar, 4, 1.5);
                    Ints(ar, 2, 14);
                    if (v >= 12)
                    {
                        ar << r.scale[0] << r.scale[1] << r.scale[2];
                    }
                    if (v >= 16)
                    {
                        ar << r.texture;
                        if (v >= 25)
                        {
                            ar << BYTE(9);
                        }
                    }
                }
            }
            ar << static_cast<LONG>(s.vehicleCount);
            for (int j = 0; j < std::min(s.vehicleCount, 16); ++j)
            {
                if (v < 27)
                {
                    Doubles(ar, 4);
                    Ints(ar, 1);
                }
                if (v >= 2)
                {
                    ar << LONG(0);
                }
                if (v >= 3 && v <= 26)
                {
                    Doubles(ar, 3);
                }
                if (v >= 8)
                {
                    const int n = v <= 13 ? 99 : 100;
                    for (int k = 0; k < n; ++k)
                    {
                        ar << static_cast<LONG>(s.member[static_cast<size_t>(j)][static_cast<size_t>(k)]);
                    }
                }
                if (v >= 13 && v <= 26)
                {
                    Ints(ar, 4);
                }
                if (v >= 20 && v <= 25)
                {
                    Ints(ar, 4);
                }
            }
            if (v >= 15)
            {
                ar << static_cast<LONG>(s.cameraVehicle);
                if (v <= 17)
                {
                    Ints(ar, 1);
                }
            }
            if (v >= 21)
            {
                ar << static_cast<LONG>(s.lookAtVehicle) << LONG(1);
            }
            if (v >= 22)
            {
                ar << static_cast<LONG>(s.sunFromDate);
                if (s.sunFromDate != 0)
                {
                    ar << LONG(2010) << LONG(6) << LONG(21) << LONG(9) << LONG(30) << 16.5 << 48.25 << LONG(2)
                       << LONG(1);
                }
            }
            if (v >= 23)
            {
                for (int i = 0; i < 100; ++i)
                {
                    ar << LONG(21) << LONG(22);
                }
            }
            if (v >= 24)
            {
                ar << LONG(1);
            }
            ar << kSentinel;
        });
}

// Reads the block and the sentinel behind it; the sentinel shows that the reader stayed in step.
void ReadOld(C3D_Engine& e, const std::vector<BYTE>& bytes)
{
    TestSupport::Loaded(bytes,
                        [&](CArchive& ar)
                        {
                            e.Read(ar);
                            LONG sentinel = 0;
                            ar >> sentinel;
                            EXPECT_EQ(sentinel, kSentinel);
                        });
}

std::vector<BYTE> Written(C3D_Engine& e)
{
    return TestSupport::Stored([&](CArchive& ar) { e.Write(ar); });
}
} // namespace

TEST(C3D_EngineOldVersions, EveryVersionIsReadInStep)
{
    for (int v = 1; v <= C3D_Engine::kStoredVersion; ++v)
    {
        SCOPED_TRACE(v);
        OldScene s;
        s.records[2].childFlags[7] = 1;
        s.member[1][5] = 1;
        auto e = std::make_unique<C3D_Engine>();
        ReadOld(*e, OldBlock(v, s));
        EXPECT_EQ(e->SunIntensity, 81);
        EXPECT_EQ(e->DrawShadows, 1);
        EXPECT_EQ(e->CameraRotZ, 90.0);
        EXPECT_EQ(e->ObjectRecords[0].Kind, v >= 4 ? 3 : 4); // versions without model names count kinds from 0
        EXPECT_EQ(e->ObjectRecords[0].Colour, 0x123456);
        EXPECT_EQ(e->ObjectRecords[7].ParentIndex, v >= 8 ? 2 : 0);
        EXPECT_EQ(e->ObjectRecords[5].OwnerVehicle, v >= 8 ? 1 : 0);
        EXPECT_EQ(e->VehicleRecords[0].Active, v >= 2 ? 0 : 1);
        const std::array<double, 3> scale = v >= 12 ? std::array<double, 3>{2, 3, 4} : std::array<double, 3>{};
        EXPECT_EQ(e->ObjectRecords[0].Scale, scale);
        EXPECT_EQ(e->ObjectRecords[0].TextureFile, v >= 16 ? "Holz.png" : "");
        EXPECT_EQ(e->ObjectRecords[0].Detail, v >= 25 ? 9 : 0);
        EXPECT_EQ(e->CameraVehicle, v >= 15 ? 3 : 0);
        EXPECT_EQ(e->LookAtVehicle, v >= 21 ? 4 : 1);
        EXPECT_EQ(e->SunYear, v >= 22 ? 2010 : 2022);
        EXPECT_EQ(e->ObjectRecords[99].Value5, v >= 23 ? 22 : 0);
        EXPECT_EQ(e->DrawNightSky, v >= 24 ? 1 : 0);
    }
}

TEST(C3D_EngineOldVersions, AmbientBrightnessBelowSixtyIsRaisedBeforeVersion19)
{
    const struct
    {
        int version;
        int stored;
        int expected;
    } cases[] = {{18, 30, 60}, {18, 75, 75}, {19, 30, 30}, {28, 30, 30}};
    for (const auto& c : cases)
    {
        OldScene s;
        s.ambient = c.stored;
        auto e = std::make_unique<C3D_Engine>();
        ReadOld(*e, OldBlock(c.version, s));
        EXPECT_EQ(e->AmbientBrightness, c.expected) << c.version << " " << c.stored;
    }
}

TEST(C3D_EngineOldVersions, Version15CameraAndPositionsInMetres)
{
    OldScene s;
    s.records[3].pos = {1.5, -2.0, 0.25};
    auto e = std::make_unique<C3D_Engine>();
    ReadOld(*e, OldBlock(15, s));
    EXPECT_EQ(e->CameraX, 5.0);
    EXPECT_EQ(e->CameraZ, 0.0);
    EXPECT_EQ(e->CameraY, -30.0);
    EXPECT_EQ(WorkCameraX, 5.0);
    EXPECT_EQ(WorkCameraZ, 0.0);
    EXPECT_EQ(WorkCameraRotZ, 90.0);
    EXPECT_EQ(e->ObjectRecords[3].Pos, (std::array<double, 3>{150.0, -200.0, 25.0}));

    // From version 16 on positions are centimetres, from 19 on the camera is stored as it is.
    auto current = std::make_unique<C3D_Engine>();
    ReadOld(*current, OldBlock(19, s));
    EXPECT_EQ(current->CameraX, 20.0);
    EXPECT_EQ(current->ObjectRecords[3].Pos, (std::array<double, 3>{1.5, -2.0, 0.25}));
}

TEST(C3D_EngineOldVersions, FarPositionsAreReset)
{
    OldScene s;
    s.records[7].pos = {20000.0, 20000.0, 20000.0};
    s.records[8].pos = {200.5, 0.0, 0.0}; // metres before version 16: 20050 cm
    auto e = std::make_unique<C3D_Engine>();
    ReadOld(*e, OldBlock(20, s));
    EXPECT_EQ(e->ObjectRecords[7].Pos, (std::array<double, 3>{700.0, 0.0, 50.0}));
    ReadOld(*e, OldBlock(15, s));
    EXPECT_EQ(e->ObjectRecords[8].Pos[0], 800.0);
}

TEST(C3D_EngineOldVersions, ModelNamesOfVersion20AndBelowBecomePackages)
{
    const struct
    {
        int version;
        int index;
        const char* stored;
        const char* expected;
    } cases[] = {
        {20, 5, "\\Haus.mdl", "\\Haus.veskpkg"},
        {20, 5, "\\Standard3D/Haus.veskpkg", "\\Standard3D/Haus.veskpkg"},
        {20, 5, "\\Alt.x", "\\A.veskpkg"},                   // the last four characters give way, as for ".mdl"
        {20, 5, "a.b", ".veskpkg"},                          // shorter than four characters: all of it
        {20, 5, "\\Ordner.alt\\Baum", "\\Ordner.alt\\Baum"}, // text after the last dot is long: kept
        {20, 5, "\\OhnePunkt", "\\OhnePunkt"},               // no dot: not a model file name, kept
        {20, 91, "\\Haus.mdl", "\\Haus.veskpkg"},
        {20, 92, "\\Haus.mdl", ""},
        {20, 95, "\\Standard3D/Haus.veskpkg", ""},
        {21, 5, "\\Haus.mdl", "\\Haus.mdl"},
        {21, 95, "\\Haus.mdl", "\\Haus.mdl"},
    };
    for (const auto& c : cases)
    {
        OldScene s;
        s.records[static_cast<size_t>(c.index)].model = c.stored;
        auto e = std::make_unique<C3D_Engine>();
        ReadOld(*e, OldBlock(c.version, s));
        EXPECT_EQ(e->ObjectRecords[static_cast<size_t>(c.index)].ModelFile, c.expected)
            << c.version << " " << c.index << " " << c.stored;
    }
}

TEST(C3D_EngineOldVersions, EmptyModelOfKindZeroIsHidden)
{
    OldScene s;
    s.records[1].kind = 0;
    s.records[1].model = "";
    s.records[2].kind = 5;
    s.records[2].model = "";
    auto e = std::make_unique<C3D_Engine>();
    ReadOld(*e, OldBlock(28, s));
    EXPECT_EQ(e->ObjectRecords[1].Visible, 0);
    EXPECT_EQ(e->ObjectRecords[2].Visible, 1);
}

TEST(C3D_EngineOldVersions, ShortChildAndMemberTablesOfOlderVersions)
{
    OldScene s;
    s.records[3].childFlags[7] = 1;
    s.records[3].childFlags[98] = 1;
    s.records[3].childFlags[150] = 1;
    s.records[3].childFlags[199] = 1;
    s.member[2][4] = 1;
    s.member[2][98] = 1;
    s.member[2][99] = 1;
    const struct
    {
        int version;
        int lastChild;
        int lastMember;
    } cases[] = {{8, 98, 98}, {9, 98, 98}, {10, 150, 98}, {13, 150, 98}, {14, 199, 99}, {28, 199, 99}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        auto e = std::make_unique<C3D_Engine>();
        e->ObjectRecords[3].ChildFlags[199] = 5; // overwritten by 0 where the file holds fewer entries
        ReadOld(*e, OldBlock(c.version, s));
        const ObjectRecord& r = e->ObjectRecords[3];
        EXPECT_EQ(r.LastChild, c.lastChild);
        EXPECT_EQ(r.ChildFlags[199], c.version >= 14 ? 1 : 0);
        EXPECT_EQ(e->ObjectRecords[7].ParentIndex, 3);
        EXPECT_GE(r.LastChild, 7);
        EXPECT_EQ(e->VehicleRecords[2].LastMember, c.lastMember);
        EXPECT_EQ(e->ObjectRecords[4].OwnerVehicle, 2);
        EXPECT_GE(e->VehicleRecords[2].LastMember, 4);
    }
}

TEST(C3D_EngineOldVersions, SunBlockOnlyWhenComputedFromDate)
{
    OldScene s;
    s.sunFromDate = 0;
    auto e = std::make_unique<C3D_Engine>();
    e->SunYear = 1990;
    e->SunHour = 7;
    e->Latitude = 1.5;
    e->SunFromDate = 1;
    ReadOld(*e, OldBlock(22, s));
    EXPECT_EQ(e->SunFromDate, 0);
    EXPECT_EQ(e->SunYear, 1990);
    EXPECT_EQ(e->SunHour, 7);
    EXPECT_EQ(e->Latitude, 1.5);
}

TEST(C3D_EngineDamage, RefusedBlocksLeaveTheSceneAsItWas)
{
    const auto valid = []
    {
        OldScene s;
        return s;
    };
    const struct
    {
        const char* what;
        int version;
        void (*change)(OldScene&);
    } cases[] = {
        {"more objects than the table", 28, [](OldScene& s) { s.objectCount = 101; }},
        {"negative object count", 28, [](OldScene& s) { s.objectCount = -1; }},
        {"more vehicles than the table", 28, [](OldScene& s) { s.vehicleCount = 17; }},
        {"negative vehicle count", 28, [](OldScene& s) { s.vehicleCount = -5; }},
        {"more old entries than the table", 25, [](OldScene& s) { s.oldCount = 9; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        OldScene s = valid();
        c.change(s);
        auto e = std::make_unique<C3D_Engine>();
        e->CameraX = 99.0;
        WorkCameraX = -1.0;
        const std::vector<BYTE> before = Written(*e);
        const int cause = TestSupport::ArchiveCause(
            [&] { TestSupport::Loaded(OldBlock(c.version, s), [&](CArchive& ar) { e->Read(ar); }); });
        EXPECT_EQ(cause, CArchiveException::badSchema);
        EXPECT_EQ(Written(*e), before);
        EXPECT_EQ(WorkCameraX, -1.0);
    }
}

TEST(C3D_EngineDamage, CameraVehiclesOfNoneReadBackAndOthersBecomeNone)
{
    const struct
    {
        const char* what;
        int version;
        int cameraVehicle;
        int lookAtVehicle;
        int expectedCamera;
        int expectedLookAt;
    } cases[] = {
        {"none as the camera dialog stores it", 28, -1, -1, -1, -1},
        {"vehicles 0 and 15", 28, 0, 15, 0, 15},
        {"beyond 15", 28, 16, 99, -1, -1},
        {"below -1", 21, -7, INT32_MIN, -1, -1},
        {"none in a version-15 file", 15, -1, 4, -1, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        OldScene s;
        s.cameraVehicle = c.cameraVehicle;
        s.lookAtVehicle = c.lookAtVehicle;
        auto e = std::make_unique<C3D_Engine>();
        const std::vector<BYTE> bytes = OldBlock(c.version, s);
        LONG sentinel = 0;
        TestSupport::Loaded(bytes,
                            [&](CArchive& ar)
                            {
                                e->Read(ar);
                                ar >> sentinel;
                            });
        EXPECT_EQ(sentinel, kSentinel) << "the rest of the block is read in step";
        EXPECT_EQ(e->CameraVehicle, c.expectedCamera);
        EXPECT_EQ(e->LookAtVehicle, c.expectedLookAt);
    }

    // What the program writes it reads back.
    auto written = std::make_unique<C3D_Engine>();
    written->CameraVehicle = -1;
    written->LookAtVehicle = -1;
    auto read = std::make_unique<C3D_Engine>();
    TestSupport::Loaded(Written(*written), [&](CArchive& ar) { read->Read(ar); });
    EXPECT_EQ(read->CameraVehicle, -1);
    EXPECT_EQ(read->LookAtVehicle, -1);
}

TEST(C3D_EngineDamage, UnknownVersionTagsAreRefused)
{
    for (int version : {0, 29, 1000})
    {
        auto e = std::make_unique<C3D_Engine>();
        std::vector<BYTE> bytes = TestSupport::Stored([&](CArchive& ar) { e->Write(ar); });
        bytes[2] = static_cast<BYTE>(version & 0xFF);
        bytes[3] = static_cast<BYTE>(version >> 8);
        e->SunIntensity = 3;
        EXPECT_EQ(TestSupport::ArchiveCause([&] { TestSupport::Loaded(bytes, [&](CArchive& ar) { e->Read(ar); }); }),
                  CArchiveException::badSchema)
            << version;
        EXPECT_EQ(e->SunIntensity, 3);
    }
}

TEST(C3D_EngineDamage, CutBlocksEndTheReadAndLeaveTheSceneAsItWas)
{
    auto source = std::make_unique<C3D_Engine>();
    source->SunFromDate = 1;
    source->ObjectRecords[0].ModelFile = "\\Standard3D/Baum.veskpkg";
    source->ObjectRecords[99].TextureFile = "Bild.png";
    const std::vector<BYTE> bytes = Written(*source);

    auto e = std::make_unique<C3D_Engine>();
    e->SunIntensity = 1;
    e->ObjectRecords[0].Kind = 42;
    const std::vector<BYTE> before = Written(*e);
    // Cuts inside the header, inside the first string, at every 997th byte and just before the end.
    std::vector<size_t> cuts = {0, 1, 3, 4, 50, 104, 108, 190, 200};
    for (size_t cut = 997; cut < bytes.size(); cut += 997)
    {
        cuts.push_back(cut);
    }
    cuts.push_back(bytes.size() - 1);
    for (size_t cut : cuts)
    {
        const std::vector<BYTE> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ(TestSupport::ArchiveCause([&] { TestSupport::Loaded(part, [&](CArchive& ar) { e->Read(ar); }); }),
                  CArchiveException::endOfFile)
            << cut;
    }
    EXPECT_EQ(Written(*e), before);
}
