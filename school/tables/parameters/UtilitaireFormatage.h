// Small text routines: phone number formatting (TUtilitaireTelephone) and the joining of texts.
// The comparison ignoring case and accents is ChainesDifferentesSansCasseNiAccents
// (tables/TableDor.h).
#pragma once

#include "core/base/Types.h"
#include "tables/TableDor.h"

namespace qv {

struct TypeTelephonePortable;

class TUtilitaireTelephone {
 public:
  TUtilitaireTelephone() = delete;
  // The text trimmed, then every blank, ".", "/" and "-" removed.
  static String StrTelephoneToNumeroTelephone(StringView AStrTelephone);
  // The trimmed number; when not empty and the number received is at most 10 characters long,
  // its characters 1-2, 3-4, 5-6, 7-8 and 9-10 joined by single blanks (shorter groups for a
  // shorter number, the blanks always written).
  static String FormateNumeroDeTelephoneAvecEspaces(StringView ANoTelephone);
  // The spaced number; with AAvecIndicatif and a calling code, "(code) " before it; empty when
  // the number is.
  static String FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                 bool AAvecIndicatif);
  // Empty for a blank number; otherwise the trimmed number padded with blanks to 12 characters.
  static String FormateNumeroDeTelephonePourTMaskEdit(StringView ANoTelephone);
};

// ATexte empty: AAjout with its first character in upper case; otherwise ASeparateur and
// AAjout appended.
void AjouterTexte(String& ATexte, StringView AAjout, StringView ASeparateur);
// "<number> <label>", singular for 0 and 1, plural otherwise; appended after ASeparateur unless
// ATexte is empty.
void AjouterNombreEtLibelle(String& ATexte, Integer ANombre, StringView ALibelleSingulier,
                            StringView ALibellePluriel, StringView ASeparateur);

}  // namespace qv
