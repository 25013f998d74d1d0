#pragma once

#include "fixedassets/cells.h"
#include "fixedassets/registers/description.h"
#include "fixedassets/registers/registers.h"
#include "fixedassets/table_head.h"
#include "layout/ruled_list.h"

// What the wide registers share: the head, the rows and the running totals.
namespace selvane::fixedassets {

/// The "R A Z E M" row under every page.
struct TotalsRow {
    double gapAbove = 0;
    double labelWidth = 250;
    bool wholeOnBothSheets = false;
};

/// Which height must fit, with a clearance, for a row to stay on its page.
enum class RoomFor { Description, Row };

struct Register {
    Text title;  ///< The year follows it.
    /// With it the register has a page header of its own, whose page number ends with it.
    std::optional<Text> pageSuffix;
    Text criteriaCaption = "Kryterium:";
    Grid grid;
    DescriptionColumn description;
    UnitRow units;

    std::vector<Cell> (*cells)(const Canvas& canvas, const Record& asset, int number) = nullptr;
    double threshold = 0;
    RoomFor roomFor = RoomFor::Description;
    /// A page that a row does not fit on is ruled down to the bottom of the field.
    bool rulesFillPage = false;
    /// Without assets it prints a row from the empty record, and not nothing.
    bool blankRowWhenEmpty = false;
    std::optional<TotalsRow> totals;
};

/// The grid of a register, given the depths of its captions of one, two and three lines.
Grid registerGrid(std::vector<std::vector<double>> captionDepths, double leastRowHeight, std::vector<Column> columns);

void printRegisterHead(Page& page, const Register& layout, const std::vector<Text>& criteria,
                       PageLine line = PageLine::Printed);

/// The parts of a register's list, for one that goes on after its rows. They refer to their arguments.
PageFrame registerFrame(const Register& layout, const std::vector<Text>& criteria);
RowSource registerRows(const Page& page, const Register& layout, const Area& assets);
ListLayout registerList(const Register& layout, const Area& assets);

/// All pages of a register, from the top of the present one.
void printRegister(Page& page, const Register& layout, const ListWindow& window, const std::vector<Text>& criteria);

}  // namespace selvane::fixedassets
