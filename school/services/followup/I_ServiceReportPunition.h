// The postponements of the punishments' executions, IServiceReportPunition (follow-up services):
// its operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. The service is declared in school/services/followup/ServiceReportPunition.service,
// whose operations are these, in this order; the executions' deletion and the deletions of
// teachers and staff reach it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_ReportPunition.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_REPORT_CHAMP_(M, Op, T, N) M(void, Op, (Valeur, Cardinal, ANumeroReportPunition), (Valeur, T, N))

#define QV_METHODES_IServiceReportPunition(M)                                                          \
  M(void, CreerSurModele, (Const, TypeReportPunition, AReportPunition), (Out, Cardinal, ANumeroCree))  \
  M(void, Creer, (Valeur, TDateTime, ADateReport), (Out, Cardinal, ANumeroCree))                       \
  QV_REPORT_CHAMP_(M, ModifierDateReport, TDateTime, ADateReport)                                      \
  QV_REPORT_CHAMP_(M, ModifierPlace, Cardinal, APlaceReport)                                           \
  QV_REPORT_CHAMP_(M, ModifierLieu, Cardinal, ANumeroLieu)                                             \
  M(void, ModifierSurveillants, (Valeur, Cardinal, ANumeroReportPunition),                             \
    (Valeur, Cardinal, ANumeroPersonnelSurveillant), (Valeur, Cardinal, ANumeroProfesseurSurveillant)) \
  M(TRef<IResultat>, ModifierSurveillantsTableau, (Const, TCardinalDynArray, ATableauReportsPunition), \
    (Valeur, Cardinal, ANumeroPersonnelSurveillant), (Valeur, Cardinal, ANumeroProfesseurSurveillant), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                     \
  QV_REPORT_CHAMP_(M, ModifierEtat, TypeEtatPunition, AEtat)                                           \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroReportPunition))                                        \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauReportsPunition),            \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceReportPunition, "{A2ED10A0-0901-46B0-93F8-F6186393AE7E}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceReportPunition(D)                     \
  D(Enregistrement, AReportPunition, TXiReportPunition)              \
  D(Numero, ANumeroCree, TXiReportPunition)                          \
  D(Numero, ANumeroReportPunition, TXiReportPunition)                \
  D(Numero, ATableauReportsPunition.Elements, TXiReportPunition)     \
  D(Numero, ANumeroLieu, TXiLieuDossier)                             \
  D(Numero, ANumeroPersonnelSurveillant, TXiPersonnel)               \
  D(Numero, ANumeroProfesseurSurveillant, TXiProfesseur)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceReportPunition> GetServiceReportPunition(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
