// The student subject links' remote service, IServiceRelationMatiereEleve: its operations in wire
// order (a client sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_RelationMatiereEleve.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Declares a contract as macro tables: one names the operations with their parameters, the other
// ties parameter names to the tables their numbers refer to. A caller fetches the interface from a
// proxy list, creates a link between a subject and a student, keeps the number returned in
// ANumeroCree and passes it back as ANumeroRelationMatiereEleve to change or delete that link. The
// variants on arrays take one value for the whole array plus an option, and return an IResultat.
// Since the fetch gives none when the list has no such service, test the reference before the
// first call.
class TListeProxiesServicesInvocables;

// The order of entries is part of the protocol: an entry inserted above Supprimer, the tenth,
// would shift it and the three after it by one, so an older client would reach the wrong
// operation. Parameter order counts too: ARelationsCrees, an output, comes before AOption, and
// AReInitOptions exists in AjouterMatiereALEleveVT but not in AjouterMatiereALEleveKRT. Put no //
// comment between entries: the backslashes join the lines before comments are removed, so it would
// swallow the rest of the list.
#define QV_METHODES_IServiceRelationMatiereEleve(M)                                                              \
  M(void, CreerSurModele, (Const, TypeRelationMatiereEleve, ARelationMatiereEleve), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroMatiere), (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, AOrdre),  \
    (Valeur, TypeGenreAnnee, AGenreAnnee), (Valeur, TypeModaliteDElection, AModaliteDElection),                     \
    (Out, Cardinal, ANumeroCree))                                                                                   \
  M(void, ModifierMatiere, (Valeur, Cardinal, ANumeroRelationMatiereEleve), (Valeur, Cardinal, ANumeroMatiere),     \
    (Valeur, TypeModaliteDElection, AModaliteDElection))                                                            \
  M(TRef<IResultat>, ModifierMatiereTableau, (Const, TCardinalDynArray, ATableauRelationsMatiereEleve),             \
    (Valeur, Cardinal, ANumeroMatiere), (Valeur, TypeModaliteDElection, AModaliteDElection),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  M(void, ModifierOrdre, (Valeur, Cardinal, ANumeroRelationMatiereEleve), (Valeur, Cardinal, AOrdre))               \
  M(TRef<IResultat>, ModifierOrdreTableau, (Const, TCardinalDynArray, ATableauRelationsMatiereEleve),               \
    (Valeur, Cardinal, AOrdre), (Valeur, TypeOptionOperationTableau, AOption))                                      \
  M(void, ModifierGenreAnnee, (Valeur, Cardinal, ANumeroRelationMatiereEleve), (Valeur, TypeGenreAnnee, AGenreAnnee)) \
  M(TRef<IResultat>, ModifierGenreAnneeTableau, (Const, TCardinalDynArray, ATableauRelationsMatiereEleve),          \
    (Valeur, TypeGenreAnnee, AGenreAnnee), (Valeur, TypeOptionOperationTableau, AOption))                           \
  M(TRef<IResultat>, CreerDepuisTableauEleves, (Valeur, Cardinal, ANumeroMatiere),                                  \
    (Const, TCardinalDynArray, ATableauEleves), (Valeur, Cardinal, AOrdre), (Valeur, TypeGenreAnnee, AGenreAnnee),  \
    (Valeur, TypeModaliteDElection, AModaliteDElection), (Out, TCardinalDynArray, ARelationsCrees),                 \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationMatiereEleve))                                               \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsMatiereEleve),                   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                  \
  M(void, AjouterMatiereALEleveVT, (Valeur, Cardinal, ANumeroMatiere), (Valeur, Cardinal, ANumeroEleve),            \
    (Valeur, Cardinal, AOrdre), (Valeur, TypeGenreAnnee, AGenreAnnee), (Valeur, Boolean, AReInitOptions),           \
    (Valeur, TypeModaliteDElection, AModaliteDElection), (Out, Cardinal, ANumeroCree))                              \
  M(void, AjouterMatiereALEleveKRT, (Valeur, Cardinal, ANumeroMatiere), (Valeur, Cardinal, ANumeroEleve),           \
    (Valeur, Cardinal, AOrdre), (Valeur, TypeGenreAnnee, AGenreAnnee),                                              \
    (Valeur, TypeModaliteDElection, AModaliteDElection), (Out, Cardinal, ANumeroCree))
// The GUID is the key under which the proxy list is searched, so both ends must hold the same one.
// The conversions below go by parameter name: one line for ANumeroMatiere covers its five
// operations, and a renamed parameter must be renamed there as well.
QV_INTERFACE_SERVICE(IServiceRelationMatiereEleve, "{2BA2D272-BBFD-4F38-BFCC-BC847DAD0476}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceRelationMatiereEleve(D)                              \
  D(Enregistrement, ARelationMatiereEleve, TXiRelationMatiereEleve)                 \
  D(Numero, ANumeroCree, TXiRelationMatiereEleve)                                   \
  D(Numero, ANumeroRelationMatiereEleve, TXiRelationMatiereEleve)                   \
  D(Numero, ATableauRelationsMatiereEleve.Elements, TXiRelationMatiereEleve)        \
  D(Numero, ARelationsCrees.Elements, TXiRelationMatiereEleve)                      \
  D(Numero, ANumeroMatiere, TXiMatiere)                                             \
  D(Numero, ANumeroEleve, TXiEleve)                                                 \
  D(Numero, ATableauEleves.Elements, TXiEleve)

// The service of a proxy list, by its GUID (none when the list has none).
TRef<IServiceRelationMatiereEleve> GetServiceRelationMatiereEleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
