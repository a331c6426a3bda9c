// The sanction natures' remote service, IServiceNatureSanction (follow-up services): its
// operations in wire order (a client sends 3 + the position) and the parameters that carry an
// article. The service is declared in school/services/followup/ServiceNatureSanction.service, whose
// operations are these, in this order; the letter templates' deletion reaches it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/assessment/TableDor_NatureSanction.enregistrement.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceNatureSanction(M)                                                                                                                                      \
  M(void, CreerSurModele, (Const, TypeNatureSanction, ANatureSanction), (Out, Cardinal, ANumeroCree))                                                                              \
  M(void, Creer, (Const, String, ALibelle), (Valeur, TypeGenreSanction, AGenre), (Out, Cardinal, ANumeroCree))                                                                     \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroNatureSanction), (Const, TypeNatureSanction, ANatureSanction))                                                              \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroNatureSanction), (Const, String, ALibelle))                                                                                   \
  M(void, ModifierGenre, (Valeur, Cardinal, ANumeroNatureSanction), (Valeur, TypeGenreSanction, AGenreSanction))                                                                   \
  M(void, ModifierLettreType, (Valeur, Cardinal, ANumeroNatureSanction), (Valeur, Cardinal, ANumeroLettreType))                                                                    \
  M(TRef<IResultat>, ModifierLettreTypeTableau, (Const, TCardinalDynArray, ATableauNatures), (Valeur, Cardinal, ANumeroLettreType), (Valeur, TypeOptionOperationTableau, AOption)) \
  M(void, ModifierSMSType, (Valeur, Cardinal, ANumeroNatureSanction), (Valeur, Cardinal, ANumeroSMSType))                                                                          \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (Const, TCardinalDynArray, ATableauNatures), (Valeur, Cardinal, ANumeroSMSType), (Valeur, TypeOptionOperationTableau, AOption))       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroNatureSanction))                                                                                                                    \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauNaturesSanction), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceNatureSanction, "{F5D8EAE5-7502-4702-9DD1-18D1150F5F41}")

#define QV_CONVERSIONS_IServiceNatureSanction(D)                 \
  D(Enregistrement, ANatureSanction, TXiNatureSanction)          \
  D(Numero, ANumeroCree, TXiNatureSanction)                      \
  D(Numero, ANumeroNatureSanction, TXiNatureSanction)            \
  D(Numero, ATableauNatures.Elements, TXiNatureSanction)         \
  D(Numero, ATableauNaturesSanction.Elements, TXiNatureSanction) \
  D(Numero, ANumeroLettreType, TXiLettreType)                    \
  D(Numero, ANumeroSMSType, TXiSMSType)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceNatureSanction> GetServiceNatureSanction(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
