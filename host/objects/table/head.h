#pragma once

#include "host/objects/pen.h"
#include "host/objects/table/columns.h"

namespace selvane::standin {

/// The captions of a table, broken into lines for one width and text height.
class HeadLayout {
public:
    HeadLayout(const Pen& pen, const TableColumns& columns, int headRows, Span span, double textHeight);

    double height() const { return textHeight_ * static_cast<double>(upperLines_ + lowerLines_); }
    void draw(double top) const;

private:
    enum class Tier { Upper, Lower, Both };

    struct Caption {
        Span span;
        Tier tier = Tier::Both;
        Lines lines;
    };

    void add(const TableColumn& cell, Span span, Tier tier);
    std::size_t mostLines(Tier tier) const;

    const Pen& pen_;
    double textHeight_;
    std::vector<Caption> captions_;
    std::size_t upperLines_ = 0;
    std::size_t lowerLines_ = 0;
};

}  // namespace selvane::standin
