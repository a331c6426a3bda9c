// The remote service of the acquisition levels the students reached on the sub-items
// (assessment services): IServiceRelationEleveSousItem, its operations in wire order (a client
// sends 3 + the position) and the parameters that carry an article.
#pragma once

#include <vector>

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.enregistrement.h"

namespace qv {

using TTypeRelationEleveSousItemDynArray = std::vector<TypeRelationEleveSousItem>;

#define QV_METHODES_IServiceRelationEleveSousItem(M)                                                         \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroSousItem),                      \
    (Valeur, Cardinal, ANumeroRelationElevePilier), (Valeur, Cardinal, ANumeroNiveauDAcquisition),           \
    (Valeur, TDateTime, ADate), (Valeur, TypeGenreIndividu, AGenreIndividu), (Valeur, Cardinal, ANumeroIndividu), \
    (Out, Cardinal, ANumeroCree))                                                                             \
  M(void, ModifierNiveauDAcquisition, (Valeur, Cardinal, ANumeroRelationEleveSousItem),                      \
    (Valeur, Cardinal, ANumeroNiveauDAcquisition))                                                            \
  M(TRef<IResultat>, ModifierNiveauDAcquisitionTableau, (Const, TCardinalDynArray, ATableauRelationsEleveSousItem), \
    (Valeur, Cardinal, ANumeroNiveauDAcquisition), (Valeur, TypeOptionOperationTableau, AOption))           \
  M(void, ModifierDate, (Valeur, Cardinal, ANumeroRelationEleveSousItem), (Valeur, TDateTime, ADate))        \
  M(TRef<IResultat>, ModifierDateTableau, (Const, TCardinalDynArray, ATableauRelationsEleveSousItem),        \
    (Valeur, TDateTime, ADate), (Valeur, TypeOptionOperationTableau, AOption))                               \
  M(void, ModifierIndividu, (Valeur, Cardinal, ANumeroRelationEleveSousItem),                                \
    (Valeur, TypeGenreIndividu, AGenreIndividu), (Valeur, Cardinal, ANumeroIndividu))                        \
  M(TRef<IResultat>, ModifierIndividuTableau, (Const, TCardinalDynArray, ATableauRelationsEleveSousItem),    \
    (Valeur, TypeGenreIndividu, AGenreIndividu), (Valeur, Cardinal, ANumeroIndividu),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                           \
  M(void, CreerListe, (Const, TTypeRelationEleveSousItemDynArray, ATableauRelationsEleveSousItem))           \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationEleveSousItem))                                       \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsEleveSousItem),           \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationEleveSousItem, "{3FB3E4B8-BF53-4E1E-BBB4-285CA2BA99D3}")

// Not said here, declared by the service's constructor: ATableauRelationsEleveSousItem, an array
// of numbers of results but CreerListe's array of whole results (one name, two kinds); the
// individual, whose table its genre chooses (DeclarerNumerosParGenre).
#define QV_CONVERSIONS_IServiceRelationEleveSousItem(D)                       \
  D(Numero, ANumeroCree, TXiRelationEleveSousItem)                            \
  D(Numero, ANumeroRelationEleveSousItem, TXiRelationEleveSousItem)           \
  D(Numero, ANumeroEleve, TXiEleve)                                           \
  D(Numero, ANumeroSousItem, TXiSousItem)                                     \
  D(Numero, ANumeroRelationElevePilier, TXiRelationElevePilierDeCompetence)   \
  D(Numero, ANumeroNiveauDAcquisition, TXiNiveauDAcquisition)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationEleveSousItem> GetServiceRelationEleveSousItem(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
