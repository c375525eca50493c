#pragma once

#include "core/Data.h"

// The words in which a change of the record is written:
//
//     player().setAndChange({set(&Data::eduActive, false)}, {add(&Data::credits, -price)});
namespace brisfolk {

struct Assignment {
    Data::Field field;
    Data::Value value;
};

struct Addition {
    Data::NumberField field;
    double amount;
};

template <class T>
requires(!std::is_function_v<T>) Assignment set(T Data::*field, std::type_identity_t<T> value) {
    return {field, Data::Value(std::in_place_type<T>, std::move(value))};
}

inline Assignment set(Data::Accruing field, double value) {
    return {field, value};
}

/// A whole-number field drops the fraction of the sum.
constexpr Addition add(Data::NumberField field, double amount) {
    return {field, amount};
}

} // namespace brisfolk
