// Vesk::Video::GlEs20::Program: the base of every GPU program of the OpenGL back ends. It holds the GL program,
// the program's uniform and attribute records (one per active variable that the derived program bound: by
// predefined item, by the renderer's name id, or both) and Enable, which makes the program current and hands it
// the values that changed since it was last enabled: viewport size, frame time, model matrix, camera, constants,
// lights and bones. A reset of the state cache makes the next Enable of every program apply everything once.
//
// Render thread only: the setters upload through the records, which compare with the value last uploaded.
#pragma once

#include "engine/base/array.h"
#include "engine/video/core/program.h"
#include "engine/video/gl/gl_api.h"

namespace Vesk::Video
{
class IBone;
class ICamera;
class ILight;
class State;
} // namespace Vesk::Video

namespace Vesk::Video::GlEs20
{
class State;

class Program : public Video::Program
{
public:
    static constexpr UInt32 kNumberOfUniformItems = 217;
    static constexpr UInt32 kNumberOfAttributeItems = static_cast<UInt32>(IEnums::AttributeItem::CUSTOM) + 1;

    // What the program knows of one active variable; a record left as made stands for no variable.
    template <class Item, class Type> struct VariableRecord
    {
        Item mItem = Item::CUSTOM;
        Type mType = Type::UNDEFINED;
        SInt32 mNameId = -1;
        String mName;
        GLint mLocation = -1;
    };

    // One active uniform: where it is and the value last uploaded. Only types SINT32 .. FLOAT_MATRIX_4 have one.
    struct UniformRecord : VariableRecord<IEnums::UniformItem, IEnums::UniformType>
    {
        // Set at creation: the first set uploads whatever the value.
        Bool mForceUpload = true;
        UInt8 mValue[64] = {};

        // Uploads when forced or when the value differs (floats by inequality, so NaN always uploads; the other
        // types bytewise).
        void Set(const void* value);
    };

    // One active vertex attribute. Only types FLOAT .. SINT16_VECTOR_4 have one.
    struct AttributeRecord : VariableRecord<IEnums::AttributeItem, IEnums::AttributeType>
    {
    };

    explicit Program(IRenderer* renderer);
    ~Program() override;

    static const ClassInfo& GetStaticClassInfo();
    const ClassInfo& GetClassInfo() const override;

    Bool Enable() override;
    Bool Disable() override { return true; }
    Bool Deactivate() override { return true; }
    Bool IsFixed() const override { return false; }
    IProgram* GetProgramInterface(IConstants*) override { return this; }

    // ---- uniforms: a record with a location counts; index queries expect an index below the record count
    Bool HasUniform(UInt32 nameId) const override;
    Bool HasPredefinedUniform(IEnums::UniformItem item) const override;
    // The GL location, -1 without a record.
    SInt32 GetUniformIndex(UInt32 nameId) const override;
    SInt32 GetPredefinedUniformIndex(IEnums::UniformItem item) const override;
    SInt32 GetUniformRegister(UInt32 nameId, IEnums::ShaderType stage) const override;
    SInt32 GetPredefinedUniformRegister(IEnums::UniformItem item, IEnums::ShaderType stage) const override;
    UInt32 GetNumberOfUniforms(IEnums::ShaderType stage) const override;
    IEnums::UniformItem GetUniformItem(IEnums::ShaderType stage, UInt32 index) const override;
    IEnums::UniformType GetUniformType(IEnums::ShaderType stage, UInt32 index) const override;
    SInt32 GetUniformNameId(IEnums::ShaderType stage, UInt32 index) const override;
    const String& GetUniformName(IEnums::ShaderType stage, UInt32 index) const override;
    // False unless the record exists, has the setter's type and a location; the array index is not used (every
    // element of an array uniform has its own record).
#define VESK_GL_DECLARE_UNIFORM_SETTERS(Name, Component, Type, Count)                                                  \
    Bool Set##Name##Uniform(IEnums::ShaderType stage, UInt32 nameId, UInt32 arrayIndex, const Component* values)       \
        override;                                                                                                      \
    Bool SetPredefined##Name##Uniform(IEnums::ShaderType stage, IEnums::UniformItem item, UInt32 arrayIndex,           \
                                      const Component* values) override;
    VESK_VIDEO_UNIFORM_TYPES(VESK_GL_DECLARE_UNIFORM_SETTERS)
#undef VESK_GL_DECLARE_UNIFORM_SETTERS

    // ---- attributes: vertex stage only
    Bool HasAttribute(UInt32 nameId) const override;
    Bool UsesAttributeItem(IEnums::AttributeItem item) const override;
    SInt32 GetAttributeIndex(UInt32 nameId) const override;
    SInt32 GetPredefinedAttributeIndex(IEnums::AttributeItem item) const override;
    SInt32 GetAttributeRegister(UInt32 nameId, IEnums::ShaderType stage) const override;
    SInt32 GetPredefinedAttributeRegister(IEnums::AttributeItem item, IEnums::ShaderType stage) const override;
    UInt32 GetNumberOfAttributes(IEnums::ShaderType stage) const override;
    IEnums::AttributeItem GetAttributeItem(IEnums::ShaderType stage, UInt32 index) const override;
    IEnums::AttributeType GetAttributeType(IEnums::ShaderType stage, UInt32 index) const override;
    SInt32 GetAttributeNameId(IEnums::ShaderType stage, UInt32 index) const override;
    const String& GetAttributeName(IEnums::ShaderType stage, UInt32 index) const override;
    // Points the attribute's location at count components of the GL type (normalised for the NORMALIZED_ types)
    // in vertices of stride bytes from data: an offset into the bound array buffer, or client memory when none is
    // bound. The renderer's attribute name id keys the state cache's map of locations.
#define VESK_GL_DECLARE_ATTRIBUTE_SETTERS(Name, Component, Type, Interface)                                            \
    Bool Set##Name##Attribute(IEnums::ShaderType stage, UInt32 nameId, UInt32 stride, UInt32 count,                    \
                              const Component* data) override;                                                         \
    Bool SetPredefined##Name##Attribute(IEnums::ShaderType stage, IEnums::AttributeItem item, UInt32 stride,           \
                                        UInt32 count, const Component* data) override;
    VESK_VIDEO_ATTRIBUTE_TYPES(VESK_GL_DECLARE_ATTRIBUTE_SETTERS)
#undef VESK_GL_DECLARE_ATTRIBUTE_SETTERS

    Bool SetNumberOfTextureUnits(UInt32 count) override;
    UInt32 GetNumberOfTextureUnits() const override
    {
        return mTextureUnitCount;
    }
    Bool SetNumberOfLights(UInt32 count) override;
    UInt32 GetNumberOfLights() const override
    {
        return mLightUnitCount;
    }
    Bool SetNumberOfBones(UInt32 count) override;
    UInt32 GetNumberOfBones() const override
    {
        return mBoneUnitCount;
    }

    GLuint GetGlProgram() const
    {
        return mGlProgram;
    }
    // A constant buffer bound a uniform buffer for one of the program's blocks. Those bindings are the context's,
    // so another program may have replaced them by the time this one is current again: from now on the program
    // hands its constants over again whenever it becomes current.
    void NoteUniformBufferBinding()
    {
        mRebindConstants = true;
    }
    const UniformRecord* GetPredefinedUniform(IEnums::UniformItem item) const;
    const AttributeRecord* GetPredefinedAttribute(IEnums::AttributeItem item) const;

protected:
    // The light the program takes for one of its light units: the base takes the State's current light of the
    // unit.
    virtual ILight* GetLightOfUnit(const Video::State& state, UInt32 unit) const;
    // Called for a light unit that has no light (see GetLightOfUnit), once until a light is applied there again.
    // The base keeps what the unit holds.
    virtual void ApplyMissingLight(UInt32) {}

    // Record factories: null for a type without records.
    static UniformRecord* MakeUniformRecord(IEnums::UniformItem item, IEnums::UniformType type, SInt32 nameId,
                                            const String& name);
    static AttributeRecord* MakeAttributeRecord(IEnums::AttributeItem item, IEnums::AttributeType type, SInt32 nameId,
                                                const String& name);
    // Stores the record under its name id, growing the table with nulls.
    void SetUniformByNameId(UInt32 nameId, UniformRecord* record);
    void SetAttributeByNameId(UInt32 nameId, AttributeRecord* record);
    UniformRecord* FindUniform(UInt32 nameId) const;
    UniformRecord* FindPredefinedUniform(IEnums::UniformItem item) const;
    AttributeRecord* FindAttribute(UInt32 nameId) const;
    AttributeRecord* FindPredefinedAttribute(IEnums::AttributeItem item) const;
    // The attribute record at the index of the stage's list; a record of no variable outside the vertex stage.
    const AttributeRecord& GetAttributeRecord(IEnums::ShaderType stage, UInt32 index) const;
    // Destroys the records and empties the tables.
    void ReleaseUniforms();
    void ReleaseAttributes();
    Bool SetVertexAttribute(const AttributeRecord* record, GLenum type, Bool normalized, GLint componentCount,
                            UInt32 stride, const void* pointer);
    GlEs20::State* GetGlState() const;

    Array<UniformRecord*> mUniforms;
    Array<AttributeRecord*> mAttributes;
    Array<UniformRecord*> mUniformsByNameId;
    Array<AttributeRecord*> mAttributesByNameId;
    UniformRecord* mPredefinedUniforms[kNumberOfUniformItems] = {};
    AttributeRecord* mPredefinedAttributes[kNumberOfAttributeItems] = {};
    UInt32 mTextureUnitCount = 0;
    UInt32 mLightUnitCount = 0;
    UInt32 mBoneUnitCount = 0;
    GLuint mGlProgram = 0;

private:
    // Hands the changed per-frame and per-object values to the program; all of them when everything is true.
    void ApplyValues(Bool everything);

    const void* mAppliedModelMatrix = nullptr;
    const void* mAppliedVertices = nullptr;
    const void* mAppliedConstants = nullptr;
    const void* mAppliedCamera = nullptr;
    const void* mAppliedLights[4] = {};
    const void* mAppliedBones[64] = {};
    Float mAppliedDisplaySize[2] = {0, 0};
    Float mAppliedFrameTime[2] = {-1, -1};
    UInt32 mAppliedResetCounter = 0;
    // False until the first Enable has applied everything.
    Bool mApplied = false;
    Bool mRebindConstants = false;
};
} // namespace Vesk::Video::GlEs20
