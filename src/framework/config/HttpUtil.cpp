/*
 * Runs a download as a coroutine on a component of its own, polls it once a frame and then calls
 * one of two callbacks. The picture variant passes a callback that decodes the body first.
 */
#include "framework/config/HttpUtil.h"

#include "engine/render/Picture.h"
#include "framework/util/Utils.h"

namespace starwake {

void HttpUtil::HttpGet(Handle<Node> target, const std::string& url, Callback onSuccess, Callback onErr) {
    if (Utils::isEditor()) logInfo("HttpGet:{0}", url);
    const Handle<HttpUtil> carrier = target->add<HttpUtil>();
    carrier->run(carrier->download(url, std::move(onSuccess), std::move(onErr)));
}

// The parameters are taken by value because the coroutine uses them after it has been suspended,
// when the caller's arguments may be gone.
Routine HttpUtil::download(std::string url, Callback onSuccess, Callback onErr) {
    HttpRequest request(url);
    do {
        co_await nextFrame();
    } while (!request.poll());
    const Callback& answer = request.succeeded() ? onSuccess : onErr;
    if (answer) answer(request, url);
    co_await nextFrame();
    removeComponent();
}

void HttpTextureUtil::HttpGetTexture(Handle<Node> target, const std::string& url, OnSuccess onSuccess,
                                     HttpUtil::Callback onErr) {
    // It needs its own copy of onErr for a body that arrives but does not decode; failed requests
    // reach onErr directly.
    const auto decode = [onSuccess, onErr](const HttpRequest& request, const std::string& address) {
        if (std::optional<Pixels> pixels = Pixels::decode(request.body())) {
            if (onSuccess) onSuccess(std::make_shared<Texture>(std::move(*pixels)), address);
        } else if (onErr) {
            onErr(request, address);
        }
    };
    HttpUtil::HttpGet(target, url, decode, onErr);
}

}  // namespace starwake
