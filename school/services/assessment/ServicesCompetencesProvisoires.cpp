#include "school/services/assessment/ServicesCompetencesProvisoires.h"

#include <utility>
#include <vector>

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationEleveCompetenceProvisoire, TServiceEnregistreur)

TServiceRelationEleveCompetenceProvisoire::TServiceRelationEleveCompetenceProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServiceRelationEleveCompetenceNonConstruit(AListeProxies, ABase) {
  Recenser<IServiceRelationEleveCompetence>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TServiceRelationEleveCompetenceProvisoire::ModifierIndividuTableau(
    const TCardinalDynArray& ATableauRelationsEleveCompetence, TypeGenreIndividu AGenreIndividu,
    Cardinal ANumeroIndividu, TypeOptionOperationTableau AOption) {
  std::vector<double> Arguments(ATableauRelationsEleveCompetence.begin(), ATableauRelationsEleveCompetence.end());
  Arguments.insert(Arguments.end(), {double(AGenreIndividu), double(ANumeroIndividu), double(AOption)});
  Enregistrer(u"ModifierIndividuTableau", std::move(Arguments));
  auto* Table = TableDeBase<TXiRelationEleveCompetence>(BaseXi());
  return OperationTableau(this, Table, TGenreOperationTableau::Modification, ATableauRelationsEleveCompetence, AOption,
                          [&](Cardinal N) {
                            ModifierArticleVerifie(Table, N, [&](TypeRelationEleveCompetence& R) {
                              R.GenreIndividu = AGenreIndividu;
                              R.NumeroIndividu = ANumeroIndividu;
                            });
                          });
}

QV_SERVICE_LOCAL(TServiceRelationEleveCompetenceProvisoire)

}  // namespace qv
