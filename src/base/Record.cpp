/*
 * Converts values to JSON and back by following the Type tables, which give each field's offset
 * and the functions that reach into containers. Writer walks a value recursively and appends to
 * one string. Reader goes the other way: each parser event claims a place in the caller's value
 * and stores straight into it. MergePatch works on whole parsed documents instead and needs no
 * tables.
 */
#include "base/Record.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace jichuan {
namespace codec {
namespace {

using Json = nlohmann::ordered_json;

// Limits both ways of parsing: Reader::Open counts its open slots, and ParseDocument checks the
// depth that the parser reports.
constexpr std::size_t kDeepestNesting = 64;

// Calls `visit` with a zero of the integer type that `type` describes.
template <class Visit>
void WithInteger(const Type& type, Visit visit) {
    const bool isSigned = type.kind == Kind::Signed;
    switch (type.width) {
    case 1: return isSigned ? visit(std::int8_t{}) : visit(std::uint8_t{});
    case 2: return isSigned ? visit(std::int16_t{}) : visit(std::uint16_t{});
    case 4: return isSigned ? visit(std::int32_t{}) : visit(std::uint32_t{});
    default: return isSigned ? visit(std::int64_t{}) : visit(std::uint64_t{});
    }
}

class Writer {
public:
    std::string text;

    void Value(const Type& type, const void* value) {
        switch (type.kind) {
        case Kind::Bool: return Bool(*static_cast<const bool*>(value));
        case Kind::Signed:
        case Kind::Unsigned: return Integer(type, value);
        case Kind::Real:
            return type.width == sizeof(float) ? Real(*static_cast<const float*>(value))
                                               : Real(*static_cast<const double*>(value));
        case Kind::String: return String(*static_cast<const std::string*>(value));
        case Kind::Flags: return Flags(*static_cast<const std::vector<bool>*>(value));
        case Kind::Vector:
        case Kind::Array: return List(type, value);
        // Null appears only for an optional at the top, in a list or inside another optional;
        // Record leaves out its absent fields.
        case Kind::Optional: return type.size(value) ? Element(type, value, 0) : Null();
        case Kind::Record: return Record(type, value);
        }
    }

private:
    void Null() { text += "null"; }
    void Bool(bool value) { text += value ? "true" : "false"; }

    void Integer(const Type& type, const void* value) {
        WithInteger(type, [&](auto number) {
            // Copying the bytes works for whatever type the field was declared with, such as an
            // enum, which is described by its underlying integer.
            std::memcpy(&number, value, sizeof number);
            const fmt::format_int digits(+number);
            text.append(digits.data(), digits.size());
        });
    }

    template <class Number>
    void Real(Number value) {
        // JSON has no infinity or NaN. Reader leaves a field at its default when it meets the
        // null.
        text += std::isfinite(value) ? fmt::to_string(value) : "null";
    }

    void String(const std::string& value) {
        const auto plain = [](unsigned char c) { return c >= ' ' && c < 0x7f && c != '"' && c != '\\'; };
        // Plain ASCII needs no escaping and is copied as it is. Anything else goes through the
        // library, which escapes it and replaces invalid UTF-8.
        if (std::all_of(value.begin(), value.end(), plain)) {
            text.append(1, '"').append(value).append(1, '"');
        } else {
            text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }

    void Flags(const std::vector<bool>& flags) {
        text += '[';
        for (const bool flag : flags) {
            Separate();
            Bool(flag);
        }
        text += ']';
    }

    void Element(const Type& type, const void* container, std::size_t index) {
        // `at` takes a mutable container because Reader uses it too; nothing is changed through it
        // here.
        Value(*type.element, type.at(const_cast<void*>(container), index));
    }

    void List(const Type& type, const void* list) {
        text += '[';
        for (std::size_t i = 0, size = type.size(list); i < size; ++i) {
            Separate();
            Element(type, list, i);
        }
        text += ']';
    }

    void Record(const Type& type, const void* record) {
        text += '{';
        for (const Field& field : type.fields(record)) {
            const void* value = static_cast<const char*>(record) + field.offset;
            // Skipped before Separate, so that an absent field leaves no comma behind.
            if (field.type->kind == Kind::Optional && field.type->size(value) == 0) continue;
            Separate();
            text.append(1, '"').append(field.name).append("\":");
            Value(*field.type, value);
        }
        text += '}';
    }

    void Separate() {
        // The last character tells whether this is the first item. A finished value cannot mislead
        // it, since even a string such as "[" ends in its quote.
        if (text.back() != '[' && text.back() != '{') text += ',';
    }
};

// Fills a value straight from the parser's events, without building a document.
class Reader final : public Json::json_sax_t {
public:
    // The whole value is the first place to fill, so it waits in `next` as if a key had named it.
    Reader(const Type& type, void* value) : next{&type, value} {}

    bool null() override {
        if (open.empty() && !next.Is(Kind::Optional)) Fail("the text is null");
        // Uses up the place without storing, so a field keeps its default, and a null in a list
        // still counts as an element.
        Advance();
        return true;
    }

    bool boolean(bool value) override {
        // A vector<bool> packs its bits and has no elements to point to, so its values are
        // appended here instead of going through Take.
        if (!open.empty() && open.back().Is(Kind::Flags)) {
            static_cast<std::vector<bool>*>(open.back().value)->push_back(value);
        } else if (const Slot slot = Take({Kind::Bool}); slot.type) {
            *static_cast<bool*>(slot.value) = value;
        }
        return true;
    }

    bool number_integer(std::int64_t value) override { return Integer(value); }
    bool number_unsigned(std::uint64_t value) override { return Integer(value); }

    bool number_float(double value, const std::string&) override {
        // An integer field is not accepted here, so even 2.0 is a wrong type for an int.
        if (const Slot slot = Take({Kind::Real}); slot.type) StoreReal(slot, value);
        return true;
    }

    bool string(std::string& value) override {
        if (const Slot slot = Take({Kind::String}); slot.type) *static_cast<std::string*>(slot.value) = value;
        return true;
    }

    bool start_object(std::size_t) override { return Open(Take({Kind::Record})); }

    bool key(std::string& name) override {
        Slot& record = open.back();
        // If no field matches, `next` stays without a type and the value of the unknown key is
        // swallowed.
        next = {};
        if (!record.type) return true;
        // Keys nearly always come in their written order, so the search starts after the last one found.
        const std::vector<Field>& fields = record.type->fields(record.value);
        for (std::size_t tried = 0; tried < fields.size(); ++tried) {
            // With fields a, b and c, finding b leaves the cursor at 2, so the next search tries
            // c, a, b. An unknown key goes once round and ends where it began.
            const Field& field = fields[record.cursor++ % fields.size()];
            if (field.name != name) continue;
            next = {field.type, static_cast<char*>(record.value) + field.offset};
            // Points to the name in the static field table, which outlives the parser's own
            // `name`.
            lastKey = field.name;
            break;
        }
        return true;
    }

    bool start_array(std::size_t) override {
        const Slot slot = Take({Kind::Vector, Kind::Array, Kind::Flags});
        // A vector is emptied, so the text replaces its default elements. A fixed array keeps its
        // defaults beyond the items given.
        if (slot.Is(Kind::Vector)) slot.type->resize(slot.value, 0);
        if (slot.Is(Kind::Flags)) static_cast<std::vector<bool>*>(slot.value)->clear();
        return Open(slot);
    }

    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool binary(Json::binary_t&) override { Fail("binary value"); }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        Fail(fmt::format("malformed at byte {}", position));
    }

private:
    // A place to be filled. One without a type swallows whatever it is given.
    struct Slot {
        const Type* type = nullptr;
        void* value = nullptr;
        // In a list, the index of the next element; in a record, where the search for the next key
        // starts.
        std::size_t cursor = 0;

        bool Is(Kind kind) const { return type && type->kind == kind; }
    };

    [[noreturn]] void Fail(std::string_view reason) const {
        throw InvalidData(lastKey.empty() ? fmt::format("Invalid JSON: {}", reason)
                                          : fmt::format("Invalid JSON near \"{}\": {}", lastKey, reason));
    }

    // The place of the coming value: the next element of the open list, or else the field of the last key.
    Slot Advance() {
        // Handing out `next` also clears it, so one place is not filled twice. Inside a swallowed
        // value it is already without a type.
        if (open.empty() || !open.back().type || open.back().Is(Kind::Record)) return std::exchange(next, {});
        Slot& list = open.back();
        if (list.Is(Kind::Flags)) Fail("wrong type");
        // Growing may move the elements, but only the innermost open list grows, so no open slot
        // points into the old storage.
        if (list.Is(Kind::Vector)) list.type->resize(list.value, list.cursor + 1);
        // A vector has just been made long enough, so this stops fixed arrays: with three
        // elements, the fourth item finds the cursor at 3.
        if (list.cursor >= list.type->size(list.value)) Fail("list too long");
        return {list.type->element, list.type->at(list.value, list.cursor++)};
    }

    Slot Take(std::initializer_list<Kind> accepted) {
        Slot slot = Advance();
        while (slot.Is(Kind::Optional)) {
            // A value other than null has come, so the optional gets a fresh element to fill. The
            // loop handles optionals within optionals.
            slot.type->resize(slot.value, 1);
            slot = {slot.type->element, slot.type->at(slot.value, 0)};
        }
        if (slot.type && std::find(accepted.begin(), accepted.end(), slot.type->kind) == accepted.end()) {
            Fail("wrong type");
        }
        return slot;
    }

    template <class Number>
    bool Integer(Number value) {
        // A whole number is also welcome in a float or double field.
        const Slot slot = Take({Kind::Signed, Kind::Unsigned, Kind::Real});
        if (slot.Is(Kind::Real)) {
            StoreReal(slot, static_cast<double>(value));
        } else if (slot.type) {
            WithInteger(*slot.type, [&](auto narrow) {
                // Compares correctly across signs: for an 8-bit unsigned field, 255 fits while 256
                // and -1 are refused.
                if (!std::in_range<decltype(narrow)>(value)) Fail("number out of range");
                narrow = static_cast<decltype(narrow)>(value);
                std::memcpy(slot.value, &narrow, sizeof narrow);
            });
        }
        return true;
    }

    void StoreReal(const Slot& slot, double value) const {
        if (slot.type->width == sizeof(double)) {
            *static_cast<double*>(slot.value) = value;
            return;
        }
        const float narrow = static_cast<float>(value);
        // A number such as 1e300 is finite as a double but not as a float.
        if (!std::isfinite(narrow)) Fail("number out of range");
        *static_cast<float*>(slot.value) = narrow;
    }

    bool Open(const Slot& slot) {
        if (open.size() >= kDeepestNesting) Fail("nested too deeply");
        // Slots without a type are pushed too, so each Close matches its Open and swallowed values
        // count towards the depth limit.
        open.push_back(slot);
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    Slot next;
    // The objects and arrays being read, innermost last.
    std::vector<Slot> open;
    std::string_view lastKey;
};

Json ParseDocument(std::string_view json) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (std::cmp_greater(depth, kDeepestNesting)) throw InvalidData("Invalid JSON: nested too deeply");
        return true;
    };
    // With `false` the parser reports bad text as a discarded value instead of throwing its own
    // exception, so callers see InvalidData.
    Json document = Json::parse(json, limitDepth, false);
    if (document.is_discarded()) throw InvalidData("Invalid JSON: malformed");
    return document;
}

}  // namespace

// Pairs the text of the macro's argument list with the fields in the same order, so there must be
// a name for each field. From "name, count" the first round takes "name" and leaves ", count"; the
// second skips the comma and space.
std::vector<Field> NameFields(std::string_view names, std::initializer_list<Field> fields) {
    std::vector<Field> named = fields;
    for (Field& field : named) {
        names.remove_prefix(names.find_first_not_of(", "));
        field.name = names.substr(0, names.find_first_of(", "));
        // Done before the underscore is dropped, so that the whole name is skipped.
        names.remove_prefix(field.name.size());
        if (field.name.ends_with('_')) field.name.remove_suffix(1);  // a key that is a C++ keyword, such as `friend_`
    }
    return named;
}

std::string Write(const Type& type, const void* value) {
    Writer writer;
    writer.Value(type, value);
    return std::move(writer.text);
}

void Read(const Type& type, void* value, std::string_view json) {
    // The parser would take a NUL for the end of the text and never look at what follows.
    if (json.find('\0') != std::string_view::npos) throw InvalidData("Invalid JSON: NUL byte");
    Reader reader(type, value);
    // Reader's handlers return true or throw, so the result says nothing more. After a throw,
    // `value` may be partly filled.
    Json::sax_parse(json, &reader);
}

}  // namespace codec

std::string MergePatch(std::string_view json, std::string_view patch) {
    codec::Json document = codec::ParseDocument(json);
    // Null in the patch removes a key: {"a":1,"b":2} patched with {"a":null,"b":3} gives {"b":3}.
    document.merge_patch(codec::ParseDocument(patch));
    return document.dump();
}

}  // namespace jichuan
