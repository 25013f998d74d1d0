#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/printer/printer_library.h"
#include "host/session/script.h"
#include "platform/area.h"
#include "support/captured.h"

namespace selvane::standin {
class Job;
class StandIn;
struct WindowData;
}  // namespace selvane::standin

namespace selvane::test {

/// A job in JSON that has a sample job as its base: `Trial trial(demoJob("vat/sales_register"))`.
std::string demoJob(std::string_view familyAndName);

/// What the host was like when the latest call began.
struct HostState {
    AreaNumber selected = 0;
    std::map<AreaNumber, int> records;  ///< Of all the host's own areas.
};

/// One job on a host of its own, with all that it prints kept in memory. See docs/testing.md.
/// The data are the sample company's, without its logos; a table that the job gives replaces the company's.
class Trial {
public:
    /// Each further text overrides the ones before it, as a job does its base. File names start from demo/jobs.
    explicit Trial(std::string_view job = "{}", std::string_view overrides = "{}", std::string_view more = "{}");
    ~Trial();

    Host& host();
    /// The absent user's answers, and the printer's set-up; both may be changed.
    standin::Script& script();
    standin::PrinterSetup& printerSetup();
    /// For the rare rest; include "host/stand_in.h".
    standin::StandIn& standIn();
    const standin::Job& job() const;

    // Preparing. The job's areas are opened by the first call of `area`, `value`, `run`, `call` or `draw`.

    /// `trial.append(table::KLIENT, {NAZWA_SKR.is("ALFA"), RABAT.is(5)})`
    void append(Name table, const std::vector<Condition>& values);
    /// Changes all the records that pass `where`; it throws when there is none.
    void update(Name table, const std::vector<Condition>& where, const std::vector<Condition>& values);
    /// A variable or a member. A print setting is set in both the saved and the working settings;
    /// `host().set` reaches one of them alone.
    template <class T>
    void set(const Variable<T>& variable, const std::type_identity_t<T>& value) {
        setEverywhere(variable.name, variable.owner, toValue(value));
    }
    /// The host's area of a table: the one that the job opens, or else a new one. It is not selected by this.
    Area area(Name table);
    /// A value written as in a job: `trial.value(R"({"WorkSpace": {"$area": "KLIENT"}})")`.
    Value value(std::string_view json);

    // Running. Errors come out as exceptions, and windows left open are served.

    /// Makes the job's call.
    Value run();
    /// The same for a printout or window, with the library reaching the host only through `gateway`.
    Value runThrough(Host& gateway);
    /// Calls an entry point. `arguments()` then shows what it did to those that it takes by reference.
    Value call(Name entryPoint, Value::Array arguments = {});
    /// Runs `draw` once, within a print run of one pass.
    void draw(const std::function<void()>& draw, Orientation orientation = Orientation::Portrait);
    /// `call` within `draw`, for a block.
    Value callBlock(Name entryPoint, Value::Array arguments, Orientation orientation = Orientation::Portrait);

    // Looking. What several calls print adds up.

    const Value& result() const;
    const Value::Array& arguments() const;
    const HostState& stateBefore() const;

    /// All sheets, mailed ones included.
    const std::vector<Page>& pages() const { return output().pages; }
    /// A sheet, counted from 1; -1 is the last. Throws when there is none such.
    Page page(int sheet = 1) const;
    /// The texts of all sheets.
    Strings texts() const;
    const std::vector<Document>& documents() const { return output().documents; }
    const std::vector<Mail>& mails() const { return output().mails; }
    const std::vector<TextJob>& textJobs() const { return output().textJobs; }
    /// The lines of all pages of the character printer.
    Strings textLines() const;

    /// `NIEPOWODZENIE`, `POWIADOMIENIE` and `PYTANIE`.
    Strings refusals() const;
    Strings notices() const;
    Strings questions() const;
    const std::vector<Value>& traces() const;
    /// Dialogs with their print names, and passes.
    const standin::PrinterLog& printerLog() const;
    /// The latest option window; include "host/windows/window_data.h".
    const standin::WindowData& window() const;

private:
    struct Parts;

    const CapturedOutput& output() const;
    void setEverywhere(Name name, Name owner, const Value& value);
    void begin();

    std::unique_ptr<Parts> parts_;
};

}  // namespace selvane::test
