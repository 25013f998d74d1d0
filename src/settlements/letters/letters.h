#pragma once

#include "platform/host.h"

// The letters to one contractor.
namespace selvane {

/// The offset of mutual debts with that number in `Kompens`; nothing when there is none.
void DRUKUJROZLICZENIEKOMPENSATA(Host& host, int number);

struct BalanceDocument {
    Text number;
    Date date;
    double value = 0;

    static BalanceDocument read(const Input& row);
};

/// What the host's balance window holds.
struct Balance {
    Text shortName;
    Date date;
    std::vector<BalanceDocument> documents;

    static Balance read(const Input& window);
};

/// Nothing without a contractor.
void DRUKUJROZLICZENIEPOTWIERDZENIESALDA(Host& host, const Balance& balance);

enum class LetterOutput { Print, Mail };

/// Why a letter could not be mailed, for the host to show; nothing after a success or a cancel.
using MailFailure = std::optional<Text>;

/// One period of interest on a document, or the total of some periods.
struct InterestRow {
    bool shown = false;    ///< Of a hidden row nothing else is read.
    bool isTotal = false;  ///< It has only the label, in `document`, and the interest.
    Text document;
    Date issued;
    Date due;
    double amountDue = 0;
    double principal = 0;
    Date from;
    Date to;
    double percent = 0;
    double interest = 0;

    static InterestRow read(const Input& row);
};

MailFailure DRUKUJROZLICZENIEODSETKI(Host& host, const Text& shortName, const std::vector<InterestRow>& rows,
                                     LetterOutput output);

/// An unpaid document, or a total of the host's list.
struct DemandRow {
    bool isTotal = false;  ///< Of a total nothing else is read.
    Text document;
    std::optional<Date> issued;
    std::optional<Date> due;
    double amountDue = 0;
    double paid = 0;
    Text currency;

    double left() const { return amountDue - paid; }
    static DemandRow read(const Input& row);
};

struct DemandOptions {
    bool interestColumn = false;  ///< An empty one, to be filled in by hand.
    LetterOutput output = LetterOutput::Print;
};

MailFailure DRUKUJROZLICZENIEWEZWANIE(Host& host, const Text& shortName, const std::vector<DemandRow>& rows,
                                      DemandOptions options);

}  // namespace selvane
