// The XML attributes of the structural, transform and culler nodes.
// Each list is one class's own table in id order: {name, property, mask[, element[, all components]]}.
#include "engine/reflection/graph_class_data.h"

namespace Vesk::Graph::ClassData
{
namespace
{
constexpr AttributeRow kNode[] = {
    {"id", 0, 1},                // Id
    {"active", 1, 8},            // Flags
    {"visible", 1, 16},          // Flags
    {"activeAndVisible", 1, 24}, // Flags
    {"controller", kNone, 0},
    {"swapped", 1, 128},                 // Flags
    {"enableAutomaticSwapping", 1, 256}, // Flags
    {"enableManualSwapping", 1, 512},    // Flags
    {"includeForCondition", kNone, 0},
    {"includeForUserConfigurations", kNone, 0},
    {"includeForLanguages", kNone, 0},
    {"includeForTargetClasses", kNone, 0},
    {"includeForTargetDevices", kNone, 0},
    {"includeForTargetHosts", kNone, 0},
    {"includeForOperatingSystems", kNone, 0},
    {"includeForGpus", kNone, 0},
    {"includeForVideoApis", kNone, 0},
    {"includeForAudioApis", kNone, 0},
    {"includeForPrescaleFactors", kNone, 0},
    {"includeForFeatures", kNone, 0},
    {"excludeForCondition", kNone, 0},
    {"excludeForUserConfigurations", kNone, 0},
    {"excludeForLanguages", kNone, 0},
    {"excludeForTargetClasses", kNone, 0},
    {"excludeForTargetDevices", kNone, 0},
    {"excludeForTargetHosts", kNone, 0},
    {"excludeForOperatingSystems", kNone, 0},
    {"excludeForGpus", kNone, 0},
    {"excludeForVideoApis", kNone, 0},
    {"excludeForAudioApis", kNone, 0},
    {"excludeForPrescaleFactors", kNone, 0},
    {"excludeForFeatures", kNone, 0},
};
constexpr AttributeRow kTransform[] = {
    {"depthOrder", 5, 1},    // DepthOrder
    {"posX", 0, 4096},       // Matrix
    {"posY", 0, 8192},       // Matrix
    {"posZ", 0, 16384},      // Matrix
    {"angleX", 1, kX},       // Angles
    {"angleY", 1, kY},       // Angles
    {"angleZ", 1, kZ},       // Angles
    {"rotationOrder", 2, 1}, // RotationOrder
    {"axisX", 3, kX},        // Axis
    {"axisY", 3, kY},        // Axis
    {"axisZ", 3, kZ},        // Axis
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
constexpr AttributeRow kAligner[] = {
    {"processInstances", 0, 1},    // ProcessInstances
    {"axis", 1, 1},                // Axis
    {"order", 2, 1},               // Order
    {"spacing", 13, 1},            // Spacing
    {"paddingX", 12, kX},          // Padding
    {"paddingY", 12, kY},          // Padding
    {"paddingZ", 12, kZ},          // Padding
    {"objectAlignmentX", 3, 1},    // ObjectAlignmentX
    {"objectAlignmentY", 4, 1},    // ObjectAlignmentY
    {"objectAlignmentZ", 5, 1},    // ObjectAlignmentZ
    {"containerAlignmentX", 6, 1}, // ContainerAlignmentX
    {"containerAlignmentY", 7, 1}, // ContainerAlignmentY
    {"containerAlignmentZ", 8, 1}, // ContainerAlignmentZ
    {"containerSizeX", kNone, 0},
    {"containerSizeY", kNone, 0},
    {"containerSizeZ", kNone, 0},
    {"minContainerSizeX", 9, kX},         // MinContainerSize
    {"minContainerSizeY", 9, kY},         // MinContainerSize
    {"minContainerSizeZ", 9, kZ},         // MinContainerSize
    {"maxContainerSizeX", 10, kX},        // MaxContainerSize
    {"maxContainerSizeY", 10, kY},        // MaxContainerSize
    {"maxContainerSizeZ", 10, kZ},        // MaxContainerSize
    {"alignmentUnit", 11, kXyz, 0, kAll}, // AlignmentUnit
    {"alignmentUnitX", 11, kX},           // AlignmentUnit
    {"alignmentUnitY", 11, kY},           // AlignmentUnit
    {"alignmentUnitZ", 11, kZ},           // AlignmentUnit
};
constexpr AttributeRow kBone[] = {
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
constexpr AttributeRow kBoundingBox[] = {
    {"enableClamping", 0, 1},    // EnableClamping
    {"enableViewCulling", 1, 1}, // EnableViewCulling
    {"minX", 2, kX},             // Min
    {"minY", 2, kY},             // Min
    {"minZ", 2, kZ},             // Min
    {"maxX", 3, kX},             // Max
    {"maxY", 3, kY},             // Max
    {"maxZ", 3, kZ},             // Max
    {"offsetX", 4, kX},          // Offset
    {"offsetY", 4, kY},          // Offset
    {"offsetZ", 4, kZ},          // Offset
    {"sizeX", 5, kX},            // Size
    {"sizeY", 5, kY},            // Size
    {"sizeZ", 5, kZ},            // Size
};
constexpr AttributeRow kCloneTransform[] = {
    {"anchorId", 0, 1},             // AnchorId
    {"anchorSlot", 1, 1},           // AnchorSlot
    {"useAbsoluteTransform", 2, 1}, // UseAbsoluteTransform
    {"affectRotation", 3, 1},       // AffectRotation
    {"affectTranslation", 4, 1},    // AffectTranslation
    {"affectDepthOrder", 5, 1},     // AffectDepthOrder
};
constexpr AttributeRow kCuller[] = {
    {"subjectId", 0, 1},      // SubjectId
    {"parentCullerId", 1, 1}, // ParentCullerId
};
constexpr AttributeRow kInstance[] = {
    {"graphResourceId", 0, 1}, // GraphResourceId
    {"templateId", 1, 1},      // TemplateId
    {"replications", 2, 1},    // Replications
    {"condition", 3, 1},       // Condition
};
constexpr AttributeRow kReference[] = {
    {"targetId", 0, 1}, // TargetId
};
constexpr AttributeRow kReferenceScale[] = {
    {"targetId", 0, 1}, // TargetId
};
constexpr AttributeRow kReferenceScaleTransform[] = {
    {"targetId", 0, 1},                // TargetId
    {"scaleFactor", 1, kXyz, 0, kAll}, // ScaleFactor
    {"scaleFactorX", 1, kX},           // ScaleFactor
    {"scaleFactorY", 1, kY},           // ScaleFactor
    {"scaleFactorZ", 1, kZ},           // ScaleFactor
    {"inverted", 2, 1},                // Inverted
};
constexpr AttributeRow kReferenceTransform[] = {
    {"targetId", 0, 1}, // TargetId
};
constexpr AttributeRow kResetTransform[] = {
    {"affectRotation", 0, 1},    // AffectRotation
    {"affectTranslation", 1, 1}, // AffectTranslation
    {"affectDepthOrder", 2, 1},  // AffectDepthOrder
};
constexpr AttributeRow kResourceBspCuller[] = {
    {"meshResourceId", 0, 1}, // MeshResourceId
};
constexpr AttributeRow kScale[] = {
    {"scaleFactor", 0, kXyz, 0, kAll}, // ScaleFactor
    {"scaleFactorX", 0, kX},           // ScaleFactor
    {"scaleFactorY", 0, kY},           // ScaleFactor
    {"scaleFactorZ", 0, kZ},           // ScaleFactor
    {"inverted", 1, 1},                // Inverted
};
constexpr AttributeRow kScaleTransform[] = {
    {"scaleFactor", 0, kXyz, 0, kAll}, // ScaleFactor
    {"scaleFactorX", 0, kX},           // ScaleFactor
    {"scaleFactorY", 0, kY},           // ScaleFactor
    {"scaleFactorZ", 0, kZ},           // ScaleFactor
    {"inverted", 1, 1},                // Inverted
};
constexpr AttributeRow kSubState[] = {
    {"includePreservedStates", 0, 1, kList}, // IncludePreservedStates
    {"excludePreservedStates", 1, 1, kList}, // ExcludePreservedStates
};
constexpr AttributeRow kSwitch[] = {
    {"selectedChildId", 0, 1}, // SelectedChildId
    {"index", 1, 1},           // Index
};
constexpr AttributeRow kTemplate[] = {
    {"createInstance", kNone, 0},
};

constexpr ClassAttributes kStructuralAttributes[] = {
    {ClassId::Node, kNode},
    {ClassId::Transform, kTransform},
    {ClassId::Aligner, kAligner},
    {ClassId::Bone, kBone},
    {ClassId::BoundingBox, kBoundingBox},
    {ClassId::CloneTransform, kCloneTransform},
    {ClassId::Culler, kCuller},
    {ClassId::Instance, kInstance},
    {ClassId::Reference, kReference},
    {ClassId::ReferenceScale, kReferenceScale},
    {ClassId::ReferenceScaleTransform, kReferenceScaleTransform},
    {ClassId::ReferenceTransform, kReferenceTransform},
    {ClassId::ResetTransform, kResetTransform},
    {ClassId::ResourceBspCuller, kResourceBspCuller},
    {ClassId::Scale, kScale},
    {ClassId::ScaleTransform, kScaleTransform},
    {ClassId::SubState, kSubState},
    {ClassId::Switch, kSwitch},
    {ClassId::Template, kTemplate},
};
} // namespace

std::span<const ClassAttributes> GetStructuralAttributes()
{
    return kStructuralAttributes;
}
} // namespace Vesk::Graph::ClassData
