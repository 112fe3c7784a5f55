#include "platform/android/IAPMgr.h"

#include <algorithm>
#include <limits>
#include <set>

#include "data/player/PlayerData.h"
#include "data/services/IapService.h"
#include "engine/system/Application.h"
#include "engine/system/Settings.h"
#include "framework/host/AndroidUtils.h"
#include "framework/host/PlatformFuncs.h"
#include "framework/util/Utils.h"

namespace starwake {
namespace {

/// Before the login, and after the account is deleted, a grant would be stored nowhere.
bool canStoreGrants() {
    return PlayerData::curr && !PlayerData::curr->isDetached();
}

/// Nothing for an order that the save does not know.
std::optional<PayOrderState> stateOf(const std::string& orderId) {
    const PayOrderRecordVo* order = PlayerData::curr ? PlayerData::curr->payOrder.find(orderId) : nullptr;
    return order ? std::optional(order->state) : std::nullopt;
}

/// A cancellation names no order and may be a late one, so a payment overrules it.
bool isUnpaid(const std::string& orderId) {
    return stateOf(orderId).value_or(PayOrderState::Success) != PayOrderState::Success;
}

/// Shows what a grant paid out, one line per item.
void show(const std::vector<ItemVo>& rewards) {
    if (rewards.empty()) return;
    broadcast({.name = Evts::MsgStr_ItemGetedArray,
               .dataObjs = std::vector<Boxed>(rewards.begin(), rewards.end())});
}

void grantAndShow(const std::string& orderId) {
    show(PlayerData::curr->grantOrder(orderId));
}

/// Adds the lines of `more` to `lines`, one line per item: a restore of many orders shows one popup.
void gather(std::vector<ItemVo>& lines, const std::vector<ItemVo>& more) {
    for (const ItemVo& line : more) {
        const auto same = std::ranges::find(lines, line.id, &ItemVo::id);
        if (same == lines.end()) {
            lines.push_back(line);
        } else {
            same->count = static_cast<int>(std::min<std::int64_t>(std::int64_t{same->count} + line.count,
                                                                  std::numeric_limits<int>::max()));
        }
    }
}

/// A store order is granted once, whatever game order id the host lists it under. The save knows it as
/// granted by a record under this key: the record of a paid order that the save did not know, or a mark
/// beside the game's order that it paid, which grants nothing by itself.
std::string hostKey(const std::string& storeOrderId) {
    return "host-" + storeOrderId;
}

bool hostGranted(const std::string& storeOrderId) {
    return !storeOrderId.empty() && PlayerData::curr->payOrder.contains(hostKey(storeOrderId));
}

/// Marks the store order as granted through the game's order `orderId`; the caller saves.
void tieToStoreOrder(const std::string& orderId, const std::string& storeOrderId) {
    if (storeOrderId.empty() || hostGranted(storeOrderId)) return;
    PayOrderRecordVo mark;
    mark.rvmOrderId = hostKey(storeOrderId);
    mark.iap_item_id = PlayerData::curr->GetOrderByOrderId(orderId).iap_item_id;
    mark.state = PayOrderState::Success;
    PlayerData::curr->AddPayOrder(std::move(mark));
}

/// Orders granted while the store could not be written. The host forgets an order once it is consumed, so
/// it is told only after the grant is on disk: a game that dies before that finds the order paid again, and
/// one that dies after it finds the order granted in the save, which the restore then consumes.
std::vector<std::pair<std::string, std::string>> consumeAfterWrite;  // store order id, token

void consumeOnceSaved(const std::string& id, const std::string& token) {
    if (Settings::owed()) {
        consumeAfterWrite.emplace_back(id, token);
    } else {
        PlatformFuncs::ConsumePayOrder(id, token);
    }
}

/// What the catalogue sells under a product id, as an open order; nothing for a product it does not know.
std::optional<PayOrderRecordVo> orderFor(const std::string& productId) {
    if (!IapService::instance) return std::nullopt;
    PayOrderRecordVo order(productId, PayOrderState::Ing);
    for (const IapVo& product : IapService::instance->GetData()) {
        if (product.iap_item_id != productId) continue;
        order.AddItem(product.item_id, product.item_count);
        return order;
    }
    for (const IapsVo& pack : IapService::instance->GetData_LiBao()) {
        if (pack.iap_item_id != productId) continue;
        for (const LiBaoItemVo& line : pack.items) order.AddItem(line.item_id, line.item_count);
        return order;
    }
    return std::nullopt;
}

/// A paid order that the save does not know: its record was lost with a write that never happened, or it
/// was bought elsewhere. It is recorded under the host's ids, so that it is granted once, by its product.
/// Answers whether it was granted; the caller saves and consumes.
bool grantUnknown(const PayOrderVo& entry, std::vector<ItemVo>& granted) {
    std::optional<PayOrderRecordVo> order = orderFor(entry.iap_item_id);
    if (!order) {
        // Left paid at the host, for a build that sells the product.
        logWarning("IAPMgr: the paid order {0} is for the unknown product {1}; it is kept for later",
                   AndroidUtils::loggedText(entry.id), AndroidUtils::loggedText(entry.iap_item_id));
        return false;
    }
    order->rvmOrderId = entry.rvmOrderId.empty() ? hostKey(entry.id) : entry.rvmOrderId;
    if (PlayerData::curr->payOrder.contains(order->rvmOrderId)) return false;
    logInfo("IAPMgr.Get unknown paid order:{0}", order->rvmOrderId);
    const std::string orderId = PlayerData::curr->AddPayOrder(*order);
    gather(granted, PlayerData::curr->grantOrder(orderId, false));
    tieToStoreOrder(orderId, entry.id);
    return true;
}

/// The list without its tokens, or the host's free text, which may hold one.
std::string loggable(std::vector<PayOrderVo> orders) {
    for (PayOrderVo& order : orders) {
        order.token.clear();
        order.extra.clear();
    }
    return AndroidUtils::loggedText(toJson(orders));
}

/// A store names an order that it has paid back, or taken back, in its state; such an order grants nothing.
bool takenBack(const PayOrderVo& order) {
    const std::string state = lowerCase(trimmed(order.state));
    return state == "refunded" || state == "revoked" || state == "canceled" || state == "cancelled";
}

}  // namespace

void IAPMgr::describe(Schema<IAPMgr>& s) {
    s.method("OnQueryOrderFinish_AndroidFunc", &IAPMgr::OnQueryOrderFinish_AndroidFunc);
    s.method("OnQueryOrderCannel_AndroidFunc", &IAPMgr::OnQueryOrderCannel_AndroidFunc);
    s.method("OnQueryOrderPayedlist_AndroidFunc", &IAPMgr::OnQueryOrderPayedlist_AndroidFunc);
    s.method("OnOrderIng_AndroidFunc", &IAPMgr::OnOrderIng_AndroidFunc);
}

REGISTER_COMPONENT(IAPMgr);

void IAPMgr::OnEvt(RvmMsg& msg) {
    if (msg.name != Evts::IAP_PayStart) return;
    LastActioinFuncOK = msg.actionObj;
    LastActioinFuncOnCannel = msg.action1;
    productId_ = msg.dataStr;
    orderId_ = msg.dataObj_0.text();
    Assets::releaseUnused();
    LastGUID = "noStr_" + Random::guid();
    if (Utils::isEditor() || application().developmentBuild) {
        logInfo("IAPMgr.Debug_Pay");
        Doit({.iap_item_id = productId_});
    } else {
        SendPlatformMsg(msg.name, {productId_, orderId_, LastGUID});
    }
}

void IAPMgr::update() {
    ConsumeWritten();
}

void IAPMgr::ConsumeWritten() {
    if (consumeAfterWrite.empty() || Settings::owed()) return;
    for (const auto& [id, token] : std::exchange(consumeAfterWrite, {}))
        PlatformFuncs::ConsumePayOrder(id, token);
}

void IAPMgr::Doit(const PayOrderVo& order, bool pays) {
    LastGUID.clear();
    LastActioinFuncOnCannel = nullptr;
    const auto onSuccess = std::exchange(LastActioinFuncOK, nullptr);
    if (pays && onSuccess && stateOf(orderId_) != PayOrderState::Success) onSuccess(order);
    // The panel that asked may be gone by now.
    if (pays && isUnpaid(orderId_)) grantAndShow(orderId_);
    broadcastGlobal({.name = Evts::IAP_PaySuccess, .dataObj = order});
}

bool IAPMgr::confirms(const PayOrderVo& order, const std::string& nonce) const {
    const auto agrees = [](const std::string& named, const std::string& asked) {
        return named.empty() || named == asked;
    };
    return !LastGUID.empty() && nonce == LastGUID && agrees(order.rvmOrderId, orderId_) &&
           agrees(order.iap_item_id, productId_);
}

void IAPMgr::OnQueryOrderFinish_AndroidFunc(const std::string& json) {
    constexpr std::string_view callback = "OnQueryOrderFinish_AndroidFunc";
    const auto answer = readTwoTexts(callback, json);
    if (!answer) return;
    if (!trimmed(answer->first).starts_with('{')) return logMalformed(callback);
    const auto order = readAnswer<PayOrderVo>(callback, answer->first);
    if (!order) return;

    if (!confirms(*order, answer->second) || !canStoreGrants()) {
        broadcastGlobal({Evts::IAP_PayFail});
        return logError("验证失败");
    }
    if (takenBack(*order)) {
        broadcastGlobal({Evts::IAP_PayFail});
        return logWarning("IAPMgr: the store answers that the order is {0}; nothing is granted",
                          AndroidUtils::loggedText(order->state));
    }
    // Granted already by the restore, under this order id or under another one for the same store order.
    const bool grantedAlready = stateOf(orderId_) == PayOrderState::Success || hostGranted(order->id);
    // The mark is written with the grant.
    if (!grantedAlready && isUnpaid(orderId_)) tieToStoreOrder(orderId_, order->id);
    Doit(*order, !grantedAlready);
    if (!grantedAlready) consumeOnceSaved(order->id, order->token);
}

void IAPMgr::OnQueryOrderCannel_AndroidFunc() {
    if (const auto onCancel = std::exchange(LastActioinFuncOnCannel, nullptr)) onCancel();
    broadcastGlobal({Evts::IAP_PayCannel});
    broadcastGlobal({Evts::IAP_PayFail});
}

void IAPMgr::OnQueryOrderPayedlist_AndroidFunc(const std::string& json) {
    logInfo("IAPMgr.OnQueryOrderPayedlist_AndroidFunc:{0}", withheld);
    const auto list =
        readAnswer<std::optional<std::vector<PayOrderVo>>>("OnQueryOrderPayedlist_AndroidFunc", json);
    if (list) CheckIngPayOrderAndGetItem(*list);
}

void IAPMgr::CheckIngPayOrderAndGetItem(const std::optional<std::vector<PayOrderVo>>& listed) {
    if (!listed) return logError("IAPMgr.CheckIngPayOrderAndGetItem.payedIdList is null");
    std::optional<std::vector<PayOrderVo>> payedIdList = listed;
    const auto returned = std::erase_if(*payedIdList, takenBack);
    if (returned > 0) logInfo("IAPMgr: {0} listed orders are taken back and grant nothing", returned);
    std::map<std::string, const PayOrderVo*> paid;
    for (const PayOrderVo& entry : *payedIdList) {
        if (entry.id.empty() || entry.token.empty()) {
            return logError("IAPMgr.CheckIngPayOrderAndGetItem.payedIdList.id or token is null");
        }
        if (!entry.rvmOrderId.empty()) paid.try_emplace(entry.rvmOrderId, &entry);
    }
    if (!canStoreGrants()) return logWarning("IAPMgr.CheckIngPayOrderAndGetItem: no player is logged in");

    // Every grant of the list is made in memory and written once, and the host hears of none before that
    // write: a save per order made a long list take time that grew with the square of its length.
    PlayerData& player = *PlayerData::curr;
    logInfo("IAPMgr.CheckIngPayOrderAndGetItem.payedIdList={0}", loggable(*payedIdList));
    logInfo("IAPMgr.CheckIngPayOrderAndGetItem.allOrders={0}", toJson(player.payOrder));
    logInfo("IAPMgr.CheckIngPayOrderAndGetItem ings.Count:{0}", player.GetOrderIng().size());
    const std::size_t ordersBefore = player.payOrder.size();
    std::vector<ItemVo> granted;
    std::vector<const PayOrderVo*> consumes;
    std::set<std::string> consumed;
    const auto consume = [&](const PayOrderVo& entry) {
        if (consumed.insert(entry.id).second) consumes.push_back(&entry);
    };
    int restored = 0;
    std::set<std::string> known;
    for (const std::string& orderId : player.payOrder.keys()) {
        known.insert(orderId);
        const auto entry = paid.find(orderId);
        if (!isUnpaid(orderId)) {
            // Granted and saved, but the game ended before the host heard of it: consumed, not granted again.
            if (entry != paid.end()) {
                logInfo("IAPMgr.CheckIngPayOrderAndGetItem granted already:{0}", orderId);
                tieToStoreOrder(orderId, entry->second->id);
                consume(*entry->second);
            }
            continue;
        }
        if (orderId.empty()) logError("IAPMgr.pr.iap_order_id 不应该为空");
        if (entry == paid.end()) continue;
        if (hostGranted(entry->second->id)) {
            // The store order paid for another of the game's orders, which had its grant.
            logInfo("IAPMgr.CheckIngPayOrderAndGetItem store order granted already:{0}", entry->second->id);
            consume(*entry->second);
            continue;
        }
        logInfo("IAPMgr.Get ing order:{0}", orderId);
        gather(granted, player.grantOrder(orderId, false));
        tieToStoreOrder(orderId, entry->second->id);
        consume(*entry->second);
        logInfo("IAPMgr.CheckIngPayOrderAndGetItem success...");
        ++restored;
    }
    // A store order is granted by its product only when no entry ties it to an order that the save knows.
    std::set<std::string> handled;
    for (const PayOrderVo& entry : *payedIdList) {
        // Listed again under another game id, or none: the host is told again that it was granted.
        if (hostGranted(entry.id)) consume(entry);
        if (known.contains(entry.rvmOrderId) || hostGranted(entry.id)) handled.insert(entry.id);
    }
    for (const PayOrderVo& entry : *payedIdList) {
        if (handled.insert(entry.id).second && grantUnknown(entry, granted)) consume(entry);
    }
    if (restored > 0 || player.payOrder.size() != ordersBefore) player.Save();
    show(granted);
    for (const PayOrderVo* entry : consumes) consumeOnceSaved(entry->id, entry->token);
    logInfo("IAPMgr.CheckIngPayOrderAndGetItem hasHited:{0}", restored);
}

}  // namespace starwake
