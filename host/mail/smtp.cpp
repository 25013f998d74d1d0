#include "host/mail/smtp.h"

#include <optional>
#include <vector>

namespace selvane::standin {
namespace {

/// What the server says when it finds a message too large: 552, or the enhanced codes x.3.4 and x.2.3.
bool meansTooLarge(const SmtpReply& reply) {
    const std::string enhanced = reply.text.size() > 4 ? reply.text.substr(4, reply.text.find(' ', 4) - 4) : "";
    return enhanced.ends_with(".3.4") || enhanced.ends_with(".2.3") || reply.code == 552;
}

/// The size that MAIL FROM announces, as RFC 1870 counts it: the message's lines with their CRLF, and without the
/// dots that DATA adds.
std::uint64_t sizeOf(std::string_view bytes) {
    return bytes.size() + (bytes.ends_with("\r\n") ? 0 : 2);
}

/// The connection ended before the server had the whole message: it closed it, or said that it would.
struct Goodbye {
    std::string reason;
};

/// How one transaction ended.
struct Transaction {
    enum class Ending {
        Taken,      ///< For `takenFor`; `deferred` go in a further one, since the server takes no more at once.
        Refused,    ///< Not taken; the connection goes on, unless the server said that it ends it.
        Ended,      ///< The connection ended before the server had the whole message.
        Unanswered  ///< The whole message went, and the server did not answer.
    } ending;
    std::string reason;
    std::vector<std::string> takenFor;
    std::vector<std::string> deferred;
    bool silent = false;  ///< Unanswered or Ended because the time ran out, not because the connection closed.
    /// Refused at its sender, for a reason that is not the message's own: the server refuses the client, for now.
    bool refusedSender = false;
};

/// One transaction, as the replies of the server make it: what each means for the message.
class Conversation {
public:
    Conversation(SmtpWire& wire, const SmtpServer& server) : wire_(wire), server_(server) {}

    Transaction offer(const MimeMessage& message, const std::vector<std::string>& recipients, bool reset,
                      const std::function<void()>& beforeEnd) {
        try {
            if (reset) goOn(wire_.command("RSET"));
            return transaction(message, recipients, beforeEnd);
        } catch (const Goodbye& ended) {
            wire_.close();
            return {.ending = Transaction::Ending::Ended, .reason = ended.reason};
        } catch (const SmtpBreak& broken) {
            wire_.close();
            return {.ending = Transaction::Ending::Ended, .reason = broken.said()};
        } catch (const SmtpSilence&) {
            wire_.close();
            return {.ending = Transaction::Ending::Ended, .reason = silence(server_.timeout), .silent = true};
        }
    }

private:
    Transaction transaction(const MimeMessage& message, const std::vector<std::string>& recipients,
                            const std::function<void()>& beforeEnd) {
        if (std::optional<Transaction> refused = offerSender(message)) return std::move(*refused);
        Transaction taken = offerRecipients(recipients);
        if (taken.ending != Transaction::Ending::Taken) return taken;
        return offerData(message, beforeEnd, std::move(taken));
    }

    /// Nothing where the server takes the sender.
    std::optional<Transaction> offerSender(const MimeMessage& message) {
        std::string mailFrom = "MAIL FROM:<" + message.sender + ">";
        if (wire_.sizeLimit()) mailFrom += " SIZE=" + std::to_string(sizeOf(message.bytes));
        const SmtpReply mail = wire_.command(mailFrom);
        if (goOn(mail)) return std::nullopt;
        return Transaction{
            .ending = Transaction::Ending::Refused, .reason = notTaken(mail), .refusedSender = !meansTooLarge(mail)};
    }

    /// Taken for those that the server takes, or refused at the first address that it refuses.
    Transaction offerRecipients(const std::vector<std::string>& recipients) {
        using enum Transaction::Ending;
        Transaction taken{.ending = Taken};
        for (std::size_t at = 0; at < recipients.size(); ++at) {
            const SmtpReply rcpt = wire_.command("RCPT TO:<" + recipients[at] + ">");
            if (goOn(rcpt)) {
                taken.takenFor.push_back(recipients[at]);
            } else if (rcpt.code == 452 && !taken.takenFor.empty()) {
                // Too many recipients for one message: the others in a further one.
                taken.deferred.assign(recipients.begin() + static_cast<std::ptrdiff_t>(at), recipients.end());
                break;
            } else {
                return {
                    .ending = Refused,
                    .reason = "the server refused the address " + recipients[at] + " (" + shownReply(rcpt.text) + ")"};
            }
        }
        return taken;
    }

    Transaction offerData(const MimeMessage& message, const std::function<void()>& beforeEnd, Transaction taken) {
        const SmtpReply data = wire_.command("DATA");
        if (data.closing()) throw Goodbye{closed(data)};
        if (!data.waiting()) return {.ending = Transaction::Ending::Refused, .reason = notTaken(data)};
        wire_.writeMessage(message.bytes, beforeEnd);
        return afterMessage(std::move(taken));
    }

    /// The server stores the message before it answers its end: whatever keeps that answer away leaves the message
    /// perhaps delivered.
    Transaction afterMessage(Transaction taken) {
        using enum Transaction::Ending;
        SmtpReply reply;
        try {
            reply = wire_.reply(server_.deliveryTimeout);
        } catch (const SmtpBreak& broken) {
            wire_.close();
            return {.ending = Unanswered, .reason = broken.said("it")};
        } catch (const SmtpSilence&) {
            wire_.close();
            return {.ending = Unanswered,
                    .reason = "no answer within " + std::to_string(server_.deliveryTimeout.count()) + " s",
                    .silent = true};
        }
        if (reply.done()) return taken;
        if (reply.closing()) wire_.close();
        return {.ending = Refused, .reason = notTaken(reply)};
    }

    /// Whether the server did the command; throws Goodbye when it ends the connection.
    static bool goOn(const SmtpReply& reply) {
        if (reply.closing()) throw Goodbye{closed(reply)};
        return reply.done();
    }

    static std::string closed(const SmtpReply& reply) {
        return "the server closed the connection (" + shownReply(reply.text) + ")";
    }

    static std::string notTaken(const SmtpReply& reply) {
        const std::string hint = meansTooLarge(reply) ? ": it is too large" : "";
        return "the server did not take the message (" + shownReply(reply.text) + ")" + hint;
    }

    std::string silence(std::chrono::seconds waited) const {
        return addressOf(server_) + " did not answer within " + std::to_string(waited.count()) + " s";
    }

    SmtpWire& wire_;
    const SmtpServer& server_;
};

/// The recipients of one message, as the transactions take them.
struct Delivery {
    std::vector<std::string> unsent;
    std::vector<std::string> reached;

    /// Says to whom the message went where it went to some of its recipients only.
    SmtpFailure failed(const std::string& reason, bool mayHaveBeenDelivered = false) const {
        std::string to;
        for (const std::string& address : reached) to += (to.empty() ? "" : ", ") + address;
        return {.reason = reached.empty() ? reason : "delivered to " + to + " alone: " + reason,
                .mayHaveBeenDelivered = mayHaveBeenDelivered};
    }
};

class Session : public SmtpSession {
public:
    Session(const SmtpServer& server, std::function<std::unique_ptr<SmtpWire>()> connect)
        : server_(server), connect_(std::move(connect)) {}

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() override {
        if (wire_) wire_->quit();
    }

    std::optional<SmtpFailure> send(const MimeMessage& message, const std::function<void()>& beforeEnd) override {
        if (givenUp_) return SmtpFailure{.reason = *givenUp_ + ", earlier in this run: not tried again"};
        Delivery delivery{.unsent = message.recipients};
        // Each message may cost a new connection; so may each of its further parts.
        wireIsForThisPart_ = false;
        while (!delivery.unsent.empty()) {
            if (!wire_ || !wire_->isOpen()) {
                if (const auto refused = reconnect()) return fail(delivery, *refused, true);
            }
            const bool reset = used_;
            used_ = true;
            Transaction transaction = Conversation(*wire_, server_).offer(message, delivery.unsent, reset, beforeEnd);
            if (auto failure = follow(std::move(transaction), delivery)) return failure;
        }
        return std::nullopt;
    }

private:
    /// What a transaction's ending means for this message, the next one and the run; nothing where the message goes
    /// on.
    std::optional<SmtpFailure> follow(Transaction transaction, Delivery& delivery) {
        switch (transaction.ending) {
            case Transaction::Ending::Taken: return taken(std::move(transaction), delivery);
            case Transaction::Ending::Refused: return refused(transaction, delivery);
            case Transaction::Ending::Ended: return endedBeforeTaken(transaction, delivery);
            case Transaction::Ending::Unanswered: return unanswered(transaction, delivery);
        }
        return std::nullopt;
    }

    std::optional<SmtpFailure> taken(Transaction transaction, Delivery& delivery) {
        refusedSenders_ = 0;
        wireIsForThisPart_ = false;
        delivery.reached.insert(delivery.reached.end(), transaction.takenFor.begin(), transaction.takenFor.end());
        delivery.unsent = std::move(transaction.deferred);
        return std::nullopt;
    }

    std::optional<SmtpFailure> refused(const Transaction& transaction, const Delivery& delivery) {
        refusedSenders_ = transaction.refusedSender ? refusedSenders_ + 1 : 0;
        return fail(delivery, transaction.reason, refusedSenders_ >= 2);
    }

    /// The server never took this part of the message up: it goes once more, on a new connection, unless that is the
    /// connection that has just ended, or the time ran out.
    std::optional<SmtpFailure> endedBeforeTaken(const Transaction& transaction, const Delivery& delivery) {
        wire_.reset();
        if (wireIsForThisPart_ || transaction.silent) return fail(delivery, transaction.reason, true);
        return std::nullopt;
    }

    std::optional<SmtpFailure> unanswered(const Transaction& transaction, const Delivery& delivery) {
        wire_.reset();
        if (transaction.silent) givenUp_ = "the server did not answer after a message (" + transaction.reason + ")";
        return delivery.failed(transaction.reason, true);
    }

    /// A new connection, for the part of the message that is left; why the server refused it, if it did.
    std::optional<std::string> reconnect() {
        wire_ = connect_();
        used_ = false;
        wireIsForThisPart_ = true;
        const std::optional<SmtpRefusal> refusal = wire_->open();
        if (!refusal) return std::nullopt;
        wire_.reset();
        // A server that refuses a new connection refuses the run: the messages after this one would meet it too.
        return refusal->reason;
    }

    /// A failure that every message after this one would meet gives up on the server. The next messages are told its
    /// reason: to whom this message went is said of this message alone.
    std::optional<SmtpFailure> fail(const Delivery& delivery, const std::string& reason, bool lasting) {
        if (lasting) givenUp_ = reason;
        return delivery.failed(reason);
    }

    SmtpServer server_;
    std::function<std::unique_ptr<SmtpWire>()> connect_;
    std::unique_ptr<SmtpWire> wire_;
    /// A transaction has begun on the connection: the next is preceded by RSET.
    bool used_ = false;
    /// The connection was made for the part of the message now offered, which it has not taken.
    bool wireIsForThisPart_ = false;
    /// Messages in a row refused at their sender: a server that refuses two refuses the client, for now.
    int refusedSenders_ = 0;
    /// Why the server is not tried again: a failure that every message after it would meet.
    std::optional<std::string> givenUp_;
};

}  // namespace

std::unique_ptr<SmtpSession> openSmtp(const SmtpServer& server, std::function<std::unique_ptr<SmtpWire>()> connect) {
    return std::make_unique<Session>(server, std::move(connect));
}

std::unique_ptr<SmtpSession> openSmtp(const SmtpServer& server) {
    smtpWire(server);  // Settings that are not a server's address are refused before the first message.
    return openSmtp(server, [server] { return smtpWire(server); });
}

}  // namespace selvane::standin
