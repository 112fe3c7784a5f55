#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace starwake {

/// A small HTTP server on the loopback interface that runs on its own thread for as long as it exists.
/// A path that was not set up is answered with 404.
class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();

    /// Answers GET requests for `path` (compared without the query).
    void serve(const std::string& path, std::string body, int status = 200);
    /// Accepts requests for `path` and never answers them.
    void stall(const std::string& path);

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    /// The targets (path and query) asked for so far, oldest first.
    std::vector<std::string> requests() const;

private:
    struct Answer {
        std::string body;
        int status = 404;
        bool stalls = false;
    };

    void acceptConnections();
    void answer(int connection);

    int socket_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<std::string> requests_;
    std::vector<int> stalled_;
    std::thread thread_;
};

}  // namespace starwake
