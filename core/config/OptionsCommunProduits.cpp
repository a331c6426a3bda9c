/*
 * Owns the default and live option records, and refills the live ones at start-up by resetting
 * them and then loading each through its wrapper.
 */
#include "core/config/OptionsCommunProduits.h"

namespace qv {

// Defaults come before the live records because objects of one file are initialised from top to
// bottom, and each live record copies its default.
const TypeOptionsCommunProduits OptionsCommunProduitsParDefaut{};
TypeOptionsCommunProduits OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut;
const TypeOptionsCommunProduitsFichiersInternet OptionsCommunProduitsFichiersInternetParDefaut{};
TypeOptionsCommunProduitsFichiersInternet OptionsCommunProduitsFichiersInternetCourantes =
    OptionsCommunProduitsFichiersInternetParDefaut;

void InitialiserOptionsCommunProduits() {
  // Resetting first makes a repeated call start from the defaults, not from values changed since.
  OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut;
  OptionsCommunProduitsFichiersInternetCourantes = OptionsCommunProduitsFichiersInternetParDefaut;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduits>();
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduitsFichiersInternet>();
}

}  // namespace qv
