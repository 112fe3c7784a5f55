#pragma once

#include <functional>

#include "engine/Core.h"
#include "engine/system/Http.h"

namespace starwake {

class Texture;

/// One download. It lives as a component on the node that asked for it, so it is abandoned with that node.
class HttpUtil : public Component {
public:
    using Callback = std::function<void(const HttpRequest& request, const std::string& url)>;

    /// `onErr` gets network errors, error statuses and the time-out of 10 seconds.
    static void HttpGet(Handle<Node> target, const std::string& url, Callback onSuccess, Callback onErr);

private:
    Routine download(std::string url, Callback onSuccess, Callback onErr);
};

namespace HttpTextureUtil {

using OnSuccess = std::function<void(std::shared_ptr<Texture> picture, const std::string& url)>;

/// Downloads a picture. An answer that is none goes to `onErr` too.
void HttpGetTexture(Handle<Node> target, const std::string& url, OnSuccess onSuccess,
                    HttpUtil::Callback onErr);

}  // namespace HttpTextureUtil

}  // namespace starwake
