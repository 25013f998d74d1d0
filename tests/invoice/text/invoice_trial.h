/*
 * Sets up a host with one invoice record, to which tests add item lines and, for a correction, the
 * corrected invoice. The header and its items share one document key, which ties them together; a
 * test then prints through the host or takes the built content directly.
 */
#pragma once

#include <gmock/gmock.h>

#include "invoice/text/text_invoice.h"
#include "support/checks.h"

namespace selvane::test {

using Fields = std::vector<Condition>;

/// One document of 10 March 2026, for the sample company's contractor BUDREX, on an 80-column printer.
class TextInvoiceTrial : public Trial {
public:
    explicit TextInvoiceTrial(const Text& symbol = "FA", const Fields& header = {}, std::string_view overrides = "{}")
        : Trial(R"({"today": "2026-03-31", "tables": {"OBROTYD": [], "OBROTYT": []}, "select": "OBROTYD",
                    "variables": {"IglowaSzerokoscZMarginesem": 80}})",
                overrides),
          key_{2026, symbol, 3, 2} {
        const Date day(2026, 3, 10);
        // The K fields name FA 1 of February 2026, the record that addCorrected() appends, and the
        // two must stay in step.
        append(table::OBROTYD,
               keyed({NAZWA_SKR.is("BUDREX"), FAKTURA.is("F/2"), DATA_DOK.is(day), DATA_FAKT.is(day + 1), KROK.is(2026),
                      KSYMBOL.is("FA"), KMIESIAC.is(2), KNUMER.is(1)}));
        // The update names no record, which works because the table holds just this one so far.
        if (!header.empty()) update(table::OBROTYD, {}, header);
    }

    /// The invoice that the document corrects, if it is a correction.
    void addCorrected(Date day = Date(2026, 2, 5)) {
        append(table::OBROTYD, {ROK.is(2026), SYMBOL.is("FA"), MIESIAC.is(2), NUMER.is(1), FAKTURA.is("F/1"),
                                DATA_DOK.is(day), DATA_FAKT.is(day + 1)});
    }

    /// Code 22 stands for 23%.
    void addLine(const Text& name, double quantity, double price, Fields more = {}) {
        more.insert(more.end(), {NAZWA.is(name), ILOSC.is(quantity), CENA.is(price), STAWKAVAT.is(22), JM.is("kg")});
        append(table::OBROTYT, keyed(more));
    }

    textmode::TrescFaktury content(const textmode::InvoiceChoices& choices = {}) {
        // Stworz is given no key, so the header's area is selected first.
        area(table::OBROTYD).select();
        textmode::TrescFaktury built;
        built.Stworz(host(), choices);
        return built;
    }

private:
    // Appends the key to the given fields, so the new record belongs to this document.
    Fields keyed(Fields fields) const {
        for (const Condition& part : byKey(key_)) fields.push_back(part);
        return fields;
    }

    DocumentKey key_;
};

}  // namespace selvane::test
