// Vesk::Resource::Archive: a block of bytes carried compressed (zlib) and optionally scrambled in a package.
// FileArchive takes any file unchanged and writes the "BNAR" native form; NativeArchive reads that form and inflates
// on first use. Both hand the bytes out with a use count. The scrambler is a light obfuscation, not encryption;
// its constants come from a process-wide setting whose defaults are the built-in values.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/resource/i_kinds.h"
#include "engine/resource/object.h"

namespace Vesk::Resource
{
struct ScramblerSettings
{
    UInt32 start = 3;
    UInt32 stride = 7;
    UInt8 initialKey = 0x5A;
    UInt8 keyStep = 0x3D;
};

class Archive : public Object, public IArchive
{
public:
    Archive(const IObjectFactory* factory, const String& id, const ConstData& data, IEnums::FileType fileType,
            IEnums::FileCategory category, const String& fileName);
    static const ObjectClassInfo& GetStaticClassInfo();
    static void SetScramblerSettings(const ScramblerSettings& settings);
    static ScramblerSettings GetScramblerSettings();

    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(IObject, Object);
    IEnums::ResourceType GetType() const override { return IEnums::ResourceType::ARCHIVE; }
    Bool GetParameters(IAttributes* attributes) const override;
    Bool ReadParameters(const IAttributes* attributes, Bool& rejected) override;
    // XORs the bytes from the start position at every stride with a key that grows by the step; its own inverse.
    virtual void Scramble(Data& data) const;
    Bool IsScrambled() const { return mScramble; }

protected:
    // The creation attribute's name, from the kind's attribute table.
    static const String& ParameterName(SInt32 id);

    Bool mScramble;
};

class FileArchive : public Archive
{
public:
    using Archive::Archive;
    ~FileArchive() override;
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    Bool CreateBinary(Data& out) const override;
    const ConstData& GetData() const override;
    Bool ReleaseData() const override;

private:
    mutable UInt32 mUseCount = 0;
};

class NativeArchive : public Archive
{
public:
    using Archive::Archive;
    ~NativeArchive() override;
    VESK_RESOURCE_READ_KIND(GetObjectInfo)
    Bool CreateBinary(Data& out) const override;
    const ConstData& GetData() const override;
    Bool ReleaseData() const override;

private:
    ConstData mPayload;
    mutable Data mInflated;
    mutable UInt32 mUseCount = 0;
};

} // namespace Vesk::Resource

namespace Vesk::Util
{
// A UInt32 size prefix, then one zlib stream (compress2 at the given level).
Bool CompressData(const ConstData& in, Data& out);
Bool CompressData(const ConstData& in, Data& out, SInt32 level);
// The inverse; a size prefix beyond the limit is refused before anything is allocated.
Bool UncompressData(const ConstData& in, Data& out);
} // namespace Vesk::Util
