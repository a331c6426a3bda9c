// The remote service of the coefficient sets the students follow by grading period (assessment
// services): IServiceRelationEleveJeuCoefficient, its operations in wire order (a client sends
// 3 + the position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceRelationEleveJeuCoefficient(M)                                                    \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroJeuCoefficient),                 \
    (Valeur, Cardinal, ANumeroPeriodeNotation), (Out, Cardinal, ANumeroCree))                                 \
  M(void, Modifier, (Valeur, Cardinal, ANumeroRelationEleveJeuCoefficient),                                   \
    (Const, TypeRelationEleveJeuCoefficient, ARelationEleveJeuCoefficient))                                   \
  M(void, ModifierJeuCoefficientEleve, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroJeuCoefficient), \
    (Valeur, Cardinal, ANumeroPeriodeNotation))                                                               \
  M(TRef<IResultat>, ModifierJeuCoefficientTableauEleves, (Const, TCardinalDynArray, ATableauEleves),         \
    (Valeur, Cardinal, ANumeroJeuCoefficient), (Valeur, Cardinal, ANumeroPeriodeNotation),                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationEleveJeuCoefficient))                                  \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsEleveJeuCoefficient),      \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationEleveJeuCoefficient, "{85690B4F-E307-4AC1-8CD6-0FF6E4FBA62B}")

#define QV_CONVERSIONS_IServiceRelationEleveJeuCoefficient(D)                                 \
  D(Enregistrement, ARelationEleveJeuCoefficient, TXiRelationEleveJeuCoefficient)            \
  D(Numero, ANumeroCree, TXiRelationEleveJeuCoefficient)                                     \
  D(Numero, ANumeroRelationEleveJeuCoefficient, TXiRelationEleveJeuCoefficient)              \
  D(Numero, ATableauRelationsEleveJeuCoefficient.Elements, TXiRelationEleveJeuCoefficient)   \
  D(Numero, ANumeroEleve, TXiEleve)                                                          \
  D(Numero, ATableauEleves.Elements, TXiEleve)                                               \
  D(Numero, ANumeroJeuCoefficient, TXiJeuCoefficient)                                        \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationEleveJeuCoefficient> GetServiceRelationEleveJeuCoefficient(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
