#pragma once

#include "fixedassets/forms/forms.h"
#include "layout/canvas.h"

// A form is a title box and the company's stamp over framed bands, each of them a table of texts and rules.
// A depth is measured downwards from the top of its band.
namespace selvane::fixedassets {

inline constexpr double formLeft = 200;
inline constexpr double formRight = 1900;
inline constexpr double formTextHeight = 50;

inline constexpr TextStyle boldCentred{.align = Align::Centre, .bold = true};

struct FormText {
    double x = 0;
    double depth = 0;  ///< Of the lower edge.
    double width = 0;
    Text text;
    TextStyle style;
    double height = formTextHeight;
};

/// A bold caption at the left of one box, and its value at the right. The caption gives way to a long value.
struct FormPair {
    double x = 0;
    double depth = 0;
    double width = 0;
    Text caption;
    Text value;
};

/// Its ends have a depth for their y.
struct FormRule {
    Point from;
    Point to;
};

constexpr FormRule across(double depth, double fromX = formLeft, double toX = formRight) {
    return {{fromX, depth}, {toX, depth}};
}
constexpr FormRule upright(double x, double fromDepth, double toDepth) {
    return {{x, fromDepth}, {x, toDepth}};
}

struct Band {
    double height = 0;
    std::vector<FormRule> rules;
    std::vector<FormText> texts;
    std::vector<FormPair> pairs;
};

/// Bands in a box, with a rule between each two.
using Frame = std::vector<Band>;

struct Form {
    Text code;
    Text title;
    double titleWidth = 600;
    std::vector<Frame> frames;
};

void printForm(Host& host, const AssetDocument& document, const Form& form);

/// `frame`, followed by the bands of the posting order if the company wants one on its forms.
Frame withPostingOrder(Host& host, Frame frame, const Frame& postingOrder);

/// Both give an empty text for an absent value.
Text dateText(std::optional<Date> date);
Text amountText(Host& host, std::optional<double> amount);

}  // namespace selvane::fixedassets
