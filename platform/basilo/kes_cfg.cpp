#include "platform/basilo/kes_cfg.h"

#include "platform/basilo/directories.h"
#include "platform/mfc/win_app.h"
#include "platform/plog/log.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

CKesCfg KesCfg;

namespace
{
constexpr const char* kRoot = "KesConfig";
constexpr const char* kCredentialsRoot = "KesCredentials";
constexpr const char* kSecretSection = "Speichern";
constexpr const char* kProxyUserKey = "ProxyUser";
constexpr const char* kProxyPasswordKey = "ProxyPassword";

// Default colours of the 16 vehicles and of the palette.
constexpr COLORREF kDefaultFzgFarben[CKesCfg::kFzgFarben] = {
    0x000000FF, 0x00FF0000, 0x00008000, 0x0000A5FF, 0x00800080, 0x00808000, 0x00000080, 0x00FF00FF,
    0x00008080, 0x00800000, 0x0000FF00, 0x00C0C000, 0x004080FF, 0x00804000, 0x00FF8080, 0x00404040,
};
constexpr COLORREF kDefaultPalette[CKesCfg::kPalette] = {
    0x00000000, 0x00FFFFFF, 0x000000FF, 0x0000FF00, 0x00FF0000, 0x0000FFFF, 0x00FF00FF, 0x00FFFF00, 0x00000080,
    0x00008000, 0x00800000, 0x00008080, 0x00800080, 0x00808000, 0x00C0C0C0, 0x00808080, 0x004080FF, 0x0080FF80,
    0x00FF8080, 0x0080FFFF, 0x00FF80FF, 0x00FFFF80, 0x00004080, 0x00408000, 0x00800040, 0x00404040, 0x00E0E0E0,
    0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF,
};

constexpr COLORREF kDefaultFeldfarben[CKesCfg::kFeldfarben] = {0x00FFFFFF, 0x00000000, 0x00E0E0E0, 0x00000000};

using MemberPtr = std::variant<double*, int*, bool*, CString*, COLORREF*>;

struct Entry
{
    const char* section;
    std::string key;
    MemberPtr member;
};

std::vector<Entry> Entries(CKesCfg& cfg)
{
    // Built in place at its final size: the table is made for every read and write of the settings.
#define KES_CFG_COUNT(type, member, key, section, value) +1
    constexpr size_t kNamedKeys = 0 KES_CFG_KEYS(KES_CFG_COUNT);
#undef KES_CFG_COUNT
    std::vector<Entry> entries;
    entries.reserve(kNamedKeys + CKesCfg::kFzgFarben + (CKesCfg::kPalette - CKesCfg::kPaletteGespeichertAb) +
                    CKesCfg::kFeldfarben);
#define KES_CFG_ENTRY(type, member, key, section, value) entries.push_back({section, key, MemberPtr(&cfg.m##member)});
    KES_CFG_KEYS(KES_CFG_ENTRY)
#undef KES_CFG_ENTRY
    for (int n = 0; n < CKesCfg::kFzgFarben; ++n)
    {
        entries.push_back({"Farben", "Fzg_Farben_" + std::to_string(n), MemberPtr(&cfg.mFzgFarben[n])});
    }
    for (int n = CKesCfg::kPaletteGespeichertAb; n < CKesCfg::kPalette; ++n)
    {
        entries.push_back({"Zusatz_Farben", "Palette_Farben_" + std::to_string(n), MemberPtr(&cfg.mPalette[n])});
    }
    for (int n = 0; n < CKesCfg::kFeldfarben; ++n)
    {
        entries.push_back({"Zusatz_Farben", "Feldfarben_" + std::to_string(n), MemberPtr(&cfg.mFeldfarben[n])});
    }
    return entries;
}

const Entry* FindEntry(const std::vector<Entry>& entries, const char* section, const char* key)
{
    for (const Entry& entry : entries)
    {
        if (std::strcmp(entry.section, section) == 0 && entry.key == key)
        {
            return &entry;
        }
    }
    return nullptr;
}

// Numbers in the file are locale-independent.
std::string FormatDouble(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

template <class T> bool ParseNumber(const std::string& text, T& value)
{
    T parsed{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, parsed);
    if (result.ec != std::errc() || result.ptr != end)
    {
        return false;
    }
    value = parsed;
    return true;
}

std::string FormatMember(const MemberPtr& member)
{
    struct Formatter
    {
        std::string operator()(double* p) const { return FormatDouble(*p); }
        std::string operator()(int* p) const { return std::to_string(*p); }
        std::string operator()(bool* p) const { return *p ? "1" : "0"; }
        std::string operator()(CString* p) const { return p->GetString(); }
        std::string operator()(COLORREF* p) const { return std::to_string(*p); }
    };
    return std::visit(Formatter{}, member);
}

bool ParseMember(const MemberPtr& member, const std::string& text)
{
    struct Parser
    {
        const std::string& text;
        bool operator()(double* p) const { return ParseNumber(text, *p); }
        bool operator()(int* p) const { return ParseNumber(text, *p); }
        bool operator()(bool* p) const
        {
            int v = 0;
            if (!ParseNumber(text, v))
            {
                return false;
            }
            *p = v != 0;
            return true;
        }
        bool operator()(CString* p) const
        {
            *p = text.c_str();
            return true;
        }
        bool operator()(COLORREF* p) const { return ParseNumber(text, *p); }
    };
    return std::visit(Parser{text}, member);
}

enum class LoadResult
{
    Missing,
    Broken,
    Loaded,
};

// Whether the parsed document holds settings under `root`; the error record names where they came from.
LoadResult CheckLoaded(const pugi::xml_parse_result& result, const pugi::xml_document& doc, const char* root,
                       const char* source)
{
    if (!result || doc.child(root).empty())
    {
        PLOG_ERROR_("CKesCfg::ReadConfig")
            << "Settings file " << source << " could not be read: " << result.description();
        return LoadResult::Broken;
    }
    return LoadResult::Loaded;
}

LoadResult LoadXml(const CString& path, pugi::xml_document& doc, const char* root)
{
    struct stat info
    {
    };
    if (::stat(path.GetString(), &info) != 0)
    {
        return LoadResult::Missing;
    }
    return CheckLoaded(doc.load_file(path.GetString()), doc, root, path.GetString());
}

// Writes the whole text into a new file beside `path` and moves it over `path`, so that a crash never leaves a
// half-written settings file; `mode` is applied to the new file before any byte is written.
bool WriteFileAtomically(const CString& path, const std::string& text, mode_t mode)
{
    const std::string target = path.GetString();
    const std::string temp = target + ".tmp";
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
    {
        return false;
    }
    bool ok = ::fchmod(fd, mode) == 0;
    size_t written = 0;
    while (ok && written < text.size())
    {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        ok = n > 0;
        written += ok ? static_cast<size_t>(n) : 0;
    }
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
    {
        ::unlink(temp.c_str());
    }
    return ok;
}

bool SaveXml(const pugi::xml_document& doc, const CString& path, mode_t mode)
{
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return WriteFileAtomically(path, out.str(), mode);
}

pugi::xml_node Child(pugi::xml_node parent, const char* name)
{
    pugi::xml_node node = parent.child(name);
    return node ? node : parent.append_child(name);
}

void SetText(pugi::xml_node parent, const char* section, const char* key, const std::string& text)
{
    Child(Child(parent, section), key).text().set(text.c_str());
}
} // namespace

CKesCfg::CKesCfg()
{
    ResetToDefaults();
}

void CKesCfg::ResetToDefaults()
{
#define KES_CFG_DEFAULT(type, member, key, section, value) m##member = value;
    KES_CFG_KEYS(KES_CFG_DEFAULT)
#undef KES_CFG_DEFAULT
    mProxyUser.Empty();
    mProxyPassword.Empty();
    std::copy(std::begin(kDefaultFzgFarben), std::end(kDefaultFzgFarben), std::begin(mFzgFarben));
    std::copy(std::begin(kDefaultPalette), std::end(kDefaultPalette), std::begin(mPalette));
    std::copy(std::begin(kDefaultFeldfarben), std::end(kDefaultFeldfarben), std::begin(mFeldfarben));
}

void CKesCfg::FillPrinterPageSize(int bLandscape)
{
    constexpr double kA4Short = 210.0;
    constexpr double kA4Long = 297.0;
    mDruckSeiteBreite = bLandscape ? kA4Long : kA4Short;
    mDruckSeiteHoehe = bLandscape ? kA4Short : kA4Long;
}

CString CKesCfg::GetConfigPath()
{
    return GetSettingsDirectory() + "/KesConfig.xml";
}

CString CKesCfg::GetCredentialsPath()
{
    return GetSettingsDirectory() + "/KesCredentials.xml";
}

CString CKesCfg::GetUser() const
{
    if (!mBenutzer.IsEmpty())
    {
        return mBenutzer;
    }
    const char* login = std::getenv("USER");
    return CString(login != nullptr ? login : "");
}

bool CKesCfg::IsSecret(const char* section, const char* key) const
{
    return std::strcmp(section, kSecretSection) == 0 &&
           (std::strcmp(key, kProxyUserKey) == 0 || std::strcmp(key, kProxyPasswordKey) == 0);
}

void CKesCfg::ReadCredentials()
{
    pugi::xml_document doc;
    if (LoadXml(GetCredentialsPath(), doc, kCredentialsRoot) != LoadResult::Loaded)
    {
        return;
    }
    const pugi::xml_node root = doc.child(kCredentialsRoot);
    mProxyUser = root.child(kProxyUserKey).text().get();
    mProxyPassword = root.child(kProxyPasswordKey).text().get();
}

BOOL CKesCfg::WriteCredentials() const
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(kCredentialsRoot);
    root.append_child(kProxyUserKey).text().set(mProxyUser.GetString());
    root.append_child(kProxyPasswordKey).text().set(mProxyPassword.GetString());
    if (!SaveXml(doc, GetCredentialsPath(), S_IRUSR | S_IWUSR))
    {
        PLOG_ERROR_("CKesCfg::WriteCredentials")
            << "Could not write the credentials file " << GetCredentialsPath().GetString();
        return FALSE;
    }
    return TRUE;
}

namespace
{
// Takes every known key of the settings under `root` into the members.
void ReadKeys(CKesCfg& cfg, pugi::xml_node root)
{
    for (const Entry& entry : Entries(cfg))
    {
        const pugi::xml_node node = root.child(entry.section).child(entry.key.c_str());
        if (node && !ParseMember(entry.member, node.text().get()))
        {
            PLOG_WARNING_("CKesCfg::ReadConfig")
                << "Setting " << entry.section << "/" << entry.key << " has an unreadable value; the default is used.";
        }
    }
}

// Sets every known key of the members into the settings under `root`; a settings file holds no secrets.
void WriteKeys(CKesCfg& cfg, pugi::xml_node root)
{
    for (const Entry& entry : Entries(cfg))
    {
        SetText(root, entry.section, entry.key.c_str(), FormatMember(entry.member));
    }
    pugi::xml_node secrets = root.child(kSecretSection);
    secrets.remove_child(kProxyUserKey);
    secrets.remove_child(kProxyPasswordKey);
}

// Takes the secrets found in the settings under `root` out of them into the members; true when there were any.
bool TakeSecrets(pugi::xml_node root, CString& user, CString& password)
{
    pugi::xml_node secrets = root.child(kSecretSection);
    const pugi::xml_node userNode = secrets.child(kProxyUserKey);
    const pugi::xml_node passwordNode = secrets.child(kProxyPasswordKey);
    if (userNode)
    {
        user = userNode.text().get();
        secrets.remove_child(userNode);
    }
    if (passwordNode)
    {
        password = passwordNode.text().get();
        secrets.remove_child(passwordNode);
    }
    return userNode || passwordNode;
}
} // namespace

BOOL CKesCfg::ReadConfig(int /*a*/, int /*b*/, bool /*shift*/)
{
    ResetToDefaults();
    ReadCredentials();
    pugi::xml_document doc;
    const LoadResult loaded = LoadXml(GetConfigPath(), doc, kRoot);
    if (loaded != LoadResult::Loaded)
    {
        return loaded == LoadResult::Missing ? TRUE : FALSE;
    }
    pugi::xml_node root = doc.child(kRoot);
    ReadKeys(*this, root);

    // Secrets found in the settings file are moved out of it.
    if (TakeSecrets(root, mProxyUser, mProxyPassword))
    {
        if (WriteCredentials() && SaveXml(doc, GetConfigPath(), 0644))
        {
            PLOG_INFO_("CKesCfg::ReadConfig")
                << "Proxy credentials moved from the settings file into " << GetCredentialsPath().GetString();
        }
    }
    return TRUE;
}

BOOL CKesCfg::ReadConfigFrom(const void* data, size_t size)
{
    ResetToDefaults();
    pugi::xml_document doc;
    if (CheckLoaded(doc.load_buffer(data, size), doc, kRoot, "in memory") != LoadResult::Loaded)
    {
        return FALSE;
    }
    pugi::xml_node root = doc.child(kRoot);
    ReadKeys(*this, root);
    TakeSecrets(root, mProxyUser, mProxyPassword);
    return TRUE;
}

std::string CKesCfg::GetConfigText()
{
    pugi::xml_document doc;
    WriteKeys(*this, doc.append_child(kRoot));
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

BOOL CKesCfg::WriteConfig()
{
    pugi::xml_document doc;
    if (LoadXml(GetConfigPath(), doc, kRoot) != LoadResult::Loaded)
    {
        doc.reset();
        doc.append_child(kRoot);
    }
    WriteKeys(*this, doc.child(kRoot));
    BOOL ok = SaveXml(doc, GetConfigPath(), 0644) ? TRUE : FALSE;
    if (!ok)
    {
        PLOG_ERROR_("CKesCfg::WriteConfig") << "Could not write the settings file " << GetConfigPath().GetString();
    }
    struct stat info
    {
    };
    if (!mProxyUser.IsEmpty() || !mProxyPassword.IsEmpty() || ::stat(GetCredentialsPath().GetString(), &info) == 0)
    {
        ok = WriteCredentials() && ok;
    }
    return ok;
}

BOOL CKesCfg::StoreValue(const char* section, const char* key, const std::string& text)
{
    if (section == nullptr || key == nullptr || *section == '\0' || *key == '\0')
    {
        return FALSE;
    }
    if (IsSecret(section, key))
    {
        (std::strcmp(key, kProxyUserKey) == 0 ? mProxyUser : mProxyPassword) = text.c_str();
        return WriteCredentials();
    }
    const std::vector<Entry> entries = Entries(*this);
    if (const Entry* entry = FindEntry(entries, section, key))
    {
        ParseMember(entry->member, text);
    }
    pugi::xml_document doc;
    const LoadResult loaded = LoadXml(GetConfigPath(), doc, kRoot);
    if (loaded == LoadResult::Broken)
    {
        return FALSE; // do not overwrite a file we cannot read with a file of one key
    }
    if (loaded == LoadResult::Missing)
    {
        doc.append_child(kRoot);
    }
    pugi::xml_node root = doc.child(kRoot);
    // Element names must be valid XML names; keys are fixed words of the program.
    SetText(root, section, key, text);
    if (!SaveXml(doc, GetConfigPath(), 0644))
    {
        PLOG_ERROR_("CKesCfg::ChangeVariablen") << "Could not store " << section << "/" << key;
        return FALSE;
    }
    return TRUE;
}

BOOL CKesCfg::ChangeVariablen(const char* section, const char* key, const char* value)
{
    return StoreValue(section, key, value != nullptr ? value : "");
}

BOOL CKesCfg::ChangeVariablen(const char* section, const char* key, int value)
{
    return StoreValue(section, key, std::to_string(value));
}

BOOL CKesCfg::ChangeVariablen(const char* section, const char* key, bool value)
{
    return StoreValue(section, key, value ? "1" : "0");
}

BOOL CKesCfg::ChangeVariablen(const char* section, const char* key, COLORREF value)
{
    return StoreValue(section, key, std::to_string(value));
}

BOOL CKesCfg::ChangeVariablen(const char* section, const char* key, double value)
{
    return StoreValue(section, key, FormatDouble(value));
}

void CKesCfg::ShowHtmlMainHelp(int topic, int command) const
{
    if (CWinApp* app = AfxGetApp())
    {
        app->HtmlHelp(static_cast<DWORD_PTR>(topic), static_cast<UINT>(command));
    }
}

void CKesCfg::DestroyHelp() const
{
    constexpr UINT kCloseAll = 0x0012; // the help system's "close all" command
    if (CWinApp* app = AfxGetApp())
    {
        app->HtmlHelp(0, kCloseAll);
    }
}
