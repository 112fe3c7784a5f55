/*
 * Answers HTTP requests from a table of paths, one connection at a time, on a thread that the
 * constructor starts. The test's thread fills the table and reads the recorded targets while the
 * server thread looks up answers, so both sides take `mutex_` for them. The destructor breaks the
 * accept loop and joins the thread before it closes any remaining descriptor.
 */
#include "LocalHttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace starwake {
namespace {

// Reads until the blank line that ends the request's head, since one recv() may bring only part of
// it. The result is empty if the client closes, fails or times out first. For "GET /a?b=1
// HTTP/1.1" it is "/a?b=1".
std::string readTarget(int connection) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) return {};
        head.append(buffer, count);
    }
    std::string method;
    std::string target;
    std::istringstream(head) >> method >> target;
    return target;
}

}  // namespace

LocalHttpServer::LocalHttpServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "*", 1);  // a proxy could not reach this server
    // The port stays 0, so the system picks a free one, and getsockname() then reads it back for
    // `url`.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, generic, &size) != 0) {
        close(socket_);
        throw std::runtime_error("Cannot listen on the loopback interface");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&LocalHttpServer::acceptConnections, this);
}

LocalHttpServer::~LocalHttpServer() {
    shutdown(socket_, SHUT_RDWR);  // wakes the thread from accept()
    thread_.join();
    close(socket_);
    for (const int connection : stalled_) close(connection);
}

void LocalHttpServer::serve(const std::string& path, std::string body, int status) {
    const std::lock_guard lock(mutex_);
    // Replaces the whole entry, so a path that stalled before is answered again.
    answers_[path] = {std::move(body), status, false};
}

void LocalHttpServer::stall(const std::string& path) {
    const std::lock_guard lock(mutex_);
    answers_[path].stalls = true;
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LocalHttpServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpServer::acceptConnections() {
    for (int connection; (connection = accept(socket_, nullptr, nullptr)) >= 0;) answer(connection);
}

void LocalHttpServer::answer(int connection) {
    // A client that is no longer polled must not hold the thread for ever.
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);

    const std::string target = readTarget(connection);
    Answer found;
    if (!target.empty()) {
        const std::lock_guard lock(mutex_);
        requests_.push_back(target);
        // The query is cut off for the lookup but kept in `requests_`. An unknown path gets a
        // default entry, which means 404 and an empty body.
        found = answers_[target.substr(0, target.find('?'))];
    }
    if (found.stalls) {
        // Left open, so that the client keeps waiting; the destructor closes it after the join.
        stalled_.push_back(connection);
        return;
    }
    const std::string response =
        "HTTP/1.1 " + std::to_string(found.status) +
        " Answer\r\nConnection: close\r\nContent-Length: " + std::to_string(found.body.size()) + "\r\n\r\n" +
        found.body;
    // MSG_NOSIGNAL keeps a client that has already hung up from ending the test process with
    // SIGPIPE.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
    close(connection);
}

}  // namespace starwake
