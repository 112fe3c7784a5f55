#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace starwake {

/// One HTTP GET that never blocks the frame. It advances whenever it is polled, and destroying it
/// abandons it. In a routine:
///
///     HttpRequest request(url);
///     while (!request.poll()) co_await nextFrame();
class HttpRequest {
public:
    static constexpr float defaultTimeout = 10;  // real seconds

    /// Only http and https addresses are fetched; any other ends as a failure.
    explicit HttpRequest(std::string url, float timeoutSeconds = defaultTimeout);
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// Does the work that is ready. True once the request has ended, well or badly.
    bool poll();

    /// The request has ended without a network error, a time-out or an error status.
    bool succeeded() const;
    const std::string& url() const;
    const std::string& body() const;
    /// Why the request failed; empty otherwise.
    const std::string& error() const;
    /// The HTTP status, or 0 when no answer came.
    int status() const;

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer_;
};

/// Percent-encodes every byte but letters, digits and "-._~".
std::string urlEscape(std::string_view text);

}  // namespace starwake
