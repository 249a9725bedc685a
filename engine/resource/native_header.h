// The opening steps shared by the native readers: open the chunk file of the kind's type, take the HEAD chunk at the
// first position and compare its four-character version.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/result.h"
#include "engine/base/types.h"
#include "engine/resource/iff_stream.h"

#include <span>

namespace Vesk::Resource
{
enum class NativeHeader
{
    NOT_MINE,
    MISSING_HEAD,
    UNSUPPORTED_VERSION,
    ACCEPTED,
};

// The versions a native kind reads, each the four characters its HEAD chunk begins with: most kinds read one; a kind
// that reads several lists them, and the index of the one a file names tells the reader which layout it has.
class NativeVersions
{
public:
    // Implicit, so that a kind of one version passes it as it is.
    NativeVersions(const Char* version) : mSingle(version) {}
    template <size_t N> NativeVersions(const Char* const (&versions)[N]) : mList(versions) {}

    // The index of the version the head begins with; -1 for none.
    SInt32 Find(const Util::IffChunk& head) const;

private:
    const Char* mSingle = nullptr;
    std::span<const Char* const> mList;
};

// head receives the checked view of the HEAD chunk when there is one; version, when given, the index of the version
// it names (when ACCEPTED).
NativeHeader OpenNativeHeader(Util::IffStream& stream, NativeVersions versions, Util::IffChunk& head,
                              UInt32* version = nullptr);
// True for ACCEPTED; false without a message for NOT_MINE; for MISSING_HEAD ("Missing header chunk.") and
// UNSUPPORTED_VERSION ("Unsupported resource version.") false with the result set.
Bool AcceptNativeHeader(NativeHeader header, Result& result);
// The opening of a native reader's Create. The data stays the caller's (dataReleasable true) until a resource keeps
// it. False without a message when typeTaken is false (the kind does not take the requested type); otherwise what
// AcceptNativeHeader answers for the header.
Bool OpenNativeFile(Bool typeTaken, Util::IffStream& stream, NativeVersions versions, Util::IffChunk& head,
                    Bool& dataReleasable, Result& result);
// Walks the chunks after the current one for the one chunk of the tag: found is its view (an invalid view when there
// is none); false when a second one follows.
Bool FindOnlyChunk(Util::IffStream& stream, UInt32 tag, Util::IffChunk& found);
// The probe of a native kind: whether the bytes are a chunk file of that type with a HEAD chunk of the version;
// reports the kind and file type VESK when the type matches, and sets the flags it can.
Bool ProbeNativeFile(const ConstData& data, UInt32 type, NativeVersions versions, IEnums::ResourceType kind,
                     IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* headerFound,
                     Bool* versionSupported);

// Defines Class::GetObjectInfo of a native kind whose probe is ProbeNativeFile alone, for the requested types Base
// takes: the chunk file type Tag (four letters) of the Versions (NativeVersions) holding a resource of the type Kind.
#define VESK_RESOURCE_NATIVE_PROBE(Class, Base, Tag, Versions, Kind)                                                   \
    Bool Class::GetObjectInfo(const ConstData& data, IEnums::ResourceType type, const String&,                         \
                              IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* headerFound,       \
                              Bool* versionSupported)                                                                  \
    {                                                                                                                  \
        return Base::IsTypeCompatible(type) &&                                                                         \
               ProbeNativeFile(data, Util::IffTag(Tag), Versions, IEnums::ResourceType::Kind, resourceType, fileType,  \
                               headerFound, versionSupported);                                                         \
    }
} // namespace Vesk::Resource
