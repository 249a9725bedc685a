#include "app/view3d/c3d_object.h"

#include "platform/kesmv/mv_object.h"

C3D_Object::C3D_Object(int id, C3D_Engine* engine, int kind) : Kind(kind), ID(id), Engine(engine)
{
    Pos = {id * 100.0, 0.0, 0.0};
}

C3D_Object::C3D_Object(C3D_Object* parent, int id, C3D_Engine* engine) : C3D_Object(id, engine, 1)
{
    if (parent == nullptr)
    {
        return;
    }
    Parent = parent;
    Pos = parent->Pos;
    Visible = parent->Visible;
    Doc = parent->Doc;
}

C3D_Object::C3D_Object(CMvObject* object2D, int id, C3D_Engine* engine) : C3D_Object(id, engine, 1)
{
    if (object2D == nullptr)
    {
        return;
    }
    const MvPoint centre = object2D->GetCenterPoint();
    Pos = {centre.x * 100.0, centre.y * 100.0, object2D->GetHeightValue() * 50.0};
    Visible = object2D->GetShowIn3D() ? 1 : 0;
    Name = object2D->GetName();
    Doc = object2D->GetKesData();
    Obj2D = object2D;
    object2D->Set3DObjID(id);
}
