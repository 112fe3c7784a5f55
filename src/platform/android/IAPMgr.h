#pragma once

#include "data/player/PayOrder.h"
#include "platform/android/IPlatformInterface.h"

namespace starwake {

/// Runs purchases. A store panel saves an open order and broadcasts `IAP_PayStart` on the global topic with
/// the product id in `dataStr`, the order id in `dataObj_0`, its success handler in `actionObj` (which gets
/// a `PayOrderVo` and pays with `PlayerData::grantOrder`) and its cancel handler in `action1`.
///
/// An order is granted exactly once, by the host's confirmation or by its list of paid orders, whichever
/// comes first, and the host is told to consume it only after the grant is written to the store. A store
/// order pays for one grant, whatever game order id the host names with it.
class IAPMgr : public IPlatformInterface {
public:
    static void describe(Schema<IAPMgr>& s);

    void OnEvt(RvmMsg& msg) override;
    /// Consumes the orders whose grant waited for the store to take writes again.
    void update() override;
    /// The same, for the end of a run, once the last write is done.
    static void ConsumeWritten();

    /// The order restore: grants and consumes the saved orders that the list shows as paid, grants a paid
    /// order that the save does not know by its product, and consumes the paid orders that the save holds as
    /// granted already. The whole list is written with one save.
    static void CheckIngPayOrderAndGetItem(const std::optional<std::vector<PayOrderVo>>& listed);

    // The host's callbacks
    /// `json` is an array of the order's JSON and the nonce.
    void OnQueryOrderFinish_AndroidFunc(const std::string& json);
    void OnQueryOrderCannel_AndroidFunc();
    void OnQueryOrderPayedlist_AndroidFunc(const std::string& json);
    /// The host says that a payment is under way; the game has nothing to do until it ends.
    void OnOrderIng_AndroidFunc() {}

private:
    bool confirms(const PayOrderVo& order, const std::string& nonce) const;
    /// Ends the request as paid; `pays` false when the store order was granted already.
    void Doit(const PayOrderVo& order, bool pays = true);

    std::function<void(const Boxed&)> LastActioinFuncOK;
    std::function<void()> LastActioinFuncOnCannel;
    std::string LastGUID;  // empty unless a request can still be confirmed
    std::string productId_;
    std::string orderId_;
};

}  // namespace starwake
