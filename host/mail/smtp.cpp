#include "host/mail/smtp.h"

#include <curl/curl.h>

#include <array>
#include <cstdlib>

#include "host/output/owned.h"
#include "host/output/safe_text.h"
#include "platform/error.h"

namespace selvane::standin {
namespace {

using Url = Owned<CURLU, curl_url_cleanup>;
using AddressList = Owned<curl_slist, curl_slist_free_all>;

Url urlOf(const SmtpServer& server) {
    Url url(curl_url());
    const auto set = [&](CURLUPart part, const std::string& value) {
        return !value.empty() && curl_url_set(url.get(), part, value.c_str(), 0) == CURLUE_OK;
    };
    if (set(CURLUPART_SCHEME, server.security == SmtpSecurity::Tls ? "smtps" : "smtp") &&
        set(CURLUPART_HOST, server.host) && set(CURLUPART_PORT, std::to_string(server.port))) {
        return url;
    }
    throw Error("\"" + server.host + "\", port " + std::to_string(server.port) + ", is not a server's address");
}

const char* passwordOf(const SmtpServer& server) {
    const char* password = std::getenv(server.passwordVariable.c_str());
    if (password != nullptr) return password;
    throw Error("the password's environment variable \"" + server.passwordVariable + "\" is not set");
}

AddressList listOf(const std::vector<std::string>& addresses) {
    AddressList list;
    for (const std::string& address : addresses) {
        curl_slist* head = curl_slist_append(list.get(), address.c_str());
        if (head == nullptr) throw std::bad_alloc();
        if (!list) list.reset(head);
    }
    return list;
}

std::size_t readMessage(char* buffer, std::size_t size, std::size_t count, void* unsent) {
    auto& rest = *static_cast<std::string_view*>(unsent);
    const std::size_t taken = rest.copy(buffer, size * count);
    rest.remove_prefix(taken);
    return taken;
}

/// Keeps the last reply in which the server refused something: it says more than libcurl's own message.
std::size_t noteRefusal(char* reply, std::size_t size, std::size_t count, void* refusal) {
    const std::string_view line(reply, size * count);
    if (line.starts_with('4') || line.starts_with('5')) *static_cast<std::string*>(refusal) = line;
    return line.size();
}

/// One connection, for one message.
class Delivery {
public:
    Delivery(const SmtpServer& server, const MimeMessage& message)
        : server_(server), url_(urlOf(server)), recipients_(listOf(message.recipients)), unsent_(message.bytes) {
        reachServer();
        if (server.security != SmtpSecurity::None) requireVerifiedTls();
        if (!server.user.empty()) logIn();
        offerMessageFrom(message.sender);
    }

    void perform() {
        const CURLcode result = curl_easy_perform(curl_.get());
        if (result != CURLE_OK) throw Error(server_.host + ':' + std::to_string(server_.port) + ": " + reason(result));
    }

private:
    template <class T>
    void set(CURLoption option, T value) {
        const CURLcode result = curl_easy_setopt(curl_.get(), option, value);
        if (result != CURLE_OK) throw Error(std::string("libcurl: ") + curl_easy_strerror(result));
    }

    void reachServer() {
        set(CURLOPT_CURLU, url_.get());
        set(CURLOPT_PROXY, "");  // A proxy in the environment is meant for the web.
        set(CURLOPT_TIMEOUT, static_cast<long>(server_.timeout.count()));
        // The wait for the answer to QUIT heeds only this limit.
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(server_.timeout.count()));
        set(CURLOPT_ERRORBUFFER, failure_.data());
        set(CURLOPT_HEADERFUNCTION, noteRefusal);
        set(CURLOPT_HEADERDATA, &refusal_);
    }

    void requireVerifiedTls() {
        set(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (server_.caFile.empty()) return;
        set(CURLOPT_CAINFO, server_.caFile.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    void logIn() {
        if (server_.security == SmtpSecurity::None) {
            throw Error(server_.host + ':' + std::to_string(server_.port) + ": a password is sent only over TLS");
        }
        set(CURLOPT_USERNAME, server_.user.c_str());
        set(CURLOPT_PASSWORD, passwordOf(server_));
    }

    void offerMessageFrom(const std::string& sender) {
        set(CURLOPT_MAIL_FROM, sender.c_str());
        set(CURLOPT_MAIL_RCPT, recipients_.get());
        set(CURLOPT_UPLOAD, 1L);
        set(CURLOPT_READFUNCTION, readMessage);
        set(CURLOPT_READDATA, &unsent_);
    }

    std::string reason(CURLcode result) const {
        std::string text = failure_.front() != '\0' ? failure_.data() : curl_easy_strerror(result);
        if (!refusal_.empty()) text += "; the server said: " + refusal_;
        return oneLine(Text::fromUtf8Lossy(text)).utf8();
    }

    const SmtpServer& server_;
    Url url_;
    AddressList recipients_;
    std::string_view unsent_;
    std::array<char, CURL_ERROR_SIZE> failure_{};
    std::string refusal_;
    Owned<CURL, curl_easy_cleanup> curl_{curl_easy_init()};  ///< Last: it uses the others until it has said goodbye.
};

}  // namespace

void sendBySmtp(const SmtpServer& server, const MimeMessage& message) {
    Delivery(server, message).perform();
}

}  // namespace selvane::standin
