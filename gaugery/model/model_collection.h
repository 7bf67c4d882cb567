#pragma once
// What the three collections of the model share: an item list in insertion
// order, addressed by position 1 to Count, whose items carry no keys; the
// collection's own weak back-link to the object that owns it, handed to each
// item it creates.
//
// Iterating (the enumerator) walks the items in position order. The range
// walks the list itself, so the collection must not change during the walk;
// NewEnum() gives a snapshot that may be walked while items are removed.
#include <cstddef>
#include <memory>
#include <vector>

#include "gaugery/model/model_errors.h"
#include "gaugery/model/model_types.h"
#include "platform/components/variant.h"
#include "platform/runtime/errors.h"

namespace gaugery {

// A position given as a variant: a number is a position; text would be a
// key, and no item has one (error 5).
Long PositionFromVariant(const platform::Variant& index);

template <typename ItemClass, typename ParentClass>
class ModelCollection {
  public:
    using ItemPtr = std::shared_ptr<ItemClass>;
    using const_iterator = typename std::vector<ItemPtr>::const_iterator;

    ModelCollection(const ModelCollection&) = delete;
    ModelCollection& operator=(const ModelCollection&) = delete;

    // Creates an item linked to this collection's parent and appends it.
    ItemPtr Add() {
        auto item = std::make_shared<ItemClass>();
        Link(*item, parent_);
        items_.push_back(item);
        return item;
    }

    Long Count() const { return static_cast<Long>(items_.size()); }

    // Removes position 1 as many times as Count said when it started, so each
    // item is detached as Remove detaches it.
    void Clear() {
        const Long count = Count();
        for (Long i = 0; i < count; ++i) RemoveAt(1);
    }

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::vector<ItemPtr> NewEnum() const { return items_; }

  protected:
    ModelCollection() = default;
    ~ModelCollection() = default;

    // The item at a position 1 to Count; error 9 for any other.
    const ItemPtr& At(Long position) const {
        CheckPosition(position);
        return items_[static_cast<std::size_t>(position - 1)];
    }

    // Detaches the item at `position` (error 9 outside 1 to Count, nothing
    // changed), then takes it out of the list; later items move up.
    void RemoveAt(Long position) {
        const ItemPtr item = At(position);
        Detach(*item);
        items_.erase(items_.begin() + (position - 1));
    }

    // On destruction: empties each item's back-link, first to last, and lets
    // go of it.
    void ReleaseCuttingBackLinks() {
        while (!items_.empty()) {
            Link(*items_.front(), {});
            items_.erase(items_.begin());
        }
    }

    // Sets the item's back-link to the collection's parent.
    virtual void Link(ItemClass& item, const std::weak_ptr<ParentClass>& parent) = 0;
    // Cuts what the item holds before it leaves the list.
    virtual void Detach(ItemClass& item) = 0;

    std::shared_ptr<ParentClass> Parent() const { return parent_.lock(); }
    void SetParent(std::weak_ptr<ParentClass> parent) { parent_ = std::move(parent); }

  private:
    void CheckPosition(Long position) const {
        if (position < 1 || position > Count()) {
            RaiseStandardError(platform::error_number::kSubscriptOutOfRange);
        }
    }

    std::weak_ptr<ParentClass> parent_;
    std::vector<ItemPtr> items_;
};

}  // namespace gaugery
