// The null back end's object classes (Vesk::Video::Dummy::Camera, ...): each keeps its settings through its kind
// base and answers what the kind base leaves to a back end with a constant: operations that act succeed, queries
// give the neutral answer of their type. There are no null bones, shaders or shader programs.
#pragma once

#include "engine/video/core/camera.h"
#include "engine/video/core/index_buffer.h"
#include "engine/video/core/indices.h"
#include "engine/video/core/light.h"
#include "engine/video/core/material.h"
#include "engine/video/core/program.h"
#include "engine/video/core/vertex_buffer.h"
#include "engine/video/core/vertices.h"
#include "engine/video/core/view.h"

namespace Vesk::Video::Dummy
{
class Camera final : public Video::Camera
{
public:
    explicit Camera(IRenderer* renderer) : Video::Camera(renderer) {}
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
};

class View final : public Video::View
{
public:
    explicit View(IRenderer* renderer) : Video::View(renderer) {}
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
};

class Light final : public Video::Light
{
public:
    explicit Light(IRenderer* renderer) : Video::Light(renderer) {}
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool ApplyToProgram(IProgram*, UInt32) override { return true; }
};

class Material final : public Video::Material
{
public:
    explicit Material(IRenderer* renderer) : Video::Material(renderer) {}
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
};

// A fixed-function program with two texture units and two lights that accepts every setting.
class FixedProgram final : public Program, public IFixedTechnique
{
public:
    explicit FixedProgram(IRenderer* renderer) : Program(renderer) {}
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    IObject* GetObjectInterface() override { return this; }
    const IObject* GetObjectInterface() const override { return this; }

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
    UInt32 GetNumberOfTextureUnits() const override { return 2; }
    Bool SetNumberOfLights(UInt32) override { return true; }
    UInt32 GetNumberOfLights() const override { return 2; }
    Bool SetNumberOfBones(UInt32) override { return true; }
    UInt32 GetNumberOfBones() const override { return 0; }
    SInt32 GetLightUnitIndex(UInt32) const override { return -1; }

    Bool SetTextureEnabled(UInt32, Bool) override { return true; }
    Bool IsTextureEnabled(UInt32) const override { return true; }
    Bool SetMaterialColorEnabled(Bool) override { return true; }
    Bool IsMaterialColorEnabled() const override { return true; }
    Bool SetVertexColorEnabled(Bool) override { return true; }
    Bool IsVertexColorEnabled() const override { return true; }
    Bool SetLightingEnabled(Bool) override { return true; }
    Bool IsLightingEnabled() const override { return true; }
    Bool SetLightModel(IEnums::LightModel) override { return true; }
    IEnums::LightModel GetLightModel() const override { return IEnums::LightModel::ONE_SIDED; }
};
// A vertex buffer that keeps no attributes: each addition only advances the caller's byte offset. It never becomes
// initialised, so it holds no signature and never counts as suspendable.
class VertexBuffer final : public Video::VertexBuffer
{
public:
    explicit VertexBuffer(IRenderer* renderer) : Video::VertexBuffer(renderer) {}
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }

    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    Bool Update(Float) override { return true; }
    Bool Enable(UInt32) override { return true; }
    SInt32 AddCustomAttribute(const String&, IEnums::AttributeType type, UInt32& byteOffset) override
    {
        return Skip(type, byteOffset);
    }
    SInt32 AddCustomAttribute(UInt32, IEnums::AttributeType type, UInt32& byteOffset) override
    {
        return Skip(type, byteOffset);
    }
    SInt32 AddPredefinedAttribute(IEnums::AttributeItem, IEnums::AttributeType type, UInt32& byteOffset) override
    {
        return Skip(type, byteOffset);
    }
    Bool RemoveAllAttributes() override { return true; }
    SInt32 GetCustomAttributeIndex(const String&) override { return -1; }
    SInt32 GetCustomAttributeIndex(UInt32) const override { return -1; }
    SInt32 GetPredefinedAttributeIndex(IEnums::AttributeItem) const override { return -1; }
    UInt32 GetNumberOfAttributes() const override { return 0; }
    IEnums::AttributeType GetAttributeType(UInt32) const override { return IEnums::AttributeType::FLOAT_VECTOR_4; }
    IEnums::AttributeItem GetAttributeItem(UInt32) const override { return IEnums::AttributeItem::COORD; }
    SInt32 GetAttributeCustomIndex(UInt32) const override { return -1; }
    UInt32 GetAttributeByteOffset(UInt32) const override { return 0; }
    IAttribute* GetAttribute(UInt32) const override { return nullptr; }
#define VESK_DUMMY_TYPED_ATTRIBUTE_GETTER(Name, Component, Type, Interface)                                            \
    I##Interface##Attribute* Get##Name##Attribute(UInt32) const override                                               \
    {                                                                                                                  \
        return nullptr;                                                                                                \
    }
    VESK_VIDEO_ATTRIBUTE_TYPES(VESK_DUMMY_TYPED_ATTRIBUTE_GETTER)
#undef VESK_DUMMY_TYPED_ATTRIBUTE_GETTER

private:
    static SInt32 Skip(IEnums::AttributeType type, UInt32& byteOffset);
};

class Vertices final : public Video::Vertices
{
public:
    explicit Vertices(IRenderer* renderer) : Video::Vertices(renderer) {}
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool Draw() override { return true; }
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool Apply() override { return true; }
    SInt32 AddVertexBuffer(IVertexBuffer*) override { return -1; }
    Bool RemoveAllVertexBuffers() override { return true; }
};

// An index buffer that never becomes initialised (no signature, never suspendable) and draws nothing.
class IndexBuffer final : public Video::IndexBuffer
{
public:
    explicit IndexBuffer(IRenderer* renderer) : Video::IndexBuffer(renderer) {}
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    Bool Update(Float) override { return true; }
    Bool Draw() override { return true; }
};

class Indices final : public Video::Indices
{
public:
    explicit Indices(IRenderer* renderer) : Video::Indices(renderer) {}
    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override { return GetStaticClassInfo(); }
};
} // namespace Vesk::Video::Dummy
