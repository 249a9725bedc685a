// The registry calls over the registry file.
#include "platform/win32/desktop.h"
#include "platform/win32/registry_store.h"
#include "platform/win32/win_registry.h"
#include "platform/win32/win_system.h"

#include <algorithm>
#include <cstring>

using namespace KesWin32;

namespace
{
std::map<UINT_PTR, std::string> gOpenKeys; // guarded by the store's lock
UINT_PTR gNextKey = 0x1000;

bool BasePath(HKEY key, std::string& path)
{
    switch (reinterpret_cast<ULONG_PTR>(key))
    {
    case 0x80000000u:
        path = "HKEY_CLASSES_ROOT";
        return true;
    case 0x80000001u:
        path = "HKEY_CURRENT_USER";
        return true;
    case 0x80000002u:
        path = "HKEY_LOCAL_MACHINE";
        return true;
    case 0x80000003u:
        path = "HKEY_USERS";
        return true;
    default:
        break;
    }
    auto it = gOpenKeys.find(reinterpret_cast<UINT_PTR>(key));
    if (it == gOpenKeys.end())
    {
        return false;
    }
    path = it->second;
    return true;
}

std::string Join(const std::string& base, LPCSTR subKey)
{
    return subKey != nullptr && *subKey != '\0' ? NormaliseKeyPath(base + "\\" + subKey) : base;
}

HKEY NewHandle(const std::string& path)
{
    gNextKey += 4;
    gOpenKeys[gNextKey] = path;
    return reinterpret_cast<HKEY>(gNextKey);
}

bool IsRoot(const std::string& path)
{
    return path.find('\\') == std::string::npos;
}

// The path of subKey below an open or predefined key; false for a handle that is neither.
bool SubKeyPath(HKEY key, LPCSTR subKey, std::string& path)
{
    std::string base;
    if (!BasePath(key, base))
    {
        return false;
    }
    path = Join(base, subKey);
    return true;
}

// One call's hold on the store: locked for the call, and read from its file first where that was not done yet.
class LoadedStore
{
public:
    LoadedStore() : mLock(mStore.Lock()) { mStore.EnsureLoaded(); }
    RegistryStore* operator->() { return &mStore; }

private:
    RegistryStore& mStore = RegistryStore::Get();
    std::lock_guard<std::mutex> mLock;
};

// The buffer must hold the terminating zero too; the size written back leaves it out.
LONG CopyName(const std::string& found, LPSTR name, LPDWORD nameSize)
{
    if (name == nullptr || nameSize == nullptr || *nameSize <= found.size())
    {
        return ERROR_MORE_DATA;
    }
    std::memcpy(name, found.c_str(), found.size() + 1);
    *nameSize = static_cast<DWORD>(found.size());
    return ERROR_SUCCESS;
}

// Without a buffer only the size is asked for; a short buffer gets the size it needs.
LONG CopyData(const RegistryStore::Value& value, LPBYTE data, LPDWORD size)
{
    if (data != nullptr && size != nullptr)
    {
        if (*size < value.data.size())
        {
            *size = static_cast<DWORD>(value.data.size());
            return ERROR_MORE_DATA;
        }
        std::copy(value.data.begin(), value.data.end(), data);
    }
    if (size != nullptr)
    {
        *size = static_cast<DWORD>(value.data.size());
    }
    return ERROR_SUCCESS;
}
} // namespace

namespace KesWin32
{
void ReloadRegistry()
{
    RegistryStore& store = RegistryStore::Get();
    std::lock_guard<std::mutex> lock(store.Lock());
    store.Forget();
}
} // namespace KesWin32

LONG RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM, PHKEY result)
{
    LoadedStore store;
    std::string path;
    if (result == nullptr || !SubKeyPath(key, subKey, path))
    {
        return ERROR_INVALID_HANDLE;
    }
    if (!IsRoot(path) && store->FindKey(path) == nullptr)
    {
        return ERROR_FILE_NOT_FOUND;
    }
    *result = NewHandle(path);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES, PHKEY result,
                     LPDWORD disposition)
{
    LoadedStore store;
    std::string path;
    if (result == nullptr || !SubKeyPath(key, subKey, path))
    {
        return ERROR_INVALID_HANDLE;
    }
    const bool existed = IsRoot(path) || store->FindKey(path) != nullptr;
    if (!existed && !RegistryStore::IsValidKeyPath(path))
    {
        return ERROR_INVALID_PARAMETER;
    }
    if (!existed)
    {
        if (store->KeyCount() >= RegistryStore::kMaxKeys)
        {
            return ERROR_NOT_ENOUGH_MEMORY;
        }
        store->CreateKey(path);
        if (!store->Save())
        {
            return ERROR_ACCESS_DENIED;
        }
    }
    if (disposition != nullptr)
    {
        *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    }
    *result = NewHandle(path);
    return ERROR_SUCCESS;
}

LONG RegOpenKeyA(HKEY key, LPCSTR subKey, PHKEY result)
{
    return RegOpenKeyExA(key, subKey, 0, KEY_ALL_ACCESS, result);
}

LONG RegCreateKeyA(HKEY key, LPCSTR subKey, PHKEY result)
{
    return RegCreateKeyExA(key, subKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, result, nullptr);
}

LONG RegCloseKey(HKEY key)
{
    RegistryStore& store = RegistryStore::Get();
    std::lock_guard<std::mutex> lock(store.Lock());
    std::string path;
    if (!BasePath(key, path))
    {
        return ERROR_INVALID_HANDLE;
    }
    gOpenKeys.erase(reinterpret_cast<UINT_PTR>(key));
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    LoadedStore store;
    std::string path;
    if (!BasePath(key, path))
    {
        return ERROR_INVALID_HANDLE;
    }
    if ((data == nullptr && size != 0) || size > RegistryStore::kMaxLine / 4)
    {
        return ERROR_INVALID_PARAMETER;
    }
    RegistryStore::Key& target = store->CreateKey(path);
    RegistryStore::Value value;
    value.name = valueName != nullptr ? valueName : "";
    value.type = type;
    value.data.assign(data, data + size);
    target.values[LowerAscii(value.name)] = value;
    return store->Save() ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD size)
{
    LoadedStore store;
    std::string path;
    if (!BasePath(key, path))
    {
        return ERROR_INVALID_HANDLE;
    }
    RegistryStore::Key* target = store->FindKey(path);
    if (target == nullptr)
    {
        return ERROR_FILE_NOT_FOUND;
    }
    auto it = target->values.find(LowerAscii(valueName != nullptr ? valueName : ""));
    if (it == target->values.end())
    {
        return ERROR_FILE_NOT_FOUND;
    }
    const RegistryStore::Value& value = it->second;
    if (type != nullptr)
    {
        *type = value.type;
    }
    if (data != nullptr && size == nullptr)
    {
        return ERROR_INVALID_PARAMETER;
    }
    return CopyData(value, data, size);
}

LONG RegDeleteValueA(HKEY key, LPCSTR valueName)
{
    LoadedStore store;
    std::string path;
    if (!BasePath(key, path))
    {
        return ERROR_INVALID_HANDLE;
    }
    RegistryStore::Key* target = store->FindKey(path);
    if (target == nullptr || target->values.erase(LowerAscii(valueName != nullptr ? valueName : "")) == 0)
    {
        return ERROR_FILE_NOT_FOUND;
    }
    return store->Save() ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG RegDeleteKeyA(HKEY key, LPCSTR subKey)
{
    LoadedStore store;
    std::string path;
    if (!SubKeyPath(key, subKey, path))
    {
        return ERROR_INVALID_HANDLE;
    }
    if (IsRoot(path) || !store->DeleteKey(path))
    {
        return IsRoot(path) ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND;
    }
    return store->Save() ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPSTR, LPDWORD, LPFILETIME)
{
    LoadedStore store;
    std::string path;
    if (!BasePath(key, path))
    {
        return ERROR_INVALID_HANDLE;
    }
    const std::vector<std::string> names = store->SubKeys(path);
    if (index >= names.size())
    {
        return ERROR_NO_MORE_ITEMS;
    }
    return CopyName(names[index], name, nameSize);
}

LONG RegEnumValueA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPDWORD type, LPBYTE data,
                   LPDWORD dataSize)
{
    LoadedStore store;
    std::string path;
    if (!BasePath(key, path))
    {
        return ERROR_INVALID_HANDLE;
    }
    RegistryStore::Key* target = store->FindKey(path);
    if (target == nullptr || index >= target->values.size())
    {
        return ERROR_NO_MORE_ITEMS;
    }
    auto it = target->values.begin();
    std::advance(it, index);
    const RegistryStore::Value& value = it->second;
    if (const LONG copied = CopyName(value.name, name, nameSize); copied != ERROR_SUCCESS)
    {
        return copied;
    }
    if (type != nullptr)
    {
        *type = value.type;
    }
    return CopyData(value, data, dataSize);
}

LONG RegFlushKey(HKEY)
{
    return ERROR_SUCCESS; // every change is written at once
}
