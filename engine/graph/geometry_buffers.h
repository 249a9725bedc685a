// The four video objects with which a geometry node draws: an index buffer, the index list on it, a vertex buffer
// and the vertex list on it. The node fills the two buffers while they are made; the objects' life cycle (Init in
// that order, DeInit and destruction in reverse, suspension and resumption) is shared here, with its failures
// reported as the node's pass results.
#pragma once

#include "engine/base/types.h"

#include <functional>

namespace Vesk::Video
{
class IIndexBuffer;
class IIndices;
class IObject;
class IVertexBuffer;
class IVertices;
} // namespace Vesk::Video

namespace Vesk::Graph
{
class IDeInitTracker;
class IInitTracker;
class INode;
class IFinishOutputTracker;

class GeometryBuffers
{
public:
    GeometryBuffers() = default;
    GeometryBuffers(const GeometryBuffers&) = delete;
    GeometryBuffers& operator=(const GeometryBuffers&) = delete;

    // Makes the four objects through the init tracker's renderer, each buffer filled by its function before its
    // Init; false at the first failure, with the objects made so far left in place.
    Bool Create(IInitTracker* tracker, const INode* node, const std::function<void(Video::IIndexBuffer*)>& fillIndices,
                const std::function<void(Video::IVertexBuffer*)>& fillVertices);
    // De-initialises and destroys whatever exists: vertices, vertex buffer, indices, index buffer.
    Bool Destroy(IDeInitTracker* tracker, const INode* node);
    // When the engine's suspend mask has the geometry bit: de-initialise in the order of Destroy, or initialise in
    // the order of Create. resumed tells whether the objects were initialised again.
    Bool Suspend(IDeInitTracker* tracker, const INode* node);
    Bool Resume(IInitTracker* tracker, const INode* node, Bool& resumed);
    // Queues the vertex buffer, then the index buffer, for an update on the render thread.
    void PushForUpdate(IFinishOutputTracker* tracker);

    Video::IIndexBuffer* GetIndexBuffer() const { return mIndexBuffer; }
    Video::IIndices* GetIndices() const { return mIndices; }
    Video::IVertexBuffer* GetVertexBuffer() const { return mVertexBuffer; }
    Video::IVertices* GetVertices() const { return mVertices; }

private:
    Video::IObject* mIndexBufferObject = nullptr;
    Video::IIndexBuffer* mIndexBuffer = nullptr;
    Video::IObject* mIndicesObject = nullptr;
    Video::IIndices* mIndices = nullptr;
    Video::IObject* mVertexBufferObject = nullptr;
    Video::IVertexBuffer* mVertexBuffer = nullptr;
    Video::IObject* mVerticesObject = nullptr;
    Video::IVertices* mVertices = nullptr;
};
} // namespace Vesk::Graph
