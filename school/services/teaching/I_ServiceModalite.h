// The remote service of the courses' teaching modalities (teaching-organisation services):
// IServiceModalite, its operations in wire order (a client sends 3 + the position) and the
// parameters that carry an article (ServicesPonderationsModalites.h implements it).
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceModalite(M)                                                                   \
  M(void, CreerSurModele, (Const, TypeModalite, AModalite), (Out, Cardinal, ANumeroCree))                 \
  M(void, Creer, (Valeur, Cardinal, ANumeroModaliteGEP), (Valeur, TypeOrigineCreationModalite, AOrigineCreation), \
    (Const, String, ACode), (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                      \
  M(void, ModifierModaliteGEP, (Valeur, Cardinal, ANumeroModalite), (Valeur, Cardinal, ANumeroModaliteGEP)) \
  M(TRef<IResultat>, ModifierModaliteGEPTableau, (Const, TCardinalDynArray, ATableauModalites),          \
    (Valeur, Cardinal, ANumeroModaliteGEP), (Valeur, TypeOptionOperationTableau, AOption))                \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroModalite), (Const, String, ACode))                      \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroModalite), (Const, String, ALibelle))                \
  M(void, TraiterCorrespondances)                                                                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroModalite))
QV_INTERFACE_SERVICE(IServiceModalite, "{30A8D099-E920-47BA-9367-99E1294D2BFB}")

#define QV_CONVERSIONS_IServiceModalite(D)            \
  D(Enregistrement, AModalite, TXiModalite)           \
  D(Numero, ANumeroCree, TXiModalite)                 \
  D(Numero, ANumeroModalite, TXiModalite)             \
  D(Numero, ATableauModalites.Elements, TXiModalite)  \
  D(Numero, ANumeroModaliteGEP, TXiModaliteGEP)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceModalite> GetServiceModalite(const TListeProxiesServicesInvocables* AListe);

// The staged national-file modalities' service, as far as the modalities' matching calls it (its
// operations' positions are not the full interface's: registered for the server's own code only).
#define QV_METHODES_IServiceModaliteGEP(M)                                                     \
  M(TRef<IResultat>, ModifierTraiteTableau, (Const, TCardinalDynArray, ATableauModalitesGEP),  \
    (Valeur, Boolean, ATraite), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceModaliteGEP, "{24F87EC7-08F3-43C2-9CB9-91E170135ABA}")

}  // namespace qv
