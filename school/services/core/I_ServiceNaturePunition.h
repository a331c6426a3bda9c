// The punishment natures' remote service, IServiceNaturePunition (follow-up services): its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. The service is declared in school/services/followup/ServiceNaturePunition.service, whose
// operations are these, in this order; the letter templates' deletion reaches it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/assessment/TableDor_NaturePunition.enregistrement.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceNaturePunition(M)                                                                                                                                      \
  M(void, CreerSurModele, (Const, TypeNaturePunition, ANaturePunition), (Out, Cardinal, ANumeroCree))                                                                              \
  M(void, Creer, (Const, String, ALibelle), (Valeur, TypeGenrePunition, AGenre), (Out, Cardinal, ANumeroCree))                                                                     \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroNaturePunition), (Const, TypeNaturePunition, ANaturePunition))                                                              \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroNaturePunition), (Const, String, ALibelle))                                                                                   \
  M(void, ModifierLettreType, (Valeur, Cardinal, ANumeroNaturePunition), (Valeur, Cardinal, ANumeroLettreType))                                                                    \
  M(TRef<IResultat>, ModifierLettreTypeTableau, (Const, TCardinalDynArray, ATableauNatures), (Valeur, Cardinal, ANumeroLettreType), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierSMSType, (Valeur, Cardinal, ANumeroNaturePunition), (Valeur, Cardinal, ANumeroSMSType))                                                                          \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (Const, TCardinalDynArray, ATableauNatures), (Valeur, Cardinal, ANumeroSMSType), (Valeur, TypeOptionOperationTableau, AOption))       \
  M(void, ModifierGenre, (Valeur, Cardinal, ANumeroNaturePunition), (Valeur, TypeGenrePunition, AGenrePunition))                                                                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroNaturePunition))                                                                                                                    \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauNaturesPunition), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceNaturePunition, "{F54FBCD5-4190-412E-B48F-164240EB6B3A}")

#define QV_CONVERSIONS_IServiceNaturePunition(D)                 \
  D(Enregistrement, ANaturePunition, TXiNaturePunition)          \
  D(Numero, ANumeroCree, TXiNaturePunition)                      \
  D(Numero, ANumeroNaturePunition, TXiNaturePunition)            \
  D(Numero, ATableauNatures.Elements, TXiNaturePunition)         \
  D(Numero, ATableauNaturesPunition.Elements, TXiNaturePunition) \
  D(Numero, ANumeroLettreType, TXiLettreType)                    \
  D(Numero, ANumeroSMSType, TXiSMSType)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceNaturePunition> GetServiceNaturePunition(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
