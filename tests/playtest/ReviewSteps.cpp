// The steps that judge what a player sees and hears.
//   review NAME         fails on a spilling, tiny or raw text and on a silent button; tiny in canvas units
//                       or in pixels of this screen
//   until filled BAR    runs until that bar is more than half full
//   expect music        one looping clip is playing
//   expect sound NAME   that clip has been started since this was last asked
//   print sounds        how often each clip has been started

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShownWidgets.h"
#include "engine/ui/Text.h"
#include "framework/audio/SoundSrc.h"
#include "playtest/Playtest.h"
#include "playtest/Touches.h"

namespace starwake::playtest {
namespace {

constexpr float smallestReadable = 20;        // canvas units: 13 pixels in a window 720 high
constexpr float smallestReadablePixels = 13;  // on a smaller screen the same text is too small to read
constexpr float settlingSeconds = 0.6f;
/// What is left of a language key, an unfilled pattern or a mistyped tag.
constexpr std::string_view rawMarks[] = {"_", "{", "</", "\\n"};

std::string shotFolder;
std::map<std::string, int> startedClips;

/// Empty for a text that reads well.
std::string faultOf(const Text& text, Vec2 room, float pixelsPerUnit) {
    const TextBlock& block = text.block();
    const std::string plain = block.plainText();
    // The blank above the first line and below the last may stick out.
    const Vec2 spill = block.size() - room - Vec2(1, text.shownSize() / 2);
    if (spill.x > 0 || spill.y > 0 || block.splitsWord()) return "does not fit";
    if (text.shownSize() < smallestReadable) return formatText("has shrunk to size {0}", text.shownSize());
    if (const float pixels = text.shownSize() * pixelsPerUnit; pixels < smallestReadablePixels)
        return formatText("is {0} pixels high", static_cast<int>(pixels));
    const bool raw = std::ranges::any_of(rawMarks, [&](auto mark) { return containsText(plain, mark); });
    return raw ? "is raw" : "";
}

/// What a reader sees of a text or a control, on the screen.
struct SeenBox {
    Handle<Node> node;
    Area box;   // screen pixels
    int order;  // in drawing order
    bool isText;
};

/// A picture drawn after others, which hides what lies under it when it is opaque or stops touches there, as
/// a dialog's dimmer does.
struct Cover {
    Handle<Node> node;
    Area box;
    int order;
};

/// Two boxes that share less than this along either axis only touch.
constexpr float overlapTolerancePixels = 3;
/// A picture that takes hits hides what lies under it from this opacity, any other one from the second.
constexpr float dimmingOpacity = 0.3f;
constexpr float opaqueOpacity = 0.9f;
/// A box that is hidden this far is out of sight; one that is hidden less shows its fault.
constexpr float hiddenShare = 0.75f;

/// The rectangle that the letters of a text fill in its node's space: the lines as wide as they are drawn,
/// without the blank above the first line and below the last.
Area drawnLetters(const Text& text, const Area& area) {
    const TextBlock& block = text.block();
    const Vec2 align = text.align.point();
    const float top = area.min.y + block.size().y + (area.size().y - block.size().y) * align.y;
    const float blank = text.shownSize() / 4;
    float left = TextBlock::unlimited;
    float right = -TextBlock::unlimited;
    for (const TextBlock::Line& line : block.lines()) {
        if (line.width <= 0) continue;
        const float start = area.min.x + (area.size().x - line.width) * align.x;
        left = std::min(left, start);
        right = std::max(right, start + line.width);
    }
    if (left > right) return {};
    return {{left, top - block.size().y + blank}, {right, top - blank}};
}

/// Bars and numbers over ships lie on world canvases or on screens behind the interface, which is drawn over
/// them by design.
bool followsShips(const Node& node) {
    for (Handle<Canvas> canvas = node.getInParents<Canvas>(); canvas;) {
        if (canvas->mode == CanvasMode::World || canvas->sortOrder.value_or(0) < 0) return true;
        const Handle<Node> above = canvas->node().parent();
        canvas = above ? above->getInParents<Canvas>() : Handle<Canvas>();
    }
    return false;
}

bool isShownText(const ShownWidget& widget) {
    const Handle<Text> text = widget.node.get<Text>();
    return text && text->enabled() && !text->block().plainText().empty() &&
           text->color.a * widget.style.tint.a > 0;
}

/// The opacity of the picture on a node, if it has one that is neither a text nor added light, such as a
/// glow.
float pictureOpacity(const ShownWidget& widget) {
    const Handle<Graphic> graphic = widget.node.get<Graphic>();
    if (!graphic || !graphic->enabled() || graphic.as<Text>()) return 0;
    if (const Handle<Image> image = graphic.as<Image>(); image && image->additive) return 0;
    return graphic->color.a * widget.style.tint.a;
}

bool covers(const ShownWidget& widget) {
    const float opacity = pictureOpacity(widget);
    if (opacity >= opaqueOpacity) return true;
    if (opacity < dimmingOpacity) return false;
    const Handle<Control> control = widget.node.get<Control>();
    return widget.node.get<Graphic>()->takesHits || (control && control->enabled() && control->takesHits());
}

float areaOf(const Area& area) {
    return area.isEmpty() ? 0 : area.size().x * area.size().y;
}

/// Whether a later picture that is not one of its parents hides most of the box.
bool isCovered(const SeenBox& seen, const std::vector<Cover>& covering) {
    return std::ranges::any_of(covering, [&](const Cover& cover) {
        return cover.order > seen.order && !seen.node->isInside(*cover.node) &&
               areaOf(cover.box.intersection(seen.box)) >= hiddenShare * areaOf(seen.box);
    });
}

bool overlap(const Area& one, const Area& other) {
    const Vec2 shared = one.intersection(other).size();
    return shared.x > overlapTolerancePixels && shared.y > overlapTolerancePixels;
}

/// A text on an opaque plate of its own that is drawn over a control, as a badge on a card's corner is:
/// it stands in front of the control on purpose.
bool isBadgeOver(const SeenBox& text, const SeenBox& control, const std::map<const Node*, int>& plates) {
    for (Handle<Node> node = text.node->parent(); node && !control.node->isInside(*node);
         node = node->parent()) {
        const auto plate = plates.find(node.get());
        if (plate != plates.end() && plate->second > control.order) return true;
    }
    return false;
}

std::string describeSeen(const SeenBox& seen) {
    if (!seen.isText) return seen.node->path();
    return formatText("{0} \"{1}\"", seen.node->path(), seen.node->get<Text>()->block().plainText());
}

/// Logs each shown text whose letters run into another shown text, or into a control that it does not
/// belong to, and each button drawn over another control. What lies under a dialog or an opaque picture is
/// not seen.
void reviewOverlaps() {
    std::vector<SeenBox> seen;
    std::vector<Cover> covering;
    std::map<const Node*, int> plates;  // the opaque pictures, by drawing order
    std::vector<Cover> opaque;
    int order = 0;
    forEachShownWidget([&](const ShownWidget& widget) {
        ++order;
        if (covers(widget)) covering.push_back({widget.node, widget.bounds.intersection(widget.clip), order});
        if (pictureOpacity(widget) >= opaqueOpacity) {
            plates[&widget.node] = order;
            if (!widget.node.get<Pressable>())
                opaque.push_back({widget.node, widget.bounds.intersection(widget.clip), order});
        }
        std::optional<Area> box;
        const bool isText = isShownText(widget);
        if (isText) {
            const Area letters = drawnLetters(*widget.node.get<Text>(), widget.area);
            if (!letters.isEmpty()) box = widget.map.bounds(letters);
        } else if (const Handle<Control> control = widget.node.get<Control>();
                   control && control->enabled()) {
            // A bar shows a value even where it takes no touch.
            if (control.as<Slider>() || (control.as<Pressable>() && control->takesHits()))
                box = widget.bounds;
        }
        if (box && !box->intersection(widget.clip).isEmpty() && !followsShips(widget.node))
            seen.push_back({widget.node, box->intersection(widget.clip), order, isText});
    });
    std::erase_if(seen, [&](const SeenBox& one) { return isCovered(one, covering); });

    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            // A text first; else the control that is drawn over the other, which must be a button.
            const bool textFirst = seen[i].isText || (!seen[j].isText && seen[i].order > seen[j].order);
            const SeenBox& one = textFirst ? seen[i] : seen[j];
            const SeenBox& other = textFirst ? seen[j] : seen[i];
            if (!one.isText && !one.node->get<Pressable>()) continue;
            if (one.node->isInside(*other.node) || other.node->isInside(*one.node)) continue;
            if (!overlap(one.box, other.box)) continue;
            if (one.isText && !other.isText && isBadgeOver(one, other, plates)) continue;
            logError("{0} overlaps {1}", describeSeen(one), describeSeen(other));
        }
    }
    for (const SeenBox& text : seen) {
        if (!text.isText) continue;
        for (const Cover& plate : opaque) {
            if (plate.order > text.order && !text.node->isInside(*plate.node) && overlap(text.box, plate.box))
                logError("{0} runs under {1}", describeSeen(text), plate.node->path());
        }
    }
}

void review(const Words& words) {
    runSeconds(settlingSeconds);
    if (!shotFolder.empty()) runLine(formatText("shot {0}/{1}.png", shotFolder, words.text(0)));
    forEachShownWidget([&](const ShownWidget& widget) {
        const Handle<Text> text = widget.node.get<Text>();
        if (!text || !text->enabled() || text->text.empty() || text->color.a * widget.style.tint.a <= 0)
            return;
        const std::string fault = faultOf(*text, widget.area.size(), widget.map.scale());
        if (!fault.empty()) logError("{0}: \"{1}\" {2}", widget.node.path(), text->text, fault);
    });
    reviewOverlaps();
    for (const auto& [control, point] : reachableControls()) {
        if (control.as<Button>() && !control->node().get<SoundSrcBtn>())
            logError("{0} is silent", control->node().path());
    }
    stepFrame();
}

void untilFilled(const Words& words) {
    constexpr float limit = 10;  // seconds
    const auto isFilled = [&] {
        const Handle<Node> bar = Scene::findNode(words.text(0));
        return bar && bar->get<Slider>()->fraction() > 0.5f;
    };
    if (!runUntil(isFilled, limit)) fail("the bar has not filled");
}

void expectMusic(const Words&) {
    const auto plays = [](Handle<AudioSource> source) {
        return source->loop && source->isPlaying() && source->audibleVolume() > 0;
    };
    const auto count = std::ranges::count_if(Scene::findAll<AudioSource>(), plays);
    if (count != 1) fail("{0} looping clips are playing", count);
}

const Extension reviewing({
    .addOptions =
        [](CLI::App& commandLine) {
            commandLine.add_option("--shots", shotFolder, "Where each review step leaves a screenshot")
                ->type_name("DIR");
        },
    .beforeStart =
        [] {
            AudioSource::onSoundStarted.add([](const AudioClip& clip, float volume) {
                if (volume > 0) ++startedClips[clip.name];
            });
        },
});

const Step steps[] = {
    {"review", review},
    {"until filled", untilFilled},
    {"expect music", expectMusic},
    {"expect sound",
     [](const Words& words) {
         if (!startedClips.erase(words.text(0))) fail("it has not been played");
     }},
    {"print sounds",
     [](const Words&) {
         for (const auto& [name, count] : startedClips) fmt::print("{} {}\n", name, count);
     }},
};

}  // namespace
}  // namespace starwake::playtest
