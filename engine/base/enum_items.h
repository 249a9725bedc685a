// The predefined shader inputs that shaders and renderers share: vertex attribute, constant buffer, uniform, index
// buffer and vertex buffer items, with the names under which shader source declares them and their fixed
// properties. These names are the contract between shader texts and back ends; they never pass through the enum
// registry. Names are static texts (null when an item has none); values outside a table give null, UNDEFINED,
// DEFAULT, CUSTOM or 0.
#pragma once

#include "engine/base/enums.h"

namespace Vesk::IEnums
{
const Char* GetAttributeItemName(AttributeItem item);
const Char* GetAttributeItemArrayName(AttributeItem item);
AttributeType GetAttributeItemDefaultType(AttributeItem item);
ShaderVariablePrecision GetAttributeItemPrecision(AttributeItem item);
// Plain or array-element name to item; CUSTOM for null, empty and names that are not predefined.
AttributeItem GetAttributeItem(const Char* name);

const Char* GetConstantBufferItemName(ConstantBufferItem item);
const Char* GetConstantBufferItemArrayName(ConstantBufferItem item);
ConstantBufferItem GetConstantBufferItem(const Char* name);
UInt32 GetConstantBufferItemUniformCount(ConstantBufferItem item);
// The uniform of one entry of the buffer's list; CUSTOM when the index is not below the count.
UniformItem GetConstantBufferItemUniform(ConstantBufferItem item, UInt32 index);
// 0 for a single uniform, the element count for an entry that stands for a whole array.
UInt32 GetConstantBufferItemUniformArraySize(ConstantBufferItem item, UInt32 index);

const Char* GetUniformItemName(UniformItem item);
const Char* GetUniformItemArrayName(UniformItem item);
UniformItem GetUniformItem(const Char* name);
UniformType GetUniformItemType(UniformItem item);
ShaderVariablePrecision GetUniformItemPrecision(UniformItem item);
ConstantBufferItem GetUniformItemConstantBufferItem(UniformItem item);

const Char* GetIndexBufferItemName(IndexBufferItem item);
const Char* GetVertexBufferItemName(VertexBufferItem item);
} // namespace Vesk::IEnums
