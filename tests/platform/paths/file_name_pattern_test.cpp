#include "platform/paths/file_name_pattern.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct PatternCase {
    const char* name;
    const char* pattern;
    bool matches;
};

TEST(FileNamePatternTest, StarAndQuestionMarkMatchAsTheOldSearchDid) {
    const PatternCase cases[] = {
        {"a.kvf", "a.kvf", true},
        {"a.kvf", "A.kvf", false},  // letter case counts
        {"a.kvf", "*.kvf", true},
        {".kvf", "*.kvf", true},  // "*" may stand for nothing
        {"a.kvf", "*", true},
        {"", "*", true},
        {"", "", true},
        {"a", "", false},
        {"", "?", false},
        {"ab.kvf", "?.kvf", false},
        {"ab.kvf", "??.kvf", true},
        {"a.kvf.bak", "*.kvf", false},  // the whole name must match
        {"Scrap2024.kvf", "Scrap*.kv?", true},
        {"Scrap.kvf", "*a*a*", false},
        {"banana", "*an*na", true},
        {"abcabd", "*abd", true},  // the first try at "ab" fails and the star grows
        {"abc", "a**c", true},
        {"abc", "a*?c", true},
        {"ac", "a*?c", false},
        {"a*b", "a*b", true},  // a literal star in a name is matched by the pattern's star
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(std::string("name \"") + c.name + "\", pattern \"" + c.pattern + "\"");
        EXPECT_EQ(MatchesFileNamePattern(c.name, c.pattern), c.matches);
    }
}

TEST(FileNamePatternTest, ManyStarsOnALongNameGiveAnAnswerWithoutBacktrackingEverySplit) {
    const std::string name(2000, 'a');
    EXPECT_FALSE(MatchesFileNamePattern(name, "*a*a*a*a*a*a*a*a*a*a*b"));
    EXPECT_TRUE(MatchesFileNamePattern(name + "b", "*a*a*a*a*a*a*a*a*a*a*b"));
}

TEST(FileNamePatternTest, OnlyStarAndQuestionMarkMakeAPattern) {
    EXPECT_TRUE(HasFileNameWildcards("*.kvf"));
    EXPECT_TRUE(HasFileNameWildcards("a?.kvf"));
    EXPECT_FALSE(HasFileNameWildcards("a[1].kvf"));
    EXPECT_FALSE(HasFileNameWildcards(""));
}

}  // namespace
}  // namespace platform
