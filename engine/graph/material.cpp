#include "engine/graph/material.h"

#include "engine/graph/enum_attribute.h"
#include "engine/graph/i_deserialize_attribute_tracker.h"
#include "engine/graph/i_pass_trackers.h"
#include "engine/graph/node_class.h"
#include "engine/graph/node_target_attribute.h"
#include "engine/graph/tracker_result.h"
#include "engine/graph/video_object_steps.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/video/i_material.h"
#include "engine/video/i_object.h"

#include <algorithm>
#include <charconv>
#include <new>

namespace Vesk::Graph
{
namespace
{
namespace MaterialAttribute
{
enum : UInt32
{
    PROGRAM_ID,
    VISIBLE_FACES,
    COLOR_BUFFER_MODE,
    COLOR_BUFFER_MASK,
    DEPTH_BUFFER_MODE,
    DEPTH_BUFFER_MASK,
    DEPTH_TEST_FUNCTION,
    STENCIL_BUFFER_MODE,
    STENCIL_BUFFER_MASK,
    FRONT_STENCIL_TEST_FUNCTION,
    BACK_STENCIL_TEST_FUNCTION,
    FRONT_STENCIL_TEST_REFERENCE_VALUE,
    BACK_STENCIL_TEST_REFERENCE_VALUE,
    FRONT_STENCIL_TEST_MASK,
    BACK_STENCIL_TEST_MASK,
    FRONT_FAILED_STENCIL_TEST_ACTION,
    BACK_FAILED_STENCIL_TEST_ACTION,
    FRONT_FAILED_DEPTH_TEST_ACTION,
    BACK_FAILED_DEPTH_TEST_ACTION,
    FRONT_PASSED_DEPTH_TEST_ACTION,
    BACK_PASSED_DEPTH_TEST_ACTION,
    BLEND_MODE,
    SRC_COLOR_BLEND_FUNCTION,
    SRC_ALPHA_BLEND_FUNCTION,
    DST_COLOR_BLEND_FUNCTION,
    DST_ALPHA_BLEND_FUNCTION,
    COLOR_BLEND_EQUATION,
    ALPHA_BLEND_EQUATION,
    CLEAR_COLOR_BUFFER,
    CLEAR_DEPTH_BUFFER,
    CLEAR_STENCIL_BUFFER,
    COLOR_CLEAR_VALUE,
    DEPTH_CLEAR_VALUE,
    STENCIL_CLEAR_VALUE,
    OBJECT_SORT_MODE,
    SORT_ORDER,
    VARIABLE_DEPTH_OFFSET,
    CONSTANT_DEPTH_OFFSET,
    MIN_NUMBER_OF_LIGHT_STAGES,
    MAX_NUMBER_OF_LIGHT_STAGES,
    LIGHT_STAGE_UNIT,
    LIGHT_MASK_ENABLED,
    CAMERA_SLOT,
    LAYER_OFFSET,
    PARAMETERS_STAGE,
    TEXTURE_STAGES,
    TEXTURE_STAGE,
    SLOT,
};
} // namespace MaterialAttribute

// A number in decimal or, after "0x", hexadecimal; false for anything else.
Bool ParseMask(const String& text, UInt32& mask)
{
    const Char* begin = text.Begin();
    const Char* end = begin + text.GetLength();
    int base = 10;
    if (end - begin > 2 && begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X'))
    {
        begin += 2;
        base = 16;
    }
    UInt32 value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, base);
    if (begin == end || error != std::errc() || stop != end)
    {
        return false;
    }
    mask = value;
    return true;
}

// A write mask: a name of the colour-mask enumeration, or a number for the masks that it does not name (the depth
// mask's 1, the stencil mask's 255). An unknown name is reported and gives 0.
Bool DeserializeMask(UInt32& mask, IDeserializeAttributeTracker* tracker)
{
    String text;
    if (!tracker->HasValue() || !tracker->GetValue(text, true))
    {
        return true;
    }
    const String trimmed = text.Trim();
    if (ParseMask(trimmed, mask))
    {
        return true;
    }
    IEnums::ColorBufferMask named{};
    IEnums::ReadEnumValue(IEnums::GetEnum<IEnums::ColorBufferMask>(), trimmed, named, tracker->GetResultList());
    mask = static_cast<UInt32>(named);
    return true;
}

Bool DeserializeStages(SInt32 (&stages)[IMaterial::kNumberOfTextureStages], IDeserializeAttributeTracker* tracker)
{
    if (tracker->HasValue())
    {
        UInt32 count = 0;
        tracker->GetValues(stages, IMaterial::kNumberOfTextureStages, count, true);
    }
    return true;
}
} // namespace

Material::Material(const IFactory* factory) : Node(factory)
{
    SetDefaults();
}

VESK_GRAPH_DEFINE_CLASS_INFO(Material)

void Material::SetDefaults()
{
    using namespace IEnums;
    mProgram.SetNumberOfNodes(1);
    mProgram.SetNodeId(String(), 0);
    mVisibleFaces = PolygonFaces::FRONT_ONLY;
    mColorBufferMode = ColorBufferMode::WRITE_ONLY;
    mColorBufferMask = ColorBufferMask::ALL;
    mDepthBufferMode = DepthBufferMode::READ_AND_WRITE;
    mDepthBufferMask = 1;
    mDepthTestFunction = DepthTestFunction::LESS_OR_EQUAL;
    mStencilBufferMode = StencilBufferMode::NONE;
    mStencilBufferMask = 255;
    for (int side = 0; side < 2; ++side)
    {
        mStencilTestFunctions[side] = StencilTestFunction::ALWAYS;
        mStencilReferenceValues[side] = 0;
        mStencilTestMasks[side] = 0xFFFFFFFFu;
        mFailedStencilActions[side] = StencilBufferAction::KEEP;
        mFailedDepthActions[side] = StencilBufferAction::KEEP;
        mPassedDepthActions[side] = StencilBufferAction::KEEP;
        mBlendEquations[side] = BlendEquation::ADD;
    }
    mBlendMode = BlendMode::NONE;
    mBlendFunctions[0] = BlendFunction::SRC_ALPHA;
    mBlendFunctions[1] = BlendFunction::SRC_ALPHA;
    mBlendFunctions[2] = BlendFunction::ONE_MINUS_SRC_ALPHA;
    mBlendFunctions[3] = BlendFunction::ONE_MINUS_SRC_ALPHA;
    mClearColorBuffer = false;
    mClearDepthBuffer = false;
    mClearStencilBuffer = false;
    mColorClearValue = Color(0.0f, 0.0f, 0.0f, 1.0f);
    mDepthClearValue = 1.0f;
    mStencilClearValue = 0;
    mObjectSortMode = ObjectSortMode::UNDEFINED;
    mSortOrder = 0;
    mVariableDepthOffset = 0.0f;
    mConstantDepthOffset = 0.0f;
    mLightStageUnit = -1;
    mLightMaskEnabled = false;
    mMinLightStages = 1;
    mMaxLightStages = 1;
    mCameraSlot = 0;
    mLayerOffset = 0;
    mParametersStage = 0;
    std::fill(std::begin(mTextureStages), std::end(mTextureStages), 0);
    mSlot = 0;
}

Bool Material::CopySettingsFrom(const Material& source)
{
    if (IsInitialized())
    {
        return false;
    }
    // A program the source has resolved is taken as the node; one it has not, by its id. A target entry holds one
    // of the two, never both.
    mProgram.SetNumberOfNodes(source.mProgram.GetNumberOfNodes());
    for (UInt32 i = 0; i < source.mProgram.GetNumberOfNodes(); ++i)
    {
        IProgram* program = source.mProgram.GetNode(i);
        mProgram.SetNodeId(program != nullptr ? String() : source.mProgram.GetNodeId(i), i);
        mProgram.SetNode(program, i);
    }
    mVisibleFaces = source.mVisibleFaces;
    mColorBufferMode = source.mColorBufferMode;
    mColorBufferMask = source.mColorBufferMask;
    mDepthBufferMode = source.mDepthBufferMode;
    mDepthBufferMask = source.mDepthBufferMask;
    mDepthTestFunction = source.mDepthTestFunction;
    mStencilBufferMode = source.mStencilBufferMode;
    mStencilBufferMask = source.mStencilBufferMask;
    std::copy(std::begin(source.mStencilTestFunctions), std::end(source.mStencilTestFunctions),
              std::begin(mStencilTestFunctions));
    std::copy(std::begin(source.mStencilReferenceValues), std::end(source.mStencilReferenceValues),
              std::begin(mStencilReferenceValues));
    std::copy(std::begin(source.mStencilTestMasks), std::end(source.mStencilTestMasks), std::begin(mStencilTestMasks));
    std::copy(std::begin(source.mFailedStencilActions), std::end(source.mFailedStencilActions),
              std::begin(mFailedStencilActions));
    std::copy(std::begin(source.mFailedDepthActions), std::end(source.mFailedDepthActions),
              std::begin(mFailedDepthActions));
    std::copy(std::begin(source.mPassedDepthActions), std::end(source.mPassedDepthActions),
              std::begin(mPassedDepthActions));
    mBlendMode = source.mBlendMode;
    std::copy(std::begin(source.mBlendFunctions), std::end(source.mBlendFunctions), std::begin(mBlendFunctions));
    std::copy(std::begin(source.mBlendEquations), std::end(source.mBlendEquations), std::begin(mBlendEquations));
    mClearColorBuffer = source.mClearColorBuffer;
    mClearDepthBuffer = source.mClearDepthBuffer;
    mClearStencilBuffer = source.mClearStencilBuffer;
    mColorClearValue = source.mColorClearValue;
    mDepthClearValue = source.mDepthClearValue;
    mStencilClearValue = source.mStencilClearValue;
    mObjectSortMode = source.mObjectSortMode;
    mSortOrder = source.mSortOrder;
    mVariableDepthOffset = source.mVariableDepthOffset;
    mConstantDepthOffset = source.mConstantDepthOffset;
    mLightStageUnit = source.mLightStageUnit;
    mLightMaskEnabled = source.mLightMaskEnabled;
    mMinLightStages = source.mMinLightStages;
    mMaxLightStages = source.mMaxLightStages;
    mCameraSlot = source.mCameraSlot;
    mLayerOffset = source.mLayerOffset;
    mParametersStage = source.mParametersStage;
    std::copy(std::begin(source.mTextureStages), std::end(source.mTextureStages), std::begin(mTextureStages));
    mSlot = source.mSlot;
    return true;
}

Bool Material::SetVisibleFaces(IEnums::PolygonFaces faces)
{
    return SetBeforeInit(mVisibleFaces, faces);
}

void Material::ResetToDefaults()
{
    Node::ResetToDefaults();
    SetDefaults();
}

Video::IMaterial* Material::GetMaterialObject(UInt32 index) const
{
    return index == 0 ? mVideoMaterial : nullptr;
}

SInt32 Material::GetTextureStage(UInt32 index, UInt32 unit) const
{
    return index == 0 && unit < kNumberOfTextureStages ? mTextureStages[unit] : -1;
}

UInt32 Material::ClampNumberOfLightStages(UInt32 index, UInt32 count) const
{
    if (index != 0)
    {
        return 0;
    }
    // A least count above the most wins, so that a material always gets its least passes.
    return std::max(std::min(count, mMaxLightStages), mMinLightStages);
}

IEnums::ObjectSortMode Material::GetEffectiveObjectSortMode() const
{
    if (mObjectSortMode != IEnums::ObjectSortMode::UNDEFINED)
    {
        return mObjectSortMode;
    }
    const Bool writesDepth = mDepthBufferMode == IEnums::DepthBufferMode::WRITE_ONLY ||
                             mDepthBufferMode == IEnums::DepthBufferMode::READ_AND_WRITE;
    return writesDepth ? IEnums::ObjectSortMode::BY_MATERIAL : IEnums::ObjectSortMode::BY_DEPTH;
}

UInt32 Material::GetOutputControllerMask() const
{
    return Node::GetOutputControllerMask() | 0x1;
}

Bool Material::DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker)
{
    using namespace IEnums;
    switch (tracker->GetAttributeId(ClassRecord<ClassId::Material>::GetAttributeInfoTable()))
    {
    case MaterialAttribute::PROGRAM_ID:
        return DeserializeNodeTargetId(mProgram, tracker);
    case MaterialAttribute::VISIBLE_FACES:
        return DeserializeEnumValue<PolygonFaces>(mVisibleFaces, tracker);
    case MaterialAttribute::COLOR_BUFFER_MODE:
        return DeserializeEnumValue<ColorBufferMode>(mColorBufferMode, tracker);
    case MaterialAttribute::COLOR_BUFFER_MASK:
        return DeserializeEnumValue<ColorBufferMask>(mColorBufferMask, tracker);
    case MaterialAttribute::DEPTH_BUFFER_MODE:
        return DeserializeEnumValue<DepthBufferMode>(mDepthBufferMode, tracker);
    case MaterialAttribute::DEPTH_BUFFER_MASK:
        return DeserializeMask(mDepthBufferMask, tracker);
    case MaterialAttribute::DEPTH_TEST_FUNCTION:
        return DeserializeEnumValue<DepthTestFunction>(mDepthTestFunction, tracker);
    case MaterialAttribute::STENCIL_BUFFER_MODE:
        return DeserializeEnumValue<StencilBufferMode>(mStencilBufferMode, tracker);
    case MaterialAttribute::STENCIL_BUFFER_MASK:
        return DeserializeMask(mStencilBufferMask, tracker);
    case MaterialAttribute::FRONT_STENCIL_TEST_FUNCTION:
        return DeserializeEnumValue<StencilTestFunction>(mStencilTestFunctions[0], tracker);
    case MaterialAttribute::BACK_STENCIL_TEST_FUNCTION:
        return DeserializeEnumValue<StencilTestFunction>(mStencilTestFunctions[1], tracker);
    case MaterialAttribute::FRONT_STENCIL_TEST_REFERENCE_VALUE:
        return DeserializeValue(mStencilReferenceValues[0], tracker);
    case MaterialAttribute::BACK_STENCIL_TEST_REFERENCE_VALUE:
        return DeserializeValue(mStencilReferenceValues[1], tracker);
    case MaterialAttribute::FRONT_STENCIL_TEST_MASK:
        return DeserializeValue(mStencilTestMasks[0], tracker);
    case MaterialAttribute::BACK_STENCIL_TEST_MASK:
        return DeserializeValue(mStencilTestMasks[1], tracker);
    case MaterialAttribute::FRONT_FAILED_STENCIL_TEST_ACTION:
        return DeserializeEnumValue<StencilBufferAction>(mFailedStencilActions[0], tracker);
    case MaterialAttribute::BACK_FAILED_STENCIL_TEST_ACTION:
        return DeserializeEnumValue<StencilBufferAction>(mFailedStencilActions[1], tracker);
    case MaterialAttribute::FRONT_FAILED_DEPTH_TEST_ACTION:
        return DeserializeEnumValue<StencilBufferAction>(mFailedDepthActions[0], tracker);
    case MaterialAttribute::BACK_FAILED_DEPTH_TEST_ACTION:
        return DeserializeEnumValue<StencilBufferAction>(mFailedDepthActions[1], tracker);
    case MaterialAttribute::FRONT_PASSED_DEPTH_TEST_ACTION:
        return DeserializeEnumValue<StencilBufferAction>(mPassedDepthActions[0], tracker);
    case MaterialAttribute::BACK_PASSED_DEPTH_TEST_ACTION:
        return DeserializeEnumValue<StencilBufferAction>(mPassedDepthActions[1], tracker);
    case MaterialAttribute::BLEND_MODE:
        return DeserializeEnumValue<BlendMode>(mBlendMode, tracker);
    case MaterialAttribute::SRC_COLOR_BLEND_FUNCTION:
        return DeserializeEnumValue<BlendFunction>(mBlendFunctions[0], tracker);
    case MaterialAttribute::SRC_ALPHA_BLEND_FUNCTION:
        return DeserializeEnumValue<BlendFunction>(mBlendFunctions[1], tracker);
    case MaterialAttribute::DST_COLOR_BLEND_FUNCTION:
        return DeserializeEnumValue<BlendFunction>(mBlendFunctions[2], tracker);
    case MaterialAttribute::DST_ALPHA_BLEND_FUNCTION:
        return DeserializeEnumValue<BlendFunction>(mBlendFunctions[3], tracker);
    case MaterialAttribute::COLOR_BLEND_EQUATION:
        return DeserializeEnumValue<BlendEquation>(mBlendEquations[0], tracker);
    case MaterialAttribute::ALPHA_BLEND_EQUATION:
        return DeserializeEnumValue<BlendEquation>(mBlendEquations[1], tracker);
    case MaterialAttribute::CLEAR_COLOR_BUFFER:
        return DeserializeValue(mClearColorBuffer, tracker);
    case MaterialAttribute::CLEAR_DEPTH_BUFFER:
        return DeserializeValue(mClearDepthBuffer, tracker);
    case MaterialAttribute::CLEAR_STENCIL_BUFFER:
        return DeserializeValue(mClearStencilBuffer, tracker);
    case MaterialAttribute::COLOR_CLEAR_VALUE:
        return DeserializeValue(mColorClearValue, tracker);
    case MaterialAttribute::DEPTH_CLEAR_VALUE:
        return DeserializeValue(mDepthClearValue, tracker);
    case MaterialAttribute::STENCIL_CLEAR_VALUE:
        return DeserializeValue(mStencilClearValue, tracker);
    case MaterialAttribute::OBJECT_SORT_MODE:
        return DeserializeEnumValue<ObjectSortMode>(mObjectSortMode, tracker);
    case MaterialAttribute::SORT_ORDER:
        return DeserializeValue(mSortOrder, tracker);
    case MaterialAttribute::VARIABLE_DEPTH_OFFSET:
        return DeserializeValue(mVariableDepthOffset, tracker);
    case MaterialAttribute::CONSTANT_DEPTH_OFFSET:
        return DeserializeValue(mConstantDepthOffset, tracker);
    case MaterialAttribute::MIN_NUMBER_OF_LIGHT_STAGES:
        return DeserializeValue(mMinLightStages, tracker);
    case MaterialAttribute::MAX_NUMBER_OF_LIGHT_STAGES:
        return DeserializeValue(mMaxLightStages, tracker);
    case MaterialAttribute::LIGHT_STAGE_UNIT:
        return DeserializeValue(mLightStageUnit, tracker);
    case MaterialAttribute::LIGHT_MASK_ENABLED:
        return DeserializeValue(mLightMaskEnabled, tracker);
    case MaterialAttribute::CAMERA_SLOT:
        return DeserializeValue(mCameraSlot, tracker);
    case MaterialAttribute::LAYER_OFFSET:
        return DeserializeValue(mLayerOffset, tracker);
    case MaterialAttribute::PARAMETERS_STAGE:
        return DeserializeValue(mParametersStage, tracker);
    case MaterialAttribute::TEXTURE_STAGES:
        return DeserializeStages(mTextureStages, tracker);
    case MaterialAttribute::TEXTURE_STAGE:
        return DeserializeValue(mTextureStages[0], tracker);
    case MaterialAttribute::SLOT:
        return DeserializeValue(mSlot, tracker);
    default:
        return Node::DeserializeBaseAttribute(tracker);
    }
}

void Material::PassSettings() const
{
    Video::IMaterial* video = mVideoMaterial;
    const IProgram* program = mProgram.GetNode(0);
    video->SetProgram(program == nullptr ? nullptr : program->GetProgramObject());
    video->SetVisibleFaces(mVisibleFaces);
    video->SetColorBufferMode(mColorBufferMode);
    video->SetColorBufferMask(mColorBufferMask);
    video->SetDepthBufferMode(mDepthBufferMode);
    video->SetDepthBufferMask(mDepthBufferMask);
    video->SetDepthTestFunction(mDepthTestFunction);
    video->SetStencilBufferMode(mStencilBufferMode);
    video->SetStencilBufferMask(mStencilBufferMask);
    video->SetStencilTestFunction(mStencilTestFunctions[0], mStencilTestFunctions[1]);
    video->SetStencilTestReferenceValue(static_cast<SInt32>(mStencilReferenceValues[0]),
                                        static_cast<SInt32>(mStencilReferenceValues[1]));
    video->SetStencilTestMask(mStencilTestMasks[0], mStencilTestMasks[1]);
    video->SetStencilBufferActionForFailedStencilTest(mFailedStencilActions[0], mFailedStencilActions[1]);
    video->SetStencilBufferActionForFailedDepthTest(mFailedDepthActions[0], mFailedDepthActions[1]);
    video->SetStencilBufferActionForPassedDepthTest(mPassedDepthActions[0], mPassedDepthActions[1]);
    video->SetBlendMode(mBlendMode);
    video->SetBlendFunction(mBlendFunctions[0], mBlendFunctions[1], mBlendFunctions[2], mBlendFunctions[3]);
    video->SetBlendEquation(mBlendEquations[0], mBlendEquations[1]);
    video->SetSortOrder(mSortOrder);
    video->SetVariableDepthOffset(mVariableDepthOffset);
    video->SetConstantDepthOffset(mConstantDepthOffset);
    video->SetLightStageUnit(mLightStageUnit);
    video->SetLightMaskEnabled(mLightMaskEnabled);
    video->SetClearColorBuffer(mClearColorBuffer);
    video->SetColorClearValue(mColorClearValue);
    video->SetClearDepthBuffer(mClearDepthBuffer);
    video->SetDepthClearValue(mDepthClearValue);
    video->SetClearStencilBuffer(mClearStencilBuffer);
    video->SetStencilClearValue(static_cast<UInt8>(mStencilClearValue));
    video->SetObjectSortMode(GetEffectiveObjectSortMode());
}

Bool Material::InitSelf(IInitTracker* tracker)
{
    ITracker* common = tracker->GetTracker();
    if (!VESK_GRAPH_CHECK_BASE_INIT(Node::InitSelf(tracker), common) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Material slot index {0} out of range (max. {1})", mSlot, kMaxSlot) ||
        !VESK_GRAPH_CHECK_INDEX(common, "Layer offset {0} out of range (max. {1})", mLayerOffset, kMaxLayerOffset))
    {
        return false;
    }
    if (!VESK_GRAPH_CHECK(mProgram.Init(tracker), common, "Failed to init program target"))
    {
        return false;
    }
    mVideoMaterial = CreateVideoObject<Video::IMaterial>(tracker, this, String("Material"), mVideoObject);
    if (mVideoMaterial == nullptr)
    {
        VESK_GRAPH_ADD_RESULT(common, ITrackerResult::kError, "Failed to create material object");
        return false;
    }
    PassSettings();
    return VESK_GRAPH_CHECK(mVideoObject->Init(), common, "Failed to initialize material object");
}

Bool Material::DeInitSelf(IDeInitTracker* tracker)
{
    DestroyVideoObject(tracker, mVideoObject);
    mVideoMaterial = nullptr;
    Bool succeeded = true;
    if (!mProgram.DeInit(tracker))
    {
        VESK_GRAPH_ADD_RESULT(tracker->GetTracker(), ITrackerResult::kError, "Failed to de-init program target");
        succeeded = false;
    }
    return Node::DeInitSelf(tracker) && succeeded;
}

Bool Material::ProcessOutputSelf(IProcessOutputTracker* tracker)
{
    // A program node set up again has another video object; the one handed over went with the old one.
    if (mVideoMaterial != nullptr)
    {
        const IProgram* program = mProgram.GetNode(0);
        Video::IProgram* current = program == nullptr ? nullptr : program->GetProgramObject();
        if (current != mVideoMaterial->GetProgram())
        {
            mVideoMaterial->SetProgram(current);
        }
    }
    if (GetNumberOfChildren() != 0)
    {
        mSavedMaterial = tracker->GetMaterial(mSlot);
        tracker->SetMaterial(this, mSlot);
    }
    return true;
}

Bool Material::ProcessOutputChildren(IProcessOutputTracker* tracker)
{
    if (!Node::ProcessOutputChildren(tracker))
    {
        return false;
    }
    if (GetNumberOfChildren() != 0)
    {
        tracker->SetMaterial(mSavedMaterial, mSlot);
    }
    return true;
}
} // namespace Vesk::Graph
