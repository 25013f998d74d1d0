#pragma once

#include "layout/list_window.h"

// The warehouse's reports: sales classes, turnover, quantities, sales with their profit, slow-moving goods and
// purchases.
namespace selvane {

/// The classification of sales by value, as the host has worked it out, item by item.
void DRUKUJMRAPORTABC(Host& host, const ListWindow& window);

/// One class of that classification.
struct ClassSums {
    Text name;
    double items = 0;
    double itemsShare = 0;  ///< In percent.
    double value = 0;
    double valueShare = 0;  ///< In percent.
};
/// The host's rows of the classes, at least three of five elements each; rows after the third are not read.
std::vector<ClassSums> readClassSums(const Input& rows);
/// The sums of the three classes, on one page.
void DRUKUJMRAPORTABCSUMY(Host& host, const std::vector<ClassSums>& classes, const ListWindow& window);

/// A goods item by its key in `TOWAR`.
struct GoodsKey {
    Text warehouse;
    Text index;
};

/// Whose turnover a listing shows. The host gives one of the two; given both or neither, columns overprint.
struct TurnoverSubject {
    std::optional<Text> contractor;  ///< A short name.
    std::optional<GoodsKey> goods;

    /// A contractor is a text, a goods item an array of warehouse and index; anything else stands for none.
    static TurnoverSubject read(const Input& contractor, const Input& goods);
};

/// The document lines of a contractor or of a goods item.
void DRUKUJMRAPORTOK(Host& host, const ListWindow& window, const TurnoverSubject& subject);
/// The same, summed by goods item or by contractor, from the window's `WorkSpaceS`.
void DRUKUJMRAPORTOKS(Host& host, const ListWindow& window, const TurnoverSubject& subject);
/// The year's turnover with each contractor, by document symbol and currency.
void DRUKUJMRAPORTPOK(Host& host, const ListWindow& window);
/// The stock of each goods item over all warehouses.
void DRUKUJMRAPORTM(Host& host, const ListWindow& window);

/// The range of document dates of a report; either end may be open.
struct DocumentDates {
    std::optional<Date> from;
    std::optional<Date> to;

    /// From the host's array of two dates and its array of two logicals that say which are set.
    static DocumentDates read(const Input& dates, const Input& set);
};
/// The quantities of goods turned over in a range of document dates, under a second title line.
void DRUKUJMRAPORTOP(Host& host, const ListWindow& window, const DocumentDates& dates, const Text& subtitle);

/// The sales with their cost, profit, markup and margin, in unit or in total values.
void DRUKUJMRAPORTS(Host& host, const ListWindow& window);
/// The goods of the current warehouse by the age of their purchases, with what of them sells slowly.
void DRUKUJMRAPORTTT(Host& host, const ListWindow& window);
/// The purchased goods lines.
void DRUKUJMRAPORTZ(Host& host, const ListWindow& window);

}  // namespace selvane
