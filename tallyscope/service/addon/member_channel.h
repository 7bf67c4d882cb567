#pragma once
// One direction of the add-on exchange: chart fields moved to or from an
// outside component's data object member by member, late-bound by name, with
// the member's protocol type (Integer, Long, Single, Boolean, String, or a
// whole "Quick" array), under the error policy of the block being moved.
//
// Most blocks send and receive the same members in the same order, so one
// routine describes both directions: MoveInteger("CType", chart.CType) sends
// the field when putting and reads it back when getting. Members that travel
// one way only use the Put... and Receive... calls.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/components/late_bound.h"
#include "platform/components/variant.h"
#include "platform/runtime/checked_array.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/types.h"

namespace tallyscope::addon {

using platform::CheckedArray;
using platform::Flag;
using platform::Integer;
using platform::LateBoundObject;
using platform::Long;
using platform::Single;
using platform::Variant;

enum class TransferDirection { kPut, kGet };

// kIgnore: a member that fails (missing, refused, not convertible, or a
// chart element outside its array) is skipped and the block goes on, leaving
// the chart's field as it was. kRaise: the error ends the block and reaches
// the caller's trap.
enum class OnMemberError { kIgnore, kRaise };

// The protocol type a member travels with.
enum class MemberType { kInteger, kLong, kSingle, kBoolean, kString };

// Indices of an indexed member M(i) or M(i, j); they travel as Long.
using Indices = std::vector<Long>;

class MemberChannel {
  public:
    MemberChannel(LateBoundObject& object, TransferDirection direction, OnMemberError policy)
        : object_(object), direction_(direction), policy_(policy) {}

    bool Putting() const { return direction_ == TransferDirection::kPut; }
    bool Getting() const { return direction_ == TransferDirection::kGet; }

    // Runs one statement under the channel's error policy.
    template <typename Statement>
    void Run(Statement&& statement) {
        if (policy_ == OnMemberError::kRaise) {
            statement();
            return;
        }
        try {
            statement();
        } catch (const platform::RuntimeError&) {
            // The old exchange went on with the next statement.
        }
    }

    // Both directions: put sends the field as `type`, get reads the member
    // into it (a Boolean received is -1/0 whatever the add-on sent).
    template <typename T>
    void Move(MemberType type, std::string_view name, T& field, const Indices& indices = {}) {
        if (Putting()) {
            Run([&] { Put(name, indices, ToVariant(type, field)); });
        } else {
            Run([&] { field = FromVariant<T>(type, Get(name, indices)); });
        }
    }
    // Element i of an array field as member M(i); a chart index outside the
    // array is a failing statement like any other.
    template <typename T>
    void MoveElement(MemberType type, std::string_view name, CheckedArray<T>& field, Long i) {
        Run([&] { Move(type, name, field(i), {i}); });
    }
    // Element (i, j) of a two-dimensional array field as member M(i, j).
    template <typename T>
    void MoveElement(MemberType type, std::string_view name, CheckedArray<T>& field, Long i,
                     Long j) {
        Run([&] { Move(type, name, field(i, j), {i, j}); });
    }
    template <typename T>
    void MoveElements(MemberType type, std::string_view name, CheckedArray<T>& field, Long first,
                      Long last) {
        for (Long i = first; i <= last; ++i) MoveElement(type, name, field, i);
    }

    void MoveInteger(std::string_view name, Integer& field, const Indices& indices = {}) {
        Move(MemberType::kInteger, name, field, indices);
    }
    void MoveLong(std::string_view name, Long& field, const Indices& indices = {}) {
        Move(MemberType::kLong, name, field, indices);
    }
    void MoveSingle(std::string_view name, Single& field, const Indices& indices = {}) {
        Move(MemberType::kSingle, name, field, indices);
    }
    void MoveBoolean(std::string_view name, Flag& field, const Indices& indices = {}) {
        Move(MemberType::kBoolean, name, field, indices);
    }
    void MoveString(std::string_view name, std::string& field, const Indices& indices = {}) {
        Move(MemberType::kString, name, field, indices);
    }

    // One way: a value sent with its protocol type, whatever the direction.
    template <typename T>
    void PutValue(MemberType type, std::string_view name, const T& value,
                  const Indices& indices = {}) {
        Run([&] { Put(name, indices, ToVariant(type, value)); });
    }
    void PutInteger(std::string_view name, Integer value, const Indices& indices = {}) {
        PutValue(MemberType::kInteger, name, value, indices);
    }
    void PutBoolean(std::string_view name, Flag value, const Indices& indices = {}) {
        PutValue(MemberType::kBoolean, name, value, indices);
    }
    void PutString(std::string_view name, const std::string& value, const Indices& indices = {}) {
        PutValue(MemberType::kString, name, value, indices);
    }
    void PutArray(std::string_view name, platform::VariantArray value);

    // One way: a member read and converted; nothing when the policy skipped
    // its failure.
    template <typename T>
    std::optional<T> Receive(MemberType type, std::string_view name, const Indices& indices = {}) {
        std::optional<T> value;
        Run([&] { value = FromVariant<T>(type, Get(name, indices)); });
        return value;
    }
    std::optional<Integer> ReceiveInteger(std::string_view name, const Indices& indices = {}) {
        return Receive<Integer>(MemberType::kInteger, name, indices);
    }
    std::optional<Flag> ReceiveBoolean(std::string_view name, const Indices& indices = {}) {
        return Receive<Flag>(MemberType::kBoolean, name, indices);
    }
    std::optional<std::string> ReceiveString(std::string_view name) {
        return Receive<std::string>(MemberType::kString, name);
    }

    // A whole "Quick" array received and taken element by element into the
    // field at the indices `at` (each from the received element of the same
    // index); an element that is missing or does not convert leaves the
    // field's element as it was.
    template <typename T>
    void ReceiveQuickElementsAt(MemberType type, std::string_view name, CheckedArray<T>& field,
                                const std::vector<Long>& at);
    template <typename T>
    void ReceiveQuickElements(MemberType type, std::string_view name, CheckedArray<T>& field,
                              Long first, Long last) {
        std::vector<Long> at;
        for (Long i = first; i <= last; ++i) at.push_back(i);
        ReceiveQuickElementsAt(type, name, field, at);
    }

    // Calls a method without arguments.
    void Call(std::string_view name);

  private:
    Variant Get(std::string_view name, const Indices& indices);
    void Put(std::string_view name, const Indices& indices, const Variant& value);
    std::optional<platform::VariantArray> ReceiveArray(std::string_view name);

    template <typename T>
    static Variant ToVariant(MemberType type, const T& value);
    template <typename T>
    static T FromVariant(MemberType type, const Variant& value);

    LateBoundObject& object_;
    TransferDirection direction_;
    OnMemberError policy_;
};

template <typename T>
Variant MemberChannel::ToVariant(MemberType type, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return Variant(value);
    } else {
        switch (type) {
            case MemberType::kInteger:
                return Variant(platform::CInt(static_cast<platform::Double>(value)));
            case MemberType::kLong:
                return Variant(platform::CLng(static_cast<platform::Double>(value)));
            case MemberType::kSingle:
                return Variant(platform::CSng(static_cast<platform::Double>(value)));
            case MemberType::kBoolean:
                return Variant::BooleanFlag(static_cast<long long>(value));
            case MemberType::kString:
                break;
        }
        platform::RaiseError(platform::error_number::kTypeMismatch);
    }
}

template <typename T>
T MemberChannel::FromVariant(MemberType type, const Variant& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.ToString();
    } else if constexpr (std::is_same_v<T, Single>) {
        return value.ToSingle();
    } else if constexpr (std::is_same_v<T, Long>) {
        return value.ToLong();
    } else {
        static_assert(std::is_same_v<T, Integer>);
        return type == MemberType::kBoolean ? value.ToBoolean() : value.ToInteger();
    }
}

template <typename T>
void MemberChannel::ReceiveQuickElementsAt(MemberType type, std::string_view name,
                                           CheckedArray<T>& field, const std::vector<Long>& at) {
    const std::optional<platform::VariantArray> received = ReceiveArray(name);
    if (!received) return;
    for (const Long i : at) {
        Run([&] { field(i) = FromVariant<T>(type, received->Element(i)); });
    }
}

// A per-point array as its "Quick" member (whole array on the way out,
// element by element on the way in) or as element members first To last.
template <typename T>
void MoveQuickOrElements(MemberChannel& ch, Flag quick, MemberType type, std::string_view quickName,
                         std::string_view elementName, CheckedArray<T>& field, Long first,
                         Long last) {
    if (!platform::IsTrue(quick)) {
        ch.MoveElements(type, elementName, field, first, last);
    } else if (ch.Putting()) {
        ch.PutArray(quickName, platform::VariantArray(field));
    } else {
        ch.ReceiveQuickElements(type, quickName, field, first, last);
    }
}

// A whole per-point array of the library, (graph, point), as the add-on
// boundary carries it: (point, graph), each dimension with its own bounds.
template <typename T>
CheckedArray<T> TransposedToPointGraph(const CheckedArray<T>& graphPoint) {
    CheckedArray<T> pointGraph(graphPoint.LBound(2), graphPoint.UBound(2), graphPoint.LBound(1),
                               graphPoint.UBound(1));
    for (Long g = graphPoint.LBound(1); g <= graphPoint.UBound(1); ++g) {
        for (Long i = graphPoint.LBound(2); i <= graphPoint.UBound(2); ++i) {
            pointGraph(i, g) = graphPoint(g, i);
        }
    }
    return pointGraph;
}

}  // namespace tallyscope::addon
