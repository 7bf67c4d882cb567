/*
 * Carries out MemberChannel's calls on the late-bound object. Indexed gets and puts pass each Long
 * index as a Variant argument. The whole-array put, the array receive and the argumentless call
 * run under the channel's error policy.
 */
#include "tallyscope/service/addon/member_channel.h"

#include <utility>

namespace tallyscope::addon {

namespace {

std::vector<Variant> IndexValues(const Indices& indices) {
    std::vector<Variant> values;
    values.reserve(indices.size());
    for (const Long index : indices) values.emplace_back(index);
    return values;
}

}  // namespace

Variant MemberChannel::Get(std::string_view name, const Indices& indices) {
    return object_.Get(name, IndexValues(indices));
}

void MemberChannel::Put(std::string_view name, const Indices& indices, const Variant& value) {
    object_.Put(name, IndexValues(indices), value);
}

void MemberChannel::PutArray(std::string_view name, platform::VariantArray value) {
    Run([&] { Put(name, {}, Variant(std::move(value))); });
}

std::optional<platform::VariantArray> MemberChannel::ReceiveArray(std::string_view name) {
    std::optional<platform::VariantArray> value;
    // Under kIgnore, a failing get or conversion leaves value empty.
    Run([&] { value = Get(name, {}).AsArray(); });
    return value;
}

void MemberChannel::Call(std::string_view name) {
    Run([&] { object_.Call(name); });
}

}  // namespace tallyscope::addon
