/*
 * Adapts the shared printing blocks and text helpers to calls with positional arguments, and
 * gathers them in one list of entries. Functions whose parameters suit the binding go in directly.
 * The others have an adapter that picks values by position through Arguments&, often to fill an
 * option struct with defaults for what was left out. Typed parameters beside the Arguments& use up
 * the first positions, yet args still counts from 1 over the whole call, so args[5] is the fifth
 * value in every adapter.
 */
#include "common/annotations.h"
#include "common/document_names.h"
#include "common/envelope.h"
#include "common/file_names.h"
#include "common/footer.h"
#include "common/header_lines.h"
#include "common/invoice_names.h"
#include "common/lookups.h"
#include "common/mail_placeholders.h"
#include "common/multiline.h"
#include "common/number_texts.h"
#include "common/parties/buyer.h"
#include "common/parties/seller.h"
#include "common/parties/sender.h"
#include "exports/exported_class.h"
#include "exports/families.h"
#include "exports/sheet_part.h"
#include "layout/signature.h"
#include "layout/split_sheets.h"

namespace selvane::exports {
namespace {

// Party blocks take the surface, x, y, width and line height, and then their own arguments.

BlockPlace place(const Arguments& args) {
    // All four are required, as none has a fallback here. Position 1 is the surface, which party()
    // receives as its Canvas.
    return {args[2].number(), args[3].number(), args[4].number(), args[5].number()};
}

// Three states in one argument: true prints the captions as given, false translates them, and nil
// leaves the choice to the fallback, which differs from block to block.
Captions captions(const Input& asGiven, Captions fallback) {
    if (asGiven.isNil()) return fallback;
    return asGiven.logical() ? Captions::AsGiven : Captions::Translated;
}

/// A number in the account's place stands for none.
BankAccount account(const Arguments& args) {
    // This test has to come first, because the line below would read the number as text.
    if (args[11].is(Value::Kind::Number)) return {};
    return {args[11].orElse(""), args[12].orElse(""), args[13].orElse("")};
}

SellerBlock sellerBlock(const Arguments& args) {
    // The logo is asked for by a number, not a logical: 0 or nothing means no logo, and anything
    // above 0 means one.
    return {.title = args[6].orElse(""),
            .frameAroundLogo = args[7].orElse(false),
            .logo = args[8].orElse(0.0) > 0,
            .captions = captions(args[10], Captions::Translated),
            .account = account(args)};
}

IssuerBlock issuerBlock(const Arguments& args) {
    // The captions flag is at position 8 here, not at 10 as for the seller, so the two readers
    // cannot be exchanged.
    return {.title = args[6].orElse(""),
            .frameAroundLogo = args[7].orElse(false),
            .captions = captions(args[8], Captions::Translated)};
}

FarmerBlock farmerBlock(const Arguments& args) {
    // The short name is required and comes after the title, at 7 and 6; the contractor blocks have
    // these two the other way round.
    return {.shortName = args[7].text(),
            .title = args[6].orElse(""),
            .taxNumber = args[9].orElse(""),
            .captions = captions(args[10], Captions::AsGiven)};
}

ContractorBlock recipientBlock(const Arguments& args) {
    // Only the short name is required. Captions are printed as given unless the caller passes
    // false.
    return {.shortName = args[6].text(),
            .title = args[7].orElse(""),
            .captions = captions(args[10], Captions::AsGiven),
            .titleRule = args[12].orElse(false)};
}

ContractorBlock contractorBlock(const Arguments& args) {
    // Starts from the recipient's options and adds those at 9, 11 and 13, so a change of position
    // in recipientBlock moves it for both blocks. The tax numbers are on unless switched off.
    ContractorBlock contractor = recipientBlock(args);
    contractor.taxNumber = args[9].orElse("");
    contractor.shortNameLine = args[11].orElse(false);
    contractor.taxNumbers = args[13].orElse(true);
    return contractor;
}

CompanyAsBuyerBlock companyAsBuyerBlock(const Arguments& args) {
    // Unlike the contractor's, this short name may be left out, and the captions flag is at
    // position 9.
    return {.shortName = args[6].orElse(""),
            .title = args[7].orElse(""),
            .captions = captions(args[9], Captions::AsGiven),
            .shortNameLine = args[10].orElse(false),
            .twoLineAddress = args[11].orElse(false)};
}

SenderBlock senderBlock(const Arguments& args) {
    return {.wrapName = args[8].orElse(false), .logo = args[10].orElse(0.0) > 0};
}

// Joins a printing function with the reader of its options at compile time. The reader has to
// return the option struct that the function takes, and the result is whatever height or position
// the function itself returns.
template <auto print, auto readOptions>
double party(const Canvas& canvas, Arguments& args) {
    return print(canvas, place(args), readOptions(args));
}

/// The host's point is moved down by the height printed.
template <auto walk>
double footer(Host& host, Arguments& args) {
    // While the printer is not writing, the answer is simply the line step, and the point stays
    // where it is.
    if (!host[DrukarkaPisz]) return args[7].number();
    // Anything but a text takes no room: the result is 0 and the point is not moved.
    if (!args[5].is(Value::Kind::Text)) return 0;
    const Point at = args[2].point();
    // The walk is either DRUKUJSTOPKA or DRUKUJSTOPKAW, and the host's point moves for both.
    const double height = walk(args.canvas(1), {at.x, at.y, args[3].number(), args[4].number()}, args[5].text(),
                               {.step = args[7].number(), .style = {.align = args[6].orElse(Align::Left)}});
    // y falls down the page: from 2000, a height of 120 writes back 1880. If the point was not
    // passed by position 2, set() would have nothing to change.
    args.set(2, toValue(Point{at.x, at.y - height}));
    return height;
}

void splitRule(const Canvas& canvas, double splitX, int part, double y, Arguments& args) {
    // Position 6 counts by its mere presence: even false there turns the thin line into a
    // hairline. A true at position 5 overrides both with a thick line.
    const Stroke unlessThick = args[6].isNil() ? Stroke::Thin : Stroke::Hairline;
    DRUKILINIA(canvas, splitX, sheetPart(part), y, args[5].isTrue() ? Stroke::Thick : unlessThick);
}

double widePageHeader(double y, const Canvas& canvas, int page, int part, Arguments& args) {
    // A part below 1 prints no header and returns y unchanged, so the caller can go on from the
    // result in either case.
    if (part < 1) return y;
    return DRUKNAGLOWEKSTRONYDOD(
        canvas, y, {.page = page, .part = sheetPart(part), .width = args[5].orElse(0.0), .suffix = args[6].orElse("")});
}

/// Callers may give a fourth value, a logical, which changes nothing.
double titleColumnLine(Host& host, double y, const Text& label, const Text& value, const Value& /*ignored*/) {
    // The ignored parameter still has a use: the binding counts positions by parameters, so it
    // raises the most that are accepted from three to four.
    return DRUKUJMFAKTURETEKSTNAGLOWKAMNIEJSZY(Canvas(host), y, label, value);
}

Value beginEnvelopes(Host& host) {
    const auto [size, from, to] = DRUKUJKOPERTYPOCZATEK(host);
    // The order is fixed for callers that read the array by position: the size, then the starting
    // point, then the end point.
    return Value::arrayOf({size.width, size.height, from.x, from.y, to.x, to.y});
}

Text documentName(Host& host, const Value& caseLetter, Arguments& args) {
    // Only "D" asks for the genitive; any other value gives the nominative.
    const GrammaticalCase form = caseLetter == Value("D") ? GrammaticalCase::Genitive : GrammaticalCase::Nominative;
    return DRUKMFAKTURANAZWAFAKTURY(host, form, args[2].orElse(Date()));
}

DocumentKey key(const Arguments& args) {
    // All four parts of the key are required, so the adapters that use it have their own options
    // from position 5 on.
    return {args[1].integer(), args[2].text(), args[3].integer(), args[4].integer()};
}

template <auto name>
Text nameByKey(Host& host, Arguments& args) {
    return name(host, key(args));
}

Text readableName(Host& host, Arguments& args) {
    // With nothing after the key, the contractor is empty and both flags are off.
    return STWORZNAZWEFAKTURYMAIL(host, key(args),
                                  {.contractor = args[5].orElse(""),
                                   .yearAndMonth = args[6].orElse(false),
                                   .grossAmount = args[7].orElse(false)});
}

Text printName(Host& host, Arguments& args) {
    return STWORZNAZWEDRUKUFAKTURY(host, key(args), args[5].orElse(""));
}

bool listsAllLines(Host& host, Arguments& args) {
    return DRUKUJWSZYSTKIEPOZYCJEDOKUMENTUMAGAZYNOWEGO(host, key(args), {.compareRates = args[5].orElse(false)});
}

Text recipientTitle(Host& host, Arguments& args) {
    // Both values are optional here, so a call without arguments asks for the title of a document
    // that is no receipt, with an empty date.
    return DRUKFAKTURAUSTALNAZWEODBIORCY(host, {.receipt = args[1].orElse(false), .date = args[2].orElse(Date())});
}

/// The table is named only when it comes with a date, be it the empty one.
Text exchangeRateLine(Host& host, const Text& currency, double rate, Arguments& args) {
    // Without a date, a table name at position 3 is dropped even if it was given.
    if (!args[4].is(Value::Kind::Date)) return DRUKFAKTURAZASTOSOWANOKURS(host, {currency, rate});
    return DRUKFAKTURAZASTOSOWANOKURS(host, {currency, rate, args[3].orElse(""), args[4].date()});
}

Text inWords(Host& host, double amount, Arguments& args) {
    return DRUKSLOWNIE(host, amount, {.currency = args[2].orElse(""), .translate = args[3].orElse(false)});
}

/// Never fails, not even for arguments of the wrong kind.
double quantityOffset(Arguments& args) {
    // The arguments are read inside the try for a reason. As typed parameters they would be
    // converted by the binding before this function starts, and a text in place of a number would
    // raise its error out of reach of the catch.
    try {
        return ODSUNLSTANU(args.canvas(1), args[2].number(), args[3].number());
    } catch (const Error&) {
        return 0;
    }
}

void mailPlaceholders(Host& host, const std::shared_ptr<ZAMIENZMIENNE>& replacer, const Text& shortName) {
    // The placeholders are registered in the caller's own object, which the shared pointer keeps
    // alive during the call.
    FIRMAIKONTRAHENTUZUPELNIJDOMAILA(host, *replacer, shortName);
}

/// The hooks accept any arguments, or none.
template <auto hook>
void signatureHook(Host& host, Arguments& args) {
    // Only position 2 is looked at, and its kind is tested before it is read, so a text or nil
    // there becomes 0 instead of an error.
    hook(Canvas(host), args[2].is(Value::Kind::Number) ? args[2].number() : 0);
}

EntryPoint warehousePrintClass() {
    // Both factory names share this maker, so "new" and "INIT" give equal, separate objects.
    const auto make = [] { return DrukMagazynu(); };
    return ExportedClass<DrukMagazynu>("DRUKMAGAZYNU")
        .factory("new", make)
        .factory("INIT", make)
        .classMethod("INITCLASS", [] {})
        .classMethod("wydrukDokumentuNazwa", DrukMagazynu::wydrukDokumentuNazwa, {false})
        .entry("Names a document in the captions under its signature lines");
}

}  // namespace

// The binding cannot count what an adapter reads through Arguments&, so taking() states it. The
// number has to match the highest position read: 13 for the seller, whose account ends at
// args[13]. An adapter that starts to read a further position needs its number raised here.
Entries commonEntries() {
    return {
        taking(13, block("DRUKUJMFIRMA", party<DRUKUJMFIRMA, sellerBlock>, "The own company as the seller")),
        taking(13, block("DRUKUJMFIRMAOSOBAFIZYCZNA", party<DRUKUJMFIRMAOSOBAFIZYCZNA, sellerBlock>,
                         "A natural person as the seller")),
        taking(8, block("DRUKUJMWYSTAWCA", party<DRUKUJMWYSTAWCA, issuerBlock>, "The separate issuer of invoices")),
        taking(10, block("DRUKUJMFIRMARR", party<DRUKUJMFIRMARR, farmerBlock>, "A farmer as the seller")),
        taking(13, block("DRUKUJMKONTRAHENT", party<DRUKUJMKONTRAHENT, contractorBlock>,
                         "A contractor's name, address and numbers")),
        taking(13, block("DRUKUJMKONTRAHENTODBIORCA", party<DRUKUJMKONTRAHENTODBIORCA, recipientBlock>,
                         "A contractor's recipient of goods")),
        taking(11, block("DRUKUJMKONTRAHENTRR", party<DRUKUJMKONTRAHENTRR, companyAsBuyerBlock>,
                         "The own company as the buyer")),
        taking(10, block("DRUKUJFIRMEK", party<DRUKUJFIRMEK, senderBlock>, "The sender on an envelope")),
        block("WYDRUKKOPERTY", WYDRUKKOPERTY, "One envelope, to the current contractor"),
        block("DRUKUJMFAKTURETEKSTNAGLOWKAMNIEJSZY", titleColumnLine, "A label and value in a document's title column"),
        taking(7, block("DRUKUJSTOPKA", footer<DRUKUJSTOPKA>, "A free text of several lines")),
        taking(6, block("DRUKILINIA", splitRule, "A sheet's share of a rule across a wide page")),
        taking(6, block("DRUKNAGLOWEKSTRONYDOD", widePageHeader,
                        "Page number, date and company at the top of a wide page")),

        helper("DRUKUJPOBIERZNAZWEKONTRAHENTA", DRUKUJPOBIERZNAZWEKONTRAHENTA, "A contractor's name for printing"),
        helper("DRUKUJKOPERTYPOCZATEK", beginEnvelopes, "Sets up a pass of envelopes"),
        taking(7, helper("DRUKUJSTOPKAW", footer<DRUKUJSTOPKAW>, "The height of a free text of several lines")),
        taking(EntryPoint::anyNumber, helper("PODPISZDRUKMAGAZYNU", signatureHook<PODPISZDRUKMAGAZYNU>,
                                             "Hook at the end of a page; prints nothing")),
        taking(EntryPoint::anyNumber, helper("PODPISZDRUKMAGAZYNUF", signatureHook<PODPISZDRUKMAGAZYNUF>,
                                             "Hook of an unsigned invoice; prints nothing")),

        taking(2, helper("DRUKMFAKTURANAZWAFAKTURY", documentName, "The word for an invoice or bill")),
        helper("DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIA", DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIA,
               "The adjective ending for an invoice or bill", {Date()}),
        helper("DRUKMLITERKAOSTATNIAODNAZWY", DRUKMLITERKAOSTATNIAODNAZWY, "The adjective ending for a given name"),
        helper("DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIACZASOWNIK", DRUKMFAKTURANAZWAFAKTURYLITERKAOSTATNIACZASOWNIK,
               "The verb ending for an invoice or bill", {"a", Date()}),
        warehousePrintClass(),

        taking(7, helper("STWORZNAZWEFAKTURYMAIL", readableName, "An invoice's readable name")),
        taking(5, helper("STWORZNAZWEDRUKUFAKTURY", printName, "The name of an invoice's print job and PDF file")),
        taking(4, helper("STWORZNAZWEFAKTURYPLIK", nameByKey<STWORZNAZWEFAKTURYPLIK>,
                         "The name of an invoice's mail attachment")),
        taking(4, helper("STWORZNUMERFAKTURYMAIL", nameByKey<STWORZNUMERFAKTURYMAIL>,
                         "An invoice's number for mail texts")),
        helper("USUNDZIWNEZNAKI", USUNDZIWNEZNAKI, "Makes a text fit for a file name"),

        helper("USTALDODATKOWYOPISNAFAKTURE", USTALDODATKOWYOPISNAFAKTURE, "The annotations of the current invoice"),
        taking(5, helper("DRUKUJWSZYSTKIEPOZYCJEDOKUMENTUMAGAZYNOWEGO", listsAllLines,
                         "Whether a correction lists all its lines")),
        taking(2, helper("DRUKFAKTURAUSTALNAZWEODBIORCY", recipientTitle, "The title of the recipient block")),
        taking(4, helper("DRUKFAKTURAZASTOSOWANOKURS", exchangeRateLine, "The line that states the exchange rate")),

        helper("LICZBASTANU", LICZBASTANU, "A stock quantity without trailing zeros"),
        taking(3, helper("ODSUNLSTANU", quantityOffset, "The offset that lines up a stock quantity")),
        taking(3, helper("DRUKSLOWNIE", inWords, "An amount in words")),
        helper("WARTOSCDODRUKU", WARTOSCDODRUKU, "An amount as it is printed"),

        helper("PODZIELHASHEMNALINIE", PODZIELHASHEMNALINIE, "Turns each # into a line break"),
        helper("PELNANAZWAPOJAZDU", PELNANAZWAPOJAZDU, "A vehicle's full name"),
        // Some callers give a second value, which it ignores.
        helper(
            "POJEMNOSCPOJAZDU",
            [](Host& host, const Text& number, const Value& /*ignored*/) { return POJEMNOSCPOJAZDU(host, number); },
            "A vehicle's engine capacity"),
        helper("SWWTOWARU", SWWTOWARU, "A goods item's classification code", {nil, nil, ""}),
        helper("EANTOWARU", EANTOWARU, "A goods item's EAN-13 code"),
        helper("FIRMAIKONTRAHENTUZUPELNIJDOMAILA", mailPlaceholders,
               "Registers a mail's sender and recipient placeholders"),
    };
}

}  // namespace selvane::exports
