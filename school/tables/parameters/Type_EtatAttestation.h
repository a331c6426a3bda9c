// The state of a student's school certificate (APER, ASSR1, ASSR2, APS, PSC1) and its display text.
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

// Not filled in, issued, not issued.
QV_ENUMERATION(TypeEtatAttestation, ATT_NonRempli, ATT_Delivree, ATT_NonDelivree)

// "Délivrée", "Non délivrée", and "Non renseigné" for any other value (resource texts).
String StrEtatAttestation(TypeEtatAttestation AEtat);

}  // namespace qv
