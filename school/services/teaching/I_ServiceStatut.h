// The remote service of the teachers' statuses (teaching-organisation services): IServiceStatut,
// its operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article (ServicesSimulationsStatuts.h implements it).
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceStatut(M)                                                                     \
  M(void, CreerSurModele, (Const, TypeStatut, AStatut), (Out, Cardinal, ANumeroCree))                      \
  M(void, Creer, (Const, String, ALibelle), (Valeur, TypeStatutProfesseur, AStatutProfesseur),                       \
    (Valeur, TypeOrigineCreationStatutProfesseur, AOrigineCreation), (Out, Cardinal, ANumeroCree))         \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroStatut), (Const, String, ALibelle))                   \
  M(void, ModifierStatut, (Valeur, Cardinal, ANumeroStatut), (Valeur, TypeStatutProfesseur, AStatutProfesseur))       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroStatut))
QV_INTERFACE_SERVICE(IServiceStatut, "{6E9F164C-A8F2-47D2-8A17-32F66F2F07C2}")

// The kind of status is named AStatutProfesseur here: the record parameter AStatut is converted
// by name on every operation.
#define QV_CONVERSIONS_IServiceStatut(D)  \
  D(Enregistrement, AStatut, TXiStatut)   \
  D(Numero, ANumeroCree, TXiStatut)       \
  D(Numero, ANumeroStatut, TXiStatut)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceStatut> GetServiceStatut(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
