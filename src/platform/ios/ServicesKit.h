#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Signal.h"

namespace starwake {

/// What the iOS component needs of the device: store billing, a cloud key-value store, game-centre sign-in,
/// analytics and two dialogs. Requests return at once; their outcomes are raised later, on the main thread.
class ServicesKit {
public:
    enum class TransactionState { Purchasing, Purchased, Failed, Restored, Deferred };

    struct Transaction {
        std::string productId;
        TransactionState state;
        std::string error;
    };

    struct Store {
        std::vector<std::string> products;
        std::vector<std::string> invalidProductIds;
        std::optional<std::string> error;
    };

    struct SignIn {
        std::string status;
        std::optional<std::string> player;  // the display name, once signed in
        std::optional<std::string> error;
    };

    /// Null on a device without these services.
    static inline std::shared_ptr<ServicesKit> current;

    Signal<const Store&> storeInitialised;
    Signal<const std::vector<Transaction>&> transactionsChanged;
    Signal<> cloudUserChanged;
    Signal<const std::string&> cloudDataChanged;  // with the reason
    Signal<> cloudSynchronised;
    Signal<const SignIn&> signInChanged;

    virtual ~ServicesKit() = default;

    virtual bool isBillingAvailable() const = 0;
    virtual void initialiseStore() = 0;
    virtual void buy(const std::string& productId, int quantity) = 0;

    virtual void synchroniseCloud() = 0;
    virtual std::string cloudText(const std::string& key) const = 0;
    virtual void setCloudText(const std::string& key, const std::string& text) = 0;
    virtual void removeCloudKey(const std::string& key) = 0;

    virtual bool areGameServicesAvailable() const = 0;
    /// The display name; nothing while nobody is signed in.
    virtual std::optional<std::string> signedInPlayer() const = 0;
    virtual void signIn() = 0;

    /// Starts the analytics' set-up when first asked, and answers whether it is done. Throws when it fails.
    virtual bool pollAnalyticsSetUp() = 0;
    virtual void startCollecting(const std::string& externalUserId) = 0;
    virtual void flushAndStopCollecting() = 0;
    virtual void deleteCollectedData() = 0;

    virtual void showReviewPrompt() = 0;
    virtual void showAlert(const std::string& title, const std::string& text, const std::string& button,
                           std::function<void()> onPressed) = 0;
};

}  // namespace starwake
