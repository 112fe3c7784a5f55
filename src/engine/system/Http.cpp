/*
 * Runs one HTTP GET through libcurl's multi interface, driven by the caller's polling. The
 * constructor sets the transfer up and queues it; poll() moves it on, and at its end finish()
 * fills in the status and error that the accessors read. The state lives on the heap because curl
 * keeps a pointer to the body, which stays good when an HttpRequest is moved. A moved-from request
 * has no state left and may only be assigned to or destroyed.
 */
#include "engine/system/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <stdexcept>

namespace starwake {
namespace {

constexpr std::size_t maxBodyBytes = 32 * 1024 * 1024;
constexpr long maxRedirects = 8;
constexpr int firstErrorStatus = 400;

// The second argument, curl's item size, is always 1, so `count` is the number of bytes. A piece
// that would pass the limit is dropped whole, while what came before it stays in the body.
std::size_t appendToBody(char* data, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > maxBodyBytes) return 0;  // ends the transfer with an error
    body.append(data, count);
    return count;
}

}  // namespace

struct HttpRequest::Transfer {
    std::string url;
    std::string body;
    std::string error;
    int status = 0;
    bool done = false;
    CURL* request = curl_easy_init();
    CURLM* driver = curl_multi_init();

    // The request must leave the driver before either of them is cleaned up.
    ~Transfer() {
        curl_multi_remove_handle(driver, request);
        curl_easy_cleanup(request);
        curl_multi_cleanup(driver);
    }

    // A transfer that breaks off after its headers keeps their status, so 200 can stand beside an
    // error. An answer of 404 is a whole transfer to curl and becomes a failure only here.
    void finish(CURLcode result) {
        long code = 0;
        curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &code);
        status = static_cast<int>(code);
        if (result != CURLE_OK) {
            error = curl_easy_strerror(result);
        } else if (status >= firstErrorStatus) {
            error = "HTTP status " + std::to_string(status);
        }
        done = true;
    }
};

HttpRequest::HttpRequest(std::string url, float timeoutSeconds) : transfer_(std::make_unique<Transfer>()) {
    CURL* request = transfer_->request;
    if (!request || !transfer_->driver) throw std::runtime_error("Cannot start an HTTP request");
    transfer_->url = std::move(url);
    curl_easy_setopt(request, CURLOPT_URL, transfer_->url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, maxRedirects);
    // To curl 0 means no time limit, so 0.0004 seconds, which truncates to 0, is raised to 1 ms.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeoutSeconds * 1000)));
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // never wait for a stalled name look-up
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &transfer_->body);
    curl_multi_add_handle(transfer_->driver, request);
}

HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::poll() {
    if (transfer_->done) return true;
    int remaining = 0;
    if (curl_multi_perform(transfer_->driver, &remaining) != CURLM_OK) {
        transfer_->finish(CURLE_FAILED_INIT);
    } else if (const CURLMsg* message = curl_multi_info_read(transfer_->driver, &remaining)) {
        transfer_->finish(message->data.result);
    }
    return transfer_->done;
}

bool HttpRequest::succeeded() const {
    return transfer_->done && transfer_->error.empty();
}

const std::string& HttpRequest::url() const {
    return transfer_->url;
}

const std::string& HttpRequest::body() const {
    return transfer_->body;
}

const std::string& HttpRequest::error() const {
    return transfer_->error;
}

int HttpRequest::status() const {
    return transfer_->status;
}

std::string urlEscape(std::string_view text) {
    if (text.empty()) return {};  // curl reads a length of 0 as "measure it yourself"
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::length_error("The text is too long for an address");
    return escaped.get();
}

}  // namespace starwake
