#include "host/session/json_reader.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <istream>
#include <nlohmann/json.hpp>
#include <streambuf>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/bytes/file_reads.h"
#include "host/bytes/text_file.h"
#include "host/session/excerpt.h"
#include "platform/name_map.h"

namespace selvane::standin {
namespace {

using nlohmann::json;

/// Builds the value as the parser reads it. A parser that is given a callback instead looks through the whole of an
/// array for a value to drop whenever an object in it ends, which makes a table of many rows take the square of
/// their time.
class Builder {
public:
    /// `placeOf` says where the text's byte of a position stands: "line 2, column 11".
    using Places = std::function<std::string(std::size_t position)>;

    Builder(Places placeOf, JsonRules rules, const StreamedArrays* streamed = nullptr)
        : placeOfPosition_(std::move(placeOf)), rules_(rules), streamed_(streamed) {}

    json take() { return std::move(root_); }

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return add(value); }
    bool number_float(json::number_float_t value, const json::string_t& /*written*/) { return add(value); }
    bool string(json::string_t& value) { return add(std::move(value)); }
    bool binary(json::binary_t& value) { return add(json::binary(value)); }

    bool start_object(std::size_t /*elements*/) { return open(json::object()); }
    bool start_array(std::size_t /*elements*/) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(json::string_t& key) {
        Open& object = open_.back();
        auto [member, added] = object.value->get_ref<json::object_t&>().emplace(std::move(key), nullptr);
        object.key = &member->first;
        object.next = &member->second;
        if (!added) throw KeyGivenTwice(placeOfNext(), member->first, member->first);
        if (!rules_.keysAreNames) return true;
        // The members of an object stay where they are, and so does the spelling that each name points to.
        const auto [earlier, fresh] = keysAt(open_.size() - 1).insert(Name(member->first));
        if (!fresh) throw KeyGivenTwice(placeOfNext(), member->first, earlier->str());
        return true;
    }

    /// The parser tells of a number too large for a double without saying where it stands, as it says of the others.
    bool parse_error(std::size_t position, const std::string& /*token*/, const json::exception& error) {
        constexpr int numberOverflow = 406;
        if (error.id != numberOverflow) throw error;
        const std::string message = error.what();
        throw Error(placeOfValue() + ": parse error at " + placeOfPosition_(position) + ": " +
                    message.substr(message.find("] ") + 2));
    }

private:
    using Keys = std::unordered_set<Name, NameHash, NameEqual>;

    /// An array or object that has begun and not yet ended.
    struct Open {
        json* value = nullptr;
        const std::string* key = nullptr;  ///< Of an object, the last one so far,
        json* next = nullptr;              ///< and the place of its value.
        std::size_t elements = 0;          ///< Of an array, so far.
        bool streamed = false;             ///< Of an array, whether its elements are handed out as they end.
    };

    /// Where the value that begins now stands.
    json& place() {
        if (open_.empty()) return root_;
        Open& parent = open_.back();
        if (parent.value->is_array()) {
            ++parent.elements;
            return parent.value->emplace_back();
        }
        return *parent.next;
    }

    bool add(json value) {
        checkDepth();
        place() = std::move(value);
        handOut();
        return true;
    }

    bool open(json empty) {
        checkDepth();
        const std::string* key = open_.empty() || open_.back().value->is_array() ? nullptr : open_.back().key;
        json& value = place();
        value = std::move(empty);
        const bool streamed = streamed_ && value.is_array() && streamed_->isStreamed(open_.size(), key);
        open_.push_back({.value = &value, .streamed = streamed});
        if (value.is_object()) keysAt(open_.size() - 1).clear();
        return true;
    }

    bool close() {
        open_.pop_back();
        handOut();
        return true;
    }

    /// Gives away the element that has just ended where its array is streamed.
    void handOut() {
        if (open_.empty() || !open_.back().streamed) return;
        auto& elements = open_.back().value->get_ref<json::array_t&>();
        // The keys of an object handed out point into it, and are forgotten with it.
        if (elements.back().is_object()) keysAt(open_.size()).clear();
        streamed_->element(elements.back());
        elements.pop_back();
    }

    void checkDepth() const {
        if (rules_.deepestNesting && std::ssize(open_) > *rules_.deepestNesting) {
            throw Error("the JSON is nested too deeply");
        }
    }

    /// The keys of the object open at `depth`, kept from one object to the next so that a table's rows, one object
    /// after another, take no memory of their own.
    Keys& keysAt(std::size_t depth) {
        if (keys_.size() <= depth) keys_.resize(depth + 1);
        return keys_[depth];
    }

    /// Of the value that the key just read names.
    std::string placeOfNext() const { return placeOf(0); }
    /// Of a value that is being read, and not yet added.
    std::string placeOfValue() const {
        const std::string path = placeOf(!open_.empty() && open_.back().value->is_array() ? 1 : 0);
        return path.empty() ? "the value" : path;
    }

    /// `ahead` counts the elements of the innermost array that are still to be added.
    std::string placeOf(std::size_t ahead) const {
        std::string path;
        for (const Open& each : open_) {
            if (each.value->is_object()) {
                if (!path.empty()) path += '.';
                path += excerpt(*each.key);
            } else {
                path += "[" + std::to_string(each.elements + (&each == &open_.back() ? ahead : 0)) + "]";
            }
        }
        return path;
    }

    Places placeOfPosition_;
    JsonRules rules_;
    const StreamedArrays* streamed_;
    json root_;
    std::vector<Open> open_;
    std::vector<Keys> keys_;
};

/// memchr finds a line's end in a few instructions a byte, where a count byte by byte takes several each.
std::size_t lineEndsIn(std::string_view text) {
    std::size_t ends = 0;
    if (text.empty()) return 0;  // whose bytes may lie nowhere
    for (const char *at = text.data(), *end = at + text.size();
         (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr; ++at) {
        ++ends;
    }
    return ends;
}

/// As the parser gives them in its other errors: "line 2, column 11", of the text read before a byte, counting the
/// bytes read of its line, where the text before it held `lines` lines and the last began `column` bytes before it.
std::string lineAndColumn(std::string_view read, std::size_t lines = 0, std::size_t column = 0) {
    const std::size_t lastLine = read.rfind('\n');
    return "line " + std::to_string(lines + static_cast<std::size_t>(std::ranges::count(read, '\n')) + 1) +
           ", column " +
           std::to_string(lastLine == std::string_view::npos ? column + read.size() : read.size() - lastLine - 1);
}

Builder::Places placesIn(std::string_view text) {
    return [text](std::size_t position) { return lineAndColumn(text.substr(0, std::min(position, text.size()))); };
}

/// The bytes of a text given in pieces, as the parser reads them from a stream.
class PieceBuffer : public std::streambuf {
public:
    explicit PieceBuffer(const TextPieces& pieces) : pieces_(pieces) {}

    /// Of a position within the piece at hand, where the parser stands.
    std::string placeOf(std::size_t position) const {
        const std::size_t into = std::min(position - std::min(position, before_), piece_.size());
        return lineAndColumn(piece_.substr(0, into), lines_, column_);
    }

private:
    /// The next piece, noting what the one before it held.
    int_type underflow() override {
        // A file of one long line has none, and memrchr looks for it many bytes at a time.
        const void* lastLine = piece_.empty() ? nullptr : ::memrchr(piece_.data(), '\n', piece_.size());
        column_ =
            lastLine == nullptr
                ? column_ + piece_.size()
                : static_cast<std::size_t>(piece_.data() + piece_.size() - static_cast<const char*>(lastLine) - 1);
        lines_ += lineEndsIn(piece_);
        before_ += piece_.size();
        piece_ = pieces_();
        // The stream reads what it is given and writes nothing into it.
        char* const start = const_cast<char*>(piece_.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast)
        setg(start, start, start + piece_.size());
        return piece_.empty() ? traits_type::eof() : traits_type::to_int_type(piece_.front());
    }

    const TextPieces& pieces_;
    std::string_view piece_;
    std::size_t before_ = 0;  ///< The bytes of the pieces before this one,
    std::size_t lines_ = 0;   ///< the line ends that they held,
    std::size_t column_ = 0;  ///< and the bytes of theirs on the line that this one goes on.
};

std::string messageOf(const std::string& place, const std::string& key, const std::string& first) {
    const std::string message = place + ": the key is given twice";
    return key == first ? message : message + " (" + excerpt(first) + " and " + excerpt(key) + " are one name)";
}

bool refusesAKeyGivenTwice(std::string_view text, JsonRules rules) {
    try {
        readJson(text, rules);
    } catch (const KeyGivenTwice&) {
        return true;
    } catch (const std::exception&) {
        return false;
    }
    return false;
}

/// The parser tells no handler where it is. It reads a start of the text as it reads the whole up to where that ends,
/// so the shortest start that is refused for the key given twice ends with that key. Found only for a text that is
/// refused, in a number of readings that grows with the logarithm of its length.
std::size_t lineOfKeyGivenTwice(std::string_view text, JsonRules rules) {
    std::size_t accepted = 0;
    std::size_t refused = text.size();
    while (refused - accepted > 1) {
        const std::size_t middle = accepted + (refused - accepted) / 2;
        (refusesAKeyGivenTwice(text.substr(0, middle), rules) ? refused : accepted) = middle;
    }
    return static_cast<std::size_t>(
               std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(refused), '\n')) +
           1;
}

}  // namespace

bool sameKey(std::string_view a, std::string_view b) {
    return Name(a) == Name(b);
}

KeyGivenTwice::KeyGivenTwice(std::string place, std::string key, std::string first)
    : Error(messageOf(place, key, first)), place_(std::move(place)), key_(std::move(key)), first_(std::move(first)) {}

json readJson(std::string_view text, JsonRules rules) {
    Builder builder(placesIn(text), rules);
    json::sax_parse(text, &builder);
    return builder.take();
}

json readJson(std::string_view text, const StreamedArrays& streamed, JsonRules rules) {
    Builder builder(placesIn(text), rules, &streamed);
    json::sax_parse(text, &builder);
    return builder.take();
}

json readJson(const TextPieces& pieces, const StreamedArrays& streamed, JsonRules rules) {
    PieceBuffer buffer(pieces);
    std::istream text(&buffer);
    Builder builder([&](std::size_t position) { return buffer.placeOf(position); }, rules, &streamed);
    json::sax_parse(text, &builder);
    return builder.take();
}

json readJsonFile(const std::filesystem::path& file, JsonRules rules) {
    const WholeFile contents = business::readRegularFile(file);
    const std::string_view text = contents.bytes();
    try {
        return readJson(text, rules);
    } catch (const KeyGivenTwice& twice) {
        throw Error(file.string() + ": line " + std::to_string(lineOfKeyGivenTwice(text, rules)) + ": " + twice.what());
    } catch (const std::exception& failure) {
        throw Error(file.string() + ": " + failure.what());
    }
}

json& memberNamed(json& object, std::string_view key) {
    for (const auto& member : object.items()) {
        if (sameKey(member.key(), key)) return member.value();
    }
    return object[std::string(key)];
}

}  // namespace selvane::standin
