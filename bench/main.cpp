// `make bench`: the printouts against their yardsticks, on generated data. Only the ratios within one run count.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>

#include "bare_cairo.h"
#include "runs.h"
#include "tables.h"

namespace selvane::bench {
namespace {

/// The best of a measurement's runs, by its name.
class Results {
public:
    void add(const std::string& name, const Outcome& outcome, double tableBytes) {
        Outcome& best = best_.try_emplace(name, Outcome{1e300, 1e300}).first->second;
        best.seconds = std::min(best.seconds, outcome.seconds);
        best.peakBytes = std::min(best.peakBytes, outcome.peakBytes - tableBytes);
    }
    const Outcome& operator[](const std::string& name) const { return best_.at(name); }
    bool has(const std::string& name) const { return best_.contains(name); }

private:
    std::map<std::string, Outcome> best_;
};

void record(benchmark::State& state, Results& results, const std::string& name, const Outcome& outcome,
            double tableBytes = 0) {
    state.SetIterationTime(outcome.seconds);
    if (outcome.peakBytes > 0) state.counters["peak_MiB"] = (outcome.peakBytes - tableBytes) / (1 << 20);
    results.add(name, outcome, tableBytes);
}

using Generator = void (*)(Company&, std::size_t);

/// A printout of `rows` generated rows, DBF to PDF; with `bare`, also bare Cairo writing the same items.
void registerPrintout(Results& results, const std::string& name, Generator generate, const char* job, std::size_t rows,
                      bool bare) {
    const std::string label = name + "/" + std::to_string(rows);
    benchmark::RegisterBenchmark(
        label.c_str(),
        [&results, label, generate, job, rows](benchmark::State& state) {
            Company company;
            generate(company, rows);
            const auto file = company.job("job", job);
            for (auto _ : state) {
                const Outcome outcome =
                    inChild([&] { printJob(file, company.folder() / "company", company.folder() / "out"); });
                record(state, results, label, outcome, static_cast<double>(company.tableBytes()));
            }
        })
        ->Iterations(rows > 10'000 ? 2 : 3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    if (!bare) return;
    benchmark::RegisterBenchmark(
        ("bare_cairo/" + label).c_str(),
        [&results, label, generate, job, rows](benchmark::State& state) {
            Company company;
            generate(company, rows);
            const auto file = company.job("job", job);
            const auto dumps = company.folder() / "dump";
            inChild([&] { printJob(file, company.folder() / "company", dumps, standin::OutputFormat::Dump); });
            const std::vector<BareSheet> sheets = readDumps(dumps);
            state.counters["sheets"] = static_cast<double>(sheets.size());
            for (auto _ : state) {
                record(state, results, "bare_cairo/" + label,
                       inChild([&] { writeBarePdf(sheets, company.folder() / "bare.pdf"); }));
            }
        })
        ->Iterations(3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

/// A batch of the first `invoices` of 1,000 invoices, with `lines` lines in OBROTYT.
void registerBatch(Results& results, std::size_t invoices, std::size_t lines) {
    const std::string label = "invoice_batch/" + std::to_string(invoices) + "/lines:" + std::to_string(lines);
    benchmark::RegisterBenchmark(
        label.c_str(),
        [&results, label, invoices, lines](benchmark::State& state) {
            Company company;
            generateInvoiceBatch(company, 1000, lines);
            const auto file = company.job("job", batchJob(invoices));
            for (auto _ : state) {
                const Outcome outcome =
                    inChild([&] { printJob(file, company.folder() / "company", company.folder() / "out"); });
                record(state, results, label, outcome, static_cast<double>(company.tableBytes()));
            }
        })
        ->Iterations(invoices > 1 ? 2 : 3)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void registerProcesses(Results& results) {
    benchmark::RegisterBenchmark(
        "process/selvane_one_invoice",
        [&results](benchmark::State& state) {
            const Company company;
            const std::string job = (sourceDir() / "demo/jobs/invoice/vat_invoice.json").string();
            const std::string out = (company.folder() / "out").string();
            for (auto _ : state) {
                record(state, results, "process/selvane", runProgram({SELVANE_COMMAND, "print", job, "--out", out}));
            }
        })
        ->Iterations(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("process/bare_cairo_page",
                                 [&results](benchmark::State& state) {
                                     const Company company;
                                     const std::string pdf = (company.folder() / "page.pdf").string();
                                     for (auto _ : state)
                                         record(state, results, "process/bare", runProgram({SELVANE_BARE_PAGE, pdf}));
                                 })
        ->Iterations(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

struct Bound {
    std::string work;
    std::string measured;
    std::string against;
    double atMost;
    bool memory = false;
};

double ratioOf(const Results& results, const Bound& bound) {
    const Outcome& measured = results[bound.measured];
    const Outcome& against = results[bound.against];
    return bound.memory ? measured.peakBytes / against.peakBytes : measured.seconds / against.seconds;
}

/// The marginal time of one invoice: the whole batch less the batch of one, over the other 999.
double perInvoice(const Results& results, std::size_t lines) {
    const std::string suffix = "/lines:" + std::to_string(lines);
    return (results["invoice_batch/1000" + suffix].seconds - results["invoice_batch/1" + suffix].seconds) / 999;
}

void printRatios(const Results& results) {
    const std::vector<Bound> bounds{
        {"orders 10,000 rows / bare Cairo", "orders/10000", "bare_cairo/orders/10000", 1.5},
        {"VAT register 10,000 rows / bare Cairo", "register/10000", "bare_cairo/register/10000", 1.5},
        {"orders 100,000 / 10,000 rows, time", "orders/100000", "orders/10000", 11},
        {"orders 100,000 / 10,000 rows, peak memory", "orders/100000", "orders/10000", 1.5, true},
        {"VAT register 100,000 / 10,000 rows, time", "register/100000", "register/10000", 11},
        {"VAT register 100,000 / 10,000 rows, peak memory", "register/100000", "register/10000", 1.5, true},
        {"statement of invoices 100,000 / 10,000 rows", "invoices/100000", "invoices/10000", 12},
        {"tax book 100,000 / 10,000 rows", "taxbook/100000", "taxbook/10000", 12},
        {"one invoice, whole process / bare Cairo page", "process/selvane", "process/bare", 5},
    };
    std::cout << "\nwork | ratio | must reach\n";
    const auto line = [](const std::string& work, double ratio, double atMost) {
        std::cout << work << " | " << std::fixed << std::setprecision(2) << ratio << " | at most " << atMost
                  << (ratio <= atMost ? "" : "  MISSED") << '\n';
    };
    for (const Bound& bound : bounds) {
        if (results.has(bound.measured) && results.has(bound.against))
            line(bound.work, ratioOf(results, bound), bound.atMost);
    }
    const bool batches = std::ranges::all_of(
        std::vector<std::string>{"1/lines:5000", "1000/lines:5000", "1/lines:200000", "1000/lines:200000"},
        [&](const std::string& name) { return results.has("invoice_batch/" + name); });
    if (batches) {
        std::cout << "per invoice: " << perInvoice(results, 5000) * 1000 << " ms with 5,000 lines, "
                  << perInvoice(results, 200'000) * 1000 << " ms with 200,000\n";
        line("batch of 1,000 invoices, per invoice, 200,000 / 5,000 lines",
             perInvoice(results, 200'000) / perInvoice(results, 5000), 1.3);
    }
    std::cout << "cores: " << sysconf(_SC_NPROCESSORS_ONLN) << '\n';
}

}  // namespace
}  // namespace selvane::bench

int main(int argc, char** argv) {
    using namespace selvane::bench;
    Results results;
    for (const std::size_t rows : {10'000, 100'000}) {
        registerPrintout(results, "orders", generateOrders, ordersJob, rows, rows == 10'000);
        registerPrintout(results, "register", generateSalesRegister, salesRegisterJob, rows, rows == 10'000);
        registerPrintout(results, "invoices", generateInvoices, invoicesJob, rows, false);
        registerPrintout(results, "taxbook", generateTaxBook, taxBookJob, rows, false);
    }
    for (const std::size_t lines : {5'000, 200'000}) {
        registerBatch(results, 1, lines);
        registerBatch(results, 1000, lines);
    }
    registerProcesses(results);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios(results);
}
