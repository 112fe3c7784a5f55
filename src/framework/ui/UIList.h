#pragma once

#include "engine/ui/Rect.h"
#include "framework/ui/UIIniter.h"

namespace starwake {

class Mask;
class ScrollView;

NAMED_ENUM(UIListDirCfg, Left2Right = 0, Right2Left = 1);

/// What all rows of a list share. A subclass that overrides `start` calls this class's first.
class ListItemBase : public Component {
public:
    /// A point of interest tells the lists in every fixed step whether it is scrolled into view.
    bool IsPOI = false;
    Handle<Mask> mask;

    static void describe(Schema<ListItemBase>& s);

    virtual void BeforeDestroy() {}

    void start() override;
    void fixedUpdate() override;
    void onVisibilityChanged(bool visible) override;
};

/// One row of a `UIList`, showing one record.
template <class TModel>
class ListItem : public ListItemBase {
public:
    /// Gets the row's node, an id of the row's choosing and its record.
    using EvtOnClickItem = std::function<void(Handle<Node>, const std::string&, const TModel&)>;

    TModel model{};
    EvtOnClickItem mEvtOnClickItem;

    virtual void SetData(const TModel& d) = 0;

protected:
    /// Calls the click callback, if there is one. That may refill the list.
    void reportClick(std::string id = {}) {
        if (const EvtOnClickItem report = mEvtOnClickItem) report(node(), id, TModel(model));
    }
};

/// The part of a list that is the same for every kind of record: layout, scrolling and the jump arrow.
class UIListBase : public UIIniter {
public:
    float Offset = 0;  // between rows
    UIListDirCfg DirectCfg = UIListDirCfg::Left2Right;
    // When unset, these two come from the first scroll view below.
    Handle<Rect> rectContent;
    Handle<ScrollView> scrollRect;
    float startOffsetLen = 0;       // content width before the first row
    bool computContentSize = true;  // false leaves the rows to the content's own layout
    bool UseContentSizeFitterOnNoComput = true;
    Handle<Node> POIJumper;  // the arrow, shown while the point of interest is out of view
    Handle<Rect> POIObj;

    static void describe(Schema<UIListBase>& s);

    void Init() override;
    void Show(bool isShow) override;
    void OnEvt(RvmMsg& msg) override;
    /// `w` is the width of a row, and `ItemW` that width with the sign of the direction.
    virtual void SetPos(float w, float ItemW);
    void OnClickPOIJumper(bool isAni);
    Routine SmoothScrollTo(float targetNormalizedPosX, float duration);

    void start() override;

protected:
    virtual Handle<ListItemBase> templateRow() const = 0;
    virtual std::vector<Handle<ListItemBase>> rows() const = 0;

    void findContent();
    void destroyRows();
    Handle<Node> cloneTemplateRow() const;
    void layOutRows();

private:
    void hideTemplateRow();
};

/// A panel that clones its hidden template row once for each record and lines the rows up from left to
/// right, or leaves that to a layout. A subclass declares `s.base<UIList>()`.
template <class TModel, class TItemCtrl>
class UIList : public UIListBase {
public:
    using EvtOnClickItem = typename ListItem<TModel>::EvtOnClickItem;

    Handle<TItemCtrl> ItemObjTemplate;
    std::vector<Handle<TItemCtrl>> listData;
    EvtOnClickItem mEvtOnClickItem;

    static void describe(Schema<UIList>& s) {
        s.template base<UIListBase>();
        s.field("ItemObjTemplate", &UIList::ItemObjTemplate);
    }

    /// Replaces all rows.
    virtual void SetData(const std::vector<TModel>& data, EvtOnClickItem evt = {}) {
        mEvtOnClickItem = std::move(evt);
        findContent();
        Clear();
        if (!ItemObjTemplate) return;
        for (const TModel& record : data) {
            const Handle<TItemCtrl> row = cloneTemplateRow()->template get<TItemCtrl>();
            OnItemCtrlCreate(row);
            ListItem<TModel>& item = *row;
            item.mEvtOnClickItem = mEvtOnClickItem;
            listData.push_back(row);
            item.SetData(record);
            item.model = record;
        }
        layOutRows();
    }

    /// Lets a subclass prepare a new row before it gets its record.
    virtual void OnItemCtrlCreate(Handle<TItemCtrl> item) {}

    /// Shows the records on the rows that exist; records beyond the last row are left out.
    virtual void RefreshDataBySort(const std::vector<TModel>& data) {
        for (std::size_t index = 0; index < std::min(data.size(), listData.size()); ++index) {
            static_cast<ListItem<TModel>&>(*listData[index]).SetData(data[index]);
        }
    }

    void Clear() {
        destroyRows();
        listData.clear();
    }

private:
    Handle<ListItemBase> templateRow() const override { return ItemObjTemplate; }
    std::vector<Handle<ListItemBase>> rows() const override { return {listData.begin(), listData.end()}; }
};

}  // namespace starwake
