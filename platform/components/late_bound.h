#pragma once
// Objects reached late-bound: members got, put and called by name, as the old
// runtime's Object variables reached outside components. Names compare
// case-insensitively; an unknown member raises error 438.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components/component_factory.h"
#include "platform/components/variant.h"

namespace platform {

class LateBoundObject : public ComponentObject {
  public:
    // A property, plain or indexed (M(i), M(i, j)).
    Variant Get(std::string_view name) { return GetMember(name, {}); }
    Variant Get(std::string_view name, const std::vector<Variant>& indices) {
        return GetMember(name, indices);
    }
    void Put(std::string_view name, const Variant& value) { PutMember(name, {}, value); }
    void Put(std::string_view name, const std::vector<Variant>& indices, const Variant& value) {
        PutMember(name, indices, value);
    }
    // A method. Arguments are passed by reference: what the callee changes is
    // in `args` afterwards.
    Variant Call(std::string_view name) {
        std::vector<Variant> none;
        return CallMember(name, none);
    }
    Variant Call(std::string_view name, std::vector<Variant>& args) {
        return CallMember(name, args);
    }
    // Arguments passed by value (changes are dropped).
    Variant Call(std::string_view name, std::vector<Variant>&& args) {
        return CallMember(name, args);
    }

  protected:
    virtual Variant GetMember(std::string_view name, const std::vector<Variant>& indices) = 0;
    virtual void PutMember(std::string_view name, const std::vector<Variant>& indices,
                           const Variant& value) = 0;
    virtual Variant CallMember(std::string_view name, std::vector<Variant>& args) = 0;
};

// Raises 438, naming the member in the source.
[[noreturn]] void RaiseMemberNotSupported(std::string_view name);

// The object created for `identifier`, late-bound; error 429 when nothing is
// registered, error 13 when the class is not a late-bound one.
std::shared_ptr<LateBoundObject> CreateLateBoundObject(std::string_view identifier);

// A base for C++ classes that expose members by name: properties (with an
// optional setter; indices are passed through), methods, and plain variables
// kept in the table. Getting a method calls it; calling a property reads it.
class MemberTable : public LateBoundObject {
  public:
    using Getter = std::function<Variant(const std::vector<Variant>& indices)>;
    using Setter = std::function<void(const std::vector<Variant>& indices, const Variant& value)>;
    using Method = std::function<Variant(std::vector<Variant>& args)>;

    bool HasMember(std::string_view name) const;

  protected:
    // A read-only property when `set` is empty (putting it raises 438).
    void AddProperty(std::string_view name, Getter get, Setter set = {});
    void AddMethod(std::string_view name, Method method);
    // A variable held in the table, read and written as a plain property.
    void AddVariable(std::string_view name, Variant initial = {});
    Variant& Variable(std::string_view name);

    Variant GetMember(std::string_view name, const std::vector<Variant>& indices) override;
    void PutMember(std::string_view name, const std::vector<Variant>& indices,
                   const Variant& value) override;
    Variant CallMember(std::string_view name, std::vector<Variant>& args) override;

  private:
    struct Member {
        Getter get;
        Setter set;
        Method method;
        std::shared_ptr<Variant> variable;
    };

    Member& Add(std::string_view name);
    const Member& Find(std::string_view name) const;

    std::map<std::string, Member> members_;  // by upper-case name
};

}  // namespace platform
