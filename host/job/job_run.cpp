#include "host/job/job_run.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "exports/exports.h"
#include "host/job/job_options.h"
#include "host/job/job_setup.h"
#include "host/job/lacking_tables.h"
#include "host/objects/printout.h"
#include "host/session/excerpt.h"
#include "platform/guards.h"

namespace selvane::standin {
namespace {

StandInOptions optionsFor(const Job& job, const std::filesystem::path& dataFolder, std::ostream* messages) {
    StandInOptions options = standInOptions(job);
    options.dataFolder = dataFolder;
    options.messages = messages;
    return options;
}

/// A value that the entry point or method does not take would be dropped without a word.
void requireFewEnough(const std::string& name, std::optional<int> most, std::size_t given) {
    if (!most || given <= static_cast<std::size_t>(*most)) return;
    throw Error(name + " takes " + std::to_string(*most) + (*most == 1 ? " argument" : " arguments") +
                "; the job gives " + std::to_string(given));
}

/// `["Method", arguments...]`, or `["member=", value]` for an assignment.
Value deliver(const Value& receiver, const std::string& message, Value::Array arguments) {
    if (const auto taking = messageTaking(receiver, Name(message)))
        requireFewEnough(taking->name, taking->most, arguments.size());
    const Input object(receiver, "the receiver");
    if (!message.ends_with('=')) return object.call(message, std::move(arguments)).value();
    if (arguments.size() != 1) throw Error("an assignment takes one value");
    object.object().assign(message.substr(0, message.size() - 1), arguments.front());
    return {};
}

/// The entry point that the job calls. The name is shown whole but for its length, so that a character that cannot be
/// seen does not make it look like one that exists.
const EntryPoint& entryPointOf(const Node& call) {
    const std::string name = call.string();
    const auto all = entryPoints();
    const auto found = std::ranges::find(all, Name(name), &EntryPoint::name);
    if (found == all.end())
        call.reject("there is no entry point " + excerpt(name) + " (`build/release/selvane list` names them all)");
    return *found;
}

/// "KLIENT NAZWA_SKR", a line for each field that the run asked for by name.
void appendFieldsRead(const Database& database, const char* file) {
    std::ofstream out(file, std::ios::app);
    for (const auto& [table, fields] : database.fieldsAsked()) {
        for (const std::string& field : fields) out << table << ' ' << field << '\n';
    }
}

/// tools/table-reference learns so which fields each sample reads, whether or not it ends well.
const char* fieldsFileAsked() {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): nothing in the program changes its environment.
    return std::getenv("SELVANE_FIELDS_READ");
}

}  // namespace

JobRun::JobRun(Job job, const std::filesystem::path& dataFolder, Output& output, std::ostream* messages)
    : job_(std::move(job)),
      standIn_(optionsFor(job_, dataFolder, messages), output),
      areas_(standIn_.database()),
      values_(standIn_.host(), areas_) {
    setUp(standIn_, job_, values_);
}

void JobRun::openAreas() {
    if (std::exchange(areasOpen_, true)) return;
    // A bare table name means the area that some other place opens with its options, so that one comes first.
    const Node select = job_["select"];
    if (select.is(Value::Kind::Object)) areas_.open(select);
    values_.readAll(job_["args"]);
    values_.readAll(job_["send"]);
    if (select) standIn_.database().DBSELECTAREA(areas_.open(select));
}

Value JobRun::run() {
    if (!job_["call"]) throw Error("the job has no \"call\"");
    const EntryPoint& entry = entryPointOf(job_["call"]);
    requireFewEnough(entry.name.str(), entry.mostArguments, job_["args"].elements().size());
    const char* const fieldsFile = fieldsFileAsked();
    if (fieldsFile) standIn_.database().watchFields();
    const Finally writeFields([&] {
        if (fieldsFile) appendFieldsRead(standIn_.database(), fieldsFile);
    });
    return runTellingAllLacking(entry);
}

/// A folder of one's own lacks its tables one by one: told them all at once, its user mends it in one go.
Value JobRun::runTellingAllLacking(const EntryPoint& entry) {
    try {
        return runOf(entry);
    } catch (const Error& error) {
        const std::string more = alsoLacking(entry, error.what());
        if (more.empty()) throw;
        throw Error(error.what() + more);
    }
}

/// The other tables and fields that the call would miss, where `told` says that one is missing.
std::string JobRun::alsoLacking(const EntryPoint& entry, std::string_view told) {
    if (told.find("there is no table ") == std::string_view::npos &&
        told.find("there is no field ") == std::string_view::npos) {
        return {};
    }
    return lackingTables(standIn_.database(), entry.name.spelling(), argumentsAsWritten(), told);
}

/// The arguments of the job as its file writes them; empty for an array or an object.
std::vector<std::string> JobRun::argumentsAsWritten() const {
    std::vector<std::string> arguments;
    for (const Node& argument : job_["args"].elements()) {
        const nlohmann::json& given = argument.json();
        arguments.push_back(given.is_array() || given.is_object() ? "" : given.dump());
    }
    return arguments;
}

Value JobRun::runOf(const EntryPoint& entry) {
    openAreas();
    const Value result = job_["page"] || entry.kind == EntryKind::Block ? callOnPage(entry) : callOnce();
    standIn_.serveWindows();
    return result;
}

Value JobRun::callOnPage(const EntryPoint& entry) {
    const Orientation orientation = job_["page"] ? readOrientation(job_["page"]) : Orientation::Portrait;
    Value result;
    printPage(
        standIn_.host(), documentName(standIn_.host(), entry.name), orientation, [&] { result = callOnce(); },
        opensJobsOf(entry));
    return result;
}

/// Whether the call opens print jobs of its own; nothing where the entry point never does.
std::function<bool()> JobRun::opensJobsOf(const EntryPoint& entry) {
    if (!entry.opensOwnJobs) return {};
    return [this, &entry] {
        Value::Array arguments = values_.readAll(job_["args"]);
        return opensOwnJobs(standIn_.host(), entry.name, arguments);
    };
}

Value JobRun::callOnce() {
    // Read anew for every pass, since a call may change what it takes by reference.
    Value::Array arguments = values_.readAll(job_["args"]);
    return sendMessages(call(standIn_.host(), job_["call"].string(), arguments));
}

Value JobRun::sendMessages(Value receiver) {
    Value answer = receiver;
    for (const Node& step : job_["send"].elements()) {
        Value::Array arguments = values_.readAll(step);
        if (arguments.empty()) step.reject("expected a message and its arguments");
        const std::string message = step.elements().front().string();
        arguments.erase(arguments.begin());
        answer = step.blaming([&] { return deliver(receiver, message, arguments); });
        if (Name(message) == "new") receiver = answer;
    }
    return answer;
}

void printPage(Host& host, const Text& name, Orientation orientation, const std::function<void()>& draw,
               std::function<bool()> callOpensJobs) {
    const auto printout = std::make_unique<Printout>(host, name);
    printout->leaveJobsTo(std::move(callOpensJobs));
    printout->Rozpocznij({orientation, orientation == Orientation::Portrait ? Size{2110, 2960} : Size{2960, 2110}});
    while (printout->Aktywny() && printout->Poczatek()) {
        printout->NastepnaStrona();
        draw();
        printout->Koniec();
    }
}

Orientation readOrientation(const Node& name) {
    return name.oneOf<Orientation>({{"portrait", Orientation::Portrait}, {"landscape", Orientation::Landscape}});
}

}  // namespace selvane::standin
