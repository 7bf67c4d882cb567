// Late-bound values and objects made in C++: the Variant conversions, arrays
// with their bounds, and member tables reached by name.
#include "platform/components/late_bound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/components/variant.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/locale.h"

namespace platform {
namespace {

using namespace std::string_literals;

// Runs the action and returns the number of the RuntimeError it throws, or 0 if it returns
// normally; any other exception escapes to the test.
template <typename Action>
Long ErrorNumberOf(Action action) {
    try {
        action();
    } catch (const RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

// --- Variant -----------------------------------------------------------------

struct NumberCase {
    const char* label;
    Variant value;
    Double asDouble;
    Long asLong;
    const char* asString;
};

TEST(VariantTest, ConvertsAsTheOldRuntime) {
    // The period locale is held for the whole test so '.' is the decimal sign in both the text and
    // number rows.
    const ScopedLocale period(PeriodLocale());
    // ToLong rounds halves to even: 2.5 gives 2 and 3.5 gives 4; text " 1.5 " reads as 1.5 and
    // then 2 while ToString keeps its spaces; Boolean true is -1; the Date's half day shows as
    // 12:00:00.
    const NumberCase cases[] = {
        {"Empty", Variant(), 0, 0, ""},
        {"Integer", Variant(Integer{-7}), -7, -7, "-7"},
        {"Long", Variant(Long{100000}), 100000, 100000, "100000"},
        {"Single half rounds to even", Variant(Single{2.5f}), 2.5, 2, "2.5"},
        {"Double half rounds to even", Variant(Double{3.5}), 3.5, 4, "3.5"},
        {"Boolean true", Variant::Boolean(true), -1, -1, "True"},
        {"Boolean false", Variant::Boolean(false), 0, 0, "False"},
        {"numeric text", Variant(" 1.5 "s), 1.5, 2, " 1.5 "},
        {"Date", Variant::DateValue(2.5), 2.5, 2, "1900-01-01 12:00:00"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.value.ToDouble(), c.asDouble);
        EXPECT_EQ(c.value.ToLong(), c.asLong);
        EXPECT_EQ(c.value.ToString(), c.asString);
    }
}

TEST(VariantTest, TextUsesTheLocaleDecimalSign) {
    const ScopedLocale comma(CommaLocale());
    // Under the comma locale "2,5" reads as 2.5 and Single 2.25 prints as "2,25".
    EXPECT_EQ(Variant("2,5"s).ToDouble(), 2.5);
    EXPECT_EQ(Variant(Single{2.25f}).ToString(), "2,25");
}

TEST(VariantTest, RefusesWhatTheOldRuntimeRefused) {
    // A one-dimensional Long array with bounds 0 to 1, and a Variant holding an empty object
    // pointer; neither converts to a scalar.
    const Variant array(VariantArray(CheckedArray<Long>(0, 1)));
    const Variant nothing(std::shared_ptr<LateBoundObject>{});
    EXPECT_EQ(ErrorNumberOf([] { Variant("abc"s).ToDouble(); }), error_number::kTypeMismatch);
    EXPECT_EQ(ErrorNumberOf([&] { array.ToLong(); }), error_number::kTypeMismatch);
    EXPECT_EQ(ErrorNumberOf([&] { array.ToString(); }), error_number::kTypeMismatch);
    EXPECT_EQ(ErrorNumberOf([&] { nothing.ToDouble(); }), error_number::kTypeMismatch);
    // Narrowing checks range: 40000 does not fit an Integer and 1e40 does not fit a Single, so
    // both raise overflow.
    EXPECT_EQ(ErrorNumberOf([] { Variant(Long{40000}).ToInteger(); }), error_number::kOverflow);
    EXPECT_EQ(ErrorNumberOf([] { Variant(Double{1e40}).ToSingle(); }), error_number::kOverflow);
    EXPECT_EQ(ErrorNumberOf([] { Variant(Long{1}).AsArray(); }), error_number::kTypeMismatch);
}

TEST(VariantTest, NullIsNoValueAndConvertsToNothing) {
    // Null differs from Empty: its type code is 1, turning it into text or a number raises 94, and
    // it does not equal an Empty Variant.
    const Variant null = Variant::Null();
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(null.IsEmpty());
    EXPECT_EQ(static_cast<int>(null.Type()), 1);
    EXPECT_STREQ(VariantTypeName(null.Type()), "Null");
    EXPECT_EQ(ErrorNumberOf([&] { null.ToString(); }), 94);
    EXPECT_EQ(ErrorNumberOf([&] { null.ToSingle(); }), 94);
    EXPECT_EQ(StandardErrorDescription(94), "Invalid use of Null");
    EXPECT_FALSE(null == Variant());
}

TEST(VariantTest, VariantArraysHoldAnyScalarButNoArray) {
    // Rows 0..1 by a single column 0..0; the second row holds Null, which an array of Variants
    // accepts.
    CheckedArray<Variant> table(0, 1, 0, 0);
    table(0, 0) = Variant("12"s);
    table(1, 0) = Variant::Null();
    VariantArray array(table);
    EXPECT_EQ(array.ElementType(), VariantType::kVariant);
    EXPECT_TRUE(array.Element(1, 0).IsNull());
    array.SetElement(0, 0, Variant(Long{5}));
    EXPECT_EQ(array.Element(0, 0), Variant(Long{5}));
    const Variant nested(VariantArray(CheckedArray<Long>(0, 1)));
    // Error 13 comes both from setting an array into an element and from building a VariantArray
    // from a table that already holds one, so neither way nests arrays.
    EXPECT_EQ(ErrorNumberOf([&] { array.SetElement(0, 0, nested); }), 13);
    table(0, 0) = nested;
    EXPECT_EQ(ErrorNumberOf([&] { VariantArray{table}; }), 13);
    // Arguments are the element type, the rank, then a lower and upper bound per dimension: here
    // rank 1 with bounds 1..3, whose unset elements read as Empty.
    EXPECT_EQ(VariantArray::Dimensioned(VariantType::kVariant, 1, 1, 3).Element(2), Variant());
}

TEST(VariantTest, BooleansAreMinusOneOrZero) {
    // Any non-zero flag becomes True, which as an Integer is kTrue; the text "true" and the
    // non-zero 0.25 are also True.
    EXPECT_EQ(Variant::BooleanFlag(5).ToInteger(), kTrue);
    EXPECT_EQ(Variant::BooleanFlag(0).ToInteger(), kFalse);
    EXPECT_EQ(Variant("true"s).ToBoolean(), kTrue);
    EXPECT_EQ(Variant(Double{0.25}).ToBoolean(), kTrue);
    EXPECT_EQ(Variant::BooleanFlag(5), Variant::Boolean(true));
    // A Boolean and an Integer of the same value are different values.
    EXPECT_FALSE(Variant::Boolean(true) == Variant(Integer{-1}));

    CheckedArray<Flag> raw(1, 3);
    raw(1) = 1;
    raw(2) = 0;
    raw(3) = 7;
    // Booleans maps flags 1, 0 and 7 to True, False, True; the element type is Boolean, yet the
    // storage is read back through As<Integer>.
    const VariantArray flags = VariantArray::Booleans(raw);
    EXPECT_EQ(flags.ElementType(), VariantType::kBoolean);
    EXPECT_EQ(flags.As<Integer>()(1), kTrue);
    EXPECT_EQ(flags.As<Integer>()(2), kFalse);
    EXPECT_EQ(flags.As<Integer>()(3), kTrue);
    EXPECT_EQ(flags.Element(3), Variant::Boolean(true));
}

TEST(VariantTest, StringKeepsEveryByte) {
    // The s suffix keeps the embedded NUL; a plain char pointer would end the string after "a".
    const std::string bytes("a\0\x80\xFF"s);
    const Variant text(bytes);
    EXPECT_EQ(text.AsString().size(), 4u);
    EXPECT_EQ(text.ToString(), bytes);
}

TEST(VariantArrayTest, TwoDimensionsWithTheirBounds) {
    // Rank 2: the first dimension runs 1..3 and the second -1..0, so 3 x 2 = 6 elements.
    VariantArray matrix = VariantArray::Dimensioned(VariantType::kInteger, 2, 1, 3, -1, 0);
    EXPECT_EQ(matrix.Rank(), 2);
    EXPECT_EQ(matrix.Count(), 6u);
    EXPECT_EQ(matrix.LBound(1), 1);
    EXPECT_EQ(matrix.UBound(1), 3);
    EXPECT_EQ(matrix.LBound(2), -1);
    EXPECT_EQ(matrix.UBound(2), 0);

    matrix.SetElement(3, -1, Variant(Double{2.5}));  // stored as an Integer, half to even
    // The text "7" is converted to the Integer element type on the way in.
    matrix.SetElement(1, 0, Variant("7"s));
    EXPECT_EQ(matrix.Element(3, -1), Variant(Integer{2}));
    EXPECT_EQ(matrix.As<Integer>()(1, 0), 7);
    // The first index varies fastest in storage.
    EXPECT_EQ(matrix.As<Integer>().data()[2], 2);
    // With the first index fastest, (i, j) sits at (i - 1) + 3 * (j + 1): (3, -1) lands at 2 and
    // (1, 0) at 3.
    EXPECT_EQ(matrix.As<Integer>().data()[3], 7);

    // Index 4 is past the first upper bound 3, and a single index on a rank-2 array also raises
    // subscript out of range.
    EXPECT_EQ(ErrorNumberOf([&] { matrix.Element(4, 0); }), error_number::kSubscriptOutOfRange);
    EXPECT_EQ(ErrorNumberOf([&] { matrix.Element(1); }), error_number::kSubscriptOutOfRange);
    // As<T> only gives the stored element type, so an Integer array cannot be viewed as Single;
    // text that is not a number cannot be stored.
    EXPECT_EQ(ErrorNumberOf([&] { matrix.As<Single>(); }), error_number::kTypeMismatch);
    EXPECT_EQ(ErrorNumberOf([&] { matrix.SetElement(1, 0, Variant("x"s)); }),
              error_number::kTypeMismatch);
}

TEST(VariantArrayTest, ElementTypesKeepDatesAndBooleansApart) {
    // A Date array is stored as Doubles yet its elements come back typed Date; a Long array cannot
    // be labelled Single, and Object elements cannot be dimensioned.
    const VariantArray dates = VariantArray::Dimensioned(VariantType::kDate, 1, 0, 0);
    EXPECT_EQ(dates.Element(0).Type(), VariantType::kDate);
    EXPECT_EQ(dates.As<Double>().Count(), 1u);
    EXPECT_EQ(ErrorNumberOf([] { VariantArray::Of(VariantType::kSingle, CheckedArray<Long>()); }),
              error_number::kTypeMismatch);
    EXPECT_EQ(ErrorNumberOf([] { VariantArray::Dimensioned(VariantType::kObject, 1, 0, 1); }),
              error_number::kTypeMismatch);
}

// --- MemberTable -------------------------------------------------------------

class Counter : public MemberTable {
  public:
    // Count starts as Long 0 and Items as a Single array with bounds 5..6; Twice gets only a
    // getter, Limit a getter and setter over limits_, and AddTo adds its first argument to Count
    // and writes the new Count into its second.
    Counter() {
        AddVariable("Count", Variant(Long{0}));
        AddVariable("Items", Variant(VariantArray(CheckedArray<Single>(5, 6))));
        AddProperty("Twice", [this](const std::vector<Variant>&) {
            // The lower-case "count" reaches the Count variable, which the tests below rely on as
            // case-insensitive lookup.
            return Variant(Long{2 * Variable("count").ToLong()});
        });
        AddProperty(
            "Limit",
            [this](const std::vector<Variant>& indices) { return limits_[Index(indices)]; },
            [this](const std::vector<Variant>& indices, const Variant& value) {
                limits_[Index(indices)] = value;
            });
        AddMethod("AddTo", [this](std::vector<Variant>& args) {
            Variable("Count") = Variant(Long{Variable("Count").ToLong() + args.at(0).ToLong()});
            args.at(1) = Variable("Count");  // by reference
            return Variant();
        });
    }

  private:
    // Only the first index is used, and it must be 0 or 1 to stay inside limits_.
    static std::size_t Index(const std::vector<Variant>& indices) {
        return static_cast<std::size_t>(indices.at(0).ToLong());
    }
    Variant limits_[2];
};

TEST(MemberTableTest, MembersByNameInAnyCase) {
    Counter counter;
    LateBoundObject& object = counter;
    // COUNT, count and Count reach the same variable, so Twice reads 2 x 4 = 8.
    object.Put("COUNT", Variant(Long{4}));
    EXPECT_EQ(object.Get("count"), Variant(Long{4}));
    EXPECT_EQ(object.Get("TWICE"), Variant(Long{8}));

    // Integer 1 and Long 1 reach the same slot; slot 0 was never set, so it reads as Empty.
    object.Put("limit", {Variant(Integer{1})}, Variant(Single{2.5f}));
    EXPECT_EQ(object.Get("Limit", {Variant(Long{1})}), Variant(Single{2.5f}));
    EXPECT_TRUE(object.Get("Limit", {Variant(Long{0})}).IsEmpty());

    // A variable holding an array is indexed element by element.
    object.Put("items", {Variant(Integer{6})}, Variant(Double{1.25}));
    // The Double 1.25 is stored in the Single array, so it reads back as Single 1.25; index 7 is
    // past the upper bound 6.
    EXPECT_EQ(object.Get("Items", {Variant(Integer{6})}), Variant(Single{1.25f}));
    EXPECT_EQ(ErrorNumberOf([&] { object.Get("Items", {Variant(Integer{7})}); }),
              error_number::kSubscriptOutOfRange);
}

TEST(MemberTableTest, MethodArgumentsArePassedByReference) {
    Counter counter;
    // After 3 is added Count is 3, and the method copies it into args[1] of this modifiable
    // vector.
    std::vector<Variant> args{Variant(Long{3}), Variant()};
    EXPECT_TRUE(counter.Call("addto", args).IsEmpty());
    EXPECT_EQ(args[1], Variant(Long{3}));
    counter.Call("AddTo", {Variant(Long{2}), Variant()});  // by value: nothing comes back
    // 3 + 2 = 5: the second call still changed Count, though its result was lost.
    EXPECT_EQ(counter.Get("Count"), Variant(Long{5}));
}

TEST(MemberTableTest, UnknownMembersAndReadOnlyPropertiesRaise438) {
    Counter counter;
    // Error 438 carries the standard description; writing the getter-only Twice and calling a
    // missing method raise the same number.
    try {
        counter.Get("Missing");
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), error_number::kMemberNotSupported);
        EXPECT_EQ(error.Description(), "Object doesn't support this property or method");
    }
    EXPECT_EQ(ErrorNumberOf([&] { counter.Put("Twice", Variant(Long{1})); }),
              error_number::kMemberNotSupported);
    EXPECT_EQ(ErrorNumberOf([&] { counter.Call("Missing"); }), error_number::kMemberNotSupported);
    EXPECT_FALSE(counter.HasMember("Missing"));
    EXPECT_TRUE(counter.HasMember("TWICE"));
}

TEST(MemberTableTest, ObjectsTravelInVariants) {
    auto counter = std::make_shared<Counter>();
    // The Variant shares the same object, so a Put through it is seen through the original
    // pointer.
    const Variant reference(counter);
    EXPECT_TRUE(reference.IsObject());
    reference.ToObject()->Put("Count", Variant(Long{9}));
    EXPECT_EQ(counter->Get("Count"), Variant(Long{9}));
    EXPECT_EQ(Variant(std::shared_ptr<LateBoundObject>{}).ToObject(), nullptr);  // Nothing
}

}  // namespace
}  // namespace platform
