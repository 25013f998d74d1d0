#include "vat/register/run.h"

#include "layout/print_run.h"
#include "layout/ruled_list.h"
#include "layout/signature.h"

namespace selvane::vat {
namespace {

Text periodSuffix(Host& host, const Variable<Input>& names, int position) {
    return position == 0 ? Text() : " - " + host[names][position].text() + " " + STRTRIM(host[RokKsiegowy]);
}

Text jobName(Host& host, const VatRegisterRequest& request, const RegisterKind& kind) {
    const Criteria criteria(host, request.window);
    const bool byCriterion = request.month == 0 && criteria.ticked(criterion::month);
    const int month = byCriterion ? criteria.filter(criterion::month).integer() : request.month;
    return NVL(request.title, kind.jobName) + periodSuffix(host, Miesiace, month) +
           periodSuffix(host, Kwartaly, request.quarter);
}

/// One section, so that a page that holds only sums still gets the rules of an empty table above them. The sums are
/// made on the sheet where the rows end, when all of them have been added up.
Section entriesThenSums(RuledList& list, std::function<Section()> makeSums) {
    return [entries = list.section(), makeSums = std::move(makeSums), sums = Section()](Page& page) mutable {
        if (entries(page) != Progress::Done) return Progress::NeedsPage;
        if (!sums) sums = makeSums();
        return sums(page);
    };
}

/// Both sheets of a split page show the same rows, and add them up once.
Bookmark rewindOf(RuledList& list, const Bookmark& tally) {
    if (!tally) return bookmarkIn(list);
    return [list = bookmarkIn(list), tally] {
        return [restoreList = list(), restoreTally = tally()] {
            restoreList();
            restoreTally();
        };
    };
}

void printPass(Page& page, const VatRegisterRequest& request, const RegisterKind& kind) {
    Host& host = page.host();
    const ListedArea entries(request.window.area(host));
    const RegisterContent content = kind.survey(entries, request);
    const EntryRows rows(host, request.title, kind.ruleShift);

    const auto row = [&](const Record& entry, int number) { return rows.row(entry, number, content.details(entry)); };
    const auto head = [&, first = page.number](Page& top) { content.header.print(top, top.number - first + 1); };
    RuledList list(
        rowsOf(entries, row),
        {.threshold = 3 * Look::of(host).textHeight, .ruling = rows.ruling(), .whenEmpty = WhenEmpty::EmptyTable});
    PageFlow(page, {head, signOff, rewindOf(list, content.tally)}).print({entriesThenSums(list, content.sums)});
    signOff(page);
}

}  // namespace

void printRegister(Host& host, const VatRegisterRequest& request, const RegisterKind& kind) {
    const Text name = jobName(host, request, kind);
    const Area entries = request.window.area(host);
    entries.select();
    if (entries.atEnd() && !host.messages.PYTANIE(kind.emptyQuestion)) return;

    printRun(host, {.name = name, .field = wideLandscape, .beforeSetUp = [&] { headerChoice.settle(host); }},
             [&](Page& page) { printPass(page, request, kind); });
}

}  // namespace selvane::vat
