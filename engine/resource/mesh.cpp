#include "engine/resource/mesh.h"

#include "engine/base/error_output.h"
#include "engine/resource/iff_stream.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/mesh_collision_layout.h"
#include "engine/resource/mesh_layout.h"
#include "engine/resource/native_header.h"
#include "engine/resource/result_codes.h"

#include <cstring>

namespace Vesk::Resource
{
namespace
{
constexpr UInt32 kLastAttributeItem = static_cast<UInt32>(IEnums::AttributeItem::CUSTOM);
constexpr UInt32 kLastAttributeType = static_cast<UInt32>(IEnums::AttributeType::NORMALIZED_SINT16_VECTOR_4);
constexpr UInt32 kLastIndexType = static_cast<UInt32>(IEnums::IndexType::UINT32);
constexpr UInt32 kLastPrimitiveType = static_cast<UInt32>(IEnums::PrimitiveType::TRIANGLES);

// Bytes of one attribute value: FLOAT to FLOAT_VECTOR_4 four per component; then groups of four types (one to four
// components) of 8-bit, 8-bit, 16-bit, 16-bit, 8-bit, 8-bit, 16-bit and 16-bit components.
UInt32 AttributeSize(UInt32 type)
{
    if (type <= static_cast<UInt32>(IEnums::AttributeType::FLOAT_VECTOR_4))
    {
        return 4 * type;
    }
    const UInt32 components = (type - 5) % 4 + 1;
    const UInt32 group = (type - 5) / 4;
    return components * ((group / 2) % 2 == 0 ? 1 : 2);
}

UInt32 IndexSize(UInt32 type)
{
    static const UInt32 kSizes[] = {0, 1, 2, 4};
    return kSizes[type];
}

// The tags of the P and B arrays, in NativeMesh's TreeArray order, with the record size that the readers of the
// secondary tree rely on (0 where the layout belongs to the BSP geometry: each element is then at least a byte).
struct TreeTag
{
    UInt32 tag;
    const char* name;
    UInt32 recordSize;
};
const TreeTag kTreeTags[] = {
    {Util::IffTag("PPLN"), "PPLN", 0},
    {Util::IffTag("PNOD"), "PNOD", 0},
    {Util::IffTag("PLEA"), "PLEA", 0},
    {Util::IffTag("PFAC"), "PFAC", 0},
    {Util::IffTag("PSGM"), "PSGM", 0},
    {Util::IffTag("BNOD"), "BNOD", sizeof(MeshCollision::Node)},
    {Util::IffTag("BLEA"), "BLEA", sizeof(MeshCollision::Triangle)},
    {Util::IffTag("BVRT"), "BVRT", MeshLayout::kSecondaryVertexSize},
};
} // namespace

// One read of a mesh file: collects the chunks, then builds the records in the order the format gives them
// meaning. Every count and offset is checked against its chunk before a pointer is taken.
class NativeMesh::Reader
{
public:
    Reader(NativeMesh& mesh, const String& fileName, Result& result) : mMesh(mesh), mFileName(fileName), mResult(result)
    {
    }

    Bool Collect(Util::IffStream& stream)
    {
        return Util::ForEachChunk(stream, [this](UInt32 tag, const Util::IffChunk& chunk) { return Take(tag, chunk); });
    }

    Bool HasBuffers() const { return !mVertexBufferChunks.empty() && !mIndexBufferChunks.empty(); }

    Bool Build()
    {
        return BuildIndexBuffers() && AttachIndexBufferData() && BuildVertexBuffers() && BuildMorphFrames() &&
               BuildMorphAttributes();
    }

private:
    Bool Take(UInt32 tag, const Util::IffChunk& chunk)
    {
        using Util::IffTag;
        if (tag == IffTag("VBUF"))
        {
            mVertexBufferChunks.push_back(chunk);
        }
        else if (tag == IffTag("VATT"))
        {
            mVertexAttributeChunks.push_back(chunk);
        }
        else if (tag == IffTag("IBUF"))
        {
            mIndexBufferChunks.push_back(chunk);
        }
        else if (tag == IffTag("ISEG") || tag == IffTag("ADJV") || tag == IffTag("ADJI"))
        {
            mIndexBufferDataChunks.push_back({tag, chunk});
        }
        else if (tag == IffTag("MBUF"))
        {
            mMorphBufferChunks.push_back(chunk);
        }
        else if (tag == IffTag("MATT"))
        {
            mMorphAttributeChunks.push_back(chunk);
        }
        else if (tag == IffTag("CSRF"))
        {
            mMesh.mSurfaceValues.push_back(chunk.GetUInt32(MeshLayout::SurfaceChunk::kValue));
        }
        else if (tag == IffTag("PVIS"))
        {
            using MeshLayout::VisibilityChunk;
            mMesh.mVisibilityValues[0] = chunk.GetUInt32(VisibilityChunk::kValue1);
            mMesh.mVisibilityValues[1] = chunk.GetUInt32(VisibilityChunk::kValue2);
            const UInt32 offset = chunk.GetUInt32(VisibilityChunk::kOffset);
            mMesh.mVisibilityData = offset < chunk.GetSize() ? chunk.GetData() + offset : nullptr;
        }
        else
        {
            for (UInt32 i = 0; i < kTreeArrays; ++i)
            {
                if (tag == kTreeTags[i].tag)
                {
                    return TakeTreeArray(i, chunk);
                }
            }
        }
        return true;
    }

    Bool TakeTreeArray(UInt32 index, const Util::IffChunk& chunk)
    {
        const TreeTag& kind = kTreeTags[index];
        const UInt32 count = chunk.GetUInt32(MeshLayout::ArrayChunk::kCount);
        const UInt32 offset = chunk.GetUInt32(MeshLayout::ArrayChunk::kOffset);
        const UInt64 bytes = static_cast<UInt64>(count) * (kind.recordSize == 0 ? 1 : kind.recordSize);
        if (count != 0 && !chunk.Contains(offset, bytes))
        {
            return Corrupt(kind.name);
        }
        CountedArray& array = mMesh.mArrays[index];
        array.count = count;
        array.data = DataAt(chunk, offset);
        return true;
    }

    Bool BuildIndexBuffers()
    {
        using MeshLayout::IndexBufferChunk;
        for (const Util::IffChunk& chunk : mIndexBufferChunks)
        {
            IndexBuffer buffer;
            const UInt32 indexType = chunk.GetUInt32(IndexBufferChunk::kIndexType);
            const UInt32 primitiveType = chunk.GetUInt32(IndexBufferChunk::kPrimitiveType);
            buffer.indices = chunk.GetUInt32(IndexBufferChunk::kIndices);
            if (chunk.GetSize() < IndexBufferChunk::kData || indexType > kLastIndexType ||
                primitiveType > kLastPrimitiveType ||
                !chunk.Contains(IndexBufferChunk::kData, static_cast<UInt64>(buffer.indices) * IndexSize(indexType)))
            {
                return Corrupt("IBUF");
            }
            buffer.mode = chunk.GetUInt32(IndexBufferChunk::kMode);
            buffer.group = chunk.GetUInt32(IndexBufferChunk::kGroup);
            buffer.materialSlot = chunk.GetUInt32(IndexBufferChunk::kMaterialSlot);
            buffer.parametersSlot = chunk.GetUInt32(IndexBufferChunk::kParametersSlot);
            for (UInt32 unit = 0; unit < IndexBufferChunk::kTextureUnits; ++unit)
            {
                buffer.textureSlots[unit] = chunk.GetUInt32(IndexBufferChunk::kTextureSlots + 4 * unit);
            }
            buffer.indexType = static_cast<IEnums::IndexType>(indexType);
            buffer.primitiveType = static_cast<IEnums::PrimitiveType>(primitiveType);
            buffer.data = chunk.GetData() + IndexBufferChunk::kData;
            mMesh.mIndexBuffers.push_back(buffer);
        }
        return true;
    }

    // ISEG, ADJV and ADJI in file order; a later chunk of a kind replaces the earlier one of its buffer. A buffer
    // number out of range discards the mesh without a message.
    Bool AttachIndexBufferData()
    {
        using Util::IffTag;
        for (const auto& [tag, chunk] : mIndexBufferDataChunks)
        {
            const UInt32 number = chunk.GetUInt32(0);
            if (number >= mMesh.mIndexBuffers.size())
            {
                return false;
            }
            IndexBuffer& buffer = mMesh.mIndexBuffers[number];
            if (tag == IffTag("ISEG"))
            {
                using MeshLayout::SegmentChunk;
                const UInt32 segments = chunk.GetUInt32(SegmentChunk::kSegments);
                if (segments != 0 && !chunk.Contains(SegmentChunk::kData, segments))
                {
                    return Corrupt("ISEG");
                }
                buffer.segments = segments;
                buffer.segmentData = DataAt(chunk, SegmentChunk::kData);
            }
            else
            {
                const UInt8* data = DataAt(chunk, MeshLayout::AdjacencyChunk::kData);
                (tag == IffTag("ADJV") ? buffer.adjacencyVertices : buffer.adjacencyIndices) = data;
            }
        }
        return true;
    }

    Bool BuildVertexBuffers()
    {
        using MeshLayout::VertexAttributeChunk;
        using MeshLayout::VertexBufferChunk;
        for (const Util::IffChunk& chunk : mVertexBufferChunks)
        {
            VertexBuffer buffer;
            buffer.vertices = chunk.GetUInt32(VertexBufferChunk::kVertices);
            buffer.stride = chunk.GetUInt32(VertexBufferChunk::kStride);
            if (chunk.GetSize() < VertexBufferChunk::kData ||
                !chunk.Contains(VertexBufferChunk::kData, static_cast<UInt64>(buffer.vertices) * buffer.stride))
            {
                return Corrupt("VBUF");
            }
            buffer.mode = chunk.GetUInt32(VertexBufferChunk::kMode);
            buffer.group = chunk.GetUInt32(VertexBufferChunk::kGroup);
            buffer.value = chunk.GetUInt32(VertexBufferChunk::kValue);
            buffer.data = chunk.GetData() + VertexBufferChunk::kData;
            const UInt32 id = chunk.GetUInt32(VertexBufferChunk::kBufferId);
            for (const Util::IffChunk& attribute : mVertexAttributeChunks)
            {
                if (attribute.GetUInt32(VertexAttributeChunk::kBufferId) != id)
                {
                    continue;
                }
                if (attribute.GetSize() < VertexAttributeChunk::kSize ||
                    !ReadAttribute(attribute, VertexAttributeChunk::kItem, buffer.stride, buffer.attributes))
                {
                    return Corrupt("VATT");
                }
            }
            mMesh.mVertexBuffers.push_back(buffer);
        }
        return true;
    }

    Bool BuildMorphFrames()
    {
        using MeshLayout::MorphBufferChunk;
        for (const Util::IffChunk& chunk : mMorphBufferChunks)
        {
            const UInt32 vb = chunk.GetUInt32(MorphBufferChunk::kVertexBuffer);
            const UInt32 f = chunk.GetUInt32(MorphBufferChunk::kFrame);
            if (vb >= mMesh.mVertexBuffers.size())
            {
                return MorphError("Vertex buffer index out of range in morph buffer chunk in file '%s'", 0, 0, 1);
            }
            if (chunk.GetSize() < MorphBufferChunk::kSize || f >= kMaxMorphFrames)
            {
                return Corrupt("MBUF");
            }
            auto& frames = GrowFrameLists(vb);
            if (frames.size() < f + 1)
            {
                frames.resize(f + 1);
            }
            if (frames[f].has_value())
            {
                return MorphError("Duplicate morph frame %d for vertex buffer %d in file '%s'", f, vb, 3);
            }
            MorphFrame frame;
            frame.vertices = chunk.GetUInt32(MorphBufferChunk::kVertices);
            frame.stride = chunk.GetUInt32(MorphBufferChunk::kStride);
            frame.value = chunk.GetUInt32(MorphBufferChunk::kValue);
            const UInt32 dataOffset = chunk.GetUInt32(MorphBufferChunk::kDataOffset);
            const UInt32 listOffset = chunk.GetUInt32(MorphBufferChunk::kVertexListOffset);
            frame.data = DataAt(chunk, dataOffset);
            frame.vertexList = DataAt(chunk, listOffset);
            if ((frame.data != nullptr &&
                 !chunk.Contains(dataOffset, static_cast<UInt64>(frame.vertices) * frame.stride)) ||
                (frame.vertexList != nullptr && !chunk.Contains(listOffset, frame.vertices)))
            {
                return Corrupt("MBUF");
            }
            frames[f] = std::move(frame);
        }
        return true;
    }

    Bool BuildMorphAttributes()
    {
        using MeshLayout::MorphAttributeChunk;
        for (const Util::IffChunk& chunk : mMorphAttributeChunks)
        {
            const UInt32 vb = chunk.GetUInt32(MorphAttributeChunk::kVertexBuffer);
            const UInt32 f = chunk.GetUInt32(MorphAttributeChunk::kFrame);
            if (vb >= mMesh.mMorphFrames.size())
            {
                return MorphError("Vertex buffer index out of range in morph attribute chunk in file '%s'", 0, 0, 1);
            }
            auto& frames = mMesh.mMorphFrames[vb];
            if (f >= frames.size())
            {
                return MorphError("Morph buffer index out of range in morph attribute chunk in file '%s'", 0, 0, 1);
            }
            if (!frames[f].has_value())
            {
                return MorphError("Morph frame %d for vertex buffer %d not found in file '%s'", f, vb, 3);
            }
            if (chunk.GetSize() < MorphAttributeChunk::kSize ||
                !ReadAttribute(chunk, MorphAttributeChunk::kItem, frames[f]->stride, frames[f]->attributes))
            {
                return Corrupt("MATT");
            }
        }
        return true;
    }

    // Item, type and offset at item, item + 4, item + 8; the value must lie inside the vertex of the given stride.
    static Bool ReadAttribute(const Util::IffChunk& chunk, UInt32 item, UInt32 stride, std::vector<Attribute>& list)
    {
        const UInt32 itemValue = chunk.GetUInt32(item);
        const UInt32 typeValue = chunk.GetUInt32(item + 4);
        const UInt32 offset = chunk.GetUInt32(item + 8);
        if (itemValue > kLastAttributeItem || typeValue > kLastAttributeType ||
            static_cast<UInt64>(offset) + AttributeSize(typeValue) > stride)
        {
            return false;
        }
        list.push_back(
            {static_cast<IEnums::AttributeItem>(itemValue), static_cast<IEnums::AttributeType>(typeValue), offset});
        return true;
    }

    static const UInt8* DataAt(const Util::IffChunk& chunk, UInt32 offset)
    {
        return offset < chunk.GetSize() ? chunk.GetData() + offset : nullptr;
    }

    std::vector<std::optional<MorphFrame>>& GrowFrameLists(UInt32 vb)
    {
        if (mMesh.mMorphFrames.size() < vb + 1)
        {
            mMesh.mMorphFrames.resize(vb + 1);
        }
        return mMesh.mMorphFrames[vb];
    }

    Bool Corrupt(const char* tag)
    {
        mResult.Add(ResultCodes::kParsingError, "Corrupt %s chunk in file '%s'", tag, mFileName.Begin());
        return false;
    }

    // The morph failures go to the error report as the format's readers have always printed them, and into the
    // result as well, so that the load that fails names the cause. arguments: 1 the file name alone, 3 frame,
    // buffer and file name.
    Bool MorphError(const char* format, UInt32 frame, UInt32 buffer, UInt32 arguments)
    {
        const Char* file = mFileName.Begin();
        if (arguments == 1)
        {
            VESK_PRINT_ERROR(format, file);
            mResult.Add(ResultCodes::kParsingError, format, file);
        }
        else
        {
            const SInt32 f = static_cast<SInt32>(frame);
            const SInt32 b = static_cast<SInt32>(buffer);
            VESK_PRINT_ERROR(format, f, b, file);
            mResult.Add(ResultCodes::kParsingError, format, f, b, file);
        }
        return false;
    }

    NativeMesh& mMesh;
    const String& mFileName;
    Result& mResult;
    std::vector<Util::IffChunk> mVertexBufferChunks;
    std::vector<Util::IffChunk> mVertexAttributeChunks;
    std::vector<Util::IffChunk> mIndexBufferChunks;
    std::vector<std::pair<UInt32, Util::IffChunk>> mIndexBufferDataChunks;
    std::vector<Util::IffChunk> mMorphBufferChunks;
    std::vector<Util::IffChunk> mMorphAttributeChunks;
};

Bool Mesh::IsTypeCompatible(IEnums::ResourceType requested)
{
    return Object::IsTypeCompatible(requested, IEnums::ResourceType::MESH);
}

VESK_RESOURCE_READ_KIND_RECORD(NativeMesh, Mesh, GetObjectInfo)

IObject* NativeMesh::Create(const IObjectFactory* factory, IFileInterface*, IEnums::ResourceType type,
                            const IAttributes*, const String& id, const String& fileName, IEnums::FileCategory category,
                            const ConstData& data, Bool& dataReleasable, Result& result)
{
    Util::IffStream stream(data, Util::IffTag("MESH"));
    Util::IffChunk head;
    if (!OpenNativeFile(Mesh::IsTypeCompatible(type), stream, "1.01", head, dataReleasable, result))
    {
        return nullptr;
    }
    NativeMesh* mesh = new NativeMesh(factory, id, data, IEnums::FileType::VESK, category, fileName);
    Reader reader(*mesh, fileName, result);
    if (!reader.Collect(stream) || !reader.HasBuffers() || !reader.Build())
    {
        delete mesh;
        return nullptr;
    }
    stream.Close();
    using MeshLayout::HeadChunk;
    mesh->mBones = head.GetUInt32(HeadChunk::kBones);
    auto corner = [&](UInt32 offset)
    {
        Float xyz[3];
        for (UInt32 k = 0; k < 3; ++k)
        {
            const UInt32 bits = head.GetUInt32(offset + 4 * k);
            std::memcpy(&xyz[k], &bits, sizeof(Float));
        }
        return Math::Vector<Float>(xyz[0], xyz[1], xyz[2], 1.0f);
    };
    mesh->mBoxMin = corner(HeadChunk::kBoxMinimum);
    mesh->mBoxMax = corner(HeadChunk::kBoxMaximum);
    dataReleasable = false;
    return mesh;
}

VESK_RESOURCE_NATIVE_PROBE(NativeMesh, Mesh, "MESH", "1.01", MESH)

Bool NativeMesh::CreateBinary(Data& out) const
{
    return CopyFileBytes(out);
}

const NativeMesh::VertexBuffer& NativeMesh::VertexBufferAt(UInt32 vb) const
{
    static const VertexBuffer kEmpty;
    return vb < mVertexBuffers.size() ? mVertexBuffers[vb] : kEmpty;
}

const NativeMesh::IndexBuffer& NativeMesh::IndexBufferAt(UInt32 ib) const
{
    static const IndexBuffer kEmpty;
    return ib < mIndexBuffers.size() ? mIndexBuffers[ib] : kEmpty;
}

UInt32 NativeMesh::GetNumberOfVertexAttributes(UInt32 vb) const
{
    return static_cast<UInt32>(VertexBufferAt(vb).attributes.size());
}

IEnums::AttributeItem NativeMesh::GetVertexAttributeItem(UInt32 vb, UInt32 i) const
{
    const auto& attributes = VertexBufferAt(vb).attributes;
    return i < attributes.size() ? attributes[i].item : kNoItem;
}

IEnums::AttributeType NativeMesh::GetVertexAttributeType(UInt32 vb, UInt32 i) const
{
    const auto& attributes = VertexBufferAt(vb).attributes;
    return i < attributes.size() ? attributes[i].type : kNoType;
}

UInt32 NativeMesh::GetVertexAttributeOffset(UInt32 vb, UInt32 i) const
{
    const auto& attributes = VertexBufferAt(vb).attributes;
    return i < attributes.size() ? attributes[i].offset : 0;
}

UInt32 NativeMesh::GetTextureSlot(UInt32 ib, UInt32 unit) const
{
    return unit < MeshLayout::IndexBufferChunk::kTextureUnits ? IndexBufferAt(ib).textureSlots[unit] : 0;
}

const NativeMesh::MorphFrame* NativeMesh::FindFrame(UInt32 vb, UInt32 f) const
{
    if (vb >= mMorphFrames.size() || f >= mMorphFrames[vb].size() || !mMorphFrames[vb][f].has_value())
    {
        return nullptr;
    }
    return &*mMorphFrames[vb][f];
}

const NativeMesh::Attribute* NativeMesh::FindMorphAttribute(UInt32 vb, UInt32 f, UInt32 i) const
{
    const MorphFrame* frame = FindFrame(vb, f);
    return frame != nullptr && i < frame->attributes.size() ? &frame->attributes[i] : nullptr;
}

UInt32 NativeMesh::GetNumberOfMorphFrames(UInt32 vb) const
{
    return vb < mMorphFrames.size() ? static_cast<UInt32>(mMorphFrames[vb].size()) : 0;
}

UInt32 NativeMesh::GetNumberOfMorphVertices(UInt32 vb, UInt32 f) const
{
    const MorphFrame* frame = FindFrame(vb, f);
    return frame != nullptr ? frame->vertices : 0;
}

UInt32 NativeMesh::GetNumberOfMorphAttributes(UInt32 vb, UInt32 f) const
{
    const MorphFrame* frame = FindFrame(vb, f);
    return frame != nullptr ? static_cast<UInt32>(frame->attributes.size()) : 0;
}

const UInt8* NativeMesh::GetMorphData(UInt32 vb, UInt32 f) const
{
    const MorphFrame* frame = FindFrame(vb, f);
    return frame != nullptr ? frame->data : nullptr;
}

const UInt8* NativeMesh::GetMorphVertexData(UInt32 vb, UInt32 f) const
{
    const MorphFrame* frame = FindFrame(vb, f);
    return frame != nullptr ? frame->vertexList : nullptr;
}

UInt32 NativeMesh::GetMorphStride(UInt32 vb, UInt32 f) const
{
    const MorphFrame* frame = FindFrame(vb, f);
    return frame != nullptr ? frame->stride : 0;
}

IEnums::AttributeItem NativeMesh::GetMorphAttributeItem(UInt32 vb, UInt32 f, UInt32 i) const
{
    const Attribute* attribute = FindMorphAttribute(vb, f, i);
    return attribute != nullptr ? attribute->item : kNoItem;
}

IEnums::AttributeType NativeMesh::GetMorphAttributeType(UInt32 vb, UInt32 f, UInt32 i) const
{
    const Attribute* attribute = FindMorphAttribute(vb, f, i);
    return attribute != nullptr ? attribute->type : kNoType;
}

UInt32 NativeMesh::GetMorphAttributeOffset(UInt32 vb, UInt32 f, UInt32 i) const
{
    const Attribute* attribute = FindMorphAttribute(vb, f, i);
    return attribute != nullptr ? attribute->offset : 0;
}

UInt32 NativeMesh::GetMorphFrameValue(UInt32 vb, UInt32 f) const
{
    const MorphFrame* frame = FindFrame(vb, f);
    return frame != nullptr ? frame->value : 0;
}

UInt32 NativeMesh::GetNumberOfSurfaceValues() const
{
    return mSurfaceValues.empty() ? 1 : static_cast<UInt32>(mSurfaceValues.size());
}

UInt32 NativeMesh::GetSurfaceValue(UInt32 index) const
{
    if (mSurfaceValues.empty())
    {
        return 0;
    }
    return index < mSurfaceValues.size() ? mSurfaceValues[index] : 0xFFFFFFFFu;
}

UInt32 NativeMesh::GetSecondaryVertexByteSize() const
{
    return mArrays[kSecondaryVertices].count * MeshLayout::kSecondaryVertexSize;
}
} // namespace Vesk::Resource
