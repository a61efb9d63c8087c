#pragma once

#include <random>

#include "base/Record.h"

namespace jichuan {

// Damages one field, anywhere inside a record: it goes missing, negative or huge, or its list becomes short or long.
class Mutator {
public:
    explicit Mutator(std::mt19937& random) : random(random) {}

    template <class Record>
    void Mutate(Record& record) {
        Mutate(codec::Describe<Record>::type, &record);
    }

private:
    void Mutate(const codec::Type& type, void* value);
    void MutateNumber(size_t width, void* value);
    void MutateText(std::string& text);
    void MutateContainer(const codec::Type& type, void* value);
    void MutateField(const codec::Type& type, void* record);
    size_t Below(size_t bound) { return random() % bound; }

    std::mt19937& random;
};

}  // namespace jichuan
