#include "fixedassets/registers/description.h"

namespace selvane::fixedassets {
namespace {

constexpr Wrapping wrapping{.step = 30};

struct LetteredLine {
    const char* letter;
    Field<Text> field;
    const char* meaning;
};

constexpr LetteredLine letteredLines[]{
    {"A. ", OPIS, "Charakterystyka"},        {"B. ", NAZWA_SKR, "Dostawca"},
    {"C. ", MIEJSCE, "Miejsce użytkowania"}, {"D. ", TYP, "Typ"},
    {"E. ", NR_FABR, "Numer fabryczny"},
};

std::vector<Text> describe(const Record& asset) {
    std::vector<Text> lines{asset[NAZWA].trimmed()};
    for (const LetteredLine& line : letteredLines) {
        const Text value = asset[line.field];
        if (!value.blank()) lines.push_back(line.letter + value.trimmed());
    }
    return lines;
}

}  // namespace

Cell DescriptionColumn::cell(const Canvas& canvas, const Record& asset) const {
    std::vector<Text> lines = describe(asset);
    double height = 5;
    for (const Text& line : lines) height += canvas.wrappedHeight({from, 0, to - from, 35}, line, wrapping);
    return drawnCell(height, [lines = std::move(lines)](const Canvas& sheet, TextBox box) {
        for (const Text& line : lines) box.y -= sheet.wrapped(box, line, wrapping);
    });
}

void DescriptionColumn::printCaption(const Page& page) const {
    page.greyBox({from, page.y - 60}, {to, page.y});
    page.text({from, page.y - 30, to - from, 31}, "Nazwa środka trwałego lub", centred);
    page.text({from, page.y - 60, to - from, 31}, "wartości niematerialnej i prawnej", centred);

    page.greyBox({from, page.y - 150}, {to, page.y - 60});
    int key = 0;
    for (const LetteredLine& line : letteredLines) {
        const int depth = 90 + 30 * (key / 2);
        page.text({key % 2 == 0 ? from + 10 : secondKeyX, page.y - depth, keyWidth, 31},
                  Text(line.letter) + line.meaning);
        ++key;
    }
}

}  // namespace selvane::fixedassets
