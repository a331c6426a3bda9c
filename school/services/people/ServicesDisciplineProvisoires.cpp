#include "school/services/people/ServicesDisciplineProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ElementsDossierSupprimes.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_ElementDossier.h"
#include "school/tables/assessment/TableDor_ProgrammationPunition.h"
#include "school/tables/assessment/TableDor_Punition.h"
#include "school/tables/assessment/TableDor_ReportPunition.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_DISCIPLINE_PROVISOIRES_)
QV_DEFINIR_CLASSE(TServicePunitionProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceProgrammationPunitionProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceReportPunitionProvisoire, TIServiceReportPunitionProvisoire)

QV_DEFINIR_GETTER_SERVICE(IServiceProgrammationPunition, GetServiceProgrammationPunition)
QV_DEFINIR_GETTER_SERVICE(IServicePunition, GetServicePunition)

namespace {

// The execution goes, then its postponement when no other execution names it.
void SupprimerProgrammation(TBaseXi* ABase, Cardinal ANumero) {
  auto* Programmations = TableDeBase<TXiProgrammationPunition>(ABase);
  auto* Reports = TableDeBase<TXiReportPunition>(ABase);
  const Cardinal Report = Programmations->Lire(ANumero).NumeroReportPunition;
  SupprimerArticleVerifie(Programmations, ANumero);
  if (Report && Reports->ArticleExiste(Report) && Programmations->GetListeProgrammationsDeReport(Report).empty())
    SupprimerArticleVerifie(Reports, Report);
}

// A punishment's executions and dossier elements go.
void SupprimerDependantsPunition(TBaseXi* ABase, Cardinal ANumero) {
  for (const Cardinal P : TableDeBase<TXiProgrammationPunition>(ABase)->GetListeProgrammationsDePunition(ANumero))
    SupprimerProgrammation(ABase, P);
  SupprimerElementsDossierDe(ABase, ANumero, GE_Punition);
}

// Each record of the array takes the two supervisors, who must exist (0 for none).
template <class TTable>
TRef<IResultat> ChangerSurveillants(TServicesBaseTransactionnel* AService, TBaseXi* ABase,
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

// Each record of the array loses its student, the partial result by the option (raised under
// OOT_AnnulerSiErreur, the operation giving no result).
template <class TTable>
void RetirerEleves(TServicesBaseTransactionnel* AService, TBaseXi* ABase, const TCardinalDynArray& ANumeros,
                     TypeOptionOperationTableau AOption) {
  auto* Table = TableDeBase<TTable>(ABase);
  OperationTableau(AService, Table, TGenreOperationTableau::Modification, ANumeros, AOption, [&](Cardinal N) {
    ModifierChampVerifie(Table, N, &TTable::TEnregistrement::NumeroEleve, Cardinal(0));
  });
}

}  // namespace

// The punishments.

TServicePunitionProvisoire::TServicePunitionProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServicePunitionNonConstruit(AListeProxies, ABase) {
  Recenser<IServicePunition>(cMasqueServiceServeurSeul);
}

void TServicePunitionProvisoire::CreerSurModele(const TypePunition& APunition, Boolean AAffecterDureeSelonCours,
                                                Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) {
  Enregistrer(u"CreerSurModele", {double(AAffecterDureeSelonCours), double(ANumeroProfesseur)});
  TypePunition R = APunition;
  R.Ident = 0;
  ANumeroCree = CreerArticleSurModele(TableDeBase<TXiPunition>(BaseXi()), R);
}

void TServicePunitionProvisoire::Modifier(Cardinal ANumeroPunition, const TypePunition& APunition) {
  Enregistrer(u"Modifier", {double(ANumeroPunition)});
  auto* Punitions = TableDeBase<TXiPunition>(BaseXi());
  TServicesBase::VerifierArticleModifiable(Punitions, ANumeroPunition);
  ModifierSurModeleGardantIdent(Punitions, ANumeroPunition, APunition);
}

#define QV_CHAMP_DISCIPLINE_(Classe, Table, Operation, Type, Champ)                                     \
  void Classe::Operation(Cardinal ANumero, Type AValeur) {                                             \
    ModifierChampEnregistre(u"" #Operation, TableDeBase<Table>(BaseXi()), ANumero,                     \
                            &Table::TEnregistrement::Champ, AValeur);                                  \
  }
QV_CHAMP_DISCIPLINE_(TServicePunitionProvisoire, TXiPunition, ModifierNature, Cardinal, NumeroNaturePunition)
QV_CHAMP_DISCIPLINE_(TServicePunitionProvisoire, TXiPunition, ModifierPlaceExclusion, Cardinal, PlaceExclusion)
QV_CHAMP_DISCIPLINE_(TServicePunitionProvisoire, TXiPunition, ModifierDateDemande, TDateTime, DateDemande)
QV_CHAMP_DISCIPLINE_(TServicePunitionProvisoire, TXiPunition, ModifierRetenueMultiple, Boolean, RetenueMultiple)

void TServicePunitionProvisoire::ModifierDemandeurs(Cardinal ANumeroPunition, Cardinal ANumeroPersonnelDemandeur,
                                                    Cardinal ANumeroProfesseurDemandeur) {
  Enregistrer(u"ModifierDemandeurs",
              {double(ANumeroPunition), double(ANumeroPersonnelDemandeur), double(ANumeroProfesseurDemandeur)});
  ModifierArticleVerifie(TableDeBase<TXiPunition>(BaseXi()), ANumeroPunition, [&](TypePunition& P) {
    P.NumeroPersonnelDemandeur = ANumeroPersonnelDemandeur;
    P.NumeroProfesseurDemandeur = ANumeroProfesseurDemandeur;
  });
}

void TServicePunitionProvisoire::DepersonnaliserTableau(const TCardinalDynArray& ATableauPunitions,
                                                        TypeOptionOperationTableau AOption) {
  EnregistrerTableau(u"DepersonnaliserTableau", ATableauPunitions, AOption);
  RetirerEleves<TXiPunition>(this, BaseXi(), ATableauPunitions, AOption);
}

void TServicePunitionProvisoire::Supprimer(Cardinal ANumeroPunition) {
  Enregistrer(u"Supprimer", {double(ANumeroPunition)});
  SupprimerArticleAvecCascade(this, TableDeBase<TXiPunition>(BaseXi()), ANumeroPunition, false,
                              [&] { SupprimerDependantsPunition(BaseXi(), ANumeroPunition); });
}

TRef<IResultat> TServicePunitionProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauPunitions,
                                                             TypeOptionOperationTableau AOption) {
  EnregistrerTableau(u"SupprimerTableau", ATableauPunitions, AOption);
  return SupprimerAvecCascade<TXiPunition>(this, BaseXi(), ATableauPunitions, AOption,
                                           [&](Cardinal N) { SupprimerDependantsPunition(BaseXi(), N); });
}

TRef<IResultat> TServicePunitionProvisoire::SupprimerToutes(TypeOptionOperationTableau AOption) {
  Enregistrer(u"SupprimerToutes", {double(AOption)});
  return SupprimerAvecCascade<TXiPunition>(this, BaseXi(), TableDeBase<TXiPunition>(BaseXi())->ListeNumeros(), AOption,
                                           [&](Cardinal N) { SupprimerDependantsPunition(BaseXi(), N); });
}

// The executions.

TServiceProgrammationPunitionProvisoire::TServiceProgrammationPunitionProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServiceProgrammationPunitionNonConstruit(AListeProxies, ABase) {
  Recenser<IServiceProgrammationPunition>(cMasqueServiceServeurSeul);
}

void TServiceProgrammationPunitionProvisoire::CreerSurModele(const TypeProgrammationPunition& AProgrammationPunition,
                                                             Cardinal& ANumeroCree) {
  Enregistrer(u"CreerSurModele", {double(AProgrammationPunition.NumeroPunition)});
  VerifierReference<TXiPunition>(BaseXi(), AProgrammationPunition.NumeroPunition, false);
  TypeProgrammationPunition R = AProgrammationPunition;
  R.Ident = 0;
  ANumeroCree = CreerArticleSurModele(TableDeBase<TXiProgrammationPunition>(BaseXi()), R);
}

QV_CHAMP_DISCIPLINE_(TServiceProgrammationPunitionProvisoire, TXiProgrammationPunition, ModifierDateExecution, TDateTime,
                     DateExecution)
QV_CHAMP_DISCIPLINE_(TServiceProgrammationPunitionProvisoire, TXiProgrammationPunition, ModifierPlaceExecution, Cardinal,
                     PlaceExecution)
QV_CHAMP_DISCIPLINE_(TServiceProgrammationPunitionProvisoire, TXiProgrammationPunition, ModifierDureeExecution, TypeDuree,
                     DureeExecution)
QV_CHAMP_DISCIPLINE_(TServiceProgrammationPunitionProvisoire, TXiProgrammationPunition, ModifierDateRealisation,
                     TDateTime, DateRealisation)

TRef<IResultat> TServiceProgrammationPunitionProvisoire::ModifierSurveillantsTableau(
    const TCardinalDynArray& ATableauProgrammationsPunition, Cardinal ANumeroPersonnelSurveillant,
    Cardinal ANumeroProfesseurSurveillant, TypeOptionOperationTableau AOption) {
  std::vector<double> Arguments(ATableauProgrammationsPunition.begin(), ATableauProgrammationsPunition.end());
  Arguments.insert(Arguments.end(),
                   {double(ANumeroPersonnelSurveillant), double(ANumeroProfesseurSurveillant), double(AOption)});
  Enregistrer(u"ModifierSurveillantsTableau", std::move(Arguments));
  return ChangerSurveillants<TXiProgrammationPunition>(this, BaseXi(), ATableauProgrammationsPunition,
                                                        ANumeroPersonnelSurveillant, ANumeroProfesseurSurveillant,
                                                        AOption);
}

void TServiceProgrammationPunitionProvisoire::Supprimer(Cardinal ANumeroProgrammationPunition) {
  Enregistrer(u"Supprimer", {double(ANumeroProgrammationPunition)});
  auto* Programmations = TableDeBase<TXiProgrammationPunition>(BaseXi());
  TServicesBase::VerifierArticleSupprimable(Programmations, ANumeroProgrammationPunition);
  DansTransaction(this, [&] { SupprimerProgrammation(BaseXi(), ANumeroProgrammationPunition); });
}

#undef QV_CHAMP_DISCIPLINE_

// The postponements.

TRef<IResultat> TServiceReportPunitionProvisoire::ModifierSurveillantsTableau(
    const TCardinalDynArray& ATableauArticles, Cardinal ANumeroPersonnelSurveillant,
    Cardinal ANumeroProfesseurSurveillant, TypeOptionOperationTableau AOption) {
  TIServiceReportPunitionProvisoire::ModifierSurveillantsTableau(ATableauArticles, ANumeroPersonnelSurveillant,
                                                                 ANumeroProfesseurSurveillant, AOption);
  return ChangerSurveillants<TXiReportPunition>(this, BaseXi(), ATableauArticles, ANumeroPersonnelSurveillant,
                                                 ANumeroProfesseurSurveillant, AOption);
}

void CreerServicesDisciplineProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  QV_CREER_ENREGISTREURS_(QV_SERVICES_DISCIPLINE_PROVISOIRES_)
}

QV_SERVICE_LOCAL(TServicePunitionProvisoire)
QV_SERVICE_LOCAL(TServiceProgrammationPunitionProvisoire)
QV_SERVICE_LOCAL(TServiceReportPunitionProvisoire)

}  // namespace qv
