#include "platform/win32/win_internet.h"

#include <curl/curl.h>

#include <mutex>

namespace KesWin32
{
namespace
{
void InitOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct BodyTarget
{
    std::string* body;
    size_t limit;
    bool tooLarge = false;
};

// Bytes that would take the body past its limit end the transfer (libcurl stops on a short count).
size_t AppendBody(char* data, size_t size, size_t count, void* target)
{
    auto* into = static_cast<BodyTarget*>(target);
    if (into->body->size() + size * count > into->limit)
    {
        into->tooLarge = true;
        return 0;
    }
    into->body->append(data, size * count);
    return size * count;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* target)
{
    std::string line(data, size * count);
    constexpr char kName[] = "location:";
    if (line.size() > sizeof kName - 1 && curl_strnequal(line.c_str(), kName, sizeof kName - 1))
    {
        std::string value = line.substr(sizeof kName - 1);
        const size_t first = value.find_first_not_of(" \t");
        const size_t last = value.find_last_not_of(" \t\r\n");
        *static_cast<std::string*>(target) = first == std::string::npos ? "" : value.substr(first, last - first + 1);
    }
    return size * count;
}
} // namespace

InternetResponse InternetGet(const InternetRequest& request)
{
    InitOnce();
    InternetResponse response;
    CURL* curl = curl_easy_init();
    if (!curl)
    {
        response.error = "no HTTP session";
        return response;
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    BodyTarget body{&response.body, request.maxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, ReadHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.location);
    // Caches are bypassed, as for a refresh.
    curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (!request.proxy.empty())
    {
        curl_easy_setopt(curl, CURLOPT_PROXY, request.proxy.c_str());
        if (!request.proxyUser.empty())
        {
            curl_easy_setopt(curl, CURLOPT_PROXYAUTH, CURLAUTH_BASIC);
            curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, request.proxyUser.c_str());
            curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, request.proxyPassword.c_str());
        }
    }
    else
    {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }
    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK || (result == CURLE_WRITE_ERROR && body.tooLarge))
    {
        response.connected = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        if (body.tooLarge)
        {
            response.bodyTooLarge = true;
            response.error = "the answer is larger than the limit";
            response.body.clear();
        }
    }
    else
    {
        response.error = curl_easy_strerror(result);
        response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        response.body.clear();
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}
} // namespace KesWin32
