#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ItemVo.h"

namespace starwake {

/// A single product of the store.
struct IapVo {
    int id = 0;
    std::string title;
    std::string desc;
    std::string res_icon;
    std::string box_icon;
    float price = 0;
    std::string iap_item_id;  // the store's product id
    ItemID item_id = ItemID::NO;
    int item_count = 0;
    bool forever = false;  // hidden once the player owns the item
    bool isShow = true;

    int GetId() const { return id; }

    static void describe(Schema<IapVo>& s);
};

/// One line of a gift pack.
struct LiBaoItemVo {
    ItemID item_id = ItemID::NO;
    int item_count = 0;
    std::string res_icon;

    static void describe(Schema<LiBaoItemVo>& s);
};

/// A gift pack.
struct IapsVo {
    int id = 0;
    std::string title;
    std::string desc;
    std::string desc2;
    std::string res_icon;
    std::string box_icon;
    float price = 0;
    float discount_price = 0;
    std::string iap_item_id;
    std::vector<LiBaoItemVo> items;
    ItemID flagItemId = ItemID::NO;  // owning this item marks the pack as owned

    int GetId() const { return id; }

    static void describe(Schema<IapsVo>& s);
};

/// The purchase catalogue: products and gift packs in the order of their texts. Of two records with the
/// same id the first counts.
class IapService {
public:
    static inline std::shared_ptr<IapService> instance;

    IapService(std::string_view cfg, std::string_view cfg_lb);
    /// Builds a catalogue and makes it the `instance`.
    static std::shared_ptr<IapService> create(std::string_view cfg, std::string_view cfg_lb);

    std::vector<IapVo> GetData() const { return datas; }
    std::vector<IapsVo> GetData_LiBao() const { return datas_lb; }

private:
    std::vector<IapVo> datas;
    std::vector<IapsVo> datas_lb;
};

}  // namespace starwake
