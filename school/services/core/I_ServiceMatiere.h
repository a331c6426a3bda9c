// The subjects' remote service, IServiceMatiere: its operations in wire order (a client sends 3 +
// the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Matiere.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Describes the calls a client can make on subjects as one macro list, which takes a macro M and
// applies it once per operation, so the same list can serve several expansions. An operation gives
// its result type, its name, then one parenthesised triple per parameter: passing mode, type,
// name. A second list ties parameter names to article tables, so the two lists must agree on
// names. Callers get the interface from a proxy list, which is used here only through a pointer
// and so needs no full definition.
class TListeProxiesServicesInvocables;

// Shorthand for changing one property of one subject. The parentheses around a triple keep its
// commas from splitting it, so M receives each parameter as a single argument. The fixed name
// ANumeroMatiere is the one the conversion list refers to.
#define QV_MODIFIER_MATIERE_(M, Nom, Mode, Type, Parametre) \
  M(void, Nom, (Valeur, Cardinal, ANumeroMatiere), (Mode, Type, Parametre))
// The same change for many subjects, with one value for the whole array. ModifierCouleurTableau
// with Integer and ACouleurMatiere gives M the array, (Valeur, Integer, ACouleurMatiere) and
// AOption, in that order. There is no Mode argument because the new value always travels as
// Valeur.
#define QV_MODIFIER_MATIERE_TABLEAU_(M, Nom, Type, Parametre)                                      \
  M(TRef<IResultat>, Nom, (Const, TCardinalDynArray, ATableauMatieres), (Valeur, Type, Parametre), \
    (Valeur, TypeOptionOperationTableau, AOption))

// A shorthand line counts as one operation like a written-out M, so ModifierCodeEtLibelle is the
// fifth; inserting or moving a line renumbers the ones after it for every client. A type does not
// tell an article number from a plain quantity: ANumeroDiscipline and AEffectifParGroupe are both
// Cardinal, and only the first is in the conversion list. A new parameter holding a number
// therefore needs its name there too.
#define QV_METHODES_IServiceMatiere(M)                                                                        \
  M(void, CreerSurModele, (Const, TypeMatiere, AMatiere), (Valeur, Boolean, AAvecInitContraintes),            \
    (Out, Cardinal, ANumeroCree))                                                                             \
  M(void, Creer, (Const, String, ALibelle), (Const, String, ACode), (Valeur, Cardinal, ANumeroMetaMatiere),   \
    (Valeur, Integer, ACouleur), (Valeur, Boolean, AAvecSousMatieresParDefaut),                               \
    (Valeur, Boolean, AAvecInitContraintes), (Out, Cardinal, ANumeroCree))                                    \
  QV_MODIFIER_MATIERE_(M, ModifierCode, Const, String, ACode)                                                 \
  QV_MODIFIER_MATIERE_(M, ModifierLibelle, Const, String, ALibelle)                                           \
  M(void, ModifierCodeEtLibelle, (Valeur, Cardinal, ANumeroMatiere), (Const, String, ACode),                  \
    (Const, String, ALibelle))                                                                                \
  QV_MODIFIER_MATIERE_(M, ModifierLibelleLong, Const, String, ALibelleLong)                                   \
  QV_MODIFIER_MATIERE_(M, ModifierCouleur, Valeur, Integer, ACouleurMatiere)                                  \
  QV_MODIFIER_MATIERE_TABLEAU_(M, ModifierCouleurTableau, Integer, ACouleurMatiere)                           \
  QV_MODIFIER_MATIERE_(M, ModifierEffectifParGroupe, Valeur, Cardinal, AEffectifParGroupe)                    \
  QV_MODIFIER_MATIERE_TABLEAU_(M, ModifierEffectifParGroupeTableau, Cardinal, AEffectifParGroupe)             \
  QV_MODIFIER_MATIERE_(M, ModifierDiscipline, Valeur, Cardinal, ANumeroDiscipline)                            \
  QV_MODIFIER_MATIERE_TABLEAU_(M, ModifierDisciplineTableau, Cardinal, ANumeroDiscipline)                     \
  QV_MODIFIER_MATIERE_(M, ModifierMetaMatiere, Valeur, Cardinal, ANumeroMetaMatiere)                          \
  QV_MODIFIER_MATIERE_TABLEAU_(M, ModifierMetaMatiereTableau, Cardinal, ANumeroMetaMatiere)                   \
  QV_MODIFIER_MATIERE_(M, AffecterMetaMatiereParDefaut, Valeur, Integer, ACouleurAAffecter)                   \
  QV_MODIFIER_MATIERE_(M, ModifierEstSpecialite, Valeur, Boolean, AEstSpecialite)                             \
  QV_MODIFIER_MATIERE_TABLEAU_(M, ModifierEstSpecialiteTableau, Boolean, AEstSpecialite)                      \
  QV_MODIFIER_MATIERE_(M, ModifierEstLVE, Valeur, Boolean, AEstLVE)                                           \
  QV_MODIFIER_MATIERE_TABLEAU_(M, ModifierEstLVETableau, Boolean, AEstLVE)                                    \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroMatiere))                                                      \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauMatieres),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                            \
  M(TRef<IResultat>, SupprimerToutes, (Valeur, TypeOptionOperationTableau, AOption))
// The GUID is what the getter below searches by, so both ends of the connection must keep the same
// one.
QV_INTERFACE_SERVICE(IServiceMatiere, "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceMatiere(D)          \
  D(Enregistrement, AMatiere, TXiMatiere)          \
  D(Numero, ANumeroCree, TXiMatiere)               \
  D(Numero, ANumeroMatiere, TXiMatiere)            \
  D(Numero, ATableauMatieres.Elements, TXiMatiere) \
  D(Numero, ANumeroMetaMatiere, TXiMetaMatiere)    \
  D(Numero, ANumeroDiscipline, TXiDiscipline)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceMatiere> GetServiceMatiere(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
