#include "accounting/documents/documents.h"
#include "accounting/documents/entry_window.h"
#include "common/annotations.h"
#include "common/document_query.h"
#include "common/footer.h"
#include "common/parties/buyer.h"
#include "layout/continued_text.h"
#include "layout/page_flow.h"
#include "layout/page_head.h"
#include "layout/print_run.h"
#include "layout/signature.h"

namespace selvane::documents {
namespace {

constexpr int plainTransaction = 1;

/// Draws from y, and gives how far below the y that it leaves it still reaches.
using Block = std::function<double(Page&)>;

/// A block goes on to the next page when it would reach below the field; on a page with room it stays put.
Section kept(const Block& block) {
    const auto reach = [block](const Page& page) {
        const ScopedSetting silence(page.host(), DrukarkaPisz, false);
        Page trial = page;
        const double below = block(trial);
        return page.y - trial.y + below;
    };
    return keptWhole([reach](const Page& page) { return page.hasRoomFor(reach(page)); },
                     [block](Page& page) { block(page); });
}

Block lowered(Draw draw) {
    return [draw = std::move(draw)](Page& page) {
        draw(page);
        return 0.0;
    };
}

void printHeading(Page& page, const EntryWindow& window) {
    page.text(page.lineBox(0, 2100, 80), "Dokument księgowy ", centred);
    page.y -= 80;
    page.text(page.lineBox(0, 2100, 50), "na podstawie dokumentu: " + window.number(), centred);
    page.y -= 50;
    page.text(page.lineBox(0, 2100, 50), "z dnia " + DTOC(window.documentDate()), centred);
    page.y -= 70;
}

/// A contractor whose full name is empty, or whom the query does not find, is left out.
bool contractorKnown(Host& host, const Text& shortName) {
    const SelectionGuard callersArea(host);
    host.printer.PROPONOWANYKONTRAHENTWYDRUKU(shortName);
    const NeededQuery contractor(host, table::KLIENT, {NAZWA_SKR.is(shortName)});
    return !contractor[NAZWA_PEL].blank();
}

void printContractor(Page& page, const EntryWindow& window) {
    Host& host = page.host();
    const Text shortName = window.contractor();
    ContractorBlock block{.shortName = shortName, .title = "Kontrahent"};
    if (window.transactionType() != plainTransaction) block.taxNumber = host.KONTRAHENT.nipBezKodu(shortName);
    page.y -= DRUKUJMKONTRAHENT(page, {.x = 0, .y = page.y, .width = 2100, .lineHeight = 55}, block);
    page.y -= 20;
}

double printRemarks(Page& page, const EntryWindow& window) {
    page.y -= 50;
    page.text(page.lineBox(0, 2100, 55), "Uwagi:");
    page.y -= 50;
    const Text remarks = page.host().FUNKCJEKSIEGOWE.UWAGI(window.remarks(), window.exchangeRate());
    page.text({50, page.y - 50, 2050, 45}, remarks.trimmed());
    return 50;
}

void printFreeTextCaption(Page& page, const Text& caption) {
    page.y -= 50;
    page.text(page.lineBox(0, 2100, 55), caption);
    page.y -= 50;
}

/// Lowered by the height that the text takes when printed, also on a page that is left out of the print.
void printFreeText(Page& page, const Text& caption, const Text& text) {
    printFreeTextCaption(page, caption);
    const TextBox box{50, page.y - 50, 2050, 45};
    const Wrapping wrapping{.step = 50};
    double height = 0;
    {
        const ScopedSetting measuring(page.host(), DrukarkaPisz, true);
        height = DRUKUJSTOPKAW(page, box, text.trimmed(), wrapping);
    }
    DRUKUJSTOPKA(page, box, text.trimmed(), wrapping);
    page.y -= height;
}

/// Notes and descriptions move whole to the next page when they do not fit. One that is longer than a page would be
/// lost below the field, so it goes on there line by line, over as many pages as it needs.
Section freeText(const Text& caption, const Text& text) {
    const Draw whole = [caption, text](Page& page) { printFreeText(page, caption, text); };
    return [whole, caption, text, rest = std::optional<ContinuedText>()](Page& page) mutable {
        if (rest) return rest->print(page, 0);
        if (page.y >= page.heightOf(whole) + page.reserve) {
            whole(page);
            page.markUsed();
            return Progress::Done;
        }
        if (!page.fresh()) return Progress::NeedsPage;
        printFreeTextCaption(page, caption);
        page.markUsed();
        // The footer block hangs its first line 50 below y, in a text 45 high.
        page.y -= 5;
        rest = ContinuedText(text.trimmed(), {.x = 50, .width = 2050, .height = 45, .step = 50});
        return rest->print(page, 0);
    };
}

double printCorrectionMark(Page& page) {
    page.y -= 50;
    page.text({10, page.y - 50, 980, 50}, "Dokument korygujący", rightAligned);
    page.text({1000, page.y - 50, 1100, 50}, "Tak");
    return 50;
}

double printExchangeRate(Page& page, const EntryWindow& window) {
    page.y -= 80;
    page.text({0, page.y - 50, 2100, 50}, DRUKFAKTURAZASTOSOWANOKURS(page.host(), window.exchangeRate()));
    return 50;
}

double printSignature(Page& page) {
    page.y -= 180;
    page.text({0, page.y, 800, 50}, page.host()[cDrukarkaPodpis], centred);
    page.box({0, page.y}, {800, page.y});
    page.text({0, page.y - 50, 800, 50}, "Podpis osoby sporządzającej dokument", centred);
    PODPISZDRUKMAGAZYNU(page, page.y - 60);
    return 50;
}

/// The title, the contractor, the book and the free texts.
std::vector<Section> entrySections(Host& host, const EntryWindow& window, const std::vector<double>& rates) {
    std::vector<Section> all{kept(lowered([&](Page& page) { printHeading(page, window); }))};
    if (contractorKnown(host, window.contractor())) {
        all.push_back(kept(lowered([&](Page& page) { printContractor(page, window); })));
    }
    all.push_back(kept([&](Page& page) {
        const double depth = printBookSection(page, window, rates);
        page.y -= 30;
        return std::max(0.0, depth - 30);
    }));
    if (!window.remarks().blank()) all.push_back(kept([&](Page& page) { return printRemarks(page, window); }));
    if (const Text notes = window.text(17); !notes.blank()) all.push_back(freeText("Notatki:", notes));
    if (!window.field(18)["getData"].isEmpty()) {
        all.push_back(freeText("Opis kosztów działalności badawczo-rozwojowej:", window.text(18)));
    }
    if (window.correcting()) all.push_back(kept(printCorrectionMark));
    return all;
}

/// The VAT register and the gross line, the rate applied and the signature.
std::vector<Section> closingSections(Host& host, const EntryWindow& window) {
    std::vector<Section> all{always([](Page& page) { page.y -= 70; })};
    const bool vatRegister = inVatRegister(host, window);
    if (vatRegister) all.push_back(kept(lowered([&](Page& page) { printVatHalf(page, window); })));
    all.push_back(kept(lowered([&](Page& page) { printGrossLine(page, window); })));
    if (vatRegister && window.vatRegister() != 0) {
        all.push_back(kept([&](Page& page) { return printVatDates(page, window); }));
    }
    if (host.WALUTA.obca(window.currency())) {
        all.push_back(kept([&](Page& page) { return printExchangeRate(page, window); }));
    }
    all.push_back(kept(printSignature));
    return all;
}

Text printName(const EntryWindow& window) {
    return "Dokument księgowy " + window.number() + " z dnia " + DTOC(window.documentDate());
}

}  // namespace

void DRUKUJDOKUMENTWEWNETRZNY(Host& host, const Input& fields, const Input& vatLines, const Input& bookColumns) {
    const EntryWindow window(fields, vatLines, bookColumns);
    std::vector<double> rates;
    const RunOptions options{.name = printName(window), .beforeSetUp = [&] { rates = host.lumpSum.POBIERZSTAWKI(); }};
    printRun(host, options, [&](Page& page) {
        PageFlow flow(page, {.head = [](Page& top) { printCompanyHeader(top); }});
        flow.print(entrySections(host, window, rates));
        flow.print(closingSections(host, window));
    });
}

}  // namespace selvane::documents
