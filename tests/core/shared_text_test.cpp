#include "shared_text.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

TEST(SharedText, CopiesShareOneBlock) {
    const SharedText text = SharedText::makeWithFold("Отчёт");
    SharedText copy = text;
    EXPECT_TRUE(copy.sameBlock(text));
    EXPECT_EQ(copy.text(), "Отчёт");
    EXPECT_EQ(copy.folded(), "отчёт");

    SharedText moved = std::move(copy);
    EXPECT_TRUE(moved.sameBlock(text));
    EXPECT_TRUE(copy.empty()); // NOLINT(bugprone-use-after-move): a moved-from text is empty

    // Equal characters in another block are not the same block.
    EXPECT_FALSE(SharedText::make("Отчёт").sameBlock(text));
    EXPECT_EQ(SharedText::make("Отчёт").folded(), "");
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
