// The remote service of the groups' components (a whole class or a class part whose students a
// group draws): IServiceRelationGroupeComposante, its operations in wire order (a client sends 3 +
// the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationGroupeComposante(M)                                                     \
  M(void, Creer, (Valeur, Cardinal, ANumeroGroupe), (Valeur, Cardinal, ANumeroComposante),                  \
    (Valeur, TypeGenreRessource, AGenreComposante), (Out, Cardinal, ANumeroCree))                           \
  M(void, ModifierNumeroComposante, (Valeur, Cardinal, ANumeroRelationGroupeComposante),                     \
    (Valeur, Cardinal, ANumeroComposante), (Valeur, TypeGenreRessource, AGenreComposante))                  \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationGroupeComposante))                                   \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsGroupeComposante),        \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationGroupeComposante, "{0CBA7556-DC3B-415D-972A-6AC22BEE77D8}")

// The component's number follows its kind's table: it travels as it is, like the other services'
// resource numbers given with their kind.
#define QV_CONVERSIONS_IServiceRelationGroupeComposante(D)                                  \
  D(Numero, ANumeroCree, TXiRelationGroupeComposante)                                       \
  D(Numero, ANumeroRelationGroupeComposante, TXiRelationGroupeComposante)                   \
  D(Numero, ATableauRelationsGroupeComposante.Elements, TXiRelationGroupeComposante)        \
  D(Numero, ANumeroGroupe, TXiGroupe)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationGroupeComposante> GetServiceRelationGroupeComposante(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
