#include "engine/graph/text_geometry_outline_texture.h"

#include "engine/reflection/graph_class_tree.h"

#include <new>

namespace Vesk::Graph
{
TextGeometry::OutlineTexture::OutlineTexture(const IFactory* factory) : FlatTextTexture(factory) {}

const TextGeometry::OutlineTexture::ClassInfo& TextGeometry::OutlineTexture::GetStaticClassInfo()
{
    return ClassRecord<ClassId::TextGeometryOutlineTexture>::GetStaticClassInfo();
}

INode* TextGeometry::OutlineTexture::Create(const IFactory* factory)
{
    return new (std::nothrow) OutlineTexture(factory);
}
} // namespace Vesk::Graph
