#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "company.h"

// Believable generated rows of the sample company's tables, and the jobs that print them.
namespace selvane::bench {

void generateOrders(Company& company, std::size_t count);
void generateSalesRegister(Company& company, std::size_t count);
void generateInvoices(Company& company, std::size_t count);
void generateTaxBook(Company& company, std::size_t count);
/// `invoices` sales invoices of five lines each, and lines of other documents up to `lines` in all.
void generateInvoiceBatch(Company& company, std::size_t invoices, std::size_t lines);
/// The invoices of a batch, as many as `lines` lines hold, 1,000 at most.
std::size_t invoicesFor(std::size_t lines);
/// A company whose OBROTYT holds `lines` lines, the first of them those of its `invoicesFor(lines)` invoices.
void generateInvoiceLines(Company& company, std::size_t lines);

using Generator = void (*)(Company&, std::size_t);
/// A company of generated rows in `company/` of the folder, and the job that prints them beside it, `job.json`.
Company writeCase(const std::filesystem::path& folder, Generator generate, std::size_t rows, const std::string& job);

extern const char* const ordersJob;
extern const char* const salesRegisterJob;
extern const char* const invoicesJob;
extern const char* const taxBookJob;
/// The batch of the invoices numbered up to `last`.
std::string batchJob(std::size_t last);
/// The invoice of that number on its own, as a user prints it.
std::string oneInvoiceJob(std::size_t number);

}  // namespace selvane::bench
