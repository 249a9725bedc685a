#include "app/dialogs/update_check.h"

#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/ui_helpers.h"
#include "platform/mfc/afx.h"
#include "platform/plog/log.h"
#include "platform/win32/win_internet.h"
#include "platform/win32/win_process.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace KesUpdate
{
namespace
{
constexpr const char* kBuildDate = "Nov  3 2023";
constexpr const char* kUserAgent = "AutoUpdater/1.0";
constexpr int kWeekSeconds = 604800;

CString LoadedText(unsigned id, const char* fallback)
{
    CString text = LoadStringA(id);
    return text.IsEmpty() ? CString(fallback) : text;
}

void TellNoConnection()
{
    AfxMessageBox(LoadedText(kIdNoConnection, "Keine Verbindung mit dem Internet m\xC3\xB6glich"), MB_OK);
}

void OpenPage(const std::string& page, const char* tag)
{
    PLOG_VERBOSE_(tag) << "Opening " << page << " in the browser.";
    const auto result =
        reinterpret_cast<UINT_PTR>(::ShellExecuteA(nullptr, "open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32)
    {
        PLOG_ERROR_(tag) << "Could not open " << page << " in the browser. Result: " << result;
    }
}

// Host and path of an absolute address ("https://host:port/path").
bool SplitAddress(const std::string& address, std::string& host, std::string& path)
{
    const size_t scheme = address.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t slash = address.find('/', start);
    host = address.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    path = slash == std::string::npos ? "/" : address.substr(slash);
    return !host.empty();
}
} // namespace

UpdateSite& Site()
{
    static UpdateSite site = []
    {
        UpdateSite configured;
        if (const char* host = std::getenv("KES_UPDATE_HOST"))
        {
            configured.host = host;
        }
        return configured;
    }();
    return site;
}

CString DownloadPath()
{
    CString folder = GetTempDirectory();
    if (!folder.IsEmpty() && folder.Right(1) != "/" && folder.Right(1) != "\\")
    {
        folder += "/";
    }
    return folder + kDownloadFile;
}

void CheckForUpdateWeekly()
{
    CheckForUpdateWeekly(static_cast<long long>(std::time(nullptr)));
}

void CheckForUpdateWeekly(long long nowSeconds)
{
    if (KesCfg.mAutoUpdate == 0)
    {
        return;
    }
    if (Site().host.empty())
    {
        PLOG_INFO_("CheckForUpdateWeekly") << "No update host is configured; the weekly check is skipped.";
        return;
    }
    // "LastCheck" is a 32-bit number of seconds, which runs past its largest value in 2038: the time since the last
    // check is taken modulo 2^32, so that the week is still counted across that turn (until 2106).
    const auto now = static_cast<std::uint32_t>(nowSeconds);
    const std::uint32_t elapsed = now - static_cast<std::uint32_t>(KesCfg.mLastCheck);
    if (elapsed > static_cast<std::uint32_t>(kWeekSeconds))
    {
        KesCfg.ChangeVariablen("Allgemein", "LastCheck", static_cast<int>(now));
        UpdateVersion(false);
    }
}

ProxySettings GetUpdateProxySettings()
{
    ProxySettings settings;
    if (KesCfg.mUseProxy)
    {
        settings.proxy = KesCfg.mProxyAddress + ":" + KesCfg.mProxyport;
    }
    if (KesCfg.mUseProxyPassword)
    {
        settings.user = KesCfg.mProxyUser;
        settings.password = KesCfg.mProxyPassword;
    }
    return settings;
}

bool DownloadUpdateFile(const std::string& host, const std::string& path, const ProxySettings& proxy)
{
    FILE* file = std::fopen(AfxPosixPath(DownloadPath()), "w+b");
    if (!file)
    {
        PLOG_ERROR_("DownloadUpdateFile") << "Could not create " << DownloadPath().GetString();
        return false;
    }
    if (host.empty())
    {
        PLOG_ERROR_("DownloadUpdateFile") << "No update host is configured.";
        TellNoConnection();
        std::fclose(file);
        return false;
    }
    KesWin32::InternetRequest request;
    request.userAgent = kUserAgent;
    request.proxy = proxy.proxy.GetString();
    request.proxyUser = proxy.user.GetString();
    request.proxyPassword = proxy.password.GetString();
    request.timeoutMs = Site().timeoutMs;
    request.maxBodyBytes = Site().maxDescriptionBytes;
    std::string scheme = "http://";
    std::string currentHost = host;
    std::string currentPath = path;
    bool answered = false;
    for (int redirects = 0; redirects <= Site().maxRedirects; ++redirects)
    {
        request.url = scheme + currentHost + currentPath;
        const KesWin32::InternetResponse response = KesWin32::InternetGet(request);
        if (!response.connected)
        {
            PLOG_ERROR_("DownloadUpdateFile") << "No answer from " << request.url << ": " << response.error;
            TellNoConnection();
            break;
        }
        if (response.status >= 301 && response.status <= 303 &&
            SplitAddress(response.location, currentHost, currentPath))
        {
            PLOG_VERBOSE_("DownloadUpdateFile") << "Redirected to " << currentHost << currentPath << " (HTTPS).";
            scheme = "https://";
            continue;
        }
        if (response.bodyTooLarge)
        {
            PLOG_WARNING_("DownloadUpdateFile") << "The answer from " << request.url << " is larger than "
                                                << Site().maxDescriptionBytes << " bytes; it is no update description.";
        }
        std::fwrite(response.body.data(), 1, response.body.size(), file);
        answered = true;
        break;
    }
    std::fclose(file);
    return answered;
}

bool IsExistingFile(const CString& path)
{
    struct stat info
    {
    };
    return ::stat(AfxPosixPath(path), &info) == 0 && !S_ISDIR(info.st_mode);
}

Version ParseVersion(const std::string& text)
{
    int parts[3] = {0, 0, 0};
    int index = 0;
    size_t pos = 0;
    while (index < 3 && pos < text.size())
    {
        const size_t dot = text.find('.', pos);
        const std::string piece = text.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
        if (!piece.empty())
        {
            parts[index++] = std::atoi(piece.c_str());
        }
        if (dot == std::string::npos)
        {
            break;
        }
        pos = dot + 1;
    }
    return {parts[0], parts[1], parts[2]};
}

std::string FormatVersion(const Version& version)
{
    char text[48];
    std::snprintf(text, sizeof text, "%d.%d.%d", version.year, version.month, version.day);
    return text;
}

Version ParseBuildDate(const char* buildDate)
{
    char month[8] = {};
    int day = 0;
    int year = 0;
    if (std::sscanf(buildDate, "%7s %d %d", month, &day, &year) != 3)
    {
        return {};
    }
    const char* found = std::strstr("JanFebMarAprMayJunJulAugSepOctNovDec", month);
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = found ? static_cast<int>(found - "JanFebMarAprMayJunJulAugSepOctNovDec") / 3 : 0;
    date.tm_mday = day;
    date.tm_isdst = -1;
    const std::time_t time = std::mktime(&date);
    std::tm local{};
    localtime_r(&time, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Version FormatBuildVersion()
{
    return ParseBuildDate(kBuildDate);
}

bool IsUpdateNewer(const Version& local)
{
    const CString path = DownloadPath();
    if (!IsExistingFile(path))
    {
        return false;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result loaded = doc.load_file(AfxPosixPath(path));
    ::DeleteFileA(path);
    if (!loaded)
    {
        PLOG_WARNING_("IsUpdateNewer") << "The update description is no XML: " << loaded.description();
        return false;
    }
    const Version published = ParseVersion(doc.child("item").child("version").text().as_string());
    const int a[3] = {published.year, published.month, published.day};
    const int b[3] = {local.year, local.month, local.day};
    for (int i = 0; i < 3; ++i)
    {
        if (a[i] != b[i])
        {
            return a[i] > b[i];
        }
    }
    return false;
}

bool UpdateVersion(bool manual)
{
    PLOG_VERBOSE_("UpdateVersion") << "Checking online for new Kestro update! Manual check: " << (manual ? 1 : 0);
    const ProxySettings proxy = GetUpdateProxySettings();
    const Version own = FormatBuildVersion();
    DownloadUpdateFile(Site().host, std::string("/") + kUpdateDescription, proxy);
    if (IsUpdateNewer(own))
    {
        PLOG_VERBOSE_("UpdateVersion") << "New Update is available. Telling the user and opening the download page.";
        AfxMessageBox(LoadedText(kIdNewVersion,
                                 "Eine neue Version von Kestrova ist verf\xC3\xBCgbar.\nDie Download-Seite "
                                 "wird im Browser ge\xC3\xB6"
                                 "ffnet."),
                      MB_OK);
        OpenPage(Site().downloadPage, "UpdateVersion");
        return true;
    }
    PLOG_VERBOSE_("UpdateVersion") << "No newer version than " << FormatVersion(own) << " was found.";
    if (manual)
    {
        AfxMessageBox(LoadedText(kIdNoNewUpdate, "Kein neues Update Verf\xC3\xBCgbar"), MB_OK);
    }
    return false;
}

void SwitchKestroVersion(bool downgrade)
{
    PLOG_VERBOSE_("SwitchKestroVersion") << "Version " << FormatVersion(FormatBuildVersion()) << " switches to the "
                                         << (downgrade ? "previous" : "next") << " major version.";
    OpenPage(downgrade ? Site().downgradePage : Site().upgradePage, "SwitchKestroVersion");
}
} // namespace KesUpdate
