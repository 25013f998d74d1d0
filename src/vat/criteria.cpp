/*
 * Puts the filters of the VAT registers' window into words and places those words above a wide
 * table. VatCriteria returns texts by group, and a printout picks the groups it wants and hands
 * them to a CriteriaBlock. The block gives each text a column and a line as it is added; print
 * then only reads these places, so the same block can be printed again on another sheet.
 */
#include "vat/criteria.h"

#include <algorithm>

#include "layout/split_sheets.h"

namespace selvane::vat {
namespace {

constexpr double lineHeight = 50;

auto nameIn(const Input& names) {
    // The filter holds a position, which is looked up in the names: 5 gives the fifth. The names
    // are captured by value, as the closure outlives this call.
    return [names](const Input& position) { return names[position.integer()].text(); };
}

/// The host keeps an account's number as a number or as its text.
Text accountNumber(const Input& number) {
    return number.is(Value::Kind::Text) ? number.text().trimmed() : STRTRIM(number.number());
}

auto wording(const Text& whenTrue, const Text& whenFalse) {
    // The texts are copied: badDebt keeps the closure in a variable, by when the temporaries made
    // from its literals are gone.
    return [=](const Input& value) { return value.logical() ? whenTrue : whenFalse; };
}

}  // namespace

VatCriteria::Texts VatCriteria::period() const {
    // The builder collects texts in itself, so each method works on a copy and leaves criteria_ as
    // it was.
    return Criteria(criteria_)
        .formatted(criterion::month, "Miesiąc VAT - ", nameIn((*host_)[Miesiace]))
        .formatted(criterion::quarter, "Kwartał VAT - ", nameIn((*host_)[Kwartaly]))
        .sentences();
}

bool VatCriteria::limitsRegisterTypes() const {
    return std::ranges::any_of(criterion::registerTypes, [this](int type) { return criteria_.ticked(type); });
}

VatCriteria::Texts VatCriteria::registerTypes() const {
    const auto name = [this](const Input& type) {
        // A filter may hold one type or an array of types that share a name; a single type is
        // passed on as a list of one.
        const bool group = type.is(Value::Kind::Array);
        return host_->core.registerName(group ? type.as<std::vector<int>>() : std::vector{type.integer()});
    };
    Criteria names = criteria_;
    // The returned builder is ignored here because the call also adds to names itself.
    for (const int type : criterion::registerTypes) names.formatted(type, "", name);
    return names.sentences();
}

VatCriteria::Texts VatCriteria::corrections(const Text& onlyThem, const Text& withoutThem) const {
    return Criteria(criteria_).formatted(criterion::corrections, "", wording(onlyThem, withoutThem)).sentences();
}

VatCriteria::Texts VatCriteria::badDebt() const {
    const auto marked = wording("Dokumenty oznaczone jako \"zły dług\"", "Dokumenty nie oznaczone jako \"zły dług\"");
    return Criteria(criteria_).formatted(criterion::badDebt, "", marked).sentences();
}

VatCriteria::Texts VatCriteria::contractorAndTransaction() const {
    return Criteria(criteria_)
        .text(criterion::contractor, "Kontrahent - ")
        .choice(criterion::transaction, [this](int type) { return "Transakcja - " + host_->core.typTransakcji(type); })
        .sentences();
}

VatCriteria::Texts VatCriteria::marking() const {
    return Criteria(criteria_).text(criterion::marking, "Oznaczenie dokumentu VAT - ").sentences();
}

VatCriteria::Texts VatCriteria::account() const {
    const auto numberAndName = [this](const Input& number) {
        // The name comes from a filter of its own, not from the account's position.
        return accountNumber(number) + " " + window_["FiltrNazwaKonta"].text().trimmed();
    };
    return Criteria(criteria_)
        .formatted(criterion::account, "Konto księgowe - ", numberAndName)
        .text(criterion::accountFormat, "Format konta księgowego - ")
        .sentences();
}

CriteriaBlock& CriteriaBlock::sideBySide(const std::vector<Text>& texts) {
    for (const Text& text : texts) {
        placed_.push_back({x_, line_, text});
        x_ += 700;
        // Texts stand at 400, 1100 and 1800. After the third, x is 2500 and the line ends.
        if (x_ > 2100) endOpenLine();
    }
    return *this;
}

CriteriaBlock& CriteriaBlock::fromNewLine(const std::vector<Text>& texts) {
    // An empty list must not end the line, or later texts would move down for nothing.
    if (!texts.empty()) endOpenLine();
    return sideBySide(texts);
}

CriteriaBlock& CriteriaBlock::lineEach(const std::vector<Text>& texts) {
    for (const Text& text : texts) fromNewLine({text}).endOpenLine();
    return *this;
}

CriteriaBlock& CriteriaBlock::registerTypes(const std::vector<Text>& names) {
    if (names.empty()) return *this;
    endOpenLine();
    placed_.push_back({left, line_, "Typ rejestru VAT -"});
    for (const Text& name : names) placed_.push_back({left + 400, line_++, name.trimmed()});
    return *this;
}

void CriteriaBlock::endOpenLine() {
    // A line with nothing on it is not counted, so ending it twice leaves no gap.
    if (x_ > left) ++line_;
    x_ = left;
}

void CriteriaBlock::print(Page& page) const {
    if (placed_.empty()) return;
    const double top = page.y;
    printAcrossSplit(page, textSplitX, 0, lineHeight, "Kryterium: ");
    for (const auto& [x, line, text] : placed_) {
        page.y = top - line * lineHeight;
        printAcrossSplit(page, textSplitX, x, lineHeight, text);
    }
    // line_ counts ended lines. Two texts leave theirs open, so y drops by 60; three end it, so y
    // drops by 110.
    page.y = top - line_ * lineHeight - 60;
}

Text registerLine(Host& host, int number) {
    // Number 0 stands for no single register and is not looked up.
    return number == 0 ? Text() : "Ewidencja: " + host.EWIDENCJE.pelenNumer(number).trimmed();
}

}  // namespace selvane::vat
