/*
 * Lets the host compose an invoice for a character printer as a TRESCFAKTURY object and print it,
 * or print the current invoice in one call. contentClass puts the class together in three steps:
 * methods that add single lines, methods that fill whole parts from the host's data, and members
 * that can be read and assigned. The three work on the same Content, so the host may fill it with
 * Stworz and then adjust it before passing it to DRUKARKAIGLOWADRUKUJ. The item table and the
 * attachments are objects of other exported classes, wrapped when read and unwrapped when
 * assigned.
 */
#include "invoice/text/text_invoice.h"

#include "exports/families.h"
#include "exports/invoice_attachments.h"
#include "exports/text_arrays.h"
#include "exports/text_table.h"

namespace selvane::exports {
namespace {

using namespace textmode;
using Content = TrescFaktury;

// Takes four positions from `first` on. Stworz starts at 1; printCurrent starts at 2, because the
// copies come first, and so uses 2 to 5 and leaves 6 for the open job.
InvoiceChoices choicesFrom(const Arguments& arguments, int first) {
    return {.duplicate = arguments[first].orElse(false),
            .farmerStatement = arguments[first + 1].orElse(false),
            .receiver = arguments[first + 2].orElse(""),
            .issuer = arguments[first + 3].orElse("")};
}

/// `blockOf` is a member or a method of the content.
template <auto blockOf>
void addBlockMethods(ExportedClass<Content>& exported, Name setTitle, Name addLine) {
    // std::invoke accepts both a pointer to a member and a pointer to a method, so one template
    // serves both. A method given here has to return a reference to the block, or the title and
    // lines would be set on a copy.
    exported
        .chained(setTitle,
                 [](Content& self, const std::optional<Text>& title) { std::invoke(blockOf, self).title = title; })
        .chained(addLine, [](Content& self, const Text& line) { std::invoke(blockOf, self).lines.push_back(line); },
                 {""});
}

// Appends at each call, so pairs keep the order of the calls and a repeated pair appears twice.
// The braces build whatever element type the list has from the two texts.
template <auto list>
void addPair(Content& content, const Text& first, const Text& second) {
    (content.*list).push_back({first, second});
}

// Unlike the adders, this replaces both captions: a call with one text sets the further caption to
// "".
void setCaptions(Content& content, const Text& first, const Text& further) {
    content.cNaglowek = {first, further};
}

// The "" defaults mean that an adder called without arguments still appends an empty line or pair,
// which can serve as spacing.
void addAdders(ExportedClass<Content>& exported) {
    addBlockMethods<&Content::aFirma>(exported, "FirmaTytul", "FirmaDodaj");
    addBlockMethods<&Content::issuer>(exported, "WystawcaTytul", "WystawcaDodaj");
    addBlockMethods<&Content::aKontrahent>(exported, "KontrahentTytul", "KontrahentDodaj");
    addBlockMethods<&Content::aKontrahentOdbiorca>(exported, "KontrahentOdbiorcaTytul", "KontrahentOdbiorcaDodaj");
    exported.chained("NaglowekDodatkowy", [](Content& self, const Text& line) { self.cNaglowekDodatkowy = line; }, {""})
        .chained("Naglowek", setCaptions, {"", ""})
        .chained("InformacjeDodaj", addPair<&Content::aInformacje>, {"", ""})
        .chained("InformacjeDodatkoweDodaj", addPair<&Content::aInformacjeDodatkowe>, {"", ""})
        .chained("UwagiDodaj", addPair<&Content::aUwagi>, {"", ""})
        .chained("UwagiDolneDodaj", addPair<&Content::aUwagiDolne>, {"", ""});
}

// The three bank details are separate arguments for the host but one struct for the method, in the
// order account, bank, swift.
void addSeller(Content& content, Host& host, const Text& title, int transactionType, const Text& account,
               const Text& bank, const Text& swift) {
    content.Firma(host, title, transactionType, {account, bank, swift});
}

// One adapter serves three methods that take the same data and differ only in the method pointer.
// The transaction type is not passed on, but its parameter keeps the tax number in fourth place.
template <auto method>
void addContractor(Content& content, Host& host, const Text& shortName, const Text& title, int /*transactionType*/,
                   const Text& taxNumber) {
    (content.*method)(host, {shortName, title, taxNumber});
}

void build(Content& content, Arguments& arguments) {
    content.Stworz(arguments.host(), choicesFrom(arguments, 1));
}

void addBuilders(ExportedClass<Content>& exported) {
    // The defaults shared by the three contractor methods: nil for the short name, then an empty
    // title, 0 and an empty tax number.
    const Value::Array ofContractor{nil, "", 0, ""};
    exported.chained("Firma", addSeller, {"", 0, "", "", ""})
        .chained("FirmaWystawca", &Content::FirmaWystawca, {""})
        .chained("FirmaJakoKontrahentRR", &Content::FirmaJakoKontrahentRR, {"", 0})
        .chained("Kontrahent", addContractor<&Content::Kontrahent>, ofContractor)
        .chained("KontrahentOdbiorca", addContractor<&Content::KontrahentOdbiorca>, ofContractor)
        .chained("KontrahentJakoFirmaRR", addContractor<&Content::KontrahentJakoFirmaRR>, ofContractor)
        .chained("Stworz", Takes{4}, build);
}

/// A member that holds an object of the class `held`, or nil.
template <class Held>
void addAttachment(ExportedClass<Content>& exported, Name name, std::shared_ptr<Attachment> Content::*member,
                   const ExportedClass<Held>& held) {
    // The lambdas capture by value, which copies the class behind the `held` reference. That
    // matters because the callers pass a temporary, gone once addAttachment returns. On reading,
    // the cast turns the base pointer into the held class and gives null if the object is of
    // another one; on assigning, nil clears the member.
    exported.property(
        name,
        [=](const Content& self, Host& host) { return held.wrap(host, std::dynamic_pointer_cast<Held>(self.*member)); },
        [=](Content& self, const Input& object) { self.*member = object.isNil() ? nullptr : held.unwrap(object); });
}

// Plain values are bound directly, while lists and structs go through addArrayMember and objects
// through wrap and unwrap.
void addMembers(ExportedClass<Content>& exported) {
    exported.member("zVatem", &Content::zVatem)
        .member("lKorekta", &Content::lKorekta)
        .member("cNaglowekDodatkowy", &Content::cNaglowekDodatkowy)
        .member("lDrukujLp", &Content::lDrukujLp)
        .member("cWaluta", &Content::cWaluta)
        .member("nKurs", &Content::nKurs)
        .member("cKursTabela", &Content::cKursTabela)
        .member("dKursTabelaD", &Content::dKursTabelaD)
        .member("nTabelaSumTryb", &Content::nTabelaSumTryb);
    // Assigning one of these replaces the whole member: lines added earlier with FirmaDodaj are
    // lost unless the assigned array contains them.
    addArrayMember(exported, "aFirma", &Content::aFirma);
    addArrayMember(exported, "aWystawca", &Content::aWystawca);
    addArrayMember(exported, "aInformacje", &Content::aInformacje);
    addArrayMember(exported, "aKontrahent", &Content::aKontrahent);
    addArrayMember(exported, "aKontrahentOdbiorca", &Content::aKontrahentOdbiorca);
    addArrayMember(exported, "cNaglowek", &Content::cNaglowek);
    addArrayMember(exported, "aInformacjeDodatkowe", &Content::aInformacjeDodatkowe);
    addArrayMember(exported, "aUwagi", &Content::aUwagi);
    addArrayMember(exported, "aUwagiDolne", &Content::aUwagiDolne);
    addArrayMember(exported, "aPodpisy", &Content::aPodpisy);
    addAttachment(exported, "oZamowienieNaFakturze", &Content::oZamowienieNaFakturze, orderBlockClass());
    addAttachment(exported, "oNiezaplaconeFaktury", &Content::oNiezaplaconeFaktury, unpaidInvoicesClass());
    // The table's member is passed to wrap as it is, with no cast as for the attachments. The
    // setter also has no branch for nil; whatever is assigned goes to unwrap.
    exported.property(
        "oTabela", [](const Content& self, Host& host) { return textTableClass().wrap(host, self.oTabela); },
        [](Content& self, const Input& table) { self.oTabela = textTableClass().unwrap(table); });
}

// madeBy supplies the starting object, a default Content, which the chained methods and members
// then change.
ExportedClass<Content> contentClass() {
    ExportedClass<Content> exported("TRESCFAKTURY");
    exported.madeBy([] { return Content(); });
    addAdders(exported);
    addBuilders(exported);
    addMembers(exported);
    return exported;
}

// An omitted number of copies means 1, and an omitted sixth argument means that no print job is
// open yet.
void printCurrent(Arguments& arguments) {
    const TextInvoiceRun run{.copies = arguments[1].orElse(1), .jobOpen = arguments[6].orElse(false)};
    DRUKARKAIGLOWAFAKTURA(arguments.host(), run, choicesFrom(arguments, 2));
}

}  // namespace

Entries textInvoiceEntries() {
    // Built once, then used both for the class's own entry and for unwrapping the object that the
    // print call receives.
    const ExportedClass<Content> contents = contentClass();
    // The class is captured by value, since the entry holding this lambda outlives the local
    // variable.
    const auto printContent = [contents](Host& host, const Input& content, int copies, bool jobOpen) {
        DRUKARKAIGLOWADRUKUJ(host, *contents.unwrap(content), {.copies = copies, .jobOpen = jobOpen});
    };
    // The print entry's defaults follow the lambda's parameters after the host: nil for the
    // content, 1 copy, no open job. The table's class is exported too, so that the host can make a
    // table and assign it to oTabela.
    return {
        taking(6, printout("DRUKARKAIGLOWAFAKTURA", printCurrent, "The current invoice, on a character printer")),
        printout("DRUKARKAIGLOWADRUKUJ", printContent, "A TRESCFAKTURY, on a character printer", {nil, 1, false}),
        contents.entry("The content of an invoice for a character printer"),
        textTableClass().entry("The content of an item table for a character printer"),
    };
}

}  // namespace selvane::exports
