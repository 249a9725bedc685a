// A live 3D object: the 3D counterpart of one 2D scene object (or a part of one, or a light), kept in the scene
// object's list. It keeps its placement, size, colour and visibility in its own fields; the 2D object, the document
// data, the parent and the owner are borrowed pointers. Its children are referenced by ID.
#pragma once

#include "app/view3d/object_link.h"
#include "platform/mfc/cstring.h"

#include <array>
#include <cstddef>
#include <vector>

class C3D_Engine;
class CKesData;
class CKfzDaten;
struct VehicleBodyFit;
class CMvAmpel;
class CMvFzg;
class CMvBitmap;
class CMvObject;
class CMvTrailer;
class CMvVerkzeichen;
class CMvView;
struct ItemData;

class C3D_Object
{
public:
    // A plain object of the given kind.
    C3D_Object(int id, C3D_Engine* engine, int kind);
    // A part of `parent` (kind 1): it takes the parent's position, visibility and document data; without a parent
    // it is a plain object.
    C3D_Object(C3D_Object* parent, int id, C3D_Engine* engine);
    // The 3D counterpart of a 2D scene object: placed at its centre (metres to centimetres) and half its height,
    // shown when it is meant to be shown in 3D, named like it and working on its document data. The 2D object
    // learns the ID. Without a 2D object it is a plain object of kind 1.
    C3D_Object(CMvObject* object2D, int id, C3D_Engine* engine);
    virtual ~C3D_Object() = default;

    // Kinds that the live objects use in their own operations.
    static constexpr int kVehicleBodyKind = 43;
    static constexpr int kWheelKind = 24;
    static constexpr int kTrafficLightKind = 32;
    static constexpr int kGreenLampKind = 33;
    static constexpr int kYellowLampKind = 34;
    static constexpr int kRedLampKind = 35;
    static constexpr int kPoleKind = 37;
    static constexpr int kCarTrailerKind = 46;
    static constexpr int kSemiTrailerKind = 47;
    static constexpr int kTandemTrailerKind = 48;
    static constexpr int kDrawbarKind = 49;

    // True for the kinds of trailer bodies, the drawbar among them.
    static bool IsTrailerKind(int kind) { return kind >= kCarTrailerKind && kind <= kDrawbarKind; }

    C3D_Object(const C3D_Object&) = delete;
    C3D_Object& operator=(const C3D_Object&) = delete;

    // Deletes the item and the children's items (found by their resolved list indices); the object is then not
    // visible. Returns 1.
    virtual int RemoveItem();
    // Copies placement (relative to the parent, on the terrain), size, brightness, visibility and colour into the
    // item, then applies the children. Nothing without an item.
    virtual void ApplyToItem();

    // Replaces the item by one of the model file (texturePath may be empty) through the 3D item interface and takes
    // the model's native size; with applyDefaults the object also takes that size (a vehicle model of an
    // implausible length is brought to 4.5 m), a base on the ground and the default colour. 1 when an item was
    // created, else 0 (the object then has none).
    int LoadModel(const CString& modelPath, const CString& texturePath, int applyDefaults);
    // Makes the list object that carries other's ID the parent: 1 when the parent changed; 0 without scene object,
    // for null, an ID that no object carries, or the parent it already has.
    int SetParent(C3D_Object* other);
    // Removes the first child entry of that ID; 1 when there was one.
    int RemoveChildID(int id);
    // Looks every child ID up in the scene object's list and keeps its index; entries whose object is gone are
    // dropped. The children's own children are resolved too.
    void ResolveChildren();
    // Destroys every descendant in the scene object's list (their slots become empty; the entries stay until the
    // next ResolveChildren). 0 without scene object, else 1.
    int DeleteChildren();
    // The child of an entry by its resolved list index; null for an empty slot or an index out of the list.
    C3D_Object* ChildAt(const ObjectLink& link) const;
    // Appends {id, 0} to the children; 0 for -1 or an ID already there.
    int AddChildID(int id);
    // Follows the driving line that the 2D object hangs below (within 30 parents up to the view's background
    // object): the object enters that vehicle's attached objects and leaves the one it followed before; the 2D
    // children's objects follow along. detach = 1 only leaves the vehicle. Nothing without scene or 2D object.
    void AttachToVehicleLine(int detach);
    // The 2D view that drives the 3D view for the object's document: the movie view, or the collision view while
    // the document follows it and it exists; null without document data.
    CMvView* Get2DView() const;
    C3D_Object* GetParent() const { return Parent; }
    // A local point of the 2D object in scene centimetres relative to the 2D view's background object: the point
    // itself without a 2D object, (0, 0, 0) without a 2D view; z passes through.
    std::array<double, 3> ToWorld(const std::array<double, 3>& local) const;
    // The 2D object's rotation relative to the background (radians; its own rotation when the view has no
    // background object, 0 without a 2D object) and its scale ((1, 1, 1) without a 2D object).
    double GetWorldRotation() const;
    std::array<double, 3> GetWorldScale() const;
    // The height of the document's terrain at a scene point (centimetres); 0 without document data.
    static double TerrainHeight(const CKesData* data, double x, double y);

    // Builds the object for its 2D object (obj, or Obj2D when null): chooses kind and model by the 2D class and its
    // 3D type, loads the model and places it. 1 when built; 0 when the 2D object gives no 3D object or building
    // failed, and the caller then discards the object.
    int CreateFrom2DObject(CMvObject* obj = nullptr);
    // Placement from the 2D object: a rectangle by its size mark and a tree or piece of street furniture by its
    // symbol. 1, or 0 without 2D object or scene object (PlaceSmallObject also without a 2D view).
    int PlaceRectangleObject();
    int PlaceSmallObject();
    // Placement of an area whose mesh already carries the polygon's scene coordinates: only height, turn,
    // visibility and colour go to the item. PlacePolygonArea(1) takes the fill colour, (0) a light grey;
    // PlacePolygonArea2 (walls) the outline colour and shows only walls of 3D type 34. 0 without 2D object, scene
    // object or item, or when the 2D object is no polygon.
    int PlacePolygonArea(int style);
    int PlacePolygonArea2();
    // Placement of the wind rose by its 2D symbol's extent, scale and turn. 0 without 2D object or scene object.
    int PlaceCompass();
    // Places the object again from its 2D object by its kind's placement, then (vehicle bodies, trailers and
    // groups) its children other than wheels, poles and lights. The result of the kind's placement, or 0 (also
    // without 2D object or scene object, and for kinds whose placement this build does not have).
    int UpdatePosVia2DObj();
    // Reads ambient and brightness from the 2D object again and re-places the object without its children; kind 1
    // loses its item (result 1). The placement's result, or 0.
    int Refresh();

    // Traffic lights: the housing's item and the lamps' items at creation, for that lamp set (0 red, yellow and
    // green; 1 or 2 green; 3 yellow; 4 red and green); nothing while no 3D view is open.
    void ApplyTrafficLight(int lampSet);
    // The housing from the 2D light, then its lamps, their on and off state and the pole. 0 without 2D object or
    // scene object.
    int PlaceTrafficLight();
    // The lamps on the housing's side, glowing in their colours. Returns 1.
    int PlaceLamps();
    // A traffic sign from its 2D sign: place, turn, size and pole. 0 without 2D object or scene object, or when the
    // 2D object is no sign.
    int PlaceSign();
    // Makes or updates the pole below a sign or traffic light, hidden unless show is set and the object is
    // visible. 0 for other objects, or without scene object or 2D object.
    int UpdatePole(int show);
    // The first child of the pole's kind; null for none.
    C3D_Object* FindPole() const;
    // Rows of copies of the object's model: the object heads the row and the other pieces are its children. Along
    // a 2D line (pieces no longer needed are hidden and used again later), along the edges of a 2D outline (all
    // pieces made anew), along a measuring rod (ten striped models in turn). BuildLineRow and BuildMeasuringRod
    // give 0 without scene object, 2D object or item (BuildLineRow also without a 2D view); BuildOutlineRow 0
    // without 2D view or 2D object, or when the outline has no figure.
    int BuildLineRow();
    int BuildOutlineRow();
    int BuildMeasuringRod();
    // The roof of a house (kind 2): a child object of kind 26 sized length x width x height metres (all 0: from the
    // 2D rectangle's roof, else a metre over the house) that stands on the house. show 1 makes or updates it,
    // other values hide it; -1 keeps a roof that exists while the house is drawn as a rectangle. 0 for other
    // kinds or without scene object, else 1.
    int BuildRoof(int show, double length, double width, double height);
    // The light of a street lamp (kind 12 of a 2D lamp): a child light object of kind 42 above the lamp, shining
    // while `on` is set and the lamp is visible. 0 for other objects, else 1.
    int BuildLight(int on);
    // Meshes over the 2D polygon, in its scene coordinates: a wall of the pen's width along the polyline on the
    // terrain, and a solid block of the 2D height over the outline. 1 when the item was made, else 0.
    int BuildPolylineWall();
    int BuildPolylineRibbon(int curved);
    // Terrain pictures: places and sizes the terrain model by its 2D picture and the picture's companion file.
    // 0 without 2D object, scene object or 2D view, or when the 2D object is no picture.
    int PlaceTerrainImage();
    // The first child of kind 26 (a roof), respectively 42 (a lamp's light); null when there is none.
    C3D_Object* FindChild26() const;
    C3D_Object* FindChild42() const;

    // Vehicles and trailers. The values come from the vehicle data of the 2D vehicle (a trailer reads those of the
    // vehicle that tows it); the body's and the trailers' angles on the terrain and a two-wheeler's contour fit are
    // kept per vehicle in the scene object (VehicleObjects).
    //
    // The wheel objects (kind 24) of a vehicle body (kind 43): one per used wheel slot, sized by the tyres and
    // entered as children; their number, 0 without 2D vehicle, scene object or vehicle data.
    int BuildVehicleWheels();
    // The body size and the wheels of a trailer body (kinds 46 to 49) of trailer 1 or 2; with keep the trailer item
    // shows the wheel objects in place of its model's own wheels. The number of wheels made.
    int BuildTrailerWheels(int trailer, int keep);
    // The mean tyre value of the body's axles (a trailer body: of that trailer's axles), halved; 0 without any.
    double MeanWheelRadius(const CKfzDaten* extra) const;
    // The body's pitch and roll and its height on the terrain from the terrain heights under its four wheels (up to
    // 15 passes); both angles 0 without terrain.
    void FitVehicleToTerrain();
    // The same for trailer 1 or 2 from its reference point and its first axle (four passes).
    void FitTrailerToTerrain(int trailer);
    // The fit of a two-wheeler's model to the vehicle by the model's front and rear wheel nodes: scales and offsets
    // into the five results (start values stay where a node is missing). False unless the object has document
    // data, the vehicle is a two-wheeler and the item knows both wheel nodes.
    bool FitRider(const CMvFzg* vehicle, double& lengthScale, double& lengthShift, double& widthScale,
                  double& heightScale, double& heightOffset) const;
    // Size, scale and placement of a vehicle body from its vehicle data and its 2D vehicle; with fitToTerrain the
    // terrain fit runs first. 0 without 2D object, scene object, document data, item or vehicle data.
    int PlaceVehicleBody(int fitToTerrain);
    // The same for a trailer body of trailer 1 or 2 (-1: found from the 2D trailer's place in the train). 0 when the
    // index is not 1 or 2, or without vehicle data or item.
    int PlaceTrailer(int trailerIndex, int fitToTerrain);
    // Places a wheel child's item on its parent body's item; nothing for other kinds or a parent without item or
    // 2D object.
    void PlaceWheelOnVehicle();
    // A 2D trailer unit's trailer in the train: 1 when only drawbar elements lie between it and its vehicle, 2 after
    // one trailer body, 0 after more or when its parents end without a vehicle.
    static int TrailerIndex(const CMvObject* unit);
    // For a trailer object, the first 2D vehicle up its 2D parents; else null.
    CMvFzg* FindVehicle() const;

    int Kind = 1;
    CKesData* Doc = nullptr;
    int ID = 0;
    C3D_Object* Parent = nullptr;
    C3D_Engine* Engine = nullptr;
    std::array<double, 3> BodyOffset{};
    int VehicleIndex = -1;
    int Ambient = 40;
    int Brightness = 50; // 0..100; the item receives 2 x value - 100
    int Visible = 0;
    std::array<double, 3> Pos{}; // centimetres
    double SizeX = 10;
    double NativeSizeX = 10;
    double SizeY = 10;
    double NativeSizeY = 10;
    double SizeZ = 10;
    double NativeSizeZ = 10;
    std::array<double, 3> Scale{1, 1, 1};
    double Roll = 0;
    double Pitch = 0;
    double Yaw = 0;
    int RectangleFlag = 0;
    int SavedFlags = 0;
    int Colour = 0x7D7D7D; // 0x00BBGGRR
    CString ModelPath;
    CString Name;
    std::vector<ObjectLink> Children;
    ItemData* Item = nullptr;
    CMvObject* Obj2D = nullptr;
    double TerrainZ = 0;

private:
    int CreateTrafficLight(CMvAmpel* light);
    int CreateSign(CMvVerkzeichen* sign);
    // A lamp or pole of this object, listed with a new ID and loaded from the model.
    C3D_Object* AddPart(const CString& model, const CString& texture);
    // Where a sign stands (its links learn the object's ID); the sign's size by its picture or its fixed size; the
    // sign placed there with its size and pole.
    std::array<double, 2> SignReference(CMvVerkzeichen& sign);
    void SetSignSizes(const CMvVerkzeichen& sign);
    void ApplySign(const CMvVerkzeichen& sign, const std::array<double, 2>& reference);
    int PlaceArea(int visible, int colour);
    // The vehicle and trailer branches of CreateFrom2DObject.
    int CreateVehicleBody(CMvFzg* vehicle);
    int CreateTrailerBody(CMvTrailer* trailer);
    // The vehicle data of the object's 2D vehicle, or of the vehicle that tows its 2D trailer; null without.
    CKfzDaten* VehicleData() const;
    // The contour fit of trailer unit `index` (1 or 2) of vehicle n, or of its drawbar: the one the 3D view made for
    // its trailer items once the vehicle data marks it done; null before, and without a view.
    const VehicleBodyFit* TrailerContourFit(const CKfzDaten& kfz, int n, int index, bool drawbar) const;
    // Makes one wheel child (kind 24) of the given model, named by the running number; null when none was made.
    C3D_Object* AddWheelObject(const CString& model, int number);
    C3D_Object* FindChildOfKind(int kind) const;
    // The terrain model of a 2D picture that carries one; 0 when it carries none or its companion file is missing.
    int CreateTerrainImage(CMvBitmap& bitmap);
    // A row of the 2D object's model along it: the model of its 3D type (0 for a type that makes no row), or the
    // given model, loaded for the head, then the builder. 0 when the model does not load.
    int BuildRow(int (C3D_Object::*builder)());
    int BuildRowOf(const CString& model, int (C3D_Object::*builder)());
    // The pieces of a row (list objects whose parent is this one, in list order), and a new piece appended to the
    // list and to the children.
    std::vector<C3D_Object*> RowPieces() const;
    C3D_Object* AddRowPiece();
    // The head's item and the items of the first `shown` pieces: placed on the terrain, with the head's brightness
    // and flags.
    void TransferRowToItems(const std::vector<C3D_Object*>& pieces, std::size_t shown);
    // Colour (0x00BBGGRR) into the item's tint, colour and second colour; no emission.
    void ApplyColourToItem();
    // The item at the point with the angles (degrees), the object's scale, and its brightness (0 to 100) as the
    // item's -100 to 100.
    void PlaceItem(double x, double y, double z, double roll, double pitch, double yaw);
    // Set while the object walks its children, so that a loop in the links ends there.
    bool mWalking = false;
};
