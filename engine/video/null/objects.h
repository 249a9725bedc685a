// The null back end's object classes (Vesk::Video::Dummy::Camera, ...): each keeps its settings through its kind
// base and answers what the kind base leaves to a back end with a constant: operations that act succeed, queries
// give the neutral answer of their type. There are no null bones, shaders or shader programs.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/video/core/camera.h"
#include "engine/video/core/constant_buffer.h"
#include "engine/video/core/constants.h"
#include "engine/video/core/frame_buffer.h"
#include "engine/video/core/index_buffer.h"
#include "engine/video/core/indices.h"
#include "engine/video/core/light.h"
#include "engine/video/core/material.h"
#include "engine/video/core/program.h"
#include "engine/video/core/texture.h"
#include "engine/video/core/vertex_buffer.h"
#include "engine/video/core/vertices.h"
#include "engine/video/core/view.h"

namespace Vesk::Video::Dummy
{
class Camera final : public Video::Camera
{
public:
    explicit Camera(IRenderer* renderer) : Video::Camera(renderer) {}
    VESK_VIDEO_CLASS_RECORD
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
};

class View final : public Video::View
{
public:
    explicit View(IRenderer* renderer) : Video::View(renderer) {}
    VESK_VIDEO_CLASS_RECORD
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
};

class Light final : public Video::Light
{
public:
    explicit Light(IRenderer* renderer) : Video::Light(renderer) {}
    VESK_VIDEO_CLASS_RECORD
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool ApplyToProgram(IProgram*, UInt32) override { return true; }
};

class Material final : public Video::Material
{
public:
    explicit Material(IRenderer* renderer) : Video::Material(renderer) {}
    VESK_VIDEO_CLASS_RECORD
    Bool Enable() override { return true; }
    Bool Disable() override { return true; }
    Bool ApplyToProgram(IProgram*) override { return true; }
};

// A fixed-function program with two texture units and two lights that accepts every setting.
class FixedProgram final : public Program, public IFixedTechnique
{
public:
    explicit FixedProgram(IRenderer* renderer) : Program(renderer) {}
    VESK_VIDEO_CLASS_RECORD

    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);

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
    VESK_VIDEO_CLASS_RECORD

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
    VESK_VIDEO_CLASS_RECORD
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
    VESK_VIDEO_CLASS_RECORD
    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    Bool Update(Float) override { return true; }
    Bool Draw() override { return true; }
};

class Indices final : public Video::Indices
{
public:
    explicit Indices(IRenderer* renderer) : Video::Indices(renderer) {}
    VESK_VIDEO_CLASS_RECORD
};
// A texture that never becomes initialised (no upload, never suspendable): binding, sampler settings, pixel sources
// and attachments all succeed and change nothing, and the queries about its pixels find none.
class Texture final : public Video::Texture
{
public:
    explicit Texture(IRenderer* renderer) : Video::Texture(renderer) {}
    VESK_VIDEO_CLASS_RECORD

    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    Bool Update(Float) override { return true; }
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool ApplyToProgram() override { return true; }
    Bool SetWrapModeX(IEnums::TextureWrapMode) override { return true; }
    Bool SetWrapModeY(IEnums::TextureWrapMode) override { return true; }
    Bool SetWrapModeZ(IEnums::TextureWrapMode) override { return true; }
    Bool SetMagFilter(IEnums::TextureFilter) override { return true; }
    Bool SetMinFilter(IEnums::TextureFilter, IEnums::TextureFilter) override { return true; }
    Bool SetDepthTestMode(IEnums::DepthTestMode) override { return true; }
    Bool SetDepthTestFunction(IEnums::DepthTestFunction) override { return true; }
    Bool SetMaxAnisotropy(Float) override { return true; }
    Bool SetVideoStream(UInt32, IVideoStream*) override { return true; }
    Bool SetTargetFormat(UInt32, UInt32, UInt32, IEnums::PixelFormat, Bool) override { return true; }
    Bool InvalidateTarget(UInt32) override { return true; }
    Bool IsUploadPending() const override { return false; }
    IVideoStream* GetVideoStream(UInt32) const override { return nullptr; }
    void* GetStagingPixels(UInt32) const override { return nullptr; }
    UInt32 GetSizeX(UInt32) const override { return 0; }
    UInt32 GetSizeY(UInt32) const override { return 0; }
    UInt32 GetBytesPerRow(UInt32) const override { return 0; }
    IEnums::PixelFormat GetPixelFormat(UInt32) const override { return IEnums::PixelFormat::UNDEFINED; }
    Bool AttachToFrameBuffer(IFrameBuffer*, IEnums::TextureAttachment, UInt32, UInt32, UInt32) override { return true; }
    Bool DetachFromFrameBuffer(IFrameBuffer*, IEnums::TextureAttachment, UInt32, UInt32, UInt32) override
    {
        return true;
    }
};

// A frame buffer that never becomes initialised: it has no passes and no size, and is never valid, so the renderer
// never draws into it.
class FrameBuffer final : public Video::FrameBuffer
{
public:
    explicit FrameBuffer(IRenderer* renderer) : Video::FrameBuffer(renderer) {}
    VESK_VIDEO_CLASS_RECORD

    Bool Init() override { return true; }
    Bool DeInit() override { return true; }
    Bool Enable(UInt32) override { return true; }
    Bool Disable(UInt32) override { return true; }
    Bool Flush() override { return true; }
};

// A constant buffer that keeps no items: an addition answers -1 and leaves the caller's byte offset as it was. The
// base still copies the caller's bytes and holds an (empty) layout signature while initialised.
class ConstantBuffer final : public Video::ConstantBuffer
{
public:
    explicit ConstantBuffer(IRenderer* renderer) : Video::ConstantBuffer(renderer) {}
    VESK_VIDEO_CLASS_RECORD

    Bool ApplyToProgram(IProgram*, UInt32, const ConstantBufferEntry*) override { return true; }
    SInt32 AddCustomItem(const String&, IEnums::UniformType, UInt32&) override { return -1; }
    SInt32 AddCustomItem(UInt32, IEnums::UniformType, UInt32&) override { return -1; }
    SInt32 AddPredefinedItem(IEnums::UniformItem, IEnums::UniformType, UInt32&) override { return -1; }
    Bool RemoveAllItems() override { return true; }
    SInt32 GetCustomItemIndex(const String&) override { return -1; }
    SInt32 GetCustomItemIndex(UInt32) const override { return -1; }
    SInt32 GetPredefinedItemIndex(IEnums::UniformItem) const override { return -1; }
    UInt32 GetNumberOfItems() const override { return 0; }
    IEnums::UniformType GetItemType(UInt32) const override { return IEnums::UniformType::UNDEFINED; }
    IEnums::UniformItem GetItemUniformItem(UInt32) const override { return IEnums::UniformItem::CUSTOM; }
    SInt32 GetItemCustomIndex(UInt32) const override { return -1; }
    SInt32 GetItemByteOffset(UInt32) const override { return -1; }
    IUniform* GetItem(UInt32) const override { return nullptr; }
#define VESK_DUMMY_TYPED_ITEM_GETTER(Name, Component, Type, Count)                                                     \
    I##Name##Uniform* Get##Name##Item(UInt32) const override                                                           \
    {                                                                                                                  \
        return nullptr;                                                                                                \
    }
    VESK_VIDEO_UNIFORM_TYPES(VESK_DUMMY_TYPED_ITEM_GETTER)
#undef VESK_DUMMY_TYPED_ITEM_GETTER
    // Nothing is ever uploaded, so no buffer may stand in for another.
    Bool IsCompatible(IConstantBuffer*) override
    {
        return false;
    }
};

// Constants as the base keeps them: the null back end has nothing to add.
class Constants final : public Video::Constants
{
public:
    explicit Constants(IRenderer* renderer) : Video::Constants(renderer) {}
    VESK_VIDEO_CLASS_RECORD
};
} // namespace Vesk::Video::Dummy
