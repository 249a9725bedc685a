// Vesk::Video::Constants: the back-end-independent base of a constants object: constant buffers under names, each
// name used once. A predefined buffer is known by its item's name and, where the item has one, its second name; a
// custom one by a name of the renderer's constant-buffer registry. Init acquires the constants signature, made from
// the buffers' signatures, so the buffers are filled and initialised first.
#pragma once

#include "engine/base/array.h"
#include "engine/video/core/object.h"
#include "engine/video/i_constant_buffer.h"

namespace Vesk::Video
{
class Constants : public Object, public IConstants
{
public:
    explicit Constants(IRenderer* renderer);

    VESK_VIDEO_KIND_BASE
    Bool Init() override;
    Bool DeInit() override;

    Bool Enable() override;
    Bool Disable() override;
    Bool ApplyToProgram(IProgram* program) override;
    SInt32 AddCustomConstantBuffer(const String& name, IConstantBuffer* buffer) override;
    SInt32 AddCustomConstantBuffer(UInt32 nameId, IConstantBuffer* buffer) override;
    SInt32 AddPredefinedConstantBuffer(IEnums::ConstantBufferItem item, IConstantBuffer* buffer) override;
    SInt32 AddConstantBuffer(IConstantBuffer* buffer) override;
    Bool RemoveAllConstantBuffers() override;
    SInt32 GetConstantBufferIndex(const String& name) override;
    SInt32 GetConstantBufferIndex(UInt32 nameId) const override;
    SInt32 GetPredefinedConstantBufferIndex(IEnums::ConstantBufferItem item) const override;
    UInt32 GetNumberOfConstantBuffers() const override { return static_cast<UInt32>(mEntries.GetCount()); }
    IEnums::ConstantBufferItem GetConstantBufferItem(UInt32 index) const override;
    UInt32 GetConstantBufferNameId(UInt32 index) const override;
    IConstantBuffer* GetConstantBuffer(UInt32 index) const override;
    Bool IsCompatible(IConstants* other) override;
    UInt32 GetSignatureId() const override { return mSignatureId; }

    const ConstantBufferEntry* GetEntry(UInt32 index) const;

private:
    // A name id and the entry it names.
    struct NamedEntry
    {
        UInt32 mNameId;
        SInt32 mIndex;
    };

    Bool IsNameUsed(UInt32 nameId) const { return GetConstantBufferIndex(nameId) >= 0; }
    SInt32 AddEntry(IConstantBuffer* buffer, IEnums::ConstantBufferItem item, UInt32 nameId);

    Array<ConstantBufferEntry> mEntries;
    // Every name in use, the second names of predefined entries included.
    Array<NamedEntry> mNames;
    UInt32 mSignatureId = 0;
};
} // namespace Vesk::Video
