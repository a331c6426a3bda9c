// The remote service of the students' results on the pillar elements (assessment services):
// IServiceRelationEleveElementPilier, its operations in wire order (a client sends 3 + the
// position) and the parameters that carry an article.
#pragma once

#include <vector>

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.enregistrement.h"

namespace qv {

using TTypeRelationEleveElementPilierDynArray = std::vector<TypeRelationEleveElementPilier>;

#define QV_METHODES_IServiceRelationEleveElementPilier(M)                                                      \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroElementPilier),                    \
    (Valeur, Cardinal, ANumeroRelationElevePilier), (Valeur, Cardinal, ANumeroNiveauDAcquisition),              \
    (Valeur, TDateTime, ADate), (Out, Cardinal, ANumeroCree))                                                   \
  M(void, ModifierNiveauDAcquisition, (Valeur, Cardinal, ANumeroRelationEleveElementPilier),                    \
    (Valeur, Cardinal, ANumeroNiveauDAcquisition))                                                              \
  M(TRef<IResultat>, ModifierNiveauDAcquisitionTableau, (Const, TCardinalDynArray, ATableauRelations),          \
    (Valeur, Cardinal, ANumeroNiveauDAcquisition), (Valeur, TypeOptionOperationTableau, AOption))              \
  M(void, ModifierDate, (Valeur, Cardinal, ANumeroRelationEleveElementPilier), (Valeur, TDateTime, ADate))      \
  M(TRef<IResultat>, ModifierDateTableau, (Const, TCardinalDynArray, ATableauRelations), (Valeur, TDateTime, ADate), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                              \
  M(void, ModifierObservation, (Valeur, Cardinal, ANumeroRelationEleveElementPilier), (Const, String, AObservation)) \
  M(TRef<IResultat>, ModifierObservationTableau, (Const, TCardinalDynArray, ATableauRelations),                 \
    (Const, String, AObservation), (Valeur, TypeOptionOperationTableau, AOption))                               \
  M(void, CreerListe, (Const, TTypeRelationEleveElementPilierDynArray, ATableauRelations))                      \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationEleveElementPilier))                                     \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                           \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationEleveElementPilier, "{8D049E8D-1408-46D4-9AE5-B4E500A2BF31}")

// Not said here, declared by the service's constructor: ATableauRelations, an array of numbers of
// results but CreerListe's array of whole results (one name, two kinds).
#define QV_CONVERSIONS_IServiceRelationEleveElementPilier(D)                             \
  D(Numero, ANumeroCree, TXiRelationEleveElementPilier)                                  \
  D(Numero, ANumeroRelationEleveElementPilier, TXiRelationEleveElementPilier)            \
  D(Numero, ANumeroEleve, TXiEleve)                                                      \
  D(Numero, ANumeroElementPilier, TXiElementPilierDeCompetence)                          \
  D(Numero, ANumeroRelationElevePilier, TXiRelationElevePilierDeCompetence)              \
  D(Numero, ANumeroNiveauDAcquisition, TXiNiveauDAcquisition)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationEleveElementPilier> GetServiceRelationEleveElementPilier(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
