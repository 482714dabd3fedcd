#pragma once

// A real HTTP server on 127.0.0.1 and an ephemeral port, for tests of code that talks HTTP.
// Handlers run on the server's threads; what they record is read through the guarded helpers.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine::Testing {

class LoopbackServer {
public:
    struct Received {
        std::string method;
        std::string path;  // with the query
        std::string body;
        std::string contentType;
        std::string contentLength;
        std::string transferEncoding;
        httplib::Headers headers;
    };
    /// Status and body of the reply to the n-th request (0-based).
    using Responder = std::function<std::pair<int, std::string>(const Received&, int index)>;

    LoopbackServer() : LoopbackServer(0) {}
    /// On a given port (0: any free one), such as the one a `RefusingPort` gave up.
    explicit LoopbackServer(int port) {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
        server_.Get(".*", handler);
        server_.Post(".*", handler);
        // One request per connection: a client's idle keep-alive would hold the server's
        // shutdown for its read time-out.
        server_.set_keep_alive_max_count(1);
        if (port == 0) {
            port_ = server_.bind_to_any_port("127.0.0.1");
        } else if (server_.bind_to_port("127.0.0.1", port)) {
            port_ = port;
        }
        if (port_ <= 0) {  // the port was taken: `Port()` says 0
            port_ = 0;
            return;
        }
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        Release();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    void SetResponder(Responder r) {
        std::lock_guard lock(mutex_);
        responder_ = std::move(r);
    }
    /// Replies with `status` and `body` to every request.
    void Reply(int status, std::string body = "") {
        SetResponder([status, body](const Received&, int) { return std::make_pair(status, body); });
    }
    /// Requests from now on wait inside the handler until `Release`.
    void Hold() {
        std::lock_guard lock(mutex_);
        held_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            held_ = false;
        }
        released_.notify_all();
    }

    int Count() const { return count_.load(); }
    std::vector<Received> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    /// A URL on which nothing listens: a port that was just free.
    static std::string DeadUrl() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof(addr);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);  // never listened: connections to it are refused
        return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
    }

    /// A loopback port held bound but not listening: connections to it are refused, as to a
    /// collector that is down, until `Open` gives the port up for a server to take.
    class RefusingPort {
    public:
        RefusingPort() {
            fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t len = sizeof(addr);
            ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
            port_ = ntohs(addr.sin_port);
        }
        ~RefusingPort() { Open(); }
        RefusingPort(const RefusingPort&) = delete;
        RefusingPort& operator=(const RefusingPort&) = delete;
        std::string Url(const std::string& path = "/") const {
            return "http://127.0.0.1:" + std::to_string(port_) + path;
        }
        /// Gives the port up; a `LoopbackServer(port)` made right after takes it.
        int Open() {
            if (fd_ >= 0) ::close(fd_);
            fd_ = -1;
            return port_;
        }

    private:
        int fd_ = -1;
        int port_ = 0;
    };

private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        Received r{req.method,
                   req.target,
                   req.body,
                   req.get_header_value("Content-Type"),
                   req.get_header_value("Content-Length"),
                   req.get_header_value("Transfer-Encoding"),
                   req.headers};
        std::unique_lock lock(mutex_);
        int index = static_cast<int>(requests_.size());
        requests_.push_back(r);
        count_.store(index + 1);
        released_.wait(lock, [this] { return !held_; });
        auto [status, body] = responder_ ? responder_(r, index) : std::make_pair(200, std::string());
        res.status = status;
        res.set_content(body, "text/plain");
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    Responder responder_;
    std::vector<Received> requests_;
    std::atomic<int> count_{0};
};

}  // namespace Engine::Testing
