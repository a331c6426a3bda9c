/*
 * Stores the contact block as the inherited part followed by the telephone prefix; reading and
 * writing must keep that same order, since no field carries a name.
 */
#include "school/store/NetParametresEtablissement.h"

#include "school/tables/ParametresDor_Contact.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// "CTCT"

void TNetParametresContact::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseDorvan::Ecrire(AFormatter);
  fil::Ecrire(AFormatter, Objet<TParametresContact>().GetIndicatifTelephonique());
}

void TNetParametresContact::Lire(IFormatter* AFormatter) {
  // The inherited part comes first in the stream, so this call has to precede the prefix.
  TNetParametresBaseDorvan::Lire(AFormatter);
  Objet<TParametresContact>().SetIndicatifTelephonique(fil::Lire<String>(AFormatter));
}

}  // namespace qv
