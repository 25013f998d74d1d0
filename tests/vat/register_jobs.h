#pragma once

#include <string>
#include <vector>

// Jobs of the VAT registers on entries written out in the test.
namespace selvane::test::vat {

/// A job of the standard register over these entries of `REJVAT`, each an object's members in JSON, with no criterion
/// ticked and zeros hidden.
std::string standardRegister(const std::vector<std::string>& entries);
/// The same for the IOSS register.
std::string iossRegister(const std::vector<std::string>& entries);

/// Ticks criterion `position` of the register's window with that value, in JSON.
std::string ticked(int position, const std::string& value);

/// Of the printouts' text height with the smallest font.
inline constexpr double h = 31;

}  // namespace selvane::test::vat
