#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/system/Application.h"

namespace starwake {

/// Plays the host activity on a desktop, so that the player goes through the same login, nonce and
/// cloud-save code as on a phone. It logs in one user, keeps the cloud copy in a file, confirms adverts at
/// once and, when `hasIAP` is set, runs a store that takes no money. Its answers arrive between frames.
class LocalHost : public HostBridge, public Object {
public:
    static inline Handle<LocalHost> current;
    static constexpr const char* userId = "local";

    /// Shows a message box. Without it messages are dropped.
    std::function<void(const std::string&)> showMessage;

    explicit LocalHost(const std::filesystem::path& dataFolder);

    /// Replaces answers by method name; "manual": true leaves every message unanswered. Throws for an
    /// unknown name or a value of the wrong kind.
    void overrideAnswers(const Json& answers);

    Boxed call(const std::string& method, const std::vector<Boxed>& arguments) override;

    /// Queues a callback into the game, addressed to the node that has that method.
    void post(std::string method, std::string text = {});
    void deliverCallbacks();

    std::optional<std::string> cloudCopy() const;
    void storeCloudCopy(const std::string& save) const;

private:
    struct Callback {
        std::string method;
        std::string text;
    };

    void receive(const std::vector<Boxed>& message);
    /// Like `post`, but not when the host is manual.
    void answer(std::string method, std::string text = {});
    void logIn();
    void upload(const std::string& save);
    void sell(const std::string& productId, const std::string& orderId, const std::string& nonce);
    void reportError(const std::string& report);
    /// False while another process holds the data folder that this copy once held.
    bool holdsFolder();
    void tell(const std::string& english, const std::string& chinese) const;

    std::filesystem::path cloudFile_;
    std::map<std::string, Boxed> answers_;
    std::vector<Callback> callbacks_;
    bool pastLogin_ = false;
    bool cloudUnreadable_ = false;  // found so at the login; kept until it can be read
    std::string uploadFailure_;     // why the last upload failed, told once until one succeeds
    bool lostFolder_ = false;       // told once until the folder is held again
    std::string lastError_;
};

}  // namespace starwake
