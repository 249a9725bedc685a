// The batching of the OpenGL renderer: the run decision and the merged item (see gl_batched_drawing.h).
#include "engine/base/enum_sizes.h"
#include "engine/base/error_output.h"
#include "engine/video/core/attribute.h"
#include "engine/video/core/index_buffer.h"
#include "engine/video/core/vertex_buffer.h"
#include "engine/video/gl/gl_batched_drawing.h"
#include "engine/video/gl/gl_renderer.h"
#include "engine/video/i_constant_buffer.h"
#include "engine/video/i_drawable.h"
#include "engine/video/i_index_buffer.h"
#include "engine/video/i_indices.h"
#include "engine/video/i_vertex_buffer.h"
#include "engine/video/i_vertices.h"

#include <algorithm>
#include <cstring>

namespace Vesk::Video::GlEs20
{
namespace
{
constexpr UInt32 kMaxBatchedVertices = 65536;

template <class T> T* TakePooled(std::vector<std::unique_ptr<T>>& pool, UInt32& next, IRenderer* renderer)
{
    if (next == pool.size())
    {
        pool.push_back(std::make_unique<T>(renderer));
    }
    return pool[next++].get();
}

Bool IsFloatType(IEnums::AttributeType type)
{
    using AT = IEnums::AttributeType;
    return type == AT::FLOAT || type == AT::FLOAT_VECTOR_2 || type == AT::FLOAT_VECTOR_3 || type == AT::FLOAT_VECTOR_4;
}

// The w of a transformed attribute: 1 for positions, 0 for directions, -1 for attributes that stay as they are.
Float GetTransformW(IEnums::AttributeItem item)
{
    using AI = IEnums::AttributeItem;
    switch (item)
    {
    case AI::COORD:
        return 1.0f;
    case AI::NORMAL:
    case AI::BINORMAL:
    case AI::TANGENT:
        return 0.0f;
    default:
        return -1.0f;
    }
}

// Moves the positions and directions of count vertices into world space. Only float attributes are read and
// written, each within its own components.
void TransformVertices(UInt8* vertices, UInt32 count, UInt32 stride, const BatchedVertexBuffer& layout,
                       const Math::Matrix<Float>* transform)
{
    if (transform == nullptr)
    {
        return;
    }
    const SInt32 kind = transform->GetFlags() & Math::Matrix<Float>::kContentFlags;
    if (kind == 0)
    {
        return;
    }
    const Float* m = transform->GetValues();
    for (UInt32 a = 0; a < layout.GetNumberOfAttributes(); ++a)
    {
        const Float initialW = GetTransformW(layout.GetAttributeItem(a));
        const IEnums::AttributeType type = layout.GetAttributeType(a);
        const UInt32 offset = layout.GetAttributeByteOffset(a);
        const UInt32 components = IEnums::GetAttributeTypeComponentCount(type);
        if (initialW < 0.0f || !IsFloatType(type) || components == 0 || offset + components * 4 > stride)
        {
            continue;
        }
        for (UInt32 v = 0; v < count; ++v)
        {
            UInt8* at = vertices + static_cast<size_t>(v) * stride + offset;
            Float p[4] = {0.0f, 0.0f, 0.0f, initialW};
            std::memcpy(p, at, components * 4);
            if (kind == Math::Matrix<Float>::kFlagTranslation)
            {
                if (p[3] != 0.0f)
                {
                    p[0] += m[12];
                    p[1] += m[13];
                    p[2] += m[14];
                    p[3] = 1.0f;
                }
            }
            else
            {
                const Float x = p[0];
                const Float y = p[1];
                const Float z = p[2];
                const Float w = p[3];
                p[0] = m[0] * x + m[4] * y + m[8] * z + m[12] * w;
                p[1] = m[1] * x + m[5] * y + m[9] * z + m[13] * w;
                p[2] = m[2] * x + m[6] * y + m[10] * z + m[14] * w;
                p[3] = m[3] * x + m[7] * y + m[11] * z + m[15] * w;
            }
            std::memcpy(at, p, components * 4);
        }
    }
}

// The index at position i of an index block of the given type.
UInt32 ReadIndex(const UInt8* data, IEnums::IndexType type, UInt32 i)
{
    switch (type)
    {
    case IEnums::IndexType::UINT8:
        return data[i];
    case IEnums::IndexType::UINT32:
    {
        UInt32 value = 0;
        std::memcpy(&value, data + static_cast<size_t>(i) * 4, 4);
        return value;
    }
    default:
    {
        UInt16 value = 0;
        std::memcpy(&value, data + static_cast<size_t>(i) * 2, 2);
        return value;
    }
    }
}

// The vertices a buffer holds; none without a buffer.
UInt32 GetHeldVertexCount(const IVertexBuffer* buffer)
{
    return buffer != nullptr ? HeldVertexCount(*buffer) : 0;
}

// The vertex data of a buffer as the batch copies it: the back end's copy, else the caller's.
const UInt8* GetVertexData(const IVertexBuffer* buffer)
{
    if (const auto* glBuffer = dynamic_cast<const VertexBuffer*>(buffer); glBuffer != nullptr)
    {
        if (const UInt8* copy = glBuffer->GetStoredCopy())
        {
            return copy;
        }
    }
    return static_cast<const UInt8*>(buffer->GetData());
}
// The indices of a buffer as the batch copies them: the copy the buffer kept at its last update (what it draws),
// else the caller's.
const UInt8* GetIndexData(const IIndexBuffer* buffer)
{
    const void* stored = buffer->GetBackEndStorage();
    return static_cast<const UInt8*>(stored != nullptr ? stored : buffer->GetData());
}
} // namespace

void Renderer::DeleteBatchedObjects()
{
    for (auto& indices : mBatchedIndices)
    {
        indices->DeInit();
    }
    mBatchedIndices.clear();
    for (auto& buffer : mBatchedIndexBuffers)
    {
        buffer->DeInit();
    }
    mBatchedIndexBuffers.clear();
    for (auto& vertices : mBatchedVertices)
    {
        vertices->DeInit();
    }
    mBatchedVertices.clear();
    for (auto& buffer : mBatchedVertexBuffers)
    {
        buffer->DeInit();
    }
    mBatchedVertexBuffers.clear();
}

UInt32 Renderer::GetItemVertexCount(const ItemState& item)
{
    return GetHeldVertexCount(item.mVertices->GetVertexBuffer(0));
}

Bool Renderer::CanJoinRun(const ItemState& first, const ItemState& candidate, UInt32& total) const
{
    if (candidate.mDrawable == nullptr || !candidate.mDrawable->IsBatchable() || candidate.mVertices == nullptr ||
        candidate.mVertices->GetNumberOfVertexBuffers() == 0 ||
        candidate.mVertices->GetSignatureId() != first.mVertices->GetSignatureId())
    {
        return false;
    }
    const UInt32 sum = total + GetItemVertexCount(candidate);
    if (sum > kMaxBatchedVertices)
    {
        return false;
    }
    const UInt32 firstIndices = first.mIndices != nullptr ? first.mIndices->GetSignatureId() : 0;
    const UInt32 candidateIndices = candidate.mIndices != nullptr ? candidate.mIndices->GetSignatureId() : 0;
    if ((first.mIndices == nullptr) != (candidate.mIndices == nullptr) || firstIndices != candidateIndices)
    {
        return false;
    }
    // A run draws with one program: the program is compared too.
    if (candidate.mMaterial != first.mMaterial || candidate.mProgram != first.mProgram ||
        !Frame::SameUnitSets(first.mTextureSet, candidate.mTextureSet) ||
        !Frame::SameUnitSets(first.mLightSet, candidate.mLightSet))
    {
        return false;
    }
    if (first.mConstants != candidate.mConstants && (first.mConstants == nullptr || candidate.mConstants == nullptr ||
                                                     !first.mConstants->IsCompatible(candidate.mConstants)))
    {
        return false;
    }
    total = sum;
    return true;
}

Renderer::ItemState* Renderer::GetNextDrawableItem(ItemState* const* items, UInt32& index, UInt32 end)
{
    const UInt32 start = index;
    ItemState* first = items[index++];
    if (first == nullptr || first->mDrawable == nullptr || !first->mDrawable->IsBatchable() ||
        first->mVertices == nullptr || first->mVertices->GetNumberOfVertexBuffers() == 0 ||
        first->mVertices->GetSignatureId() == 0 ||
        (first->mIndices != nullptr && first->mIndices->GetSignatureId() == 0))
    {
        return first;
    }
    UInt32 total = GetItemVertexCount(*first);
    while (index < end && items[index] != nullptr && CanJoinRun(*first, *items[index], total))
    {
        ++index;
    }
    return index - start >= 2 ? CreateBatchedItem(items, start, index) : first;
}

template <class T>
T* Renderer::WriteBatchedIndices(ItemState* const* items, UInt32 start, UInt32 end, IEnums::PrimitiveType type,
                                 UInt32& count)
{
    const Bool strip = type == IEnums::PrimitiveType::TRIANGLE_STRIP;
    // The exact count first: every segment's indices and, for strips, two joining indices before each segment but
    // the first.
    UInt32 total = 0;
    UInt32 segments = 0;
    for (UInt32 i = start; i < end; ++i)
    {
        const ItemState& item = *items[i];
        if (item.mIndices == nullptr)
        {
            total += GetItemVertexCount(item);
            ++segments;
            continue;
        }
        for (UInt32 k = 0; k < item.mIndices->GetNumberOfIndexBuffers(); ++k)
        {
            total += HeldIndexCount(*item.mIndices->GetIndexBuffer(k));
            ++segments;
        }
    }
    if (strip && segments > 1)
    {
        total += 2 * (segments - 1);
    }
    T* block = static_cast<T*>(GetFrameArena().Allocate(total * static_cast<UInt32>(sizeof(T)), false));
    count = 0;
    if (block == nullptr)
    {
        return nullptr;
    }
    UInt32 base = 0;
    auto join = [&](UInt32 next)
    {
        if (strip && count > 0)
        {
            const T last = block[count - 1];
            block[count++] = last;
            block[count++] = static_cast<T>(next);
        }
    };
    for (UInt32 i = start; i < end; ++i)
    {
        const ItemState& item = *items[i];
        const UInt32 n = GetItemVertexCount(item);
        if (item.mIndices == nullptr)
        {
            join(base);
            for (UInt32 v = 0; v < n; ++v)
            {
                block[count++] = static_cast<T>(base + v);
            }
            base += n;
            continue;
        }
        for (UInt32 k = 0; k < item.mIndices->GetNumberOfIndexBuffers(); ++k)
        {
            const IIndexBuffer* buffer = item.mIndices->GetIndexBuffer(k);
            const auto* data = GetIndexData(buffer);
            const UInt32 indices = HeldIndexCount(*buffer);
            if (data == nullptr)
            {
                // Nothing to read: the segment keeps its size with the first vertex repeated.
                join(base);
                for (UInt32 j = 0; j < indices; ++j)
                {
                    block[count++] = static_cast<T>(base);
                }
                continue;
            }
            join(base + ReadIndex(data, buffer->GetIndexType(), 0));
            for (UInt32 j = 0; j < indices; ++j)
            {
                block[count++] = static_cast<T>(base + ReadIndex(data, buffer->GetIndexType(), j));
            }
        }
        base += n;
    }
    return block;
}

template UInt8* Renderer::WriteBatchedIndices<UInt8>(ItemState* const*, UInt32, UInt32, IEnums::PrimitiveType, UInt32&);
template UInt16* Renderer::WriteBatchedIndices<UInt16>(ItemState* const*, UInt32, UInt32, IEnums::PrimitiveType,
                                                       UInt32&);
template UInt32* Renderer::WriteBatchedIndices<UInt32>(ItemState* const*, UInt32, UInt32, IEnums::PrimitiveType,
                                                       UInt32&);

Renderer::ItemState* Renderer::CreateBatchedItem(ItemState* const* items, UInt32 start, UInt32 end)
{
    if (start >= end)
    {
        VESK_PRINT_ERROR("startIndex >= endIndex");
        return nullptr;
    }
    if (items[start] == nullptr)
    {
        VESK_PRINT_ERROR("curItem is null");
        return nullptr;
    }
    ItemState* item = GetRenderContext().mItemPool.Take();
    if (item == nullptr)
    {
        VESK_PRINT_ERROR("newItem is null");
        return nullptr;
    }
    *item = *items[start];
    const ItemState& first = *items[start];
    IVertices* vertices = first.mVertices;

    BatchedVertices* batchedVertices = TakePooled(mBatchedVertices, mNextBatchedVertices, this);
    batchedVertices->SetPrimitiveType(vertices->GetPrimitiveType());
    batchedVertices->Reset();
    BatchedIndices* batchedIndices = TakePooled(mBatchedIndices, mNextBatchedIndices, this);
    batchedIndices->Reset();

    IEnums::IndexType indexType = IEnums::IndexType::UINT16;
    IEnums::PrimitiveType primitiveType = vertices->GetPrimitiveType();
    if (first.mIndices != nullptr && first.mIndices->GetNumberOfIndexBuffers() > 0)
    {
        indexType = first.mIndices->GetIndexBuffer(0)->GetIndexType();
        primitiveType = first.mIndices->GetIndexBuffer(0)->GetPrimitiveType();
    }
    UInt32 vertexTotal = 0;
    for (UInt32 i = start; i < end; ++i)
    {
        vertexTotal += GetItemVertexCount(*items[i]);
    }
    // 8-bit indices cannot address a run beyond 256 vertices: such a batch takes 16-bit indices.
    if (indexType == IEnums::IndexType::UINT8 && vertexTotal > 256)
    {
        indexType = IEnums::IndexType::UINT16;
    }
    BatchedIndexBuffer* batchedIndexBuffer = TakePooled(mBatchedIndexBuffers, mNextBatchedIndexBuffer, this);
    batchedIndexBuffer->SetIndexType(indexType);
    batchedIndexBuffer->SetPrimitiveType(primitiveType);

    for (UInt32 j = 0; j < vertices->GetNumberOfVertexBuffers(); ++j)
    {
        BatchedVertexBuffer* buffer = TakePooled(mBatchedVertexBuffers, mNextBatchedVertexBuffer, this);
        buffer->CopyLayout(vertices->GetVertexBuffer(j));
        const UInt32 stride = buffer->GetVertexStride();
        auto* block = static_cast<UInt8*>(GetFrameArena().Allocate(stride * vertexTotal, false));
        UInt8* write = block;
        for (UInt32 i = start; i < end && block != nullptr; ++i)
        {
            const IVertexBuffer* source = items[i]->mVertices->GetVertexBuffer(j);
            const UInt8* data = source != nullptr ? GetVertexData(source) : nullptr;
            const UInt32 n = std::min(GetHeldVertexCount(source), GetItemVertexCount(*items[i]));
            if (data == nullptr || source->GetVertexStride() != stride)
            {
                std::memset(write, 0, static_cast<size_t>(n) * stride);
            }
            else
            {
                std::memcpy(write, data, static_cast<size_t>(n) * stride);
                TransformVertices(write, n, stride, *buffer,
                                  items[i]->mTransform != nullptr ? &items[i]->mTransform->mMatrix : nullptr);
            }
            write += static_cast<size_t>(n) * stride;
        }
        buffer->SetBatchedData(block, vertexTotal);
        batchedVertices->AddVertexBuffer(buffer);
    }

    UInt32 indexCount = 0;
    const void* indexBlock = nullptr;
    switch (indexType)
    {
    case IEnums::IndexType::UINT8:
        indexBlock = WriteBatchedIndices<UInt8>(items, start, end, primitiveType, indexCount);
        break;
    case IEnums::IndexType::UINT32:
        indexBlock = WriteBatchedIndices<UInt32>(items, start, end, primitiveType, indexCount);
        break;
    default:
        indexBlock = WriteBatchedIndices<UInt16>(items, start, end, primitiveType, indexCount);
        break;
    }
    batchedIndexBuffer->SetBatchedData(indexBlock, indexCount);
    batchedIndices->AddIndexBuffer(batchedIndexBuffer);

    item->mTransform = &mIdentityTransform;
    item->mDrawable = batchedIndices;
    item->mIndices = batchedIndices;
    item->mVertices = batchedVertices;
    item->mBackEndFlag = true;
    return item;
}
} // namespace Vesk::Video::GlEs20
