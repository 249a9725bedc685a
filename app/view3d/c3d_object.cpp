#include "app/view3d/c3d_object.h"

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
