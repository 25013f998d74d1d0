#pragma once

#include <map>
#include <string>
#include <tuple>

#include "support/trial.h"

namespace selvane::test {

/// Passes everything on, and counts the reads of each field of each record.
class CountedReads : public WorkAreas {
public:
    explicit CountedReads(WorkAreas& real) : real_(real) {}

    /// Of the record with that physical number in that area.
    int of(AreaNumber area, int record, const std::string& field) const;
    /// Of a field in all areas and records, for a table that a printout opens itself.
    int ofField(const std::string& field) const;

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
    Value FIELDGET(AreaNumber area, Name field) override {
        ++reads_[{area, real_.RECNO(area), field.str()}];
        return real_.FIELDGET(area, field);
    }
    void FIELDPUT(AreaNumber area, Name field, const Value& value) override { real_.FIELDPUT(area, field, value); }

private:
    WorkAreas& real_;
    std::map<std::tuple<AreaNumber, int, std::string>, int> reads_;
};

/// Runs the trial's job with the host's areas reached through `reads`, and gives the number of passes.
int runCounted(Trial& trial, CountedReads& reads);

}  // namespace selvane::test
