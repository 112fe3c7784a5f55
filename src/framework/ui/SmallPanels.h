#pragma once

#include "framework/ui/UIIniter.h"

namespace starwake {

class Image;

/// Shows its node only where the host offers purchases, or with `Reverse` only where it does not. The
/// editor shows both kinds.
class UICtrl_HasIAP : public UIIniter {
public:
    bool Reverse = false;

    static void describe(Schema<UICtrl_HasIAP>& s);

    void Init() override;
};

/// Shows its node only in a build for mainland China, and in the editor.
class UICtrl_IsCN : public UIIniter {
public:
    void Init() override;
};

/// Hides its node on the platforms that are not ticked.
class UI_ShowByPlatform : public Component {
public:
    bool android = true;
    bool ios = true;
    bool editor = true;

    static void describe(Schema<UI_ShowByPlatform>& s);

    void start() override;
};

/// A row of rectangles, centred on their anchor.
class UICtrl_Mid : public UIIniter {
public:
    std::vector<Handle<Node>> objects;

    static void describe(Schema<UICtrl_Mid>& s);

    void AddObj(Handle<Node> obj);
    void SortAndMiddle(int spacing);
    /// Members that are not active in the tree leave the row without being destroyed.
    void ClearObjs();
};

/// The badge of a battle rank: its face, a star for sub-levels 2 to 4 and wings for sub-level 5.
class UICtrl_RankIcons : public UIIniter {
public:
    Handle<Image> face;
    std::vector<Handle<Image>> stars;
    Handle<Image> wind;

    static void describe(Schema<UICtrl_RankIcons>& s);

    /// The pictures of a rank's family; only the last step of a family has wings.
    static std::string facePath(int rankIdx);
    static std::string wingsPath(int rankIdx);
    static bool hasWings(int subLv);

    void SetLevel(int rankIdx, int subLv);
    void SetFace(int rankIdx);
    void SetWind(int rankIdx, int subLv);
    /// Beyond sub-level 4 the stars stay as they were.
    void SetStart(int subLv);
};

}  // namespace starwake
