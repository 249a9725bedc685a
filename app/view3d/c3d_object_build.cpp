// The scene object's live objects made from the 2D scene: the whole list from a 2D list, one object for one 2D
// object by its class and 3D type, rebuilding an object, and finding the user model files that documents name.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/item_interface.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/baum.h"
#include "platform/kesmv/mv_ampel.h"
#include "platform/kesmv/mv_bitmap.h"
#include "platform/kesmv/mv_fzg.h"
#include "platform/kesmv/mv_kreisverkehr.h"
#include "platform/kesmv/mv_kreuzung.h"
#include "platform/kesmv/mv_line.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_strasse.h"
#include "platform/kesmv/mv_verkzeichen.h"
#include "platform/mfc/document.h"
#include "platform/mfc/mdi_frame_wnd.h"
#include "platform/mfc/win_app.h"

#include <algorithm>
#include <string>

namespace
{
// Polygon kinds that choose an unset area style: 32 a flat area, 33 a second look, 34 a wall.
constexpr int kFirstAreaKind = 32;
constexpr int kLastAreaKind = 34;
// The 3D type of a 2D vehicle or trailer unit that the scene shows as objects of its own.
constexpr int kOwnVehicleType = 19;

// Makes the object of a 2D object and lists it when it was built; an object that failed is discarded.
int MakeListedObject(C3D_Engine& scene, CMvObject* obj)
{
    if (obj == nullptr || scene.FindObjectFor2D(obj) != nullptr)
    {
        return 0;
    }
    auto object = std::make_unique<C3D_Object>(obj, scene.NewObjectID(), &scene);
    if (object->CreateFrom2DObject(nullptr) != 1)
    {
        if (object->Item != nullptr)
        {
            object->RemoveItem();
        }
        return 0;
    }
    scene.Objects.push_back(std::move(object));
    return 1;
}

std::string Slashes(std::string path)
{
    std::ranges::replace(path, '\\', '/');
    return path;
}

// A path inside `folder` given as a full path is taken relative to it again, so that a name once resolved resolves
// the same way; other paths stay as they are.
CString RelativeTo(const CString& path, const CString& folder)
{
    std::string base = Slashes(folder.GetString());
    if (base.empty())
    {
        return path;
    }
    if (base.back() != '/')
    {
        base += '/';
    }
    const std::string p = Slashes(path.GetString());
    return p.starts_with(base) ? CString(p.substr(base.size()).c_str()) : path;
}

// The document file of the main frame's active MDI child; "" without one.
CString ActiveDocumentPath()
{
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* child = main != nullptr ? main->MDIGetActive() : nullptr;
    CDocument* document = child != nullptr ? child->GetActiveDocument() : nullptr;
    return document != nullptr ? document->GetPathName() : CString();
}
} // namespace

int C3D_Engine::BuildObjects(const CMvList* list2D)
{
    if (list2D == nullptr)
    {
        return 0;
    }
    if (NextObjectID > 0)
    {
        DeleteAllObjects();
        NextObjectID = 0;
    }
    for (int i = 0; i < list2D->GetCount(); ++i)
    {
        Create3DObject(list2D->GetAt(i));
        AttachIf2D(list2D->GetAt(i));
    }
    return 1;
}

int C3D_Engine::Create3DObject(CMvObject* obj)
{
    if (obj == nullptr)
    {
        return 0;
    }
    if (!obj->ShouldRenderAs3DObject())
    {
        return 1;
    }
    if (FindObjectFor2D(obj) != nullptr || !obj->GetShowIn3D())
    {
        return 0;
    }
    const int kind = obj->Get3DType();
    int result = 0;
    auto* street = dynamic_cast<CMvStrasse*>(obj);
    if (auto* vehicle = dynamic_cast<CMvFzg*>(obj))
    {
        // The vehicles that the driving 2D view moves are shown by the 3D view's vehicle items; only a vehicle
        // that the scene shows as an object of its own (3D type 19) is made here.
        result = vehicle->Get3DFlag() == 1 && kind == kOwnVehicleType ? CreateVehicleObjects(obj) : 0;
    }
    else if (street != nullptr && street->GetStreetDataIndex() >= 0 && kind > 1)
    {
        return CreateStreetObject(obj);
    }
    else if (auto* poly = dynamic_cast<CMvPoly*>(obj))
    {
        if (poly->GetAreaStyle() == -1 && kind >= kFirstAreaKind && kind <= kLastAreaKind)
        {
            poly->SetAreaStyle(kind - kFirstAreaKind);
        }
        const int style = poly->GetAreaStyle();
        const bool flatOpen = !poly->IsClosed() && style < 2;
        result = style == -1 || flatOpen ? 0 : CreatePolygonObject(obj);
    }
    else if (dynamic_cast<CMvLine*>(obj) != nullptr)
    {
        result = kind >= 2 ? CreateLineObject(obj) : 0;
    }
    else if (dynamic_cast<CMvKreisverkehr*>(obj) != nullptr || dynamic_cast<CMvKreuzung*>(obj) != nullptr)
    {
        if (kind > 1)
        {
            return CreateJunctionObject(obj);
        }
        result = 0;
    }
    else if (dynamic_cast<CMvRectangle*>(obj) != nullptr)
    {
        switch (kind)
        {
        case 2:
            result = CreateBoxObject(obj);
            break;
        case 3:
        case 12:
        case 17:
        case 29:
            result = CreateRectangleObject(obj);
            break;
        case 32:
            return 1;
        default:
            result = 0;
            break;
        }
    }
    else if (auto* bitmap = dynamic_cast<CMvBitmap*>(obj))
    {
        if (bitmap->CheckTerrain(nullptr))
        {
            return CreateTerrainObject(obj);
        }
        result = dynamic_cast<CMvVerkzeichen*>(obj) != nullptr ? CreateSignObject(obj) : 0;
    }
    else if (dynamic_cast<CMvAmpel*>(obj) != nullptr)
    {
        result = CreateTrafficLightObject(obj);
    }
    else if (dynamic_cast<CBaum*>(obj) != nullptr)
    {
        result = kind > 1 ? CreateTreeObject(obj) : 0;
    }
    if (C3D_Object* made = FindObjectFor2D(obj))
    {
        made->AttachToVehicleLine(0);
    }
    return result;
}

int C3D_Engine::CreateTerrainObject(CMvObject* obj)
{
    return View != nullptr ? MakeListedObject(*this, obj) : 0;
}

int C3D_Engine::CreateTrafficLightObject(CMvObject* obj)
{
    if (View == nullptr || MakeListedObject(*this, obj) != 1)
    {
        return 0;
    }
    UpdateTrafficLightLamps();
    return 1;
}

int C3D_Engine::CreateRectangleObject(CMvObject* obj)
{
    if (obj != nullptr && obj->Get3DType() == 29 && obj->GetModelFile().IsEmpty())
    {
        return 0;
    }
    return MakeListedObject(*this, obj);
}

int C3D_Engine::CreateBoxObject(CMvObject* obj)
{
    return MakeListedObject(*this, obj);
}

int C3D_Engine::CreateJunctionObject(CMvObject* obj)
{
    return MakeListedObject(*this, obj);
}

int C3D_Engine::CreateLineObject(CMvObject* obj)
{
    return View != nullptr ? MakeListedObject(*this, obj) : 0;
}

int C3D_Engine::CreatePolygonObject(CMvObject* obj)
{
    return MakeListedObject(*this, obj);
}

int C3D_Engine::CreateStreetObject(CMvObject* obj)
{
    return MakeListedObject(*this, obj);
}

int C3D_Engine::CreateTreeObject(CMvObject* obj)
{
    return MakeListedObject(*this, obj);
}

int C3D_Engine::CreateSignObject(CMvObject* obj)
{
    return dynamic_cast<CMvVerkzeichen*>(obj) != nullptr && View != nullptr ? MakeListedObject(*this, obj) : 0;
}

int C3D_Engine::RebuildObject(int id)
{
    C3D_Object* object = id != -1 ? FindObjectByID(id) : nullptr;
    if (object == nullptr)
    {
        return 0;
    }
    object->RemoveItem();
    const std::vector<ObjectLink> children = object->Children;
    for (const ObjectLink& child : children)
    {
        if (child.ID != object->ID && DeleteObject(child.ID) == 1)
        {
            CompactObjects();
        }
    }
    object->Children.clear();
    const CMvObject* obj2D = object->Obj2D;
    if (obj2D == nullptr || (obj2D->Get3DType() > 1 && obj2D->GetShowIn3D()))
    {
        object->Visible = 1;
        object->CreateFrom2DObject(nullptr);
    }
    return 1;
}

CString C3D_Engine::LocateModelFile(const CString& path, CKesData* doc)
{
    return LocateModelFileFor(ActiveDocumentPath(), path, doc);
}

CString C3D_Engine::LocateModelFileFor(const CString& documentPath, const CString& path, CKesData* doc)
{
    if (path.IsEmpty())
    {
        return CString();
    }
    const CString folder = GetFileDirectory(documentPath);
    if (!folder.IsEmpty())
    {
        const CString inFolder = MakeFilePathAbsolute(RelativeTo(path, folder), folder);
        if (FileExists(inFolder))
        {
            return inFolder;
        }
    }
    if (doc != nullptr)
    {
        const CString found = doc->SeekFile(RelativeTo(path, GetRootDirectory()), CKesData::kSeekInProgramFolder);
        if (!found.IsEmpty() && FileExists(found))
        {
            return found;
        }
    }
    const std::string text = Slashes(path.GetString());
    const std::string name = text.substr(text.find_last_of('/') + 1);
    if (folder.IsEmpty() || name.empty() || name == "." || name == "..")
    {
        return CString();
    }
    const CString candidate = ChangeFileDirectoryPath(CString(name.c_str()), folder);
    return FileExists(candidate) ? candidate : CString();
}
