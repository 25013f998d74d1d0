#pragma once

#include <cstddef>

#include "company.h"

// Believable generated rows of the sample company's tables, and the jobs that print them.
namespace selvane::bench {

void generateOrders(Company& company, std::size_t count);
void generateSalesRegister(Company& company, std::size_t count);
void generateInvoices(Company& company, std::size_t count);
void generateTaxBook(Company& company, std::size_t count);
/// `invoices` sales invoices of five lines each, and lines of other documents up to `lines` in all.
void generateInvoiceBatch(Company& company, std::size_t invoices, std::size_t lines);

extern const char* const ordersJob;
extern const char* const salesRegisterJob;
extern const char* const invoicesJob;
extern const char* const taxBookJob;
/// The batch of the invoices numbered up to `last`.
std::string batchJob(std::size_t last);

}  // namespace selvane::bench
