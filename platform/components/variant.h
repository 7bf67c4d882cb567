#pragma once
// The value of a late-bound member: one of the old runtime's variant types.
// Booleans hold -1/0 (anything non-zero received becomes -1), strings hold
// Windows-1252 bytes of any value, arrays keep their bounds in one or two
// dimensions and one element type (Variant elements may each hold any scalar,
// Null or Empty). Null is the "no value" of a database field.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/checked_array.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/types.h"

namespace platform {

class LateBoundObject;
class Variant;

// Numbered as the old runtime's VarType numbers them.
enum class VariantType : int {
    kEmpty = 0,
    kNull = 1,
    kInteger = 2,
    kLong = 3,
    kSingle = 4,
    kDouble = 5,
    kDate = 7,
    kString = 8,
    kObject = 9,
    kBoolean = 11,
    kVariant = 12,  // only as the element type of an array
    kArray = 8192,
};

// The old runtime's TypeName of a scalar type ("Integer", "String", ...).
const char* VariantTypeName(VariantType type);

// An array with one element type. Booleans are kept as Integer flags, dates
// as Doubles, so the element type tells them apart.
class VariantArray {
  public:
    using Storage = std::variant<CheckedArray<Integer>, CheckedArray<Long>, CheckedArray<Single>,
                                 CheckedArray<Double>, CheckedArray<std::string>,
                                 CheckedArray<Variant>>;

    explicit VariantArray(CheckedArray<Integer> elements);
    explicit VariantArray(CheckedArray<Long> elements);
    explicit VariantArray(CheckedArray<Single> elements);
    explicit VariantArray(CheckedArray<Double> elements);
    explicit VariantArray(CheckedArray<std::string> elements);
    // Variant elements; an element that is an array or an object is refused
    // (error 13).
    explicit VariantArray(CheckedArray<Variant> elements);
    // Truth flags; every element is normalised to -1/0.
    static VariantArray Booleans(CheckedArray<Flag> elements);
    static VariantArray Dates(CheckedArray<Date> elements);
    // Elements of `elementType` (a scalar type other than Empty and Object)
    // held in the C++ type that stores it; error 13 when they do not match.
    static VariantArray Of(VariantType elementType, Storage elements);
    // Dimensioned with fresh elements of `elementType`; error 13 as above.
    static VariantArray Dimensioned(VariantType elementType, int rank, Long lower1, Long upper1,
                                    Long lower2 = 0, Long upper2 = 0);

    VariantType ElementType() const { return elementType_; }
    int Rank() const;
    std::size_t Count() const;
    Long LBound(int dim = 1) const;
    Long UBound(int dim = 1) const;

    // Element access with conversion; error 9 outside the bounds.
    Variant Element(Long i) const;
    Variant Element(Long i, Long j) const;
    void SetElement(Long i, const Variant& value);
    void SetElement(Long i, Long j, const Variant& value);

    // The elements themselves; error 13 when they are of another C++ type
    // (Boolean arrays are CheckedArray<Integer>, Date arrays CheckedArray<Double>).
    template <typename T>
    const CheckedArray<T>& As() const;

    const Storage& Elements() const { return elements_; }
    bool operator==(const VariantArray&) const = default;

  private:
    // Out of line: the storage of Variant elements is complete only there.
    VariantArray(VariantType elementType, Storage elements);

    VariantType elementType_;
    Storage elements_;
};

class Variant {
  public:
    Variant() = default;  // Empty
    Variant(Integer value) : type_(VariantType::kInteger), value_(value) {}
    Variant(Long value) : type_(VariantType::kLong), value_(value) {}
    Variant(Single value) : type_(VariantType::kSingle), value_(value) {}
    Variant(Double value) : type_(VariantType::kDouble), value_(value) {}
    Variant(std::string value) : type_(VariantType::kString), value_(std::move(value)) {}
    Variant(std::string_view value) : Variant(std::string(value)) {}
    Variant(const char*) = delete;  // text is never a C string; say std::string(...)
    Variant(bool) = delete;         // a truth value is Variant::Boolean(...)
    Variant(VariantArray value) : type_(VariantType::kArray), value_(std::move(value)) {}
    // Nothing when the pointer is null.
    Variant(std::shared_ptr<LateBoundObject> object)
        : type_(VariantType::kObject), value_(std::move(object)) {}
    template <typename T>
    requires std::derived_from<T, LateBoundObject> Variant(std::shared_ptr<T> object)
        : Variant(std::shared_ptr<LateBoundObject>(std::move(object))) {}

    static Variant Null();
    static Variant Boolean(bool value);
    // Any non-zero value is true (-1).
    static Variant BooleanFlag(long long value);
    static Variant DateValue(Date value);

    VariantType Type() const { return type_; }
    bool IsEmpty() const { return type_ == VariantType::kEmpty; }
    bool IsNull() const { return type_ == VariantType::kNull; }
    bool IsArray() const { return type_ == VariantType::kArray; }
    bool IsObject() const { return type_ == VariantType::kObject; }
    bool IsNumeric() const;

    // Conversions as the old runtime made them. Numbers convert between each
    // other (halves to even, error 6 when out of range); Empty is 0 or "";
    // Booleans are -1/0 and "True"/"False"; text converts to a number in the
    // locale's form (error 13 when it is not one). Null converts to nothing
    // (error 94, "Invalid use of Null"). Arrays and objects convert to nothing
    // else (error 13).
    Integer ToInteger() const;
    Long ToLong() const;
    Single ToSingle() const;
    Double ToDouble() const;
    Flag ToBoolean() const;
    Date ToDate() const;
    std::string ToString() const;

    // The stored text, array or object itself; error 13 for other types. Empty
    // reads as Nothing.
    const std::string& AsString() const;
    const VariantArray& AsArray() const;
    VariantArray& AsArray();
    std::shared_ptr<LateBoundObject> ToObject() const;

    // Same type and same value (Single and Double compared as stored).
    bool operator==(const Variant& other) const;

  private:
    using Storage = std::variant<std::monostate, Integer, Long, Single, Double, std::string,
                                 VariantArray, std::shared_ptr<LateBoundObject>>;

    Variant(VariantType type, Storage value) : type_(type), value_(std::move(value)) {}
    [[noreturn]] static void RaiseTypeMismatch();

    VariantType type_ = VariantType::kEmpty;
    Storage value_;
};

template <typename T>
const CheckedArray<T>& VariantArray::As() const {
    if (const auto* elements = std::get_if<CheckedArray<T>>(&elements_)) return *elements;
    RaiseError(error_number::kTypeMismatch);
}

}  // namespace platform
