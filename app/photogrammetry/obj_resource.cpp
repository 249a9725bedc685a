#include "app/photogrammetry/obj_resource.h"

#include "engine/base/c_runtime.h"
#include "engine/base/error_output.h"
#include "engine/base/file_system.h"
#include "engine/base/key_index.h"
#include "engine/base/paths.h"
#include "engine/base/text_conversions.h"
#include "engine/resource/iff_data.h"
#include "engine/resource/iff_tag.h"
#include "engine/resource/mesh_layout.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace Vesk::Resource
{
namespace
{
Bool IsBlank(Char c)
{
    return c == ' ' || (c >= 9 && c <= 13);
}

// The parts of text[from, end) between blanks and tabs, empty parts skipped.
Array<String> SplitAtBlanks(const Char* text, SInt32 from, SInt32 end)
{
    Array<String> parts;
    SInt32 i = from;
    while (i < end)
    {
        while (i < end && (text[i] == ' ' || text[i] == '\t'))
        {
            ++i;
        }
        SInt32 stop = i;
        while (stop < end && text[stop] != ' ' && text[stop] != '\t')
        {
            ++stop;
        }
        if (stop > i)
        {
            parts.Add(String(text + i, stop - i));
        }
        i = stop;
    }
    return parts;
}

// The parts of a face token between slashes, empty parts kept.
Array<String> SplitAtSlashes(const String& token)
{
    Array<String> parts;
    const Char* text = token.Begin();
    SInt32 start = 0;
    for (SInt32 i = 0; i <= token.GetLength(); ++i)
    {
        if (i == token.GetLength() || text[i] == '/')
        {
            parts.Add(String(text + start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// The vertex assembled from its face token: the referenced entries copied into the 8 floats of the vertex.
class FaceReader
{
public:
    FaceReader(const Array<Float>& positions, const Array<Float>& texCoords, const Array<Float>& normals)
        : mSources{&positions, &texCoords, &normals}
    {
    }

    // False with the reason, for the person, when the token is no corner this reader takes.
    Bool ReadToken(const String& token, Float* vertex, String& reason) const
    {
        const Array<String> parts = SplitAtSlashes(token);
        if (parts.GetCount() < 1 || parts.GetCount() > 3)
        {
            reason = System::PrintToString("Die Ecke '%s' hat mehr als drei Teile.", token.Begin());
            return false;
        }
        static constexpr UInt32 kSizes[3] = {3, 2, 3};
        static constexpr UInt32 kTargets[3] = {0, 3, 5};
        static const Char* const kKinds[3] = {"Positionen", "Texturkoordinaten", "Normalen"};
        for (SInt32 p = 0; p < parts.GetCount(); ++p)
        {
            if (parts[p].GetLength() == 0)
            {
                continue;
            }
            UInt32 number = 0;
            if (parts[p].StartsWith("-", 1))
            {
                reason = System::PrintToString("Die Ecke '%s' zählt rückwärts (negativer Index); gelesen werden nur "
                                               "positive Indizes.",
                                               token.Begin());
                return false;
            }
            if (!Util::StringToUInt32(parts[p], number) || number < 1)
            {
                reason = System::PrintToString("Die Ecke '%s' hat keinen gültigen Index.", token.Begin());
                return false;
            }
            const Array<Float>& source = *mSources[p];
            const UInt64 entries = static_cast<UInt64>(source.GetCount()) / kSizes[p];
            if (static_cast<UInt64>(number) - 1 >= entries)
            {
                reason = System::PrintToString("Die Ecke '%s' verweist auf Nummer %u der %s, gelesen sind davor %llu.",
                                               token.Begin(), static_cast<unsigned>(number), kKinds[p],
                                               static_cast<unsigned long long>(entries));
                return false;
            }
            std::memcpy(vertex + kTargets[p], source.GetItems() + static_cast<UInt64>(number - 1) * kSizes[p],
                        kSizes[p] * sizeof(Float));
        }
        return true;
    }

private:
    const Array<Float>* mSources[3];
};

// The number of the line (from 1) that starts at the offset: line feeds before it, plus one.
UInt64 LineNumber(const Char* bytes, UInt64 offset)
{
    UInt64 number = 1;
    for (UInt64 i = 0; i < offset; ++i)
    {
        number += bytes[i] == '\n' ? 1 : 0;
    }
    return number;
}

void PutFloat(UInt8* chunk, UInt32 offset, Float value)
{
    UInt32 bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    Util::IffData::WriteUInt32(chunk, offset, bits);
}
} // namespace

ObjResource::ObjResource()
    : Mesh(nullptr, String(), ConstData(), IEnums::FileType::OBJ, IEnums::FileCategory::DEFAULT, String())
{
    mBoxMin = Math::Vector<Float>(Math::Vector<Float>::kZero);
    mBoxMax = Math::Vector<Float>(Math::Vector<Float>::kZero);
}

Bool AppendComponentEntry(Array<Float>& target, const String& line, UInt32 offset, UInt32 count, UInt32 flipMask,
                          Bool swapAxes, String* reason)
{
    const SInt32 from = offset < static_cast<UInt32>(line.GetLength()) ? static_cast<SInt32>(offset) : line.GetLength();
    const Array<String> parts = SplitAtBlanks(line.Begin(), from, line.GetLength());
    if (static_cast<UInt32>(parts.GetCount()) < count)
    {
        if (reason != nullptr)
        {
            *reason = System::PrintToString("%u Zahlen erwartet, %d gefunden.", static_cast<unsigned>(count),
                                            static_cast<int>(parts.GetCount()));
        }
        return false;
    }
    for (UInt32 i = 0; i < count; ++i)
    {
        Float value = 0;
        if (!Util::StringToFloat(parts[static_cast<SInt32>(i)], value))
        {
            VESK_PRINT_ERROR("Failed to convert string '%s' to float", parts[static_cast<SInt32>(i)].Begin());
            if (reason != nullptr)
            {
                *reason = System::PrintToString("'%s' ist keine Zahl, die gelesen werden kann (zu klein, zu groß "
                                                "oder keine Dezimalzahl).",
                                                parts[static_cast<SInt32>(i)].Begin());
            }
            return false;
        }
        if ((flipMask >> i) & 1u)
        {
            value = 1.0f - value;
        }
        target.Add(value);
    }
    if (swapAxes && target.GetCount() >= 3)
    {
        Float* last = target.GetItems() + target.GetCount() - 3;
        const Float y = last[1];
        last[1] = last[2];
        last[2] = -y;
    }
    return true;
}

ObjResource* ObjResource::CreateFromFile(const String& path, String* reason)
{
    Data file;
    if (!Util::IsFile(path) || !Util::ReadFileToData(path, file, 0))
    {
        return nullptr;
    }
    ObjResource* mesh = new ObjResource();
    Array<Float> positions;
    Array<Float> normals;
    Array<Float> texCoords;
    KeyIndex<String> tokens; // a token's index is the number of the vertex it made
    const FaceReader faceReader(positions, texCoords, normals);
    Bool reserved = false;

    const Char* bytes = reinterpret_cast<const Char*>(file.GetData());
    const UInt64 size = file.GetByteSize();
    UInt64 at = 0;
    const Char* failure = nullptr;
    String why;             // the reason of a failure, for the person
    UInt64 lineStart = 0;   // where the line being read starts
    UInt64 skippedLine = 0; // the first line skipped for a tab behind its keyword (numbered from 1), or 0
    while (failure == nullptr)
    {
        while (at < size && bytes[at] != '\0' && IsBlank(bytes[at]))
        {
            ++at;
        }
        if (at >= size || bytes[at] == '\0')
        {
            break;
        }
        UInt64 end = at;
        while (end < size && bytes[end] != '\0' && bytes[end] != '\n' && bytes[end] != '\r')
        {
            ++end;
        }
        UInt64 lineEnd = end;
        if (const void* hash = std::memchr(bytes + at, '#', end - at))
        {
            lineEnd = static_cast<UInt64>(static_cast<const Char*>(hash) - bytes);
        }
        if (lineEnd - at > 0x7FFFFFFF)
        {
            failure = "Failed to parse faces";
            break;
        }
        const String line(bytes + at, static_cast<SInt32>(lineEnd - at));
        lineStart = at;
        at = end + 1;
        if (skippedLine == 0 && line.GetLength() >= 2 &&
            (line.StartsWith("v\t", 2) || line.StartsWith("vn\t", 3) || line.StartsWith("vt\t", 3) ||
             line.StartsWith("f\t", 2)))
        {
            skippedLine = LineNumber(bytes, lineStart);
        }

        if (line.StartsWith("v ", 2))
        {
            if (!AppendComponentEntry(positions, line, 2, 3, 0, true, &why))
            {
                failure = "Failed to parse coords";
            }
        }
        else if (line.StartsWith("vn ", 3))
        {
            if (!AppendComponentEntry(normals, line, 3, 3, 0, true, &why))
            {
                failure = "Failed to parse normals";
            }
        }
        else if (line.StartsWith("vt ", 3))
        {
            if (!AppendComponentEntry(texCoords, line, 3, 2, 2, false, &why))
            {
                failure = "Failed to parse texcoords";
            }
        }
        else if (line.StartsWith("f ", 2))
        {
            if (!reserved)
            {
                // Room for about two vertices per position; shrunk to size at the end.
                mesh->mVertices.Reserve(positions.GetCount() <= 0x7FFFFFFF / 6 ? positions.GetCount() * 16 / 3 : 0);
                mesh->mIndices.Reserve(positions.GetCount() <= 0x7FFFFFFF / 2 ? positions.GetCount() * 2 : 0);
                reserved = true;
            }
            const Array<String> corners = SplitAtBlanks(line.Begin(), 2, line.GetLength());
            if (corners.GetCount() != 3)
            {
                failure = "Failed to parse faces";
                why = System::PrintToString("Eine Fläche braucht genau drei Ecken (nur Dreiecke werden gelesen), hier "
                                            "sind es %d.",
                                            static_cast<int>(corners.GetCount()));
                break;
            }
            for (const String& token : corners)
            {
                SInt32 vertex = tokens.Find(token);
                if (vertex < 0)
                {
                    vertex = tokens.GetCount();
                    const SInt32 first = mesh->mVertices.GetCount();
                    if (first > 0x7FFFFFFF - static_cast<SInt32>(kFloatsPerVertex) ||
                        !mesh->mVertices.SetCountGrowing(first + static_cast<SInt32>(kFloatsPerVertex)))
                    {
                        failure = "Failed to parse faces";
                        break;
                    }
                    Float* floats = mesh->mVertices.GetItems() + first;
                    std::memset(floats, 0, kStride);
                    tokens.Add(token);
                    if (!faceReader.ReadToken(token, floats, why))
                    {
                        failure = "Failed to parse faces";
                        break;
                    }
                }
                mesh->mIndices.Add(static_cast<UInt32>(vertex));
            }
        }
    }
    if (failure != nullptr)
    {
        VESK_PRINT_ERROR("%s", failure);
        if (reason != nullptr)
        {
            *reason = System::PrintToString("Zeile %llu: %s",
                                            static_cast<unsigned long long>(LineNumber(bytes, lineStart)), why.Begin());
            if (skippedLine != 0)
            {
                reason->Append(System::PrintToString(" Zeile %llu wurde übergangen: hinter ihrem Schlüsselwort steht "
                                                     "ein Tabulator statt eines Leerzeichens.",
                                                     static_cast<unsigned long long>(skippedLine)));
            }
        }
        delete mesh;
        return nullptr;
    }
    VESK_PRINT_ERROR("#vertices:%d #indices:%d", mesh->mVertices.GetCount() / static_cast<SInt32>(kFloatsPerVertex),
                     mesh->mIndices.GetCount());
    mesh->mVertices.SetCapacity(mesh->mVertices.GetCount());
    mesh->mIndices.SetCapacity(mesh->mIndices.GetCount());
    mesh->ComputeNormals();
    mesh->ComputeBoundingBox();
    return mesh;
}

UInt32 ObjResource::GetNumberOfVertices(UInt32 vb) const
{
    return vb == 0 ? static_cast<UInt32>(mVertices.GetCount()) / kFloatsPerVertex : 0;
}

const UInt8* ObjResource::GetVertexData(UInt32 vb) const
{
    return vb == 0 ? reinterpret_cast<const UInt8*>(mVertices.GetItems()) : nullptr;
}

IEnums::AttributeItem ObjResource::GetVertexAttributeItem(UInt32 vb, UInt32 i) const
{
    static constexpr IEnums::AttributeItem kItems[3] = {IEnums::AttributeItem::COORD, IEnums::AttributeItem::TEXCOORD_0,
                                                        IEnums::AttributeItem::NORMAL};
    return vb == 0 && i < 3 ? kItems[i] : kNoItem;
}

IEnums::AttributeType ObjResource::GetVertexAttributeType(UInt32 vb, UInt32 i) const
{
    static constexpr IEnums::AttributeType kTypes[3] = {IEnums::AttributeType::FLOAT_VECTOR_3,
                                                        IEnums::AttributeType::FLOAT_VECTOR_2,
                                                        IEnums::AttributeType::FLOAT_VECTOR_3};
    return vb == 0 && i < 3 ? kTypes[i] : kNoType;
}

UInt32 ObjResource::GetVertexAttributeOffset(UInt32 vb, UInt32 i) const
{
    static constexpr UInt32 kOffsets[3] = {kPositionOffset, kTexCoordOffset, kNormalOffset};
    return vb == 0 && i < 3 ? kOffsets[i] : 0;
}

UInt32 ObjResource::GetNumberOfIndices(UInt32 ib) const
{
    return ib == 0 ? static_cast<UInt32>(mIndices.GetCount()) : 0;
}

const UInt8* ObjResource::GetIndexData(UInt32 ib) const
{
    return ib == 0 ? reinterpret_cast<const UInt8*>(mIndices.GetItems()) : nullptr;
}

IEnums::IndexType ObjResource::GetIndexType(UInt32 ib) const
{
    return ib == 0 ? IEnums::IndexType::UINT32 : IEnums::IndexType::UNDEFINED;
}

IEnums::PrimitiveType ObjResource::GetPrimitiveType(UInt32 ib) const
{
    return ib == 0 ? IEnums::PrimitiveType::TRIANGLES : IEnums::PrimitiveType::UNDEFINED;
}

void ObjResource::ComputeNormals()
{
    Float* v = mVertices.GetItems();
    const SInt32 vertexCount = mVertices.GetCount() / static_cast<SInt32>(kFloatsPerVertex);
    for (SInt32 i = 0; i < vertexCount; ++i)
    {
        v[i * kFloatsPerVertex + 5] = v[i * kFloatsPerVertex + 6] = v[i * kFloatsPerVertex + 7] = 0;
    }
    const UInt32* index = mIndices.GetItems();
    for (SInt32 t = 0; t + 2 < mIndices.GetCount(); t += 3)
    {
        const Float* p0 = v + index[t] * kFloatsPerVertex;
        const Float* p1 = v + index[t + 1] * kFloatsPerVertex;
        const Float* p2 = v + index[t + 2] * kFloatsPerVertex;
        const Float a[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
        const Float b[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
        Float n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        const Float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (!(length > 0))
        {
            continue;
        }
        for (SInt32 k = 0; k < 3; ++k)
        {
            Float* normal = v + index[t + k] * kFloatsPerVertex + 5;
            normal[0] += n[0] / length;
            normal[1] += n[1] / length;
            normal[2] += n[2] / length;
        }
    }
    for (SInt32 i = 0; i < vertexCount; ++i)
    {
        Float* normal = v + i * kFloatsPerVertex + 5;
        const Float squared = normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2];
        if (squared > 1e-5f)
        {
            const Float length = std::sqrt(squared);
            normal[0] /= length;
            normal[1] /= length;
            normal[2] /= length;
        }
    }
}

void ObjResource::ComputeBoundingBox()
{
    mBoxMin = Math::Vector<Float>(FLT_MAX, FLT_MAX, FLT_MAX, 0);
    mBoxMax = Math::Vector<Float>(-FLT_MAX, -FLT_MAX, -FLT_MAX, 0);
    const SInt32 stride = static_cast<SInt32>(GetVertexStride(0) / sizeof(Float));
    for (SInt32 i = 0; i + stride <= mVertices.GetCount(); i += stride)
    {
        const Math::Vector<Float> p(mVertices[i], mVertices[i + 1], mVertices[i + 2], 0);
        mBoxMin.Minimize(p);
        mBoxMax.Maximize(p);
    }
}

Bool ObjResource::RemoveTrianglesInRadius(const Math::Matrix<Float>& transform, Float x, Float y, Float radius)
{
    const Float* v = mVertices.GetItems();
    auto inside = [&](UInt32 vertex)
    {
        const Float* p = v + vertex * kFloatsPerVertex;
        const Math::Vector<Float> moved = transform * Math::Vector<Float>(p[0], p[1], p[2], 1);
        const Float dx = moved.x - x;
        const Float dy = moved.y - y;
        const Float distance = dy >= 0 ? std::sqrt(dx * dx + dy * dy) : std::fabs(dx);
        return radius > distance;
    };
    Array<UInt32> kept;
    for (SInt32 t = 0; t + 2 < mIndices.GetCount(); t += 3)
    {
        if (inside(mIndices[t]) && inside(mIndices[t + 1]) && inside(mIndices[t + 2]))
        {
            continue;
        }
        kept.Add(mIndices[t]);
        kept.Add(mIndices[t + 1]);
        kept.Add(mIndices[t + 2]);
    }
    mIndices.Swap(kept);
    return true;
}

Bool ObjResource::CreateBinary(Data& out) const
{
    using namespace MeshLayout;
    const UInt32 vertexCount = GetNumberOfVertices(0);
    const UInt32 indexCount = GetNumberOfIndices(0);
    Util::IffData iff(Util::IffTag("MESH"));

    UInt8* head = iff.CreateChunk(Util::IffTag("HEAD"), 8 + HeadChunk::kSize, 0);
    UInt8* indices = iff.CreateChunk(Util::IffTag("IBUF"), 8 + IndexBufferChunk::kData,
                                     static_cast<UInt64>(indexCount) * 4 <= 0xFFFFFFF0u ? indexCount * 4 : 0xFFFFFFFFu);
    UInt8* vertices = iff.CreateChunk(Util::IffTag("VBUF"), 8 + VertexBufferChunk::kData,
                                      static_cast<UInt64>(vertexCount) * kStride <= 0xFFFFFFF0u ? vertexCount * kStride
                                                                                                : 0xFFFFFFFFu);
    if (head == nullptr || indices == nullptr || vertices == nullptr)
    {
        Util::IffData::FreeChunk(head);
        Util::IffData::FreeChunk(indices);
        Util::IffData::FreeChunk(vertices);
        return false;
    }
    std::memcpy(Util::IffData::GetChunkData(head), kVersion, sizeof(kVersion));
    const Float minimum[3] = {mBoxMin.x, mBoxMin.y, mBoxMin.z};
    const Float maximum[3] = {mBoxMax.x, mBoxMax.y, mBoxMax.z};
    for (UInt32 i = 0; i < 3; ++i)
    {
        PutFloat(head, HeadChunk::kBoxMinimum + 4 * i, minimum[i]);
        PutFloat(head, HeadChunk::kBoxMaximum + 4 * i, maximum[i]);
    }
    iff.AddChunk(head);

    Util::IffData::WriteUInt32(indices, IndexBufferChunk::kMode, GetIndexBufferMode(0));
    Util::IffData::WriteUInt32(indices, IndexBufferChunk::kIndexType, static_cast<UInt32>(GetIndexType(0)));
    Util::IffData::WriteUInt32(indices, IndexBufferChunk::kPrimitiveType, static_cast<UInt32>(GetPrimitiveType(0)));
    Util::IffData::WriteUInt32(indices, IndexBufferChunk::kIndices, indexCount);
    Util::IffData::WriteUInt32(indices, IndexBufferChunk::kDataOffset, IndexBufferChunk::kData);
    if (indexCount != 0)
    {
        std::memcpy(Util::IffData::GetChunkData(indices) + IndexBufferChunk::kData, mIndices.GetItems(),
                    static_cast<UInt64>(indexCount) * 4);
    }
    iff.AddChunk(indices);

    Util::IffData::WriteUInt32(vertices, VertexBufferChunk::kMode, GetVertexBufferMode(0));
    Util::IffData::WriteUInt32(vertices, VertexBufferChunk::kUnread, VertexBufferChunk::kUnreadValue);
    Util::IffData::WriteUInt32(vertices, VertexBufferChunk::kVertices, vertexCount);
    Util::IffData::WriteUInt32(vertices, VertexBufferChunk::kStride, kStride);
    Util::IffData::WriteUInt32(vertices, VertexBufferChunk::kDataOffset, VertexBufferChunk::kData);
    if (vertexCount != 0)
    {
        std::memcpy(Util::IffData::GetChunkData(vertices) + VertexBufferChunk::kData, mVertices.GetItems(),
                    static_cast<UInt64>(vertexCount) * kStride);
    }
    iff.AddChunk(vertices);

    for (UInt32 i = 0; i < GetNumberOfVertexAttributes(0); ++i)
    {
        UInt8* attribute = iff.CreateChunk(Util::IffTag("VATT"), 8 + VertexAttributeChunk::kSize, 0);
        if (attribute == nullptr)
        {
            return false;
        }
        Util::IffData::WriteUInt32(attribute, VertexAttributeChunk::kItem,
                                   static_cast<UInt32>(GetVertexAttributeItem(0, i)));
        Util::IffData::WriteUInt32(attribute, VertexAttributeChunk::kType,
                                   static_cast<UInt32>(GetVertexAttributeType(0, i)));
        Util::IffData::WriteUInt32(attribute, VertexAttributeChunk::kOffset, GetVertexAttributeOffset(0, i));
        iff.AddChunk(attribute);
    }
    return iff.Create(out);
}
} // namespace Vesk::Resource
