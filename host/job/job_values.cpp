/*
 * Turns a job's JSON into host values by recursion: read sends arrays to readAll, objects with a
 * `$` form to readForm, other objects to readObject and the rest to Node::scalar. Containers come
 * back to read for what they hold, so forms can nest. `$field` and `$byArgument` become methods
 * rather than values, which is why readObject handles them and readForm rejects them. Areas come
 * from areas_, and a live field asks host_ for its value at each call.
 */
#include "host/job/job_values.h"

#include <map>
#include <sstream>
#include <string>

#include "host/job/job.h"

namespace selvane::standin {
namespace {

using Kind = Value::Kind;

// positionOf takes keys of at most four digits, so no key could name an element past this length.
constexpr int longestArray = 9999;

/// The key that makes an object a form; "" for a plain object, which may have "$class".
std::string formOf(const Node& node) {
    if (!node.is(Kind::Object)) return "";
    for (const auto& [key, member] : node.members()) {
        // Beside "$class", a key such as "$date" still decides; readForm's allowOnly then rejects
        // the "$class".
        if (key.starts_with('$') && key != "$class") return key;
    }
    return "";
}

std::vector<Node> oneOrMany(const Node& node) {
    return node.is(Kind::Array) ? node.elements() : std::vector{node};
}

/// A first argument as a key of `$byArgument`: 2, true, nil, 2026-03-05, or a text without its padding.
std::string keyOf(const Value& argument) {
    if (argument.is(Kind::Text)) return argument.text().trimmedRight().utf8();
    if (argument.is(Kind::Date)) {
        // The zeros matter: 5 March 2026 has to become 2026-03-05, since 2026-3-5 would miss the
        // key in the job.
        const Date date = argument.date();
        return AJOIN({STRZERO(date.year(), 4), STRZERO(date.month(), 2), STRZERO(date.day(), 2)}, "-").utf8();
    }
    std::ostringstream key;
    key << argument;
    return key.str();
}

}  // namespace

Value JobValues::read(const Node& node) {
    if (node.is(Kind::Array)) return Value::arrayOf(readAll(node));
    if (!node.is(Kind::Object)) return node.scalar();
    return formOf(node).empty() ? readObject(node) : readForm(node);
}

Value::Array JobValues::readAll(const Node& array) {
    Value::Array values;
    for (const Node& element : array.elements()) values.push_back(read(element));
    return values;
}

Value JobValues::readForm(const Node& form) {
    const std::string name = formOf(form);
    // These two have readers of their own and "$array" takes further keys, so they branch off
    // before allowOnly, which permits the form's own key alone.
    if (name == "$area") return areas_.open(form);
    if (name == "$array") return readSparseArray(form);
    if (name == "$field" || name == "$byArgument") form.reject(name + " can only be a member of an object");

    form.allowOnly({name});
    const Node content = form[name];
    if (name == "$date") return content.date();
    if (name == "$text") return content.text();
    // The name is checked while the capture is made, outside blaming, so an error of name() does
    // not get its path twice.
    if (name == "$file") return content.blaming([file = content.name()] { return Text::fromBytes(readBytes(file)); });
    if (name == "$new" && content.string() == "ZAMIENZMIENNE") return host_.core.newReplacer();
    content.reject(name == "$new" ? "unknown class" : "unknown form");
}

Value JobValues::readSparseArray(const Node& form) {
    const int size = form["$array"].integer();
    if (size < 0 || size > longestArray) form["$array"].reject("not a possible length");
    Value::Array elements;
    // "fill" is read again for each element, so that arrays and objects in it are not shared;
    // without "fill" the elements are nil. A "$array" of 3 with "2": "x" gives nil, "x", nil.
    for (int i = 0; i < size; ++i) elements.push_back(read(form["fill"]));
    // "1" and "01" are one position, which one of them would take without a word.
    std::map<std::size_t, std::string> given;
    for (const auto& [key, element] : form.members()) {
        if (key == "$array" || key == "fill") continue;
        const std::size_t position = positionOf(key);
        // Any key that is not a number gives position 0, so a misspelt "fill" ends here too.
        if (position == 0 || position > elements.size()) element.reject("not a position in the array");
        const auto [earlier, fresh] = given.emplace(position, key);
        if (!fresh) {
            form.reject("position " + std::to_string(position) + " is given twice, as " + earlier->second + " and " +
                        key);
        }
        elements[position - 1] = read(element);
    }
    return Value::arrayOf(std::move(elements));
}

Value JobValues::readObject(const Node& node) {
    auto object = std::make_shared<PlainObject>();
    for (const auto& [name, member] : node.members()) {
        if (name == "$class") {
            for (const Node& className : oneOrMany(member)) object->addClass(className.string());
        } else if (formOf(member) == "$field") {
            object->addMethod(name, liveField(member));
        } else if (formOf(member) == "$byArgument") {
            object->addMethod(name, answersByArgument(member));
        } else {
            object->addMember(name, read(member));
        }
    }
    return object;
}

PlainObject::Method JobValues::liveField(const Node& form) {
    form.allowOnly({"$field", "of"});
    const std::string field = form["$field"].string();
    if (form["of"].is(Kind::Object)) {
        // An area written out in place is opened now, while the job is read, and the method keeps
        // it. Both closures hold `this`.
        return [this, field, area = areas_.open(form["of"])](auto) { return host_.areas.FIELDGET(area, field); };
    }
    // Looked up late: the member that opens the table with its options may not have been read yet.
    return [this, field, table = form["of"].name()](auto) { return host_.areas.FIELDGET(areas_.open(table), field); };
}

PlainObject::Method JobValues::answersByArgument(const Node& form) {
    form.allowOnly({"$byArgument", "else"});
    NameMap<Value> answers;
    // Answers are read once, here, so a mistake in one shows before any call.
    for (const auto& [key, answer] : form["$byArgument"].members()) answers[key] = read(answer);
    return [answers, otherwise = read(form["else"])](std::span<Value> arguments) {
        // A call without arguments is answered as one with nil; a key that is not listed gets
        // "else", or nil where the form has none.
        const auto found = answers.find(keyOf(arguments.empty() ? Value() : arguments.front()));
        return found == answers.end() ? otherwise : found->second;
    };
}

}  // namespace selvane::standin
