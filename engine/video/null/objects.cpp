#include "engine/video/null/objects.h"

#include "engine/base/enum_sizes.h"

namespace Vesk::Video::Dummy
{
#define VESK_DUMMY_CLASS_INFO(Name, Base)                                                                              \
    const IObject::ClassInfo& Name::GetStaticClassInfo()                                                               \
    {                                                                                                                  \
        static const ClassInfo record("Vesk::Video::Dummy::" #Name, &NewObject<Name>, &Base::GetStaticClassInfo(),     \
                                      nullptr, nullptr);                                                               \
        return record;                                                                                                 \
    }

VESK_DUMMY_CLASS_INFO(Camera, Video::Camera)
VESK_DUMMY_CLASS_INFO(View, Video::View)
VESK_DUMMY_CLASS_INFO(Light, Video::Light)
VESK_DUMMY_CLASS_INFO(Material, Video::Material)
VESK_DUMMY_CLASS_INFO(FixedProgram, Program)
VESK_DUMMY_CLASS_INFO(VertexBuffer, Video::VertexBuffer)
VESK_DUMMY_CLASS_INFO(Vertices, Video::Vertices)
VESK_DUMMY_CLASS_INFO(IndexBuffer, Video::IndexBuffer)
VESK_DUMMY_CLASS_INFO(Indices, Video::Indices)
VESK_DUMMY_CLASS_INFO(Texture, Video::Texture)
VESK_DUMMY_CLASS_INFO(FrameBuffer, Video::FrameBuffer)
VESK_DUMMY_CLASS_INFO(ConstantBuffer, Video::ConstantBuffer)
VESK_DUMMY_CLASS_INFO(Constants, Video::Constants)

#undef VESK_DUMMY_CLASS_INFO

SInt32 VertexBuffer::Skip(IEnums::AttributeType type, UInt32& byteOffset)
{
    byteOffset += IEnums::GetAttributeTypeByteSize(type);
    return -1;
}
} // namespace Vesk::Video::Dummy
