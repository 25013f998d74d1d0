#include <sys/ioctl.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <string>
#include <utility>

#include "host/command/commands.h"
#include "host/command/stop_signals.h"
#include "host/session/excerpt.h"
#include "platform/error.h"

namespace selvane::standin {
namespace {

/// An empty name would be taken for none: the run would print elsewhere than asked, without a word.
CLI::Validator naming(std::string what) {
    return CLI::Validator([what = std::move(what)](
                              const std::string& name) { return name.empty() ? "expected the name of " + what : ""; },
                          "");
}

void addOutputOptions(CLI::App& command, std::filesystem::path& out, OutputFormat& format) {
    const auto setFormat = [&format](const std::string& name) {
        format = name == "png" ? OutputFormat::Png : name == "dump" ? OutputFormat::Dump : OutputFormat::Pdf;
    };
    command.add_option("--out", out, "The folder for the output (default: out)")
        ->type_name("DIR")
        ->check(naming("a folder"));
    command.add_option_function<std::string>("--to", setFormat, "The format (default: pdf)")
        ->check(CLI::IsMember({"pdf", "png", "dump"}));
}

CLI::App* addPrint(CLI::App& app, PrintRequest& request) {
    CLI::App* print = app.add_subcommand("print", "Run one job file (see docs/jobs.md)");
    print->add_option("job", request.job, "The job file")->required()->type_name("JOB.json");
    // Without a name the data would be the sample company's, the run one without a printer that writes a file.
    print->add_option("--data", request.data, "A folder of DBF or JSON tables (default: the sample company)")
        ->type_name("DIR")
        ->check(naming("a folder"));
    addOutputOptions(*print, request.out, request.format);
    print->add_option("--printer", request.printer, "Print on this CUPS printer")
        ->type_name("NAME")
        ->check(naming("a printer"));
    // A second job file is named in a line of our own, rather than as an argument that was not expected.
    print->allow_extras();
    return print;
}

void requireOneJob(const CLI::App& print) {
    const std::vector<std::string> extras = print.remaining();
    if (extras.empty()) return;
    if (extras.front().starts_with('-')) throw Error("print has no option " + excerpt(extras.front()) + "; see --help");
    throw Error("print takes one job file, and " + excerpt(extras.front()) +
                " is another: print each in a run of its own");
}

void addDemo(CLI::App& app, DemoRequest& request) {
    CLI::App* demo = app.add_subcommand("demo", "Print the samples afresh into DIR/<family>/<job>/");
    demo->add_option("filter", request.filter, "Only this family, job or family/job");
    addOutputOptions(*demo, request.out, request.format);
}

/// The width of the terminal on `descriptor`, and 0 when it is none.
int terminalColumns(int descriptor) {
    if (!isatty(descriptor)) return 0;
    winsize size{};
    return ioctl(descriptor, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : 80;
}

/// A first word that names no command would otherwise be read as a stray argument, and reported as one.
void requireKnownCommand(const CLI::App& app, int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "-";
    if (first.starts_with('-')) return;
    std::string names;
    const std::vector<const CLI::App*> commands = app.get_subcommands([](const CLI::App*) { return true; });
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (commands[i]->check_name(first)) return;
        names += (i == 0 ? "" : i + 1 == commands.size() ? " and " : ", ") + commands[i]->get_name();
    }
    throw Error("\"" + excerpt(first) + "\" is no command; the commands are " + names);
}

/// What the command line asks of each command.
struct Requests {
    PrintRequest print;
    DemoRequest demo;
};

struct Commands {
    const CLI::App* list;
    const CLI::App* print;
};

Commands addCommands(CLI::App& app, Requests& requests) {
    const Commands commands{.list = app.add_subcommand("list", "List the entry points: name, kind, description"),
                            .print = addPrint(app, requests.print)};
    addDemo(app, requests.demo);
    app.require_subcommand(0, 1);
    return commands;
}

/// The command that the line names, once it is read.
int runCommand(const CLI::App& app, const Commands& commands, Requests& requests) {
    if (app.get_subcommands().empty()) throw Error("expected list, print or demo; see --help");
    const Console console{std::cout, std::cerr, terminalColumns(STDERR_FILENO)};
    if (commands.list->parsed()) return listEntryPoints(console);
    if (commands.print->parsed()) requireOneJob(*commands.print);
    requests.print.formatGiven = commands.print->count("--to") > 0;
    return commands.print->parsed() ? printJob(requests.print, console) : printDemo(requests.demo, console);
}

/// What --help and --version say besides the commands and their options.
void describe(CLI::App& app) {
    app.set_version_flag("--version", "selvane " SELVANE_VERSION);
    app.footer(
        "Exit status: 0 on success or a cancel; 1 when the printout refuses or returns a complaint,\n"
        "or a message was not sent; 2 on an error; 130 when stopped by Ctrl-C, 143 by SIGTERM.");
}

int run(int argc, char** argv) {
    CLI::App app("Prints the documents and registers of an accounting and warehouse application.", "selvane");
    describe(app);
    Requests requests;
    const Commands commands = addCommands(app, requests);
    requireKnownCommand(app, argc, argv);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    }
    return runCommand(app, commands, requests);
}

}  // namespace
}  // namespace selvane::standin

int main(int argc, char** argv) {
    using namespace selvane::standin;
    // A file that grows beyond the limit of `ulimit -f` would kill the process and leave its hidden file behind;
    // ignored, the write fails and is reported like a full disk.
    // It fails only for a signal that the system does not have.
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
    const StopSignals stops;
    try {
        const int status = run(argc, argv);
        if (!std::cout.flush()) throw selvane::Error("cannot write to standard output");
        // A signal that came after the last page still stops a script that runs one printout after another.
        if (const int signal = stopSignal(); signal != 0) endBy(signal);
        return status;
    } catch (const Stopped& stopped) {
        std::cout.flush();
        endBy(stopped.signal());
    } catch (const std::exception& error) {
        report(error, std::cerr);
        return Failed;
    }
}
