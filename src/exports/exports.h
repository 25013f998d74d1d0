#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/host.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

// The library's boundary to the host: every printout, called by name with positional values.
namespace selvane {

enum class EntryKind {
    Printout,  ///< Runs a whole print run.
    Window,    ///< Opens an option window, whose buttons print.
    Block,     ///< Draws a piece of a page within the caller's run.
    Helper,    ///< Works something out and draws nothing.
    Class,     ///< Returns a class object, which answers "new" and the class methods.
};

struct EntryPoint {
    Name name;
    EntryKind kind = EntryKind::Printout;
    std::string_view description;
    std::function<Value(Host&, std::span<Value>)> function;
    /// For a block that makes some of its passes print jobs of its own: whether it does so in the present pass with
    /// these arguments, in which case its caller opens no job around it. Unset: it never does.
    std::function<bool(Host&, std::span<Value>)> opensOwnJobs;
    /// For a block that prints one document: the name that its caller gives the print run, and so the title of the
    /// job and of its PDF. Unset: the entry point's name.
    std::function<Text(Host&)> documentName;
    /// The most positional values that it takes; a call may give fewer. `anyNumber` for one that takes a list of
    /// any length. Every entry point states it: a value beyond those that it reads would be dropped without a word.
    std::optional<int> mostArguments;

    static constexpr int anyNumber = std::numeric_limits<int>::max();
};

/// "printout", "window", "block", "helper" or "class".
std::string_view describe(EntryKind kind);

/// All entry points, family by family.
std::span<const EntryPoint> entryPoints();

/// Names are case-blind. Throws Error for an unknown one.
const EntryPoint& entryPoint(Name name);

/// Calls an entry point. A nil or missing argument takes its default, and one that is passed by reference is changed
/// in `arguments`. Where a block takes the drawing surface, nil stands for `PrzestrzenDruku`.
/// An Error leaves the host as it was, and its message begins with the entry point's name; running out of memory is
/// such an Error too.
/// A returned object or an open window keeps a reference to `host`.
Value call(Host& host, Name name, std::span<Value> arguments = {});

/// Whether such a call opens the print jobs of the present pass itself (`EntryPoint::opensOwnJobs`), so that its
/// caller must open none. Errors are named as those of `call`.
bool opensOwnJobs(Host& host, Name name, std::span<Value> arguments = {});

/// What a message to a class object that an entry point returned, or to one of its instances, takes by position.
struct MessageTaking {
    std::string name;  ///< As the class's errors show it: "CLASS:message".
    int most;
};
/// Unset where the receiver is no such object, the message none of its methods, or the method one that reads all its
/// values by position.
std::optional<MessageTaking> messageTaking(const Value& receiver, Name message);

/// The name of the document that a block prints (`EntryPoint::documentName`), as its caller would name the run.
Text documentName(Host& host, Name name);

}  // namespace selvane

#pragma GCC visibility pop
