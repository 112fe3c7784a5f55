// The steps that judge what a player sees and hears.
//   review NAME         fails on a spilling, tiny or raw text, on a wrapped text that leaves its last word or
//                       two alone on a line, on a text that runs into another text, a control or a picture
//                       drawn over it, and on a silent button; tiny in canvas units or in pixels of this
//                       screen
//   until filled BAR    runs until that bar is more than half full
//   expect music        one looping clip is playing
//   expect sound NAME   that clip has been started since this was last asked
//   print sounds        how often each clip has been started

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <map>
#include <regex>

#include "engine/audio/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShownWidgets.h"
#include "engine/ui/Text.h"
#include "framework/audio/SoundSrc.h"
#include "framework/localisation/LocalizationManager.h"
#include "playtest/Playtest.h"
#include "playtest/Touches.h"

namespace starwake::playtest {
namespace {

constexpr float smallestReadable = 20;        // canvas units: 13 pixels in a window 720 high
constexpr float smallestReadablePixels = 13;  // on a smaller screen the same text is too small to read
constexpr float settlingSeconds = 0.6f;
/// What is left of a language key, an unfilled pattern or a mistyped tag.
constexpr std::string_view rawMarks[] = {"_", "{", "</", "\\n"};

/// A wrapped line that holds no more than this many characters before its closing punctuation is left alone.
constexpr std::size_t orphanCharacters = 2;
/// A line of one Latin word of no more letters than this is left alone too.
constexpr std::size_t orphanLetters = 5;
constexpr std::u32string_view closingPunctuation = U".,!?:;%)]'\"…。，、！？：；）》」』】”’％";

std::string shotFolder;
std::map<std::string, int> startedClips;

/// What a line shows, without the blanks around it.
std::u32string shownOn(const TextBlock& block, const TextBlock::Line& line) {
    std::u32string shown;
    for (std::size_t i = line.first; i < line.end; ++i) shown += block.letters()[i].character;
    const std::size_t first = shown.find_first_not_of(U" \n");
    return first == shown.npos ? U"" : shown.substr(first, shown.find_last_not_of(U" \n") + 1 - first);
}

/// Whether wrapping has left a line too short to stand on its own.
bool isOrphan(const TextBlock& block, const TextBlock::Line& line) {
    std::u32string shown = shownOn(block, line);
    while (!shown.empty() && closingPunctuation.find(shown.back()) != closingPunctuation.npos)
        shown.pop_back();
    if (shown.empty()) return false;
    if (std::erase(shown, U' ') == 0 && shown.size() <= orphanLetters) {
        const auto letters = std::span(block.letters()).subspan(line.first, line.end - line.first);
        if (std::ranges::none_of(letters, [](const TextBlock::Letter& letter) { return letter.glyph.wide; }))
            return true;
    }
    return shown.size() <= orphanCharacters;
}

/// Empty when each paragraph of a text ends on a line of some length; else names the lonely line. A line that
/// the writer broke on purpose ("\n") is the writer's choice.
std::string orphanOf(const TextBlock& block) {
    const auto& lines = block.lines();
    const auto brokenAfter = [&](std::size_t line) {
        return block.letters()[lines[line].end - 1].character == U'\n';
    };
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const bool endsParagraph = i + 1 == lines.size() || brokenAfter(i);
        if (endsParagraph && !brokenAfter(i - 1) && isOrphan(block, lines[i]))
            return formatText("leaves \"{0}\" alone on a line", encodeUtf8(shownOn(block, lines[i])));
    }
    return "";
}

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
    return raw ? "is raw" : orphanOf(block);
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

/// The text widget on screen whose path ends so.
std::optional<ShownWidget> shownText(std::string_view pathEnd) {
    std::optional<ShownWidget> found;
    forEachShownWidget([&](const ShownWidget& widget) {
        const std::string path = widget.node.path();
        if (!found && widget.node.get<Text>() &&
            (path == pathEnd || path.ends_with(formatText("/{0}", pathEnd))))
            found.emplace(widget);
    });
    if (!found) fail("no text {0} is shown", pathEnd);
    return found;
}

/// Judges the rows that a card may show, also those that this play-through does not reach.
void reviewRows(const Words& words) {
    const std::optional<ShownWidget> widget = shownText(words.text(0));
    Text& text = *widget->node.get<Text>();
    const LocalizationManager& manager = *LocalizationManager::Instance;
    const LanguageTables::Table* table = manager.dic.find(manager.CurrLanguage);
    const std::regex keys(words.text(1));
    const std::string pattern = words.size() > 2 ? words.text(2) : "{0}";
    const std::string joined = words.size() > 3 ? manager.TryGetValue(words.text(3)) : "";
    const std::string shown = text.text;
    int tried = 0;
    for (const auto& [key, row] : table ? *table : LanguageTables::Table{}) {
        if (!std::regex_match(key, keys)) continue;
        ++tried;
        // Configuration texts break their lines with "@".
        const std::string lines = replaceAll(replaceAll(row, "\\n", "\n"), "@", "\n");
        text.setText(replaceAll(replaceAll(pattern, "{1}", joined), "{0}", lines));
        const std::string fault = faultOf(text, widget->area.size(), widget->map.scale());
        if (!fault.empty()) logError("{0} in {1}: \"{2}\" {3}", key, words.text(0), text.text, fault);
    }
    text.setText(shown);
    if (tried == 0) fail("no row matches {0}", words.text(1));
}

void printFit(const Words& words) {
    const std::optional<ShownWidget> widget = shownText(words.text(0));
    const Text& text = *widget->node.get<Text>();
    const TextBlock::Settings settings{.font = text.font ? text.font : Font::standard(),
                                       .size = text.shownSize(),
                                       .width = widget->area.size().x,
                                       .lineSpacing = text.lineSpacing,
                                       .bold = text.bold,
                                       .tags = false};
    const auto firstLine = [&](std::string_view sample) {
        std::string repeated;
        for (int i = 0; i < 20; ++i) repeated += sample;
        const TextBlock block(repeated, settings);
        return block.lines().at(0).end - block.lines().at(0).first;
    };
    fmt::print("{}: {} Chinese characters or {} letters of English to a line, at size {}\n", words.text(0),
               firstLine("舰队遭遇敌军"), firstLine("the fleet meets an enemy "), settings.size);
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
                ->type_name("DIR")
                ->check(CLI::Validator(
                    [](const std::string& folder) {
                        std::error_code error;
                        if (folder.empty()) return std::string("give a folder, not an empty text");
                        if (std::filesystem::exists(folder, error) &&
                            !std::filesystem::is_directory(folder, error))
                            return formatText("{0} is not a folder", printableText(folder));
                        return std::string();
                    },
                    "DIR"));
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
    {"review rows", reviewRows},
    {"print fit", printFit},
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
