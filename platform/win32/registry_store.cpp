#include "platform/win32/registry_store.h"

#include "platform/win32/desktop.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace KesWin32
{
namespace
{
std::string Escape(const std::string& text)
{
    std::string result;
    for (unsigned char c : text)
    {
        if (c <= 0x20 || c == '%' || c >= 0x7F)
        {
            char hex[4];
            std::snprintf(hex, sizeof(hex), "%%%02X", c);
            result += hex;
        }
        else
        {
            result += static_cast<char>(c);
        }
    }
    return result;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
    {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F')
    {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f')
    {
        return c - 'a' + 10;
    }
    return -1;
}

bool Unescape(const std::string& text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
        {
            return false;
        }
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
        {
            return false;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

bool FromHex(const std::string& text, std::vector<BYTE>& out)
{
    out.clear();
    if (text.size() % 2 != 0)
    {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); i += 2)
    {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
        {
            return false;
        }
        out.push_back(static_cast<BYTE>(high * 16 + low));
    }
    return true;
}

bool MakeFolders(const std::string& path)
{
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    {
        mkdir(path.substr(0, slash).c_str(), 0700);
    }
    return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}
} // namespace

std::string NormaliseKeyPath(const std::string& path)
{
    std::string result;
    for (char c : path)
    {
        const char d = c == '/' ? '\\' : c;
        if (d == '\\' && (result.empty() || result.back() == '\\'))
        {
            continue;
        }
        result += d;
    }
    while (!result.empty() && result.back() == '\\')
    {
        result.pop_back();
    }
    return result;
}

bool RegistryStore::IsValidKeyPath(const std::string& normalPath)
{
    if (normalPath.empty() || normalPath.size() > kMaxKeyPath)
    {
        return false;
    }
    for (std::size_t start = 0; start <= normalPath.size();)
    {
        const std::size_t end = std::min(normalPath.find('\\', start), normalPath.size());
        if (end - start > kMaxKeyName)
        {
            return false;
        }
        start = end + 1;
    }
    return true;
}

RegistryStore& RegistryStore::Get()
{
    static RegistryStore* store = new RegistryStore();
    return *store;
}

std::string RegistryStore::FilePath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config != nullptr && config[0] == '/')
    {
        base = config;
    }
    else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
    {
        base = std::string(home) + "/.config";
    }
    else
    {
        return std::string();
    }
    return base + "/kestrova/registry";
}

void RegistryStore::EnsureLoaded()
{
    if (mLoaded)
    {
        return;
    }
    mLoaded = true;
    mKeys.clear();
    const std::string path = FilePath();
    std::ifstream in(path, std::ios::binary);
    if (in)
    {
        Parse(in);
    }
}

void RegistryStore::Forget()
{
    mLoaded = false;
    mKeys.clear();
}

void RegistryStore::Parse(std::istream& in)
{
    std::string line;
    Key* current = nullptr;
    bool first = true;
    while (in.good())
    {
        // Lines are read in bounded pieces: an over-long line is skipped whole.
        line.clear();
        bool tooLong = false;
        for (int c = in.get(); c != EOF && c != '\n'; c = in.get())
        {
            if (line.size() < kMaxLine)
            {
                line += static_cast<char>(c);
            }
            else
            {
                tooLong = true;
            }
        }
        if (first)
        {
            first = false;
            if (line != "KESREG 1")
            {
                return;
            }
            continue;
        }
        if (tooLong || line.size() < 2 || line[1] != ' ')
        {
            continue;
        }
        if (line[0] == 'K')
        {
            std::string keyPath;
            if (!Unescape(line.substr(2), keyPath) || !IsValidKeyPath(NormaliseKeyPath(keyPath)) ||
                (mKeys.size() >= kMaxKeys && FindKey(keyPath) == nullptr))
            {
                current = nullptr;
                continue;
            }
            current = &CreateKey(keyPath);
        }
        else if (line[0] == 'V' && current != nullptr)
        {
            std::istringstream fields(line.substr(2));
            std::string type;
            std::string name;
            std::string data;
            fields >> type >> name >> data;
            Value value;
            char* end = nullptr;
            const unsigned long number = std::strtoul(type.c_str(), &end, 10);
            if (type.empty() || *end != '\0' || number > 0xFFFF || !Unescape(name == "%" ? "" : name, value.name) ||
                !FromHex(data == "-" ? "" : data, value.data) || current->values.size() >= kMaxKeys)
            {
                continue;
            }
            value.type = static_cast<DWORD>(number);
            current->values[LowerAscii(value.name)] = value;
        }
    }
}

std::string RegistryStore::Serialise() const
{
    std::string out = "KESREG 1\n";
    for (const auto& entry : mKeys)
    {
        out += "K " + Escape(entry.second.path) + "\n";
        for (const auto& value : entry.second.values)
        {
            std::string hex;
            for (BYTE b : value.second.data)
            {
                char pair[3];
                std::snprintf(pair, sizeof(pair), "%02X", b);
                hex += pair;
            }
            out += "V " + std::to_string(value.second.type) + " " +
                   (value.second.name.empty() ? "%" : Escape(value.second.name)) + " " + (hex.empty() ? "-" : hex) +
                   "\n";
        }
    }
    return out;
}

RegistryStore::Key* RegistryStore::FindKey(const std::string& path)
{
    auto it = mKeys.find(LowerAscii(NormaliseKeyPath(path)));
    return it == mKeys.end() ? nullptr : &it->second;
}

RegistryStore::Key& RegistryStore::CreateKey(const std::string& path)
{
    const std::string normal = NormaliseKeyPath(path);
    // Parents exist whenever a child does, so enumeration sees every level.
    for (std::size_t slash = normal.find('\\'); slash != std::string::npos; slash = normal.find('\\', slash + 1))
    {
        const std::string parent = normal.substr(0, slash);
        Key& key = mKeys[LowerAscii(parent)];
        if (key.path.empty())
        {
            key.path = parent;
        }
    }
    Key& key = mKeys[LowerAscii(normal)];
    if (key.path.empty())
    {
        key.path = normal;
    }
    return key;
}

bool RegistryStore::DeleteKey(const std::string& path)
{
    const std::string lower = LowerAscii(NormaliseKeyPath(path));
    auto it = mKeys.find(lower);
    if (it == mKeys.end())
    {
        return false;
    }
    const std::string prefix = lower + "\\";
    for (auto sub = mKeys.begin(); sub != mKeys.end();)
    {
        sub = sub->first == lower || sub->first.compare(0, prefix.size(), prefix) == 0 ? mKeys.erase(sub) : ++sub;
    }
    return true;
}

std::vector<std::string> RegistryStore::SubKeys(const std::string& path)
{
    const std::string prefix = LowerAscii(NormaliseKeyPath(path)) + "\\";
    std::vector<std::string> names;
    for (const auto& entry : mKeys)
    {
        if (entry.first.compare(0, prefix.size(), prefix) == 0 &&
            entry.first.find('\\', prefix.size()) == std::string::npos)
        {
            names.push_back(entry.second.path.substr(prefix.size()));
        }
    }
    return names;
}

bool RegistryStore::Save()
{
    const std::string path = FilePath();
    if (path.empty())
    {
        return false;
    }
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!MakeFolders(folder))
    {
        return false;
    }
    // Written beside the old file and renamed over it, so a crash never leaves half a registry.
    const std::string temp = path + ".tmp";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
    {
        return false;
    }
    const std::string content = Serialise();
    bool ok = true;
    for (std::size_t done = 0; ok && done < content.size();)
    {
        const ssize_t put = write(fd, content.data() + done, content.size() - done);
        ok = put > 0;
        done += put > 0 ? static_cast<std::size_t>(put) : 0;
    }
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok || rename(temp.c_str(), path.c_str()) != 0)
    {
        unlink(temp.c_str());
        return false;
    }
    return true;
}
} // namespace KesWin32
