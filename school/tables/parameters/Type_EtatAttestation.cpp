/*
 * Turns a certificate state into its display text by a switch over resource strings.
 */
#include "school/tables/parameters/Type_EtatAttestation.h"

#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SEtatAttestationDelivree, u"Délivrée")
QV_RESOURCESTRING(SEtatAttestationNonDelivree, u"Non délivrée")
QV_RESOURCESTRING(SEtatAttestationNonRenseigne, u"Non renseigné")

String StrEtatAttestation(TypeEtatAttestation AEtat) {
  switch (AEtat) {
    case ATT_Delivree: return Texte(SEtatAttestationDelivree);
    case ATT_NonDelivree: return Texte(SEtatAttestationNonDelivree);
    // ATT_NonRempli shares this branch with bytes outside the enumeration, so an unknown value is
    // displayed instead of raising.
    default: return Texte(SEtatAttestationNonRenseigne);
  }
}

}  // namespace qv
