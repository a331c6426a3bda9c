// The families' communications' remote service, IServiceCommunication (communication services):
// its operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. The service is declared in school/services/communication/ServiceCommunication.service,
// whose operations are these, in this order; declared here, below the people's and follow-up's
// folders whose cascades call it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_Communication.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceCommunication(M)                                                                        \
  M(void, Creer, (Const, TypeCommunication, ACommunication), (Out, Cardinal, ANumeroCree))                          \
  M(void, Modifier, (Valeur, Cardinal, ANumeroCommunication), (Const, TypeCommunication, ACommunication))           \
  M(void, ModifierLettreEnvoyee, (Valeur, Cardinal, ANumeroCommunication), (Valeur, Cardinal, ANumeroLettreEnvoyee)) \
  M(void, ModifierSMSType, (Valeur, Cardinal, ANumeroCommunication), (Valeur, Cardinal, ANumeroSMSType))            \
  M(void, ModifierPersonnel, (Valeur, Cardinal, ANumeroCommunication), (Valeur, Cardinal, ANumeroPersonnel))        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCommunication))                                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauCommunications),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  M(TRef<IResultat>, SupprimerToutes, (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceCommunication, "{757D564F-6E98-44B4-84F6-220B9E46F888}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceCommunication(D)                 \
  D(Enregistrement, ACommunication, TXiCommunication)           \
  D(Numero, ANumeroCree, TXiCommunication)                      \
  D(Numero, ANumeroCommunication, TXiCommunication)             \
  D(Numero, ATableauCommunications.Elements, TXiCommunication)  \
  D(Numero, ANumeroLettreEnvoyee, TXiLettreEnvoyee)             \
  D(Numero, ANumeroSMSType, TXiSMSType)                         \
  D(Numero, ANumeroPersonnel, TXiPersonnel)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceCommunication> GetServiceCommunication(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
