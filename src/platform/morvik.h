#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime.h"

// Of the library's boundary, and so exported from it; everything else in it is hidden.
#pragma GCC visibility push(default)

// Morvik, the core library.
namespace selvane {

class WindowKit;  // "platform/window_kit.h"

enum class SENDMAILREZULTATWYSYLKI { Wyslany = 1, Blad, NieskonfigurowaneKontoPocztowe, BrakAdresuEMail, Przerwany };
enum class SENDMAILSTANDOKUMENTU { DoWysylki = 1, Wyslany, Niepowodzenie, BrakAdresuEMail };

/// Replaces placeholders such as "%numer%". Keys are case-sensitive, and unknown ones stay in the text.
/// Of several values for one key the last that is not empty wins. A value is never searched for further keys.
class ZAMIENZMIENNE : public Object {
public:
    virtual void Zmieniaj(const Text& key, const Text& value) = 0;
    /// A value that is worked out only when a text holds its key.
    virtual void Zmieniaj(const Text& key, std::function<Text()> value) = 0;
    /// Makes `key` a second name of `otherKey`.
    virtual void alias(const Text& key, const Text& otherKey) = 0;
    virtual Text ZmienTekst(const Text& text) = 0;
};

/// An element of an XML document, or the document itself. Names are matched with their prefix, as written.
class XmlNode : public Object {
public:
    /// The first element of that name at any depth below this one; null when there is none.
    virtual std::shared_ptr<XmlNode> findSingleNode(const Text& name) = 0;
    /// The same among the direct children.
    virtual std::shared_ptr<XmlNode> getChild(const Text& name) = 0;
    /// The element's content.
    virtual Text inner() = 0;
};

class CoreServices {
public:
    virtual ~CoreServices() = default;

    virtual std::shared_ptr<ZAMIENZMIENNE> newReplacer() = 0;
    /// `XMLDOCUMENT`: parses the bytes of a UTF-8 document, whose texts then come in code page 852. The document is
    /// outside input: no entity is fetched, and one that cannot be parsed has no elements.
    virtual std::shared_ptr<XmlNode> loadXml(const std::string& utf8) = 0;
    /// `PLIK`: the text of a file; "" when it is missing.
    virtual Text wczytaj(const Text& path) = 0;
    /// `SENDMAIL`: the signature of the mail account; nothing when there is no account.
    virtual std::optional<Text> mailSignature() = 0;
    /// `POLETYPUTRANSAKCJI`: the name of a transaction type in a VAT register, by default that of sales.
    virtual Text typTransakcji(int type, int vatRegister = 1) = 0;
    /// The type numbers of the two kinds of distance sale: within the Union, and of imported goods.
    virtual int wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc() = 0;
    virtual int sprzedazNaOdlegloscTowarowImportowanych() = 0;
    /// `POLEREJESTRU`: the name of a VAT register, or the common name of several.
    virtual Text registerName(const std::vector<int>& vatRegisters) = 0;
};

enum class Logo { Top, Bottom };

/// The company's two logos. A box is its lower-left corner and its size on the paper, in 0.1 mm.
class WyborLoga {
public:
    virtual ~WyborLoga() = default;

    /// The size that the logo takes when fitted into a box, in that box's units; 0 × 0 when there is no logo.
    virtual Size drukujRozmiar(Surface& surface, Point corner, Size box, Logo logo = Logo::Top) = 0;
    virtual void drukuj(Surface& surface, Point corner, Size box, Logo logo = Logo::Top) = 0;
};

struct Morvik {
    CoreServices& core;
    WyborLoga& WYBORLOGA;
    WindowKit& windows;
};

}  // namespace selvane

#pragma GCC visibility pop
