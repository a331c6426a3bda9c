#include "school/services/followup/ServicesDisciplineProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ElementsDossierSupprimes.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_Dossier.h"
#include "school/tables/assessment/TableDor_ElementDossier.h"
#include "school/tables/assessment/TableDor_ProgrammationPunition.h"
#include "school/tables/assessment/TableDor_Punition.h"
#include "school/tables/assessment/TableDor_ReportPunition.h"
#include "school/tables/assessment/TableDor_Sanction.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServicePunitionProvisoire, TIServicePunitionProvisoire)
QV_DEFINIR_CLASSE(TServiceProgrammationPunitionProvisoire, TIServiceProgrammationPunitionProvisoire)
QV_DEFINIR_CLASSE(TServiceReportPunitionProvisoire, TIServiceReportPunitionProvisoire)
QV_DEFINIR_CLASSE(TServiceSanctionProvisoire, TIServiceSanctionProvisoire)
QV_DEFINIR_CLASSE(TServiceDossierProvisoire, TIServiceDossierProvisoire)

namespace {

// Each record of the array takes the two supervisors, who must exist (0 for none).
template <class TTable>
TRef<IResultat> ModifierSurveillants(TServicesBaseTransactionnel* AService, TBaseXi* ABase,
                                     const TCardinalDynArray& ANumeros, Cardinal APersonnel, Cardinal AProfesseur,
                                     TypeOptionOperationTableau AOption) {
  VerifierReference<TXiPersonnel>(ABase, APersonnel);
  VerifierReference<TXiProfesseur>(ABase, AProfesseur);
  auto* Table = TableDeBase<TTable>(ABase);
  return OperationTableau(AService, Table, TGenreOperationTableau::Modification, ANumeros, AOption, [&](Cardinal N) {
    ModifierArticleVerifie(Table, N, [&](typename TTable::TEnregistrement& R) {
      R.NumeroPersonnelSurveillant = APersonnel;
      R.NumeroProfesseurSurveillant = AProfesseur;
    });
  });
}

}  // namespace

TRef<IResultat> TServicePunitionProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                             TypeOptionOperationTableau AOption) {
  TBaseXi* B = BaseXi();
  auto* Programmations = TableDeBase<TXiProgrammationPunition>(B);
  auto* Reports = TableDeBase<TXiReportPunition>(B);
  TIServicePunitionProvisoire::SupprimerTableau(ATableauArticles, AOption);
  return SupprimerAvecCascade<TXiPunition>(this, BaseXi(), ATableauArticles, AOption, [&](Cardinal N) {
    for (const Cardinal P : Programmations->GetListeProgrammationsDePunition(N)) {
      const Cardinal Report = Programmations->Lire(P).NumeroReportPunition;
      SupprimerArticleVerifie(Programmations, P);
      if (Report && Reports->ArticleExiste(Report) && Programmations->GetListeProgrammationsDeReport(Report).empty())
        SupprimerArticleVerifie(Reports, Report);
    }
    SupprimerElementsDossierDe(B, N, GE_Punition);
  });
}

void TServicePunitionProvisoire::ModifierDemandeurs(Cardinal ANumeroPunition, Cardinal ANumeroPersonnelDemandeur,
                                                    Cardinal ANumeroProfesseurDemandeur) {
  Enregistrer(u"ModifierDemandeurs",
              {double(ANumeroPunition), double(ANumeroPersonnelDemandeur), double(ANumeroProfesseurDemandeur)});
  ModifierArticleVerifie(TableDeBase<TXiPunition>(BaseXi()), ANumeroPunition, [&](TypePunition& P) {
    P.NumeroPersonnelDemandeur = ANumeroPersonnelDemandeur;
    P.NumeroProfesseurDemandeur = ANumeroProfesseurDemandeur;
  });
}

TRef<IResultat> TServiceProgrammationPunitionProvisoire::ModifierSurveillantsTableau(
    const TCardinalDynArray& ATableauArticles, Cardinal ANumeroPersonnelSurveillant,
    Cardinal ANumeroProfesseurSurveillant, TypeOptionOperationTableau AOption) {
  TIServiceProgrammationPunitionProvisoire::ModifierSurveillantsTableau(
      ATableauArticles, ANumeroPersonnelSurveillant, ANumeroProfesseurSurveillant, AOption);
  return ModifierSurveillants<TXiProgrammationPunition>(this, BaseXi(), ATableauArticles, ANumeroPersonnelSurveillant,
                                                        ANumeroProfesseurSurveillant, AOption);
}

TRef<IResultat> TServiceReportPunitionProvisoire::ModifierSurveillantsTableau(
    const TCardinalDynArray& ATableauArticles, Cardinal ANumeroPersonnelSurveillant,
    Cardinal ANumeroProfesseurSurveillant, TypeOptionOperationTableau AOption) {
  TIServiceReportPunitionProvisoire::ModifierSurveillantsTableau(ATableauArticles, ANumeroPersonnelSurveillant,
                                                                 ANumeroProfesseurSurveillant, AOption);
  return ModifierSurveillants<TXiReportPunition>(this, BaseXi(), ATableauArticles, ANumeroPersonnelSurveillant,
                                                 ANumeroProfesseurSurveillant, AOption);
}

TRef<IResultat> TServiceSanctionProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                             TypeOptionOperationTableau AOption) {
  TIServiceSanctionProvisoire::SupprimerTableau(ATableauArticles, AOption);
  return SupprimerAvecCascade<TXiSanction>(this, BaseXi(), ATableauArticles, AOption,
                                           [&](Cardinal N) { SupprimerElementsDossierDe(BaseXi(), N, GE_Sanction); });
}

void TServiceSanctionProvisoire::ModifierPersonnel(Cardinal ANumeroArticle, Cardinal ANumeroPersonnel) {
  Enregistrer(u"ModifierPersonnel", {double(ANumeroArticle), double(ANumeroPersonnel)});
  ModifierChampVerifie(TableDeBase<TXiSanction>(BaseXi()), ANumeroArticle, &TypeSanction::NumeroPersonnel,
                       ANumeroPersonnel);
}

TRef<IResultat> TServiceDossierProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                            TypeOptionOperationTableau AOption) {
  auto* Elements = TableDeBase<TXiElementDossier>(BaseXi());
  TIServiceDossierProvisoire::SupprimerTableau(ATableauArticles, AOption);
  return SupprimerAvecCascade<TXiDossier>(this, BaseXi(), ATableauArticles, AOption, [&](Cardinal N) {
    for (const Cardinal E : Elements->GetListeElementsDeDossier(N)) SupprimerArticleVerifie(Elements, E);
  });
}

void TServiceDossierProvisoire::ModifierPersonnel(Cardinal ANumeroArticle, Cardinal ANumeroPersonnel) {
  Enregistrer(u"ModifierPersonnel", {double(ANumeroArticle), double(ANumeroPersonnel)});
  ModifierChampVerifie(TableDeBase<TXiDossier>(BaseXi()), ANumeroArticle, &TypeDossier::NumeroPersonnel,
                       ANumeroPersonnel);
}

void TServiceDossierProvisoire::ModifierProfesseur(Cardinal ANumeroArticle, Cardinal ANumeroProfesseur) {
  Enregistrer(u"ModifierProfesseur", {double(ANumeroArticle), double(ANumeroProfesseur)});
  ModifierChampVerifie(TableDeBase<TXiDossier>(BaseXi()), ANumeroArticle, &TypeDossier::NumeroProfesseur,
                       ANumeroProfesseur);
}

QV_SERVICE_LOCAL(TServicePunitionProvisoire)
QV_SERVICE_LOCAL(TServiceProgrammationPunitionProvisoire)
QV_SERVICE_LOCAL(TServiceReportPunitionProvisoire)
QV_SERVICE_LOCAL(TServiceSanctionProvisoire)
QV_SERVICE_LOCAL(TServiceDossierProvisoire)

}  // namespace qv
