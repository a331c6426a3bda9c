// The remote service of the students' absence reasons (follow-up services):
// IServiceMotifAbsenceEleve, its operations in wire order (a client sends 3 + the position), and
// the parameters that carry an article. The service is declared in
// school/services/followup/ServiceMotifAbsenceEleve.service, whose operations are these, in this
// order.
#pragma once

#include "school/services/core/Types_ServicesDor.h"

namespace qv {

#define QV_METHODES_IServiceMotifAbsenceEleve(M) \
  M(void, CreerSurModele, (Const, TypeMotifAbsenceEleve, AMotifAbsenceEleve), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Const, String, ALibelle), (Out, Cardinal, ANumeroCree)) \
  M(void, Modifier, (Valeur, Cardinal, ANumeroMotifAbsenceEleve), \
    (Const, TypeMotifAbsenceEleve, AMotifAbsenceEleve)) \
  M(void, ModifierLettreType, (Valeur, Cardinal, ANumeroMotifAbsenceEleve), \
    (Valeur, Cardinal, ANumeroLettreType)) \
  M(TRef<IResultat>, ModifierLettreTypeTableau, (Const, TCardinalDynArray, ATableauMotifs), \
    (Valeur, Cardinal, ANumeroLettreType), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierDispense, (Valeur, Cardinal, ANumeroMotifAbsenceEleve), (Valeur, Boolean, ADispense)) \
  M(void, ModifierSMSType, (Valeur, Cardinal, ANumeroMotifAbsenceEleve), (Valeur, Cardinal, ANumeroSMSType)) \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (Const, TCardinalDynArray, ATableauMotifs), \
    (Valeur, Cardinal, ANumeroSMSType), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroMotifAbsenceEleve))
QV_INTERFACE_SERVICE(IServiceMotifAbsenceEleve, "{8102F935-0DC1-481C-9EB2-3F0DCD51F92F}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceMotifAbsenceEleve(D)         \
  D(Enregistrement, AMotifAbsenceEleve, TXiMotifAbsenceEleve) \
  D(Numero, ANumeroCree, TXiMotifAbsenceEleve)              \
  D(Numero, ANumeroMotifAbsenceEleve, TXiMotifAbsenceEleve) \
  D(Numero, ATableauMotifs.Elements, TXiMotifAbsenceEleve)  \
  D(Numero, ANumeroLettreType, TXiLettreType)               \
  D(Numero, ANumeroSMSType, TXiSMSType)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceMotifAbsenceEleve> GetServiceMotifAbsenceEleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
