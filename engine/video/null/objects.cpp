#include "engine/video/null/objects.h"

namespace Vesk::Video::Dummy
{
namespace
{
template <class T> IObject* Create(IRenderer* renderer)
{
    return new T(renderer);
}
} // namespace

#define VESK_DUMMY_CLASS_INFO(Name, Base)                                                                              \
    const IObject::ClassInfo& Name::GetStaticClassInfo()                                                               \
    {                                                                                                                  \
        static const ClassInfo record("Vesk::Video::Dummy::" #Name, &Create<Name>, &Base::GetStaticClassInfo(),        \
                                      nullptr, nullptr);                                                               \
        return record;                                                                                                 \
    }

VESK_DUMMY_CLASS_INFO(Camera, Video::Camera)
VESK_DUMMY_CLASS_INFO(View, Video::View)
VESK_DUMMY_CLASS_INFO(Light, Video::Light)
VESK_DUMMY_CLASS_INFO(Material, Video::Material)
VESK_DUMMY_CLASS_INFO(FixedProgram, Program)

#undef VESK_DUMMY_CLASS_INFO
} // namespace Vesk::Video::Dummy
