// Vesk::Graph::GeometryNode: the passes every drawable geometry node shares. It owns the four video objects of its
// vertices and indices and a bounding volume; Init checks the slots and makes the objects (the subclass fills the
// buffers); the process passes hand the volume to the tracker; the output pass culls it, refreshes the vertex data
// after a change, queues the buffers for an update in the finish-output step and draws with the material,
// parameters and textures bound at the node's slots. Suspend and Resume release and re-create the device objects.
#pragma once

#include "engine/graph/drawable_settings.h"
#include "engine/graph/geometry_buffers.h"
#include "engine/graph/transform.h"

namespace Vesk::Graph
{
class GeometryNode : public Transform
{
public:
    ~GeometryNode() override;

    IBoundingVolume* GetBoundingVolume() override { return mVolume; }
    const IBoundingVolume* GetBoundingVolume() const override { return mVolume; }
    Bool FinishOutput(IFinishOutputTracker* tracker) override;

protected:
    explicit GeometryNode(const IFactory* factory);

    // Layout nodes reach geometry in their logic traversals; every output pass visits it.
    UInt32 GetLogicControllerMask() const override { return Transform::GetLogicControllerMask() | 0x8; }
    UInt32 GetOutputControllerMask() const override { return Transform::GetOutputControllerMask() | 0x1; }
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool SuspendSelf(IDeInitTracker* tracker) override;
    Bool ResumeSelf(IInitTracker* tracker) override;
    Bool ProcessLogicSelf(IProcessLogicTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;

    // The common part of a subclass's InitSelf: the transform's step, the slot checks, the video objects (each buffer
    // filled by its function) and the bounding volume, whose boxes the subclass then sets.
    Bool InitGeometry(IInitTracker* tracker, const std::function<void(Video::IIndexBuffer*)>& fillIndices,
                      const std::function<void(Video::IVertexBuffer*)>& fillVertices);
    // Applies the drawable settings that reach the buffers at Init: batching and, when not DEFAULT, the access mode.
    void ApplyBufferSettings(Video::IIndexBuffer* buffer) const;
    void ApplyBufferSettings(Video::IVertexBuffer* buffer) const;
    // Marks the node changed and has the vertex data refreshed in the next output pass.
    Bool MarkVerticesChanged();
    // Called by InitGeometry after the transform's step and the slot checks, before the buffers are made: what the
    // node must have ready to fill them. False (with the failure reported) stops the Init.
    virtual Bool PrepareGeometry(IInitTracker* tracker) { return true; }
    // Called in the output pass once the node's world transform is known, before culling: a node whose vertices
    // follow the scene (the light, its own placement) brings them up to date here. False draws nothing this pass.
    virtual Bool PrepareOutput(IProcessOutputTracker* tracker) { return true; }
    // Called in the output pass after MarkVerticesChanged: refill the vertex data and hand it to the vertex buffer.
    virtual void RefreshVertexData() = 0;
    // Refused (false) while initialised.
    Bool SetAccessMode(IEnums::BufferAccessMode mode);

    DrawableSettings mDrawable;
    GeometryBuffers mBuffers;
    IBoundingVolume* mVolume = nullptr;

private:
    Bool mVertexDataChanged = false;
    Bool mBuffersToUpdate = true;
    // The world matrix the renderer draws with, owned here so that its address holds for the frame.
    Math::Matrix<Float> mWorld;
};
} // namespace Vesk::Graph
