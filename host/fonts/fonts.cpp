#include "host/fonts/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "host/bytes/file_reads.h"
#include "host/fonts/font_tables.h"
#include "platform/error.h"

namespace selvane::standin {
namespace {

template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

const char* styleName(Face face) {
    constexpr std::array names{"Regular", "Bold", "Italic", "Bold Italic"};
    return names.at(static_cast<std::size_t>(face));
}

const FcChar8* fontconfigText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

/// The file of the fonts `found` that comes first in the order of their paths; empty where there is none.
std::string firstFile(const FcFontSet* found) {
    std::string chosen;
    for (int i = 0; found != nullptr && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        const std::string path = reinterpret_cast<const char*>(file);
        if (chosen.empty() || path < chosen) chosen = path;
    }
    return chosen;
}

/// Lists the installed fonts rather than asking for the best match, which would always find something.
/// Of several copies it takes the same one every time.
std::string findFile(const std::string& family, const char* style) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, fontconfigText(family.c_str()));
    FcPatternAddString(wanted.get(), FC_STYLE, fontconfigText(style));
    const Owned<FcObjectSet, FcObjectSetDestroy> properties(FcObjectSetBuild(FC_FILE, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, wanted.get(), properties.get()));
    const std::string chosen = firstFile(found.get());
    if (chosen.empty()) throw Error("the font " + family + " " + style + " is not installed");
    return chosen;
}

char32_t printedCharacter(char byte) {
    constexpr char32_t erase = 0x7F;
    const char32_t character = codePoint(byte);
    return character < U' ' || character == erase ? U' ' : character;
}

/// The box of the outline's points, unhinted: the curves stay within the points that shape them. Nothing when the
/// outline cannot be read, which FreeType would draw as nothing at all, and a PDF reader as it pleases.
std::optional<FontFace::Box> boxOf(FT_Face file, unsigned glyph) {
    if (FT_Load_Glyph(file, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
    const FT_Glyph_Metrics& metrics = file->glyph->metrics;
    const double em = file->units_per_EM;
    return FontFace::Box{.left = static_cast<double>(metrics.horiBearingX) / em,
                         .bottom = static_cast<double>(metrics.horiBearingY - metrics.height) / em,
                         .right = static_cast<double>(metrics.horiBearingX + metrics.width) / em,
                         .top = static_cast<double>(metrics.horiBearingY) / em};
}

/// What every printout relies on: a glyph for each digit and each letter of the Polish alphabet, and for Q, V and X,
/// which names and codes hold.
constexpr std::string_view mustBeDrawn =
    "0123456789AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻaąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";

/// The character as it is printed: a control character is a blank.
std::string quoted(char byte) {
    const char shown = printedCharacter(byte) == U' ' ? ' ' : byte;
    return '"' + Text::fromBytes(std::string(1, shown)).utf8() + '"';
}

/// A blank draws nothing; every other character that the face has a glyph for draws something.
bool isBlank(char byte) {
    constexpr char32_t noBreakSpace = 0xA0;
    const char32_t character = printedCharacter(byte);
    return character == U' ' || character == noBreakSpace;
}

/// A soft hyphen shows only where a line is broken at it: a face may draw it as a hyphen, or as nothing at all.
bool mayDrawNothing(char byte) {
    constexpr char32_t softHyphen = 0xAD;
    return printedCharacter(byte) == softHyphen;
}

/// Where the outlines are: a glyph damaged there, or placed elsewhere by the loca table, reads as nothing, or fails to
/// read.
std::string outlineTables(FT_Face file) {
    FT_ULong length = 0;
    const bool trueType = FT_Load_Sfnt_Table(file, FT_MAKE_TAG('g', 'l', 'y', 'f'), 0, nullptr, &length) == 0;
    return trueType ? "its loca and glyf tables" : "its CFF table";
}

/// A glyph of the face, as a character draws: a character that is not in the face is drawn as the box of a missing
/// glyph.
void checkOutline(FT_Face file, const FontFace& face, char byte) {
    if (isBlank(byte) && !face.box(byte).empty()) {
        throw Error("the blank " + quoted(byte) + " has an outline in " + outlineTables(file));
    }
    if (!isBlank(byte) && !mayDrawNothing(byte) && face.box(byte).empty()) {
        throw Error(quoted(byte) + " has no outline in " + outlineTables(file));
    }
}

/// Each glyph as it is drawn: its outline read, nothing for a blank, and something for every other character but the
/// soft hyphen. A copy whose outlines are overwritten, or whose loca table points them elsewhere, would print its texts
/// blank, or boxes for its spaces, whatever the output.
void checkOutlines(FT_Face file, const FontFace& face, const std::array<bool, 256>& unreadable) {
    for (std::size_t index = 0; index < face.glyphs.size(); ++index) {
        const auto byte = static_cast<char>(index);
        if (unreadable[index]) {
            throw Error("the outline of " + quoted(byte) + " in " + outlineTables(file) + " cannot be read");
        }
        if (face.glyph(byte) != 0) checkOutline(file, face, byte);
    }
}

/// The advance of `glyph` in the units of the file, checked against the widest that the face names, so that no text
/// is piled up at the left edge nor runs off the page.
FT_Fixed advanceOf(FT_Face file, unsigned glyph, char byte) {
    const auto widest = static_cast<FT_Fixed>(file->max_advance_width);
    FT_Fixed advance = 0;
    if (FT_Get_Advance(file, glyph, FT_LOAD_NO_SCALE, &advance) != 0) {
        throw Error("its hmtx table has no advance for " + quoted(byte));
    }
    if (advance < 0 || advance > widest) {
        throw Error("its hmtx table gives " + quoted(byte) + " an advance of " + std::to_string(advance) +
                    " units, beyond the widest of " + std::to_string(widest) + " that its hhea table names");
    }
    return advance;
}

/// How far the glyphs reach beyond their advances, with a glyph of the box `box` and the advance `advance`.
FontFace::Box reachWith(const FontFace::Box& reach, const FontFace::Box& box, double advance) {
    return {.left = std::min(reach.left, box.left),
            .bottom = std::min(reach.bottom, box.bottom),
            .right = std::max(reach.right, box.right - advance),
            .top = std::max(reach.top, box.top)};
}

/// The glyph, the advance and the box of the character `byte`; false where its outline cannot be read.
bool readGlyph(FT_Face file, FontFace& face, std::size_t byte) {
    face.glyphs[byte] = FT_Get_Char_Index(file, printedCharacter(static_cast<char>(byte)));
    const FT_Fixed advance = advanceOf(file, face.glyphs[byte], static_cast<char>(byte));
    face.advances[byte] = static_cast<double>(advance) / file->units_per_EM;
    const std::optional<FontFace::Box> box = boxOf(file, face.glyphs[byte]);
    if (!box) return false;
    face.boxes[byte] = *box;
    if (!box->empty()) face.reach = reachWith(face.reach, *box, face.advances[byte]);
    return true;
}

void checkMustBeDrawn(FT_Face file, const FontFace& face) {
    const Text drawn(mustBeDrawn.data());
    for (const char byte : drawn.bytes()) {
        if (face.glyph(byte) == 0) {
            throw Error("it has no glyph for " + quoted(byte) + " among the " + std::to_string(file->num_glyphs) +
                        " that its maxp table names");
        }
        if (face.advance(byte) == 0) throw Error("its hmtx table gives " + quoted(byte) + " no advance");
    }
}

void readTables(FT_Face file, FontFace& face) {
    std::array<bool, 256> unreadable{};
    for (std::size_t byte = 0; byte < face.glyphs.size(); ++byte) unreadable[byte] = !readGlyph(file, face, byte);
    checkMustBeDrawn(file, face);
    checkOutlines(file, face, unreadable);
}

using FreeType = Owned<FT_LibraryRec_, FT_Done_FreeType>;

FreeType startFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("FreeType cannot be started");
    return FreeType(library);
}

/// A file cut short since it was listed is told by the check of its tables.
WholeFile readBytes(const std::string& path) {
    try {
        return WholeFile(path);
    } catch (const UnreadableFile&) {
        throw Error("font " + path + ": cannot be read");
    }
}

/// A font file read, checked and opened: the face goes with its library, and both with the bytes.
class FaceFile {
public:
    explicit FaceFile(std::string path) : path_(std::move(path)), contents_(readBytes(path_)) {
        whenDamaged([&] {
            const std::string_view bytes = contents_.bytes();
            checkFontTables(bytes);
            const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
            if (FT_New_Memory_Face(library_.get(), data, static_cast<FT_Long>(bytes.size()), 0, &face_) != 0 ||
                !FT_IS_SCALABLE(face_)) {
                throw Error("FreeType cannot read it");
            }
        });
    }

    /// The family and the style as the file names them; empty where it names none.
    std::string family() const { return face_->family_name != nullptr ? face_->family_name : ""; }
    std::string style() const { return face_->style_name != nullptr ? face_->style_name : ""; }

    FontFace read() const {
        FontFace face{.path = path_};
        whenDamaged([&] { readTables(face_, face); });
        return face;
    }

private:
    template <class Check>
    void whenDamaged(const Check& check) const {
        try {
            check();
        } catch (const Error& error) {
            throw Error("font " + path_ + ": damaged: " + error.what());
        }
    }

    std::string path_;
    WholeFile contents_;
    FreeType library_ = startFreeType();
    FT_Face face_ = nullptr;
};

/// A font file as it was read and checked: the face as the file names it, and its tables, unnamed, or why they
/// cannot be read, which only the face that is asked for tells.
struct CheckedFile {
    std::string family;
    std::string style;
    std::optional<FontFace> tables;
    std::string damage;
};

CheckedFile readAndCheck(const std::string& path) {
    const FaceFile file(path);
    CheckedFile checked{.family = file.family(), .style = file.style()};
    try {
        checked.tables = file.read();
    } catch (const Error& error) {
        checked.damage = error.what();
    }
    return checked;
}

/// A font file is read and checked once in a process, however many `Fonts` ask for it: the printer's and each
/// output's. A file changed later is not read again, so that what is measured and what is written always agree.
/// A file that cannot be opened as a font is not kept, and is refused again each time.
const CheckedFile& checkedFile(const std::string& path) {
    static std::mutex guard;
    static std::map<std::string, const CheckedFile, std::less<>> files;
    const std::lock_guard lock(guard);
    auto found = files.find(path);
    if (found == files.end()) found = files.emplace(path, readAndCheck(path)).first;
    return found->second;
}

FontFace load(const std::string& path, std::string name) {
    const CheckedFile& file = checkedFile(path);
    if (!file.tables) throw Error(file.damage);
    FontFace face = *file.tables;
    face.name = std::move(name);
    return face;
}

std::string withoutBlanks(std::string name) {
    std::erase(name, ' ');
    return name;
}

/// Where Debian's fonts-liberation installs a face: "Liberation Sans", "Bold Italic" is LiberationSans-BoldItalic.ttf.
std::string debianPath(const std::string& family, const char* style) {
    return "/usr/share/fonts/truetype/liberation/" + withoutBlanks(family) + "-" + withoutBlanks(style) + ".ttf";
}

/// The variable `name` of the environment; null where it is not set.
const char* environment(const char* name) {
    // NOLINTNEXTLINE(concurrency-mt-unsafe): nothing in the program changes its environment.
    return std::getenv(name);
}

/// A folder of the user's, as the XDG variable names it or under the home folder; nothing when neither is set.
/// Fontconfig takes a blank variable for the current folder, not for the home's.
std::optional<std::filesystem::path> userFolder(const char* variable, const char* underHome, const char* within) {
    const char* set = environment(variable);
    if (set != nullptr) return std::filesystem::path(set) / within;
    const char* home = environment("HOME");
    if (home == nullptr || *home == '\0') return std::nullopt;
    return std::filesystem::path(home) / underHome / within;
}

/// The folders within those that XDG_DATA_DIRS lists, in which Fontconfig looks for fonts too; a blank entry is the
/// current folder. Unset, it lists the machine's and the system's folders, which are looked at anyway.
std::vector<std::filesystem::path> listedDataFolders(const char* within) {
    std::vector<std::filesystem::path> folders;
    const char* listed = environment("XDG_DATA_DIRS");
    if (listed == nullptr) return folders;
    std::string_view rest(listed);
    for (;;) {
        const std::size_t end = rest.find(':');
        folders.push_back(std::filesystem::path(rest.substr(0, end)) / within);
        if (end == std::string_view::npos) return folders;
        rest.remove_prefix(end + 1);
    }
}

/// Whether the environment names a configuration or a root of Fontconfig's own.
bool fontconfigIsSetUp() {
    for (const char* variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
        if (environment(variable) != nullptr) return true;
    }
    return false;
}

/// Those that Fontconfig reads but the system's folder of fonts; nothing for a user's folder without a home.
std::vector<std::optional<std::filesystem::path>> otherFontPlaces() {
    namespace fs = std::filesystem;
    const fs::path systemFolder = "/usr/share/fonts";
    std::vector<std::optional<fs::path>> places{fs::path("/usr/local/share/fonts"), fs::path("/etc/fonts/local.conf"),
                                                userFolder("XDG_DATA_HOME", ".local/share", "fonts"),
                                                userFolder("XDG_CONFIG_HOME", ".config", "fontconfig")};
    if (const char* home = environment("HOME"); home != nullptr && *home != '\0') {
        for (const char* place : {".fonts", ".fonts.conf", ".fonts.conf.d"})
            places.emplace_back(fs::path(home) / place);
    }
    for (const fs::path& folder : listedDataFolders("fonts")) {
        if (folder.lexically_normal() != systemFolder) places.emplace_back(folder);
    }
    return places;
}

/// A file, or a folder that is not empty.
bool holdsAnything(const std::optional<std::filesystem::path>& place) {
    namespace fs = std::filesystem;
    std::error_code missing;
    if (!place || !fs::exists(*place, missing)) return false;
    return !fs::is_directory(*place, missing) || fs::directory_iterator(*place, missing) != fs::directory_iterator();
}

/// Fontconfig, as Debian sets it up, reads the system's folder of fonts and a few others, of the machine's and of the
/// user's, whose copies of a face come first by their paths, and the user's configuration, which may name more.
/// Where any of those holds anything at all, it is left to Fontconfig to choose.
bool fontconfigReadsOnlyTheSystemsFolder() {
    return !fontconfigIsSetUp() && std::ranges::none_of(otherFontPlaces(), holdsAnything);
}

/// Debian's copy of the face, read without Fontconfig, whose start costs more than all the rest of a short run's
/// set-up. Empty when the file is not there or names another face, which Fontconfig is then left to find.
std::optional<FontFace> debianFace(const std::string& family, const char* style) {
    const std::string path = debianPath(family, style);
    std::error_code missing;
    if (!std::filesystem::is_regular_file(path, missing)) return std::nullopt;
    const CheckedFile& file = checkedFile(path);
    if (file.family.empty() || file.family != family || file.style != style) return std::nullopt;
    return load(path, family + " " + style);
}

}  // namespace

double FontFace::width(std::string_view codePage852) const {
    double sum = 0;
    for (const char byte : codePage852) sum += advance(byte);
    return sum;
}

const FontFace& Fonts::face(Face face) {
    std::optional<FontFace>& loaded = faces_.at(static_cast<std::size_t>(face));
    if (loaded) return *loaded;
    const char* style = styleName(face);
    if (lookup_ == FontLookup::DebianFirst) {
        if (!onlySystemFolder_) onlySystemFolder_ = fontconfigReadsOnlyTheSystemsFolder();
        if (*onlySystemFolder_) loaded = debianFace(family_, style);
    }
    if (!loaded) loaded = load(findFile(family_, style), family_ + " " + style);
    return *loaded;
}

}  // namespace selvane::standin
