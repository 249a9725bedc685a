// The XML attributes of the structural, transform and culler nodes.
// Each list is one class's own table in id order: {name, property, mask[, element[, all components]]}.
#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr AttributeRow NODE[] = {
    {"id", 0, 1},                // Id
    {"active", 1, 8},            // Flags
    {"visible", 1, 16},          // Flags
    {"activeAndVisible", 1, 24}, // Flags
    {"controller", NONE, 0},
    {"swapped", 1, 128},                 // Flags
    {"enableAutomaticSwapping", 1, 256}, // Flags
    {"enableManualSwapping", 1, 512},    // Flags
    {"includeForCondition", NONE, 0},
    {"includeForUserConfigurations", NONE, 0},
    {"includeForLanguages", NONE, 0},
    {"includeForTargetClasses", NONE, 0},
    {"includeForTargetDevices", NONE, 0},
    {"includeForTargetHosts", NONE, 0},
    {"includeForOperatingSystems", NONE, 0},
    {"includeForGpus", NONE, 0},
    {"includeForVideoApis", NONE, 0},
    {"includeForAudioApis", NONE, 0},
    {"includeForPrescaleFactors", NONE, 0},
    {"includeForFeatures", NONE, 0},
    {"excludeForCondition", NONE, 0},
    {"excludeForUserConfigurations", NONE, 0},
    {"excludeForLanguages", NONE, 0},
    {"excludeForTargetClasses", NONE, 0},
    {"excludeForTargetDevices", NONE, 0},
    {"excludeForTargetHosts", NONE, 0},
    {"excludeForOperatingSystems", NONE, 0},
    {"excludeForGpus", NONE, 0},
    {"excludeForVideoApis", NONE, 0},
    {"excludeForAudioApis", NONE, 0},
    {"excludeForPrescaleFactors", NONE, 0},
    {"excludeForFeatures", NONE, 0},
};
constexpr AttributeRow TRANSFORM[] = {
    {"depthOrder", 5, 1},    // DepthOrder
    {"posX", 0, 4096},       // Matrix
    {"posY", 0, 8192},       // Matrix
    {"posZ", 0, 16384},      // Matrix
    {"angleX", 1, X},        // Angles
    {"angleY", 1, Y},        // Angles
    {"angleZ", 1, Z},        // Angles
    {"rotationOrder", 2, 1}, // RotationOrder
    {"axisX", 3, X},         // Axis
    {"axisY", 3, Y},         // Axis
    {"axisZ", 3, Z},         // Axis
    {"angle", 4, 1},         // Angle
    {"xx", 0, 1},            // Matrix
    {"yx", 0, 2},            // Matrix
    {"zx", 0, 4},            // Matrix
    {"wx", 0, 8},            // Matrix
    {"xy", 0, 16},           // Matrix
    {"yy", 0, 32},           // Matrix
    {"zy", 0, 64},           // Matrix
    {"wy", 0, 128},          // Matrix
    {"xz", 0, 256},          // Matrix
    {"yz", 0, 512},          // Matrix
    {"zz", 0, 1024},         // Matrix
    {"wz", 0, 2048},         // Matrix
    {"xw", 0, 4096},         // Matrix
    {"yw", 0, 8192},         // Matrix
    {"zw", 0, 16384},        // Matrix
    {"ww", 0, 32768},        // Matrix
};
constexpr AttributeRow ALIGNER[] = {
    {"processInstances", 0, 1},    // ProcessInstances
    {"axis", 1, 1},                // Axis
    {"order", 2, 1},               // Order
    {"spacing", 13, 1},            // Spacing
    {"paddingX", 12, X},           // Padding
    {"paddingY", 12, Y},           // Padding
    {"paddingZ", 12, Z},           // Padding
    {"objectAlignmentX", 3, 1},    // ObjectAlignmentX
    {"objectAlignmentY", 4, 1},    // ObjectAlignmentY
    {"objectAlignmentZ", 5, 1},    // ObjectAlignmentZ
    {"containerAlignmentX", 6, 1}, // ContainerAlignmentX
    {"containerAlignmentY", 7, 1}, // ContainerAlignmentY
    {"containerAlignmentZ", 8, 1}, // ContainerAlignmentZ
    {"containerSizeX", NONE, 0},
    {"containerSizeY", NONE, 0},
    {"containerSizeZ", NONE, 0},
    {"minContainerSizeX", 9, X},        // MinContainerSize
    {"minContainerSizeY", 9, Y},        // MinContainerSize
    {"minContainerSizeZ", 9, Z},        // MinContainerSize
    {"maxContainerSizeX", 10, X},       // MaxContainerSize
    {"maxContainerSizeY", 10, Y},       // MaxContainerSize
    {"maxContainerSizeZ", 10, Z},       // MaxContainerSize
    {"alignmentUnit", 11, XYZ, 0, ALL}, // AlignmentUnit
    {"alignmentUnitX", 11, X},          // AlignmentUnit
    {"alignmentUnitY", 11, Y},          // AlignmentUnit
    {"alignmentUnitZ", 11, Z},          // AlignmentUnit
};
constexpr AttributeRow BONE[] = {
    {"oxx", 0, 1},     // OffsetMatrix
    {"oyx", 0, 2},     // OffsetMatrix
    {"ozx", 0, 4},     // OffsetMatrix
    {"owx", 0, 8},     // OffsetMatrix
    {"oxy", 0, 16},    // OffsetMatrix
    {"oyy", 0, 32},    // OffsetMatrix
    {"ozy", 0, 64},    // OffsetMatrix
    {"owy", 0, 128},   // OffsetMatrix
    {"oxz", 0, 256},   // OffsetMatrix
    {"oyz", 0, 512},   // OffsetMatrix
    {"ozz", 0, 1024},  // OffsetMatrix
    {"owz", 0, 2048},  // OffsetMatrix
    {"oxw", 0, 4096},  // OffsetMatrix
    {"oyw", 0, 8192},  // OffsetMatrix
    {"ozw", 0, 16384}, // OffsetMatrix
    {"oww", 0, 32768}, // OffsetMatrix
    {"unit", 1, 1},    // Unit
};
constexpr AttributeRow BOUNDING_BOX[] = {
    {"enableClamping", 0, 1},    // EnableClamping
    {"enableViewCulling", 1, 1}, // EnableViewCulling
    {"minX", 2, X},              // Min
    {"minY", 2, Y},              // Min
    {"minZ", 2, Z},              // Min
    {"maxX", 3, X},              // Max
    {"maxY", 3, Y},              // Max
    {"maxZ", 3, Z},              // Max
    {"offsetX", 4, X},           // Offset
    {"offsetY", 4, Y},           // Offset
    {"offsetZ", 4, Z},           // Offset
    {"sizeX", 5, X},             // Size
    {"sizeY", 5, Y},             // Size
    {"sizeZ", 5, Z},             // Size
};
constexpr AttributeRow CLONE_TRANSFORM[] = {
    {"anchorId", 0, 1},             // AnchorId
    {"anchorSlot", 1, 1},           // AnchorSlot
    {"useAbsoluteTransform", 2, 1}, // UseAbsoluteTransform
    {"affectRotation", 3, 1},       // AffectRotation
    {"affectTranslation", 4, 1},    // AffectTranslation
    {"affectDepthOrder", 5, 1},     // AffectDepthOrder
};
constexpr AttributeRow CULLER[] = {
    {"subjectId", 0, 1},      // SubjectId
    {"parentCullerId", 1, 1}, // ParentCullerId
};
constexpr AttributeRow INSTANCE[] = {
    {"graphResourceId", 0, 1}, // GraphResourceId
    {"templateId", 1, 1},      // TemplateId
    {"replications", 2, 1},    // Replications
    {"condition", 3, 1},       // Condition
};
constexpr AttributeRow REFERENCE[] = {
    {"targetId", 0, 1}, // TargetId
};
constexpr AttributeRow REFERENCE_SCALE[] = {
    {"targetId", 0, 1}, // TargetId
};
constexpr AttributeRow REFERENCE_SCALE_TRANSFORM[] = {
    {"targetId", 0, 1},              // TargetId
    {"scaleFactor", 1, XYZ, 0, ALL}, // ScaleFactor
    {"scaleFactorX", 1, X},          // ScaleFactor
    {"scaleFactorY", 1, Y},          // ScaleFactor
    {"scaleFactorZ", 1, Z},          // ScaleFactor
    {"inverted", 2, 1},              // Inverted
};
constexpr AttributeRow REFERENCE_TRANSFORM[] = {
    {"targetId", 0, 1}, // TargetId
};
constexpr AttributeRow RESET_TRANSFORM[] = {
    {"affectRotation", 0, 1},    // AffectRotation
    {"affectTranslation", 1, 1}, // AffectTranslation
    {"affectDepthOrder", 2, 1},  // AffectDepthOrder
};
constexpr AttributeRow RESOURCE_BSP_CULLER[] = {
    {"meshResourceId", 0, 1}, // MeshResourceId
};
constexpr AttributeRow SCALE[] = {
    {"scaleFactor", 0, XYZ, 0, ALL}, // ScaleFactor
    {"scaleFactorX", 0, X},          // ScaleFactor
    {"scaleFactorY", 0, Y},          // ScaleFactor
    {"scaleFactorZ", 0, Z},          // ScaleFactor
    {"inverted", 1, 1},              // Inverted
};
constexpr AttributeRow SCALE_TRANSFORM[] = {
    {"scaleFactor", 0, XYZ, 0, ALL}, // ScaleFactor
    {"scaleFactorX", 0, X},          // ScaleFactor
    {"scaleFactorY", 0, Y},          // ScaleFactor
    {"scaleFactorZ", 0, Z},          // ScaleFactor
    {"inverted", 1, 1},              // Inverted
};
constexpr AttributeRow SUB_STATE[] = {
    {"includePreservedStates", 0, 1, LIST}, // IncludePreservedStates
    {"excludePreservedStates", 1, 1, LIST}, // ExcludePreservedStates
};
constexpr AttributeRow SWITCH[] = {
    {"selectedChildId", 0, 1}, // SelectedChildId
    {"index", 1, 1},           // Index
};
constexpr AttributeRow TEMPLATE[] = {
    {"createInstance", NONE, 0},
};

constexpr ClassAttributes ATTRIBUTES[] = {
    {ClassId::Node, NODE},
    {ClassId::Transform, TRANSFORM},
    {ClassId::Aligner, ALIGNER},
    {ClassId::Bone, BONE},
    {ClassId::BoundingBox, BOUNDING_BOX},
    {ClassId::CloneTransform, CLONE_TRANSFORM},
    {ClassId::Culler, CULLER},
    {ClassId::Instance, INSTANCE},
    {ClassId::Reference, REFERENCE},
    {ClassId::ReferenceScale, REFERENCE_SCALE},
    {ClassId::ReferenceScaleTransform, REFERENCE_SCALE_TRANSFORM},
    {ClassId::ReferenceTransform, REFERENCE_TRANSFORM},
    {ClassId::ResetTransform, RESET_TRANSFORM},
    {ClassId::ResourceBspCuller, RESOURCE_BSP_CULLER},
    {ClassId::Scale, SCALE},
    {ClassId::ScaleTransform, SCALE_TRANSFORM},
    {ClassId::SubState, SUB_STATE},
    {ClassId::Switch, SWITCH},
    {ClassId::Template, TEMPLATE},
};
} // namespace

std::span<const ClassAttributes> GetStructuralAttributes()
{
    return ATTRIBUTES;
}
} // namespace Vesk::Graph::ClassData
