// A small HTTP server on 127.0.0.1 for the tests of the update check: it answers each request from a table of
// canned answers by path, or holds the connection without answering, and notes every request it saw (a TLS
// handshake is noted as "TLS"). It is started by the test and stopped by its destructor.
#pragma once

#include <arpa/inet.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

class LocalHttpServer
{
public:
    LocalHttpServer()
    {
        mListen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(mListen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(mListen, 8);
        socklen_t length = sizeof address;
        ::getsockname(mListen, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
        if (::pipe(mStop) != 0)
        {
            mStop[0] = mStop[1] = -1;
        }
        mThread = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer()
    {
        const char stop = 1;
        (void)!::write(mStop[1], &stop, 1);
        mThread.join();
        ::close(mListen);
        ::close(mStop[0]);
        ::close(mStop[1]);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return mPort; }
    std::string Host() const { return "127.0.0.1:" + std::to_string(mPort); }
    // The whole answer (status line, headers and body) to a GET of `path`.
    void Answer(const std::string& path, const std::string& response)
    {
        std::lock_guard lock(mMutex);
        mAnswers[path] = response;
    }
    static std::string Ok(const std::string& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
               body;
    }
    static std::string Redirect(int status, const std::string& location)
    {
        return "HTTP/1.1 " + std::to_string(status) + " Moved\r\nLocation: " + location +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
    // Requests seen, oldest first: the path of each GET, "TLS" for a TLS handshake.
    std::vector<std::string> Requests()
    {
        std::lock_guard lock(mMutex);
        return mRequests;
    }

private:
    void Serve()
    {
        std::vector<int> held;
        for (;;)
        {
            pollfd fds[2] = {{mListen, POLLIN, 0}, {mStop[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN))
            {
                break;
            }
            const int client = ::accept(mListen, nullptr, nullptr);
            if (client >= 0 && !Handle(client))
            {
                held.push_back(client);
            }
        }
        for (int client : held)
        {
            ::close(client);
        }
    }
    // Answers one request; false when the connection is held open unanswered.
    bool Handle(int client)
    {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos)
        {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
            {
                break;
            }
            request.append(buffer, static_cast<size_t>(got));
            if (static_cast<unsigned char>(request[0]) == 0x16)
            {
                Note("TLS");
                ::close(client);
                return true;
            }
        }
        const size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        Note(path);
        std::string response;
        {
            std::lock_guard lock(mMutex);
            auto it = mAnswers.find(path);
            if (it == mAnswers.end())
            {
                return false;
            }
            response = it->second;
        }
        (void)!::send(client, response.data(), response.size(), MSG_NOSIGNAL);
        ::close(client);
        return true;
    }
    void Note(const std::string& what)
    {
        std::lock_guard lock(mMutex);
        mRequests.push_back(what);
    }

    int mListen = -1;
    int mStop[2] = {-1, -1};
    int mPort = 0;
    std::thread mThread;
    std::mutex mMutex;
    std::map<std::string, std::string> mAnswers;
    std::vector<std::string> mRequests;
};
