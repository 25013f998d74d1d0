/*
 * Turns an account, a message and a PDF into the bytes of one mail, and into the bare addresses
 * that SMTP commands need. composeMime leads: it checks the sender and the recipients first, so
 * that a bad address throws before any GMime object exists, then fills in the headers, adds the
 * text and the PDF, and writes the bytes last. Names, addresses and the subject pass through
 * oneLine on their way to a header. The helpers that build GMime objects each let go of their own
 * reference on return, after the parent object has taken one.
 */
#include "host/mail/mime.h"

#include <gmime/gmime.h>

#include <algorithm>

#include "host/delivery/owned.h"
#include "host/delivery/safe_text.h"
#include "host/session/excerpt.h"
#include "platform/error.h"

namespace selvane::standin {
namespace {

// Drops one reference at the end of its scope, not the object itself: a part that a message has
// taken in lives on.
template <class T>
using Counted = Owned<T, g_object_unref>;

constexpr const char* charset = "utf-8";

// The name may be blank; the address has passed plainAddress.
struct Recipient {
    Text name;
    std::string address;
};

// GMime must be initialised before its other calls. The static runs that once, and the comma gives
// the void call a value to store.
void startGMimeOnce() {
    [[maybe_unused]] static const bool started = (g_mime_init(), true);
}

// Only printable ASCII without the listed characters passes, so a space, a control character or a
// letter such as "ę" is refused, and so are quoted local parts and domains in square brackets.
bool isAddressPart(const Text& part) {
    const auto allowed = [](char c) {
        return g_ascii_isgraph(c) && std::string_view(R"(()<>[]:;,\")").find(c) == std::string_view::npos;
    };
    return !part.empty() && std::all_of(part.bytes().begin(), part.bytes().end(), allowed);
}

Error notAnAddress(const Text& text) {
    return Error("\"" + excerpt(text.trimmed().utf8()) + "\" is not an e-mail address");
}

/// An address also goes into SMTP commands, where nothing can be escaped.
std::string plainAddress(const Text& text) {
    const Text address = oneLine(text);
    const std::vector<Text> parts = address.split("@");
    // Exactly one "@", with something on each side: "jan", "@example.org" and "a@b@c" are all
    // refused.
    if (parts.size() != 2 || !isAddressPart(parts[0]) || !isAddressPart(parts[1])) throw notAnAddress(text);
    return address.bytes();
}

/// The entries of a list, split at commas and semicolons that stand outside quotes and angle brackets.
std::vector<std::string> entriesOf(const std::string& list) {
    // Starts with one empty entry, so that back() is valid from the first character. An empty list
    // or "a;;b" yields empty entries, which recipientsOf skips.
    std::vector<std::string> entries(1);
    bool quoted = false;
    bool bracketed = false;
    for (std::size_t at = 0; at < list.size(); ++at) {
        const char c = list[at];
        if ((c == ',' || c == ';') && !quoted && !bracketed) {
            entries.emplace_back();
            continue;
        }
        entries.back() += c;
        // The escaped character is taken along unseen, so that \" does not close the quotes. The
        // backslash stays for displayName to remove.
        if (quoted && c == '\\' && at + 1 < list.size()) {
            entries.back() += list[++at];
        } else if (c == '"' && !bracketed) {
            quoted = !quoted;
        } else if (!quoted) {
            // A bracket that never closes draws the rest of the list into its entry, which
            // recipientOf then refuses.
            bracketed = c == '<' || (bracketed && c != '>');
        }
    }
    return entries;
}

/// A name as people write it before an address, with or without quotes.
Text displayName(const Text& written) {
    const std::string name = oneLine(written).bytes();
    // A lone quote both starts and ends the name, hence the check of the length.
    if (name.size() < 2 || !name.starts_with('"') || !name.ends_with('"')) return Text::fromBytes(name);
    std::string unquoted;
    for (std::size_t at = 1; at + 1 < name.size(); ++at) {
        // The bound keeps the closing quote from being taken for an escaped character: "a\"b"
        // gives a"b, while a backslash right before the last quote stays as it is.
        if (name[at] == '\\' && at + 2 < name.size()) ++at;
        unquoted += name[at];
    }
    return Text::fromBytes(unquoted);
}

/// Where the address begins: at the first angle bracket outside the quotes of a name, which may hold one.
std::size_t openingOf(const std::string& written) {
    bool quoted = false;
    for (std::size_t at = 0; at < written.size(); ++at) {
        const char c = written[at];
        if (quoted && c == '\\') {
            ++at;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '<' && !quoted) {
            return at;
        }
    }
    // Also the result for quotes that never close: recipientOf then reads the whole entry as an
    // address, and its quote character has it refused.
    return Text::npos;
}

/// "jan@example.org", "<jan@example.org>", "Jan Gęś <jan@example.org>", or "\"Jan <Biuro>\" <jan@example.org>".
Recipient recipientOf(const Text& entry) {
    const Text written = oneLine(entry);
    const std::size_t opening = openingOf(written.bytes());
    if (opening == Text::npos) return {.address = plainAddress(written)};
    // Also keeps the length below from wrapping around, as it would where "<" is the last
    // character.
    if (!written.endsWith(">")) throw notAnAddress(entry);
    return {.name = displayName(written.left(opening)),
            .address = plainAddress(written.mid(opening + 1, written.size() - opening - 2))};
}

/// A lone address without a name of its own takes the buyer's; in a list each keeps its own name, or has none.
std::vector<Recipient> recipientsOf(const Text& list, const Text& buyer) {
    std::vector<Recipient> recipients;
    for (const std::string& entry : entriesOf(list.bytes())) {
        if (!Text::fromBytes(entry).blank()) recipients.push_back(recipientOf(Text::fromBytes(entry)));
    }
    if (recipients.empty()) throw notAnAddress(list);
    if (recipients.size() == 1 && recipients[0].name.blank()) recipients[0].name = buyer;
    return recipients;
}

Text withSignature(const Text& text, const MailAccount& account) {
    return text.replaced("%podpis%", account.signature);
}

/// The application ends a line with CR LF or with CR alone.
Text withLineFeeds(const Text& body) {
    // CR LF goes first: were CR replaced before it, each such line end would become two.
    return withoutControls(body.replaced("\r\n", "\n").replaced("\r", "\n"), "\n\t");
}

// The stream copies the bytes, so the caller's may be a temporary, as in textPart. They are given
// as not yet encoded; the caller then chooses the encoding for the transfer.
Counted<GMimePart> partOf(const char* type, const char* subtype, std::string_view bytes) {
    const Counted<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.data(), bytes.size()));
    const Counted<GMimeDataWrapper> content(
        g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));
    Counted<GMimePart> part(g_mime_part_new_with_type(type, subtype));
    g_mime_part_set_content(part.get(), content.get());
    return part;
}

Counted<GMimePart> textPart(const Text& body) {
    auto part = partOf("text", "plain", withLineFeeds(body).utf8());
    g_mime_object_set_content_type_parameter(GMIME_OBJECT(part.get()), "charset", charset);
    // Keeps the body seven-bit: "ę" goes as =C4=99.
    g_mime_part_set_content_encoding(part.get(), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
    return part;
}

/// In UTF-8 both ways: RFC 2231 for the readers that follow it, and an encoded word in `name` for the older ones,
/// which would otherwise save the file under a name in a code page that they do not know.
void nameAttachment(GMimePart* part, const std::string& name) {
    // Sets both parameters, and makes the disposition where there is none, so it must come before
    // the lookups below.
    g_mime_part_set_filename(part, name.c_str());
    const auto useUtf8 = [](GMimeParamList* parameters, const char* key, GMimeParamEncodingMethod method) {
        GMimeParam* parameter = g_mime_param_list_get_parameter(parameters, key);
        g_mime_param_set_charset(parameter, charset);
        g_mime_param_set_encoding_method(parameter, method);
    };
    useUtf8(g_mime_content_disposition_get_parameters(g_mime_object_get_content_disposition(GMIME_OBJECT(part))),
            "filename", GMIME_PARAM_ENCODING_METHOD_RFC2231);
    useUtf8(g_mime_content_type_get_parameters(g_mime_object_get_content_type(GMIME_OBJECT(part))), "name",
            GMIME_PARAM_ENCODING_METHOD_RFC2047);
}

Counted<GMimePart> pdfPart(const Text& name, std::string_view pdf) {
    auto part = partOf("application", "pdf", pdf);
    nameAttachment(part.get(), (fileStem(name) + ".pdf").utf8());
    // Carries binary bytes in seven-bit lines, at a cost of about a third more in size.
    g_mime_part_set_content_encoding(part.get(), GMIME_CONTENT_ENCODING_BASE64);
    return part;
}

void setParts(GMimeMessage* mail, const Counted<GMimePart>& text, const Counted<GMimePart>& attachment) {
    const Counted<GMimeMultipart> parts(g_mime_multipart_new_with_subtype("mixed"));
    g_mime_multipart_add(parts.get(), GMIME_OBJECT(text.get()));
    g_mime_multipart_add(parts.get(), GMIME_OBJECT(attachment.get()));
    g_mime_message_set_mime_part(mail, GMIME_OBJECT(parts.get()));
}

void addMailbox(GMimeMessage* mail, GMimeAddressType header, const Text& name, const std::string& address) {
    const std::string shownName = oneLine(name.replaced("#", " ")).utf8();
    const Counted<InternetAddress> mailbox(internet_address_mailbox_new(shownName.c_str(), address.c_str()));
    internet_address_set_charset(mailbox.get(), charset);
    // The message owns this list, so it is not wrapped in Counted; the list takes its own
    // reference to the mailbox.
    internet_address_list_add(g_mime_message_get_addresses(mail, header), mailbox.get());
}

void stamp(GMimeMessage* mail, const std::string& sender) {
    const Owned<GDateTime, g_date_time_unref> now(g_date_time_new_now_local());
    g_mime_message_set_date(mail, now.get());
    const std::string domain = sender.substr(sender.find('@') + 1);
    const Owned<char, g_free> id(g_mime_utils_generate_message_id(domain.c_str()));
    g_mime_message_set_message_id(mail, id.get());
}

std::string bytesOf(GMimeMessage* mail) {
    const Owned<GMimeFormatOptions, g_mime_format_options_free> format(g_mime_format_options_new());
    g_mime_format_options_set_newline_format(format.get(), GMIME_NEWLINE_FORMAT_DOS);
    // The string is copied out before the temporary frees GMime's buffer at the end of the
    // statement.
    return Owned<char, g_free>(g_mime_object_to_string(GMIME_OBJECT(mail), format.get())).get();
}

}  // namespace

MimeMessage composeMime(const MailAccount& account, const MailMessage& message, std::string_view pdf) {
    MimeMessage mime{.sender = plainAddress(account.address)};
    const std::vector<Recipient> recipients = recipientsOf(message.address, message.recipientName);

    startGMimeOnce();
    const Counted<GMimeMessage> owner(g_mime_message_new(/*pretty_headers=*/TRUE));
    GMimeMessage* mail = owner.get();
    addMailbox(mail, GMIME_ADDRESS_TYPE_FROM, account.name, mime.sender);
    for (const Recipient& recipient : recipients) {
        addMailbox(mail, GMIME_ADDRESS_TYPE_TO, recipient.name, recipient.address);
        // The same checked address goes into the header and into the list for SMTP, so the two
        // cannot differ.
        mime.recipients.push_back(recipient.address);
    }
    // The signature goes in before oneLine, since one of several lines would otherwise bring line
    // breaks into the header.
    g_mime_message_set_subject(mail, oneLine(withSignature(message.subject, account)).utf8().c_str(), charset);
    stamp(mail, mime.sender);
    setParts(mail, textPart(withSignature(message.body, account)), pdfPart(message.fileName, pdf));

    mime.bytes = bytesOf(mail);
    return mime;
}

}  // namespace selvane::standin
