/*
 * Offers the blocks printed with an invoice to the host as classes: the order, the unpaid invoices
 * and the transfer form, with two helpers beside them. The host makes a block from a document's
 * key, prepares it, and then calls a print method until it answers true. The block keeps its
 * progress in its own state between those calls, so the same instance must be used from page to
 * page. The members of a block's parts are laid out flat, each under a name of its own.
 */
#include "exports/invoice_attachments.h"

#include <algorithm>

#include "exports/families.h"

#include "invoice/attachments/payment.h"
#include "invoice/attachments/transfer_form.h"
#include "invoice/placeholders.h"

namespace selvane::exports {
namespace {

using advance::DrukFakturaZamPoz;
using advance::Order;

// Nil, or any other value that is not a text, becomes an empty optional.
std::optional<Text> textIfAny(const Input& input) {
    return input.is(Value::Kind::Text) ? std::optional(input.text()) : std::nullopt;
}

/// The host calls a block again only on a new page, so that is how a fresh page is known. What its limit holds beyond
/// the usual is the transfer form's band.
template <class Block>
bool printOnHostsPage(Block& block, Host& host, double& y, double limit, double textHeight, double rowHeight) {
    Page page(Canvas(host), y);
    // With a usual limit of 270, a host's limit of 290 gives a reserve of 20 and leaves the block
    // 270. A limit of 250 gives no reserve, since it is cut off at 0, and the block gets 250.
    page.reserve = std::max(0.0, limit - AttachmentMetrics().limit);
    // On the first try the block starts below what the host has already drawn, so the page must
    // count as used before `Drukuj` decides anything.
    if (block.state.lPierwszaProbaDruku) page.markUsed();
    const Progress progress = block.Drukuj(page, {textHeight, rowHeight, limit - page.reserve});
    // `y` is the caller's own variable and is moved on even when the block is not finished. False
    // asks for another call on a new page.
    y = page.y;
    return progress == Progress::Done;
}

/// The host's last page grows in place.
template <class Block>
bool placeOnHostsPages(Block& block, Host& host, const Input& hostsPages, bool& fresh) {
    // Pages count from 1 and the last is at `size()`, so an empty array would lead to position 0
    // below.
    if (hostsPages.size() == 0) hostsPages.reject("no page has been begun");
    const Input last = hostsPages[hostsPages.size()];
    textmode::TextPages pages(textmode::TextPaper::of(host), {last.as<textmode::Lines>()}, fresh);
    const bool done = block.DrukujIglowa(pages);
    // The lines go into the array that the host already holds, so its list of pages needs no
    // change.
    last.value().array() = toValue(pages.pages().back()).array();
    // The flag goes back through the reference, so that the next block on these pages starts from
    // the right state.
    fresh = pages.fresh();
    return done;
}

/// A member of one of the block's parts, under a name of its own.
template <class Block, class Part, class Member>
void addMember(ExportedClass<Block>& exported, Name name, Part Block::*part, Member Part::*member) {
    // `.*` binds from the left: first the part of the block, then the member of that part. The
    // getter returns a copy, so the host changes the member only through the setter.
    exported.property(
        name, [=](const Block& self) { return self.*part.*member; },
        [=](Block& self, const Input& value) { self.*part.*member = value.as<Member>(); });
}

/// What the order block and the list of unpaid invoices both answer to.
template <class Block>
ExportedClass<Block> blockClass(Name name) {
    // `madeBy` uses this for both `new` and `Init`. `Init` assigns the new block over the old one,
    // so a Block must be assignable and loses its earlier progress.
    const auto make = [](Host& host, int year, const Text& symbol, int month, int number) {
        return Block(host, {year, symbol, month, number});
    };
    ExportedClass<Block> exported(name);
    // The preparing methods are chained and answer with the block itself. The print methods are
    // not, because their true or false tells the host whether to go on.
    exported.madeBy(make)
        .chained("PrzygotujDoDruku", &Block::PrzygotujDoDruku)
        .method("Drukuj", printOnHostsPage<Block>, {nil, AttachmentMetrics().limit})
        .chained("PrzygotujDoDrukuIglowej", &Block::PrzygotujDoDrukuIglowej)
        .method("DrukujIglowa", placeOnHostsPages<Block>);
    return exported;
}

/// A line has either the members of a VAT payer or those of a seller without VAT; the others are nil.
ExportedClass<DrukFakturaZamPoz> lineClass(bool vatPayer) {
    using Line = DrukFakturaZamPoz;
    ExportedClass<Line> exported("DRUKFAKTURAZAMPOZ");
    exported.member("cMagazyn", &Line::cMagazyn)
        .member("cIndeks", &Line::cIndeks)
        .member("cNazwa", &Line::cNazwa)
        .member("cJM", &Line::cJM)
        .member("cSWW", &Line::cSWW)
        .member("nIlosc", &Line::nIlosc)
        .member("nCenaPR", &Line::nCenaPR)
        .member("nRabat", &Line::nRabat)
        .member("nStawkaVAT", &Line::nStawkaVAT);
    // A name that does not apply still gets a method, which returns nothing, so reading it gives
    // nil and not an error for an unknown message. It gets no setter.
    const auto amount = [&](Name name, bool applies, Amounts Line::*amounts, double Amounts::*side) {
        if (applies) return addMember(exported, name, amounts, side);
        exported.method(name, [](const Line&) {});
    };
    // One field can have two names: the net `price` is `nCenaN` for a VAT payer and `nCena` for
    // other sellers, and the name that does not apply answers nil.
    amount("nCenaNPR", vatPayer, &Line::listPrice, &Amounts::net);
    amount("nCenaBPR", vatPayer, &Line::listPrice, &Amounts::gross);
    amount("nCenaN", vatPayer, &Line::price, &Amounts::net);
    amount("nCenaB", vatPayer, &Line::price, &Amounts::gross);
    amount("nPodatek", vatPayer, &Line::price, &Amounts::vat);
    amount("nWartoscN", vatPayer, &Line::value, &Amounts::net);
    amount("nWartoscB", vatPayer, &Line::value, &Amounts::gross);
    amount("nCena", !vatPayer, &Line::price, &Amounts::net);
    amount("nWartosc", !vatPayer, &Line::value, &Amounts::net);
    return exported;
}

Value linesOf(const DrukFakturaZam& block, Host& host) {
    // The class depends on the seller's VAT status, so it is built for each call, and all the
    // lines of that call share its table.
    const ExportedClass<DrukFakturaZamPoz> exported = lineClass(block.order.vatPayer);
    Value::Array lines;
    for (const DrukFakturaZamPoz& line : block.order.aDane) {
        // Each line is a copy, so what the host assigns to it does not reach the block's order.
        lines.push_back(exported.wrap(host, std::make_shared<DrukFakturaZamPoz>(line)));
    }
    return Value::arrayOf(std::move(lines));
}

/// Rows of {code, net, VAT, gross} and their total, which has no code; for a seller without VAT just {total}.
Value sumsOf(const DrukFakturaZam& block) {
    // Tested first, so that a block in error gives nil and its sums are not read.
    if (block.lBlad) return nil;
    if (!block.order.vatPayer) return Value::arrayOf({ZAOKRAGLIJ(block.order.total.net)});

    const auto row = [](const Value& code, const Amounts& sums) {
        return Value::arrayOf({code, ZAOKRAGLIJ(sums.net), ZAOKRAGLIJ(sums.vat), ZAOKRAGLIJ(sums.gross)});
    };
    Value::Array rows;
    for (const auto& [code, amounts] : block.order.byRate) rows.push_back(row(code, amounts));
    // Two rates give three rows, the last with a nil code. The total comes from `order.total` and
    // is not added up from the rows, each of which goes through ZAOKRAGLIJ by itself.
    rows.push_back(row(nil, block.order.total));
    return Value::arrayOf(std::move(rows));
}

ExportedClass<DrukFakturaPrzelew> transferFormClass() {
    using Form = DrukFakturaPrzelew;
    const auto make = [](Host& host, const Input& paidContractor, bool wanted) {
        // Only the kind of the first value counts here, not its text. With the defaults {nil,
        // true} the company does not pay and the form is wanted.
        return Form(host, {.companyPays = paidContractor.is(Value::Kind::Text), .wanted = wanted});
    };
    ExportedClass<Form> exported("DRUKFAKTURAPRZELEW");
    exported.madeBy(make, {nil, true})
        .method("PotrzebneMiejsce", &Form::PotrzebneMiejsce)
        .method("PierwszaStrona", &Form::PierwszaStrona)
        .method("NastepnaStrona", &Form::NastepnaStrona)
        .method("Drukuj", &Form::Drukuj)
        .method("CzyJestSensDrukowac", &Form::CzyJestSensDrukowac);
    return exported;
}

Text qrPayload(Host& host, const Input& paidContractor) {
    return STWORZKODQRPRZELEWU(host, textIfAny(paidContractor));
}

// Fills the replacer that the host passed, through its shared pointer, so there is nothing to
// return.
void fillPlaceholders(Host& host, const std::shared_ptr<ZAMIENZMIENNE>& replacer) {
    FAKTURAUZUPELNIJZMIENNE(host, *replacer);
}

}  // namespace

ExportedClass<DrukFakturaZam> orderBlockClass() {
    using Block = DrukFakturaZam;
    using State = Block::State;
    ExportedClass<Block> exported = blockClass<Block>("DRUKFAKTURAZAM");
    // `lBlad` can be read and assigned, while `aDane` and `aSumy` are plain methods, worked out
    // anew each time and without a setter.
    exported.member("lBlad", &Block::lBlad)
        .member("cWczesniejszeFakturyZaliczkowe", &Block::cWczesniejszeFakturyZaliczkowe)
        .method("aDane", linesOf)
        .method("aSumy", sumsOf)
        .method("nWczesniejszeFakturyZaliczkoweWydrukowaneLinie", &Block::advanceLinesPrinted);
    addMember(exported, "nRok", &Block::invoice, &DocumentKey::year);
    addMember(exported, "cSymbol", &Block::invoice, &DocumentKey::symbol);
    addMember(exported, "nMiesiac", &Block::invoice, &DocumentKey::month);
    addMember(exported, "nNumer", &Block::invoice, &DocumentKey::number);
    addMember(exported, "cNumerZamowienia", &Block::order, &Order::cNumerZamowienia);
    addMember(exported, "cDataZamowienia", &Block::order, &Order::cDataZamowienia);
    addMember(exported, "dDataZamowienia", &Block::order, &Order::dDataZamowienia);
    addMember(exported, "cTerminZamowienia", &Block::order, &Order::cTerminZamowienia);
    addMember(exported, "lCenyBrutto", &Block::order, &Order::lCenyBrutto);
    addMember(exported, "nTypFakt", &Block::order, &Order::nTypFakt);
    addMember(exported, "cWaluta", &Block::order, &Order::cWaluta);
    addMember(exported, "nWiersz", &Block::state, &State::nWiersz);
    // `printOnHostsPage` reads this flag, so a host that assigns it changes how the next call
    // treats its page.
    addMember(exported, "lPierwszaProbaDruku", &Block::state, &State::lPierwszaProbaDruku);
    addMember(exported, "lNaglowekZamowieniaWydrukowany", &Block::state, &State::lNaglowekZamowieniaWydrukowany);
    addMember(exported, "lSumyWydrukowane", &Block::state, &State::lSumyWydrukowane);
    addMember(exported, "lWczesniejszeFakturyZaliczkoweWydrukowane", &Block::state,
              &State::lWczesniejszeFakturyZaliczkoweWydrukowane);
    return exported;
}

ExportedClass<DrukFakturaZap> unpaidInvoicesClass() {
    using Block = DrukFakturaZap;
    // Takes the same four values as `new`, in the order of the document key.
    const auto build = [](Host& host, int year, const Text& symbol, int month, int number) {
        return Block::buduj(host, {year, symbol, month, number});
    };
    ExportedClass<Block> exported = blockClass<Block>("DRUKFAKTURAZAP");
    // As a class method, `buduj` has its result returned as it is, without the step through
    // `newInstance` that a factory's result takes.
    exported.classMethod("buduj", build)
        .member("cNiezaplaconeFaktury", &Block::cNiezaplaconeFaktury)
        .method("nNiezaplaconeFakturyWydrukowaneLinie", &Block::linesPrinted);
    addMember(exported, "lNiezaplaconeFakturyWydrukowane", &Block::state,
              &Block::State::lNiezaplaconeFakturyWydrukowane);
    return exported;
}

// The ExportedClass objects are temporary, but each entry's function keeps a shared pointer to the
// table. Calling `orderBlockClass` again makes another table, yet `instanceOf` compares names, so
// instances of either are accepted.
Entries invoiceAttachmentEntries() {
    return {
        helper("STWORZKODQRPRZELEWU", qrPayload, "The text of the current invoice's bank-transfer QR code"),
        helper("FAKTURAUZUPELNIJZMIENNE", fillPlaceholders, "Gives a replacer the current invoice's placeholders"),
        transferFormClass().entry("The bank-transfer form at the foot of an invoice"),
        orderBlockClass().entry("The order under an advance invoice"),
        unpaidInvoicesClass().entry("The buyer's unpaid invoices under an invoice"),
    };
}

}  // namespace selvane::exports
