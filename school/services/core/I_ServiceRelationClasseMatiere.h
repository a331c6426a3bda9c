// The remote service of the subjects each class follows, with a weight: its operations in wire
// order (a client sends 3 + the position) and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_RelationClasseMatiere.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationClasseMatiere(M)                                                          \
  M(void, CreerSurModele, (Const, TypeRelationClasseMatiere, ARelationClasseMatiere), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroClasse), (Valeur, Cardinal, ANumeroMatiere), (Valeur, Cardinal, APoids), \
    (Out, Cardinal, ANumeroCree))                                                                             \
  M(void, ModifierPoids, (Valeur, Cardinal, ANumeroRelationClasseMatiere), (Valeur, Cardinal, APoids))        \
  M(void, Construire, (Valeur, Cardinal, ANumeroClasse), (Const, TCardinalDynArray, ATableauMatieres))       \
  M(void, CreerParDefautSelonCours)                                                                           \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationClasseMatiere))                                        \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                         \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationClasseMatiere, "{B0DBB813-0247-43FC-BBEA-5D78EEFC6691}")

#define QV_CONVERSIONS_IServiceRelationClasseMatiere(D)                    \
  D(Enregistrement, ARelationClasseMatiere, TXiRelationClasseMatiere)      \
  D(Numero, ANumeroCree, TXiRelationClasseMatiere)                         \
  D(Numero, ANumeroRelationClasseMatiere, TXiRelationClasseMatiere)        \
  D(Numero, ATableauRelations.Elements, TXiRelationClasseMatiere)          \
  D(Numero, ANumeroClasse, TXiClasse)                                      \
  D(Numero, ANumeroMatiere, TXiMatiere)                                    \
  D(Numero, ATableauMatieres.Elements, TXiMatiere)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationClasseMatiere> GetServiceRelationClasseMatiere(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
