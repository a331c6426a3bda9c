// The sanctions' remote service, IServiceSanction (follow-up services): its operations in wire
// order (a client sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_Sanction.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Declares a remote interface from one macro list, so the names, types and order of the operations
// are written once and any macro passed as M can walk them. A second list ties parameters to
// article tables by parameter name, which makes those names part of the contract. Callers take a
// proxy list to GetServiceSanction, get the interface back and call its operations. Most
// operations address one sanction by number; the table forms take an array of numbers plus an
// option.
class TListeProxiesServicesInvocables;

// Builds the entry of a setter that takes one sanction and one value passed as Valeur.
// ModifierDate with TDateTime and ADate becomes M(void, ModifierDate, (Valeur, Cardinal,
// ANumeroSanction), (Valeur, TDateTime, ADate)). ModifierCommentaire is spelled out in the list
// because its String goes as Const.
#define QV_SANCTION_CHAMP_(M, Op, T, N) M(void, Op, (Valeur, Cardinal, ANumeroSanction), (Valeur, T, N))
// The array form of the setter: it returns a TRef<IResultat> instead of void and puts AOption
// last. Op is given in full because the suffix varies, Tableau in some names and DuTableau in
// others.
#define QV_SANCTION_TABLEAU_(M, Op, T, N)                                                             \
  M(TRef<IResultat>, Op, (Const, TCardinalDynArray, ATableauSanctions), (Valeur, T, N),               \
    (Valeur, TypeOptionOperationTableau, AOption))

// Order is the protocol: an entry inserted before Supprimer would move it and the two after it up
// by one, and a client built earlier would reach the wrong operation. DepersonnaliserTableau takes
// an array and an option yet returns void, so the return type can't be deduced from the name.
#define QV_METHODES_IServiceSanction(M)                                                                \
  M(void, Creer, (Const, TypeSanction, ASanction), (Out, Cardinal, ANumeroCree))                       \
  M(void, Modifier, (Valeur, Cardinal, ANumeroSanction), (Const, TypeSanction, ASanction))             \
  QV_SANCTION_CHAMP_(M, ModifierLettreType, Cardinal, ANumeroLettreType)                               \
  QV_SANCTION_TABLEAU_(M, ModifierLettreTypeTableau, Cardinal, ANumeroLettreType)                      \
  QV_SANCTION_CHAMP_(M, ModifierSMSType, Cardinal, ANumeroSMSType)                                     \
  QV_SANCTION_TABLEAU_(M, ModifierSMSTypeTableau, Cardinal, ANumeroSMSType)                            \
  QV_SANCTION_CHAMP_(M, ModifierObjetDossier, Cardinal, ANumeroObjetDossier)                           \
  QV_SANCTION_CHAMP_(M, ModifierNature, Cardinal, ANumeroNatureSanction)                               \
  QV_SANCTION_CHAMP_(M, ModifierPersonnel, Cardinal, ANumeroPersonnel)                                 \
  QV_SANCTION_CHAMP_(M, ModifierDate, TDateTime, ADate)                                                \
  QV_SANCTION_CHAMP_(M, ModifierDateDebut, TDateTime, ADate)                                           \
  QV_SANCTION_CHAMP_(M, ModifierDateFin, TDateTime, ADate)                                             \
  M(void, ModifierCommentaire, (Valeur, Cardinal, ANumeroSanction), (Const, String, ACommentaire))     \
  QV_SANCTION_CHAMP_(M, ModifierEtatLettreEnvoyee, Boolean, ALettreEnvoyee)                            \
  QV_SANCTION_TABLEAU_(M, ModifierEtatLettreEnvoyeeDuTableau, Boolean, ALettreEnvoyee)                 \
  QV_SANCTION_CHAMP_(M, ModifierEtatSMSEnvoye, Boolean, ASMSEnvoye)                                    \
  QV_SANCTION_TABLEAU_(M, ModifierEtatSMSEnvoyeDuTableau, Boolean, ASMSEnvoye)                         \
  M(void, ModifierDuree, (Valeur, Cardinal, ANumeroSanction), (Valeur, Single, ADuree),                \
    (Valeur, TypeGenreDureeSanction, AGenreDuree))                                                     \
  QV_SANCTION_CHAMP_(M, ModifierGenreDuree, TypeGenreDureeSanction, AGenreDuree)                       \
  QV_SANCTION_CHAMP_(M, ModifierDemiJourneeDebut, TypeDemiJournee, ADemiJourneeDebut)                  \
  M(void, DepersonnaliserTableau, (Const, TCardinalDynArray, ATableauSanctions),                       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                     \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSanction))                                              \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSanctions),                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                     \
  M(TRef<IResultat>, SupprimerToutes, (Valeur, TypeOptionOperationTableau, AOption))
// The GUID is the key GetServiceSanction searches by, so both ends must hold the same one. The
// interface name also ends the names of the two lists and has to change with them.
QV_INTERFACE_SERVICE(IServiceSanction, "{7B2CB31D-45C6-4BF5-8157-2CD90FF5E1CE}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceSanction(D)                   \
  D(Enregistrement, ASanction, TXiSanction)                  \
  D(Numero, ANumeroCree, TXiSanction)                        \
  D(Numero, ANumeroSanction, TXiSanction)                    \
  D(Numero, ATableauSanctions.Elements, TXiSanction)         \
  D(Numero, ANumeroLettreType, TXiLettreType)                \
  D(Numero, ANumeroSMSType, TXiSMSType)                      \
  D(Numero, ANumeroObjetDossier, TXiObjetDossier)            \
  D(Numero, ANumeroNatureSanction, TXiNatureSanction)        \
  D(Numero, ANumeroPersonnel, TXiPersonnel)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSanction> GetServiceSanction(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
