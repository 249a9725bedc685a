#include "engine/video/core/constants.h"

#include "engine/base/enum_items.h"
#include "engine/video/core/state.h"
#include "engine/video/i_renderer.h"

namespace Vesk::Video
{
Constants::Constants(IRenderer* renderer) : Object(renderer) {}

VESK_VIDEO_KIND_BASE_RECORD(Constants)

void Constants::ResetToDefaults() {}

Bool Constants::Init()
{
    if (IsInitialized())
    {
        return true;
    }
    return InitWithSignature(this, mSignatureId, &IRenderer::AcquireConstantsSignature,
                             &IRenderer::ReleaseConstantsSignature);
}

Bool Constants::DeInit()
{
    return DeInitWithSignature(this, mSignatureId, &IRenderer::ReleaseConstantsSignature);
}

Bool Constants::Enable()
{
    if (State* state = GetState(); state != nullptr)
    {
        state->mPreviousConstants = state->mCurrentConstants;
        state->mCurrentConstants = this;
    }
    return true;
}

Bool Constants::Disable()
{
    if (State* state = GetState(); state != nullptr)
    {
        state->mPreviousConstants = state->mCurrentConstants;
        state->mCurrentConstants = nullptr;
    }
    return true;
}

Bool Constants::ApplyToProgram(IProgram* program)
{
    for (const ConstantBufferEntry& entry : mEntries)
    {
        if (!entry.mBuffer->ApplyToProgram(program, entry.mNameId, &entry))
        {
            return false;
        }
    }
    return true;
}

SInt32 Constants::AddEntry(IConstantBuffer* buffer, IEnums::ConstantBufferItem item, UInt32 nameId)
{
    const SInt32 index = mEntries.GetCount();
    ConstantBufferEntry entry;
    entry.mBuffer = buffer;
    entry.mItem = item;
    entry.mNameId = nameId;
    mEntries.Add(entry);
    mNames.Add(NamedEntry{nameId, index});
    return index;
}

SInt32 Constants::AddCustomConstantBuffer(const String& name, IConstantBuffer* buffer)
{
    return AddCustomConstantBuffer(GetRenderer()->GetConstantBufferNameId(name), buffer);
}

SInt32 Constants::AddCustomConstantBuffer(UInt32 nameId, IConstantBuffer* buffer)
{
    if (buffer == nullptr || IsNameUsed(nameId))
    {
        return -1;
    }
    return AddEntry(buffer, IEnums::ConstantBufferItem::CUSTOM, nameId);
}

SInt32 Constants::AddPredefinedConstantBuffer(IEnums::ConstantBufferItem item, IConstantBuffer* buffer)
{
    const Char* name = IEnums::GetConstantBufferItemName(item);
    if (buffer == nullptr || name == nullptr || item == IEnums::ConstantBufferItem::CUSTOM)
    {
        return -1;
    }
    const UInt32 nameId = GetRenderer()->GetConstantBufferNameId(String(name));
    if (IsNameUsed(nameId))
    {
        return -1;
    }
    const Char* secondName = IEnums::GetConstantBufferItemArrayName(item);
    const Bool hasSecond = secondName != nullptr;
    const UInt32 secondId = hasSecond ? GetRenderer()->GetConstantBufferNameId(String(secondName)) : 0;
    if (hasSecond && IsNameUsed(secondId))
    {
        return -1;
    }
    const SInt32 index = AddEntry(buffer, item, nameId);
    if (hasSecond)
    {
        mNames.Add(NamedEntry{secondId, index});
    }
    return index;
}

SInt32 Constants::AddConstantBuffer(IConstantBuffer* buffer)
{
    return AddPredefinedConstantBuffer(IEnums::ConstantBufferItem::DEFAULT, buffer);
}

Bool Constants::RemoveAllConstantBuffers()
{
    mEntries.Empty();
    mNames.Empty();
    return true;
}

SInt32 Constants::GetConstantBufferIndex(const String& name)
{
    return GetConstantBufferIndex(GetRenderer()->GetConstantBufferNameId(name));
}

SInt32 Constants::GetConstantBufferIndex(UInt32 nameId) const
{
    for (const NamedEntry& named : mNames)
    {
        if (named.mNameId == nameId)
        {
            return named.mIndex;
        }
    }
    return -1;
}

SInt32 Constants::GetPredefinedConstantBufferIndex(IEnums::ConstantBufferItem item) const
{
    if (item == IEnums::ConstantBufferItem::CUSTOM)
    {
        return -1;
    }
    for (SInt32 i = 0; i < mEntries.GetCount(); ++i)
    {
        if (mEntries[i].mItem == item)
        {
            return i;
        }
    }
    return -1;
}

const ConstantBufferEntry* Constants::GetEntry(UInt32 index) const
{
    return index < GetNumberOfConstantBuffers() ? &mEntries[static_cast<SInt32>(index)] : nullptr;
}

IEnums::ConstantBufferItem Constants::GetConstantBufferItem(UInt32 index) const
{
    const ConstantBufferEntry* entry = GetEntry(index);
    return entry != nullptr ? entry->mItem : IEnums::ConstantBufferItem::CUSTOM;
}

UInt32 Constants::GetConstantBufferNameId(UInt32 index) const
{
    const ConstantBufferEntry* entry = GetEntry(index);
    return entry != nullptr ? entry->mNameId : 0;
}

IConstantBuffer* Constants::GetConstantBuffer(UInt32 index) const
{
    const ConstantBufferEntry* entry = GetEntry(index);
    return entry != nullptr ? entry->mBuffer : nullptr;
}

Bool Constants::IsCompatible(IConstants* other)
{
    if (other == nullptr || other->GetNumberOfConstantBuffers() != GetNumberOfConstantBuffers())
    {
        return false;
    }
    for (UInt32 i = 0; i < GetNumberOfConstantBuffers(); ++i)
    {
        if (!GetConstantBuffer(i)->IsCompatible(other->GetConstantBuffer(i)))
        {
            return false;
        }
    }
    return true;
}
} // namespace Vesk::Video
