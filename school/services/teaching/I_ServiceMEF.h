// The formation codes' (MEF) remote service, IServiceMEF: its operations in wire order and the
// parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_MEF.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Describes the MEF service as an operation list and a conversion list, with a small helper that
// writes a field change together with its array form. Calls on one MEF return nothing directly,
// while calls on an array take an option and return an IResultat. The conversion list recognises
// record numbers by parameter name, so those names are part of the contract between the lists.
class TListeProxiesServicesInvocables;

// One field of a MEF, and its array form named operation + "Tableau".
#define QV_MODIFIER_MEF_(M, Nom, Type)                                                                   \
  M(void, Nom, (Valeur, Cardinal, ANumeroMEF), (Valeur, Type, AValeur))                                  \
  M(TRef<IResultat>, Nom##Tableau, (Const, TCardinalDynArray, ATableauMEF), (Valeur, Type, AValeur),     \
    (Valeur, TypeOptionOperationTableau, AOption))

// Each QV_MODIFIER_MEF_ entry expands to two operations, so positions must be counted after
// expansion. ModifierCode is the tenth entry written here but the twelfth operation, because the
// two headcount entries before it yield four. The level and MEFGEP changes are written out in full
// because their parameters refer to records: ANumeroNiveau and ANumeroMEFGEP each have a
// conversion entry, whereas the helper's AValeur has none. A field that holds a record number must
// not go through the helper.
#define QV_METHODES_IServiceMEF(M)                                                                         \
  M(void, CreerSurModele, (Const, TypeMEF, AMEF), (Out, Cardinal, ANumeroCree))                            \
  M(void, Creer, (Const, String, ACode), (Const, String, ACode2), (Const, String, ALibelle),              \
    (Const, String, ALibelleLong), (Valeur, Boolean, ACreationManuelle), (Out, Cardinal, ANumeroCree))     \
  M(void, ModifierLibelleLong, (Valeur, Cardinal, ANumeroMEF), (Const, String, ALibelleLong))             \
  M(void, ModifierNiveau, (Valeur, Cardinal, ANumeroMEF), (Valeur, Cardinal, ANumeroNiveau))              \
  M(TRef<IResultat>, ModifierNiveauTableau, (Const, TCardinalDynArray, ATableauMEF),                      \
    (Valeur, Cardinal, ANumeroNiveau), (Valeur, TypeOptionOperationTableau, AOption))                     \
  M(void, ModifierMEFGEP, (Valeur, Cardinal, ANumeroMEF), (Valeur, Cardinal, ANumeroMEFGEP))              \
  M(TRef<IResultat>, ModifierMEFGEPTableau, (Const, TCardinalDynArray, ATableauMEF),                      \
    (Valeur, Cardinal, ANumeroMEFGEP), (Valeur, TypeOptionOperationTableau, AOption))                     \
  QV_MODIFIER_MEF_(M, ModifierEffectifParClasse, Cardinal)                                                \
  QV_MODIFIER_MEF_(M, ModifierEffectifMEF, Cardinal)                                                      \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroMEF), (Const, String, ACode))                           \
  M(void, ModifierCode2, (Valeur, Cardinal, ANumeroMEF), (Const, String, ACode2))                         \
  M(void, ModifierMatricule, (Valeur, Cardinal, ANumeroMEF), (Const, String, AMatricule))                 \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroMEF))                                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauMEF),                           \
    (Valeur, TypeOptionOperationTableau, AOption))
// Only the interface name and its identifier are given here, so the operation list must keep the
// matching QV_METHODES_ name.
QV_INTERFACE_SERVICE(IServiceMEF, "{810681E9-D2F4-4B63-B0BF-B200EBB04C7F}")

#define QV_CONVERSIONS_IServiceMEF(D)         \
  D(Enregistrement, AMEF, TXiMEF)             \
  D(Numero, ANumeroCree, TXiMEF)              \
  D(Numero, ANumeroMEF, TXiMEF)               \
  D(Numero, ATableauMEF.Elements, TXiMEF)     \
  D(Numero, ANumeroNiveau, TXiNiveau)         \
  D(Numero, ANumeroMEFGEP, TXiMEFGEP)

TRef<IServiceMEF> GetServiceMEF(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
