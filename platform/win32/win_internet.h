// One HTTP or HTTPS GET, as the program's internet calls need it: an optional named proxy with basic credentials,
// no redirect followed by the layer (the caller decides), and a bounded time for the whole request. Built on
// libcurl. Credentials are handed to the library only; nothing here logs them.
#pragma once

#include <cstddef>
#include <string>

namespace KesWin32
{
struct InternetRequest
{
    std::string url;
    std::string userAgent;
    // "host:port" of a named proxy; empty: none.
    std::string proxy;
    // Basic credentials for the proxy; used only with a proxy and a user.
    std::string proxyUser;
    std::string proxyPassword;
    // Upper bound of connecting and of the whole request, in milliseconds.
    long timeoutMs = 30000;
    // Upper bound of the answer's body: a longer one is not read on (the request ends, bodyTooLarge is set).
    size_t maxBodyBytes = size_t{1} << 20;
};

struct InternetResponse
{
    // The request reached the server and an answer came back.
    bool connected = false;
    long status = 0;
    // The "Location" header of the answer, empty when it has none.
    std::string location;
    std::string body;
    // Why the request failed (the library's text), empty on success.
    std::string error;
    bool timedOut = false;
    // The server answered with more than maxBodyBytes; the body is left empty.
    bool bodyTooLarge = false;
};

InternetResponse InternetGet(const InternetRequest& request);
} // namespace KesWin32
