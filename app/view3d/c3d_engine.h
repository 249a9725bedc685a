// The document's 3D scene object: the 3D state that is saved with the document (camera, sun, display options,
// sun position, the stored scene-object table and the vehicles' object membership) beside the working state that
// the 3D view fills while it is open (vehicle poses, wheels, the live 3D objects, pointers to the open view and the
// engine host window, the graphics adapter information).
//
// Every document owns one for its case; it sets its defaults for a new document and stores it after the document
// data. It owns the live 3D objects in `Objects` and a running engine host (which the open 3D view makes and shuts
// down; a scene that goes or is reset with a host still running shuts it down); every other pointer member is
// borrowed.
#pragma once

#include "app/view3d/c3d_object.h"
#include "app/view3d/object_record.h"
#include "app/view3d/vehicle_object_state.h"
#include "app/view3d/vehicle_record.h"
#include "app/view3d/vesk_main.h"
#include "app/view3d/wheel_record.h"
#include "platform/basilo/kes_base_dat.h"
#include "platform/kesxtra/d_point.h"
#include "platform/mfc/cstring.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class C2D_Kompass;
class CKesData;
class CMvList;
class CMvObject;
class C3D_View;
class C3D_Vesk;
struct IDirect3D9;

class C3D_Engine : public CKesBaseDat
{
    DECLARE_DYNCREATE(C3D_Engine)
public:
    static constexpr int kVehicles = 16;
    static constexpr int kWheelSlots = kVehicles * 10;

    // True for a vehicle number the scene keeps places for.
    static bool IsVehicle(int n) { return n >= 0 && n < kVehicles; }
    // The place of wheel k (0 to 9) of vehicle n in the arrays of kWheelSlots.
    static std::size_t WheelSlot(int n, int k)
    {
        return static_cast<std::size_t>(n) * 10 + static_cast<std::size_t>(k);
    }
    // Object records that the document file holds (the table has ObjectRecord::kRecords).
    static constexpr int kStoredObjects = 100;
    // Version of the stored form that Write produces and the highest that Read accepts.
    static constexpr int kStoredVersion = 28;
    static constexpr int kAdapterTextSize = 512;

    C3D_Engine();
    ~C3D_Engine() override;
    C3D_Engine(const C3D_Engine&) = delete;
    C3D_Engine& operator=(const C3D_Engine&) = delete;

    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(C3D_Engine); }

    // Defaults of a new document; also empties the live object list and shuts a running engine host down.
    void InitDefaults();
    // Shuts the engine host down and deletes it; nothing without one.
    void ShutDownHost();

    // The stored form. Read accepts versions 1 to 28 and converts the older ones; a damaged block throws a
    // CArchiveException and leaves every member as it was before the read.
    void Read(CArchive& ar) override;
    void Write(CArchive& ar) override;

    // A copy of what Read may change: the stored members and the working camera. The scene is shared by every
    // document, so a document file that fails after its scene block was read gives the scene back with this.
    class StoredCopy
    {
    public:
        explicit StoredCopy(const C3D_Engine& scene);
        ~StoredCopy();
        StoredCopy(const StoredCopy&) = delete;
        StoredCopy& operator=(const StoredCopy&) = delete;
        void RestoreTo(C3D_Engine& scene) const;

    private:
        struct State;
        std::unique_ptr<State> mState;
    };

    // The graphics adapter report for the adapter dialog: fills the adapter and display-mode texts for one adapter
    // and stores the highest adapter number in `highest`; 1 when the report is complete, 0 when a step failed (its
    // message shown). On this platform the adapter is the OpenGL driver behind the EGL layer: identification from
    // GL's own strings, the display mode from the desktop's monitor, the format checks from the EGL
    // configurations.
    int QueryAdapter(unsigned adapter, std::uint64_t& highest);

    // The default model package of a vehicle kind in the installation root folder (persons and animals by their
    // kind); empty for kinds without one.
    static CString DefaultModelPath(int vehicleKind, int personKind, int animalKind);

    // The next free live object ID: IDs start at 1 and are not reused within a document. An ID that a listed object
    // already carries is reported to the user and skipped.
    int NewObjectID();
    // The first listed object of that ID; null for a negative ID or when none carries it.
    C3D_Object* FindObjectByID(int id) const;
    // Its list index, -1 for none.
    std::int64_t FindObjectIndex(int id) const;
    // The listed object made for that 2D object; null for null or none.
    C3D_Object* FindObjectFor2D(const CObject* object2D) const;
    // Deletes the object of that ID with its item and its descendants; its list entry stays empty until the list is
    // compacted. 0 when no object has the ID.
    int DeleteObject(int id);
    // Destroys every live object (clearing its 2D object link first and deleting its item) and empties the list.
    // Returns 1.
    int DeleteAllObjects();
    // Removes the empty entries, keeping the order, and resolves every object's children anew. Returns 1.
    int CompactObjects();
    // Shows the lamps of every traffic light whose 2D light shows that colour, while the light is visible; returns the
    // number of listed objects.
    int UpdateTrafficLightLamps();

    // Builds the live objects anew from a 2D scene list: when objects were made before, all go and IDs start at 1
    // again; then every 2D object in list order gets its object. 0 for no list, else 1.
    int BuildObjects(const CMvList* list2D);
    // Makes the object of a 2D object by its class and 3D type and lets it follow the driving line it hangs below.
    // 1 when an object was made or none is to be made, 0 when the 2D object is not shown in 3D, already has one, or
    // building failed.
    int Create3DObject(CMvObject* obj);
    // The members of Create3DObject's family: each makes the object of one class of 2D objects and lists it; 0 when
    // an object for it exists already, a view it needs is not open, or building failed.
    int CreateTerrainObject(CMvObject* obj);
    int CreateTrafficLightObject(CMvObject* obj);
    int CreateRectangleObject(CMvObject* obj);
    int CreateBoxObject(CMvObject* obj);
    int CreateJunctionObject(CMvObject* obj);
    int CreateLineObject(CMvObject* obj);
    int CreatePolygonObject(CMvObject* obj);
    int CreateStreetObject(CMvObject* obj);
    int CreateTreeObject(CMvObject* obj);
    int CreateSignObject(CMvObject* obj);
    // The objects of a 2D vehicle whose body the scene shows as an object of its own (its 3D flag is 1): the body
    // with its wheels, then its trailers (a drawbar element and the trailer body on it, up to two trailers), each
    // listed once built. 0 when the vehicle has an object already, is no vehicle, its flag is not 1 or its body
    // could not be built; else 1.
    int CreateVehicleObjects(CMvObject* vehicle);
    // Attaches the 2D object (CMvObject::Attach) when it is drawn flat, so that the 3D view's logic makes its flat
    // record, and marks its 2D drawing outdated. Returns 1.
    int AttachIf2D(CMvObject* obj);
    // Builds the object of that ID again from its 2D object, after its item and child objects are gone. 0 for -1
    // or no such object.
    int RebuildObject(int id);
    // What a change of the 2D object of that ID does to its live object: action 0 (moved) places it again, 1
    // (changed) refreshes a shown object that has its item and rebuilds any other, 2 (deleted) deletes it and
    // compacts the list, 3 nothing, 4 rebuilds it. 1 for an ID without object (actions 0 to 3); 0 for other
    // actions; else the result of what was done.
    int UpdateObject(int id, int action);
    // Every listed object placed again from its 2D object; 1.
    int UpdateAllObjects();
    // An existing user model file for a path that a document names: inside the active document's folder, else
    // through the document data's search in the program folder, else the file name alone in the document's
    // folder. Names from documents resolve only inside those folders. "" when none exists.
    static CString LocateModelFile(const CString& path, CKesData* doc);
    // The same for the document file at documentPath.
    static CString LocateModelFileFor(const CString& documentPath, const CString& path, CKesData* doc);

    // Hands the document data to the host logic of the open 3D view, which keeps it; the first value is not used.
    // Nothing while no host logic runs.
    void PassToLogic(std::uintptr_t unused, CKesData* data);

    // Places every vehicle body again, fitted to the terrain, and clears RetryPlacement. Returns true.
    bool RetryVehiclePlacement();

    // The wind rose of the scene: the first live object of kind kCompassKind, or null.
    static constexpr int kCompassKind = 20;
    // The 3D type of the 2D north cross the wind rose stands for.
    static constexpr int kCompassRoseType = 36;
    C3D_Object* FindCompass() const;
    // The wind rose, made once: null while no 3D view is open; else the one that exists, or a new one at the
    // position (scene centimetres) turned by the angle, whose 2D north cross is the first rose marked north in the
    // 2D view that drives the 3D view, or a new one made there (200 x 200 centimetres, turned alike). The new object
    // is listed.
    C3D_Object* CreateCompass(CDPoint position, double angleDegrees);

    std::array<int, 4> CameraPreset{};
    int CameraOnVehicle = 0;
    int CameraLookAtVehicle = 0;
    double CameraX = 0; // metres
    double CameraZ = 0;
    double CameraY = 0;
    double CameraRotZ = 0; // degrees
    double CameraRotX = 0;
    double CameraRotY = 0;
    std::array<double, 6> CameraVehiclePose{};
    int CameraVehicle = 0; // 0..15, -1 none
    int LookAtVehicle = 0; // 0..15, -1 none
    double ViewAngle = 0;  // degrees
    std::array<int, kVehicles> VehicleItemsBuilt{};
    int EngineIdle = 0;
    int SunAzimuth = 0;
    int SunElevation = 0;
    int SunIntensity = 0;
    int AmbientBrightness = 0;
    int DrawSky = 0;
    int DrawNightSky = 0;
    int DrawShadows = 0;
    std::array<CString, kVehicles> VehicleModelPath;
    std::array<CString, kVehicles> Trailer1ModelPath;
    std::array<CString, kVehicles> Trailer2ModelPath;
    // Working paths of the 3D view while it builds vehicle items: the current body, trailer, drawbar and wheel models.
    CString CurrentModelPath;
    CString CurrentTrailerModelPath;
    CString CurrentDrawbarModelPath;
    CString CurrentWheelModelPath;
    CString WheelModelPath;
    CString Trailer1WheelModelPath;
    CString Trailer2WheelModelPath;
    std::array<VehicleRecord, kVehicles> VehicleRecords;
    std::array<VehicleRecord, kVehicles> Trailer1Records;
    std::array<VehicleRecord, kVehicles> Trailer1PartRecords;
    std::array<VehicleRecord, kVehicles> Trailer2Records;
    std::array<VehicleRecord, kVehicles> Trailer2PartRecords;
    std::array<WheelRecord, kWheelSlots> Trailer1Wheels;
    std::array<WheelRecord, kWheelSlots> Trailer2Wheels;
    std::array<WheelRecord, kWheelSlots> VehicleWheels;
    // Steering angles of the current step (degrees, negated) and the movie view's reversed-wheels value.
    std::array<double, kVehicles> SteerAngle1{};
    std::array<double, kVehicles> SteerAngle2{};
    std::array<double, kVehicles> SteerAngle3{};
    std::array<double, kVehicles> SteerAngle4{};
    std::array<double, kVehicles> WheelsReversed{};
    int SunFromDate = 0;
    int SunYear = 0;
    int SunMonth = 0;
    int SunDay = 0;
    int SunHour = 0;
    int SunMinute = 0;
    double Longitude = 0;
    double Latitude = 0;
    int TimeZone = 0;
    int DaylightSaving = 0;
    int ShowNorth = 0;
    double NorthCrossX = 0;
    double NorthCrossY = 0;
    double NorthRotation = 0; // kept across new documents
    int SunDialogValue1 = 0;
    int SunDialogValue2 = 0;
    C2D_Kompass* Compass = nullptr;
    CObject* SunObject2D = nullptr;
    int ShowSunIn2D = 0;
    std::array<ObjectRecord, ObjectRecord::kRecords> ObjectRecords;
    // Owned; an entry is null after a deletion until the list is compacted.
    std::vector<std::unique_ptr<C3D_Object>> Objects;
    C3D_View* View = nullptr;
    // Item slot tables of the vehicles that the 3D view shows: each entry the item's data record, null when absent.
    // Wheel k of vehicle n sits at n x 10 + k.
    std::array<ItemData*, kVehicles> BodyItems{};
    std::array<ItemData*, kVehicles> Trailer1Items{};
    std::array<ItemData*, kVehicles> Trailer2Items{};
    std::array<ItemData*, kVehicles> Drawbar1Items{};
    std::array<ItemData*, kVehicles> Drawbar2Items{};
    std::array<ItemData*, kWheelSlots> WheelItems{};
    std::array<ItemData*, kWheelSlots> Trailer1WheelItems{};
    std::array<ItemData*, kWheelSlots> Trailer2WheelItems{};
    std::array<ItemData*, kVehicles> BrakeLampItems1{};
    std::array<ItemData*, kVehicles> BrakeLampItems2{};
    std::array<ItemData*, kVehicles> SignalItemsB1{};
    std::array<ItemData*, kVehicles> SignalItemsB2{};
    std::array<ItemData*, kVehicles> SignalItemsA1{};
    std::array<ItemData*, kVehicles> SignalItemsA2{};
    C3D_Vesk* Host = nullptr;
    // The application object that every engine start of the 3D view hands to its host; GetLogic gives the logic.
    VeskMain Main;
    int AdapterIndex = 0;
    char AdapterDriver[kAdapterTextSize] = {};
    char AdapterDeviceName[kAdapterTextSize] = {};
    char AdapterDescription[kAdapterTextSize] = {};
    char ModeWidth[kAdapterTextSize] = {};
    char ModeHeight[kAdapterTextSize] = {};
    char ModeRefreshRate[kAdapterTextSize] = {};
    char ModeFormat[kAdapterTextSize] = {};
    char HardwareSupport[kAdapterTextSize] = {};
    char MaxTextureWidth[kAdapterTextSize] = {};
    char MaxTextureHeight[kAdapterTextSize] = {};
    char Anisotropic[kAdapterTextSize] = {};
    IDirect3D9* Direct3D = nullptr;
    // The adapter texts above hold the report of the last scene build (the engine host stands for the Direct3D
    // interface: the report comes from the OpenGL driver the host renders with).
    int AdapterInfoValid = 0;
    int NextObjectID = 0;
    BYTE RetryPlacement = 0;
    // Per vehicle: what its body and trailer objects computed (angles on the terrain, a two-wheeler's contour fit).
    std::array<VehicleObjectState, kVehicles> VehicleObjects;
};
