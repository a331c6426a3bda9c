#include "school/services/people/ServiceProfesseurHistorique.h"

#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/core/TableDor_Civilite.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceProfesseurHistorique, TServicesBaseTransactionnel)

TServiceProfesseurHistorique::TServiceProfesseurHistorique(TListeProxiesServicesInvocables* AListeProxies,
                                                           TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase),
      FTable(TableDeBase<TXiProfesseurHistorique>(ABase)) {
  Recenser<IServiceProfesseurHistorique>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceProfesseurHistorique, AListeProxies, ABase);
}

TCardinalDynArray TServiceProfesseurHistorique::Liste(TypeListeProfesseurHistorique AListe, Cardinal N) {
  switch (AListe) {
    case TypeListeProfesseurHistorique::ResultatsCompetence:
      return TableDeBase<TXiRelationEleveCompetence>(BaseXi())->GetListeRelationsDIndividu(N, tGI_ProfesseurHistorique);
    case TypeListeProfesseurHistorique::ResultatsSousItem:
      return TableDeBase<TXiRelationEleveSousItem>(BaseXi())->GetListeRelationsDIndividu(N, tGI_ProfesseurHistorique);
    case TypeListeProfesseurHistorique::EvaluationsHistorique:
      return TableDeBase<TXiEvaluationHistorique>(BaseXi())->GetListeEvaluationsDIndividu(N, tGI_ProfesseurHistorique);
  }
  return {};
}

void TServiceProfesseurHistorique::Creer(const String& ANom, const String& APrenom, Cardinal ANumeroCivilite,
                                         Cardinal& ANumeroCree) {
  TypeProfesseurHistorique P;
  FTable->InitialiserContenu(P);
  P.Nom = ANom;
  P.Prenom = APrenom;
  P.NumeroCivilite = ANumeroCivilite;
  ANumeroCree = FTable->Creer(P);
}

void TServiceProfesseurHistorique::Supprimer(Cardinal N) {
  using L = TypeListeProfesseurHistorique;
  VerifierArticleSupprimable(FTable, N);
  DansTransaction(this, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    ServiceRecense<IServiceRelationEleveCompetence>(S)->ModifierIndividuTableau(Liste(L::ResultatsCompetence, N),
                                                                               tGI_Administratif, 0, OOT_ContinuerSiErreur);
    ServiceRecense<IServiceRelationEleveSousItem>(S)->ModifierIndividuTableau(Liste(L::ResultatsSousItem, N),
                                                                             tGI_Administratif, 0, OOT_ContinuerSiErreur);
    ServiceRecense<IServiceEvaluationHistorique>(S)->SupprimerTableau(Liste(L::EvaluationsHistorique, N),
                                                                      OOT_ContinuerSiErreur);
    // The table refuses while a history line still names him.
    FTable->Supprimer(N);
  });
}

TRef<IResultat> TServiceProfesseurHistorique::SupprimerTableau(const TCardinalDynArray& ATableauProfesseursHistoriques,
                                                               TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauProfesseursHistoriques, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceProfesseurHistorique)

}  // namespace qv
