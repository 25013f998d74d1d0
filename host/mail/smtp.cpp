#include "host/mail/smtp.h"

#include <curl/curl.h>
#include <sys/socket.h>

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

/// The command that the server answers, and its refusal, if it refused: that says more than libcurl's own message.
struct Conversation {
    std::string verb;      ///< Never anything that follows AUTH.
    std::string argument;  ///< The address of MAIL and RCPT.
    std::string refusal;
};

std::size_t noteRefusal(char* reply, std::size_t size, std::size_t count, void* conversation) {
    const std::string_view line(reply, size * count);
    if (line.starts_with('4') || line.starts_with('5')) static_cast<Conversation*>(conversation)->refusal = line;
    return line.size();
}

int noteCommand(CURL* /*curl*/, curl_infotype type, char* data, std::size_t size, void* conversation) {
    if (type != CURLINFO_HEADER_OUT) return 0;
    const std::string_view line(data, size);
    auto& noted = *static_cast<Conversation*>(conversation);
    // Not QUIT, which follows a refusal and is never one.
    for (const char* verb : {"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT", "DATA", "RSET"}) {
        if (!line.starts_with(verb)) continue;
        noted = {.verb = verb};
        const std::size_t opening = line.find('<');
        const std::size_t closing = line.find('>', opening);
        if ((noted.verb == "MAIL" || noted.verb == "RCPT") && closing != std::string_view::npos) {
            noted.argument = line.substr(opening + 1, closing - opening - 1);
        }
    }
    return 0;
}

/// What the server says when it finds a message too large: 552, or the enhanced codes x.3.4 and x.2.3.
bool meansTooLarge(const std::string& reply, const std::string& verb) {
    const std::string enhanced = reply.size() > 4 ? reply.substr(4, reply.find(' ', 4) - 4) : "";
    return enhanced.ends_with(".3.4") || enhanced.ends_with(".2.3") || (reply.starts_with("552") && verb == "DATA");
}

std::string refusedThing(const Conversation& conversation) {
    const std::string& verb = conversation.verb;
    if (verb == "AUTH") return "the login";
    if (verb == "MAIL") return "the sender " + conversation.argument;
    if (verb == "RCPT") return "the recipient " + conversation.argument;
    if (verb == "DATA") return "the message";
    if (verb == "STARTTLS" || verb == "RSET") return verb;
    return "the connection";
}

std::size_t discardReply(char* /*reply*/, std::size_t size, std::size_t count, void* /*unused*/) {
    return size * count;
}

/// Failures that the next message would meet again, and wait for as long.
bool repeats(CURLcode result) {
    switch (result) {
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_LOGIN_DENIED:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_CACERT_BADFILE: return true;
        default: return false;
    }
}

/// libcurl keeps the connection of its handle open from one transfer to the next, and logs in only on a new one.
class Session : public SmtpSession {
public:
    explicit Session(const SmtpServer& server) : server_(server), url_(urlOf(server)) {
        reachServer();
        if (server.security != SmtpSecurity::None) requireVerifiedTls();
        if (!server.user.empty()) logIn();
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() override { quit(); }

    std::optional<SmtpFailure> send(const MimeMessage& message) override {
        if (connected()) {
            if (auto failure = command("RSET")) return failure;
        }
        const AddressList recipients = listOf(message.recipients);
        std::string_view unsent = message.bytes;
        set(CURLOPT_CUSTOMREQUEST, static_cast<const char*>(nullptr));
        set(CURLOPT_MAIL_FROM, message.sender.c_str());
        set(CURLOPT_MAIL_RCPT, recipients.get());
        set(CURLOPT_UPLOAD, 1L);
        set(CURLOPT_READDATA, &unsent);
        std::optional<SmtpFailure> failure = perform();
        set(CURLOPT_MAIL_RCPT, static_cast<curl_slist*>(nullptr));
        set(CURLOPT_READDATA, static_cast<void*>(nullptr));
        return failure;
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
        const long seconds = static_cast<long>(server_.timeout.count());
        set(CURLOPT_CONNECTTIMEOUT, seconds);
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
        // No limit for the whole delivery, which a large attachment over a slow line may need, but one for a server
        // that stops taking the message in.
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, seconds);
        set(CURLOPT_ERRORBUFFER, failure_.data());
        set(CURLOPT_HEADERFUNCTION, noteRefusal);
        set(CURLOPT_HEADERDATA, &conversation_);
        set(CURLOPT_DEBUGFUNCTION, noteCommand);
        set(CURLOPT_DEBUGDATA, &conversation_);
        set(CURLOPT_VERBOSE, 1L);
        set(CURLOPT_READFUNCTION, readMessage);
        // The reply to RSET and QUIT, which libcurl would otherwise print.
        set(CURLOPT_WRITEFUNCTION, discardReply);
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

    /// Whether the connection of the last transfer is still open. After a failure libcurl has closed it.
    bool connected() const {
        curl_socket_t socket = CURL_SOCKET_BAD;
        return curl_easy_getinfo(curl_.get(), CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK && socket != CURL_SOCKET_BAD;
    }

    /// A command without a message, on the open connection.
    std::optional<SmtpFailure> command(const char* verb) {
        set(CURLOPT_UPLOAD, 0L);
        set(CURLOPT_MAIL_RCPT, static_cast<curl_slist*>(nullptr));
        set(CURLOPT_CUSTOMREQUEST, verb);
        return perform();
    }

    std::optional<SmtpFailure> perform() {
        conversation_ = {};
        failure_.front() = '\0';
        const CURLcode result = curl_easy_perform(curl_.get());
        if (result == CURLE_OK) return std::nullopt;
        return SmtpFailure{.reason = oneLine(Text::fromUtf8Lossy(reason(result))).utf8(), .repeats = repeats(result)};
    }

    /// Whatever the server answers, or fails to, changes nothing that the run has done.
    void quit() noexcept {
        if (!connected()) return;
        constexpr long quitMilliseconds = 1500;
        try {
            set(CURLOPT_TIMEOUT_MS, quitMilliseconds);
            command("QUIT");
        } catch (const Error&) {
        }
        // libcurl says QUIT once more when it closes a connection, and waits for that reply as long as for any other.
        curl_socket_t socket = CURL_SOCKET_BAD;
        if (curl_easy_getinfo(curl_.get(), CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK && socket != CURL_SOCKET_BAD) {
            ::shutdown(socket, SHUT_RDWR);
        }
    }

    std::string reason(CURLcode result) const {
        const std::string server = server_.host + ':' + std::to_string(server_.port);
        if (result == CURLE_OPERATION_TIMEDOUT) {
            return server + " did not answer within " + std::to_string(server_.timeout.count()) + " s";
        }
        if (!conversation_.refusal.empty()) {
            const std::string reply = oneLine(Text::fromUtf8Lossy(conversation_.refusal)).utf8();
            const std::string hint = meansTooLarge(reply, conversation_.verb) ? " (it is too large)" : "";
            return "the server refused " + refusedThing(conversation_) + ": " + reply + hint;
        }
        if (result == CURLE_RECV_ERROR || result == CURLE_GOT_NOTHING) {
            return "the server closed the connection before it answered";
        }
        return server + ": " + (failure_.front() != '\0' ? failure_.data() : curl_easy_strerror(result));
    }

    const SmtpServer& server_;
    Url url_;
    std::array<char, CURL_ERROR_SIZE> failure_{};
    Conversation conversation_;
    Owned<CURL, curl_easy_cleanup> curl_{curl_easy_init()};  ///< Last: it uses the others until it has said goodbye.
};

}  // namespace

std::unique_ptr<SmtpSession> openSmtp(const SmtpServer& server) {
    return std::make_unique<Session>(server);
}

}  // namespace selvane::standin
