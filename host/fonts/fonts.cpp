#include "host/fonts/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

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

/// Lists the installed fonts rather than asking for the best match, which would always find something.
/// Of several copies it takes the same one every time.
std::string findFile(const std::string& family, const char* style) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, fontconfigText(family.c_str()));
    FcPatternAddString(wanted.get(), FC_STYLE, fontconfigText(style));
    const Owned<FcObjectSet, FcObjectSetDestroy> properties(FcObjectSetBuild(FC_FILE, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, wanted.get(), properties.get()));

    std::string chosen;
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        const std::string path = reinterpret_cast<const char*>(file);
        if (chosen.empty() || path < chosen) chosen = path;
    }
    if (chosen.empty()) throw Error("the font " + family + " " + style + " is not installed");
    return chosen;
}

char32_t printedCharacter(char byte) {
    constexpr char32_t erase = 0x7F;
    const char32_t character = codePoint(byte);
    return character < U' ' || character == erase ? U' ' : character;
}

/// The box of the outline's points, unhinted: the curves stay within the points that shape them.
FontFace::Box boxOf(FT_Face file, unsigned glyph) {
    if (FT_Load_Glyph(file, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_Glyph_Metrics& metrics = file->glyph->metrics;
    const double em = file->units_per_EM;
    return {.left = static_cast<double>(metrics.horiBearingX) / em,
            .bottom = static_cast<double>(metrics.horiBearingY - metrics.height) / em,
            .right = static_cast<double>(metrics.horiBearingX + metrics.width) / em,
            .top = static_cast<double>(metrics.horiBearingY) / em};
}

void readTables(FT_Face file, FontFace& face) {
    for (std::size_t byte = 0; byte < face.glyphs.size(); ++byte) {
        face.glyphs[byte] = FT_Get_Char_Index(file, printedCharacter(static_cast<char>(byte)));
        FT_Fixed advance = 0;
        if (FT_Get_Advance(file, face.glyphs[byte], FT_LOAD_NO_SCALE, &advance) != 0) {
            throw Error("the face " + face.name + " of the font file " + face.path + " is damaged");
        }
        face.advances[byte] = static_cast<double>(advance) / file->units_per_EM;
        const FontFace::Box box = boxOf(file, face.glyphs[byte]);
        face.boxes[byte] = box;
        if (box.empty()) continue;
        face.reach = {.left = std::min(face.reach.left, box.left),
                      .bottom = std::min(face.reach.bottom, box.bottom),
                      .right = std::max(face.reach.right, box.right - face.advances[byte]),
                      .top = std::max(face.reach.top, box.top)};
    }
}

using FreeType = Owned<FT_LibraryRec_, FT_Done_FreeType>;

FreeType startFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("FreeType cannot be started");
    return FreeType(library);
}

/// Null when the file cannot be read or holds no scalable font. The face goes with its library.
FT_Face openFace(FT_Library library, const std::string& path) {
    FT_Face file = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &file) != 0) return nullptr;
    if (FT_IS_SCALABLE(file)) return file;
    FT_Done_Face(file);
    return nullptr;
}

FontFace load(const std::string& path, const std::string& name) {
    const FreeType library = startFreeType();
    const FT_Face file = openFace(library.get(), path);
    if (file == nullptr) throw Error("the font file " + path + " cannot be read");
    FontFace face{.path = path, .name = name};
    readTables(file, face);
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

/// A folder of the user's, as the XDG variable names it or under the home folder; nothing when neither is set.
/// Fontconfig takes a blank variable for the current folder, not for the home's.
std::optional<std::filesystem::path> userFolder(const char* variable, const char* underHome, const char* within) {
    const char* set = std::getenv(variable);
    if (set != nullptr) return std::filesystem::path(set) / within;
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return std::nullopt;
    return std::filesystem::path(home) / underHome / within;
}

/// The folders within those that XDG_DATA_DIRS lists, in which Fontconfig looks for fonts too; a blank entry is the
/// current folder. Unset, it lists the machine's and the system's folders, which are looked at anyway.
std::vector<std::filesystem::path> listedDataFolders(const char* within) {
    std::vector<std::filesystem::path> folders;
    const char* listed = std::getenv("XDG_DATA_DIRS");
    if (listed == nullptr) return folders;
    std::string_view rest(listed);
    for (;;) {
        const std::size_t end = rest.find(':');
        folders.push_back(std::filesystem::path(rest.substr(0, end)) / within);
        if (end == std::string_view::npos) return folders;
        rest.remove_prefix(end + 1);
    }
}

/// Fontconfig, as Debian sets it up, reads the system's folder of fonts and a few others, of the machine's and of the
/// user's, whose copies of a face come first by their paths, and the user's configuration, which may name more.
/// Where any of those holds anything at all, it is left to Fontconfig to choose.
bool fontconfigReadsOnlyTheSystemsFolder() {
    namespace fs = std::filesystem;
    const fs::path systemFolder = "/usr/share/fonts";
    for (const char* variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
        if (std::getenv(variable) != nullptr) return false;
    }
    std::vector<std::optional<fs::path>> places{fs::path("/usr/local/share/fonts"), fs::path("/etc/fonts/local.conf"),
                                                userFolder("XDG_DATA_HOME", ".local/share", "fonts"),
                                                userFolder("XDG_CONFIG_HOME", ".config", "fontconfig")};
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        for (const char* place : {".fonts", ".fonts.conf", ".fonts.conf.d"})
            places.emplace_back(fs::path(home) / place);
    }
    for (const fs::path& folder : listedDataFolders("fonts")) {
        if (folder.lexically_normal() != systemFolder) places.emplace_back(folder);
    }
    return std::ranges::none_of(places, [](const std::optional<fs::path>& place) {
        std::error_code missing;
        if (!place || !fs::exists(*place, missing)) return false;
        return !fs::is_directory(*place, missing) ||
               fs::directory_iterator(*place, missing) != fs::directory_iterator();
    });
}

/// Debian's copy of the face, read without Fontconfig, whose start costs more than all the rest of a short run's
/// set-up. Empty when the file is not there or names another face, which Fontconfig is then left to find.
std::optional<FontFace> debianFace(const std::string& family, const char* style) {
    const std::string path = debianPath(family, style);
    const FreeType library = startFreeType();
    const FT_Face file = openFace(library.get(), path);
    if (file == nullptr || file->family_name == nullptr || file->style_name == nullptr || family != file->family_name ||
        std::string_view(style) != file->style_name) {
        return std::nullopt;
    }
    FontFace face{.path = path, .name = family + " " + style};
    readTables(file, face);
    return face;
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
