// The remote service of the pillars of the competence framework (assessment services):
// IServicePilierDeCompetence, its operations in wire order (a client sends 3 + the position)
// and the parameters that carry an article, with the exception its creations raise.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/core/TableDor_PilierDeCompetence.enregistrement.h"
#include "services/ExceptionsServices.h"

namespace qv {

// Raised, without message, by Creer and CreerSurModele given an order of 0 or below other than
// -99, the order of the placeholder pillar that an older base's conversion creates.
QV_EXCEPTION_SERVICE(EOrdrePlusPetitQueUn)

#define QV_METHODES_IServicePilierDeCompetence(M)                                                             \
  M(void, CreerSurModele, (Const, TypePilierDeCompetence, APilierDeCompetence), (Out, Cardinal, ANumeroCree))  \
  M(void, Creer, (Const, String, ALibelle), (Const, String, ALibelleCourt), (Const, String, ACode),            \
    (Valeur, Integer, AOrdre), (Valeur, TypeOrigineCreationPilier, AOrigineCreation),                          \
    (Valeur, Boolean, ADepuisXML), (Out, Cardinal, ANumeroCree))                                               \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroPilierDeCompetence), (Const, String, ACode))                 \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroPilierDeCompetence), (Const, String, ALibelle))           \
  M(void, ModifierLibelleCourt, (Valeur, Cardinal, ANumeroPilierDeCompetence), (Const, String, ALibelleCourt)) \
  M(void, ModifierOrdre, (Valeur, Cardinal, ANumeroPilierDeCompetence), (Valeur, Integer, AOrdre))             \
  M(void, EchangerOrdre, (Valeur, Cardinal, ANumeroPilierA), (Valeur, Cardinal, ANumeroPilierB))               \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPilierDeCompetence))                                            \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauPiliersDeCompetence),                \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServicePilierDeCompetence, "{AF1647B0-ED33-4C27-831E-273204389F3B}")

#define QV_CONVERSIONS_IServicePilierDeCompetence(D)                  \
  D(Enregistrement, APilierDeCompetence, TXiPilierDeCompetence)       \
  D(Numero, ANumeroCree, TXiPilierDeCompetence)                       \
  D(Numero, ANumeroPilierDeCompetence, TXiPilierDeCompetence)         \
  D(Numero, ANumeroPilierA, TXiPilierDeCompetence)                    \
  D(Numero, ANumeroPilierB, TXiPilierDeCompetence)                    \
  D(Numero, ATableauPiliersDeCompetence.Elements, TXiPilierDeCompetence)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServicePilierDeCompetence> GetServicePilierDeCompetence(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
