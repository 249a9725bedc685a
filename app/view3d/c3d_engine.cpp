#include "app/view3d/c3d_engine.h"

#include "app/view3d/c3d_vesk.h"
#include "app/view3d/c3d_view.h"
#include "app/view3d/work_camera.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/version_tag.h"
#include "platform/mfc/archive.h"
#include "platform/plog/log.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>

IMPLEMENT_DYNCREATE(C3D_Engine, CKesBaseDat)

// Everything that reading the stored form may change. A read fills a copy and the scene object takes it over only
// when the whole block was read, so a damaged block leaves the scene as it was. Named, as the scene's stored copy
// holds one.
struct C3DEngineStoredState
{
    int SunIntensity;
    int SunAzimuth;
    int SunElevation;
    int DrawSky;
    int DrawShadows;
    int AmbientBrightness;
    std::array<int, 4> CameraPreset;
    int CameraOnVehicle;
    double ViewAngle;
    double CameraX;
    double CameraY;
    double CameraZ;
    double CameraRotZ;
    double CameraRotX;
    double CameraRotY;
    std::array<ObjectRecord, ObjectRecord::kRecords> ObjectRecords;
    std::array<VehicleRecord, C3D_Engine::kVehicles> VehicleRecords;
    int CameraVehicle;
    int LookAtVehicle;
    int CameraLookAtVehicle;
    int SunFromDate;
    int SunYear;
    int SunMonth;
    int SunDay;
    int SunHour;
    int SunMinute;
    double Longitude;
    double Latitude;
    int TimeZone;
    int DaylightSaving;
    int DrawNightSky;
};

namespace
{
template <class From, class To> void CopyStored(const From& f, To& t)
{
    t.SunIntensity = f.SunIntensity;
    t.SunAzimuth = f.SunAzimuth;
    t.SunElevation = f.SunElevation;
    t.DrawSky = f.DrawSky;
    t.DrawShadows = f.DrawShadows;
    t.AmbientBrightness = f.AmbientBrightness;
    t.CameraPreset = f.CameraPreset;
    t.CameraOnVehicle = f.CameraOnVehicle;
    t.ViewAngle = f.ViewAngle;
    t.CameraX = f.CameraX;
    t.CameraY = f.CameraY;
    t.CameraZ = f.CameraZ;
    t.CameraRotZ = f.CameraRotZ;
    t.CameraRotX = f.CameraRotX;
    t.CameraRotY = f.CameraRotY;
    t.ObjectRecords = f.ObjectRecords;
    t.VehicleRecords = f.VehicleRecords;
    t.CameraVehicle = f.CameraVehicle;
    t.LookAtVehicle = f.LookAtVehicle;
    t.CameraLookAtVehicle = f.CameraLookAtVehicle;
    t.SunFromDate = f.SunFromDate;
    t.SunYear = f.SunYear;
    t.SunMonth = f.SunMonth;
    t.SunDay = f.SunDay;
    t.SunHour = f.SunHour;
    t.SunMinute = f.SunMinute;
    t.Longitude = f.Longitude;
    t.Latitude = f.Latitude;
    t.TimeZone = f.TimeZone;
    t.DaylightSaving = f.DaylightSaving;
    t.DrawNightSky = f.DrawNightSky;
}

int ReadInt(CArchive& ar)
{
    LONG value = 0;
    ar >> value;
    return value;
}

double ReadDouble(CArchive& ar)
{
    double value = 0;
    ar >> value;
    return value;
}

void ReadInt(CArchive& ar, int& value)
{
    value = ReadInt(ar);
}

void ReadDouble(CArchive& ar, double& value)
{
    value = ReadDouble(ar);
}

void SkipInts(CArchive& ar, int n)
{
    for (int i = 0; i < n; ++i)
    {
        ReadInt(ar);
    }
}

void SkipDoubles(CArchive& ar, int n)
{
    for (int i = 0; i < n; ++i)
    {
        ReadDouble(ar);
    }
}

void WriteInt(CArchive& ar, int value)
{
    ar << static_cast<LONG>(value);
}

[[noreturn]] void Refuse(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
}

// A table count: more entries than the table holds would leave the rest of the block out of step, so such a count
// (or a negative one) refuses the block.
int ReadTableCount(CArchive& ar, int tableSize)
{
    const int n = ReadInt(ar);
    if (n < 0 || n > tableSize)
    {
        Refuse(ar);
    }
    return n;
}

// A camera or look-at vehicle: 0 to 15, or -1 for none, which the camera dialog stores. Any other value cannot name a
// vehicle; it becomes none rather than failing the document, since the rest of the block is read in step whatever
// the value.
int ReadVehicleIndex(CArchive& ar, const char* what)
{
    const int n = ReadInt(ar);
    if (n < -1 || n >= C3D_Engine::kVehicles)
    {
        PLOG_WARNING_("C3D_Engine::Read") << what << " " << n << " names no vehicle; none is used";
        return -1;
    }
    return n;
}

// Old documents named single model files; their packages carry the package extension. A name whose text after the
// last "." is shorter than six characters has its last four characters replaced.
void ConvertOldModelName(CString& name)
{
    const int dot = name.ReverseFind('.');
    if (dot < 0)
    {
        return;
    }
    if (name.GetLength() - dot - 1 >= 6)
    {
        return;
    }
    const int keep = name.GetLength() >= 4 ? name.GetLength() - 4 : 0;
    name = name.Left(keep) + ".veskpkg";
}

void ReadObjectRecord(CArchive& ar, int v, int i, C3DEngineStoredState& s)
{
    ObjectRecord& r = s.ObjectRecords[static_cast<size_t>(i)];
    ReadInt(ar, r.Kind);
    ReadInt(ar, r.Visible);
    for (double& c : r.Pos)
    {
        ReadDouble(ar, c);
        if (v < 16)
        {
            c *= 100.0;
        }
    }
    if (r.Pos[0] > 10000.0)
    {
        r.Pos[0] = i * 100.0;
    }
    if (r.Pos[1] > 10000.0)
    {
        r.Pos[1] = 0.0;
    }
    if (r.Pos[2] > 10000.0)
    {
        r.Pos[2] = 50.0;
    }
    ReadDouble(ar, r.SizeX);
    ReadDouble(ar, r.SizeY);
    ReadDouble(ar, r.SizeZ);
    if (v >= 8)
    {
        ReadDouble(ar, r.Roll);
        ReadDouble(ar, r.Pitch);
    }
    ReadDouble(ar, r.Yaw);
    ReadInt(ar, r.Ambient);
    ReadInt(ar, r.Brightness);
    if (v < 18)
    {
        SkipInts(ar, 1);
    }
    ReadInt(ar, r.Colour);
    if (v >= 4)
    {
        ar >> r.ModelFile;
    }
    else if (r.Kind < std::numeric_limits<int>::max())
    {
        // Files before version 4 numbered the kinds from 0; a kind that cannot be moved up is no kind the program
        // knows, like any other unknown code in a newer file.
        ++r.Kind;
    }
    if (r.ModelFile.IsEmpty() && r.Kind == 0 && r.Visible != 0)
    {
        r.Visible = 0;
    }
    if (!r.ModelFile.IsEmpty() && v <= 20)
    {
        if (i >= 92)
        {
            r.ModelFile.Empty();
        }
        else
        {
            ConvertOldModelName(r.ModelFile);
        }
    }
    if (v >= 5)
    {
        ReadDouble(ar, r.LightParam5);
        ReadDouble(ar, r.LightParam6);
        ReadDouble(ar, r.LightParam7);
        ReadDouble(ar, r.LightParam8);
        ReadInt(ar, r.Value1);
        ReadInt(ar, r.Value2);
    }
    if (v >= 6)
    {
        ReadDouble(ar, r.LightParam9);
        ReadDouble(ar, r.LightParam10);
        ReadDouble(ar, r.LightParam11);
        ReadInt(ar, r.Value3);
    }
    if (v >= 8)
    {
        const int stored = v <= 9 ? 99 : (v <= 13 ? 199 : ObjectRecord::kRecords);
        for (int k = 0; k < ObjectRecord::kRecords; ++k)
        {
            r.ChildFlags[static_cast<size_t>(k)] = k < stored ? ReadInt(ar) : 0;
        }
        r.LastChild = -1;
        for (int k = 0; k < ObjectRecord::kRecords; ++k)
        {
            if (r.ChildFlags[static_cast<size_t>(k)] == 1)
            {
                r.LastChild = k;
                s.ObjectRecords[static_cast<size_t>(k)].ParentIndex = i;
            }
        }
    }
    if (v >= 9)
    {
        ReadDouble(ar, r.LightParam1);
        ReadDouble(ar, r.LightParam2);
        ReadDouble(ar, r.LightParam3);
        ReadDouble(ar, r.LightParam4);
        ReadInt(ar, r.Colour2);
        ReadInt(ar, r.Tag);
        if (v >= 12)
        {
            for (double& c : r.Scale)
            {
                ReadDouble(ar, c);
            }
            if (r.Kind == 11)
            {
                r.Scale = {1.0, 1.0, 1.0};
            }
        }
        if (v >= 16)
        {
            ar >> r.TextureFile;
            if (v >= 25)
            {
                ar >> r.Detail;
            }
        }
    }
}

void ReadVehicleMembership(CArchive& ar, int v, int j, C3DEngineStoredState& s)
{
    VehicleRecord& r = s.VehicleRecords[static_cast<size_t>(j)];
    if (v < 27)
    {
        SkipDoubles(ar, 4);
        SkipInts(ar, 1);
    }
    if (v >= 2)
    {
        ReadInt(ar, r.Active);
    }
    if (v >= 3 && v <= 26)
    {
        SkipDoubles(ar, 3);
    }
    if (v >= 8)
    {
        const int stored = v <= 13 ? 99 : VehicleRecord::kObjectSlots;
        for (int k = 0; k < stored; ++k)
        {
            ReadInt(ar, r.ObjectMember[static_cast<size_t>(k)]);
        }
        r.LastMember = -1;
        for (int k = 0; k < VehicleRecord::kObjectSlots; ++k)
        {
            if (r.ObjectMember[static_cast<size_t>(k)] == 1)
            {
                r.LastMember = k;
                s.ObjectRecords[static_cast<size_t>(k)].OwnerVehicle = j;
            }
        }
    }
    if (v >= 13 && v <= 26)
    {
        SkipInts(ar, 4);
    }
    if (v >= 20 && v <= 25)
    {
        SkipInts(ar, 4);
    }
}

void ReadStored(CArchive& ar, int v, C3DEngineStoredState& s)
{
    ReadInt(ar, s.SunIntensity);
    ReadInt(ar, s.SunAzimuth);
    ReadInt(ar, s.SunElevation);
    ReadInt(ar, s.DrawSky);
    if (v < 28)
    {
        SkipInts(ar, 2);
    }
    ReadInt(ar, s.DrawShadows);
    ReadInt(ar, s.AmbientBrightness);
    if (v < 19 && s.AmbientBrightness < 60)
    {
        s.AmbientBrightness = 60;
    }
    if (v < 26)
    {
        SkipInts(ar, v >= 11 ? 2 : 1);
    }

    for (int& preset : s.CameraPreset)
    {
        ReadInt(ar, preset);
    }
    ReadInt(ar, s.CameraOnVehicle);
    ReadDouble(ar, s.ViewAngle);
    ReadDouble(ar, s.CameraX);
    ReadDouble(ar, s.CameraY);
    ReadDouble(ar, s.CameraZ);
    if (v < 19)
    {
        s.CameraX -= 15.0;
        s.CameraZ -= 20.0;
    }
    ReadDouble(ar, s.CameraRotZ);
    ReadDouble(ar, s.CameraRotX);
    ReadDouble(ar, s.CameraRotY);

    if (v < 26)
    {
        const int n = ReadTableCount(ar, 8);
        for (int i = 0; i < n; ++i)
        {
            SkipInts(ar, 2);
            SkipDoubles(ar, 3);
            SkipInts(ar, 3);
            if (v >= 7)
            {
                SkipInts(ar, 1);
            }
            if (v >= 7 && v < 19)
            {
                SkipInts(ar, 1);
            }
            SkipInts(ar, 1);
        }
    }

    const int objects = ReadTableCount(ar, C3D_Engine::kStoredObjects);
    for (int i = 0; i < objects; ++i)
    {
        ReadObjectRecord(ar, v, i, s);
    }

    const int vehicles = ReadTableCount(ar, C3D_Engine::kVehicles);
    for (int j = 0; j < vehicles; ++j)
    {
        ReadVehicleMembership(ar, v, j, s);
    }

    if (v < 15)
    {
        return;
    }
    s.CameraVehicle = ReadVehicleIndex(ar, "Camera vehicle");
    if (v <= 17)
    {
        SkipInts(ar, 1);
        return;
    }
    if (v >= 21)
    {
        s.LookAtVehicle = ReadVehicleIndex(ar, "Look-at vehicle");
        ReadInt(ar, s.CameraLookAtVehicle);
    }
    if (v >= 22)
    {
        ReadInt(ar, s.SunFromDate);
        if (s.SunFromDate != 0)
        {
            ReadInt(ar, s.SunYear);
            ReadInt(ar, s.SunMonth);
            ReadInt(ar, s.SunDay);
            ReadInt(ar, s.SunHour);
            ReadInt(ar, s.SunMinute);
            ReadDouble(ar, s.Longitude);
            ReadDouble(ar, s.Latitude);
            ReadInt(ar, s.TimeZone);
            ReadInt(ar, s.DaylightSaving);
        }
    }
    if (v >= 23)
    {
        for (int i = 0; i < C3D_Engine::kStoredObjects; ++i)
        {
            ReadInt(ar, s.ObjectRecords[static_cast<size_t>(i)].Value4);
            ReadInt(ar, s.ObjectRecords[static_cast<size_t>(i)].Value5);
        }
    }
    if (v >= 24)
    {
        ReadInt(ar, s.DrawNightSky);
    }
}

void WriteObjectRecord(CArchive& ar, const ObjectRecord& r)
{
    WriteInt(ar, r.Kind);
    WriteInt(ar, r.Visible);
    ar << r.Pos[0] << r.Pos[1] << r.Pos[2] << r.SizeX << r.SizeY << r.SizeZ << r.Roll << r.Pitch << r.Yaw;
    WriteInt(ar, r.Ambient);
    WriteInt(ar, r.Brightness);
    WriteInt(ar, r.Colour);
    ar << r.ModelFile;
    ar << r.LightParam5 << r.LightParam6 << r.LightParam7 << r.LightParam8;
    WriteInt(ar, r.Value1);
    WriteInt(ar, r.Value2);
    ar << r.LightParam9 << r.LightParam10 << r.LightParam11;
    WriteInt(ar, r.Value3);
    for (int flag : r.ChildFlags)
    {
        WriteInt(ar, flag);
    }
    ar << r.LightParam1 << r.LightParam2 << r.LightParam3 << r.LightParam4;
    WriteInt(ar, r.Colour2);
    WriteInt(ar, r.Tag);
    ar << r.Scale[0] << r.Scale[1] << r.Scale[2];
    ar << r.TextureFile;
    ar << r.Detail;
}
} // namespace

C3D_Engine::C3D_Engine()
{
    InitDefaults();
    NextObjectID = 0;
}

C3D_Engine::~C3D_Engine()
{
    ShutDownHost();
}

void C3D_Engine::ShutDownHost()
{
    if (Host != nullptr)
    {
        Host->DeInit();
        delete Host;
        Host = nullptr;
    }
}

void C3D_Engine::InitDefaults()
{
    CameraPreset = {};
    CameraOnVehicle = 0;
    CameraLookAtVehicle = 0;
    CameraX = 15.0;
    CameraZ = 20.0;
    CameraY = -50.0;
    CameraRotZ = 105.0;
    CameraRotX = 0.0;
    CameraRotY = -20.0;
    CameraVehiclePose = {};
    CameraVehicle = 0;
    LookAtVehicle = 1;
    ViewAngle = 50.0;
    SunAzimuth = -45;
    SunElevation = 40;
    SunIntensity = 80;
    AmbientBrightness = 60;
    DrawSky = 1;
    DrawNightSky = 0;
    DrawShadows = 0;
    SunFromDate = 0;
    SunYear = 2022;
    SunMonth = 1;
    SunDay = 1;
    SunHour = 12;
    SunMinute = 0;
    Longitude = 13.0;
    Latitude = 44.0;
    TimeZone = 1;
    DaylightSaving = 0;
    ShowNorth = 0;
    NorthCrossX = 10.0;
    NorthCrossY = 10.0;
    SunDialogValue1 = 0;
    SunDialogValue2 = 0;
    Compass = nullptr;
    SunObject2D = nullptr;
    ShowSunIn2D = 0;

    DeleteAllObjects();
    VehicleObjects = {};

    for (int j = 0; j < kVehicles; ++j)
    {
        const auto n = static_cast<size_t>(j);
        VehicleItemsBuilt[n] = 0;
        VehicleRecord& vehicle = VehicleRecords[n];
        vehicle.Active = 1;
        vehicle.VehicleKind = 0;
        vehicle.ObjectMember = {};
        vehicle.LastMember = -1;
        for (VehicleRecord* trailerBody : {&Trailer1PartRecords[n], &Trailer2Records[n]})
        {
            trailerBody->Active = 1;
            trailerBody->VehicleKind = 2;
            trailerBody->ObjectMember = {};
        }
        for (int w = 0; w < 10; ++w)
        {
            VehicleWheels[n * 10 + static_cast<size_t>(w)].Values = {};
            VehicleWheels[n * 10 + static_cast<size_t>(w)].RollingAngle = 0;
        }
    }
    EngineIdle = 1;

    // A view that goes with the reset takes its document's pending 3D rebuilds with it: a later view builds every
    // vehicle afresh anyway.
    if (View != nullptr)
    {
        if (CKesData* data = View->GetKesData())
        {
            std::fill(std::begin(data->m3DNeuAufbau), std::end(data->m3DNeuAufbau), 0);
        }
    }
    View = nullptr;
    // A running host is shut down, never just dropped.
    ShutDownHost();
    RetryPlacement = 0;
}

void C3D_Engine::Read(CArchive& ar)
{
    const int version = CheckVersion(ar, kStoredVersion);
    if (version == 0)
    {
        return;
    }
    // The table copy is large; keep it off the stack.
    auto state = std::make_unique<C3DEngineStoredState>();
    CopyStored(*this, *state);
    ReadStored(ar, version, *state);
    CopyStored(*state, *this);
    LoadSceneCamera(*this);
}

struct C3D_Engine::StoredCopy::State
{
    C3DEngineStoredState Stored;
    std::array<double, 6> WorkCamera;
};

C3D_Engine::StoredCopy::StoredCopy(const C3D_Engine& scene) : mState(std::make_unique<State>())
{
    CopyStored(scene, mState->Stored);
    mState->WorkCamera = {WorkCameraX, WorkCameraY, WorkCameraZ, WorkCameraRotX, WorkCameraRotY, WorkCameraRotZ};
}

C3D_Engine::StoredCopy::~StoredCopy() = default;

void C3D_Engine::StoredCopy::RestoreTo(C3D_Engine& scene) const
{
    CopyStored(mState->Stored, scene);
    WorkCameraX = mState->WorkCamera[0];
    WorkCameraY = mState->WorkCamera[1];
    WorkCameraZ = mState->WorkCamera[2];
    WorkCameraRotX = mState->WorkCamera[3];
    WorkCameraRotY = mState->WorkCamera[4];
    WorkCameraRotZ = mState->WorkCamera[5];
}

void C3D_Engine::Write(CArchive& ar)
{
    PutVersion(ar, kStoredVersion);
    WriteInt(ar, SunIntensity);
    WriteInt(ar, SunAzimuth);
    WriteInt(ar, SunElevation);
    WriteInt(ar, DrawSky);
    WriteInt(ar, DrawShadows);
    WriteInt(ar, AmbientBrightness);
    for (int preset : CameraPreset)
    {
        WriteInt(ar, preset);
    }
    WriteInt(ar, CameraOnVehicle);
    ar << ViewAngle << CameraX << CameraY << CameraZ << CameraRotZ << CameraRotX << CameraRotY;

    WriteInt(ar, kStoredObjects);
    for (int i = 0; i < kStoredObjects; ++i)
    {
        WriteObjectRecord(ar, ObjectRecords[static_cast<size_t>(i)]);
    }

    WriteInt(ar, kVehicles);
    for (const VehicleRecord& vehicle : VehicleRecords)
    {
        WriteInt(ar, vehicle.Active);
        for (int member : vehicle.ObjectMember)
        {
            WriteInt(ar, member);
        }
    }

    WriteInt(ar, CameraVehicle);
    WriteInt(ar, LookAtVehicle);
    WriteInt(ar, CameraLookAtVehicle);
    WriteInt(ar, SunFromDate);
    if (SunFromDate != 0)
    {
        WriteInt(ar, SunYear);
        WriteInt(ar, SunMonth);
        WriteInt(ar, SunDay);
        WriteInt(ar, SunHour);
        WriteInt(ar, SunMinute);
        ar << Longitude << Latitude;
        WriteInt(ar, TimeZone);
        WriteInt(ar, DaylightSaving);
    }
    for (int i = 0; i < kStoredObjects; ++i)
    {
        WriteInt(ar, ObjectRecords[static_cast<size_t>(i)].Value4);
        WriteInt(ar, ObjectRecords[static_cast<size_t>(i)].Value5);
    }
    WriteInt(ar, DrawNightSky);
}
