#pragma once
// The plain value properties of the model classes: a get that returns the
// stored value and a let that stores it and does nothing more. Each class
// lists its properties once, in a table of X(name, type, initial value), and
// expands the table with GAUGERY_VALUE_PROPERTIES inside its class body:
//
//   #define GAUGERY_TARGET_VALUES(X) X(Value, Double, 0) X(Colour, Long, 0)
//   class clsTarget { GAUGERY_VALUE_PROPERTIES(GAUGERY_TARGET_VALUES) ... };
//
// which gives `Double Value() const`, `void SetValue(Double)` and the stored
// field for every row. The expansion leaves the class in its private section.
#include <utility>

#define GAUGERY_VALUE_PROPERTY_(name, type, initial)           \
  public:                                                      \
    type name() const { return name##_; }                      \
    void Set##name(type value) { name##_ = std::move(value); } \
                                                               \
  private:                                                     \
    type name##_ = initial;

#define GAUGERY_VALUE_PROPERTIES(table) table(GAUGERY_VALUE_PROPERTY_)
