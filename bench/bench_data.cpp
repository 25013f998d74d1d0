// bench_data ROWS LINES DIR: the bench's generated cases, for anyone to print:
//   DIR/orders/   the statement of ROWS orders,
//   DIR/register/ the standard VAT register of ROWS documents,
//   DIR/invoices/ the statement of ROWS sales invoices, in the order of their dates,
//   DIR/taxbook/  the tax book of ROWS entries,
//   DIR/invoice/  one invoice of a company whose OBROTYT holds LINES lines,
// each a data folder `company/` and a `job.json` that prints from it with `selvane print JOB --data FOLDER`.
#include <charconv>
#include <cstdio>
#include <exception>
#include <string_view>

#include "tables.h"

namespace {

bool count(const char* text, std::size_t& value) {
    const std::string_view digits(text);
    return std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc{} && value > 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace selvane::bench;
    std::size_t rows = 0;
    std::size_t lines = 0;
    if (argc != 4 || !count(argv[1], rows) || !count(argv[2], lines)) {
        std::fputs("usage: bench_data ROWS LINES DIR\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path out = argv[3];
        writeCase(out / "orders", generateOrders, rows, ordersJob);
        writeCase(out / "register", generateSalesRegister, rows, salesRegisterJob);
        writeCase(out / "invoices", generateInvoices, rows, invoicesJob);
        writeCase(out / "taxbook", generateTaxBook, rows, taxBookJob);
        writeCase(out / "invoice", generateInvoiceLines, lines, oneInvoiceJob(invoicesFor(lines)));
        for (const char* name : {"orders", "register", "invoices", "taxbook", "invoice"}) {
            const std::filesystem::path folder = std::filesystem::absolute(out / name);
            std::printf("build/release/selvane print %s --data %s\n", (folder / "job.json").c_str(),
                        (folder / "company").c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_data: %s\n", error.what());
        return 1;
    }
}
