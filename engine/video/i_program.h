// Vesk::Video::IProgram: how a draw item's vertices, constants, textures, lights and bones become pixels. The
// renderer, materials, constants, cameras, lights and bones talk to any program through it; every back end has a
// fixed-function program (class "FixedProgram", also an IFixedTechnique) and a shader program (class
// "ShaderProgram", also an IShaderTechnique). A stage argument is the shader stage (IEnums::ShaderType VERTEX,
// FRAGMENT, or ALL for setters); a fixed-function program answers every stage query with the neutral answer.
//
// Typed setters: one pair per uniform type (by uniform name id, then by predefined UniformItem) and one pair per
// vertex attribute type (by custom attribute index, then by predefined AttributeItem). A uniform setter takes the
// element of an array uniform and the values; an attribute setter binds a client-side array: the vertex stride, the
// number of vertices and the first attribute value.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/base/string.h"

// clang-format off
// Uniform setters: name part, component type, UniformType and number of components, in the order of the setters
// (FLOAT .. FLOAT_MATRIX_4, then SINT32 .. SINT32_VECTOR_4).
#define VESK_VIDEO_UNIFORM_TYPES(X) \
    X(Float, Float, FLOAT, 1) \
    X(FloatVector2, Float, FLOAT_VECTOR_2, 2) \
    X(FloatVector3, Float, FLOAT_VECTOR_3, 3) \
    X(FloatVector4, Float, FLOAT_VECTOR_4, 4) \
    X(FloatMatrix2, Float, FLOAT_MATRIX_2, 4) \
    X(FloatMatrix3, Float, FLOAT_MATRIX_3, 9) \
    X(FloatMatrix4, Float, FLOAT_MATRIX_4, 16) \
    X(SInt32, SInt32, SINT32, 1) \
    X(SInt32Vector2, SInt32, SINT32_VECTOR_2, 2) \
    X(SInt32Vector3, SInt32, SINT32_VECTOR_3, 3) \
    X(SInt32Vector4, SInt32, SINT32_VECTOR_4, 4)

// Attribute setters: name part, component type, AttributeType and the name part of the typed attribute interface
// (normalised types share the interface of their integer type), in AttributeType order 1 to 36.
#define VESK_VIDEO_ATTRIBUTE_TYPES(X) \
    X(Float, Float, FLOAT, Float) \
    X(FloatVector2, Float, FLOAT_VECTOR_2, FloatVector2) \
    X(FloatVector3, Float, FLOAT_VECTOR_3, FloatVector3) \
    X(FloatVector4, Float, FLOAT_VECTOR_4, FloatVector4) \
    X(UInt8, UInt8, UINT8, UInt8) \
    X(UInt8Vector2, UInt8, UINT8_VECTOR_2, UInt8Vector2) \
    X(UInt8Vector3, UInt8, UINT8_VECTOR_3, UInt8Vector3) \
    X(UInt8Vector4, UInt8, UINT8_VECTOR_4, UInt8Vector4) \
    X(SInt8, SInt8, SINT8, SInt8) \
    X(SInt8Vector2, SInt8, SINT8_VECTOR_2, SInt8Vector2) \
    X(SInt8Vector3, SInt8, SINT8_VECTOR_3, SInt8Vector3) \
    X(SInt8Vector4, SInt8, SINT8_VECTOR_4, SInt8Vector4) \
    X(UInt16, UInt16, UINT16, UInt16) \
    X(UInt16Vector2, UInt16, UINT16_VECTOR_2, UInt16Vector2) \
    X(UInt16Vector3, UInt16, UINT16_VECTOR_3, UInt16Vector3) \
    X(UInt16Vector4, UInt16, UINT16_VECTOR_4, UInt16Vector4) \
    X(SInt16, SInt16, SINT16, SInt16) \
    X(SInt16Vector2, SInt16, SINT16_VECTOR_2, SInt16Vector2) \
    X(SInt16Vector3, SInt16, SINT16_VECTOR_3, SInt16Vector3) \
    X(SInt16Vector4, SInt16, SINT16_VECTOR_4, SInt16Vector4) \
    X(NormalizedUInt8, UInt8, NORMALIZED_UINT8, UInt8) \
    X(NormalizedUInt8Vector2, UInt8, NORMALIZED_UINT8_VECTOR_2, UInt8Vector2) \
    X(NormalizedUInt8Vector3, UInt8, NORMALIZED_UINT8_VECTOR_3, UInt8Vector3) \
    X(NormalizedUInt8Vector4, UInt8, NORMALIZED_UINT8_VECTOR_4, UInt8Vector4) \
    X(NormalizedSInt8, SInt8, NORMALIZED_SINT8, SInt8) \
    X(NormalizedSInt8Vector2, SInt8, NORMALIZED_SINT8_VECTOR_2, SInt8Vector2) \
    X(NormalizedSInt8Vector3, SInt8, NORMALIZED_SINT8_VECTOR_3, SInt8Vector3) \
    X(NormalizedSInt8Vector4, SInt8, NORMALIZED_SINT8_VECTOR_4, SInt8Vector4) \
    X(NormalizedUInt16, UInt16, NORMALIZED_UINT16, UInt16) \
    X(NormalizedUInt16Vector2, UInt16, NORMALIZED_UINT16_VECTOR_2, UInt16Vector2) \
    X(NormalizedUInt16Vector3, UInt16, NORMALIZED_UINT16_VECTOR_3, UInt16Vector3) \
    X(NormalizedUInt16Vector4, UInt16, NORMALIZED_UINT16_VECTOR_4, UInt16Vector4) \
    X(NormalizedSInt16, SInt16, NORMALIZED_SINT16, SInt16) \
    X(NormalizedSInt16Vector2, SInt16, NORMALIZED_SINT16_VECTOR_2, SInt16Vector2) \
    X(NormalizedSInt16Vector3, SInt16, NORMALIZED_SINT16_VECTOR_3, SInt16Vector3) \
    X(NormalizedSInt16Vector4, SInt16, NORMALIZED_SINT16_VECTOR_4, SInt16Vector4)
// clang-format on

namespace Vesk::Video
{
class IConstantBuffer;
class IConstants;
class IObject;
class IShader;

class IProgram
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Make the program current on the device, and leave it; the next program's Enable deactivates the previous one.
    virtual Bool Enable() = 0;
    virtual Bool Disable() = 0;
    virtual Bool Deactivate() = 0;
    virtual Bool IsFixed() const = 0;
    // The program to draw with for these constants: the program itself, or a variant chosen by the constants.
    virtual IProgram* GetProgramInterface(IConstants* constants) = 0;

    // Constant buffers: by name id of the renderer's constant-buffer registry or by predefined item.
    virtual Bool HasConstantBuffer(UInt32 nameId, IEnums::ShaderType stage) const = 0;
    virtual Bool HasPredefinedConstantBuffer(IEnums::ConstantBufferItem item, IEnums::ShaderType stage) const = 0;
    virtual SInt32 GetConstantBufferIndex(UInt32 nameId) const = 0;
    virtual SInt32 GetPredefinedConstantBufferIndex(IEnums::ConstantBufferItem item) const = 0;
    virtual SInt32 GetConstantBufferRegister(UInt32 nameId, IEnums::ShaderType stage) const = 0;
    virtual SInt32 GetPredefinedConstantBufferRegister(IEnums::ConstantBufferItem item,
                                                       IEnums::ShaderType stage) const = 0;
    virtual UInt32 GetNumberOfConstantBuffers(IEnums::ShaderType stage) const = 0;
    virtual IEnums::ConstantBufferItem GetConstantBufferItem(IEnums::ShaderType stage, UInt32 index) const = 0;
    virtual SInt32 GetConstantBufferNameId(IEnums::ShaderType stage, UInt32 index) const = 0;
    virtual const String& GetConstantBufferName(IEnums::ShaderType stage, UInt32 index) const = 0;
    virtual Bool SetConstantBuffer(UInt32 nameId, IConstantBuffer* buffer) = 0;
    virtual Bool SetPredefinedConstantBuffer(IEnums::ConstantBufferItem item, IConstantBuffer* buffer) = 0;

    // Uniforms: by name id of the renderer's uniform registry or by predefined item.
    virtual Bool HasUniform(UInt32 nameId) const = 0;
    virtual Bool HasPredefinedUniform(IEnums::UniformItem item) const = 0;
    virtual SInt32 GetUniformIndex(UInt32 nameId) const = 0;
    virtual SInt32 GetPredefinedUniformIndex(IEnums::UniformItem item) const = 0;
    virtual SInt32 GetUniformRegister(UInt32 nameId, IEnums::ShaderType stage) const = 0;
    virtual SInt32 GetPredefinedUniformRegister(IEnums::UniformItem item, IEnums::ShaderType stage) const = 0;
    virtual UInt32 GetNumberOfUniforms(IEnums::ShaderType stage) const = 0;
    virtual IEnums::UniformItem GetUniformItem(IEnums::ShaderType stage, UInt32 index) const = 0;
    virtual IEnums::UniformType GetUniformType(IEnums::ShaderType stage, UInt32 index) const = 0;
    virtual SInt32 GetUniformNameId(IEnums::ShaderType stage, UInt32 index) const = 0;
    virtual const String& GetUniformName(IEnums::ShaderType stage, UInt32 index) const = 0;
#define VESK_VIDEO_DECLARE_UNIFORM_SETTERS(Name, Component, Type, Count)                                               \
    virtual Bool Set##Name##Uniform(IEnums::ShaderType stage, UInt32 nameId, UInt32 arrayIndex,                        \
                                    const Component* values) = 0;                                                      \
    virtual Bool SetPredefined##Name##Uniform(IEnums::ShaderType stage, IEnums::UniformItem item, UInt32 arrayIndex,   \
                                              const Component* values) = 0;
    VESK_VIDEO_UNIFORM_TYPES(VESK_VIDEO_DECLARE_UNIFORM_SETTERS)
#undef VESK_VIDEO_DECLARE_UNIFORM_SETTERS

    // Vertex attributes: by custom attribute index (the renderer's attribute name id) or by predefined item.
    virtual Bool HasAttribute(UInt32 customIndex) const = 0;
    virtual Bool UsesAttributeItem(IEnums::AttributeItem item) const = 0;
    virtual SInt32 GetAttributeIndex(UInt32 customIndex) const = 0;
    virtual SInt32 GetPredefinedAttributeIndex(IEnums::AttributeItem item) const = 0;
    virtual SInt32 GetAttributeRegister(UInt32 customIndex, IEnums::ShaderType stage) const = 0;
    virtual SInt32 GetPredefinedAttributeRegister(IEnums::AttributeItem item, IEnums::ShaderType stage) const = 0;
    virtual UInt32 GetNumberOfAttributes(IEnums::ShaderType stage) const = 0;
    virtual IEnums::AttributeItem GetAttributeItem(IEnums::ShaderType stage, UInt32 index) const = 0;
    virtual IEnums::AttributeType GetAttributeType(IEnums::ShaderType stage, UInt32 index) const = 0;
    virtual SInt32 GetAttributeNameId(IEnums::ShaderType stage, UInt32 index) const = 0;
    virtual const String& GetAttributeName(IEnums::ShaderType stage, UInt32 index) const = 0;
#define VESK_VIDEO_DECLARE_ATTRIBUTE_SETTERS(Name, Component, Type, Interface)                                         \
    virtual Bool Set##Name##Attribute(IEnums::ShaderType stage, UInt32 customIndex, UInt32 stride, UInt32 count,       \
                                      const Component* data) = 0;                                                      \
    virtual Bool SetPredefined##Name##Attribute(IEnums::ShaderType stage, IEnums::AttributeItem item, UInt32 stride,   \
                                                UInt32 count, const Component* data) = 0;
    VESK_VIDEO_ATTRIBUTE_TYPES(VESK_VIDEO_DECLARE_ATTRIBUTE_SETTERS)
#undef VESK_VIDEO_DECLARE_ATTRIBUTE_SETTERS

    // Textures and limits: the back end's.
    virtual Bool HasTextureSlot(UInt32 unit) const = 0;
    virtual SInt32 GetTextureIndex(UInt32 unit) const = 0;
    virtual UInt32 GetNumberOfTextures() const = 0;
    virtual IEnums::TextureSemantic GetTextureSemantic(UInt32 index, UInt32 channel) const = 0;
    virtual SInt32 GetTextureSlot(UInt32 index) const = 0;
    // The texture, light and bone counts that a draw item with this program needs; set before Init.
    virtual Bool SetNumberOfTextureUnits(UInt32 count) = 0;
    virtual UInt32 GetNumberOfTextureUnits() const = 0;
    virtual Bool SetNumberOfLights(UInt32 count) = 0;
    virtual UInt32 GetNumberOfLights() const = 0;
    virtual Bool SetNumberOfBones(UInt32 count) = 0;
    virtual UInt32 GetNumberOfBones() const = 0;
    // The program's index of a light unit, -1 for none.
    virtual SInt32 GetLightUnitIndex(UInt32 unit) const = 0;

    // False when building the program failed; the error log then holds the back end's message.
    virtual Bool IsValid() const = 0;
    virtual const String& GetErrorLog() const = 0;
    virtual ~IProgram() = default;
};

class IFixedTechnique
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    virtual Bool SetTextureEnabled(UInt32 unit, Bool enabled) = 0;
    virtual Bool IsTextureEnabled(UInt32 unit) const = 0;
    virtual Bool SetMaterialColorEnabled(Bool enabled) = 0;
    virtual Bool IsMaterialColorEnabled() const = 0;
    virtual Bool SetVertexColorEnabled(Bool enabled) = 0;
    virtual Bool IsVertexColorEnabled() const = 0;
    virtual Bool SetLightingEnabled(Bool enabled) = 0;
    virtual Bool IsLightingEnabled() const = 0;
    virtual Bool SetLightModel(IEnums::LightModel model) = 0;
    virtual IEnums::LightModel GetLightModel() const = 0;
    virtual ~IFixedTechnique() = default;
};

class IShaderTechnique
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Before Init.
    virtual Bool AddShader(IShader* shader) = 0;
    virtual UInt32 GetNumberOfShaders() const = 0;
    virtual IShader* GetShader(UInt32 index) const = 0;
    // Tables of further names by which the program finds uniforms and attributes; the tables stay the caller's.
    // Before Init.
    virtual Bool AddUniformNameTable(const Char* const* names, UInt32 count) = 0;
    virtual Bool AddAttributeNameTable(const Char* const* names, UInt32 count) = 0;
    virtual Bool RemoveUniformNameTable() = 0;
    virtual Bool RemoveAttributeNameTable() = 0;
    virtual ~IShaderTechnique() = default;
};
} // namespace Vesk::Video
