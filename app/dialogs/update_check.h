// The check for a newer version of the program: weekly at start when the person allows it, and on request. It
// fetches the description of the latest version from the update host ("update23.xml": <item><version>2023.11.3
// </version></item>), first over plain HTTP and after a redirect over HTTPS, and compares that version with the
// program's build date.
//
// Nothing downloaded is ever run: a newer version is only announced, and the download page opens in the browser
// (through the platform's process call, from an argument vector). The switch to the next major version opens its
// page the same way. The proxy and its credentials come from the configuration; the credentials go to the HTTP
// library only and are never logged or put on a command line.
#pragma once

#include "app/ids/kes_ids.h"
#include "platform/mfc/cstring.h"

#include <cstddef>
#include <string>

namespace KesUpdate
{
// Where the descriptions and the pages are. Tests point them at a server of their own.
struct UpdateSite
{
    // Host (and port, when not the default) of the descriptions; empty while none is configured (the
    // environment variable KES_UPDATE_HOST sets it at start).
    std::string host;
    // Pages opened in the browser for a newer version and for the switch of major version.
    std::string downloadPage = "https://www.kestrova.example/download/";
    std::string upgradePage = "https://www.kestrova.example/upgrade24/";
    std::string downgradePage = "https://www.kestrova.example/downgrade23/";
    // Upper bound of each request.
    long timeoutMs = 30000;
    // Redirects followed before the answer counts as broken.
    int maxRedirects = 5;
    // A description is a few hundred bytes; a longer answer is no description and is not read on.
    size_t maxDescriptionBytes = size_t{1} << 20;
};
UpdateSite& Site();

struct Version
{
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const Version&) const = default;
};

struct ProxySettings
{
    // "address:port"; empty without a proxy.
    CString proxy;
    // Empty unless a proxy password is used.
    CString user;
    CString password;
};

// Texts of the language library that the check shows (with the program's own words when the library lacks them).
inline constexpr unsigned kIdNoNewUpdate = IDS_NO_NEW_UPDATE;
inline constexpr unsigned kIdNoConnection = IDS_NO_CONNECTION;
inline constexpr unsigned kIdNewVersion = IDS_NEW_VERSION;

inline constexpr const char* kUpdateDescription = "update23.xml";
inline constexpr const char* kDownloadFile = "temp.xml";

// The weekly check: runs UpdateVersion(false) when "AutoUpdate" is on and the last check ("LastCheck") is more than
// seven days ago, and remembers now as the last check.
void CheckForUpdateWeekly();
// The same at a given time (seconds since 1970).
void CheckForUpdateWeekly(long long nowSeconds);
// The check. True when a newer version was announced.
bool UpdateVersion(bool manual);
// Opens the page of the next major version (or of the previous one) in the browser.
void SwitchKestroVersion(bool downgrade);

ProxySettings GetUpdateProxySettings();
// Fetches `path` from `host` into the download file; redirects (301 to 303) are followed over HTTPS. False when no
// answer came (the person is told).
bool DownloadUpdateFile(const std::string& host, const std::string& path, const ProxySettings& proxy);
// Whether the downloaded description names a version newer than `local`. The download file is deleted afterwards.
bool IsUpdateNewer(const Version& local);
Version ParseVersion(const std::string& text);
std::string FormatVersion(const Version& version);
// The program's version: its build date ("Nov  3 2023") as year, month and day.
Version FormatBuildVersion();
Version ParseBuildDate(const char* buildDate);
bool IsExistingFile(const CString& path);
// Where the description is saved while it is compared: the program's temporary folder.
CString DownloadPath();
} // namespace KesUpdate
