// The follow-ups of absences and lateness, IServiceSuiviAbsenceRetard (follow-up services): its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. The service is declared in school/services/followup/ServiceSuiviAbsenceRetard.service,
// whose operations are these, in this order; the services of the followed elements call it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_SuiviAbsenceRetard.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_SUIVI_CHAMP_(M, Op, T, N) M(void, Op, (Valeur, Cardinal, ANumeroSuiviAbsenceRetard), (Valeur, T, N))
#define QV_SUIVI_TEXTE_(M, Op, N) M(void, Op, (Valeur, Cardinal, ANumeroSuiviAbsenceRetard), (Const, String, N))
#define QV_SUIVI_TABLEAU_(M, Op, N)                                                                        \
  M(TRef<IResultat>, Op, (Const, TCardinalDynArray, ATableauSuivisAbsenceRetard), (Valeur, Cardinal, N), \
    (Valeur, TypeOptionOperationTableau, AOption))

#define QV_METHODES_IServiceSuiviAbsenceRetard(M)                                                      \
  M(void, Creer, (Const, TypeSuiviAbsenceRetard, ASuiviAbsenceRetard), (Out, Cardinal, ANumeroCree))   \
  M(void, Modifier, (Valeur, Cardinal, ANumeroSuiviAbsenceRetard),                                     \
    (Const, TypeSuiviAbsenceRetard, ASuiviAbsenceRetard))                                              \
  QV_SUIVI_CHAMP_(M, ModifierMedia, Cardinal, ANumeroMedia)                                            \
  QV_SUIVI_CHAMP_(M, ModifierPersonnel, Cardinal, ANumeroPersonnel)                                    \
  QV_SUIVI_CHAMP_(M, ModifierDate, TDateTime, ADate)                                                   \
  QV_SUIVI_TEXTE_(M, ModifierInterlocuteur, AInterlocuteur)                                            \
  QV_SUIVI_CHAMP_(M, ModifierMediaDeReponse, Cardinal, ANumeroMedia)                                   \
  QV_SUIVI_CHAMP_(M, ModifierPersonnelDeReponse, Cardinal, ANumeroPersonnel)                           \
  QV_SUIVI_CHAMP_(M, ModifierDateReponse, TDateTime, ADate)                                            \
  QV_SUIVI_TEXTE_(M, ModifierInterlocuteurReponse, AInterlocuteur)                                     \
  QV_SUIVI_TEXTE_(M, ModifierCommentaire, ACommentaire)                                                \
  QV_SUIVI_CHAMP_(M, ModifierDeploiement, Boolean, ADeploye)                                           \
  QV_SUIVI_CHAMP_(M, ModifierPublicationWeb, Boolean, APublicationWeb)                                 \
  QV_SUIVI_CHAMP_(M, ModifierLettreType, Cardinal, ANumeroLettreType)                                  \
  QV_SUIVI_TABLEAU_(M, ModifierLettreTypeTableau, ANumeroLettreType)                                   \
  QV_SUIVI_CHAMP_(M, ModifierSMSType, Cardinal, ANumeroSMSType)                                        \
  QV_SUIVI_TABLEAU_(M, ModifierSMSTypeTableau, ANumeroSMSType)                                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSuiviAbsenceRetard))                                    \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSuivis),                     \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSuiviAbsenceRetard, "{B79FD220-781D-4593-8A9B-DBB43D734C43}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceSuiviAbsenceRetard(D)                         \
  D(Enregistrement, ASuiviAbsenceRetard, TXiSuiviAbsenceRetard)              \
  D(Numero, ANumeroCree, TXiSuiviAbsenceRetard)                              \
  D(Numero, ANumeroSuiviAbsenceRetard, TXiSuiviAbsenceRetard)                \
  D(Numero, ATableauSuivisAbsenceRetard.Elements, TXiSuiviAbsenceRetard)     \
  D(Numero, ATableauSuivis.Elements, TXiSuiviAbsenceRetard)                  \
  D(Numero, ANumeroMedia, TXiMedia)                                          \
  D(Numero, ANumeroPersonnel, TXiPersonnel)                                  \
  D(Numero, ANumeroLettreType, TXiLettreType)                                \
  D(Numero, ANumeroSMSType, TXiSMSType)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSuiviAbsenceRetard> GetServiceSuiviAbsenceRetard(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
