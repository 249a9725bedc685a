// The scene object's list of live 3D objects: the default models of vehicle objects, new IDs, look-ups by ID and by 2D
// object, deletion of one object or all of them with their items, compaction, and the lamps of the traffic lights
// following their 2D lights.
#include "app/view3d/c3d_engine.h"
#include "app/view3d/item_data.h"
#include "app/view3d/vehicle_item_fit.h"
#include "app/view3d/vesk_logic.h"
#include "platform/basilo/directories.h"
#include "platform/kesmv/mv_ampel.h"
#include "platform/mfc/questions.h"

namespace
{
constexpr int kTrafficLightKind = 32;

// The 2D lamp bit that a traffic-light lamp object of that kind shows; 0 for other kinds.
int LampBitOfKind(int kind)
{
    switch (kind)
    {
    case 33:
        return CMvAmpel::LampGruen;
    case 34:
        return CMvAmpel::LampGelb;
    case 35:
        return CMvAmpel::LampRot;
    default:
        return 0;
    }
}
} // namespace

CString C3D_Engine::DefaultModelPath(int vehicleKind, int personKind, int animalKind)
{
    const std::string file = DefaultModelFile(vehicleKind, personKind, animalKind);
    return file.empty() ? CString() : GetRootDirectory() + CString(file.c_str());
}

int C3D_Engine::NewObjectID()
{
    while (FindObjectByID(NextObjectID + 1) != nullptr)
    {
        AfxMessageBox("3D Object ID Problem: ID doppelt vergeben", MB_OK);
        ++NextObjectID;
    }
    return ++NextObjectID;
}

std::int64_t C3D_Engine::FindObjectIndex(int id) const
{
    if (id < 0)
    {
        return -1;
    }
    for (std::size_t i = 0; i < Objects.size(); ++i)
    {
        if (Objects[i] != nullptr && Objects[i]->ID == id)
        {
            return static_cast<std::int64_t>(i);
        }
    }
    return -1;
}

C3D_Object* C3D_Engine::FindObjectByID(int id) const
{
    const std::int64_t index = FindObjectIndex(id);
    return index >= 0 ? Objects[static_cast<std::size_t>(index)].get() : nullptr;
}

C3D_Object* C3D_Engine::FindObjectFor2D(const CObject* object2D) const
{
    if (object2D == nullptr)
    {
        return nullptr;
    }
    for (const std::unique_ptr<C3D_Object>& object : Objects)
    {
        if (object != nullptr && object->Obj2D == object2D)
        {
            return object.get();
        }
    }
    return nullptr;
}

int C3D_Engine::DeleteObject(int id)
{
    const std::int64_t index = FindObjectIndex(id);
    if (index < 0)
    {
        return 0;
    }
    std::unique_ptr<C3D_Object>& object = Objects[static_cast<std::size_t>(index)];
    object->RemoveItem();
    object->Obj2D = nullptr;
    object->DeleteChildren();
    object.reset();
    return 1;
}

// Light objects lose their light record too: a lamp whose object is gone must not go on shining.
int C3D_Engine::DeleteAllObjects()
{
    for (std::unique_ptr<C3D_Object>& object : Objects)
    {
        if (object != nullptr)
        {
            object->Obj2D = nullptr;
            object->RemoveItem();
            object.reset();
        }
    }
    Objects.clear();
    return 1;
}

int C3D_Engine::CompactObjects()
{
    std::erase_if(Objects, [](const std::unique_ptr<C3D_Object>& object) { return object == nullptr; });
    for (const std::unique_ptr<C3D_Object>& object : Objects)
    {
        object->ResolveChildren();
    }
    return 1;
}

int C3D_Engine::UpdateTrafficLightLamps()
{
    for (const std::unique_ptr<C3D_Object>& object : Objects)
    {
        if (object == nullptr || object->Kind != kTrafficLightKind || object->Obj2D == nullptr)
        {
            continue;
        }
        const auto* light = dynamic_cast<const CMvAmpel*>(object->Obj2D);
        const int lamps = light != nullptr ? light->GetLamps() : 0;
        for (const ObjectLink& link : object->Children)
        {
            C3D_Object* lamp = FindObjectByID(link.ID);
            const int bit = lamp != nullptr ? LampBitOfKind(lamp->Kind) : 0;
            if (bit == 0)
            {
                continue;
            }
            const int flags = (lamps & bit) != 0 && object->Visible == 1 ? 0 : ItemData::kHidden;
            lamp->SavedFlags = flags;
            if (lamp->Item != nullptr)
            {
                lamp->Item->flags = flags;
            }
        }
    }
    return static_cast<int>(Objects.size());
}

void C3D_Engine::PassToLogic(std::uintptr_t unused, CKesData* data)
{
    if (auto* logic = static_cast<VeskLogic*>(Main.GetLogic()))
    {
        logic->SetDocumentData(reinterpret_cast<void*>(unused), data);
    }
}
