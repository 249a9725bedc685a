// The object model shared by the Direct3D layers: interface identifiers and the reference-counted interface base.
// Every object a layer call hands out starts with one reference that the caller owns and gives back with Release;
// the last Release deletes the object.
#pragma once

#include "platform/win32/win_types.h"

#include <cstring>

struct GUID
{
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];

    bool operator==(const GUID& other) const { return std::memcmp(this, &other, sizeof(GUID)) == 0; }
};
using IID = GUID;
using REFIID = const IID&;

#define E_NOINTERFACE (static_cast<HRESULT>(0x80004002u))

class IUnknown
{
public:
    virtual HRESULT QueryInterface(REFIID id, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

namespace D3dLayer
{
// The reference count of an interface implementation. QueryInterface answers only the object's own interface.
template <typename Interface> class RefCounted : public Interface
{
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        if (object != nullptr)
        {
            *object = nullptr;
        }
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++mReferences; }
    ULONG Release() override
    {
        const ULONG left = --mReferences;
        if (left == 0)
        {
            delete this;
        }
        return left;
    }

private:
    ULONG mReferences = 1;
};

// Points `slot` at `value`: the new object gains a reference and the old one loses the slot's.
template <typename T> void Rebind(T*& slot, T* value)
{
    if (value != nullptr)
    {
        value->AddRef();
    }
    if (slot != nullptr)
    {
        slot->Release();
    }
    slot = value;
}
} // namespace D3dLayer
