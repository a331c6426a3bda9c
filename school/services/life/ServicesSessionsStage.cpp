// The sessions', session links' and kinds' operations written by hand: the date ranges, the
// deletions' cascades in one transaction level each, and the links' creation by array.
#include "school/services/life/ServicesSessionsStage.h"

#include <limits>

#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/BaseDorSuivi.h"
#include "school/services/life/ServiceOffreDeStage.interface.h"
#include "school/services/life/ServiceStage.interface.h"

#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/life/Requetes_Stage.h"
#include "school/tables/assessment/TableDor_DatesSession.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "store/NetXi.h"
#include "store/ResultatsNetXi.h"

namespace qv {

namespace {

// Raises the result "Suppression impossible" over ATable.
[[noreturn]] void LeverSuppressionImpossible(TXiClientServeur_* ATable) {
  const TRef<IResultat> Refus(
      Construire<TResultatBaseSuppressionImpossible>(true, dynamic_cast<TNetXi*>(ATable->GetPersistance().get())));
  Refus->Lever();
  throw EResultat(Refus);  // not reached: Lever raises
}

}  // namespace

// Sessions.

void TServiceSessionDeStage::ModifierDates(Cardinal ANumeroSessionDeStage, const TIntervalDatetimeDynArray& ADates) {
  VerifierArticleModifiable(FTable, ANumeroSessionDeStage);
  TypeSessionDeStage S;
  FTable->LireArticleExistant(ANumeroSessionDeStage, S);
  auto* Dates = TableDeBase<TXiDatesSession>(BaseXi());
  const TDateTime Rentree = BaseDor(BaseXi()).Parametres<TParametresAnnee>()->GetPremiereDate();
  DansTransaction(this, [&] {
    const TArticle<TypeDatesSession>* A;
    for (const Cardinal D : Dates->GetListeDatesDeSession(ANumeroSessionDeStage))
      if (Dates->ChercherArticle(D, A) && A->FContenu.DateDebut >= Rentree) Dates->Supprimer(D);
    for (const TypeIntervalDatetime& I : ADates)
      CreerArticleVide(Dates, [&](TypeDatesSession& R) {
        R.NumeroSession = ANumeroSessionDeStage;
        R.DateDebut = I.DateDebut;
        R.DateFin = I.DateFin;
      });
  });
}

void TServiceSessionDeStage::Supprimer(Cardinal ANumeroSessionDeStage) {
  const Cardinal N = ANumeroSessionDeStage;
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    auto* Dates = TableDeBase<TXiDatesSession>(BaseXi());
    for (const Cardinal D : Dates->GetListeDatesDeSession(N)) Dates->Supprimer(D);
    if (const TCardinalDynArray L = TableDeBase<TXiStage>(BaseXi())->GetListeNumerosParSession(N); !L.empty())
      ServiceRecense<IServiceStage>(ListeProxies())->SupprimerTableau(L, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray L = TableDeBase<TXiRelationSessionDeStageRessource>(BaseXi())->GetListeNumerosParSession(N);
        !L.empty())
      GetServiceRelationSessionDeStageRessource(ListeProxies())->SupprimerTableau(L, OOT_AnnulerSiErreur);
  });
}

// Session links.

TServiceRelationSessionDeStageRessource::TServiceRelationSessionDeStageRessource(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationSessionDeStageRessource)) {
  DeclarerNumerosParGenre<TypeGenreRessource>(
      AListeProxies, IServiceRelationSessionDeStageRessource::IID, ABase,
      {{u"Creer", u"ANumeroRessource"}, {u"CreerTableau", u"ATableauRessources.Elements"}}, u"AGenreRessource");
}

// The failed elements are resources: the partial result names them in the genre's table (the
// links' own when the genre has none).
TRef<IResultat> TServiceRelationSessionDeStageRessource::CreerTableau(Cardinal ANumeroSessionDeStage,
                                                                      TypeGenreRessource AGenreRessource,
                                                                      const TCardinalDynArray& ATableauRessources,
                                                                      TypeOptionOperationTableau AOption) {
  TXiClientServeur_* Ressources = FTable;
  if (const auto* Tables = BaseXi()->AssocGenre().Tables(InfoType<TypeGenreRessource>());
      Tables && Cardinal(AGenreRessource) < Tables->size() && (*Tables)[Cardinal(AGenreRessource)])
    Ressources = (*Tables)[Cardinal(AGenreRessource)];
  return OperationTableau(this, Ressources, TGenreOperationTableau::Creation, ATableauRessources, AOption, [&](Cardinal R) {
    Cardinal Cree = 0;
    Creer(ANumeroSessionDeStage, AGenreRessource, R, Cree);
  });
}

// The internships of the link's session whose pupils belong to its resource during the school
// year: those that meet the year refuse the deletion, those begun before it go first (a failing
// one stays).
void TServiceRelationSessionDeStageRessource::Supprimer(Cardinal ANumeroRelationSessionDeStageRessource) {
  DansTransaction(this, [&] {
    const TArticle<TypeRelationSessionDeStageRessource>* A;
    if (!FTable->ChercherArticle(ANumeroRelationSessionDeStageRessource, A)) LeverSuppressionImpossible(FTable);
    const TypeRelationSessionDeStageRessource Lien = A->FContenu;
    TBaseXiDor& Base = BaseDor(BaseXi());
    const TParametresAnnee& Annee = *Base.Parametres<TParametresAnnee>();
    const TRequetesStage& Stages = *Base.Requetes<TRequetesStage>();
    TCardinalDynArray L;
    Stages.GetListeStagesDeSessionPourRessource(Lien.NumeroSessionDeStage, Lien.NumeroRessource, Lien.GenreRessource,
                                                Annee.GetPremiereDate(), Annee.GetDerniereDate(), L);
    if (!L.empty()) LeverSuppressionImpossible(FTable);
    Stages.GetListeStagesDeSessionPourRessource(Lien.NumeroSessionDeStage, Lien.NumeroRessource, Lien.GenreRessource,
                                                std::numeric_limits<TDateTime>::lowest(), Annee.GetPremiereDate() - 1, L);
    if (!L.empty())
      if (const TRef<IServiceStage> Service = ServiceDeListe<IServiceStage>(ListeProxies()))
        Service->SupprimerTableau(L, OOT_ContinuerSiErreur);
    FTable->Supprimer(ANumeroRelationSessionDeStageRessource);
  });
}

// Kinds.

void TServiceTypeDeStage::Supprimer(Cardinal ANumeroTypeDeStage) {
  const Cardinal N = ANumeroTypeDeStage;
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    if (const TCardinalDynArray L = TableDeBase<TXiSessionDeStage>(BaseXi())->GetListeNumerosParType(N); !L.empty())
      GetServiceSessionDeStage(ListeProxies())->SupprimerTableau(L, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray L = TableDeBase<TXiOffreDeStage>(BaseXi())->GetListeNumerosParType(N); !L.empty())
      GetServiceOffreDeStage(ListeProxies())->SupprimerTableau(L, OOT_AnnulerSiErreur);
  });
}

QV_SERVICE_LOCAL(TServiceSessionDeStage)
QV_SERVICE_LOCAL(TServiceRelationSessionDeStageRessource)
QV_SERVICE_LOCAL(TServiceTypeDeStage)

}  // namespace qv
