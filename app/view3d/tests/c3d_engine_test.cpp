#include "app/view3d/c3d_engine.h"
#include "app/view3d/c3d_licht.h"
#include "app/view3d/work_camera.h"
#include "platform/basilo/version_tag.h"
#include "platform/kesmv/mv_object.h"
#include "testing/desktop/stored_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
// Kind codes of the 3D objects, cycled through the stored records.
constexpr int kKinds[] = {2,  3,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 24, 26, 27, 28, 29, 30, 31, 32,
                          33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 46, 47, 48, 49, 51, 53, 56, 57, 58, 59, 60, 61};

std::vector<BYTE> Serialized(C3D_Engine& e)
{
    return TestSupport::Stored([&](CArchive& ar) { e.Serialize(ar); });
}

void ReadInto(C3D_Engine& e, const std::vector<BYTE>& bytes)
{
    TestSupport::Loaded(bytes, [&](CArchive& ar) { e.Serialize(ar); });
}

// Every stored member set to a value that differs from its default and from record to record.
void FillStored(C3D_Engine& e)
{
    e.SunIntensity = 33;
    e.SunAzimuth = -123;
    e.SunElevation = -12;
    e.DrawSky = 0;
    e.DrawShadows = 1;
    e.AmbientBrightness = 17;
    e.CameraPreset = {1, 2, 3, 4};
    e.CameraOnVehicle = 1;
    e.CameraLookAtVehicle = 1;
    e.ViewAngle = 37.5;
    e.CameraX = 1.25;
    e.CameraY = -2.5;
    e.CameraZ = 3.75;
    e.CameraRotX = 4.5;
    e.CameraRotY = -5.5;
    e.CameraRotZ = 6.5;
    e.CameraVehicle = 7;
    e.LookAtVehicle = 11;
    e.SunFromDate = 1;
    e.SunYear = 1999;
    e.SunMonth = 7;
    e.SunDay = 23;
    e.SunHour = 18;
    e.SunMinute = 45;
    e.Longitude = -71.5;
    e.Latitude = -33.25;
    e.TimeZone = -4;
    e.DaylightSaving = 1;
    e.DrawNightSky = 1;
    for (int i = 0; i < C3D_Engine::kStoredObjects; ++i)
    {
        ObjectRecord& r = e.ObjectRecords[static_cast<size_t>(i)];
        const double d = i + 0.5;
        r.Kind = kKinds[static_cast<size_t>(i) % std::size(kKinds)];
        r.Visible = 1;
        r.Pos = {10 * d, -3 * d, d};
        r.SizeX = d + 0.125;
        r.SizeY = d + 0.25;
        r.SizeZ = d + 0.375;
        r.Roll = -d;
        r.Pitch = 2 * d;
        r.Yaw = -3 * d;
        r.Ambient = 10 + i;
        r.Brightness = 90 - i % 80;
        r.Colour = 0x010203 * (i + 1);
        r.ModelFile.Format("\\Standard3D/Objekt%d.veskpkg", i);
        r.LightParam1 = d + 1;
        r.LightParam2 = d + 2;
        r.LightParam3 = d + 3;
        r.LightParam4 = d + 4;
        r.LightParam5 = d + 5;
        r.LightParam6 = d + 6;
        r.LightParam7 = d + 7;
        r.LightParam8 = d + 8;
        r.LightParam9 = d + 9;
        r.LightParam10 = d + 10;
        r.LightParam11 = d + 11;
        r.Value1 = i + 1;
        r.Value2 = i + 2;
        r.Value3 = i + 3;
        r.Value4 = -i - 4;
        r.Value5 = -i - 5;
        r.Colour2 = 0xFF0000 - i;
        r.Tag = 1000 + i;
        r.Scale = {1.5 + i, 2.5 + i, 3.5 + i};
        r.TextureFile.Format("Bilder/Schild %d.png", i);
        r.Detail = static_cast<BYTE>(200 + i % 50);
        r.ChildFlags = {};
        if (i % 3 == 0 && i + 1 < ObjectRecord::kRecords)
        {
            r.ChildFlags[static_cast<size_t>(i + 1)] = 1;
        }
        if (i % 5 == 0)
        {
            r.ChildFlags[static_cast<size_t>(150 + i % 50)] = 1; // a child beyond the stored records
        }
        r.ChildFlags[static_cast<size_t>((i + 7) % 200)] = 2; // kept, but no child link
    }
    for (int j = 0; j < C3D_Engine::kVehicles; ++j)
    {
        VehicleRecord& v = e.VehicleRecords[static_cast<size_t>(j)];
        v.Active = j % 2;
        v.ObjectMember = {};
        v.ObjectMember[static_cast<size_t>(j * 6)] = 1;
        v.ObjectMember[static_cast<size_t>(99 - j)] = j % 3 == 0 ? 1 : 0;
        v.ObjectMember[50] = 2;
    }
}

void ExpectStoredRecordEq(const ObjectRecord& a, const ObjectRecord& b)
{
    EXPECT_EQ(a.Kind, b.Kind);
    EXPECT_EQ(a.Visible, b.Visible);
    EXPECT_EQ(a.Pos, b.Pos);
    EXPECT_EQ(a.SizeX, b.SizeX);
    EXPECT_EQ(a.SizeY, b.SizeY);
    EXPECT_EQ(a.SizeZ, b.SizeZ);
    EXPECT_EQ(a.Roll, b.Roll);
    EXPECT_EQ(a.Pitch, b.Pitch);
    EXPECT_EQ(a.Yaw, b.Yaw);
    EXPECT_EQ(a.Ambient, b.Ambient);
    EXPECT_EQ(a.Brightness, b.Brightness);
    EXPECT_EQ(a.Colour, b.Colour);
    EXPECT_EQ(a.ModelFile, b.ModelFile);
    EXPECT_EQ(a.LightParam1, b.LightParam1);
    EXPECT_EQ(a.LightParam2, b.LightParam2);
    EXPECT_EQ(a.LightParam3, b.LightParam3);
    EXPECT_EQ(a.LightParam4, b.LightParam4);
    EXPECT_EQ(a.LightParam5, b.LightParam5);
    EXPECT_EQ(a.LightParam6, b.LightParam6);
    EXPECT_EQ(a.LightParam7, b.LightParam7);
    EXPECT_EQ(a.LightParam8, b.LightParam8);
    EXPECT_EQ(a.LightParam9, b.LightParam9);
    EXPECT_EQ(a.LightParam10, b.LightParam10);
    EXPECT_EQ(a.LightParam11, b.LightParam11);
    EXPECT_EQ(a.Value1, b.Value1);
    EXPECT_EQ(a.Value2, b.Value2);
    EXPECT_EQ(a.Value3, b.Value3);
    EXPECT_EQ(a.Value4, b.Value4);
    EXPECT_EQ(a.Value5, b.Value5);
    EXPECT_EQ(a.Colour2, b.Colour2);
    EXPECT_EQ(a.Tag, b.Tag);
    EXPECT_EQ(a.TextureFile, b.TextureFile);
    EXPECT_EQ(a.ChildFlags, b.ChildFlags);
    EXPECT_EQ(a.Detail, b.Detail);
}
} // namespace

TEST(C3D_Engine, NewSceneHoldsTheDefaultsOfANewDocument)
{
    auto e = std::make_unique<C3D_Engine>();
    const struct
    {
        const char* name;
        double actual;
        double expected;
    } cases[] = {
        {"CameraOnVehicle", double(e->CameraOnVehicle), 0},
        {"CameraLookAtVehicle", double(e->CameraLookAtVehicle), 0},
        {"CameraX", e->CameraX, 15.0},
        {"CameraZ", e->CameraZ, 20.0},
        {"CameraY", e->CameraY, -50.0},
        {"CameraRotZ", e->CameraRotZ, 105.0},
        {"CameraRotX", e->CameraRotX, 0.0},
        {"CameraRotY", e->CameraRotY, -20.0},
        {"CameraVehicle", double(e->CameraVehicle), 0},
        {"LookAtVehicle", double(e->LookAtVehicle), 1},
        {"ViewAngle", e->ViewAngle, 50.0},
        {"EngineIdle", double(e->EngineIdle), 1},
        {"SunAzimuth", double(e->SunAzimuth), -45},
        {"SunElevation", double(e->SunElevation), 40},
        {"SunIntensity", double(e->SunIntensity), 80},
        {"AmbientBrightness", double(e->AmbientBrightness), 60},
        {"DrawSky", double(e->DrawSky), 1},
        {"DrawNightSky", double(e->DrawNightSky), 0},
        {"DrawShadows", double(e->DrawShadows), 0},
        {"SunFromDate", double(e->SunFromDate), 0},
        {"SunYear", double(e->SunYear), 2022},
        {"SunMonth", double(e->SunMonth), 1},
        {"SunDay", double(e->SunDay), 1},
        {"SunHour", double(e->SunHour), 12},
        {"SunMinute", double(e->SunMinute), 0},
        {"Longitude", e->Longitude, 13.0},
        {"Latitude", e->Latitude, 44.0},
        {"TimeZone", double(e->TimeZone), 1},
        {"DaylightSaving", double(e->DaylightSaving), 0},
        {"ShowNorth", double(e->ShowNorth), 0},
        {"NorthCrossX", e->NorthCrossX, 10.0},
        {"NorthCrossY", e->NorthCrossY, 10.0},
        {"NorthRotation", e->NorthRotation, 0.0},
        {"SunDialogValue1", double(e->SunDialogValue1), 0},
        {"SunDialogValue2", double(e->SunDialogValue2), 0},
        {"ShowSunIn2D", double(e->ShowSunIn2D), 0},
        {"NextObjectID", double(e->NextObjectID), 0},
        {"RetryPlacement", double(e->RetryPlacement), 0},
        {"AdapterIndex", double(e->AdapterIndex), 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
    EXPECT_EQ(e->CameraPreset, (std::array<int, 4>{}));
    EXPECT_EQ(e->CameraVehiclePose, (std::array<double, 6>{}));
    EXPECT_EQ(e->VehicleItemsBuilt, (std::array<int, 16>{}));
    EXPECT_EQ(e->Compass, nullptr);
    EXPECT_EQ(e->SunObject2D, nullptr);
    EXPECT_EQ(e->View, nullptr);
    EXPECT_EQ(e->Host, nullptr);
    EXPECT_EQ(e->Direct3D, nullptr);
    EXPECT_TRUE(e->Objects.empty());
    EXPECT_STREQ(e->AdapterDriver, "");
    EXPECT_STREQ(e->Anisotropic, "");
    for (const CString* path :
         {&e->CurrentModelPath, &e->CurrentTrailerModelPath, &e->CurrentDrawbarModelPath, &e->CurrentWheelModelPath,
          &e->WheelModelPath, &e->Trailer1WheelModelPath, &e->Trailer2WheelModelPath})
    {
        EXPECT_TRUE(path->IsEmpty());
    }
    const auto noItems = [](const auto& table)
    { return std::all_of(table.begin(), table.end(), [](const ItemData* item) { return item == nullptr; }); };
    for (const auto* table : {&e->BodyItems, &e->Trailer1Items, &e->Trailer2Items, &e->Drawbar1Items, &e->Drawbar2Items,
                              &e->BrakeLampItems1, &e->BrakeLampItems2, &e->SignalItemsB1, &e->SignalItemsB2,
                              &e->SignalItemsA1, &e->SignalItemsA2})
    {
        EXPECT_TRUE(noItems(*table));
    }
    for (const auto* table : {&e->WheelItems, &e->Trailer1WheelItems, &e->Trailer2WheelItems})
    {
        EXPECT_TRUE(noItems(*table));
    }
    for (int j = 0; j < C3D_Engine::kVehicles; ++j)
    {
        const auto n = static_cast<size_t>(j);
        EXPECT_EQ(e->VehicleRecords[n].Active, 1);
        EXPECT_EQ(e->VehicleRecords[n].VehicleKind, 0);
        EXPECT_EQ(e->VehicleRecords[n].LastMember, -1);
        EXPECT_EQ(e->VehicleRecords[n].ObjectMember, (std::array<int, 100>{}));
        for (const VehicleRecord* body : {&e->Trailer1PartRecords[n], &e->Trailer2Records[n]})
        {
            EXPECT_EQ(body->Active, 1);
            EXPECT_EQ(body->VehicleKind, 2);
        }
        EXPECT_TRUE(e->VehicleModelPath[n].IsEmpty());
    }
    for (const ObjectRecord& r : e->ObjectRecords)
    {
        EXPECT_EQ(r.Kind, 0);
        EXPECT_TRUE(r.ModelFile.IsEmpty());
    }

    // Written and read back into a scene that holds other values, the defaults come back.
    const std::vector<BYTE> bytes = Serialized(*e);
    auto other = std::make_unique<C3D_Engine>();
    FillStored(*other);
    ReadInto(*other, bytes);
    EXPECT_EQ(Serialized(*other), bytes);
    EXPECT_EQ(other->CameraRotZ, 105.0);
    EXPECT_EQ(other->SunFromDate, 0);
}

TEST(C3D_Engine, EveryStoredMemberComesBackFieldByField)
{
    auto source = std::make_unique<C3D_Engine>();
    FillStored(*source);
    const std::vector<BYTE> bytes = Serialized(*source);

    auto target = std::make_unique<C3D_Engine>();
    // Members that the file does not hold keep what the target had.
    for (ObjectRecord& r : target->ObjectRecords)
    {
        r.NativeSizeX = 7;
        r.Name = "bleibt";
        r.ParentIndex = -9;
        r.OwnerVehicle = -9;
    }
    target->ObjectRecords[150].Kind = 77;
    target->CameraVehiclePose = {1, 2, 3, 4, 5, 6};
    target->NorthRotation = 12.5;
    target->SunYear = 1;
    ReadInto(*target, bytes);

    EXPECT_EQ(target->SunIntensity, 33);
    EXPECT_EQ(target->SunAzimuth, -123);
    EXPECT_EQ(target->SunElevation, -12);
    EXPECT_EQ(target->DrawSky, 0);
    EXPECT_EQ(target->DrawShadows, 1);
    EXPECT_EQ(target->AmbientBrightness, 17);
    EXPECT_EQ(target->CameraPreset, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(target->CameraOnVehicle, 1);
    EXPECT_EQ(target->CameraLookAtVehicle, 1);
    EXPECT_EQ(target->ViewAngle, 37.5);
    EXPECT_EQ(target->CameraX, 1.25);
    EXPECT_EQ(target->CameraY, -2.5);
    EXPECT_EQ(target->CameraZ, 3.75);
    EXPECT_EQ(target->CameraRotX, 4.5);
    EXPECT_EQ(target->CameraRotY, -5.5);
    EXPECT_EQ(target->CameraRotZ, 6.5);
    EXPECT_EQ(target->CameraVehicle, 7);
    EXPECT_EQ(target->LookAtVehicle, 11);
    EXPECT_EQ(target->SunFromDate, 1);
    EXPECT_EQ(target->SunYear, 1999);
    EXPECT_EQ(target->SunMonth, 7);
    EXPECT_EQ(target->SunDay, 23);
    EXPECT_EQ(target->SunHour, 18);
    EXPECT_EQ(target->SunMinute, 45);
    EXPECT_EQ(target->Longitude, -71.5);
    EXPECT_EQ(target->Latitude, -33.25);
    EXPECT_EQ(target->TimeZone, -4);
    EXPECT_EQ(target->DaylightSaving, 1);
    EXPECT_EQ(target->DrawNightSky, 1);
    EXPECT_EQ(WorkCameraX, 1.25);
    EXPECT_EQ(WorkCameraY, -2.5);
    EXPECT_EQ(WorkCameraZ, 3.75);
    EXPECT_EQ(WorkCameraRotX, 4.5);
    EXPECT_EQ(WorkCameraRotY, -5.5);
    EXPECT_EQ(WorkCameraRotZ, 6.5);
    EXPECT_EQ(target->CameraVehiclePose, (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(target->NorthRotation, 12.5);

    // The child and membership links, derived independently of the reader.
    std::array<int, 200> parent;
    parent.fill(-9);
    std::array<int, 200> owner;
    owner.fill(-9);
    for (int i = 0; i < C3D_Engine::kStoredObjects; ++i)
    {
        const ObjectRecord& s = source->ObjectRecords[static_cast<size_t>(i)];
        int last = -1;
        for (int k = 0; k < 200; ++k)
        {
            if (s.ChildFlags[static_cast<size_t>(k)] == 1)
            {
                parent[static_cast<size_t>(k)] = i;
                last = k;
            }
        }
        EXPECT_EQ(target->ObjectRecords[static_cast<size_t>(i)].LastChild, last) << i;
    }
    for (int j = 0; j < C3D_Engine::kVehicles; ++j)
    {
        const VehicleRecord& s = source->VehicleRecords[static_cast<size_t>(j)];
        const VehicleRecord& t = target->VehicleRecords[static_cast<size_t>(j)];
        EXPECT_EQ(t.Active, s.Active);
        EXPECT_EQ(t.ObjectMember, s.ObjectMember);
        int last = -1;
        for (int k = 0; k < 100; ++k)
        {
            if (s.ObjectMember[static_cast<size_t>(k)] == 1)
            {
                owner[static_cast<size_t>(k)] = j;
                last = k;
            }
        }
        EXPECT_EQ(t.LastMember, last) << j;
    }

    for (int i = 0; i < ObjectRecord::kRecords; ++i)
    {
        SCOPED_TRACE(i);
        const ObjectRecord& t = target->ObjectRecords[static_cast<size_t>(i)];
        EXPECT_EQ(t.ParentIndex, parent[static_cast<size_t>(i)]);
        EXPECT_EQ(t.OwnerVehicle, owner[static_cast<size_t>(i)]);
        EXPECT_EQ(t.NativeSizeX, 7);
        EXPECT_EQ(t.Name, "bleibt");
        if (i >= C3D_Engine::kStoredObjects)
        {
            EXPECT_EQ(t.Kind, i == 150 ? 77 : 0);
            continue;
        }
        ObjectRecord expected = source->ObjectRecords[static_cast<size_t>(i)];
        if (expected.Kind == 11)
        {
            expected.Scale = {1.0, 1.0, 1.0}; // a tree's scale comes from its size
        }
        ExpectStoredRecordEq(t, expected);
        EXPECT_EQ(t.Scale, expected.Scale);
    }

    // A scene read and written again gives the same bytes but for the trees' scales.
    for (ObjectRecord& r : source->ObjectRecords)
    {
        if (r.Kind == 11)
        {
            r.Scale = {1.0, 1.0, 1.0};
        }
    }
    EXPECT_EQ(Serialized(*target), Serialized(*source));
}

TEST(C3D_Engine, ReadingRulesOfTheCurrentVersion)
{
    auto source = std::make_unique<C3D_Engine>();
    ObjectRecord& far = source->ObjectRecords[4];
    far.Pos = {20000.0, 20000.0, 20000.0};
    far.ModelFile = "\\Cube.mdl";
    ObjectRecord& hidden = source->ObjectRecords[5];
    hidden.Kind = 0;
    hidden.Visible = 1; // nothing to show: no model and kind 0
    ObjectRecord& kept = source->ObjectRecords[6];
    kept.Kind = 3;
    kept.Visible = 1;
    kept.Pos = {10000.0, -20000.0, 10000.0};
    source->SunFromDate = 0;
    source->SunYear = 1980; // not written without the sun block

    auto target = std::make_unique<C3D_Engine>();
    target->SunYear = 2001;
    target->Longitude = 5.5;
    ReadInto(*target, Serialized(*source));
    EXPECT_EQ(target->ObjectRecords[4].Pos, (std::array<double, 3>{400.0, 0.0, 50.0}));
    EXPECT_EQ(target->ObjectRecords[4].ModelFile, "\\Cube.mdl"); // the current version keeps model names
    EXPECT_EQ(target->ObjectRecords[5].Visible, 0);
    EXPECT_EQ(target->ObjectRecords[6].Visible, 1);
    EXPECT_EQ(target->ObjectRecords[6].Pos, (std::array<double, 3>{10000.0, -20000.0, 10000.0}));
    EXPECT_EQ(target->SunYear, 2001);
    EXPECT_EQ(target->Longitude, 5.5);
}

TEST(C3D_Engine, InitDefaultsResetsTheSceneButKeepsTheNorthRotationAndTheStoredTable)
{
    auto e = std::make_unique<C3D_Engine>();
    FillStored(*e);
    e->ShowNorth = 1;
    e->NorthCrossX = 3;
    e->NorthRotation = 33.0;
    e->EngineIdle = 0;
    e->RetryPlacement = 1;
    e->VehicleItemsBuilt[3] = 1;
    e->VehicleWheels[35].Values = {1, 2, 3, 4};
    e->VehicleWheels[35].Pos = {5, 6, 7};
    e->Trailer2Records[2].VehicleKind = 9;
    e->Objects.push_back(std::make_unique<C3D_Object>(1, e.get(), 3));
    e->Objects.push_back(nullptr);
    e->Objects.push_back(std::make_unique<C3D_Object>(2, e.get(), 11));
    e->NextObjectID = 2;

    e->InitDefaults();
    auto fresh = std::make_unique<C3D_Engine>();
    EXPECT_EQ(e->CameraX, 15.0);
    EXPECT_EQ(e->SunIntensity, 80);
    EXPECT_EQ(e->SunFromDate, 0);
    EXPECT_EQ(e->ShowNorth, 0);
    EXPECT_EQ(e->NorthCrossX, 10.0);
    EXPECT_EQ(e->NorthRotation, 33.0);
    EXPECT_EQ(e->EngineIdle, 1);
    EXPECT_EQ(e->RetryPlacement, 0);
    EXPECT_EQ(e->VehicleItemsBuilt[3], 0);
    EXPECT_EQ(e->VehicleWheels[35].Values, (std::array<double, 4>{}));
    EXPECT_EQ(e->VehicleWheels[35].Pos, (std::array<double, 3>{5, 6, 7}));
    EXPECT_EQ(e->Trailer2Records[2].VehicleKind, 2);
    EXPECT_EQ(e->VehicleRecords[0].Active, 1);
    EXPECT_EQ(e->VehicleRecords[0].ObjectMember, (std::array<int, 100>{}));
    EXPECT_TRUE(e->Objects.empty());
    EXPECT_EQ(e->NextObjectID, 2); // only a rebuild of the 3D objects starts the IDs over
    // The stored object table is not part of the defaults; a new document writes what was read last.
    EXPECT_EQ(e->ObjectRecords[10].Tag, 1010);
}

TEST(C3D_Engine, RunTimeClassCreatesAScene)
{
    const CRuntimeClass* cls = C3D_Engine::GetThisClass();
    ASSERT_NE(cls, nullptr);
    EXPECT_STREQ(cls->m_lpszClassName, "C3D_Engine");
    EXPECT_TRUE(cls->IsDerivedFrom(RUNTIME_CLASS(CKesBaseDat)));
    std::unique_ptr<CObject> made(cls->CreateObject());
    ASSERT_NE(made, nullptr);
    auto* scene = dynamic_cast<C3D_Engine*>(made.get());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetRuntimeClass(), cls);
    EXPECT_EQ(scene->ViewAngle, 50.0);
}

TEST(C3D_Object, ConstructorsTakeTheirDefaultsFromKindOrParent)
{
    C3D_Engine* owner = reinterpret_cast<C3D_Engine*>(0x1000);
    C3D_Object plain(7, owner, 41);
    EXPECT_EQ(plain.Kind, 41);
    EXPECT_EQ(plain.ID, 7);
    EXPECT_EQ(plain.Engine, owner);
    EXPECT_EQ(plain.Pos, (std::array<double, 3>{700.0, 0.0, 0.0}));
    EXPECT_EQ(plain.Parent, nullptr);
    EXPECT_EQ(plain.Doc, nullptr);
    EXPECT_EQ(plain.VehicleIndex, -1);
    EXPECT_EQ(plain.Ambient, 40);
    EXPECT_EQ(plain.Brightness, 50);
    EXPECT_EQ(plain.Visible, 0);
    EXPECT_EQ(plain.SizeX, 10);
    EXPECT_EQ(plain.NativeSizeZ, 10);
    EXPECT_EQ(plain.Scale, (std::array<double, 3>{1, 1, 1}));
    EXPECT_EQ(plain.Colour, 0x7D7D7D);
    EXPECT_EQ(plain.Item, nullptr);
    EXPECT_EQ(plain.Obj2D, nullptr);

    plain.Pos = {1, 2, 3};
    plain.Visible = 1;
    plain.Doc = reinterpret_cast<CKesData*>(0x2000);
    C3D_Object part(&plain, 8, owner);
    EXPECT_EQ(part.Kind, 1);
    EXPECT_EQ(part.Parent, &plain);
    EXPECT_EQ(part.Pos, plain.Pos);
    EXPECT_EQ(part.Visible, 1);
    EXPECT_EQ(part.Doc, plain.Doc);

    C3D_Object orphan(static_cast<C3D_Object*>(nullptr), 9, owner);
    EXPECT_EQ(orphan.Kind, 1);
    EXPECT_EQ(orphan.Pos, (std::array<double, 3>{900.0, 0.0, 0.0}));

    C3D_Licht light(&plain, 10, owner);
    EXPECT_EQ(light.Parent, &plain);
    EXPECT_EQ(light.LightRange, 10.0);
    EXPECT_EQ(light.LightType, 0);
    EXPECT_EQ(light.LightDirection, (std::array<double, 3>{}));
    EXPECT_EQ(light.LightSpread, 1.0);
    EXPECT_EQ(light.LightHandle, nullptr);
}

namespace
{
// A 2D object with a height of its own, as the later scene objects have.
class TallObject : public CMvObject
{
public:
    using CMvObject::CMvObject;
    double GetHeightValue() const override { return 3.0; }
};
} // namespace

TEST(C3D_Object, AnObjectOfA2DObjectStandsAtItsCentreAndTakesItsNameVisibilityAndData)
{
    C3D_Engine* owner = reinterpret_cast<C3D_Engine*>(0x1000);
    CKesData* data = reinterpret_cast<CKesData*>(0x2000);
    CMvObject group(data, "Gruppe");
    group.SetOrigin(MvPoint{10.0, 0.0});
    TallObject tree(data, "Baum");
    ASSERT_TRUE(tree.SetParent(&group));
    tree.SetOrigin(MvPoint{1.5, -2.0});
    tree.SetShowIn3D(true);

    C3D_Object object(&tree, 12, owner);
    EXPECT_EQ(object.Kind, 1);
    EXPECT_EQ(object.ID, 12);
    EXPECT_EQ(object.Pos, (std::array<double, 3>{1150.0, -200.0, 150.0}));
    EXPECT_EQ(object.Visible, 1);
    EXPECT_EQ(object.Name, "Baum");
    EXPECT_EQ(object.Doc, data);
    EXPECT_EQ(object.Obj2D, &tree);
    EXPECT_EQ(object.Parent, nullptr);
    EXPECT_EQ(tree.GetID_3D(), 12);

    CMvObject flat(data, "Fläche");
    C3D_Object hidden(&flat, 13, owner);
    EXPECT_EQ(hidden.Visible, 0);
    EXPECT_EQ(hidden.Pos, (std::array<double, 3>{}));

    C3D_Object none(static_cast<CMvObject*>(nullptr), 14, owner);
    EXPECT_EQ(none.Pos, (std::array<double, 3>{1400.0, 0.0, 0.0}));
    EXPECT_EQ(none.Obj2D, nullptr);
    EXPECT_EQ(none.Name, "");
}
