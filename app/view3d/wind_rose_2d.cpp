#include "app/view3d/wind_rose_2d.h"

#include "app/ids/kes_ids.h"
#include "platform/basilo/directories.h"
#include "platform/kesmv/kompass_2d.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_view.h"

C2D_Kompass* MakeWindRose2D(CKesData* data, const char* picture, int kind)
{
    const CString path = GetRootDirectory() + "/" + picture;
    auto* rose = new C2D_Kompass(data, "", path.GetString(), kind);
    if (!rose->IsValid())
    {
        delete rose;
        return nullptr;
    }
    return rose;
}

bool AddWindRose2D(CMvView& view, C2D_Kompass* rose, bool visible)
{
    rose->SetBackground(FALSE);
    view.Select(rose);
    rose->SetVisible(visible ? TRUE : FALSE);
    rose->Invalidate();
    if (!view.Add(rose, view.GetBackgroundObj()))
    {
        view.Deselect(rose);
        delete rose;
        return false;
    }
    view.NewUndoRecord(MvUndoRecord::kAdded, rose);
    view.RepositionRotationHandle();
    return true;
}

C2D_Kompass* FindWindRose2D(const CMvList* list, bool north)
{
    if (list == nullptr)
    {
        return nullptr;
    }
    for (int i = 0; i < list->GetCount(); ++i)
    {
        auto* rose = dynamic_cast<C2D_Kompass*>(list->GetAt(i));
        if (rose != nullptr && rose->IsNorth() == north && rose->IsSun() == !north)
        {
            return rose;
        }
    }
    return nullptr;
}

CString WindRoseName(bool north)
{
    CString name;
    if (!name.LoadString(north ? IDS_KOMPASS : IDS_SUN_DIRECTION) || name.IsEmpty())
    {
        name = north ? "Kompass" : "Richtung der Sonne";
    }
    return name;
}
