/*
 * Reads a job's JSON through nodes that carry their path, so that each conversion can name the
 * place it rejects. Navigation by key, elements or members makes child nodes with a longer path,
 * and the typed readers check the JSON type before they convert. Failures leave through reject as
 * an Error. Nodes only point into the JSON and change nothing in it.
 */
#include "host/job/node.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "host/session/excerpt.h"

namespace selvane::standin {
namespace {

using Kind = Value::Kind;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool looksLikeDate(std::string_view text) {
    constexpr std::string_view picture = "9999-99-99";
    // With both ends given, equal compares the lengths as well, so a date with a time after it
    // does not match. Only the shape counts: 2026-13-40 matches, and date() rejects it later.
    return std::equal(text.begin(), text.end(), picture.begin(), picture.end(),
                      [](char c, char wanted) { return wanted == '9' ? isDigit(c) : c == wanted; });
}

}  // namespace

Kind Node::kind() const {
    if (json_->is_boolean()) return Kind::Logical;
    if (json_->is_number()) return Kind::Number;
    if (json_->is_string()) return looksLikeDate(json_->get_ref<const std::string&>()) ? Kind::Date : Kind::Text;
    if (json_->is_array()) return Kind::Array;
    return json_->is_object() ? Kind::Object : Kind::Nil;
}

Node Node::operator[](const std::string& key) const {
    // Static because a Node keeps a pointer to its JSON: the null for a missing key has to outlive
    // this call.
    static const nlohmann::json missing;
    if (*this && !json_->is_object()) reject("expected an object");
    const auto found = json_->find(key);
    const std::string shown = excerpt(key);
    return {found == json_->end() ? missing : *found, path_.empty() ? shown : path_ + "." + shown};
}

std::vector<Node> Node::elements() const {
    if (*this && !json_->is_array()) reject("expected an array");
    std::vector<Node> all;
    // Paths count from 1, as positions in the host's arrays do: the first element of "dialogs" is
    // "dialogs[1]".
    for (const auto& element : *json_) all.emplace_back(element, path_ + "[" + std::to_string(all.size() + 1) + "]");
    return all;
}

std::vector<std::pair<std::string, Node>> Node::members() const {
    if (*this && !json_->is_object()) reject("expected an object");
    std::vector<std::pair<std::string, Node>> all;
    // Going through operator[] gives each member its own path.
    for (const auto& member : json_->items()) all.emplace_back(member.key(), (*this)[member.key()]);
    return all;
}

void Node::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : members()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) member.reject("unknown key");
    }
}

bool Node::logical() const {
    if (!json_->is_boolean()) reject("expected true or false");
    return json_->get<bool>();
}

double Node::number() const {
    if (!json_->is_number()) reject("expected a number");
    return json_->get<double>();
}

int Node::integer() const {
    const double whole = number();
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined. 2.0 passes as 2, and 2.5 is rejected.
    if (whole != std::trunc(whole) || std::abs(whole) > 1e9) reject("expected a whole number of at most nine digits");
    return static_cast<int>(whole);
}

std::string Node::string() const {
    if (!json_->is_string()) reject("expected a text");
    return json_->get<std::string>();
}

Text Node::text() const {
    // string() runs while the capture is made, outside blaming; inside it, its error would get the
    // path twice.
    return blaming([utf8 = string()] { return Text::fromUtf8(utf8); });
}

std::string Node::name() const {
    std::string written = string();
    checkName(written);
    return written;
}

void Node::checkName(std::string_view spelling) const {
    if (spelling.find('\0') != std::string_view::npos) reject("holds a NUL character, which would cut the name short");
}

std::string Node::headerLine() const {
    std::string written = name();
    if (written.find_first_of("\r\n") != std::string::npos) reject("holds a line break, which would end the line");
    return written;
}

Text Node::headerText() const {
    // Called for its checks alone: a NUL or a line break throws before the text is made.
    headerLine();
    return text();
}

Date Node::date() const {
    if (!json_->is_string()) reject("expected a date such as 2026-03-05");
    const std::string written = string();
    if (written.empty()) return {};
    if (!looksLikeDate(written)) reject("expected a date such as 2026-03-05");
    // stoi stops at the dash, so 2026-03-05 is read as 2026, then "03-05" as 3, then "05" as 5.
    // looksLikeDate has made sure of these offsets.
    const auto date = Date::ifValid(std::stoi(written), std::stoi(written.substr(5)), std::stoi(written.substr(8)));
    if (!date) reject("there is no day " + written);
    return *date;
}

Value Node::scalar() const {
    // The spelling decides here, so a text shaped like a date becomes a date.
    switch (kind()) {
        case Kind::Nil: return {};
        case Kind::Logical: return logical();
        case Kind::Number: return number();
        case Kind::Text: return text();
        case Kind::Date: return date();
        default: reject("expected a logical, a number, a text or a date");
    }
}

Value Node::as(Kind wanted) const {
    // The caller's kind decides here, so 2026-03-05 stays a text where a text is wanted.
    switch (wanted) {
        case Kind::Logical: return logical();
        case Kind::Number: return number();
        case Kind::Date: return date();
        default: return text();
    }
}

void Node::reject(const std::string& reason) const {
    throw Error(path_.empty() ? reason : path_ + ": " + reason);
}

std::size_t positionOf(std::string_view key) {
    // "7" and "007" both give 7; "0", "", "-1" and "12345" give 0. Four digits at most also keep
    // stoul from overflowing.
    const bool numeric = !key.empty() && key.size() <= 4 && std::all_of(key.begin(), key.end(), isDigit);
    return numeric ? std::stoul(std::string(key)) : 0;
}

}  // namespace selvane::standin
