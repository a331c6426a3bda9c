// The lateness reasons' remote service, IServiceMotifRetard (follow-up services): its operations in
// wire order (a client sends 3 + the position) and the parameters that carry an article. The
// service is declared in school/services/followup/ServiceMotifRetard.service, whose operations
// are these, in this order.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_MotifRetard.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceMotifRetard(M)                                                              \
  M(void, CreerSurModele, (Const, TypeMotifRetard, AMotifRetard), (Out, Cardinal, ANumeroCree))          \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                                \
  M(void, Modifier, (Valeur, Cardinal, ANumeroMotifRetard), (Const, TypeMotifRetard, AMotifRetard))      \
  M(void, ModifierLettreType, (Valeur, Cardinal, ANumeroMotifRetard), (Valeur, Cardinal, ANumeroLettreType)) \
  M(TRef<IResultat>, ModifierLettreTypeTableau, (Const, TCardinalDynArray, ATableauMotifs),              \
    (Valeur, Cardinal, ANumeroLettreType), (Valeur, TypeOptionOperationTableau, AOption))                \
  M(void, ModifierSMSType, (Valeur, Cardinal, ANumeroMotifRetard), (Valeur, Cardinal, ANumeroSMSType))   \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (Const, TCardinalDynArray, ATableauMotifs),                 \
    (Valeur, Cardinal, ANumeroSMSType), (Valeur, TypeOptionOperationTableau, AOption))                   \
  M(void, ModifierDispense, (Valeur, Cardinal, ANumeroMotifRetard), (Valeur, Boolean, ADispense))        \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroMotifRetard))
QV_INTERFACE_SERVICE(IServiceMotifRetard, "{8490AD12-CA46-49F6-B7F6-316AD50B4DA3}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceMotifRetard(D)         \
  D(Enregistrement, AMotifRetard, TXiMotifRetard)     \
  D(Numero, ANumeroCree, TXiMotifRetard)              \
  D(Numero, ANumeroMotifRetard, TXiMotifRetard)       \
  D(Numero, ATableauMotifs.Elements, TXiMotifRetard)  \
  D(Numero, ANumeroLettreType, TXiLettreType)         \
  D(Numero, ANumeroSMSType, TXiSMSType)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceMotifRetard> GetServiceMotifRetard(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
