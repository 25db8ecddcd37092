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
    EXPECT_TRUE(empty.equals(""));
    EXPECT_FALSE(empty.equals("a"));
    EXPECT_TRUE(empty.sameBlock(SharedText()));
}

TEST(SharedText, EqualsComparesEveryByteAtEveryLength) {
    for (std::size_t length = 1; length <= 40; ++length) {
        std::string chars;
        for (std::size_t i = 0; i < length; ++i)
            chars.push_back(static_cast<char>('a' + i % 26));
        const SharedText text = SharedText::make(chars);
        EXPECT_TRUE(text.equals(chars)) << length;
        EXPECT_FALSE(text.equals(chars + "a")) << length;
        EXPECT_FALSE(text.equals(chars.substr(1))) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = chars;
            other[at] = static_cast<char>(other[at] ^ 0x20);
            EXPECT_FALSE(text.equals(other)) << "length " << length << ", byte " << at;
        }
    }
}
