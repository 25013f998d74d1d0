/*
 * Turns a JSON object into company facts. Each key has a reader that checks the kind of its value,
 * converts it and assigns it to one member; nested objects and arrays are read the same way. Node
 * carries the path along, so an Error names the exact place that was rejected, such as
 * "company.bookLayout[2].from".
 */
#include "host/services/company_facts.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "host/session/excerpt.h"
#include "platform/error.h"

namespace selvane::standin {
namespace {

/// A piece of JSON that knows its path, for error messages.
class Node {
public:
    // Only a reference to the JSON is kept, so the parsed document must outlive the Node and its
    // copies.
    Node(const nlohmann::json& json, std::string path) : json_(json), path_(std::move(path)) {}

    const nlohmann::json& json() const { return json_; }
    bool logical() const { return expect(json_.is_boolean(), "true or false").get<bool>(); }
    double number() const { return expect(json_.is_number(), "a number").get<double>(); }
    // A number written with a fraction, even 2.0, is rejected here, while number() takes both
    // kinds.
    int integer() const { return expect(json_.is_number_integer(), "a whole number").get<int>(); }

    Text text() const {
        const auto utf8 = expect(json_.is_string(), "a text").get<std::string>();
        try {
            return Text::fromUtf8(utf8);
        } catch (const Error& failure) {
            // A failed conversion is thrown again with the path in front. As reject never returns,
            // the function needs no value after this.
            reject(failure.what());
        }
    }

    Date date() const {
        const std::string iso = text().bytes();
        std::optional<Date> date;
        // The length and both dashes are checked first, so that the three cuts below fall on the
        // year, month and day.
        if (iso.size() == 10 && iso[4] == '-' && iso[7] == '-') {
            date = Date::ifValid(digits(iso.substr(0, 4)), digits(iso.substr(5, 2)), digits(iso.substr(8)));
        }
        if (!date) reject("expected a date as yyyy-mm-dd");
        return *date;
    }

    int digits(const std::string& text) const {
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be consumed: "12a" stops early and is rejected, as are an empty text
        // and a number too large for an int.
        if (error != std::errc() || end != text.data() + text.size())
            reject('"' + excerpt(text) + "\" is not a number");
        return number;
    }

    template <class Read>
    auto elements(Read read) const {
        std::vector<std::invoke_result_t<Read, Node>> all;
        // Positions in the path count from 1, so the first element is "[1]".
        for (const nlohmann::json& element : expect(json_.is_array(), "an array")) {
            all.push_back(std::invoke(read, Node(element, path_ + "[" + std::to_string(all.size() + 1) + "]")));
        }
        return all;
    }

    std::vector<std::pair<std::string, Node>> members() const {
        std::vector<std::pair<std::string, Node>> all;
        for (const auto& [key, value] : expect(json_.is_object(), "an object").items()) {
            all.emplace_back(key, Node(value, path_ + "." + excerpt(key)));
        }
        return all;
    }

    using Readers = std::map<std::string, std::function<void(const Node&)>>;
    void readMembers(const Readers& readers) const {
        for (const auto& [key, member] : members()) {
            // Readers run member by member, so those ahead of an unknown key or a bad value have
            // already taken effect. Keys that are absent leave their targets as they were.
            if (!readers.contains(key)) member.reject("unknown key");
            readers.at(key)(member);
        }
    }

    [[noreturn]] void reject(const std::string& reason) const { throw Error(path_ + ": " + reason); }

private:
    // The caller works out the check beforehand, and the JSON is returned so that the conversion
    // can follow in the same expression.
    const nlohmann::json& expect(bool holds, const std::string& what) const {
        if (!holds) reject("expected " + what);
        return json_;
    }

    const nlohmann::json& json_;
    std::string path_;
};

// Makes a reader that stores its result in `target`, which must outlive the reader. The value is
// read before it is assigned, so a rejected one leaves the target unchanged.
template <class T, class Read>
std::function<void(const Node&)> into(T& target, Read read) {
    return [&target, read](const Node& node) { target = std::invoke(read, node); };
}

Period period(const Node& node) {
    Period days;
    node.readMembers({{"from", into(days.from, &Node::date)}, {"to", into(days.to, &Node::date)}});
    return days;
}

std::vector<Period> vatPeriods(const Node& node) {
    // A plain true gives one period open at both ends, so every day is held; false gives no
    // periods at all.
    if (node.json().is_boolean()) return std::vector<Period>(node.logical() ? 1 : 0);
    return node.elements(period);
}

BookLayout datedLayout(const Node& node) {
    BookLayout change;
    node.readMembers({{"from", into(change.from, &Node::date)}, {"layout", into(change.layout, &Node::integer)}});
    return change;
}

std::vector<BookLayout> layouts(const Node& node) {
    // A bare number is one layout with an empty start date. A fraction passes this test but is
    // then rejected by integer().
    if (node.json().is_number()) return {{.layout = node.integer()}};
    return node.elements(datedLayout);
}

std::map<int, Text> namesByNumber(const Node& node) {
    std::map<int, Text> names;
    // JSON keys are texts, so they are parsed here; "1" and "01" are the same number, and the one
    // read last stays.
    for (const auto& [number, name] : node.members()) names[name.digits(number)] = name.text();
    return names;
}

std::map<Text, Text> namesByCode(const Node& node) {
    std::map<Text, Text> names;
    for (const auto& [code, name] : node.members()) names[Text::fromUtf8Lossy(code)] = name.text();
    return names;
}

LumpSumColumn lumpSumColumn(const Node& node) {
    // The elements are first collected unread, so the count can be checked before each is read as
    // its own kind.
    const std::vector<Node> pair = node.elements([](const Node& element) { return element; });
    if (pair.size() != 2) node.reject("expected a key and a number");
    return {pair[0].text(), pair[1].integer()};
}

LetterTemplates templates(const Node& node) {
    LetterTemplates letters;
    node.readMembers({{"RNTytul", into(letters.RNTytul, &Node::text)},
                      {"RNNaglowek", into(letters.RNNaglowek, &Node::text)},
                      {"RNStopka", into(letters.RNStopka, &Node::text)},
                      {"RWTytul", into(letters.RWTytul, &Node::text)},
                      {"RWNaglowek", into(letters.RWNaglowek, &Node::text)},
                      {"RWStopka", into(letters.RWStopka, &Node::text)},
                      {"RPodpis", into(letters.RPodpis, &Node::text)}});
    return letters;
}

std::optional<Text> textOrNothing(const Node& node) {
    // A null removes the value, which differs from leaving out the key, as that keeps the earlier
    // one.
    return node.json().is_null() ? std::nullopt : std::optional(node.text());
}

// Lifts a reader of one element to a reader of a whole array, in the form that `into` takes.
template <class Read>
auto listOf(Read read) {
    return [read](const Node& node) { return node.elements(read); };
}

}  // namespace

// Each fact named is replaced as a whole and nothing is merged: a new "registers" drops all the
// earlier names, and a "letters" with only one template resets the others to their defaults. The
// readers refer to this object's members and live only for the call.
void CompanyFacts::read(const nlohmann::json& object) {
    const Node::Readers readers{
        {"vatPayer", into(vatPayer, vatPeriods)},
        {"cashMethod", into(cashMethod, &Node::logical)},
        {"bookLayout", into(bookLayouts, layouts)},
        {"registers", into(registers, namesByNumber)},
        {"currentRegister", into(currentRegister, &Node::integer)},
        {"lumpSumRates", into(lumpSumRates, listOf(&Node::number))},
        {"lumpSumCodes", into(lumpSumCodes, listOf(&Node::integer))},
        {"lumpSumColumns", into(lumpSumColumns, listOf(lumpSumColumn))},
        {"letters", into(letters, templates)},
        {"taxOffices", into(taxOffices, namesByCode)},
        {"mailSignature", into(mailSignature, textOrNothing)},
        {"fiscalPrinter", into(fiscalPrinter, &Node::logical)},
        {"axpPrinter", into(axpPrinter, &Node::logical)},
    };
    Node(object, "company").readMembers(readers);
}

}  // namespace selvane::standin
