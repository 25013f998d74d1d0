#pragma once

#include "host/job/job_areas.h"
#include "host/session/plain_object.h"
#include "platform/host.h"

namespace selvane::standin {

/// Makes the host's values from a job's JSON, `$` forms included. It must outlive the objects that it makes.
class JobValues {
public:
    JobValues(Host& host, JobAreas& areas) : host_(host), areas_(areas) {}

    /// Arrays and objects are new each time; areas are not.
    Value read(const Node& node);
    Value::Array readAll(const Node& array);

private:
    Value readForm(const Node& form);
    Value readSparseArray(const Node& form);
    Value readObject(const Node& node);
    PlainObject::Method liveField(const Node& form);
    PlainObject::Method answersByArgument(const Node& form);

    Host& host_;
    JobAreas& areas_;
};

}  // namespace selvane::standin
