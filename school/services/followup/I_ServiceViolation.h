// The timetable-constraint violations' remote service, IServiceViolation: its operations in wire
// order (a client sends 3 + the position) and the parameters that carry an article. The service
// is declared in school/services/followup/ServiceViolation.service, whose operations are these, in
// this order; the deletions of teachers, classes, class parts, rooms and subject constraints reach
// its Supprimer.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/assessment/TableDor_RelationViolationCours.enregistrement.h"
#include "school/tables/assessment/TableDor_Violation.enregistrement.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceViolation(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeViolation, AViolation), (Out, Cardinal, ANumeroCree))               \
  M(void, CreerRelationCoursSurModele, (Const, TypeRelationViolationCours, ARelation),                    \
    (Out, Cardinal, ANumeroCree))                                                                         \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroViolation), (Const, TypeViolation, AViolation))    \
  M(void, ModifierRelationCoursSurModele, (Valeur, Cardinal, ANumeroRelationViolationCours),              \
    (Const, TypeRelationViolationCours, ARelation))                                                       \
  M(void, SupprimerRelationCours, (Valeur, Cardinal, ANumeroRelationViolationCours))                      \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroViolation))
QV_INTERFACE_SERVICE(IServiceViolation, "{CEC74EF5-DC1C-4F7B-9F90-AACCA64A4F4C}")

// The declared conversions: D(Numero or Enregistrement, parameter, table). The created number is
// a violation's or a relation's by operation: it is declared by the service's constructor.
#define QV_CONVERSIONS_IServiceViolation(D)                               \
  D(Enregistrement, AViolation, TXiViolation)                             \
  D(Enregistrement, ARelation, TXiRelationViolationCours)                 \
  D(Numero, ANumeroViolation, TXiViolation)                               \
  D(Numero, ANumeroRelationViolationCours, TXiRelationViolationCours)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceViolation> GetServiceViolation(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
