// The remote service of the levels' grading periods (assessment services):
// IServiceRelationNiveauPeriodeNotation, its operations in wire order (a client sends 3 + the
// position).
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceRelationNiveauPeriodeNotation(M)                                          \
  M(void, CreerSurModele, (Const, TypeRelationNiveauPeriodeNotation, ARelationNiveauPeriodeNotation), \
    (Out, Cardinal, ANumeroCree))                                                                     \
  M(void, Creer, (Valeur, Cardinal, ANumeroPeriodeNotation), (Valeur, Cardinal, ANumeroNiveau),       \
    (Out, Cardinal, ANumeroCree))                                                                     \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationNiveauPeriodeNotation))
QV_INTERFACE_SERVICE(IServiceRelationNiveauPeriodeNotation, "{CC4CDC90-8106-41E8-A82D-090E5FC8CAAE}")

#define QV_CONVERSIONS_IServiceRelationNiveauPeriodeNotation(D)                           \
  D(Enregistrement, ARelationNiveauPeriodeNotation, TXiRelationNiveauPeriodeNotation)     \
  D(Numero, ANumeroCree, TXiRelationNiveauPeriodeNotation)                                \
  D(Numero, ANumeroRelationNiveauPeriodeNotation, TXiRelationNiveauPeriodeNotation)       \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)                                   \
  D(Numero, ANumeroNiveau, TXiNiveau)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationNiveauPeriodeNotation> GetServiceRelationNiveauPeriodeNotation(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
