#pragma once

#include "engine/Core.h"

namespace starwake {

class Image;

/// A column of buttons beside a page, one for each thing that the page can show. An entry's first text is its
/// caption, and its child "Icon", if it has one, its picture.
class SideMenu : public Component {
public:
    /// Gets the entry and the id of what it stands for.
    using EntryClick = std::function<void(Handle<Node>, const std::string&)>;

    std::vector<Handle<Node>> listData;

    void ClearListData();
    Handle<Node> GetMenuObj(int index) const { return listData.at(index); }

protected:
    /// Appends a copy of the hidden `source`, already in its place, and answers its picture.
    Handle<Image> addEntry(Node& source, const std::string& id, const std::string& caption, EntryClick click);
};

}  // namespace starwake
