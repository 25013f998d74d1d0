/*
 * Completes the wording of a reminder and sends it out on paper or by mail. Both ways share one
 * drawing pass, which makes the table afresh and lays out the letter with `printReminder`. Mailing
 * adds a step that sets the message and prepares a PDF before the drawing, and it reads the
 * outcome from the host afterwards. A printed reminder reports no failure.
 */
#include "settlements/letters/reminder.h"

#include "common/document_query.h"
#include "common/mail_placeholders.h"
#include "layout/print_run.h"

namespace selvane::settlements {
namespace {

const Text builtInOpening =
    "Na podstawie art. 491 kodeksu cywilnego wzywamy do natychmiastowej zapłaty pozostającej do uregulowania kwoty:";

Text builtInClosing(const Text& account) {
    const Text deadline = "Powyższą kwotę należy uiścić w ciągu 7 dni od dnia doręczenia niniejszego wezwania";
    const Text warning =
        "Uchybienie zakreślonemu terminowi spowoduje obciążenie Państwa ustawowymi odsetkami za zwłokę. "
        "Nadto informujemy, że w przypadku braku zapłaty zmuszeni będziemy do uruchomienia procedury windykacyjnej.";
    if (account.empty()) return deadline + "\r\n" + warning;
    return deadline + " na rachunek bankowy nr " + account + "\r\n \r\n" + warning;
}

/// The mail side puts the account's signature in the place of "%podpis%".
Text builtInBody(const Reminder& reminder) {
    // A single złoty total comes as a bare number, so "1 230,00" needs the unit after it. "1
    // 230,00 PLN, 399,50 EUR" already names its currencies.
    const Text amount = reminder.mail.amountNamesCurrency ? "%kwota%" : "%kwota% zł";
    return AJOIN({reminder.wording.opening, amount, reminder.wording.closing, "%podpis%"}, "\r\r");
}

MailMessage composeMessage(Host& host, const Reminder& reminder) {
    // Every key has to be registered before the subject and the body are run through the replacer
    // at the end.
    const auto replacer = host.core.newReplacer();
    replacer->Zmieniaj("%kwota%", reminder.mail.amount);
    for (const auto& [key, value] : reminder.mail.placeholders) replacer->Zmieniaj(key, value);
    FIRMAIKONTRAHENTUZUPELNIJDOMAILA(host, *replacer, reminder.shortName);

    const NeededQuery contractor(host, table::KLIENT, {NAZWA_SKR.is(reminder.shortName)});
    // The fallback for a blank subject or body is chosen before the replacement, as the built-in
    // body itself contains "%kwota%".
    return {.address = contractor[EMAIL],
            .recipientName = contractor[NAZWA_PEL],
            .fileName = reminder.name,
            .subject = replacer->ZmienTekst(NVL(reminder.mail.subject, reminder.wording.title)),
            .body = replacer->ZmienTekst(NVL(reminder.mail.body, builtInBody(reminder)))};
}

/// An interruption is the user's own doing, and so no failure.
MailFailure failureOf(std::optional<SENDMAILREZULTATWYSYLKI> result) {
    using enum SENDMAILREZULTATWYSYLKI;
    // An absent result equals none of these values and so counts as no failure.
    if (result == Blad || result == NieskonfigurowaneKontoPocztowe) return "Niepowodzenie w trakcie wysyłania e-maila";
    if (result == BrakAdresuEMail) return "Brak adresu e-mail";
    return {};
}

MailFailure mail(Host& host, const Reminder& reminder, const Draw& drawPass) {
    const auto prepare = [&] {
        setMailMessage(host, composeMessage(host, reminder));
        return preparePdf(host, {.name = reminder.name, .mail = true});
    };
    // The outcome of the sending is read only after a run that was not cancelled.
    if (printRun(host, {.prepareOutput = prepare}, drawPass) == RunResult::Cancelled) {
        return "Błąd w trakcie przygotowywania e-maila do wysłania";
    }
    return failureOf(host[nDrukPDFRezultatWyslania]);
}

}  // namespace

Wording filledWording(const Wording& templates, const Text& account, const Text& amount) {
    // Applied after the defaults are chosen, so templates and built-in texts are treated alike.
    // Both spellings of the placeholder give the same amount.
    const auto filled = [&](const Text& text) { return text.replaced("%kwota%", amount).replaced("$KWOTA$", amount); };
    return {filled(templates.title), filled(NVL(templates.opening, builtInOpening)),
            filled(NVL(templates.closing, builtInClosing(account))),
            filled(NVL(templates.signatureCaption, "pieczątka i podpis"))};
}

MailFailure issueReminder(Host& host, const Reminder& reminder, LetterOutput output,
                          const std::function<ReminderTable(const Canvas&)>& makeTable) {
    host.printer.PROPONOWANYKONTRAHENTWYDRUKU(reminder.shortName);
    // The table is a temporary that lives until `printReminder` returns, so nothing may keep a
    // reference to it beyond the pass.
    const auto drawPass = [&](Page& page) { printReminder(page, reminder, makeTable(page), output); };
    if (output == LetterOutput::Mail) return mail(host, reminder, drawPass);
    printRun(host, {.name = reminder.name}, drawPass);
    return {};
}

}  // namespace selvane::settlements
