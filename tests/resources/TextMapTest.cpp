#include "resources/TextMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts live instances, so tests see exactly what the map deleted.
struct Tracked {
    static inline int alive = 0;
    Tracked() { ++alive; }
    ~Tracked() { --alive; }
};

class TextMapTest : public testing::Test {
protected:
    void SetUp() override { Tracked::alive = 0; }
};

std::vector<std::string> Keys(const CGTextMap<Tracked*>& map)
{
    std::vector<std::string> keys;
    for (const auto& [name, value] : map)
        keys.push_back(name);
    return keys;
}

TEST_F(TextMapTest, IteratesInPlainByteOrder)
{
    CGTextMap<Tracked*> map;
    for (const char* key : {"b", "ab", "\xE0", "a", "B", "", "a\x01"})
        map.Set(key, nullptr);
    const std::vector<std::string> expected{"", "B", "a", "a\x01", "ab", "b", "\xE0"};
    EXPECT_EQ(Keys(map), expected);
}

TEST_F(TextMapTest, FindIsExactAndCaseSensitive)
{
    CGTextMap<Tracked*> map;
    auto* value = new Tracked;
    map.Set("Water.png", value);
    EXPECT_EQ(map.Find("Water.png"), value);
    EXPECT_EQ(map.Find("WATER.PNG"), nullptr);
    EXPECT_EQ(map.Find("Water.pn"), nullptr);
    EXPECT_EQ(map.Find("Water.png "), nullptr);
}

TEST_F(TextMapTest, RemoveDeletesTheValueAndIgnoresAbsentNames)
{
    CGTextMap<Tracked*> map;
    map.Set("a", new Tracked);
    map.Set("b", new Tracked);
    map.Remove("a");
    map.Remove("missing");
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(map.Find("a"), nullptr);
    EXPECT_EQ(Keys(map), std::vector<std::string>{"b"});
}

TEST_F(TextMapTest, DestructionDeletesEveryValue)
{
    {
        CGTextMap<Tracked*> map;
        map.Set("a", new Tracked);
        map.Set("b", new Tracked);
        map.Set("empty", nullptr);
        EXPECT_EQ(Tracked::alive, 2);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

// Objects made earlier may still point at a value that a later Set replaces,
// so it lives on until the map is emptied, and is deleted exactly once then.
TEST_F(TextMapTest, OverwrittenValueStaysAliveUntilTheMapIsCleared)
{
    CGTextMap<Tracked*> map;
    auto* first = new Tracked;
    auto* second = new Tracked;
    map.Set("", first);
    map.Set("", second);
    EXPECT_EQ(map.Find(""), second);
    EXPECT_EQ(map.Size(), 1u);
    EXPECT_EQ(Tracked::alive, 2);
    map.Remove("");
    EXPECT_EQ(Tracked::alive, 1);
    map.Clear();
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_TRUE(map.Empty());
}

TEST_F(TextMapTest, StoringTheSameValueAgainNeverDeletesItTwice)
{
    {
        CGTextMap<Tracked*> map;
        auto* first = new Tracked;
        auto* second = new Tracked;
        map.Set("k", first);
        map.Set("k", first);  // same value: nothing displaced
        map.Set("k", second); // first displaced
        map.Set("k", first);  // first owned by its key again, second displaced
        EXPECT_EQ(map.Find("k"), first);
        EXPECT_EQ(Tracked::alive, 2);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

} // namespace
