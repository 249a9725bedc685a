#include "engine/base/enum_items.h"

#include "engine/base/enum_item_tables.h"
#include "engine/base/map.h"
#include "engine/base/string.h"

namespace Vesk::IEnums
{
using namespace ItemTables;

namespace
{
// Shader resources map names back to items while packages load on the loader thread, so each map is built once
// under the function-local static guard; afterwards it is only read.
template <typename Item> using NameMap = Map<String, Item>;

template <typename Item> void AddNames(NameMap<Item>& map, const Char* name, const Char* arrayName, Item item)
{
    // Adding does not look for an existing key; a lookup answers with the earliest item.
    if (name != nullptr)
    {
        map.Add(String(name), item);
    }
    if (arrayName != nullptr)
    {
        map.Add(String(arrayName), item);
    }
}

template <typename Item> Item FindName(const NameMap<Item>& map, const Char* name, Item custom)
{
    const Item* found = map.FindValue(name != nullptr ? String(name) : String());
    return found != nullptr ? *found : custom;
}

const ConstantBufferRow* FindConstantBuffer(ConstantBufferItem item)
{
    UInt32 index = static_cast<UInt32>(item);
    return index < kConstantBufferCount ? &kConstantBuffers[index] : nullptr;
}
} // namespace

const Char* GetAttributeItemName(AttributeItem item)
{
    const AttributeRow* row = FindAttribute(item);
    return row ? row->name : nullptr;
}

const Char* GetAttributeItemArrayName(AttributeItem item)
{
    const AttributeRow* row = FindAttribute(item);
    return row ? row->arrayName : nullptr;
}

AttributeType GetAttributeItemDefaultType(AttributeItem item)
{
    const AttributeRow* row = FindAttribute(item);
    return row ? row->type : AttributeType::UNDEFINED;
}

ShaderVariablePrecision GetAttributeItemPrecision(AttributeItem item)
{
    const AttributeRow* row = FindAttribute(item);
    return row ? row->precision : ShaderVariablePrecision::DEFAULT;
}

AttributeItem GetAttributeItem(const Char* name)
{
    static const NameMap<AttributeItem> map = []
    {
        NameMap<AttributeItem> names;
        for (UInt32 i = 0; i < kAttributeCount; ++i)
        {
            AddNames(names, kAttributes[i].name, kAttributes[i].arrayName, static_cast<AttributeItem>(i));
        }
        return names;
    }();
    return FindName(map, name, AttributeItem::CUSTOM);
}

const Char* GetConstantBufferItemName(ConstantBufferItem item)
{
    const ConstantBufferRow* row = FindConstantBuffer(item);
    return row ? row->name : nullptr;
}

const Char* GetConstantBufferItemArrayName(ConstantBufferItem item)
{
    const ConstantBufferRow* row = FindConstantBuffer(item);
    return row ? row->arrayName : nullptr;
}

ConstantBufferItem GetConstantBufferItem(const Char* name)
{
    static const NameMap<ConstantBufferItem> map = []
    {
        NameMap<ConstantBufferItem> names;
        for (UInt32 i = 0; i < kConstantBufferCount; ++i)
        {
            AddNames(names, kConstantBuffers[i].name, kConstantBuffers[i].arrayName,
                     static_cast<ConstantBufferItem>(i));
        }
        return names;
    }();
    return FindName(map, name, ConstantBufferItem::CUSTOM);
}

UInt32 GetConstantBufferItemUniformCount(ConstantBufferItem item)
{
    const ConstantBufferRow* row = FindConstantBuffer(item);
    return row ? row->uniformCount : 0;
}

UniformItem GetConstantBufferItemUniform(ConstantBufferItem item, UInt32 index)
{
    const ConstantBufferRow* row = FindConstantBuffer(item);
    return row && index < row->uniformCount ? row->uniforms[index].item : UniformItem::CUSTOM;
}

UInt32 GetConstantBufferItemUniformArraySize(ConstantBufferItem item, UInt32 index)
{
    const ConstantBufferRow* row = FindConstantBuffer(item);
    return row && index < row->uniformCount ? row->uniforms[index].arraySize : 0;
}

const Char* GetUniformItemName(UniformItem item)
{
    const UniformRow* row = FindUniform(item);
    return row ? row->name : nullptr;
}

const Char* GetUniformItemArrayName(UniformItem item)
{
    const UniformRow* row = FindUniform(item);
    return row ? row->arrayName : nullptr;
}

UniformItem GetUniformItem(const Char* name)
{
    static const NameMap<UniformItem> map = []
    {
        NameMap<UniformItem> names;
        for (UInt32 i = 0; i < kUniformCount; ++i)
        {
            AddNames(names, kUniforms[i].name, kUniforms[i].arrayName, static_cast<UniformItem>(i));
        }
        return names;
    }();
    return FindName(map, name, UniformItem::CUSTOM);
}

UniformType GetUniformItemType(UniformItem item)
{
    const UniformRow* row = FindUniform(item);
    return row ? row->type : UniformType::UNDEFINED;
}

ShaderVariablePrecision GetUniformItemPrecision(UniformItem item)
{
    const UniformRow* row = FindUniform(item);
    return row ? row->precision : ShaderVariablePrecision::DEFAULT;
}

ConstantBufferItem GetUniformItemConstantBufferItem(UniformItem item)
{
    const UniformRow* row = FindUniform(item);
    return row ? row->buffer : ConstantBufferItem::CUSTOM;
}

const Char* GetIndexBufferItemName(IndexBufferItem item)
{
    return item == IndexBufferItem::DEFAULT ? "ibDefault" : nullptr;
}

const Char* GetVertexBufferItemName(VertexBufferItem item)
{
    return item == VertexBufferItem::DEFAULT ? "vbDefault" : nullptr;
}
} // namespace Vesk::IEnums
