// Kind bases of the renderer core made concrete for their tests: every back-end operation answers true (or its
// neutral value), everything else is the base's.
#pragma once

#include "engine/base/enum_sizes.h"
#include "engine/video/core/attribute.h"
#include "engine/video/core/bone.h"
#include "engine/video/core/camera.h"
#include "engine/video/core/constant_buffer.h"
#include "engine/video/core/constants.h"
#include "engine/video/core/index_buffer.h"
#include "engine/video/core/indices.h"
#include "engine/video/core/light.h"
#include "engine/video/core/material.h"
#include "engine/video/core/program.h"
#include "engine/video/core/uniform.h"
#include "engine/video/core/vertex_buffer.h"
#include "engine/video/core/vertices.h"
#include "engine/video/core/view.h"
#include "engine/video/i_renderer.h"

#include <cstring>
#include <memory>
#include <vector>

namespace Vesk::Video::Testing
{
class PlainCamera final : public Camera
{
public:
    using Camera::Camera;
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
};

class PlainView final : public View
{
public:
    using View::View;
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
};

class PlainLight : public Light
{
public:
    using Light::Light;
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool ApplyToProgram(IProgram*, UInt32) override { return true; }
};

class PlainBone final : public Bone
{
public:
    using Bone::Bone;
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool ApplyToProgram(IProgram*, UInt32) override { return true; }
};
class PlainMaterial : public Material
{
public:
    using Material::Material;
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
};

// A program that overrides nothing of the base but what the base leaves to the back end.
class PlainProgram : public Program
{
public:
    using Program::Program;
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool Deactivate() override { return true; }
    Bool IsFixed() const override { return true; }
    IProgram* GetProgramInterface(IConstants*) override { return this; }
    Bool HasTextureSlot(UInt32) const override { return false; }
    SInt32 GetTextureIndex(UInt32) const override { return -1; }
    UInt32 GetNumberOfTextures() const override { return 0; }
    IEnums::TextureSemantic GetTextureSemantic(UInt32, UInt32) const override
    {
        return IEnums::TextureSemantic::UNKNOWN;
    }
    SInt32 GetTextureSlot(UInt32) const override { return -1; }
    Bool SetNumberOfTextureUnits(UInt32) override { return true; }
    UInt32 GetNumberOfTextureUnits() const override { return 0; }
    Bool SetNumberOfLights(UInt32) override { return true; }
    UInt32 GetNumberOfLights() const override { return 0; }
    Bool SetNumberOfBones(UInt32) override { return true; }
    UInt32 GetNumberOfBones() const override { return 0; }
    SInt32 GetLightUnitIndex(UInt32) const override { return -1; }
    void Fail(const String& log) { SetBuildResult(false, log); }
};
// A vertex buffer with an attribute list of typed attributes, as a back end keeps it.
class PlainVertexBuffer final : public VertexBuffer
{
public:
    using VertexBuffer::VertexBuffer;
    Bool Enable(UInt32) override { return true; }
    SInt32 AddCustomAttribute(const String& name, IEnums::AttributeType type, UInt32& byteOffset) override
    {
        return AddCustomAttribute(GetRenderer()->GetAttributeNameId(name), type, byteOffset);
    }
    SInt32 AddCustomAttribute(UInt32 nameId, IEnums::AttributeType type, UInt32& byteOffset) override
    {
        return Add(static_cast<SInt32>(nameId), IEnums::AttributeItem::CUSTOM, type, byteOffset);
    }
    SInt32 AddPredefinedAttribute(IEnums::AttributeItem item, IEnums::AttributeType type, UInt32& byteOffset) override
    {
        return Add(-1, item, type, byteOffset);
    }
    Bool RemoveAllAttributes() override
    {
        mAttributes.clear();
        return true;
    }
    SInt32 GetCustomAttributeIndex(const String& name) override
    {
        return GetCustomAttributeIndex(GetRenderer()->GetAttributeNameId(name));
    }
    SInt32 GetCustomAttributeIndex(UInt32 nameId) const override
    {
        return Find([&](const Attribute& a) { return a.GetCustomIndex() == static_cast<SInt32>(nameId); });
    }
    SInt32 GetPredefinedAttributeIndex(IEnums::AttributeItem item) const override
    {
        return Find([&](const Attribute& a) { return a.GetItem() == item; });
    }
    UInt32 GetNumberOfAttributes() const override { return static_cast<UInt32>(mAttributes.size()); }
    IEnums::AttributeType GetAttributeType(UInt32 index) const override
    {
        return index < mAttributes.size() ? mAttributes[index]->GetType() : IEnums::AttributeType::UNDEFINED;
    }
    IEnums::AttributeItem GetAttributeItem(UInt32 index) const override
    {
        return index < mAttributes.size() ? mAttributes[index]->GetItem() : IEnums::AttributeItem::CUSTOM;
    }
    SInt32 GetAttributeCustomIndex(UInt32 index) const override
    {
        return index < mAttributes.size() ? mAttributes[index]->GetCustomIndex() : -1;
    }
    UInt32 GetAttributeByteOffset(UInt32 index) const override
    {
        return index < mAttributes.size() ? mAttributes[index]->GetByteOffset() : 0;
    }
    IAttribute* GetAttribute(UInt32 index) const override
    {
        return index < mAttributes.size() ? mAttributes[index].get() : nullptr;
    }
#define VESK_TEST_TYPED_ATTRIBUTE_GETTER(Name, Component, Type, Interface)                                             \
    I##Interface##Attribute* Get##Name##Attribute(UInt32 index) const override                                         \
    {                                                                                                                  \
        return GetAttributeType(index) == IEnums::AttributeType::Type                                                  \
                   ? dynamic_cast<I##Interface##Attribute*>(mAttributes[index].get())                                  \
                   : nullptr;                                                                                          \
    }
    VESK_VIDEO_ATTRIBUTE_TYPES(VESK_TEST_TYPED_ATTRIBUTE_GETTER)
#undef VESK_TEST_TYPED_ATTRIBUTE_GETTER

private:
    SInt32 Add(SInt32 customIndex, IEnums::AttributeItem item, IEnums::AttributeType type, UInt32& byteOffset)
    {
        std::unique_ptr<Attribute> attribute(CreateAttribute(this, customIndex, item, type, byteOffset));
        if (!attribute)
        {
            return -1;
        }
        byteOffset += IEnums::GetAttributeTypeByteSize(type);
        mAttributes.push_back(std::move(attribute));
        return static_cast<SInt32>(mAttributes.size() - 1);
    }
    template <class Test> SInt32 Find(Test test) const
    {
        for (size_t i = 0; i < mAttributes.size(); ++i)
        {
            if (test(*mAttributes[i]))
            {
                return static_cast<SInt32>(i);
            }
        }
        return -1;
    }

    std::vector<std::unique_ptr<Attribute>> mAttributes;
};

class PlainVertices : public Vertices
{
public:
    using Vertices::Vertices;
    Bool Draw() override { return true; }
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool Apply() override { return true; }
    SInt32 AddVertexBuffer(IVertexBuffer* buffer) override { return AppendVertexBuffer(buffer); }
    Bool RemoveAllVertexBuffers() override
    {
        ClearVertexBuffers();
        return true;
    }
};
// An index buffer whose draws are counted and fail on request.
class PlainIndexBuffer final : public IndexBuffer
{
public:
    using IndexBuffer::IndexBuffer;
    Bool Draw() override { return ++mDraws, !mFailDraw; }
    int mDraws = 0;
    Bool mFailDraw = false;
};
// A constant buffer with an item list of typed uniforms, as a back end keeps it; it applies its items from its store.
class PlainConstantBuffer final : public ConstantBuffer
{
public:
    using ConstantBuffer::ConstantBuffer;
    Bool ApplyToProgram(IProgram* program, UInt32, const ConstantBufferEntry*) override
    {
        for (const auto& item : mItems)
        {
            if (!item->ApplyToProgram(program, 0, GetStore()))
            {
                return false;
            }
        }
        return true;
    }
    SInt32 AddCustomItem(const String& name, IEnums::UniformType type, UInt32& byteOffset) override
    {
        return AddCustomItem(GetRenderer()->GetUniformNameId(name), type, byteOffset);
    }
    SInt32 AddCustomItem(UInt32 nameId, IEnums::UniformType type, UInt32& byteOffset) override
    {
        return Add(static_cast<SInt32>(nameId), IEnums::UniformItem::CUSTOM, type, byteOffset);
    }
    SInt32 AddPredefinedItem(IEnums::UniformItem item, IEnums::UniformType type, UInt32& byteOffset) override
    {
        return Add(-1, item, type, byteOffset);
    }
    Bool RemoveAllItems() override
    {
        mItems.clear();
        return true;
    }
    SInt32 GetCustomItemIndex(const String& name) override
    {
        return GetCustomItemIndex(GetRenderer()->GetUniformNameId(name));
    }
    SInt32 GetCustomItemIndex(UInt32 nameId) const override
    {
        return Find([&](const Uniform& u) { return u.GetCustomIndex() == static_cast<SInt32>(nameId); });
    }
    SInt32 GetPredefinedItemIndex(IEnums::UniformItem item) const override
    {
        return Find([&](const Uniform& u) { return u.GetItem() == item; });
    }
    UInt32 GetNumberOfItems() const override { return static_cast<UInt32>(mItems.size()); }
    IEnums::UniformType GetItemType(UInt32 index) const override
    {
        return index < mItems.size() ? mItems[index]->GetType() : IEnums::UniformType::UNDEFINED;
    }
    IEnums::UniformItem GetItemUniformItem(UInt32 index) const override
    {
        return index < mItems.size() ? mItems[index]->GetItem() : IEnums::UniformItem::CUSTOM;
    }
    SInt32 GetItemCustomIndex(UInt32 index) const override
    {
        return index < mItems.size() ? mItems[index]->GetCustomIndex() : -1;
    }
    SInt32 GetItemByteOffset(UInt32 index) const override
    {
        return index < mItems.size() ? static_cast<SInt32>(mItems[index]->GetByteOffset()) : -1;
    }
    IUniform* GetItem(UInt32 index) const override { return index < mItems.size() ? mItems[index].get() : nullptr; }
#define VESK_TEST_TYPED_ITEM_GETTER(Name, Component, Type, Count)                                                      \
    I##Name##Uniform* Get##Name##Item(UInt32 index) const override                                                     \
    {                                                                                                                  \
        return GetItemType(index) == IEnums::UniformType::Type ? dynamic_cast<I##Name##Uniform*>(mItems[index].get())  \
                                                               : nullptr;                                              \
    }
    VESK_VIDEO_UNIFORM_TYPES(VESK_TEST_TYPED_ITEM_GETTER)
#undef VESK_TEST_TYPED_ITEM_GETTER
    Bool IsCompatible(IConstantBuffer* other) override
    {
        if (other == this)
        {
            return true;
        }
        if (other == nullptr || other->GetSize() != GetSize() || GetStore() == nullptr || other->GetStore() == nullptr)
        {
            return false;
        }
        return std::memcmp(GetStore(), other->GetStore(), GetSize()) == 0;
    }

private:
    SInt32 Add(SInt32 customIndex, IEnums::UniformItem item, IEnums::UniformType type, UInt32& byteOffset)
    {
        std::unique_ptr<Uniform> uniform(CreateUniform(this, customIndex, item, type, byteOffset));
        if (!uniform)
        {
            return -1;
        }
        byteOffset += IEnums::GetUniformTypeByteSize(type);
        mItems.push_back(std::move(uniform));
        return static_cast<SInt32>(mItems.size() - 1);
    }
    template <class Test> SInt32 Find(Test test) const
    {
        for (size_t i = 0; i < mItems.size(); ++i)
        {
            if (test(*mItems[i]))
            {
                return static_cast<SInt32>(i);
            }
        }
        return -1;
    }

    std::vector<std::unique_ptr<Uniform>> mItems;
};
} // namespace Vesk::Video::Testing
