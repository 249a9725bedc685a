#include "engine/reflection/attribute_info_table.h"
#include "engine/reflection/graph_class_tree.h"
#include "engine/reflection/property_info.h"
#include "engine/reflection/property_info_table.h"
#include "engine/reflection/tests/class_name_of.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Graph;

namespace
{
constexpr SInt32 kList = AttributeInfo::kListElement;
constexpr SInt32 kSingle = AttributeInfo::kSingleElement;
constexpr SInt32 kAll = AttributeInfo::kAllComponents;

struct Resolved
{
    ClassId owner;
    SInt32 id;
    const AttributeInfo* info;
};

// What the attribute handlers do: ask the class's own table, then each base's, until one knows the name.
Resolved Resolve(ClassId id, const Char* name)
{
    const String text(name);
    for (const ClassRow* row = ClassTree::GetClassRow(id); row != nullptr; row = ClassTree::GetClassRow(row->mBase))
    {
        const AttributeInfoTable* table = ClassTree::GetAttributeInfoTable(row->mId);
        const SInt32 attributeId = AttributeInfoTable::GetAttributeId(table, text, text.GetHashValue());
        if (table != nullptr && attributeId != table->GetUnknownId())
        {
            return {row->mId, attributeId, table->GetAttributeInfo(attributeId)};
        }
    }
    return {ClassId::Count, -1, nullptr};
}

struct AttributeRow
{
    const Char* name;
    SInt32 property;
    UInt32 mask;
    SInt32 element = 0;
    SInt32 all = 0;
};

void ExpectRows(ClassId id, const std::vector<AttributeRow>& rows)
{
    SCOPED_TRACE(NameOf(id));
    const AttributeInfoTable* table = ClassTree::GetAttributeInfoTable(id);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetNumberOfAttributes(), static_cast<SInt32>(rows.size()));
    for (SInt32 i = 0; i < static_cast<SInt32>(rows.size()); ++i)
    {
        const AttributeInfo* info = table->GetAttributeInfo(i);
        ASSERT_NE(info, nullptr);
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(info->mId, i);
        EXPECT_EQ(info->mName, rows[i].name);
        EXPECT_EQ(info->mPropertyIndex, rows[i].property);
        EXPECT_EQ(info->mMask, rows[i].mask);
        EXPECT_EQ(info->mElement, rows[i].element);
        EXPECT_EQ(info->mAllComponents, rows[i].all);
    }
}
} // namespace

TEST(AttributeTables, NumberOfAttributesOfEveryOwnTable)
{
    const struct
    {
        ClassId id;
        SInt32 count;
    } counts[] = {
        {ClassId::Aligner, 26},
        {ClassId::AnchorState, 2},
        {ClassId::AnchorStateCopy, 2},
        {ClassId::AnimationTimeController, 4},
        {ClassId::AudioCullerState, 2},
        {ClassId::AudioCullerStateCopy, 2},
        {ClassId::AudioSequence, 10},
        {ClassId::AudioSource, 2},
        {ClassId::Body, 12},
        {ClassId::Bone, 17},
        {ClassId::BoneState, 2},
        {ClassId::BoneStateCopy, 2},
        {ClassId::BoundingBox, 14},
        {ClassId::Button, 36},
        {ClassId::Camera, 49},
        {ClassId::CameraState, 2},
        {ClassId::CameraStateCopy, 2},
        {ClassId::CameraTransform, 5},
        {ClassId::Clip, 4},
        {ClassId::ClipSequencer, 1},
        {ClassId::ClipTransition, 9},
        {ClassId::CloneTransform, 6},
        {ClassId::ConstantBufferParameter, 4},
        {ClassId::ConstantBufferParameterGroup, 2},
        {ClassId::Contact, 10},
        {ClassId::CubeCollider, 5},
        {ClassId::CubeGeometry, 12},
        {ClassId::CubemapArrayTexture, 3},
        {ClassId::CubemapTexture, 7},
        {ClassId::Culler, 2},
        {ClassId::Field, 6},
        {ClassId::FixedParameters, 7},
        {ClassId::FixedProgram, 6},
        {ClassId::FlatArrayTexture, 3},
        {ClassId::FlatTextTexture, 24},
        {ClassId::FlatTexture, 1},
        {ClassId::FlatVideoSequenceTexture, 4},
        {ClassId::FrameBuffer, 19},
        {ClassId::FrameBufferTexture, 2},
        {ClassId::GenericGeometry, 30},
        {ClassId::GenericParameter, 1},
        {ClassId::GenericParameterGroup, 2},
        {ClassId::GenericParameters, 2},
        {ClassId::HingeJoint, 5},
        {ClassId::Instance, 4},
        {ClassId::Island, 1},
        {ClassId::IslandState, 2},
        {ClassId::IslandStateCopy, 2},
        {ClassId::Joint, 12},
        {ClassId::LayerState, 1},
        {ClassId::Light, 18},
        {ClassId::LightState, 2},
        {ClassId::LightStateCopy, 2},
        {ClassId::LightTransform, 5},
        {ClassId::Listener, 5},
        {ClassId::ListenerState, 2},
        {ClassId::ListenerStateCopy, 2},
        {ClassId::ListenerTransform, 5},
        {ClassId::Material, 48},
        {ClassId::MaterialState, 2},
        {ClassId::MaterialStateCopy, 2},
        {ClassId::MultiCamera, 3},
        {ClassId::MultiCuller, 2},
        {ClassId::MultiLight, 3},
        {ClassId::MultiMaterial, 3},
        {ClassId::MultiParameters, 3},
        {ClassId::MultiTexture, 4},
        {ClassId::MultiTimeline, 3},
        {ClassId::NinePatchPlaneGeometry, 13},
        {ClassId::NinePatchPlaneSequenceGeometry, 16},
        {ClassId::Node, 32},
        {ClassId::NodeLinkController, 1},
        {ClassId::Parameters, 1},
        {ClassId::ParametersState, 2},
        {ClassId::ParametersStateCopy, 2},
        {ClassId::PlaneCollider, 1},
        {ClassId::PlaneGeometry, 39},
        {ClassId::PlaneSequenceGeometry, 39},
        {ClassId::Program, 3},
        {ClassId::Reference, 1},
        {ClassId::ReferenceScale, 1},
        {ClassId::ReferenceScaleTransform, 6},
        {ClassId::ReferenceTransform, 1},
        {ClassId::ResetTransform, 3},
        {ClassId::ResourceBspCuller, 1},
        {ClassId::ResourceBspGeometry, 3},
        {ClassId::ResourceMeshCollider, 1},
        {ClassId::ResourceMeshGeometry, 6},
        {ClassId::ResourceShadowGeometry, 9},
        {ClassId::Scale, 5},
        {ClassId::ScaleTransform, 5},
        {ClassId::ScriptLogicController, 1},
        {ClassId::Shader, 4},
        {ClassId::ShaderParameter, 4},
        {ClassId::ShaderParameterGroup, 4},
        {ClassId::ShaderParameters, 5},
        {ClassId::ShaderProgram, 4},
        {ClassId::ShadowCamera, 9},
        {ClassId::SphereCollider, 2},
        {ClassId::Spring, 16},
        {ClassId::SubState, 2},
        {ClassId::Surface, 1},
        {ClassId::SurfaceState, 2},
        {ClassId::SurfaceStateCopy, 2},
        {ClassId::Switch, 2},
        {ClassId::Template, 1},
        {ClassId::TerrainBillboardGeometry, 10},
        {ClassId::TerrainGeometry, 8},
        {ClassId::TextGeometry, 52},
        {ClassId::Texture, 20},
        {ClassId::TextureState, 3},
        {ClassId::TextureStateCopy, 4},
        {ClassId::TimeController, 6},
        {ClassId::Timeline, 20},
        {ClassId::TimelineState, 2},
        {ClassId::TimelineStateCopy, 2},
        {ClassId::TimelineVariableController, 2},
        {ClassId::Transform, 28},
        {ClassId::Variable, 13},
        {ClassId::VideoCullerState, 2},
        {ClassId::VideoCullerStateCopy, 2},
        {ClassId::VideoSource, 1},
        {ClassId::View, 14},
        {ClassId::WaveUniformTimeController, 7},
    };
    std::set<ClassId> listed;
    for (const auto& c : counts)
    {
        SCOPED_TRACE(NameOf(c.id));
        listed.insert(c.id);
        const AttributeInfoTable* table = ClassTree::GetAttributeInfoTable(c.id);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetNumberOfAttributes(), c.count);
        EXPECT_EQ(table->GetUnknownId(), c.count);
        EXPECT_EQ(table->GetAttributeId(String("noSuchAttribute")), c.count);
    }
    EXPECT_EQ(listed.size(), 124u);
    for (UInt32 i = 0; i < kNumberOfClasses; ++i)
    {
        const ClassId id = static_cast<ClassId>(i);
        EXPECT_EQ(ClassTree::GetAttributeInfoTable(id) != nullptr, listed.count(id) == 1) << NameOf(id);
    }
}

TEST(AttributeTables, EntriesFollowTheTableRules)
{
    int allComponentForms = 0;
    for (UInt32 i = 0; i < kNumberOfClasses; ++i)
    {
        const ClassId id = static_cast<ClassId>(i);
        const AttributeInfoTable* table = ClassTree::GetAttributeInfoTable(id);
        if (table == nullptr)
        {
            continue;
        }
        SCOPED_TRACE(NameOf(id));
        const SInt32 count = table->GetNumberOfAttributes();
        EXPECT_GT(count, 0);
        EXPECT_EQ(table->GetAttributeInfo(count), nullptr);
        for (SInt32 attributeId = 0; attributeId < count; ++attributeId)
        {
            const AttributeInfo* info = table->GetAttributeInfo(attributeId);
            ASSERT_NE(info, nullptr);
            SCOPED_TRACE(info->mName.Begin());
            EXPECT_EQ(info->mId, attributeId);
            EXPECT_EQ(table->GetAttributeId(info->mName), attributeId);
            EXPECT_EQ(info->mMask == 0, info->mPropertyIndex == -1);
            EXPECT_GE(info->mPropertyIndex, -1);
            EXPECT_GE(info->mElement, kSingle);
            if (info->mAllComponents != 0)
            {
                EXPECT_EQ(info->mAllComponents, kAll);
                EXPECT_TRUE(info->mMask == 7 || info->mMask == 3);
                ++allComponentForms;
            }
        }
    }
    EXPECT_EQ(allComponentForms, 9);
}

TEST(AttributeTables, NamesAreUniqueWithinAClassAndItsBases)
{
    for (UInt32 i = 0; i < kNumberOfClasses; ++i)
    {
        const ClassId id = static_cast<ClassId>(i);
        SCOPED_TRACE(NameOf(id));
        std::set<std::string> names;
        size_t entries = 0;
        for (const ClassRow* row = ClassTree::GetClassRow(id); row != nullptr; row = ClassTree::GetClassRow(row->mBase))
        {
            const AttributeInfoTable* table = ClassTree::GetAttributeInfoTable(row->mId);
            for (SInt32 k = 0; table != nullptr && k < table->GetNumberOfAttributes(); ++k)
            {
                const std::string name = table->GetAttributeInfo(k)->mName.Begin();
                EXPECT_TRUE(names.insert(name).second) << name << " repeats in " << NameOf(row->mId);
                ++entries;
            }
        }
        EXPECT_EQ(names.size(), entries);
    }
}

TEST(AttributeTables, NamesResolveThroughTheBaseChain)
{
    const struct
    {
        ClassId on;
        const Char* name;
        ClassId owner;
        SInt32 id;
    } cases[] = {
        {ClassId::Aligner, "id", ClassId::Node, 0},
        {ClassId::Aligner, "depthOrder", ClassId::Transform, 0},
        {ClassId::Anchor, "active", ClassId::Node, 1},
        {ClassId::Container, "active", ClassId::Node, 1},
        {ClassId::VolumeCuller, "subjectId", ClassId::Culler, 0},
        {ClassId::ReferenceScale, "scaleFactorX", ClassId::Scale, 1},
        {ClassId::ReferenceScale, "targetId", ClassId::ReferenceScale, 0},
        {ClassId::AnchorState, "slot", ClassId::AnchorState, 1},
        {ClassId::MultiCamera, "slot", ClassId::MultiCamera, 2},
        {ClassId::TextureStateCopy, "slot", ClassId::TextureStateCopy, 2},
        {ClassId::BoneState, "slot", ClassId::Count, -1},
        {ClassId::LayerState, "slot", ClassId::Count, -1},
        {ClassId::MultiCuller, "slot", ClassId::Count, -1},
        {ClassId::NinePatchPlaneSequenceGeometry, "frameSize", ClassId::NinePatchPlaneSequenceGeometry, 0},
        {ClassId::NinePatchPlaneSequenceGeometry, "textureSizes", ClassId::PlaneSequenceGeometry, 17},
        {ClassId::PlaneGeometry, "scaleFactorZ", ClassId::Count, -1},
        {ClassId::FlatTexture, "imageResourceId", ClassId::FlatTexture, 0},
        {ClassId::FlatTexture, "sizeX", ClassId::Texture, 0},
        {ClassId::FlatTexture, "ImageResourceId", ClassId::Count, -1},
        {ClassId::NormalizationCubemapTexture, "useMipMaps", ClassId::Texture, 5},
        {ClassId::TextGeometryOutlineTexture, "textPosY", ClassId::FlatTextTexture, 21},
        {ClassId::GenericParameter, "type", ClassId::GenericParameter, 0},
        {ClassId::GenericParameter, "name", ClassId::ConstantBufferParameter, 1},
        {ClassId::ShaderParameter, "type", ClassId::Count, -1},
        {ClassId::GenericParameters, "slot", ClassId::Parameters, 0},
        {ClassId::ShaderParameters, "slot", ClassId::Parameters, 0},
        {ClassId::ShadowCamera, "lightId", ClassId::ShadowCamera, 0},
        {ClassId::ShadowCamera, "viewId", ClassId::Camera, 0},
        {ClassId::AnimationTimeController, "timeScale", ClassId::TimeController, 2},
        {ClassId::WaveUniformTimeController, "responseGroups", ClassId::TimeController, 5},
        {ClassId::Timeline, "timeScale", ClassId::Timeline, 9},
        {ClassId::CameraNodeLinkController, "sourceNodeId", ClassId::NodeLinkController, 0},
        {ClassId::LogicController, "scriptResourceId", ClassId::Count, -1},
        {ClassId::ScriptLogicController, "scriptResourceId", ClassId::ScriptLogicController, 0},
        {ClassId::BallJoint, "springConstant", ClassId::Joint, 0},
        {ClassId::BallJoint, "body2PosY", ClassId::Joint, 9},
        {ClassId::BallJoint, "posX", ClassId::Transform, 1},
        {ClassId::HingeJoint, "springConstant", ClassId::Joint, 0},
        {ClassId::CubeCollider, "radius", ClassId::Count, -1},
        {ClassId::PlaneCollider, "posY", ClassId::Transform, 2},
        {ClassId::Listener, "posX", ClassId::Count, -1},
        {ClassId::AudioSource, "posX", ClassId::Count, -1},
        {ClassId::Contact, "posX", ClassId::Count, -1},
        {ClassId::ListenerTransform, "posX", ClassId::Transform, 1},
    };
    for (const auto& c : cases)
    {
        const Resolved resolved = Resolve(c.on, c.name);
        EXPECT_EQ(resolved.owner, c.owner) << NameOf(c.on) << " " << c.name;
        EXPECT_EQ(resolved.id, c.id) << NameOf(c.on) << " " << c.name;
    }
    // A chain without any table answers -1 at once.
    const String name("id");
    EXPECT_EQ(AttributeInfoTable::GetAttributeId(
                  ClassTree::GetControllerClassInfo(ClassId::VariableController)->FindAttributeInfoTable(), name,
                  name.GetHashValue()),
              -1);
}

TEST(AttributeTables, SharedNamesAddressDifferentPartsPerClass)
{
    const struct
    {
        ClassId on;
        const Char* name;
        SInt32 property;
        UInt32 mask;
        SInt32 element;
    } cases[] = {
        {ClassId::Node, "controller", -1, 0, 0},
        {ClassId::Node, "activeAndVisible", 1, 24, 0},
        {ClassId::Aligner, "containerSizeY", -1, 0, 0},
        {ClassId::Template, "createInstance", -1, 0, 0},
        {ClassId::Transform, "posY", 0, 8192, 0},
        {ClassId::Transform, "yw", 0, 8192, 0},
        {ClassId::Transform, "ww", 0, 32768, 0},
        {ClassId::SubState, "includePreservedStates", 0, 1, kList},
        {ClassId::Texture, "useAlpha", 4, 256, 0},
        {ClassId::Texture, "useMipMaps", 4, 512, 0},
        {ClassId::Texture, "usePrescale", 4, 1024, 0},
        {ClassId::PlaneGeometry, "allowDynamicBatching", 5, 1, 0},
        {ClassId::PlaneGeometry, "enableViewCulling", 5, 2, 0},
        {ClassId::CubeGeometry, "allowDynamicBatching", 4, 1, 0},
        {ClassId::CubeGeometry, "enableViewCulling", 3, 1, 0},
        {ClassId::GenericGeometry, "hasCoord", 7, 1, 0},
        {ClassId::GenericGeometry, "hasBoneWeights", 7, 16384, 0},
        {ClassId::PlaneGeometry, "hasNormal", 5, 256, 0},
        {ClassId::PlaneGeometry, "hasTexCoord1", 5, 8192, 0},
        {ClassId::PlaneSequenceGeometry, "textureSlot", 3, 1, kSingle},
        {ClassId::TextGeometry, "border", -1, 0, 0},
        {ClassId::TextGeometry, "objectBoundingMode", -1, 0, 0},
        {ClassId::TextGeometry, "usePrescale", 31, 1, 0},
        {ClassId::TerrainGeometry, "gridSize", -1, 0, 0},
        {ClassId::FlatTextTexture, "textAlignmentX", 22, 1, 0},
        {ClassId::FlatVideoSequenceTexture, "endlessLoop", -1, 0, 0},
        {ClassId::FrameBuffer, "inCoordSize", -1, 0, 0},
        {ClassId::Material, "minNumberOfLightStages", 40, 1, 0},
        {ClassId::Material, "lightStageUnit", 38, 1, 0},
        {ClassId::Material, "textureStage", 45, 1, kSingle},
        {ClassId::ConstantBufferParameter, "value", 4, 1, 0},
        {ClassId::ShaderParameters, "uniforms", 4, 1, 0},
        {ClassId::ConstantBufferParameterGroup, "uniforms", 1, 1, 0},
        {ClassId::Camera, "depthSortMode", 4, 1, 0},
        {ClassId::Camera, "clipPlaneD", 38, 8, 0},
        {ClassId::Camera, "clipPlanePosZ", 40, 4, 0},
        {ClassId::View, "depthOrder", 1, 1, 0},
        {ClassId::View, "frameBufferId", 0, 1, 0},
        {ClassId::Button, "disabledStateNodeId", 0, 1, 3},
        {ClassId::Button, "sizeY", 8, 2, 0},
        {ClassId::Button, "outCoordSize", -1, 0, 0},
        {ClassId::Variable, "type", -1, 0, 0},
        {ClassId::Clip, "timelineId", 0, 1, kSingle},
        {ClassId::Contact, "springConstant", 4, 1, 0},
        {ClassId::Contact, "surface2Id", 0, 1, 1},
        {ClassId::Spring, "body2PosZ", 7, 4, 1},
        {ClassId::Spring, "body2Influence", 8, 1, 1},
        {ClassId::Island, "slot", 0, 1, 0},
        {ClassId::Listener, "slot", 4, 1, 0},
        {ClassId::Listener, "maxDistance", 2, 1, 0},
        {ClassId::AudioSequence, "maxDistance", 5, 1, 0},
        {ClassId::AudioSequence, "audioSourceId", 0, 1, kSingle},
        {ClassId::Body, "triggerGroups", 0, 1, kList},
    };
    for (const auto& c : cases)
    {
        const Resolved resolved = Resolve(c.on, c.name);
        ASSERT_EQ(resolved.owner, c.on) << NameOf(c.on) << " " << c.name;
        EXPECT_EQ(resolved.info->mPropertyIndex, c.property) << NameOf(c.on) << " " << c.name;
        EXPECT_EQ(resolved.info->mMask, c.mask) << NameOf(c.on) << " " << c.name;
        EXPECT_EQ(resolved.info->mElement, c.element) << NameOf(c.on) << " " << c.name;
    }
}

// Whole tables, row by row, a few per family.
TEST(AttributeTables, StructuralRows)
{
    ExpectRows(ClassId::Aligner, {{"processInstances", 0, 1},
                                  {"axis", 1, 1},
                                  {"order", 2, 1},
                                  {"spacing", 13, 1},
                                  {"paddingX", 12, 1},
                                  {"paddingY", 12, 2},
                                  {"paddingZ", 12, 4},
                                  {"objectAlignmentX", 3, 1},
                                  {"objectAlignmentY", 4, 1},
                                  {"objectAlignmentZ", 5, 1},
                                  {"containerAlignmentX", 6, 1},
                                  {"containerAlignmentY", 7, 1},
                                  {"containerAlignmentZ", 8, 1},
                                  {"containerSizeX", -1, 0},
                                  {"containerSizeY", -1, 0},
                                  {"containerSizeZ", -1, 0},
                                  {"minContainerSizeX", 9, 1},
                                  {"minContainerSizeY", 9, 2},
                                  {"minContainerSizeZ", 9, 4},
                                  {"maxContainerSizeX", 10, 1},
                                  {"maxContainerSizeY", 10, 2},
                                  {"maxContainerSizeZ", 10, 4},
                                  {"alignmentUnit", 11, 7, 0, kAll},
                                  {"alignmentUnitX", 11, 1},
                                  {"alignmentUnitY", 11, 2},
                                  {"alignmentUnitZ", 11, 4}});
    ExpectRows(ClassId::ReferenceScaleTransform, {{"targetId", 0, 1},
                                                  {"scaleFactor", 1, 7, 0, kAll},
                                                  {"scaleFactorX", 1, 1},
                                                  {"scaleFactorY", 1, 2},
                                                  {"scaleFactorZ", 1, 4},
                                                  {"inverted", 2, 1}});
    ExpectRows(ClassId::SubState, {{"includePreservedStates", 0, 1, kList}, {"excludePreservedStates", 1, 1, kList}});
}

TEST(AttributeTables, StateAndMultiRows)
{
    ExpectRows(ClassId::TextureState, {{"textureId", 0, 1}, {"slot", 1, 1}, {"unit", 2, 1}});
    ExpectRows(ClassId::BoneStateCopy, {{"sourceUnit", 0, 1}, {"unit", 1, 1}});
    ExpectRows(ClassId::TextureStateCopy, {{"sourceSlot", 0, 1}, {"sourceUnit", 1, 1}, {"slot", 2, 1}, {"unit", 3, 1}});
    ExpectRows(ClassId::LayerState, {{"index", 0, 1}});
    ExpectRows(ClassId::MultiCamera, {{"cameraIds", 0, 1, kList}, {"cameraId", 0, 1, kSingle}, {"slot", 1, 1}});
    ExpectRows(ClassId::MultiCuller, {{"cullerIds", 0, 1, kList}, {"cullerId", 0, 1, kSingle}});
    ExpectRows(ClassId::MultiTexture,
               {{"textureIds", 0, 1, kList}, {"textureId", 0, 1, kSingle}, {"slot", 1, 1}, {"unit", 2, 1}});
    ExpectRows(ClassId::VideoCullerState, {{"cullerId", 0, 1}, {"slot", 1, 1}});
    EXPECT_NE(ClassTree::GetAttributeInfoTable(ClassId::VideoCullerState),
              ClassTree::GetAttributeInfoTable(ClassId::AudioCullerState));
}

TEST(AttributeTables, GeometryRows)
{
    ExpectRows(ClassId::CubeGeometry, {{"materialSlot", 0, 1},
                                       {"parametersSlot", 1, 1},
                                       {"textureSlots", 2, 1, kList},
                                       {"textureSlot", 2, 1, kSingle},
                                       {"bufferAccessMode", 5, 1},
                                       {"maxNumberOfLightStages", 6, 1},
                                       {"enableViewCulling", 3, 1},
                                       {"allowDynamicBatching", 4, 1},
                                       {"scaleFactor", 7, 7, 0, kAll},
                                       {"scaleFactorX", 7, 1},
                                       {"scaleFactorY", 7, 2},
                                       {"scaleFactorZ", 7, 4}});
    ExpectRows(ClassId::ResourceBspGeometry,
               {{"meshResourceId", 0, 1}, {"enableViewCulling", 2, 1}, {"maxNumberOfLightStages", 1, 1}});
    ExpectRows(ClassId::TerrainGeometry, {{"numDetailLevels", -1, 0},
                                          {"gridResolution", -1, 0},
                                          {"gridSize", -1, 0},
                                          {"detailRange", -1, 0},
                                          {"maxRange", -1, 0},
                                          {"baseHeightmapResourceId", -1, 0},
                                          {"detailHeightmapResourceId", -1, 0},
                                          {"detailScalemapResourceId", -1, 0}});
}

TEST(AttributeTables, TextureRows)
{
    ExpectRows(ClassId::CubemapTexture, {{"imageResourceId", 0, 1},
                                         {"imageResourceIdPosX", 0, 1},
                                         {"imageResourceIdNegX", 0, 1, 1},
                                         {"imageResourceIdPosY", 0, 1, 2},
                                         {"imageResourceIdNegY", 0, 1, 3},
                                         {"imageResourceIdPosZ", 0, 1, 4},
                                         {"imageResourceIdNegZ", 0, 1, 5}});
    ExpectRows(ClassId::FlatArrayTexture,
               {{"imageResourceIds", 0, 1, kList}, {"imageResourceId", 0, 1, kSingle}, {"numberOfLayers", 1, 1}});
    ExpectRows(ClassId::FlatVideoSequenceTexture, {{"videoSourceIds", 0, 1, kList},
                                                   {"videoSourceId", 0, 1, kSingle},
                                                   {"enableTimelineStalling", 1, 1},
                                                   {"endlessLoop", -1, 0}});
}

TEST(AttributeTables, ShadingRows)
{
    ExpectRows(ClassId::FixedParameters, {{"ambientColor", 1, 1},
                                          {"diffuseColor", 1, 1, 1},
                                          {"specularColor", 1, 1, 2},
                                          {"emissiveColor", 1, 1, 3},
                                          {"shininess", 2, 1},
                                          {"parentParametersIds", 0, 1, kList},
                                          {"parentParametersId", 0, 1, kSingle}});
    ExpectRows(
        ClassId::ShaderProgram,
        {{"fallbackProgramId", 0, 1}, {"vertexShaderId", 1, 1}, {"fragmentShaderId", 2, 1}, {"shaderId", -1, 0}});
    ExpectRows(ClassId::ConstantBufferParameter,
               {{"parentParameterId", 0, 1}, {"name", 1, 1}, {"value", 4, 1}, {"operation", 3, 1}});
}

TEST(AttributeTables, CameraAndLightRows)
{
    ExpectRows(ClassId::Light, {{"type", 1, 1},
                                {"shape", 2, 1},
                                {"intensity", 3, 1},
                                {"ambientColor", 4, 1},
                                {"diffuseColor", 4, 1, 1},
                                {"specularColor", 4, 1, 2},
                                {"constantAttenuation", 5, 1},
                                {"linearAttenuation", 5, 2},
                                {"quadraticAttenuation", 5, 4},
                                {"spotExponent", 6, 1},
                                {"spotCutoffAngle", 7, 1},
                                {"aspectRatio", 8, 1},
                                {"fieldOfViewX", 9, 1},
                                {"fieldOfViewY", 10, 1},
                                {"minDistance", 11, 1},
                                {"maxDistance", 5, 8},
                                {"textureId", 0, 1},
                                {"unit", 12, 1}});
    ExpectRows(ClassId::CameraTransform,
               {{"cameraId", 0, 1}, {"anchorId", 1, 1}, {"upX", 2, 1}, {"upY", 2, 2}, {"upZ", 2, 4}});
}

TEST(AttributeTables, ControllerAndAnimationRows)
{
    ExpectRows(ClassId::TimeController, {{"timeShift", 0, 1},
                                         {"timeOffset", 1, 1},
                                         {"timeScale", 2, 1},
                                         {"timelineUnits", 3, 1, kList},
                                         {"normalizeBlendFactors", 4, 1},
                                         {"responseGroups", 5, 1, kList}});
    ExpectRows(ClassId::AnimationTimeController, {{"animationKeys", 1, 1, kList},
                                                  {"animationResourceId", 0, 1},
                                                  {"rotationBlendReference", 2, 1},
                                                  {"rotationBlendDirection", 3, 1}});
    ExpectRows(ClassId::WaveUniformTimeController, {{"components", 0, 1, kSingle},
                                                    {"function", 1, 1, kSingle},
                                                    {"offset", 2, 1, kSingle},
                                                    {"amplitude", 3, 1, kSingle},
                                                    {"phase", 4, 1, kSingle},
                                                    {"frequency", 5, 1, kSingle},
                                                    {"dutyCycle", 6, 1, kSingle}});
    ExpectRows(ClassId::ClipTransition, {{"triggerConditions", 0, 1, kList},
                                         {"triggerVariableIds", 1, 1, kList},
                                         {"triggerVariableId", 1, 1, kSingle},
                                         {"fromClipId", 2, 1},
                                         {"toClipId", 3, 1},
                                         {"outDuration", 4, 1},
                                         {"outOffset", 5, 1},
                                         {"inDuration", 6, 1},
                                         {"inOffset", 7, 1}});
}

TEST(AttributeTables, PhysicsAndAudioRows)
{
    ExpectRows(ClassId::Joint, {{"springConstant", 1, 1},
                                {"dampingConstant", 2, 1},
                                {"body1Id", 0, 1},
                                {"body1PosX", 3, 1},
                                {"body1PosY", 3, 2},
                                {"body1PosZ", 3, 4},
                                {"body1Influence", 4, 1},
                                {"body2Id", 0, 1, 1},
                                {"body2PosX", 3, 1, 1},
                                {"body2PosY", 3, 2, 1},
                                {"body2PosZ", 3, 4, 1},
                                {"body2Influence", 4, 1, 1}});
    ExpectRows(ClassId::CubeCollider, {{"surfaceSlot", 0, 1},
                                       {"scaleFactor", 1, 7, 0, kAll},
                                       {"scaleFactorX", 1, 1},
                                       {"scaleFactorY", 1, 2},
                                       {"scaleFactorZ", 1, 4}});
    ExpectRows(ClassId::AudioSource, {{"audioResourceId", 0, 1}, {"bufferType", 1, 1}});
}

// Each attribute addresses a property of the table that applies to its class, in a way that fits the property:
// vector components, single matrix elements, flag bits, elements within the list's length.
TEST(AttributeTables, EntriesFitThePropertiesTheyAddress)
{
    constexpr SInt32 kMaskSemantic = 3;
    for (UInt32 i = 0; i < kNumberOfClasses; ++i)
    {
        const ClassId id = static_cast<ClassId>(i);
        const AttributeInfoTable* table = ClassTree::GetAttributeInfoTable(id);
        if (table == nullptr)
        {
            continue;
        }
        SCOPED_TRACE(NameOf(id));
        const NodeClassInfo* node = ClassTree::GetNodeClassInfo(id);
        const PropertyInfoTable* properties = node != nullptr
                                                  ? node->FindPropertyInfoTable()
                                                  : ClassTree::GetControllerClassInfo(id)->FindPropertyInfoTable();
        for (SInt32 attributeId = 0; attributeId < table->GetNumberOfAttributes(); ++attributeId)
        {
            const AttributeInfo& info = *table->GetAttributeInfo(attributeId);
            if (info.mPropertyIndex < 0)
            {
                continue;
            }
            SCOPED_TRACE(info.mName.Begin());
            ASSERT_NE(properties, nullptr);
            const PropertyInfo* property = properties->FindByIndex(info.mPropertyIndex);
            ASSERT_NE(property, nullptr);
            if (property->componentCount == 4)
            {
                EXPECT_TRUE(info.mMask == 1 || info.mMask == 2 || info.mMask == 4 || info.mMask == 8 ||
                            (info.mAllComponents == kAll && (info.mMask == 3 || info.mMask == 7)));
            }
            else if (property->componentCount == 16)
            {
                EXPECT_TRUE(info.mMask < 65536 && (info.mMask & (info.mMask - 1)) == 0);
            }
            else if (property->semantic != kMaskSemantic)
            {
                EXPECT_EQ(info.mMask, 1u);
            }
            if (info.mElement >= 0)
            {
                EXPECT_LT(info.mElement, property->maxCount);
            }
            else if (info.mElement == kSingle)
            {
                EXPECT_GT(property->maxCount, 1);
            }
            else
            {
                EXPECT_TRUE(property->maxCount > 1 || property->semantic == kMaskSemantic);
            }
        }
    }
}
