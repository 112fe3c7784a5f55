/*
 * Checks how long messages are wrapped to a number of columns. The helpers split the fitted text
 * into lines of whole code points, so widths and first or last characters can be examined without
 * cutting a UTF-8 sequence. The cases cover English, Chinese, paths and single words too long for
 * a line.
 */
#include "engine/render/MessageLines.h"

#include <gtest/gtest.h>

#include "engine/ui/TextBlock.h"

namespace starwake {
namespace {

std::vector<std::u32string> linesOf(const std::string& text) {
    // Starting with one empty line means that empty text gives one line, and that a break at the
    // very end gives an empty last line.
    std::vector<std::u32string> lines{{}};
    for (const char32_t c : decodeUtf8(text)) {
        if (c == U'\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

/// The characters of a text but its spaces and breaks, which are all that a fitting may change.
std::string printed(const std::string& text) {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [](char32_t c) { return c == U' ' || c == U'\n'; });
    return encodeUtf8(characters);
}

// There is no space in it, so a fitting has to find its breaks inside the path.
const std::string longPath =
    "/home/a-player-with-a-long-name/.local/share/games/starwake-copies/the-second-one/starwake/settings.db";

struct Case {
    const char* what;
    std::string text;
};

TEST(MessageLines, LongLinesFitAndKeepEveryCharacter) {
    const Case cases[] = {
        {"an English sentence with a path",
         "Your latest progress could not be saved to " + longPath +
             ": another program may be using the file, or the disk is full or read-only. Your earlier "
             "progress is kept."},
        {"a Chinese sentence with a path", "最近的进度未能保存到 " + longPath +
                                               "：文件可能正被其他程序占用，或磁盘已满、不可写入。之前保存的"
                                               "进度仍然保留。之前保存的进度仍然保留。"},
        {"a word longer than a line", std::string(150, 'x')},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const std::string fitted = fitMessageLines(each.text, 64);
        const std::vector<std::u32string> lines = linesOf(fitted);
        EXPECT_GT(lines.size(), 1u);
        for (const std::u32string& line : lines) {
            EXPECT_LE(messageColumns(line), 64) << encodeUtf8(line);
            // None of the texts has a break of its own, so an empty line could come only from the
            // fitting.
            EXPECT_FALSE(line.empty());
            EXPECT_NE(line.front(), U' ');
            EXPECT_NE(line.front(), U'，') << "a line begins with the comma that closes the one before";
            EXPECT_NE(line.front(), U'：');
            EXPECT_NE(line.front(), U'。');
        }
        // A break may take the place of a space, so the two texts are compared without either.
        EXPECT_EQ(printed(fitted), printed(each.text));
    }
}

TEST(MessageLines, PathsBreakAfterASlash) {
    const std::vector<std::u32string> lines = linesOf(fitMessageLines(longPath, 40));
    // The path has 102 characters, so 40 columns call for at least three lines. The loop leaves
    // out the last, which ends with the file name and not a slash.
    ASSERT_GT(lines.size(), 2u);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].back(), U'/') << encodeUtf8(lines[i]);
}

TEST(MessageLines, ShortLinesAndTheTextsOwnBreaksStay) {
    // Every piece is under 64 columns, so the blank line and the single breaks must come back
    // exactly as they were.
    const std::string text = "The save file\n" + longPath.substr(0, 40) + "\n\nwas damaged.";
    EXPECT_EQ(fitMessageLines(text, 64), text);
    EXPECT_EQ(fitMessageLines("游戏无法继续，你的文件未被改动。", 64), "游戏无法继续，你的文件未被改动。");
    EXPECT_EQ(fitMessageLines("", 64), "");
}

TEST(MessageLines, ChineseTakesTwoColumnsACharacter) {
    // 30 letters and a space leave room for four characters of the twenty on the first line of 40.
    const std::vector<std::u32string> lines =
        linesOf(fitMessageLines(std::string(30, 'a') + " 进度进度进度进度进度进度进度进度进度进度", 40));
    ASSERT_EQ(lines.size(), 2u);
    // The first line takes 30 + 1 + 4 × 2 = 39 columns; a fifth character would make 41. The other
    // sixteen take 32.
    EXPECT_EQ(messageColumns(lines[0]), 39);
    EXPECT_EQ(messageColumns(lines[1]), 32);
}

}  // namespace
}  // namespace starwake
