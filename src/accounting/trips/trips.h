#pragma once

#include "layout/list_window.h"

// The records of a vehicle's trips, their yearly settlement, and the settlement of a business trip.
namespace selvane::trips {

/// The trips of the mileage window: of its vehicle, with the user's name and address, or of all vehicles.
void DRUKUJPRZEJAZDY(Host& host, const ListWindow& window);
/// One mileage record for VAT, with its odometer readings at the start and at the end.
void DRUKUJPRZEJAZDYDLAPOTRZEBVAT(Host& host, const ListWindow& window);

/// The month rows are the settlement object's, which makes them again for every pass. A name that is not a text,
/// or is blank, prints nothing.
void DRUKUJPRZEJAZDYROZLICZ(Host& host, const Input& settlement, const Input& name, bool wholeYear);

/// One trip object, or an array of them, each from a page of its own.
void DRUKUJPODROZSLUZBOWA(Host& host, const Input& trips);

}  // namespace selvane::trips
