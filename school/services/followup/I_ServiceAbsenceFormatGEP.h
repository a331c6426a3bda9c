// The absences and lateness imported in the shared school-data format, IServiceAbsenceFormatGEP
// (follow-up services): its operations in wire order (a client sends 3 + the position). The
// service is declared in school/services/followup/ServiceAbsenceFormatGEP.service, whose
// operations are these, in this order.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_AbsenceFormatGEP.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_GEP_CHAMP_(M, Op, T, N) M(void, Op, (Valeur, Cardinal, ANumeroAbsenceFormatGEP), (Valeur, T, N))

#define QV_METHODES_IServiceAbsenceFormatGEP(M)                                                            \
  M(void, CreerAbsence, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroMotif),                 \
    (Valeur, TDateTime, ADateHeureDebut), (Valeur, TDateTime, ADateHeureFin), (Valeur, Single, ADjAjustees), \
    (Out, Cardinal, ANumeroCree))                                                                          \
  M(void, CreerRetard, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroMotif),                  \
    (Valeur, TDateTime, ADateHeureDebut), (Valeur, TDateTime, ADateHeureFin), (Valeur, Cardinal, ANbRetards), \
    (Out, Cardinal, ANumeroCree))                                                                          \
  M(void, Modifier, (Valeur, Cardinal, ANumeroAbsenceFormatGEP), (Const, TypeAbsenceFormatGEP, AAbsenceFormatGEP)) \
  QV_GEP_CHAMP_(M, ModifierMotifAbsence, Cardinal, ANumeroMotif)                                           \
  QV_GEP_CHAMP_(M, ModifierMotifRetard, Cardinal, ANumeroMotif)                                            \
  QV_GEP_CHAMP_(M, ModifierDebut, TDateTime, ADateHeureDebut)                                              \
  QV_GEP_CHAMP_(M, ModifierFin, TDateTime, ADateHeureFin)                                                  \
  QV_GEP_CHAMP_(M, ModifierDJ, Single, ADjAjustees)                                                        \
  QV_GEP_CHAMP_(M, ModifierNbrRetardFormatGEP, Cardinal, ANbRetard)                                        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAbsenceFormatGEP))                                          \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAbsencesFormatGEP),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, SupprimerToutesLes, (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceAbsenceFormatGEP, "{07187516-6DA7-4E0E-A6F1-A19E5856F268}")

// The declared conversions: D(Numero or Enregistrement, parameter, table). The reason of a line
// is a student-absence or a lateness reason by its kind, so it travels as its bare number.
#define QV_CONVERSIONS_IServiceAbsenceFormatGEP(D)                     \
  D(Enregistrement, AAbsenceFormatGEP, TXiAbsenceFormatGEP)            \
  D(Numero, ANumeroCree, TXiAbsenceFormatGEP)                          \
  D(Numero, ANumeroAbsenceFormatGEP, TXiAbsenceFormatGEP)              \
  D(Numero, ATableauAbsencesFormatGEP.Elements, TXiAbsenceFormatGEP)   \
  D(Numero, ANumeroEleve, TXiEleve)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceAbsenceFormatGEP> GetServiceAbsenceFormatGEP(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
