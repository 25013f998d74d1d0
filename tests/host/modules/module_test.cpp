#include "host/modules/module.h"

#include <gmock/gmock.h>

#include "host/mail/mail_module.h"
#include "host/printer/cups_queue.h"
#include "platform/error.h"

namespace selvane::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Modules, AreFoundWhereTheBuildPutThem) {
    EXPECT_NE(standin::module<standin::MailModule>("mail").composeMime, nullptr);
    EXPECT_NE(standin::module<standin::PrintQueueModule>("cups").spool, nullptr);
}

TEST(Modules, AMissingOneIsNamedWithTheFoldersLookedIn) {
    EXPECT_THAT([] { standin::moduleTable("fax"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("selvane_fax.so"), HasSubstr("/tests"))));
}

}  // namespace
}  // namespace selvane::test
