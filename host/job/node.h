#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/value.h"

namespace selvane::standin {

/// A place in a job's JSON, so that a mistake is reported as "dialogs[1].cancel: expected true or false".
/// A missing key reads as null, and null has neither elements nor members. The JSON must outlive its nodes.
class Node {
public:
    Node(const nlohmann::json& json, std::string path) : json_(&json), path_(std::move(path)) {}

    const nlohmann::json& json() const { return *json_; }
    explicit operator bool() const { return kind() != Value::Kind::Nil; }
    /// A string in the form yyyy-mm-dd is a date, any other a text.
    Value::Kind kind() const;
    bool is(Value::Kind wanted) const { return kind() == wanted; }

    Node operator[](const std::string& key) const;
    std::vector<Node> elements() const;
    std::vector<std::pair<std::string, Node>> members() const;
    /// Rejects an object that has any other key.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    bool logical() const;
    double number() const;
    int integer() const;
    /// UTF-8, as it is written.
    std::string string() const;
    Text text() const;
    /// A text that becomes a file name, a host name or another name that the system is given, which a NUL would cut.
    std::string name() const;
    /// Rejects `spelling`, the name that this place gives in whatever form, where a NUL would cut it.
    void checkName(std::string_view spelling) const;
    /// A text that becomes part of a line of a mail header or of the talk with a server, which a line break would end.
    std::string headerLine() const;
    Text headerText() const;
    /// "" is the empty date.
    Date date() const;
    /// Anything but an array or an object.
    Value scalar() const;
    /// The value in the kind of a field that holds it or is compared with it.
    Value as(Value::Kind kind) const;

    bool logicalOr(bool fallback) const { return *this ? logical() : fallback; }
    int integerOr(int fallback) const { return *this ? integer() : fallback; }
    std::string stringOr(std::string fallback) const { return *this ? string() : std::move(fallback); }
    Text textOr(Text fallback) const { return *this ? text() : std::move(fallback); }
    std::string nameOr(std::string fallback) const { return *this ? name() : std::move(fallback); }
    Text headerTextOr(Text fallback) const { return *this ? headerText() : std::move(fallback); }

    template <class T>
    T oneOf(std::initializer_list<std::pair<const char*, T>> choices) const {
        std::string names;
        for (const auto& [name, choice] : choices) {
            if (string() == name) return choice;
            names += names.empty() ? name : std::string(", ") + name;
        }
        reject("expected one of " + names);
    }

    /// Runs `action`, and puts this place before the message of its Error.
    template <class Action>
    auto blaming(Action action) const {
        try {
            return action();
        } catch (const Error& error) {
            reject(error.what());
        }
    }

    [[noreturn]] void reject(const std::string& reason) const;

private:
    const nlohmann::json* json_;
    std::string path_;
};

/// The position, from 1, that a key such as "3" names in an array; 0 for any other key.
std::size_t positionOf(std::string_view key);

}  // namespace selvane::standin
