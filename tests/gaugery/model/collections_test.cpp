// The three collections of the object tree: creation on first use, Add, Item,
// Count, Remove, Clear, enumeration, and the weak back-links from children to
// parents.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gaugery/model/dashboard.h"
#include "platform/components/variant.h"
#include "platform/runtime/errors.h"
#include "support/isolated_environment.h"
#include "support/runtime_errors.h"

namespace gaugery {
namespace {

using test_support::ErrorOf;
// The error every position outside a collection must raise, whatever the collection and whether
// through Item or Remove; it differs from the error for a string index below.
constexpr Long kSubscript = platform::error_number::kSubscriptOutOfRange;
// Raised instead of the out-of-range error when the index is a string, because a string is taken
// as a key and no item carries one.
constexpr Long kInvalidArgument = platform::error_number::kInvalidProcedureCall;

// Groups named A, B, C..., each with `dialsEach` dials tagged "<group><n>",
// each dial with one target.
std::vector<std::shared_ptr<clsBusinessObjective>> AddGroups(clsDashboard& dashboard,
                                                             const std::string& names,
                                                             int dialsEach) {
    // Groups come back in the order of `names`, which is also their collection order, so groups[i]
    // sits at Item(i + 1); for "ABC" with 2, the dials are tagged A1, A2, B1, B2, C1, C2. With
    // `dialsEach` 0 the inner loop never runs and Dials() is never read.
    std::vector<std::shared_ptr<clsBusinessObjective>> groups;
    for (const char name : names) {
        auto group = dashboard.BusinessObjectives()->Add();
        group->SetName(std::string(1, name));
        for (int i = 1; i <= dialsEach; ++i) {
            auto dial = group->Dials()->Add();
            dial->SetTag(std::string(1, name) + std::to_string(i));
            // Each dial gets exactly one target; later tests count on Item(1) existing and on a
            // target Count of 1.
            dial->Targets()->Add();
        }
        groups.push_back(group);
    }
    return groups;
}

// Concatenates the names in enumeration order. Each test group's name is one letter, so membership
// and order read straight off the result, e.g. "AC" after the middle of "ABC" is removed. It works
// on anything that iterates to items with Name(), the collection itself or what NewEnum returns.
template <typename Collection>
std::string Names(const Collection& collection) {
    std::string names;
    for (const auto& item : collection) names += item->Name();
    return names;
}

class CollectionsTest : public test_support::IsolatedTest {
  protected:
    // Held by shared_ptr because the back-links are weak: ParentDashboard() can only resolve to a
    // dashboard that some shared owner keeps alive.
    std::shared_ptr<clsDashboard> dashboard_ = std::make_shared<clsDashboard>();
};

TEST_F(CollectionsTest, ChildCollectionsAreCreatedOnFirstReadAndKept) {
    // The first read makes an empty collection; the second must return the same object, not a new
    // one.
    const auto groups = dashboard_->BusinessObjectives();
    EXPECT_EQ(groups->Count(), 0);
    EXPECT_EQ(dashboard_->BusinessObjectives(), groups);
    EXPECT_EQ(groups->ParentDashboard(), dashboard_);

    const auto group = groups->Add();
    EXPECT_EQ(group->ParentDashboard(), dashboard_);
    // Reading Dials() twice yields the same pointer, so the collection made on first read is kept
    // by the group.
    EXPECT_EQ(group->Dials(), group->Dials());
    EXPECT_EQ(group->Dials()->ParentObjective(), group);

    const auto dial = group->Dials()->Add();
    EXPECT_EQ(dial->ParentObjective(), group);
    EXPECT_EQ(dial->Targets(), dial->Targets());
    EXPECT_EQ(dial->Targets()->ParentDial(), dial);

    const auto target = dial->Targets()->Add();
    EXPECT_EQ(target->ParentDial(), dial);
    // A new target starts at value 0, empty description and colour 0.
    EXPECT_EQ(target->Value(), 0);
    EXPECT_EQ(target->Description(), "");
    EXPECT_EQ(target->Colour(), 0);
}

TEST_F(CollectionsTest, AddAppendsAndEnumerationFollowsPositions) {
    AddGroups(*dashboard_, "ABC", 0);
    const auto groups = dashboard_->BusinessObjectives();
    EXPECT_EQ(groups->Count(), 3);
    EXPECT_EQ(Names(*groups), "ABC");
    // Positions start at 1: Item(3) is the last of three groups.
    EXPECT_EQ(groups->Item(3)->Name(), "C");
    // NewEnum walks the same order as a range-for over the collection.
    EXPECT_EQ(Names(groups->NewEnum()), "ABC");
}

TEST_F(CollectionsTest, RemovingAGroupDetachesItAndEmptiesItsDials) {
    const auto groups = AddGroups(*dashboard_, "ABC", 2);
    // groups[1] is B, at position 2, the one Remove(2) takes out.
    const auto b = groups[1];
    // The dials collection and its first dial are held before the removal so the test can see what
    // the removal did to them.
    const auto bDials = b->Dials();
    const auto bDial = bDials->Item(1);

    dashboard_->BusinessObjectives()->Remove(2);

    EXPECT_EQ(Names(*dashboard_->BusinessObjectives()), "AC");
    // The groups either side of the removed one keep their parent, their dials and the dials'
    // back-links to them.
    for (const auto& kept : {groups[0], groups[2]}) {
        EXPECT_EQ(kept->ParentDashboard(), dashboard_);
        EXPECT_EQ(kept->Dials()->Count(), 2);
        EXPECT_EQ(kept->Dials()->Item(2)->ParentObjective(), kept);
    }
    // The removed group is still alive (the test holds it) but its back-link now reads empty.
    EXPECT_EQ(b->ParentDashboard(), nullptr);
    EXPECT_EQ(bDials->Count(), 0);  // emptied...
    EXPECT_NE(b->Dials(), bDials);  // ...and dropped: a new one is made
    EXPECT_EQ(b->Dials()->Count(), 0);
    EXPECT_EQ(bDial->ParentObjective(), nullptr);  // the removed dial is detached too
    EXPECT_EQ(bDial->Targets()->Count(), 0);
    // The host still uses what it kept.
    b->SetName("still here");
    EXPECT_EQ(b->Name(), "still here");
}

TEST_F(CollectionsTest, ClearDetachesTheWholeBranch) {
    const auto groups = AddGroups(*dashboard_, "ABC", 2);
    // Every dial and its first target are gathered before Clear, in group order, so targets[i]
    // belongs to dials[i] after the collections are emptied.
    std::vector<std::shared_ptr<clsDial>> dials;
    std::vector<std::shared_ptr<clsTarget>> targets;
    for (const auto& group : groups) {
        for (const auto& dial : *group->Dials()) {
            dials.push_back(dial);
            targets.push_back(dial->Targets()->Item(1));
        }
    }

    // Clear must do for every group what Remove does for one: detach it and empty and detach its
    // dials.
    dashboard_->BusinessObjectives()->Clear();

    EXPECT_EQ(dashboard_->BusinessObjectives()->Count(), 0);
    for (const auto& group : groups) EXPECT_EQ(group->ParentDashboard(), nullptr);
    for (const auto& dial : dials) {
        EXPECT_EQ(dial->ParentObjective(), nullptr);
        EXPECT_EQ(dial->Targets()->Count(), 0);
    }
    // Removing a target only takes it out of the list; its dial is alive.
    for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(targets[i]->ParentDial(), dials[i]);

    dashboard_->BusinessObjectives()->Clear();  // nothing to clear
    EXPECT_EQ(dashboard_->BusinessObjectives()->Count(), 0);
}

TEST_F(CollectionsTest, RemovingADialKeepsTheOthers) {
    const auto group = AddGroups(*dashboard_, "A", 3)[0];
    const auto dials = group->Dials();
    const auto second = dials->Item(2);
    const auto secondTargets = second->Targets();

    // A position may come as a Variant; here an Integer, below a Double (1.0) and a Long, all
    // taken as the same position.
    dials->Remove(platform::Variant(Integer{2}));

    ASSERT_EQ(dials->Count(), 2);
    EXPECT_EQ(dials->Item(1)->Tag(), "A1");
    EXPECT_EQ(dials->Item(2)->Tag(), "A3");
    // A3 moves up to position 2 and keeps its own target.
    EXPECT_EQ(dials->Item(2)->Targets()->Count(), 1);
    EXPECT_EQ(second->ParentObjective(), nullptr);
    EXPECT_EQ(secondTargets->Count(), 0);
    // Like a removed group's dials, the removed dial's emptied target list is dropped and a new
    // one is made on the next read.
    EXPECT_NE(second->Targets(), secondTargets);
}

TEST_F(CollectionsTest, RemovingATargetMovesTheLaterOnesUp) {
    const auto dial = AddGroups(*dashboard_, "A", 1)[0]->Dials()->Item(1);
    const auto targets = dial->Targets();
    targets->Item(1)->SetDescription("first");
    targets->Add()->SetDescription("second");
    targets->Add()->SetDescription("third");

    // Removing position 1 shifts "second" and "third" to positions 1 and 2.
    targets->Remove(platform::Variant(1.0));

    ASSERT_EQ(targets->Count(), 2);
    EXPECT_EQ(targets->Item(1)->Description(), "second");
    EXPECT_EQ(targets->Item(platform::Variant(Long{2}))->Description(), "third");
}

TEST_F(CollectionsTest, PositionsOutsideTheListFailWithNineAndChangeNothing) {
    // Group A (two dials, one target on its first dial) out of two groups, so the valid ranges are
    // groups 1 to 2, dials 1 to 2 and targets 1 only.
    const auto group = AddGroups(*dashboard_, "AB", 2)[0];
    const auto groups = dashboard_->BusinessObjectives();
    const auto dials = group->Dials();
    const auto targets = dials->Item(1)->Targets();
    // Each case pairs a label for SCOPED_TRACE with the call that must fail, so a failing case is
    // named in the output.
    struct Case {
        const char* call;
        std::function<void()> action;
    };
    // Covers 0, Count + 1, a negative position and an Empty Variant; Empty counts as out of range,
    // not as an invalid argument.
    const std::vector<Case> cases{
        {"groups Item(0)", [&] { groups->Item(0); }},
        {"groups Item(Count + 1)", [&] { groups->Item(3); }},
        {"groups Remove(Count + 1)", [&] { groups->Remove(3); }},
        {"groups Remove(-1)", [&] { groups->Remove(-1); }},
        {"dials Item(0)", [&] { dials->Item(0); }},
        {"dials Remove(Count + 1)", [&] { dials->Remove(platform::Variant(Long{3})); }},
        {"dials Remove(Empty)", [&] { dials->Remove(platform::Variant()); }},
        {"targets Item(2)", [&] { targets->Item(platform::Variant(Integer{2})); }},
        {"targets Remove(0)", [&] { targets->Remove(0); }},
    };
    // ErrorOf runs the action and gives back the number of the error it raised.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(ErrorOf(c.action), kSubscript);
    }
    // After all nine failures nothing is removed and the first dial's back-link is intact.
    EXPECT_EQ(groups->Count(), 2);
    EXPECT_EQ(dials->Count(), 2);
    EXPECT_EQ(targets->Count(), 1);
    EXPECT_EQ(dials->Item(1)->ParentObjective(), group);
}

TEST_F(CollectionsTest, AStringIndexIsAKeyAndNoItemHasOne) {
    const auto dials = AddGroups(*dashboard_, "A", 1)[0]->Dials();
    const auto targets = dials->Item(1)->Targets();
    // Even text that looks like a number is a key, not a position, and since no item has a key the
    // call fails as an invalid argument.
    const platform::Variant key(std::string("1"));
    // RaisedError returns the error itself so its source can be checked; the ASSERT stops the test
    // if nothing was raised.
    const auto error = test_support::RaisedError([&] { targets->Item(key); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number(), kInvalidArgument);
    EXPECT_EQ(error->Source(), "Gaugery");
    EXPECT_EQ(ErrorOf([&] { targets->Remove(key); }), kInvalidArgument);
    EXPECT_EQ(ErrorOf([&] { dials->Remove(key); }), kInvalidArgument);
    // The failed string-key calls removed nothing.
    EXPECT_EQ(targets->Count(), 1);
    EXPECT_EQ(dials->Count(), 1);
}

TEST_F(CollectionsTest, BackLinksReadEmptyOnceTheParentIsGone) {
    // A local dashboard rather than the fixture's, so the test can release the only owner it has.
    auto dashboard = std::make_shared<clsDashboard>();
    const auto group = AddGroups(*dashboard, "A", 1)[0];
    const auto groups = dashboard->BusinessObjectives();
    const auto dial = group->Dials()->Item(1);
    const auto target = dial->Targets()->Item(1);

    // Dropping the last strong reference destroys the dashboard; the weak back-links to it then
    // read empty.
    dashboard.reset();
    EXPECT_EQ(group->ParentDashboard(), nullptr);
    EXPECT_EQ(groups->ParentDashboard(), nullptr);
    EXPECT_EQ(groups->Count(), 1);  // what the host holds lives on
    // The group lives on through the test's reference, so the dial's back-link to it still
    // resolves.
    EXPECT_EQ(dial->ParentObjective(), group);

    // Clearing the orphaned collection still detaches its groups' dials.
    groups->Clear();
    EXPECT_EQ(dial->ParentObjective(), nullptr);
    EXPECT_EQ(target->ParentDial(), dial);
}

TEST_F(CollectionsTest, ReleasingDialsOrTargetsCutsTheirItemsBackLinks) {
    const auto group = AddGroups(*dashboard_, "A", 1)[0];
    const auto dial = group->Dials()->Item(1);
    // The test keeps the dials and targets collections so they outlive the removals that make
    // their owners drop them.
    auto oldDials = group->Dials();
    auto oldTargets = dial->Targets();
    // Removing the dial drops its target list; removing the group drops its dial list; both now
    // live only through the test.
    group->Dials()->Remove(1);
    dashboard_->BusinessObjectives()->Remove(1);

    // Collections dropped by a removal still link new items to their owner...
    const auto lateDial = oldDials->Add();
    const auto lateTarget = oldTargets->Add();
    EXPECT_EQ(lateDial->ParentObjective(), group);
    EXPECT_EQ(lateTarget->ParentDial(), dial);
    // ...until they are released, which empties the items' back-links.
    oldDials.reset();
    oldTargets.reset();
    EXPECT_EQ(lateDial->ParentObjective(), nullptr);
    EXPECT_EQ(lateTarget->ParentDial(), nullptr);
}

TEST_F(CollectionsTest, ReleasingTheGroupCollectionLeavesTheGroupsBackLinks) {
    const auto groups = AddGroups(*dashboard_, "AB", 1);
    // Dropping the whole collection differs from Clear and Remove: the groups are not detached.
    dashboard_->SetBusinessObjectives(nullptr);
    // The back-link still resolves because the dashboard itself lives on in the fixture.
    EXPECT_EQ(groups[0]->ParentDashboard(), dashboard_);
    EXPECT_EQ(dashboard_->BusinessObjectives()->Count(), 0);  // a new one on the next read
}

TEST_F(CollectionsTest, DestroyingAGroupLeavesItsDialsWithoutParent) {
    // The copy of the first group is its only holder once the collection is dropped, so the reset
    // below destroys it.
    auto group = AddGroups(*dashboard_, "A", 2)[0];
    const auto dial = group->Dials()->Item(2);
    dashboard_->SetBusinessObjectives(nullptr);
    group.reset();
    EXPECT_EQ(dial->ParentObjective(), nullptr);
    // A dial outliving its group keeps its own target.
    EXPECT_EQ(dial->Targets()->Count(), 1);
}

TEST_F(CollectionsTest, AHostSuppliedCollectionIsInstalledAsItIs) {
    auto other = std::make_shared<clsDashboard>();
    // The collection is read before the groups are added, so AddGroups fills this very object.
    const auto borrowed = other->BusinessObjectives();
    AddGroups(*other, "XY", 1);

    // The collection is installed as given, not copied and not rebound to this dashboard.
    dashboard_->SetBusinessObjectives(borrowed);

    EXPECT_EQ(dashboard_->BusinessObjectives(), borrowed);
    EXPECT_EQ(Names(*dashboard_->BusinessObjectives()), "XY");
    EXPECT_EQ(borrowed->ParentDashboard(), other);  // its back-link is not touched
    // Items added through the borrowed collection link to the dashboard that made it.
    EXPECT_EQ(borrowed->Add()->ParentDashboard(), other);
}

}  // namespace
}  // namespace gaugery
