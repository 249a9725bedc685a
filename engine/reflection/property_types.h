// The types that a property may hold by reference, and the enum types that a property value may have. The
// interfaces are only declared here; the graph and resource subsystems define them. Each list is one macro so that
// the type names and their tests cover exactly the same set.
#pragma once

// clang-format off
#define VESK_PROPERTY_ENUM_TYPES(X) \
    X(AlignmentX) X(AlignmentY) X(AlignmentZ) X(AluOperation) X(AngleMeasure) X(AnimationKey) \
    X(AnimationState) X(AppRunState) X(AttributeItem) X(AttributeType) X(AudioApi) X(AudioStreamFormat) \
    X(AuthorizationStatus) X(Axis) X(BlendDirection) X(BlendEquation) X(BlendFunction) X(BlendMode) \
    X(BlendReference) X(BufferAccessMode) X(BufferType) X(ButtonState) X(ColorBufferMask) X(ColorBufferMaskBit) \
    X(ColorBufferMode) X(ColorComponent) X(CompressionType) X(ConstantBufferItem) X(ConstantType) X(DebugOutputFunctionItem) \
    X(DepthBufferFormat) X(DepthBufferMaskBit) X(DepthBufferMode) X(DepthSortMode) X(DepthTestFunction) X(DepthTestMode) \
    X(DistanceModel) X(Feature) X(FieldShape) X(FieldType) X(FileAccessMode) X(FileCategory) \
    X(FileType) X(FilterType) X(FontType) X(GameControllerButton) X(GameControllerControl) X(GeometryType) \
    X(Gpu) X(IndexBufferItem) X(IndexType) X(InputDeviceType) X(Interpolation) X(KeyCode) \
    X(Language) X(LengthMeasure) X(LightModel) X(LightShape) X(LightType) X(LightingComponent) \
    X(MipMapGenerationMode) X(MouseButton) X(ObjectBoundingMode) X(ObjectSortMode) X(OperatingSystem) X(Orientation) \
    X(PackageType) X(PixelFormat) X(PolygonFaces) X(PrimitiveType) X(ProjectionType) X(ResourceType) \
    X(RgbPixelFormat) X(RgbaPixelFormat) X(RotationOrder) X(SampleFormat) X(ScreenOrientation) X(ShaderLanguage) \
    X(ShaderType) X(ShadowMapAlignmentMode) X(ShadowMapPlacementMode) X(ShadowVolumeGenerationMode) X(SocketError) X(SortOrder) \
    X(StatisticItem) X(StencilBufferAction) X(StencilBufferFormat) X(StencilBufferMaskBit) X(StencilBufferMode) X(StencilTestFunction) \
    X(StreamMode) X(SuspendableResource) X(TargetClass) X(TargetDevice) X(TargetHost) X(TextAlignmentX) \
    X(TextAlignmentY) X(TextureAttachment) X(TextureFilter) X(TextureSemantic) X(TextureTarget) X(TextureType) \
    X(TextureWrapMode) X(TouchAreaShape) X(TraversalState) X(TriggerCondition) X(UniformItem) X(UniformType) \
    X(VariableType) X(VaryingType) X(VertexBufferItem) X(VertexOrder) X(VideoApi) X(VideoStreamFormat) \
    X(Waveform)

#define VESK_GRAPH_INTERFACES(X) \
    X(IAligner) X(IAnchor) X(IAttribute) X(IAttributeContainer) X(IAudible) X(IAudioSequence) \
    X(IAudioSource) X(IBallJoint) X(IBlendable) X(IBody) X(IBone) X(IBoneState) \
    X(IBoundingBox) X(IButton) X(ICamera) X(ICameraState) X(ICameraTransform) X(IClip) \
    X(IClipSequencer) X(IClipTransition) X(ICloneTransform) X(ICollidable) X(IColored) X(IConstantBuffer) \
    X(IConstantBufferContainer) X(IConstantBufferParameter) X(IConstantBufferParameterGroup) X(IConstantBufferParameters) X(IContact) X(ICubeCollider) \
    X(ICubeGeometry) X(ICuller) X(ICullerState) X(IDrawable) X(IDrawableContainer) X(IField) \
    X(IFixedParameters) X(IFixedProgram) X(IFrameBuffer) X(IGenericGeometry) X(IGenericParameter) X(IGenericParameterGroup) \
    X(IGenericParameters) X(IHeightField) X(IHingeJoint) X(IIndexBuffer) X(IIndexBufferContainer) X(IIndexed) \
    X(IInstance) X(IIsland) X(IIslandState) X(IIslandStateCopy) X(IJoint) X(ILayerState) \
    X(ILight) X(ILightState) X(ILightTransform) X(IListener) X(IListenerState) X(IListenerTransform) \
    X(IMaterial) X(IMaterialState) X(INamespace) X(INinePatchPlaneGeometry) X(INode) X(IParameters) \
    X(IParametersState) X(IPlaneCollider) X(IPlaneGeometry) X(IPlaneSequenceGeometry) X(IPlayable) X(IProgram) \
    X(IReference) X(IResetTransform) X(IResourceMeshCollider) X(IResourceMeshCuller) X(IResourceMeshGeometry) X(IResourceShadowGeometry) \
    X(IScalable) X(IScale) X(IShader) X(IShaderParameter) X(IShaderParameterGroup) X(IShaderParameters) \
    X(IShaderProgram) X(IShadowCamera) X(ISphereCollider) X(ISpring) X(IStateSlot) X(IStateUnit) \
    X(ISubState) X(ISubject) X(ISurface) X(ISurfaceState) X(ISwitch) X(ITemplate) \
    X(IText) X(ITextGeometry) X(ITextTexture) X(ITexture) X(ITextureState) X(ITimeline) \
    X(ITimelineState) X(ITransform) X(ITransformable) X(ITraversable) X(IUniform) X(IUniformContainer) \
    X(IVariable) X(IVertexBuffer) X(IVertexBufferContainer) X(IVideoSequence) X(IVideoSource) X(IView) \
    X(IVisible)

#define VESK_RESOURCE_INTERFACES(X) \
    X(IAnimation) X(IArchive) X(IAtlas) X(IAudio) X(IBinary) X(IDictionary) \
    X(IFont) X(IGraph) X(IGrid) X(IImage) X(IMesh) X(IScript) \
    X(IShader) X(IText) X(IVideo)
// clang-format on

namespace Vesk
{
namespace Graph
{
#define VESK_DECLARE_INTERFACE(Name) class Name;
VESK_GRAPH_INTERFACES(VESK_DECLARE_INTERFACE)
#undef VESK_DECLARE_INTERFACE
} // namespace Graph

namespace Resource
{
#define VESK_DECLARE_INTERFACE(Name) class Name;
VESK_RESOURCE_INTERFACES(VESK_DECLARE_INTERFACE)
#undef VESK_DECLARE_INTERFACE
} // namespace Resource
} // namespace Vesk
