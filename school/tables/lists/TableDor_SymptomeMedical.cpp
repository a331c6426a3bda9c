/*
 * One table of labels serves both directions, from a label to its built-in origin and back. A
 * label's position plus one is its origin, so the order of the table must follow the enumeration.
 */
#include "school/tables/lists/TableDor_SymptomeMedical.h"

#include "core/base/Collation.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SSymptomeBrulure, u"Brûlure")
QV_RESOURCESTRING(SSymptomeCoupure, u"Coupure")
QV_RESOURCESTRING(SSymptomeFievre, u"Fièvre")
QV_RESOURCESTRING(SSymptomeFoulure, u"Foulure")
QV_RESOURCESTRING(SSymptomeMauxDeTete, u"Maux de tête")
QV_RESOURCESTRING(SSymptomeMauxDeVentre, u"Maux de ventre")
QV_RESOURCESTRING(SSymptomeMembreCasse, u"Membre cassé")

namespace {

// The built-in symptoms' labels, in the order of their origins (from OCSM_Pre_Brulure).
const TResourceString* const cLibellesPredefinis[] = {&SSymptomeBrulure,    &SSymptomeCoupure,     &SSymptomeFievre,
                                                      &SSymptomeFoulure,    &SSymptomeMauxDeTete, &SSymptomeMauxDeVentre,
                                                      &SSymptomeMembreCasse};
// Stops the build when a symptom is added to the enumeration or the table alone; it checks the
// count, not the order.
static_assert(std::size(cLibellesPredefinis) == OCSM_Pre_MembreCasse);

}  // namespace

TypeOrigineCreationSymptomeMedical TXiSymptomeMedical::OrigineDeLibelle(StringView ALibelle) {
  // "coupure" matches index 1 and gives origin 2; "Fievre" without its accent matches nothing and
  // stays a user symptom.
  for (size_t I = 0; I < std::size(cLibellesPredefinis); ++I)
    if (TextesEgaux(ALibelle, cLibellesPredefinis[I]->FTexte, STX_SansCasse))
      return static_cast<TypeOrigineCreationSymptomeMedical>(I + 1);
  return OCSM_Utilisateur;
}

String TXiSymptomeMedical::LibellePredefini(TypeOrigineCreationSymptomeMedical AOrigine) {
  // Origin 0 would index before the table and one above the last would read past it.
  if (AOrigine == OCSM_Utilisateur || AOrigine > OCSM_Pre_MembreCasse) return String();
  return Texte(*cLibellesPredefinis[AOrigine - 1]);
}

}  // namespace qv
