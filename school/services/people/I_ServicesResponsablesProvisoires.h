// A stand-in of the guardians' service, under the GUID of the service it stands for, holding only the operations the server's own code calls
// (the domain helpers over guardians, the login duplicator, the login records' and addresses'
// deletions):
//
//   IServiceResponsable
//     Creer(names, first address line, civility, out number)   a guardian with an address record
//         holding that line (none for an empty line) and new own and workspace login records
//     CreerAvecInfosCompletAuthDefaut(..., address, out number)  the same from every field given
//     AffecterAuthentifiantInitialDeGenre(guardian, kind)       a new login record of that kind
//     ModifierNumeroCoordonnees(guardian, address, with deletion) another address record (0: none)
//     ModifierNom, ModifierPrenoms, ModifierIdPrv, ModifierNbEnfants..., ModifierDestinataire...
//         one field; ModifierLoginENT the workspace login (ciphered, in hexadecimal);
//         ModifierAutorisationCourrierPapier the flag of his address record (none: refused)
//     Supprimer, SupprimerTableau   the guardian, then his login records and address record
//     ModifierDestinataireInfosGeneralesTableau, ModifierAutorisationCourrierPapierTableau
//         the array forms of those two (a partial result of modification)
//     ModifierCiviliteTableau, ModifierProfessionTableau   the civility or profession of each (0:
//         none), a partial result of modification
//
// Their operations are not at the positions of the full interfaces: they are registered for the
// server's own code only (cMasqueServiceServeurSeul).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Authentifiant.enregistrement.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;
class TBaseXi;

#define QV_MODIFIER_RESPONSABLE_(M, Nom, Mode, Type) \
  M(void, Nom, (Valeur, Cardinal, ANumeroResponsable), (Mode, Type, AValeur))

#define QV_METHODES_IServiceResponsable(M)                                                                      \
  M(void, Creer, (Const, String, ANom), (Const, String, APrenoms), (Const, String, AAdresse1),                  \
    (Valeur, Cardinal, ANumeroCivilite), (Out, Cardinal, ANumeroCree))                                          \
  M(void, CreerAvecInfosCompletAuthDefaut, (Const, String, ANom), (Const, String, APrenoms),                    \
    (Valeur, Cardinal, ANumeroSituation), (Valeur, Cardinal, ANumeroCivilite), (Valeur, Cardinal, ANumeroProfession), \
    (Valeur, Cardinal, AIdPrv), (Valeur, Boolean, AEstDelegue), (Valeur, Boolean, ADestinataireInfosGenerales),   \
    (Valeur, Cardinal, ANbEnfantsACharge), (Valeur, Cardinal, ANbEnfantsSecondDegre),                             \
    (Valeur, Cardinal, ANbEnfantsEtablissement), (Const, TypeCoordonnees, ACoordonnees), (Out, Cardinal, ANumeroCree)) \
  M(void, AffecterAuthentifiantInitialDeGenre, (Valeur, Cardinal, ANumeroResponsable),                           \
    (Valeur, TypeGenreAuthentifiant, AGenre))                                                                    \
  M(void, ModifierNumeroCoordonnees, (Valeur, Cardinal, ANumeroResponsable), (Valeur, Cardinal, ANumeroCoordonnees), \
    (Valeur, Boolean, AAvecSuppression))                                                                         \
  QV_MODIFIER_RESPONSABLE_(M, ModifierNom, Const, String)                                                        \
  QV_MODIFIER_RESPONSABLE_(M, ModifierPrenoms, Const, String)                                                    \
  QV_MODIFIER_RESPONSABLE_(M, ModifierLoginENT, Const, String)                                                   \
  QV_MODIFIER_RESPONSABLE_(M, ModifierIdPrv, Valeur, Cardinal)                                                   \
  QV_MODIFIER_RESPONSABLE_(M, ModifierNbEnfantsACharge, Valeur, Cardinal)                                        \
  QV_MODIFIER_RESPONSABLE_(M, ModifierNbEnfantsSecondDegre, Valeur, Cardinal)                                    \
  QV_MODIFIER_RESPONSABLE_(M, ModifierNbEnfantsEtablissement, Valeur, Cardinal)                                  \
  QV_MODIFIER_RESPONSABLE_(M, ModifierDestinataireInfosGenerales, Valeur, Boolean)                               \
  QV_MODIFIER_RESPONSABLE_(M, ModifierAutorisationCourrierPapier, Valeur, Boolean)                               \
  M(TRef<IResultat>, ModifierDestinataireInfosGeneralesTableau, (Const, TCardinalDynArray, ATableauArticles),     \
    (Valeur, Boolean, AValeur), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  M(TRef<IResultat>, ModifierAutorisationCourrierPapierTableau, (Const, TCardinalDynArray, ATableauArticles),     \
    (Valeur, Boolean, AValeur), (Valeur, TypeOptionOperationTableau, AOption))                                   \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroResponsable))                                                     \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauArticles),                             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  M(TRef<IResultat>, ModifierCiviliteTableau, (Const, TCardinalDynArray, ATableauArticles),                      \
    (Valeur, Cardinal, ANumeroCivilite), (Valeur, TypeOptionOperationTableau, AOption))                           \
  M(TRef<IResultat>, ModifierProfessionTableau, (Const, TCardinalDynArray, ATableauArticles),                    \
    (Valeur, Cardinal, ANumeroProfession), (Valeur, TypeOptionOperationTableau, AOption))                         \
  M(TRef<IResultat>, ModifierSituationTableau, (Const, TCardinalDynArray, ATableauArticles),                     \
    (Valeur, Cardinal, ANumeroSituation), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceResponsable, "{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}")

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceResponsable> GetServiceResponsable(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
