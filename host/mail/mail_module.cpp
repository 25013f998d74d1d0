/*
 * Hands out the module's functions in a static table, so the returned pointer outlives the call.
 */
#include "host/mail/mail_module.h"

#include "host/mail/smtp.h"
#include "host/modules/module.h"

namespace selvane::standin {

SELVANE_MODULE_ENTRY const MailModule* selvane_module_mail() {
    static constexpr MailModule table{.composeMime = composeMime, .openSmtp = openSmtp};
    return &table;
}

}  // namespace selvane::standin
