/*
 * Stands between a caller and the host's work areas, so that a derived class can watch or change
 * single calls. Each method hands its arguments to `real_` and gives back the result; nothing is
 * remembered between calls.
 */
#pragma once

#include "support/trial.h"

namespace selvane::test {

/// Passes every call on to the host's own areas: a test's areas override only the calls that they watch.
class PassingAreas : public WorkAreas {
public:
    // Only a reference is kept, so `real` must outlive this object.
    explicit PassingAreas(WorkAreas& real) : real_(real) {}

    AreaNumber SELECT() override { return real_.SELECT(); }
    void DBSELECTAREA(AreaNumber area) override { real_.DBSELECTAREA(area); }
    int RECNO(AreaNumber area) override { return real_.RECNO(area); }
    int LASTREC(AreaNumber area) override { return real_.LASTREC(area); }
    void DBGOTO(AreaNumber area, int record) override { real_.DBGOTO(area, record); }
    void DBGOTOP(AreaNumber area) override { real_.DBGOTOP(area); }
    void DBSKIP(AreaNumber area, int records) override { real_.DBSKIP(area, records); }
    bool Eof(AreaNumber area) override { return real_.Eof(area); }
    bool Bof(AreaNumber area) override { return real_.Bof(area); }
    bool DBSEEK(AreaNumber area, const Value& key) override { return real_.DBSEEK(area, key); }
    void ORDSETFOCUS(AreaNumber area, int order) override { real_.ORDSETFOCUS(area, order); }
    void walkInFileOrder(AreaNumber area, bool inFileOrder) override { real_.walkInFileOrder(area, inFileOrder); }
    int FIELDPOS(AreaNumber area, Name field) override { return real_.FIELDPOS(area, field); }
    Value FIELDGET(AreaNumber area, Name field) override { return real_.FIELDGET(area, field); }
    void FIELDPUT(AreaNumber area, Name field, const Value& value) override { real_.FIELDPUT(area, field, value); }

protected:
    // For an override that still wants the call carried out: calling the same method on itself
    // would recurse without end.
    WorkAreas& real() { return real_; }

private:
    WorkAreas& real_;
};

}  // namespace selvane::test
