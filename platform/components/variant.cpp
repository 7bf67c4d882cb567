#include "platform/components/variant.h"

#include <type_traits>

#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace platform {

// Stores the pair as given, without checking that they match; callers here pick the storage from
// the element type, and Of checks the pair with StorageFits first.
VariantArray::VariantArray(VariantType elementType, Storage elements)
    : elementType_(elementType), elements_(std::move(elements)) {}

namespace {

// Raises error 13; being [[noreturn]], it can end a conversion case without a return.
[[noreturn]] void RaiseMismatch() { RaiseError(error_number::kTypeMismatch); }

// Whether `elements` is the C++ storage of `type`.
bool StorageFits(VariantType type, const VariantArray::Storage& elements) {
    // Boolean fits Integer storage and Date fits Double storage; kEmpty, kNull, kObject and kArray
    // reach default and never fit, so Of raises error 13 for them.
    switch (type) {
        case VariantType::kInteger:
        case VariantType::kBoolean:
            return std::holds_alternative<CheckedArray<Integer>>(elements);
        case VariantType::kLong:
            return std::holds_alternative<CheckedArray<Long>>(elements);
        case VariantType::kSingle:
            return std::holds_alternative<CheckedArray<Single>>(elements);
        case VariantType::kDouble:
        case VariantType::kDate:
            return std::holds_alternative<CheckedArray<Double>>(elements);
        case VariantType::kString:
            return std::holds_alternative<CheckedArray<std::string>>(elements);
        case VariantType::kVariant:
            return std::holds_alternative<CheckedArray<Variant>>(elements);
        default:
            return false;
    }
}

// An empty array of the C++ element type that stores `type`.
VariantArray::Storage EmptyStorageFor(VariantType type) {
    // Boolean, and the types no array may hold, fall to default and get Integer storage; for the
    // latter Of rejects it later, so Dimensioned(kObject, ...) raises error 13.
    switch (type) {
        case VariantType::kLong:
            return CheckedArray<Long>();
        case VariantType::kSingle:
            return CheckedArray<Single>();
        case VariantType::kDouble:
        case VariantType::kDate:
            return CheckedArray<Double>();
        case VariantType::kString:
            return CheckedArray<std::string>();
        case VariantType::kVariant:
            return CheckedArray<Variant>();
        default:
            return CheckedArray<Integer>();
    }
}

// An element as a Variant of the array's element type.
Variant MakeElement(VariantType type, Integer value) {
    // Integer storage read from a Boolean array comes back tagged Boolean; for exact Integer and
    // Double arguments these non-template overloads win over the template.
    return type == VariantType::kBoolean ? Variant::BooleanFlag(value) : Variant(value);
}
// Double storage read from a Date array comes back tagged Date.
Variant MakeElement(VariantType type, Double value) {
    return type == VariantType::kDate ? Variant::DateValue(value) : Variant(value);
}
template <typename T>
Variant MakeElement(VariantType, const T& value) {
    return Variant(value);
}

// A value converted for storing into an array of `type`.
template <typename T>
T ConvertElement(VariantType type, const Variant& value) {
    // T is the storage type, so a Boolean array converts with ToBoolean into its Integer slot and
    // a Date array converts with ToDate into its Double slot.
    if constexpr (std::is_same_v<T, Integer>) {
        return type == VariantType::kBoolean ? value.ToBoolean() : value.ToInteger();
    } else if constexpr (std::is_same_v<T, Long>) {
        return value.ToLong();
    } else if constexpr (std::is_same_v<T, Single>) {
        return value.ToSingle();
    } else if constexpr (std::is_same_v<T, Double>) {
        return type == VariantType::kDate ? value.ToDate() : value.ToDouble();
    } else if constexpr (std::is_same_v<T, Variant>) {
        // Keeps Variant elements free of arrays and objects, the same rule the Variant-array
        // constructor checks.
        if (value.IsArray() || value.IsObject()) RaiseMismatch();
        return value;
    } else {
        return value.ToString();
    }
}

std::string DateText(Date date) {
    std::string literal = WriteDateLiteral(date);
    // Removes the enclosing '#' pair of a date literal; a literal without both delimiters is
    // returned unchanged.
    if (literal.size() >= 2 && literal.front() == '#' && literal.back() == '#') {
        literal = literal.substr(1, literal.size() - 2);
    }
    return literal;
}

}  // namespace

const char* VariantTypeName(VariantType type) {
    switch (type) {
        case VariantType::kEmpty:
            return "Empty";
        case VariantType::kNull:
            return "Null";
        case VariantType::kInteger:
            return "Integer";
        case VariantType::kLong:
            return "Long";
        case VariantType::kSingle:
            return "Single";
        case VariantType::kDouble:
            return "Double";
        case VariantType::kDate:
            return "Date";
        case VariantType::kString:
            return "String";
        case VariantType::kObject:
            return "Object";
        case VariantType::kBoolean:
            return "Boolean";
        case VariantType::kVariant:
            return "Variant";
        case VariantType::kArray:
            return "Array";
    }
    // Reached only by a value outside the enumerators, such as a number cast to VariantType.
    return "Unknown";
}

// --- VariantArray ----------------------------------------------------------

VariantArray::VariantArray(CheckedArray<Integer> elements)
    : VariantArray(VariantType::kInteger, std::move(elements)) {}
VariantArray::VariantArray(CheckedArray<Long> elements)
    : VariantArray(VariantType::kLong, std::move(elements)) {}
VariantArray::VariantArray(CheckedArray<Single> elements)
    : VariantArray(VariantType::kSingle, std::move(elements)) {}
VariantArray::VariantArray(CheckedArray<Double> elements)
    : VariantArray(VariantType::kDouble, std::move(elements)) {}
VariantArray::VariantArray(CheckedArray<std::string> elements)
    : VariantArray(VariantType::kString, std::move(elements)) {}

VariantArray::VariantArray(CheckedArray<Variant> elements)
    : VariantArray(VariantType::kVariant, std::move(elements)) {
    // Reads elements_, not the parameter, because the delegating constructor has already moved the
    // parameter out.
    for (const Variant& element : std::get<CheckedArray<Variant>>(elements_)) {
        if (element.IsArray() || element.IsObject()) RaiseMismatch();
    }
}

// Goes through Of so that each flag is normalised.
VariantArray VariantArray::Booleans(CheckedArray<Flag> elements) {
    return Of(VariantType::kBoolean, std::move(elements));
}

VariantArray VariantArray::Dates(CheckedArray<Date> elements) {
    return VariantArray(VariantType::kDate, std::move(elements));
}

VariantArray VariantArray::Of(VariantType elementType, Storage elements) {
    // The pairing is checked before anything else, so a mismatched pair never reaches the private
    // constructor.
    if (!StorageFits(elementType, elements)) RaiseMismatch();
    // Variant elements go through the public constructor so its array and object check runs.
    if (elementType == VariantType::kVariant) {
        return VariantArray(std::move(std::get<CheckedArray<Variant>>(elements)));
    }
    if (elementType == VariantType::kBoolean) {
        // Rewrites each flag in place with NormaliseFlag before the array is built.
        for (Flag& flag : std::get<CheckedArray<Integer>>(elements)) flag = NormaliseFlag(flag);
    }
    return VariantArray(elementType, std::move(elements));
}

VariantArray VariantArray::Dimensioned(VariantType elementType, int rank, Long lower1, Long upper1,
                                       Long lower2, Long upper2) {
    // The rank is checked before the element type, so rank 3 with kObject raises error 9, not
    // error 13.
    if (rank < 1 || rank > 2) RaiseError(error_number::kSubscriptOutOfRange);
    Storage storage = EmptyStorageFor(elementType);
    std::visit(
        [&](auto& array) {
            // For rank 1 the second pair of bounds is ignored.
            if (rank == 1) {
                array.ReDim(lower1, upper1);
            } else {
                array.ReDim(lower1, upper1, lower2, upper2);
            }
        },
        storage);
    return Of(elementType, std::move(storage));
}

int VariantArray::Rank() const {
    return std::visit([](const auto& array) { return array.Rank(); }, elements_);
}

std::size_t VariantArray::Count() const {
    return std::visit([](const auto& array) { return array.Count(); }, elements_);
}

Long VariantArray::LBound(int dim) const {
    return std::visit([dim](const auto& array) { return array.LBound(dim); }, elements_);
}

Long VariantArray::UBound(int dim) const {
    return std::visit([dim](const auto& array) { return array.UBound(dim); }, elements_);
}

// array(i) checks the bounds; MakeElement then retags the raw value with the array's element type.
Variant VariantArray::Element(Long i) const {
    return std::visit([&](const auto& array) { return MakeElement(elementType_, array(i)); },
                      elements_);
}

Variant VariantArray::Element(Long i, Long j) const {
    return std::visit([&](const auto& array) { return MakeElement(elementType_, array(i, j)); },
                      elements_);
}

void VariantArray::SetElement(Long i, const Variant& value) {
    std::visit(
        [&](auto& array) {
            using T = typename std::decay_t<decltype(array)>::value_type;
            // Taking the slot first makes a bad index fail before any conversion does.
            // SetElement(99, Null) on a 0..9 Integer array raises the bounds error, not error 94.
            auto& slot = array(i);  // the bounds are checked before converting
            slot = ConvertElement<T>(elementType_, value);
        },
        elements_);
}

void VariantArray::SetElement(Long i, Long j, const Variant& value) {
    std::visit(
        [&](auto& array) {
            using T = typename std::decay_t<decltype(array)>::value_type;
            auto& slot = array(i, j);
            slot = ConvertElement<T>(elementType_, value);
        },
        elements_);
}

// --- Variant ---------------------------------------------------------------

Variant Variant::Null() { return Variant(VariantType::kNull, std::monostate{}); }

Variant Variant::Boolean(bool value) { return Variant(VariantType::kBoolean, ToFlag(value)); }

Variant Variant::BooleanFlag(long long value) {
    return Variant(VariantType::kBoolean, NormaliseFlag(value));
}

Variant Variant::DateValue(Date value) { return Variant(VariantType::kDate, value); }

void Variant::RaiseTypeMismatch() { RaiseMismatch(); }

bool Variant::IsNumeric() const {
    switch (type_) {
        case VariantType::kInteger:
        case VariantType::kLong:
        case VariantType::kSingle:
        case VariantType::kDouble:
        case VariantType::kBoolean:
            return true;
        default:
            return false;
    }
}

// Empty reads as 0. The narrower To... methods fall back to this one, so its rules for text, Null,
// arrays and objects hold for them too.
Double Variant::ToDouble() const {
    switch (type_) {
        case VariantType::kEmpty:
            return 0;
        case VariantType::kInteger:
        case VariantType::kBoolean:
            return std::get<Integer>(value_);
        case VariantType::kLong:
            return std::get<Long>(value_);
        case VariantType::kSingle:
            return std::get<Single>(value_);
        case VariantType::kDouble:
        case VariantType::kDate:
            return std::get<Double>(value_);
        // Text that ParseLocaleNumber rejects raises error 13; RaiseTypeMismatch never returns, so
        // this case never falls into kNull.
        case VariantType::kString: {
            const std::string& text = std::get<std::string>(value_);
            if (const auto number = ParseLocaleNumber(text)) return *number;
            RaiseTypeMismatch();
        }
        // Null raises its own error 94; arrays and objects reach default.
        case VariantType::kNull:
            RaiseError(error_number::kInvalidUseOfNull);
        default:
            RaiseTypeMismatch();
    }
}

Integer Variant::ToInteger() const {
    if (type_ == VariantType::kInteger || type_ == VariantType::kBoolean) {
        return std::get<Integer>(value_);
    }
    return CInt(ToDouble());
}

Long Variant::ToLong() const {
    if (type_ == VariantType::kLong) return std::get<Long>(value_);
    return CLng(ToDouble());
}

Single Variant::ToSingle() const {
    if (type_ == VariantType::kSingle) return std::get<Single>(value_);
    return CSng(ToDouble());
}

Flag Variant::ToBoolean() const {
    if (type_ == VariantType::kString) {
        const std::string& text = std::get<std::string>(value_);
        if (EqualsIgnoreCase(text, "True")) return kTrue;
        if (EqualsIgnoreCase(text, "False")) return kFalse;
    }
    return ToFlag(ToDouble() != 0);
}

Date Variant::ToDate() const {
    if (type_ == VariantType::kString) {
        if (const auto date = ParseDateLiteral(std::get<std::string>(value_))) return *date;
    }
    return CheckFinite(ToDouble());
}

std::string Variant::ToString() const {
    switch (type_) {
        case VariantType::kEmpty:
            return {};
        case VariantType::kInteger:
            // Widens the Integer so CStr formats it as a Long.
            return CStr(Long{std::get<Integer>(value_)});
        case VariantType::kLong:
            return CStr(std::get<Long>(value_));
        case VariantType::kSingle:
            return CStr(std::get<Single>(value_));
        case VariantType::kDouble:
            return CStr(std::get<Double>(value_));
        case VariantType::kDate:
            return DateText(std::get<Double>(value_));
        case VariantType::kBoolean:
            // Any non-zero flag reads as "True".
            return std::get<Integer>(value_) != 0 ? "True" : "False";
        case VariantType::kString:
            return std::get<std::string>(value_);
        case VariantType::kNull:
            RaiseError(error_number::kInvalidUseOfNull);
        default:
            RaiseTypeMismatch();
    }
}

const std::string& Variant::AsString() const {
    if (type_ != VariantType::kString) RaiseTypeMismatch();
    return std::get<std::string>(value_);
}

const VariantArray& Variant::AsArray() const {
    if (type_ != VariantType::kArray) RaiseTypeMismatch();
    return std::get<VariantArray>(value_);
}

VariantArray& Variant::AsArray() {
    if (type_ != VariantType::kArray) RaiseTypeMismatch();
    return std::get<VariantArray>(value_);
}

// Empty reads as Nothing (nullptr); any other type that is not an object raises error 13.
std::shared_ptr<LateBoundObject> Variant::ToObject() const {
    if (type_ == VariantType::kEmpty) return nullptr;
    if (type_ != VariantType::kObject) RaiseTypeMismatch();
    return std::get<std::shared_ptr<LateBoundObject>>(value_);
}

// The tag and the storage must both match, so Boolean -1 differs from Integer -1, and a Date
// differs from a Double that holds the same number.
bool Variant::operator==(const Variant& other) const {
    return type_ == other.type_ && value_ == other.value_;
}

}  // namespace platform
