// The internship follow-ups' remote service, IServiceSuiviStage (follow-up services): its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. The service is declared in school/services/followup/ServiceSuiviStage.service, whose
// operations are these, in this order; the letter templates' deletion reaches it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/assessment/TableDor_SuiviStage.enregistrement.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceSuiviStage(M)                                                                                                                                              \
  M(void, CreerSurModele, (Const, TypeSuiviStage, ASuiviStage), (Out, Cardinal, ANumeroCree))                                                                                          \
  M(void, Creer, (Valeur, Cardinal, ANumeroStage), (Valeur, Cardinal, ANumeroObjetDossier), (Valeur, TDateTime, ADate), (Out, Cardinal, ANumeroCree))                                  \
  M(void, ModifierDate, (Valeur, Cardinal, ANumeroSuiviStage), (Valeur, TDateTime, ADate))                                                                                             \
  M(void, ModifierObjetDossier, (Valeur, Cardinal, ANumeroSuiviStage), (Valeur, Cardinal, ANumeroObjetDossier))                                                                        \
  M(void, ModifierLieuDossier, (Valeur, Cardinal, ANumeroSuiviStage), (Valeur, Cardinal, ANumeroLieuDossier))                                                                          \
  M(void, ModifierCommentaire, (Valeur, Cardinal, ANumeroSuiviStage), (Const, String, ACommentaire))                                                                                   \
  M(void, ModifierLettreType, (Valeur, Cardinal, ANumeroSuiviStage), (Valeur, Cardinal, ANumeroLettreType))                                                                            \
  M(TRef<IResultat>, ModifierLettreTypeTableau, (Const, TCardinalDynArray, ATableauSuivisStage), (Valeur, Cardinal, ANumeroLettreType), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierSMSType, (Valeur, Cardinal, ANumeroSuiviStage), (Valeur, Cardinal, ANumeroSMSType))                                                                                  \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (Const, TCardinalDynArray, ATableauSuivisStage), (Valeur, Cardinal, ANumeroSMSType), (Valeur, TypeOptionOperationTableau, AOption))       \
  M(void, ModifierMaitreDeStage, (Valeur, Cardinal, ANumeroSuiviStage), (Valeur, Cardinal, ANumeroMaitreDeStage))                                                                      \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSuiviStage))                                                                                                                            \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSuiviStage), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSuiviStage, "{521257AB-6C71-406E-B0FE-38A94DC84E08}")

#define QV_CONVERSIONS_IServiceSuiviStage(D)             \
  D(Enregistrement, ASuiviStage, TXiSuiviStage)          \
  D(Numero, ANumeroCree, TXiSuiviStage)                  \
  D(Numero, ANumeroSuiviStage, TXiSuiviStage)            \
  D(Numero, ATableauSuivisStage.Elements, TXiSuiviStage) \
  D(Numero, ATableauSuiviStage.Elements, TXiSuiviStage)  \
  D(Numero, ANumeroStage, TXiStage)                      \
  D(Numero, ANumeroObjetDossier, TXiObjetDossier)        \
  D(Numero, ANumeroLieuDossier, TXiLieuDossier)          \
  D(Numero, ANumeroLettreType, TXiLettreType)            \
  D(Numero, ANumeroSMSType, TXiSMSType)                  \
  D(Numero, ANumeroMaitreDeStage, TXiMaitreDeStage)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSuiviStage> GetServiceSuiviStage(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
