#include "journeys/Mutator.h"

#include <climits>

namespace jichuan {

using codec::Kind;

void Mutator::Mutate(const codec::Type& type, void* value) {
    switch (type.kind) {
    case Kind::Bool: *static_cast<bool*>(value) ^= true; break;
    case Kind::Signed:
    case Kind::Unsigned: MutateNumber(type.width, value); break;
    case Kind::String: MutateText(*static_cast<std::string*>(value)); break;
    case Kind::Flags: static_cast<std::vector<bool>*>(value)->resize(Below(3)); break;
    case Kind::Vector:
    case Kind::Array:
    case Kind::Optional: MutateContainer(type, value); break;
    case Kind::Record: MutateField(type, value); break;
    case Kind::Real: break;
    }
}

void Mutator::MutateNumber(size_t width, void* value) {
    constexpr int64_t kNumbers[] = {0, 1, 2, 3, 4, 7, 12, 99, -1, -7, 100000, INT_MAX, INT_MIN, INT64_MAX, INT64_MIN};
    if (width == sizeof(int64_t)) *static_cast<int64_t*>(value) = kNumbers[Below(std::size(kNumbers))];
    if (width == sizeof(int)) *static_cast<int*>(value) = static_cast<int>(kNumbers[Below(std::size(kNumbers) - 2)]);
}

void Mutator::MutateText(std::string& text) {
    const std::string texts[] = {"",         " ", "{}{0}%s", "|·\n", "😀", "-1", "' OR 1=1 --", std::string(600, 'W'),
                                 text + text};
    text = texts[Below(std::size(texts))];
}

void Mutator::MutateContainer(const codec::Type& type, void* value) {
    const size_t size = type.size(value);
    if (size > 0 && (!type.resize || Below(6) > 0)) return Mutate(*type.element, type.at(value, Below(size)));
    const size_t sizes[] = {0, 1, size / 2, size + 1, size + 40};
    if (type.resize) type.resize(value, sizes[Below(std::size(sizes))]);
}

// Fields that hold more fields are favoured, or the deep ones would hardly ever be reached.
void Mutator::MutateField(const codec::Type& type, void* record) {
    std::vector<const codec::Field*> lots;
    for (const codec::Field& field : type.fields(record)) {
        const bool nested = field.type->kind == Kind::Record ||
                            (field.type->size && field.type->size(static_cast<char*>(record) + field.offset) > 0);
        lots.insert(lots.end(), nested ? 6 : 1, &field);
    }
    const codec::Field& field = *lots[Below(lots.size())];
    Mutate(*field.type, static_cast<char*>(record) + field.offset);
}

}  // namespace jichuan
