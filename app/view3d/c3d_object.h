// A live 3D object: the 3D counterpart of one 2D scene object (or a part of one, or a light), kept in the scene
// object's list. It keeps its placement, size, colour and visibility in its own fields; the 2D object, the document
// data, the parent and the owner are borrowed pointers. Its children are referenced by ID.
#pragma once

#include "app/view3d/object_link.h"
#include "platform/mfc/cstring.h"

#include <array>
#include <vector>

class C3D_Engine;
class CKesData;
class CMvObject;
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

    C3D_Object(const C3D_Object&) = delete;
    C3D_Object& operator=(const C3D_Object&) = delete;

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
};
