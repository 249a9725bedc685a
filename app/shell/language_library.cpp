#include "app/shell/language_library.h"

#include <dlfcn.h>
#include <map>
#include <mutex>

namespace
{
struct Loaded
{
    void* handle = nullptr;
    std::map<unsigned, const char*> strings;
};

Loaded* gCurrent = nullptr;

BOOL LoadFromCurrent(UINT id, CString& text)
{
    if (!gCurrent)
    {
        return FALSE;
    }
    auto it = gCurrent->strings.find(id);
    if (it == gCurrent->strings.end())
    {
        return FALSE;
    }
    text = it->second;
    return TRUE;
}
} // namespace

CString CLanguageLibrary::FileName(const CString& language)
{
    if (language.IsEmpty() || language.GetLength() > 8)
    {
        return CString();
    }
    for (int i = 0; i < language.GetLength(); ++i)
    {
        const char c = language[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
        {
            return CString();
        }
    }
    return "KesRes" + language + ".so";
}

void* CLanguageLibrary::Load(const CString& folder, const CString& language)
{
    const CString name = FileName(language);
    if (name.IsEmpty())
    {
        return nullptr;
    }
    const CString path = folder + "/" + name;
    void* handle = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
    {
        return nullptr;
    }
    auto get = reinterpret_cast<KesResGetStringsFn>(::dlsym(handle, "KesResGetStrings"));
    if (!get)
    {
        ::dlclose(handle);
        return nullptr;
    }
    auto* loaded = new Loaded;
    loaded->handle = handle;
    unsigned count = 0;
    const KesResString* table = get(&count);
    for (unsigned i = 0; table && i < count; ++i)
    {
        if (table[i].text)
        {
            loaded->strings[table[i].id] = table[i].text;
        }
    }
    return loaded;
}

void CLanguageLibrary::MakeCurrent(void* library)
{
    gCurrent = static_cast<Loaded*>(library);
    AfxSetStringLoader(&LoadFromCurrent);
}

void CLanguageLibrary::Free(void* library)
{
    auto* loaded = static_cast<Loaded*>(library);
    if (!loaded)
    {
        return;
    }
    if (gCurrent == loaded)
    {
        gCurrent = nullptr;
    }
    ::dlclose(loaded->handle);
    delete loaded;
}
