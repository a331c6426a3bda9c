/*
 * Adds two things to the relaxations' service: a constructor that declares how a resource number
 * depends on its kind, and a deletion by array that goes through the single deletion.
 */
#include "school/services/timetable/ServiceRelationAssouplissementMatiereRessource.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"

namespace qv {

TServiceRelationAssouplissementMatiereRessource::TServiceRelationAssouplissementMatiereRessource(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationAssouplissementMatiereRessource)) {
  // Ties ANumeroRessource of Creer to the kind given in AGenreRessource. Both are named by text,
  // so the compiler will not notice if a parameter is renamed and these strings are not.
  DeclarerNumerosParGenre<TypeGenreRessource>(AListeProxies, IServiceRelationAssouplissementMatiereRessource::IID, ABase,
                                              {{u"Creer", u"ANumeroRessource"}}, u"AGenreRessource");
}

TRef<IResultat> TServiceRelationAssouplissementMatiereRessource::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsAssoupMatRessources, TypeOptionOperationTableau AOption) {
  // Each number goes through this service's own Supprimer, so rules added there also hold for
  // arrays.
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauRelationsAssoupMatRessources,
                          AOption, [&](Cardinal N) { Supprimer(N); }, false);
}

QV_SERVICE_LOCAL(TServiceRelationAssouplissementMatiereRessource)

}  // namespace qv
