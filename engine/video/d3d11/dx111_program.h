// Vesk::Video::Dx111::Program: the base of the Direct3D 11 fixed-function and shader programs. It keeps, per shader
// stage, the constant buffers that the program's shaders declare (name, name id, register) and the vertex-stage
// attributes (name, semantic name and index, type, name id, input register), answers the queries of the renderer
// and the objects about them, and, when the renderer makes it current for a draw, sets its vertex and pixel shaders
// and hands over what the draw needs: vertices, viewport, model matrix, camera, constants, lights and bones. The
// viewport, model matrix and bones go through the renderer's pooled constant buffers.
//
// After every State reset the first Enable binds everything (a full bind); later ones with the program still
// current hand over only what changed, compared by identity (by value for the viewport), except the bones, which
// are uploaded every time. The subclasses fill the tables and the shaders; the class is abstract.
#pragma once

#include "engine/base/array.h"
#include "engine/base/map.h"
#include "engine/base/matrix.h"
#include "engine/video/core/program.h"
#include "engine/video/d3d11/dx111_renderer_context.h"

class ID3D11VertexShader;
class ID3D11PixelShader;

namespace Vesk::Video
{
class ICamera;
class ILight;
class IVertices;
} // namespace Vesk::Video

namespace Vesk::Video::Dx111
{
class Program : public Video::Program
{
public:
    static constexpr UInt32 kMaxLightUnits = 4;

    explicit Program(IRenderer* renderer) : Video::Program(renderer), mContext(renderer) {}
    ~Program() override;

    // Record "Vesk::Video::Dx111::Program", base "Vesk::Video::Program", no create function.
    VESK_VIDEO_CLASS_RECORD

    // The base Init, then the name ids of "cbViewport", "cbModel" and "cbBones".
    Bool Init() override;
    // The base DeInit, then the three name ids are forgotten (-1).
    Bool DeInit() override;

    // Makes the program current for the next draw; true.
    Bool Enable() override;
    Bool Disable() override { return true; }
    Bool Deactivate() override { return true; }

    // Constant buffers per stage (VERTEX or FRAGMENT; any other stage answers as an empty one).
    Bool HasConstantBuffer(UInt32 nameId, IEnums::ShaderType stage) const override;
    // The vertex stage's index of the name id, else the fragment stage's; -1 when neither has it.
    SInt32 GetConstantBufferIndex(UInt32 nameId) const override;
    SInt32 GetConstantBufferRegister(UInt32 nameId, IEnums::ShaderType stage) const override;
    UInt32 GetNumberOfConstantBuffers(IEnums::ShaderType stage) const override;
    // Out of range: CUSTOM, -1 and the empty string.
    IEnums::ConstantBufferItem GetConstantBufferItem(IEnums::ShaderType stage, UInt32 index) const override;
    SInt32 GetConstantBufferNameId(IEnums::ShaderType stage, UInt32 index) const override;
    const String& GetConstantBufferName(IEnums::ShaderType stage, UInt32 index) const override;

    // Attributes: the stage is not used, the vertex stage answers.
    Bool HasAttribute(UInt32 nameId) const override;
    SInt32 GetAttributeIndex(UInt32 nameId) const override;
    SInt32 GetAttributeRegister(UInt32 nameId, IEnums::ShaderType stage) const override;
    UInt32 GetNumberOfAttributes(IEnums::ShaderType stage) const override;
    // Out of range: CUSTOM, UNDEFINED, -1 and the empty string.
    IEnums::AttributeItem GetAttributeItem(IEnums::ShaderType stage, UInt32 index) const override;
    IEnums::AttributeType GetAttributeType(IEnums::ShaderType stage, UInt32 index) const override;
    SInt32 GetAttributeNameId(IEnums::ShaderType stage, UInt32 index) const override;
    const String& GetAttributeName(IEnums::ShaderType stage, UInt32 index) const override;
    // The semantic of the attribute: its name without trailing digits, and their value (0 without).
    const String& GetAttributeSemanticName(UInt32 index) const;
    SInt32 GetAttributeSemanticIndex(UInt32 index) const;

    Bool SetNumberOfTextureUnits(UInt32 count) override;
    Bool SetNumberOfLights(UInt32 count) override;
    Bool SetNumberOfBones(UInt32 count) override;

    ID3D11VertexShader* GetDxVertexShader() const { return mVertexShader; }
    ID3D11PixelShader* GetDxPixelShader() const { return mPixelShader; }

protected:
    struct ConstantBufferRecord
    {
        SInt32 mIndex;
        String mName;
        SInt32 mNameId;
        SInt32 mRegister;
    };
    struct AttributeRecord
    {
        SInt32 mIndex;
        String mName;
        String mSemanticName;
        SInt32 mSemanticIndex;
        IEnums::AttributeType mType;
        SInt32 mNameId;
        SInt32 mLocation;
    };
    struct ConstantBufferTable
    {
        Array<ConstantBufferRecord*> mRecords;
        Map<SInt32, SInt32> mByNameId;
    };
    struct AttributeTable
    {
        Array<AttributeRecord*> mRecords;
        Map<SInt32, SInt32> mByNameId;
    };

    // Table 0 vertex, 1 fragment; null for another stage.
    const ConstantBufferTable* GetTable(IEnums::ShaderType stage) const;
    void ClearTables();

    RendererContext mContext;
    UInt32 mTextureUnits = 0;
    UInt32 mLightUnits = 0;
    UInt32 mBoneUnits = 0;
    ConstantBufferTable mConstantBuffers[2];
    AttributeTable mAttributes;
    ID3D11VertexShader* mVertexShader = nullptr;
    ID3D11PixelShader* mPixelShader = nullptr;

private:
    void FullBind();
    void IncrementalBind();
    void UploadViewport();
    void UploadModel();
    void UploadBones();
    void HandOverLights(Bool onlyChanged);

    const Math::Matrix<Float>* mBoundModel = nullptr;
    const Math::Matrix<Float>* mBoundReference = nullptr;
    IVertices* mBoundVertices = nullptr;
    IConstants* mBoundConstants = nullptr;
    ICamera* mBoundCamera = nullptr;
    ILight* mBoundLights[kMaxLightUnits] = {};
    Float mBoundViewport[2] = {0.0f, 0.0f};
    UInt32 mBoundResetCount = 0;
    SInt32 mViewportNameId = -1;
    SInt32 mModelNameId = -1;
    SInt32 mBonesNameId = -1;
};
} // namespace Vesk::Video::Dx111
