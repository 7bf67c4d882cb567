// The Pareto chart's bar and name positions.
#include "dashboard/charts/pareto_positions.h"

#include <gtest/gtest.h>

#include "platform/runtime/errors.h"

namespace dashboard::charts {
namespace {

// The number of position kinds, used to walk every ParetoPosition value.
constexpr auto kCount = static_cast<std::size_t>(ParetoPosition::kCount);

// Every kind reads 0 at each index from 1 to kParetoPositions.
TEST(ParetoPositionStoreTest, NewStoreHoldsZerosEverywhere) {
    const ParetoPositionStore store;
    for (std::size_t what = 0; what < kCount; ++what) {
        for (Integer i = 1; i <= kParetoPositions; ++i) {
            ASSERT_EQ(store.Get(static_cast<ParetoPosition>(what), i), 0);
        }
    }
}

// Indexes 0, -1 and 301 raise runtime error 9 from both Let and Get for every kind, so only 1 to
// 300 are valid.
TEST(ParetoPositionStoreTest, IndexOutsideOneToThreeHundredRaisesNine) {
    ParetoPositionStore store;
    for (Integer index : {Integer{0}, Integer{301}, Integer{-1}}) {
        for (std::size_t what = 0; what < kCount; ++what) {
            const auto kind = static_cast<ParetoPosition>(what);
            try {
                store.Let(kind, index, 1);
                // Reached only if Let did not throw.
                ADD_FAILURE() << "Let " << index;
            } catch (const platform::RuntimeError& e) {
                EXPECT_EQ(e.Number(), 9);
            }
            try {
                store.Get(kind, index);
                ADD_FAILURE() << "Get " << index;
            } catch (const platform::RuntimeError& e) {
                EXPECT_EQ(e.Number(), 9);
            }
        }
    }
}

// Writing indexes 300 and 1 of one kind changes no other kind and leaves index 2 at 0.
TEST(ParetoPositionStoreTest, EachPropertyKeepsItsOwnValues) {
    ParetoPositionStore store;
    for (std::size_t what = 0; what < kCount; ++what) {
        store.Let(static_cast<ParetoPosition>(what), 300, static_cast<Single>(what) + 0.5f);
        store.Let(static_cast<ParetoPosition>(what), 1, -static_cast<Single>(what));
    }
    for (std::size_t what = 0; what < kCount; ++what) {
        EXPECT_EQ(store.Get(static_cast<ParetoPosition>(what), 300), static_cast<Single>(what) + 0.5f);
        EXPECT_EQ(store.Get(static_cast<ParetoPosition>(what), 1), -static_cast<Single>(what));
        EXPECT_EQ(store.Get(static_cast<ParetoPosition>(what), 2), 0);
    }
}

}  // namespace
}  // namespace dashboard::charts
