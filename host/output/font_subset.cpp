#include "host/output/font_subset.h"

#include <hb-ot.h>
#include <hb-subset.h>

#include "host/bytes/byte_order.h"
#include "host/delivery/owned.h"
#include "platform/error.h"

namespace selvane::standin::pdf {
namespace {

using Blob = Owned<hb_blob_t, hb_blob_destroy>;
using FontFace = Owned<hb_face_t, hb_face_destroy>;
using Font = Owned<hb_font_t, hb_font_destroy>;
using SubsetInput = Owned<hb_subset_input_t, hb_subset_input_destroy>;

std::string bytesOf(hb_blob_t* blob) {
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    return {data, length};
}

/// Shaping and the names of the glyphs are no use to a PDF, whose texts are placed glyph by glyph.
void dropUnusedTables(hb_subset_input_t* input) {
    hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char* tag : {"GSUB", "GPOS", "GDEF", "kern", "DSIG", "gasp"})
        hb_set_add(dropped, hb_tag_from_string(tag, 4));
}

void keepGlyphs(hb_subset_input_t* input, const std::vector<unsigned>& glyphs) {
    hb_set_t* kept = hb_subset_input_glyph_set(input);
    for (const unsigned glyph : glyphs) hb_set_add(kept, glyph);
}

std::string subsetBytes(hb_face_t* face, const std::vector<unsigned>& glyphs, const std::string& named) {
    const SubsetInput input(hb_subset_input_create_or_fail());
    if (!input) throw Error("cannot cut " + named + ": out of memory");
    keepGlyphs(input.get(), glyphs);
    // The content streams name glyphs by their numbers in the whole face.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_RETAIN_GIDS);
    dropUnusedTables(input.get());
    const FontFace subset(hb_subset_or_fail(face, input.get()));
    if (!subset) throw Error("cannot cut " + named + ": the file is damaged");
    const Blob blob(hb_face_reference_blob(subset.get()));
    return bytesOf(blob.get());
}

std::string postScriptName(hb_face_t* face) {
    std::array<char, 64> name{};
    unsigned length = name.size();
    hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &length, name.data());
    return length > 0 ? std::string(name.data(), length) : "Font";
}

/// The bounds of all glyphs, from the font header: four signed 16-bit numbers at byte 36, in the font's units, each
/// made `perThousand` thousandths of an em.
std::array<double, 4> boxOf(hb_face_t* face, double perThousand) {
    const Blob head(hb_face_reference_table(face, HB_TAG('h', 'e', 'a', 'd')));
    const std::string bytes = bytesOf(head.get());
    std::array<double, 4> box{};
    constexpr std::size_t start = 36;
    if (bytes.size() < start + 8) return box;
    for (std::size_t i = 0; i < box.size(); ++i) box[i] = bigEndian<std::int16_t>(bytes, start + 2 * i) * perThousand;
    return box;
}

double metric(hb_font_t* font, hb_ot_metrics_tag_t tag) {
    hb_position_t position = 0;
    hb_ot_metrics_get_position(font, tag, &position);
    return position;
}

/// What the font descriptor says of the lines of the face, in thousandths of an em.
void addMetrics(FontFile& subset, hb_font_t* font, double perThousand) {
    subset.italicAngle = hb_style_get_value(font, HB_STYLE_TAG_SLANT_ANGLE);
    subset.ascent = metric(font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER) * perThousand;
    subset.descent = metric(font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER) * perThousand;
    subset.capHeight = metric(font, HB_OT_METRICS_TAG_CAP_HEIGHT) * perThousand;
}

}  // namespace

FontFile subsetOf(const std::string& path, const std::string& faceName, const std::vector<unsigned>& glyphs) {
    const std::string named = "the face " + faceName + " of the font file " + path;
    const Blob file(hb_blob_create_from_file_or_fail(path.c_str()));
    if (!file) throw Error(named + " cannot be read");
    const FontFace face(hb_face_create(file.get(), 0));
    const Font font(hb_font_create(face.get()));
    const double perThousand = 1000.0 / hb_face_get_upem(face.get());

    FontFile subset{.bytes = subsetBytes(face.get(), glyphs, named), .postScriptName = postScriptName(face.get())};
    subset.box = boxOf(face.get(), perThousand);
    addMetrics(subset, font.get(), perThousand);
    return subset;
}

}  // namespace selvane::standin::pdf
