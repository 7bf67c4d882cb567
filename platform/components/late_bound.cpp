/*
 * Backs late-bound member access. MemberTable looks up each get, put or call by its upper-cased
 * name and sends it to a variable, a getter or setter, or a method. Variables holding arrays take
 * one or two indices. Unknown members, and members without the requested kind of access, raise 438
 * through RaiseMemberNotSupported.
 */
#include "platform/components/late_bound.h"

#include <utility>

#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

namespace platform {

void RaiseMemberNotSupported(std::string_view name) {
    RaiseError(error_number::kMemberNotSupported, std::string(name));
}

// Goes through CreateObjectAs, so a registered class that is not a LateBoundObject raises 13 and
// an unregistered one raises 429.
std::shared_ptr<LateBoundObject> CreateLateBoundObject(std::string_view identifier) {
    return CreateObjectAs<LateBoundObject>(identifier);
}

// --- MemberTable -------------------------------------------------------------

namespace {

// A variable holding an array is indexed like the old runtime's array
// properties: V(i) or V(i, j).
Variant ReadIndexed(const Variant& variable, const std::vector<Variant>& indices) {
    if (indices.empty()) return variable;
    const VariantArray& array = variable.AsArray();
    // Indices are converted to Long; more than two indices raise 9.
    if (indices.size() == 1) return array.Element(indices[0].ToLong());
    if (indices.size() == 2) return array.Element(indices[0].ToLong(), indices[1].ToLong());
    RaiseError(error_number::kSubscriptOutOfRange);
}

void WriteIndexed(Variant& variable, const std::vector<Variant>& indices, const Variant& value) {
    if (indices.empty()) {
        variable = value;
        return;
    }
    VariantArray& array = variable.AsArray();
    if (indices.size() == 1) {
        array.SetElement(indices[0].ToLong(), value);
    } else if (indices.size() == 2) {
        array.SetElement(indices[0].ToLong(), indices[1].ToLong(), value);
    } else {
        RaiseError(error_number::kSubscriptOutOfRange);
    }
}

}  // namespace

bool MemberTable::HasMember(std::string_view name) const { return members_.contains(UCase(name)); }

MemberTable::Member& MemberTable::Add(std::string_view name) {
    // Re-adding a name resets its whole entry, so a name added as a property and then as a method
    // keeps only the method.
    Member& member = members_[UCase(name)];
    member = Member{};
    return member;
}

const MemberTable::Member& MemberTable::Find(std::string_view name) const {
    const auto found = members_.find(UCase(name));
    if (found == members_.end()) RaiseMemberNotSupported(name);
    return found->second;
}

void MemberTable::AddProperty(std::string_view name, Getter get, Setter set) {
    Member& member = Add(name);
    member.get = std::move(get);
    member.set = std::move(set);
}

void MemberTable::AddMethod(std::string_view name, Method method) {
    Add(name).method = std::move(method);
}

void MemberTable::AddVariable(std::string_view name, Variant initial) {
    Add(name).variable = std::make_shared<Variant>(std::move(initial));
}

Variant& MemberTable::Variable(std::string_view name) {
    const Member& member = Find(name);
    // A property or method of that name still raises 438 here.
    if (!member.variable) RaiseMemberNotSupported(name);
    return *member.variable;
}

Variant MemberTable::GetMember(std::string_view name, const std::vector<Variant>& indices) {
    const Member& member = Find(name);
    // A variable wins over a getter, and a getter over a method. A method is called with a copy of
    // the indices, so any changes it makes to them are dropped.
    if (member.variable) return ReadIndexed(*member.variable, indices);
    if (member.get) return member.get(indices);
    std::vector<Variant> args = indices;
    return member.method(args);
}

void MemberTable::PutMember(std::string_view name, const std::vector<Variant>& indices,
                            const Variant& value) {
    const Member& member = Find(name);
    if (member.variable) {
        WriteIndexed(*member.variable, indices, value);
    } else if (member.set) {
        member.set(indices, value);
    } else {
        RaiseMemberNotSupported(name);
    }
}

Variant MemberTable::CallMember(std::string_view name, std::vector<Variant>& args) {
    const Member& member = Find(name);
    // With no method, the arguments act as indices, so Call on a property reads it: Call("Items",
    // {2}) reads Items(2).
    if (member.method) return member.method(args);
    return GetMember(name, args);
}

}  // namespace platform
