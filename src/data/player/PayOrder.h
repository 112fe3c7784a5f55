#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/ItemVo.h"

namespace starwake {

NAMED_ENUM(PayOrderState, Ing = 0, Success = 1, Cannel = 2);

/// One thing that an order buys.
struct PayRewardVo {
    ItemID itemId = ItemID::NO;
    int count = 0;

    static void describe(Schema<PayRewardVo>& s);
};

/// A purchase as the save remembers it. It is stored before the host is asked, so that a payment which
/// is never confirmed in the game can still be granted later.
struct PayOrderRecordVo {
    std::string rvmOrderId;   // the game's order id
    std::string iap_item_id;  // the store's product id
    PayOrderState state = PayOrderState::Ing;
    std::optional<std::vector<PayRewardVo>> rewardVos;
    std::int64_t updateTime = 0;  // local time in ticks

    PayOrderRecordVo() = default;
    /// An order with a fresh id.
    PayOrderRecordVo(std::string iap_item_id, PayOrderState state);

    void AddItem(ItemID itemId, int count);

    static void describe(Schema<PayOrderRecordVo>& s);
};

/// A purchase as the host reports it.
struct PayOrderVo {
    std::string iap_item_id;
    float price = 0;
    float tax = 0;
    std::string currency;
    std::string extra;
    std::string id;  // the store's order id
    std::string rvmOrderId;
    std::string state;
    std::string token;  // a secret: never log it
    float fee = 0;

    static void describe(Schema<PayOrderVo>& s);
};

}  // namespace starwake
