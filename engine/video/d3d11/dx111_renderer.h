// Vesk::Video::Dx111::Renderer: the Direct3D 11 back end. The renderer base owns the object classes, the frame
// contexts and the walk of the frame; this class supplies what Direct3D 11 lacks and Direct3D 9 had: a fixed table of
// sixteen rasterizer states chosen by scissor flag, cull mode and winding; input layouts built once per program and
// vertex layout; per-frame pools of small constant buffers (viewport, model matrix, bone matrices) that are recycled
// every frame; and the fixed-function replacement programs, one shader program per branch, built on demand from the
// compiled shaders of the branch table.
//
// The device context belongs to the host's platform video interface (GetNativeDevice gives an
// ID3D11DeviceContext*): the renderer borrows it and takes one reference to its device from Start to Stop.
// Everything here runs on the render thread.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/map.h"
#include "engine/base/matrix.h"
#include "engine/video/core/back_end_renderer.h"
#include "engine/video/core/item_applier.h"
#include "engine/video/core/renderer.h"
#include "engine/video/d3d11/dx111_state.h"
#include "platform/d3d/d3d11_types.h"

class ID3D11Device;
class ID3D11DeviceContext;
class ID3D11InputLayout;
class ID3D11RasterizerState;

namespace Vesk::Video
{
class IShader;
} // namespace Vesk::Video

namespace Vesk::Video::Dx111
{
class ShaderProgram;

// One compiled shader of the fixed-function branches: its bytecode, the constant buffers it binds and the vertex
// inputs it reads, each with its register, attribute type (0 for buffers) and names (the first the primary one, the
// others accepted aliases; the list ends with null).
struct ShaderBinding
{
    UInt32 mRegister;
    UInt32 mAttributeType;
    const Char* mNames[4];
};

struct ShaderDescriptor
{
    const UInt8* mBytecode;
    UInt32 mSize;
    const ShaderBinding* mConstantBuffers;
    UInt32 mNumberOfConstantBuffers;
    const ShaderBinding* mInputs;
    UInt32 mNumberOfInputs;
};

class Renderer final : public BackEndRenderer<Renderer, Video::Renderer>
{
public:
    // The object classes in registration order.
    static constexpr UInt32 kNumberOfObjectClasses = 16;
    static const Char* const kObjectClassNames[kNumberOfObjectClasses];
    static constexpr UInt32 kNumberOfRasterizerStates = 16;
    static constexpr UInt32 kNumberOfFixedProgramBranches = 32;
    static constexpr UInt32 kNumberOfBoneMatrices = 64;

    // The record's name; its base is "Vesk::Video::Renderer".
    static constexpr const Char* kClassName = "Vesk::Video::Dx111::Renderer";

    Renderer();
    ~Renderer() override;

    IEnums::VideoApi GetVideoApi() const override { return IEnums::VideoApi::DX111; }
    UInt32 GetNumberOfShaderLanguages() const override { return 4; }
    // HLSL_40_93, HLSL_40_92, HLSL_40_91, HLSL_40; UNDEFINED beyond.
    IEnums::ShaderLanguage GetShaderLanguage(UInt32 index) const override;

    // The base Init, then the State and the object classes in their fixed order.
    Bool Init(IEngine* engine, IAppConfiguration* appConfiguration, IFeatureSet* featureSet,
              IVideoInterface* videoInterface, UInt32 width, UInt32 height) override;
    Bool DeInit() override;
    // Takes the context and its device, the base Start, the features of the device's feature level and the
    // rasterizer states; false when there is no context or a state cannot be made.
    Bool Start() override;
    // Releases what Start and the frames made: states, pools, input layouts, branches, the device reference.
    Bool Stop() override;
    Bool EndSubmission() override;
    // Culling off, clockwise fronts, no scissor; the pools start over; then the base BeginRendering.
    Bool BeginRendering(Bool manualSuspension) override;
    Bool Validate() override { return true; }
    // No read-back on this back end: false, nothing written.
    Bool CaptureScreenshot(IVideoStream*, IEnums::ScreenOrientation) override { return false; }
    State* GetState() override { return mState; }

    // Borrowed: no reference is added.
    ID3D11Device* GetDevice() const { return mDevice; }
    ID3D11DeviceContext* GetDeviceContext() const { return mDeviceContext; }
    Float GetMaxAnisotropy() const { return 16.0f; }

    // Keeps a view of the program's vertex-shader bytecode (which must outlive the program's input layouts) for
    // the layouts of that program; true, also when the program has one already.
    Bool AddProgramInputSignature(IProgram* program, const void* bytecode, UInt32 size);
    // Forgets the program's signature and releases its layouts; a program does so when it lets its shaders go, so
    // that no later program finds layouts made for bytes that are gone.
    void RemoveProgramInputSignature(IProgram* program);
    // Binds the input layout of the program and the vertices' layout, made once and cached; false without the
    // program's signature (silently) or when the layout cannot be made.
    Bool SetInputLayout(IProgram* program, IVertices* vertices);
    void SetScissorEnabled(Bool enabled);
    // 1 none, 2 front faces, 3 back faces.
    void SetCullMode(UInt32 mode);
    void SetFrontFaceCounterClockwise(Bool counterClockwise);
    // The next free constant buffer of a pool, filled and updated; null when it cannot be made or updated.
    IConstantBuffer* AcquireViewportConstantBuffer(Float width, Float height, Float inverseWidth, Float inverseHeight);
    IConstantBuffer* AcquireModelConstantBuffer(const Math::Matrix<Float>& matrix);
    // Slot i < count takes bone i's matrix (zeros for a null bone); the slots from count on keep what they held.
    IConstantBuffer* AcquireBoneConstantBuffer(IBone* const* bones, UInt32 count);
    // The shader program of the fixed-function branch (0 to 31), built on first use; null when it cannot be.
    IProgram* GetFixedProgramBranch(UInt32 branch);
    // The compiled shaders the branches are built from (vertex shaders of branches 0 to 31, then their pixel
    // shaders): the generated table kFixedProgramShaders unless a test gives its own.
    void SetFixedProgramShaders(const ShaderDescriptor* descriptors) { mDescriptors = descriptors; }

    // The rasterizer state index of a scissor flag, cull mode and winding; the winding counts only outside a frame
    // buffer object.
    static UInt32 GetRasterizerStateIndex(Bool scissor, UInt32 cullMode, Bool counterClockwise, Bool frameBuffer);
    // The description of rasterizer state i of the table.
    static D3D11_RASTERIZER_DESC GetRasterizerDesc(UInt32 index);
    ID3D11RasterizerState* GetRasterizerState(UInt32 index) const;

protected:
    void ProcessFrameBufferItem(FrameBufferItem* item) override;
    void ApplyLightStage(LightStageItem* item) override;
    void SetViewport(UInt32 x, UInt32 y, UInt32 width, UInt32 height) override;
    void DrawItems(ItemState* const* items, UInt32 count) override;

private:
    // The vertex bytecode of a program and its input layouts by vertices signature id.
    struct InputSignature
    {
        ConstData mBytecode;
        Map<UInt32, ID3D11InputLayout*> mLayouts;
    };
    // Constant buffers handed out in order and made free again each frame; each owns its zeroed byte store.
    struct ConstantBufferPool
    {
        Array<IConstantBuffer*> mBuffers;
        Array<UInt8*> mStores;
        UInt32 mNextFree = 0;
    };
    struct FixedProgramBranch
    {
        UInt32 mBranch = 0;
        IShader* mVertexShader = nullptr;
        IShader* mFragmentShader = nullptr;
        ShaderProgram* mProgram = nullptr;
    };
    using PoolFiller = void (*)(UInt8* store, const void* values);

    void DeclareFeatures();
    Bool CreateRasterizerStates();
    void ApplyRasterizerState();
    void DrawViewItems(FrameBufferItem* item, const Math::Matrix<Float>* passTransform);
    ID3D11InputLayout* CreateInputLayout(const InputSignature& signature, IProgram* program, IVertices* vertices);
    IConstantBuffer* AcquirePooled(ConstantBufferPool& pool, const IEnums::UniformItem* items, UInt32 itemCount,
                                   IEnums::UniformType type, const void* values, PoolFiller fill);
    IShader* CreateShaderFromDescriptor(const ShaderDescriptor& descriptor, IEnums::ShaderType kind);
    void ReleasePool(ConstantBufferPool& pool);
    void ReleaseInputLayouts();
    void ReleaseBranches();

    ItemApplier mApplier;
    State* mState = nullptr;
    ID3D11Device* mDevice = nullptr;
    ID3D11DeviceContext* mDeviceContext = nullptr;
    ID3D11RasterizerState* mRasterizerStates[kNumberOfRasterizerStates] = {};
    D3D11_VIEWPORT mViewport{};
    RECT mScissorRect{};
    UInt32 mCullMode = 1;
    Bool mFrontFaceCounterClockwise = false;
    Bool mScissorEnabled = false;
    ConstantBufferPool mViewportPool;
    ConstantBufferPool mModelPool;
    ConstantBufferPool mBonePool;
    Map<IProgram*, InputSignature*> mInputSignatures;
    Array<FixedProgramBranch*> mBranches;
    const ShaderDescriptor* mDescriptors;
};

// The DXGI format of a vertex attribute type; DXGI_FORMAT_UNKNOWN for three-component byte and short types and any
// type outside FLOAT .. NORMALIZED_SINT16_VECTOR_4.
DXGI_FORMAT GetDxgiFormat(IEnums::AttributeType type);
} // namespace Vesk::Video::Dx111
