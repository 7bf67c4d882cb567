// The member lists: one list moves its members in its order in both
// directions, with each member's protocol type, under the channel's error
// policy.
#include "tallyscope/service/addon/chart_members.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "addon_test_support.h"
#include "support/runtime_errors.h"

namespace tallyscope::addon_tests {
namespace {

using addon::ElementMember;
using addon::FieldMember;
using addon::MemberChannel;
using addon::MemberType;
using addon::OnMemberError;
using addon::TransferDirection;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each field member pairs a protocol name and type with a WorkingChart member; the put test shows
// the members leaving in this array's order, and there is one member each of String, Boolean,
// Single and Long.
constexpr FieldMember kFields[] = {
    {"HAxis", MemberType::kString, &WorkingChart::HAxis},
    {"blnZFactor", MemberType::kBoolean, &WorkingChart::blnZFactor},
    {"CusumTarget", MemberType::kSingle, &WorkingChart::CusumTarget},
    {"TolCol", MemberType::kLong, &WorkingChart::TolCol},
};

// Element members are indexed: MoveElementMembers is given the index, and the log writes the name
// with that index, as in "ToLineX(2)".
constexpr ElementMember kElements[] = {
    {"ToLineX", MemberType::kSingle, &WorkingChart::ToLineX},
    {"GTextGType", MemberType::kInteger, &WorkingChart::GTextGType},
};

class ChartMembersTest : public AddOnTest {
  protected:
    void SetUp() override {
        AddOnTest::SetUp();
        // Must follow the base SetUp, which registers the VeruDIVA.clsData class that
        // NewDataObject creates.
        data_ = NewDataObject();
    }
    // Each channel binds the shared data object to one direction and one error policy, so a test
    // can build several channels over the same object.
    MemberChannel Channel(TransferDirection direction, OnMemberError policy) {
        return MemberChannel(*data_, direction, policy);
    }

    std::shared_ptr<platform::LateBoundObject> data_;
};

// Strings go out quoted and kTrue goes out as -1; each element member goes out once, at the index
// given.
TEST_F(ChartMembersTest, AListGoesOutInItsOrderWithEachMembersType) {
    WorkingChart& c = Chart();
    c.HAxis = "Week";
    c.blnZFactor = kTrue;
    c.CusumTarget = 1.5f;
    c.TolCol = 255;
    c.ToLineX(2) = 4;
    c.GTextGType(2) = 1;
    // Script replaces the script and empties the log, so the log then holds only the puts below.
    AddOn().Script("");
    MemberChannel ch = Channel(TransferDirection::kPut, OnMemberError::kRaise);
    addon::MoveFieldMembers(ch, c, kFields);
    addon::MoveElementMembers(ch, c, kElements, 2);
    EXPECT_THAT(
        AddOn().Log(),
        ElementsAre("clsData put HAxis String \"Week\"", "clsData put blnZFactor Boolean -1",
                    "clsData put CusumTarget Single 1.5", "clsData put TolCol Long 255",
                    "clsData put ToLineX(2) Single 4", "clsData put GTextGType(2) Integer 1"));
}

TEST_F(ChartMembersTest, TheSameListReadsTheMembersBack) {
    AddOn().Script(
        "set HAxis String Month\nset blnZFactor Boolean 1\nset CusumTarget Single 2\n"
        "set TolCol Long 7\nset ToLineX(1) Single 9\nset GTextGType(1) Integer 1\n");
    WorkingChart& c = Chart();
    MemberChannel ch = Channel(TransferDirection::kGet, OnMemberError::kRaise);
    addon::MoveFieldMembers(ch, c, kFields);
    addon::MoveElementMembers(ch, c, kElements, 1);
    EXPECT_EQ(c.HAxis, "Month");
    EXPECT_EQ(c.blnZFactor, kTrue);  // any true comes back as -1
    EXPECT_EQ(c.CusumTarget, 2.0f);
    EXPECT_EQ(c.TolCol, 7);
    EXPECT_EQ(c.ToLineX(1), 9.0f);
    EXPECT_EQ(c.GTextGType(1), 1);
}

// Under kIgnore the missing blnZFactor is skipped and TolCol is still read. Under kRaise the
// failure at blnZFactor, which comes before TolCol in kFields, ends the list with 438, so TolCol
// keeps its 3.
TEST_F(ChartMembersTest, TheChannelsPolicyDecidesWhetherAFailingMemberEndsTheList) {
    WorkingChart& c = Chart();
    c.TolCol = 3;
    AddOn().Script("missing blnZFactor\nset TolCol Long 8\n");
    MemberChannel skipping = Channel(TransferDirection::kGet, OnMemberError::kIgnore);
    addon::MoveFieldMembers(skipping, c, kFields);
    EXPECT_EQ(c.TolCol, 8);  // the members after the missing one still came

    c.TolCol = 3;
    MemberChannel raising = Channel(TransferDirection::kGet, OnMemberError::kRaise);
    EXPECT_EQ(test_support::ErrorOf([&] { addon::MoveFieldMembers(raising, c, kFields); }), 438);
    EXPECT_EQ(c.TolCol, 3);
}

// kMaxGraphTexts + 1 is past the element arrays: under kIgnore neither element goes out and the
// log stays empty, while under kRaise the list ends with error 9.
TEST_F(ChartMembersTest, AnElementOutsideItsArrayIsAFailingMember) {
    WorkingChart& c = Chart();
    AddOn().Script("");
    MemberChannel skipping = Channel(TransferDirection::kPut, OnMemberError::kIgnore);
    addon::MoveElementMembers(skipping, c, kElements, kMaxGraphTexts + 1);
    EXPECT_THAT(AddOn().Log(), IsEmpty());
    MemberChannel raising = Channel(TransferDirection::kPut, OnMemberError::kRaise);
    EXPECT_EQ(test_support::ErrorOf(
                  [&] { addon::MoveElementMembers(raising, c, kElements, kMaxGraphTexts + 1); }),
              9);
}

}  // namespace
}  // namespace tallyscope::addon_tests
