#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Errors.h"

// Lists the fields of an aggregate, in the order in which their keys are written:
//
//     struct Seed {
//         std::string name;
//         int count = 1;
//         JICHUAN_RECORD(name, count)
//     };
//
// A field is a bool, an integer, an enum, a float or double, a string, a vector, an array, an optional or a record.
#define JICHUAN_RECORD(...)                                           \
    template <class RecordLister>                                     \
    auto ListRecordFields(const RecordLister& recordLister) const {   \
        return recordLister(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

namespace jichuan {

// Types are described by small tables, so that the codec itself is compiled once, in Record.cpp.
namespace codec {

struct Type;

struct Field {
    const Type* type = nullptr;
    std::ptrdiff_t offset = 0;
    std::string_view name;
};

enum class Kind { Bool, Signed, Unsigned, Real, String, Flags, Vector, Array, Optional, Record };

struct Type {
    Kind kind;
    std::size_t width = 0;  // bytes of a number

    // Containers. An optional holds no element or one; an array cannot be resized.
    const Type* element = nullptr;
    std::size_t (*size)(const void* container) = nullptr;
    void (*resize)(void* container, std::size_t size) = nullptr;
    void* (*at)(void* container, std::size_t index) = nullptr;

    const std::vector<Field>& (*fields)(const void* record) = nullptr;
};

std::vector<Field> NameFields(std::string_view names, std::initializer_list<Field> fields);
std::string Write(const Type& type, const void* value);
void Read(const Type& type, void* value, std::string_view json);

template <class T>
struct Describe {
    static const Type type;
};

struct Lister {
    const void* record;

    template <class... Members>
    std::vector<Field> operator()(std::string_view names, const Members&... members) const {
        return NameFields(names, {Field{&Describe<Members>::type, reinterpret_cast<const char*>(&members) -
                                                                      static_cast<const char*>(record)}...});
    }
};

template <class T>
const std::vector<Field>& FieldsOf(const void* record) {
    static const std::vector<Field> fields = static_cast<const T*>(record)->ListRecordFields(Lister{record});
    return fields;
}

template <class T>
constexpr Type TypeOf(const T*) {
    if constexpr (std::is_same_v<T, bool>) {
        return {Kind::Bool};
    } else if constexpr (std::is_enum_v<T>) {
        return TypeOf(static_cast<const std::underlying_type_t<T>*>(nullptr));
    } else if constexpr (std::is_integral_v<T>) {
        return {std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned, sizeof(T)};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {Kind::Real, sizeof(T)};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {Kind::String};
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
        return {Kind::Flags};
    } else {
        return {.kind = Kind::Record, .fields = &FieldsOf<T>};
    }
}

template <class T>
requires(!std::is_same_v<T, bool>) constexpr Type TypeOf(const std::vector<T>*) {
    using List = std::vector<T>;
    return {.kind = Kind::Vector,
            .element = &Describe<T>::type,
            .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
            .resize = [](void* list, std::size_t size) { static_cast<List*>(list)->resize(size); },
            .at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
}

template <class T, std::size_t N>
constexpr Type TypeOf(const std::array<T, N>*) {
    using List = std::array<T, N>;
    return {.kind = Kind::Array,
            .element = &Describe<T>::type,
            .size = [](const void*) { return N; },
            .at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
}

template <class T>
constexpr Type TypeOf(const std::optional<T>*) {
    using Maybe = std::optional<T>;
    return {.kind = Kind::Optional,
            .element = &Describe<T>::type,
            .size = [](const void* maybe) -> std::size_t { return static_cast<const Maybe*>(maybe)->has_value(); },
            .resize = [](void* maybe, std::size_t size) { *static_cast<Maybe*>(maybe) = size ? Maybe(T{}) : Maybe(); },
            .at = [](void* maybe, std::size_t) -> void* { return &**static_cast<Maybe*>(maybe); }};
}

template <class T>
const Type Describe<T>::type = TypeOf(static_cast<const T*>(nullptr));

}  // namespace codec

// Compact JSON. Absent optionals are left out, and bytes that are not UTF-8 become U+FFFD.
template <class T>
std::string ToJson(const T& value) {
    return codec::Write(codec::Describe<T>::type, &value);
}

// A missing or null key keeps its default and an unknown key is ignored. Throws InvalidData for malformed or absurdly
// nested text, a value of the wrong type, and a number or a list that its field cannot hold.
template <class T>
T FromJson(std::string_view json) {
    T value{};
    codec::Read(codec::Describe<T>::type, &value, json);
    return value;
}

// As FromJson, but absent where that would throw.
template <class T>
std::optional<T> TryFromJson(std::string_view json) {
    try {
        return FromJson<T>(json);
    } catch (const InvalidData&) {
        return std::nullopt;
    }
}

// Applies an RFC 7386 merge patch to a JSON text. Throws InvalidData when either is malformed.
std::string MergePatch(std::string_view json, std::string_view patch);

}  // namespace jichuan
