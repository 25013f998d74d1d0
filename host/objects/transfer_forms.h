/*
 * Implements the TransferForms interface on top of a host that it holds by reference, so the host
 * must outlive the object.
 */
#pragma once

#include "platform/host.h"

namespace selvane::standin {

/// The Polish "polecenie przelewu / wpłata gotówkowa".
class StandInTransferForms : public TransferForms {
public:
    explicit StandInTransferForms(Host& host) : host_(host) {}

    Text formatujKonto(const Text& account) override;
    void Drukuj(const PrzelewDowolneDane& transfer, double scale, Point at) override;

private:
    Host& host_;
};

}  // namespace selvane::standin
