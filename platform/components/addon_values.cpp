/*
 * Converts between host Variants and the add-on interface's C values, in both directions.
 * OutgoingValues builds one spc_value per Variant for a call. Text arrays and Variant arrays get
 * side buffers owned by that object, while strings and number arrays point straight at the
 * Variants' own storage. FromAddOnValue checks what the add-on hands back and copies it into new
 * Variants, raising 13 on anything malformed. Arrays of one or two dimensions pass through
 * ReadArray, ReadStorage and ReadElements.
 */
#include "platform/components/addon_values.h"

#include <limits>
#include <string>
#include <type_traits>

#include "platform/runtime/errors.h"

namespace platform {

namespace {

[[noreturn]] void RaiseMalformed(std::string_view source) {
    RaiseError(error_number::kTypeMismatch, std::string(source));
}

// Points at the string's own bytes without copying, so the spc_string is valid only while that
// string lives; text longer than int32 raises overflow.
spc_string ToSpcString(const std::string& text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        RaiseError(error_number::kOverflow);
    }
    return {text.data(), static_cast<std::int32_t>(text.size())};
}

// The C type tag is the VariantType's own number, which ReadArray relies on when it casts an
// element tag back.
std::int32_t TypeTag(VariantType type) { return static_cast<std::int32_t>(type); }

std::string ReadString(const spc_string& text, std::string_view source) {
    // A zero length is accepted with a null pointer and gives empty text; a negative length, or a
    // positive one with no data, is malformed.
    if (text.length < 0 || (text.length > 0 && text.data == nullptr)) RaiseMalformed(source);
    return std::string(text.data, static_cast<std::size_t>(text.length));
}

// The add-on's elements of C type `Source` in an array of `T` with the
// bounds of `array`.
template <typename T, typename Source>
CheckedArray<T> ReadElements(const spc_array& array, std::string_view source) {
    CheckedArray<T> elements;
    // ReadArray has already limited the rank to 1 or 2 and checked the bounds.
    const spc_bounds& first = array.bounds[0];
    if (array.rank == 1) {
        elements.ReDim(first.lower, first.upper);
    } else {
        elements.ReDim(first.lower, first.upper, array.bounds[1].lower, array.bounds[1].upper);
    }
    // An empty array may come without data (for example bounds 1 to 0), but any element at all
    // requires a pointer.
    if (elements.Count() > 0 && array.data == nullptr) RaiseMalformed(source);
    const auto* data = static_cast<const Source*>(array.data);
    std::size_t k = 0;
    // The add-on's elements are consumed in the order CheckedArray iterates, one Source per
    // element.
    for (T& element : elements) {
        if constexpr (std::is_same_v<Source, spc_string>) {
            element = ReadString(data[k++], source);
        } else if constexpr (std::is_same_v<Source, spc_value>) {
            // Only one level of nesting is allowed: a Variant element that is itself an array is
            // malformed.
            if (data[k].type == SPC_TYPE_ARRAY) RaiseMalformed(source);
            element = FromAddOnValue(data[k++], source);
        } else {
            element = data[k++];
        }
    }
    return elements;
}

VariantArray::Storage ReadStorage(const spc_array& array, std::string_view source) {
    // Boolean elements share the int16 layout of Integer, and Date shares the double layout of
    // Double; any other element tag raises 13.
    switch (array.element_type) {
        case SPC_TYPE_INTEGER:
        case SPC_TYPE_BOOLEAN:
            return ReadElements<Integer, std::int16_t>(array, source);
        case SPC_TYPE_LONG:
            return ReadElements<Long, std::int32_t>(array, source);
        case SPC_TYPE_SINGLE:
            return ReadElements<Single, float>(array, source);
        case SPC_TYPE_DOUBLE:
        case SPC_TYPE_DATE:
            return ReadElements<Double, double>(array, source);
        case SPC_TYPE_STRING:
            return ReadElements<std::string, spc_string>(array, source);
        case SPC_TYPE_VARIANT:
            return ReadElements<Variant, spc_value>(array, source);
        default:
            RaiseMalformed(source);
    }
}

Variant ReadArray(const spc_array& array, std::string_view source) {
    if (array.rank < 1 || array.rank > 2) RaiseMalformed(source);
    for (int d = 0; d < array.rank; ++d) {
        const spc_bounds& b = array.bounds[d];
        // The comparison is done in 64 bits so lower - 1 cannot overflow at INT32_MIN. Upper may
        // equal lower - 1 for an empty dimension: lower 1, upper 0 is empty, while lower 1, upper
        // -1 is malformed.
        if (std::int64_t{b.upper} < std::int64_t{b.lower} - 1) RaiseMalformed(source);
    }
    const auto type = static_cast<VariantType>(array.element_type);
    return Variant(VariantArray::Of(type, ReadStorage(array, source)));
}

}  // namespace

// --- Host to add-on ----------------------------------------------------------

OutgoingValues::OutgoingValues(const std::vector<Variant>& values) {
    values_.reserve(values.size());
    for (const Variant& value : values) values_.push_back(Convert(value));
}

OutgoingValues::OutgoingValues(const Variant& value) { values_.push_back(Convert(value)); }

spc_value OutgoingValues::Convert(const Variant& value) {
    spc_value out{};
    out.type = TypeTag(value.Type());
    switch (value.Type()) {
        // Empty and Null carry only their type tag, and the union stays zeroed.
        case VariantType::kEmpty:
        case VariantType::kNull:
        case VariantType::kVariant:  // never the type of a value itself
            break;
        case VariantType::kInteger:
            out.u.integer_value = value.ToInteger();
            break;
        case VariantType::kBoolean:
            out.u.boolean_value = value.ToBoolean();
            break;
        case VariantType::kLong:
            out.u.long_value = value.ToLong();
            break;
        case VariantType::kSingle:
            out.u.single_value = value.ToSingle();
            break;
        case VariantType::kDouble:
        case VariantType::kDate:
            out.u.double_value = value.ToDouble();
            break;
        case VariantType::kString:
            out.u.string_value = ToSpcString(value.AsString());
            break;
        case VariantType::kArray: {
            const VariantArray& array = value.AsArray();
            // An array never dimensioned has rank 0 and raises 9 before any buffer is built.
            if (array.Rank() == 0) RaiseError(error_number::kSubscriptOutOfRange);
            spc_array& a = out.u.array_value;
            a.element_type = TypeTag(array.ElementType());
            a.rank = array.Rank();
            for (int d = 1; d <= a.rank; ++d) a.bounds[d - 1] = {array.LBound(d), array.UBound(d)};
            std::visit(
                [&](const auto& elements) {
                    using T = typename std::decay_t<decltype(elements)>::value_type;
                    if constexpr (std::is_same_v<T, std::string>) {
                        // Each string array gets its own buffer. A later emplace_back may move the
                        // outer vector, but a moved std::vector keeps its heap storage, so a.data
                        // stays valid.
                        std::vector<spc_string>& buffer = stringBuffers_.emplace_back();
                        buffer.reserve(elements.Count());
                        for (const std::string& text : elements)
                            buffer.push_back(ToSpcString(text));
                        a.data = buffer.data();
                    } else if constexpr (std::is_same_v<T, Variant>) {
                        std::vector<spc_value>& buffer = elementBuffers_.emplace_back();
                        buffer.reserve(elements.Count());
                        for (const Variant& element : elements) buffer.push_back(Convert(element));
                        a.data = buffer.data();
                    } else {
                        // The add-on reads host arrays only (addon_abi.h).
                        a.data = const_cast<T*>(elements.data());
                    }
                },
                array.Elements());
            break;
        }
        case VariantType::kObject:
            RaiseError(error_number::kTypeMismatch);
    }
    return out;
}

// --- Add-on to host ----------------------------------------------------------

Variant FromAddOnValue(const spc_value& value, std::string_view source) {
    const spc_value& v = value;
    // Each scalar is copied out of the union member that matches its tag; Date travels as a
    // double, and Boolean is rebuilt through BooleanFlag.
    switch (v.type) {
        case SPC_TYPE_EMPTY:
            return Variant();
        case SPC_TYPE_NULL:
            return Variant::Null();
        case SPC_TYPE_INTEGER:
            return Variant(Integer{v.u.integer_value});
        case SPC_TYPE_LONG:
            return Variant(Long{v.u.long_value});
        case SPC_TYPE_SINGLE:
            return Variant(Single{v.u.single_value});
        case SPC_TYPE_DOUBLE:
            return Variant(Double{v.u.double_value});
        case SPC_TYPE_DATE:
            return Variant::DateValue(v.u.double_value);
        case SPC_TYPE_BOOLEAN:
            return Variant::BooleanFlag(v.u.boolean_value);
        case SPC_TYPE_STRING:
            return Variant(ReadString(v.u.string_value, source));
        case SPC_TYPE_ARRAY:
            return ReadArray(v.u.array_value, source);
        default:
            RaiseMalformed(source);
    }
}

bool AddOnMayHaveChanged(const spc_value& slot) {
    // A slot the add-on replaced is always read back. Otherwise only scalars are read, since the
    // add-on writes them in place: an unflagged Long slot is read, an unflagged String slot still
    // points at host text.
    if ((slot.flags & SPC_VALUE_FROM_ADDON) != 0) return true;
    return slot.type != SPC_TYPE_STRING && slot.type != SPC_TYPE_ARRAY;
}

}  // namespace platform
