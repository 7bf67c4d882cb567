#pragma once
// What the chart data tests share: a fixture that gives each test a fresh
// thread state in an isolated environment, and marks that fill any field of
// the chart field table with values no reset or new record gives.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "platform/dialogs/message_service.h"
#include "support/isolated_environment.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/undo_redo.h"
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope::chart_tests {

class ChartTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        ChartData() = ChartDataState{};
        UndoRedo() = UndoRedoState{};
        StartChartRecords();
        platform::InstallMessageService(messages_);
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        CloseUndoRedoFiles();
        UndoRedo() = UndoRedoState{};
        ChartData() = ChartDataState{};
        IsolatedTest::TearDown();
    }

    platform::RecordingMessageService& Messages() { return *messages_; }

  private:
    std::shared_ptr<platform::RecordingMessageService> messages_ =
        std::make_shared<platform::RecordingMessageService>();
};

// A value of type T made from a seed, unlike anything a reset, a new record or
// a chart file's defaults give; texts carry blanks at both ends.
template <typename T>
T Mark(long seed) {
    if constexpr (std::is_same_v<T, std::string>) {
        return " m" + std::to_string(seed) + " ";
    } else if constexpr (std::is_same_v<T, Integer>) {
        return static_cast<Integer>(1000 + seed % 20000);
    } else if constexpr (std::is_same_v<T, Long>) {
        return static_cast<Long>(100000 + seed);
    } else {
        return static_cast<T>(0.5 + static_cast<double>(seed % 100000));
    }
}

// Gives every element (or the value) of a field its mark; elements are told
// apart by their place in storage.
template <typename T>
void MarkField(T& field, long seed) {
    field = Mark<T>(seed);
}
template <typename T>
void MarkField(CheckedArray<T>& field, long seed) {
    long place = 0;
    for (T& element : field) element = Mark<T>(seed * 1009 + place++);
}

template <typename T>
bool IsMarked(const T& field, long seed) {
    return field == Mark<T>(seed);
}
template <typename T>
bool IsMarked(const CheckedArray<T>& field, long seed) {
    long place = 0;
    for (const T& element : field) {
        if (element != Mark<T>(seed * 1009 + place++)) return false;
    }
    return true;
}
// No element holds its mark any more.
template <typename T>
bool IsUnmarked(const T& field, long seed) {
    return !IsMarked(field, seed);
}
template <typename T>
bool IsUnmarked(const CheckedArray<T>& field, long seed) {
    long place = 0;
    for (const T& element : field) {
        if (element == Mark<T>(seed * 1009 + place++)) return false;
    }
    return true;
}

// The place of a field in the table, as a seed.
inline long SeedOf(const FieldInfo& info) {
    for (std::size_t i = 0; i < kRecordFields.size(); ++i) {
        if (kRecordFields[i].name == info.name) return static_cast<long>(i + 1);
    }
    for (std::size_t i = 0; i < kLibraryFields.size(); ++i) {
        if (kLibraryFields[i].name == info.name) return static_cast<long>(1000 + i);
    }
    return 0;
}

}  // namespace tallyscope::chart_tests
