// The executions of the punishments' remote service, IServiceProgrammationPunition (follow-up
// services): its operations in wire order (a client sends 3 + the position).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_ProgrammationPunition.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Lists the operations on a punishment's executions as a macro table, gives the interface its
// GUID, and declares the function that fetches the service from a proxy list by that GUID. A short
// helper macro writes the repeated one-field rows of the table.
class TListeProxiesServicesInvocables;

// Forwards M and yields exactly one row, so each use takes one wire position. With ModifierLieu,
// Cardinal and ANumeroLieu it gives M(void, ModifierLieu, (Valeur, Cardinal,
// ANumeroProgrammationPunition), (Valeur, Cardinal, ANumeroLieu)). The field is passed as Valeur,
// which is why ModifierCommentaire, whose String goes as Const, is written out in full.
#define QV_PROGRAMMATION_CHAMP_(M, Op, T, N) \
  M(void, Op, (Valeur, Cardinal, ANumeroProgrammationPunition), (Valeur, T, N))

// Helper rows and full rows share one numbering, so reordering either kind changes what later
// calls reach. ModifierSurveillants sends the staff and teacher supervisors' numbers in one call,
// and its Tableau form applies one such pair to a whole array of executions.
#define QV_METHODES_IServiceProgrammationPunition(M)                                                   \
  M(void, CreerSurModele, (Const, TypeProgrammationPunition, AProgrammationPunition),                  \
    (Out, Cardinal, ANumeroCree))                                                                      \
  M(void, Creer, (Valeur, Cardinal, ANumeroPunition), (Out, Cardinal, ANumeroCree))                    \
  QV_PROGRAMMATION_CHAMP_(M, ModifierDateExecution, TDateTime, ADateExecution)                         \
  QV_PROGRAMMATION_CHAMP_(M, ModifierPlaceExecution, Cardinal, APlaceExecution)                        \
  QV_PROGRAMMATION_CHAMP_(M, ModifierDureeExecution, TypeDuree, ADureeExecution)                       \
  QV_PROGRAMMATION_CHAMP_(M, ModifierLieu, Cardinal, ANumeroLieu)                                      \
  M(void, ModifierSurveillants, (Valeur, Cardinal, ANumeroProgrammationPunition),                      \
    (Valeur, Cardinal, ANumeroPersonnelSurveillant), (Valeur, Cardinal, ANumeroProfesseurSurveillant)) \
  M(TRef<IResultat>, ModifierSurveillantsTableau, (Const, TCardinalDynArray, ATableauProgrammationsPunition), \
    (Valeur, Cardinal, ANumeroPersonnelSurveillant), (Valeur, Cardinal, ANumeroProfesseurSurveillant), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                     \
  QV_PROGRAMMATION_CHAMP_(M, ModifierDateRealisation, TDateTime, ADateRealisation)                     \
  QV_PROGRAMMATION_CHAMP_(M, ModifierEtat, TypeEtatPunition, AEtat)                                    \
  M(void, ModifierCommentaire, (Valeur, Cardinal, ANumeroProgrammationPunition), (Const, String, ACommentaire)) \
  QV_PROGRAMMATION_CHAMP_(M, ModifierReportPunition, Cardinal, ANumeroReportPunition)                  \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroProgrammationPunition))                                 \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauProgrammationsPunition),     \
    (Valeur, TypeOptionOperationTableau, AOption))
// Changing this GUID on one side only breaks the lookup by proxy list.
QV_INTERFACE_SERVICE(IServiceProgrammationPunition, "{BC54040A-453D-4FA4-B8D6-71449E9C7746}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceProgrammationPunition> GetServiceProgrammationPunition(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
