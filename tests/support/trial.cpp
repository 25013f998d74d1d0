#include "support/trial.h"

#include "exports/exports.h"
#include "host/job/job_options.h"
#include "host/job/job_run.h"
#include "host/services/services.h"
#include "host/windows/scripted_windows.h"
#include "platform/guards.h"
#include "support/paths.h"

namespace selvane::test {
namespace {

using standin::Job;
using standin::MessageKind;

Job parse(std::string_view json) {
    return Job::parse(json, sourcePath("demo/jobs"));
}

Job companyWithoutLogos() {
    return Job::ofCompany(sourcePath("demo/company")).with(parse(R"({"logos": null})"));
}

Strings inUtf8(const std::vector<Text>& texts) {
    Strings all;
    for (const Text& text : texts) all.push_back(text.utf8());
    return all;
}

}  // namespace

std::string demoJob(std::string_view familyAndName) {
    // "vat/sales_register" becomes `{"base": "vat/sales_register.json"}`. The name goes in
    // unescaped, so it must hold no quote or backslash.
    return R"({"base": ")" + std::string(familyAndName) + R"(.json"})";
}

// `output` must stay declared before `run`: members are built in this order, and `run` is handed
// `output` in its constructor. The mail settings are copied from the job here, before anything can
// be printed.
struct Trial::Parts {
    explicit Parts(const Job& job) : run(job, sourcePath("demo/company"), output) {
        const standin::OutputOptions options = standin::outputOptions(job);
        output.hasMailAccount = options.mailAccount.has_value();
        output.mailOutcomes = options.mailOutcomes;
    }

    CapturedOutput output;
    standin::JobRun run;
    HostState before;
    Value::Array arguments;
    Value result;
};

Trial::Trial(std::string_view job, std::string_view overrides, std::string_view more)
    : parts_(std::make_unique<Parts>(companyWithoutLogos().with(parse(job)).with(parse(overrides)).with(parse(more)))) {
}

// Defined here, where `Parts` is complete; in the header the `unique_ptr` could not delete it.
Trial::~Trial() = default;

Host& Trial::host() {
    return standIn().host();
}

standin::Script& Trial::script() {
    return standIn().script();
}

standin::PrinterSetup& Trial::printerSetup() {
    return standIn().printerSetup();
}

standin::StandIn& Trial::standIn() {
    return parts_->run.standIn();
}

const Job& Trial::job() const {
    return parts_->run.job();
}

void Trial::append(Name table, const std::vector<Condition>& values) {
    standIn().database().append(table, values);
}

void Trial::update(Name table, const std::vector<Condition>& where, const std::vector<Condition>& values) {
    // The matches are collected before any is changed, because a change may touch the very field
    // that `where` tests. Raising RABAT from 5 to 6 where it is 5, for instance, would take
    // records out of the query while it is still being walked through.
    const Query matches(host(), table, where);
    std::vector<int> records;
    for (; !matches.atEnd(); matches.skip()) records.push_back(matches.position());
    if (records.empty()) throw Error("no record of " + table.str() + " to update");
    for (const int record : records) {
        matches.goTo(record);
        const RecordLock lock(matches);
        for (const Condition& change : values) host().areas.FIELDPUT(matches.number(), change.field, change.value);
    }
}

void Trial::setEverywhere(Name name, Name owner, const Value& value) {
    host().put(name, owner, value);
    if (owner == owner::settings) host().put(name, owner::savedSettings, value);
}

Area Trial::area(Name table) {
    parts_->run.openAreas();
    return {host(), parts_->run.areas().open(table)};
}

Value Trial::value(std::string_view json) {
    parts_->run.openAreas();
    // The text is wrapped so that a bare value, even a number, can be parsed as a job and read
    // like a job's own arguments. The areas are open by now, as the value may name one.
    const Job holder = parse(R"({"args": )" + std::string(json) + "}");
    return parts_->run.values().read(holder["args"]);
}

void Trial::begin() {
    parts_->run.openAreas();
    // Taken after the areas are opened, so that opening them does not look like something the call
    // did. The assignment also drops the records noted for an earlier call.
    parts_->before = {.selected = host().areas.SELECT()};
    for (const AreaNumber area : parts_->run.areas().all()) parts_->before.records[area] = host().areas.RECNO(area);
}

Value Trial::run() {
    begin();
    return parts_->result = parts_->run.run();
}

Value Trial::runThrough(Host& gateway) {
    begin();
    const standin::Node arguments = job()["args"];
    // A job without "args" calls with an empty list. The list is kept in `parts_`, where changes
    // made to it by reference can be seen afterwards.
    parts_->arguments = arguments ? parts_->run.values().read(arguments).array() : Value::Array();
    parts_->result = selvane::call(gateway, job()["call"].string(), parts_->arguments);
    standIn().serveWindows();
    return parts_->result;
}

Value Trial::call(Name entryPoint, Value::Array arguments) {
    begin();
    parts_->arguments = std::move(arguments);
    parts_->result = selvane::call(host(), entryPoint, parts_->arguments);
    standIn().serveWindows();
    return parts_->result;
}

void Trial::draw(const std::function<void()>& draw, Orientation orientation) {
    // A `call` made inside `draw` begins anew, so `stateBefore` then tells the host's state within
    // the print run, not before it.
    begin();
    const ScopedSetting onePass(host(), StronaMaksLicz, false);
    standin::printPage(host(), "Trial", orientation, draw);
}

Value Trial::callBlock(Name entryPoint, Value::Array arguments, Orientation orientation) {
    // `draw` hands nothing back, so the block's value is fetched from where the inner `call` left
    // it.
    draw([&] { call(entryPoint, arguments); }, orientation);
    return result();
}

const Value& Trial::result() const {
    return parts_->result;
}

const Value::Array& Trial::arguments() const {
    return parts_->arguments;
}

const HostState& Trial::stateBefore() const {
    return parts_->before;
}

const CapturedOutput& Trial::output() const {
    return parts_->output;
}

Page Trial::page(int sheet) const {
    const int count = static_cast<int>(pages().size());
    if (sheet == 0 || std::abs(sheet) > count) {
        throw Error("no sheet " + std::to_string(sheet) + ": " + std::to_string(count) + " were printed");
    }
    // Of 3 sheets, 1 gives index 0, -1 gives 2 and -3 gives 0; 0, 4 and -4 have thrown above.
    return pages()[static_cast<std::size_t>(sheet > 0 ? sheet - 1 : count + sheet)];
}

Strings Trial::texts() const {
    Strings all;
    for (const Page& page : pages()) {
        for (const TextItem& item : page.items()) all.push_back(textOf(item));
    }
    return all;
}

Strings Trial::textLines() const {
    Strings all;
    for (const TextJob& job : textJobs()) {
        for (const Strings& page : job.pages) all.insert(all.end(), page.begin(), page.end());
    }
    return all;
}

Strings Trial::refusals() const {
    return inUtf8(parts_->run.standIn().messages().shown(MessageKind::Refusal));
}

Strings Trial::notices() const {
    return inUtf8(parts_->run.standIn().messages().shown(MessageKind::Notice));
}

Strings Trial::questions() const {
    return inUtf8(parts_->run.standIn().messages().shown(MessageKind::Question));
}

const std::vector<Value>& Trial::traces() const {
    return parts_->run.standIn().services().traces();
}

const standin::PrinterLog& Trial::printerLog() const {
    return parts_->run.standIn().printerLibrary().log();
}

const standin::WindowData& Trial::window() const {
    return parts_->run.standIn().windows().last();
}

}  // namespace selvane::test
