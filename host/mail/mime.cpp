#include "host/mail/mime.h"

#include <gmime/gmime.h>

#include <algorithm>

#include "host/output/owned.h"
#include "host/output/safe_text.h"
#include "host/session/excerpt.h"
#include "platform/error.h"

namespace selvane::standin {
namespace {

template <class T>
using Counted = Owned<T, g_object_unref>;

constexpr const char* charset = "utf-8";

void startGMimeOnce() {
    [[maybe_unused]] static const bool started = (g_mime_init(), true);
}

bool isAddressPart(const Text& part) {
    const auto allowed = [](char c) {
        return g_ascii_isgraph(c) && std::string_view(R"(()<>[]:;,\")").find(c) == std::string_view::npos;
    };
    return !part.empty() && std::all_of(part.bytes().begin(), part.bytes().end(), allowed);
}

Error notAnAddress(const Text& text) {
    return Error("\"" + excerpt(text.utf8()) + "\" is not an e-mail address");
}

/// An address also goes into SMTP commands, where nothing can be escaped.
std::string plainAddress(const Text& text) {
    const Text address = oneLine(text);
    const std::vector<Text> parts = address.split("@");
    if (parts.size() != 2 || !isAddressPart(parts[0]) || !isAddressPart(parts[1])) throw notAnAddress(text);
    return address.bytes();
}

std::vector<std::string> plainAddresses(const Text& list) {
    std::vector<std::string> addresses;
    for (const Text& entry : list.replaced(";", ",").split(",")) {
        if (!entry.blank()) addresses.push_back(plainAddress(entry));
    }
    if (addresses.empty()) throw notAnAddress(list);
    return addresses;
}

Text withSignature(const Text& text, const MailAccount& account) {
    return text.replaced("%podpis%", account.signature);
}

/// The application ends a line with CR LF or with CR alone.
Text withLineFeeds(const Text& body) {
    return withoutControls(body.replaced("\r\n", "\n").replaced("\r", "\n"), "\n\t");
}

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
    g_mime_part_set_content_encoding(part.get(), GMIME_CONTENT_ENCODING_QUOTEDPRINTABLE);
    return part;
}

Counted<GMimePart> pdfPart(const Text& name, std::string_view pdf) {
    auto part = partOf("application", "pdf", pdf);
    g_mime_part_set_filename(part.get(), (fileStem(name) + ".pdf").utf8().c_str());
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
    return Owned<char, g_free>(g_mime_object_to_string(GMIME_OBJECT(mail), format.get())).get();
}

}  // namespace

MimeMessage composeMime(const MailAccount& account, const MailMessage& message, std::string_view pdf) {
    MimeMessage mime{.sender = plainAddress(account.address), .recipients = plainAddresses(message.address)};

    startGMimeOnce();
    const Counted<GMimeMessage> owner(g_mime_message_new(/*pretty_headers=*/TRUE));
    GMimeMessage* mail = owner.get();
    addMailbox(mail, GMIME_ADDRESS_TYPE_FROM, account.name, mime.sender);
    for (const auto& address : mime.recipients) addMailbox(mail, GMIME_ADDRESS_TYPE_TO, message.recipientName, address);
    g_mime_message_set_subject(mail, oneLine(withSignature(message.subject, account)).utf8().c_str(), charset);
    stamp(mail, mime.sender);
    setParts(mail, textPart(withSignature(message.body, account)), pdfPart(message.fileName, pdf));

    mime.bytes = bytesOf(mail);
    return mime;
}

}  // namespace selvane::standin
