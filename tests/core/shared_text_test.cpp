#include "shared_text.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

TEST(SharedText, CopiesShareOneBlock) {
    const SharedText text = SharedText::make("Отчёт");
    SharedText copy = text;
    EXPECT_TRUE(copy.sameBlock(text));
    EXPECT_EQ(copy.text(), "Отчёт");

    SharedText moved = std::move(copy);
    EXPECT_TRUE(moved.sameBlock(text));
    EXPECT_TRUE(copy.empty()); // NOLINT(bugprone-use-after-move): a moved-from text is empty

    // Equal characters in another block are not the same block.
    EXPECT_FALSE(SharedText::make("Отчёт").sameBlock(text));
}

TEST(SharedText, OutlivesTheTextItWasCopiedFrom) {
    SharedText copy;
    {
        const SharedText original = SharedText::make(std::string(100, 'x'));
        copy = original;
    }
    EXPECT_EQ(copy.text(), std::string(100, 'x'));
    const SharedText& same = copy;
    copy = same;
    EXPECT_EQ(copy.text(), std::string(100, 'x'));
}

TEST(SharedText, EmptyTextHasNoBlock) {
    const SharedText empty = SharedText::make("");
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.text(), "");
    EXPECT_TRUE(empty.sameBlock(SharedText()));
}

// Texts live packed in slabs: a block that overlapped its neighbour, or a released one handed
// out while still held, would show as another text's characters.
TEST(SharedText, TextsKeepTheirCharactersWhileOthersComeAndGo) {
    for (const std::size_t size : {1, 7, 8, 9, 20, 247, 248, 249, 5000}) {
        SCOPED_TRACE(size);
        const auto textOf = [size](int i) {
            return std::string(size, static_cast<char>('a' + i % 26));
        };
        std::vector<SharedText> texts;
        for (int i = 0; i < 100; ++i)
            texts.push_back(SharedText::make(textOf(i)));
        for (int i = 0; i < 100; i += 2)
            texts[static_cast<std::size_t>(i)] = SharedText();
        for (int i = 0; i < 100; i += 2)
            texts[static_cast<std::size_t>(i)] = SharedText::make(textOf(i + 1));
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(texts[static_cast<std::size_t>(i)].text(), textOf(i % 2 == 0 ? i + 1 : i));
    }
}

// Memory stays flat while texts come and go only if released blocks are made again.
TEST(SharedText, ReleasedBlockIsMadeAgain) {
    const std::string text(20, 'x');
    const char* first = nullptr;
    {
        const SharedText released = SharedText::make(text);
        first = released.text().data();
    }
    const SharedText again = SharedText::make(text);
    EXPECT_EQ(again.text().data(), first);
}

TEST(FoldedText, HoldsTheCaseFoldOfTheText) {
    struct Case {
        std::string text;
        std::string folded;
    };
    for (const Case& c :
         {Case{"Отчёт", "отчёт"}, Case{"ABC def", "abc def"}, Case{"Straße", "strasse"},
          Case{"", ""}, Case{std::string(300, 'Q'), std::string(300, 'q')}}) {
        SCOPED_TRACE(c.text);
        FoldedText fold = FoldedText::of(c.text);
        EXPECT_EQ(fold.text(), c.folded);
        const FoldedText moved = std::move(fold);
        EXPECT_EQ(moved.text(), c.folded);
        EXPECT_EQ(fold.text(), ""); // NOLINT(bugprone-use-after-move): a moved-from fold is empty
    }
}
