#include "school/services/people/ServiceInspecteurPedagogique.h"

#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"
#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/tables/communication/RelationsPublicsInternet.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceInspecteurPedagogique, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationInspecteurDiscipline, TServicesBaseTransactionnel)


TServiceInspecteurPedagogique::TServiceInspecteurPedagogique(TListeProxiesServicesInvocables* AListeProxies,
                                                             TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase),
      FTable(TableDeBase<TXiInspecteurPedagogique>(ABase)),
      FAuthentifiants(this, FTable, GConnex_Academie) {
  // The array operations apply the record's change without the modifiable check.
  FAuthentifiants.FModifierAuthentifiant = [this](Cardinal N, TypeAuthentifiant& A, Boolean D) {
    FAuthentifiants.ModifierAuthentifiant(N, A, D);
  };
  if (!AListeProxies->ProxyRecense(IServiceInspecteurPedagogique::IID)) {
    Recenser<IServiceInspecteurPedagogique>(CMasqueServicesBaseScolaire);
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceInspecteurPedagogique, AListeProxies, ABase);
  }
  RecenserProxy(IServiceIntegriteInspecteurPedagogique::IID, qv::Creer<TProxyServiceLocal>(), cMasqueServiceServeurSeul);
}

void TServiceInspecteurPedagogique::CreerSurModele(TypeInspecteurPedagogique& AInspecteur, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  // The client names the records: one that another record already holds would be shared.
  if (AInspecteur.NumeroCoordonnees && TableDeBase<TXiCoordonnees>(BaseXi())->EstReference(AInspecteur.NumeroCoordonnees))
    LeverModificationImpossible(FTable);
  for (Cardinal A : {AInspecteur.NumeroAuthentifiant, AInspecteur.NumeroAuthentifiantENT, AInspecteur.NumeroAuthentifiantCAS})
    if (FAuthentifiants.Existe(A) && FAuthentifiants.Logins()->EstReference(A)) LeverModificationImpossible(FTable);
  DansTransaction(this, [&] {
    FAuthentifiants.Completer(AInspecteur);
    ANumeroCree = FTable->Creer(AInspecteur);
  });
}

void TServiceInspecteurPedagogique::CreerSurModeleAvecCoordonnees(TypeInspecteurPedagogique& AInspecteur,
                                                                  TypeCoordonnees& ACoordonnees, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    AInspecteur.NumeroCoordonnees = TableDeBase<TXiCoordonnees>(BaseXi())->Creer(ACoordonnees);
    CreerSurModele(AInspecteur, ANumeroCree);
  });
}

void TServiceInspecteurPedagogique::Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) {
  TypeInspecteurPedagogique I;
  FTable->InitialiserContenu(I);
  I.Nom = ANom;
  I.Prenom = APrenom;
  CreerSurModele(I, ANumeroCree);
}

void TServiceInspecteurPedagogique::ModifierCivilite(Cardinal N, Cardinal ANumeroCivilite) {
  ModifierArticleVerifie(FTable, N, [&](TypeInspecteurPedagogique& I) { I.NumeroCivilite = ANumeroCivilite; });
}
TRef<IResultat> TServiceInspecteurPedagogique::ModifierCiviliteTableau(const TCardinalDynArray& ATableau,
                                                                       Cardinal ANumeroCivilite,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierCivilite(N, ANumeroCivilite); });
}
void TServiceInspecteurPedagogique::ModifierNom(Cardinal N, const String& ANom) {
  ModifierArticleVerifie(FTable, N, [&](TypeInspecteurPedagogique& I) { I.Nom = ANom; });
}
void TServiceInspecteurPedagogique::ModifierPrenom(Cardinal N, const String& APrenom) {
  ModifierArticleVerifie(FTable, N, [&](TypeInspecteurPedagogique& I) { I.Prenom = APrenom; });
}

void TServiceInspecteurPedagogique::ModifierCoordonnees(Cardinal N, TypeCoordonnees& ACoordonnees) {
  DansTransaction(this, [&] {
    TypeInspecteurPedagogique I;
    FTable->LireArticleExistant(N, I);
    const TRef<IServiceCoordonnees> Adresses = ServiceRecense<IServiceCoordonnees>(ListeProxies());
    if (I.NumeroCoordonnees && TableDeBase<TXiCoordonnees>(BaseXi())->ArticleExiste(I.NumeroCoordonnees)) {
      Adresses->ModifierSurModele(I.NumeroCoordonnees, ACoordonnees);
      return;
    }
    Adresses->CreerSurModele(ACoordonnees, I.NumeroCoordonnees);
    FTable->Modifier(N, I);
  });
}

void TServiceInspecteurPedagogique::ModifierAuthentifiant(Cardinal N, TypeAuthentifiant& A, Boolean AActualiserDate) {
  FAuthentifiants.ModifierAuthentifiant(N, A, AActualiserDate);
}
void TServiceInspecteurPedagogique::ModifierAuthentifiantCAS(Cardinal N, TypeAuthentifiant& A, Boolean AActualiserDate) {
  FAuthentifiants.ModifierAuthentifiantCAS(N, A, AActualiserDate);
}
void TServiceInspecteurPedagogique::ModifierLoginENT(Cardinal N, const String& ALoginENT) {
  FAuthentifiants.ModifierLoginENT(N, ALoginENT);
}
void TServiceInspecteurPedagogique::ModifierLoginCAS(Cardinal N, const String& ALoginCAS) {
  FAuthentifiants.ModifierLoginCAS(N, ALoginCAS);
}
void TServiceInspecteurPedagogique::AffecterAuthentifiantInitialDeGenre(Cardinal N, TypeGenreAuthentifiant AGenre) {
  FAuthentifiants.AffecterInitialDeGenre(N, AGenre);
}
TRef<IResultat> TServiceInspecteurPedagogique::ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableau,
                                                                             TypeModeCalculLogin AMode,
                                                                             TypeOptionOperationTableau AOption) {
  return FAuthentifiants.ModifierLoginSelonModeTableau(ATableau, static_cast<Byte>(AMode), AOption);
}
TRef<IResultat> TServiceInspecteurPedagogique::ModifierLoginENTTableau(const TCardinalDynArray& ATableau,
                                                                       TypeOptionOperationTableau AOption) {
  return FAuthentifiants.ModifierLoginENTTableau(ATableau, AOption);
}
TRef<IResultat> TServiceInspecteurPedagogique::AffecterMotDePasseAleatoireTableau(const TCardinalDynArray& ATableau,
                                                                                  TypeOptionOperationTableau AOption) {
  return FAuthentifiants.AffecterMotDePasseAleatoireTableau(ATableau, AOption);
}

void TServiceInspecteurPedagogique::ModifierTableauDiscipline(Cardinal N, const TCardinalDynArray& ATableauDiscipline) {
  TServicesBase::VerifierArticleModifiable(FTable, N);
  DansTransaction(this, [&] {
    const TRef<IServiceRelationInspecteurDiscipline> Liens =
        ServiceRecense<IServiceRelationInspecteurDiscipline>(ListeProxies());
    Liens->SupprimerTableau(TableDeBase<TXiRelationInspecteurDiscipline>(BaseXi())->GetListeRelationsDInspecteur(N),
                            OOT_AnnulerSiErreur);
    Liens->CreerTableau(N, ATableauDiscipline, OOT_AnnulerSiErreur);
  });
}
TRef<IResultat> TServiceInspecteurPedagogique::ModifierTableauDisciplineTableau(const TCardinalDynArray& ATableau,
                                                                                const TCardinalDynArray& ADisciplines,
                                                                                TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierTableauDiscipline(N, ADisciplines); });
}

void TServiceInspecteurPedagogique::Supprimer(Cardinal N) {
  TServicesBase::VerifierArticleSupprimable(FTable, N);
  DansTransaction(this, [&] {
    TypeInspecteurPedagogique I;
    FTable->LireArticleExistant(N, I);
    const TListeProxiesServicesInvocables* Services = ListeProxies();
    ServiceRecense<IServiceInternetRelationActualitePublic>(Services)->SupprimerTableau(
        NumerosRelationsDePublic(*TableDeBase<TXiInternetRelationActualitePublic>(BaseXi()), InternetPublic_Inspecteur, N),
        OOT_AnnulerSiErreur);
    ServiceRecense<IServiceInternetRelationEvenementPublic>(Services)->SupprimerTableau(
        NumerosRelationsDePublic(*TableDeBase<TXiInternetRelationEvenementPublic>(BaseXi()), InternetPublic_Inspecteur, N),
        OOT_AnnulerSiErreur);
    const TRef<IServiceStatsUtilisateurInternet> Stats = ServiceRecense<IServiceStatsUtilisateurInternet>(Services);
    for (const Cardinal S : TableDeBase<TXiStatsUtilisateurInternet>(BaseXi())->GetListeNumerosParUtilisateur(Espace_Academie, N))
      Stats->Supprimer(S);
    const TRef<IServiceRelationInspecteurDiscipline> Liens = ServiceRecense<IServiceRelationInspecteurDiscipline>(Services);
    for (const Cardinal L : TableDeBase<TXiRelationInspecteurDiscipline>(BaseXi())->GetListeRelationsDInspecteur(N))
      Liens->Supprimer(L);
    const TRef<IServiceProfesseur> Professeurs = ServiceRecense<IServiceProfesseur>(Services);
    for (const Cardinal P : TableDeBase<TXiProfesseur>(BaseXi())->NumerosProfesseursDInspecteur(N))
      Professeurs->ModifierInspecteur(P, 0);
    // The events published on the web in his name pass to the administration.
    const TRef<IServiceInternetEvenement> Evenements = ServiceRecense<IServiceInternetEvenement>(Services);
    for (const Cardinal E : EvenementsInternetDIndividu(BaseXi(), tGI_Inspecteur, N))
      Evenements->ModifierIndividu(E, tGI_Administratif, 0);
    ServiceRecense<IServiceLettreEnvoyee>(Services)->GererSuppressionCibleOuDestinataire(GIM_IPR, N);
    ServiceRecense<IServiceSMSEnvoye>(Services)->GererSuppressionCibleOuDestinataire(GIM_IPR, N);
    ServiceRecense<IServiceVisaCahierDeTexte>(Services)->SupprimerTableau(
        TableDeBase<TXiVisaCahierDeTexte>(BaseXi())->NumerosVisasDeIndividu(N, tGI_Inspecteur), OOT_ContinuerSiErreur);
    FAuthentifiants.SupprimerPersonne(N, I);
  });
}
TRef<IResultat> TServiceInspecteurPedagogique::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

Boolean TServiceInspecteurPedagogique::EstNonUtilisee(Cardinal N, Boolean& AEstReferenceParProfesseur,
                                                      Boolean& AEstNonSupprimable) {
  AEstReferenceParProfesseur = !TableDeBase<TXiProfesseur>(BaseXi())->NumerosProfesseursDInspecteur(N).empty();
  AEstNonSupprimable = !FTable->EstSupprimable(N);
  return !AEstNonSupprimable &&
         TableDeBase<TXiVisaCahierDeTexte>(BaseXi())->NumerosVisasDeIndividu(N, tGI_Inspecteur).empty();
}

TServiceRelationInspecteurDiscipline::TServiceRelationInspecteurDiscipline(TListeProxiesServicesInvocables* AListeProxies,
                                                                           TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiRelationInspecteurDiscipline>(ABase)) {
  Recenser<IServiceRelationInspecteurDiscipline>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRelationInspecteurDiscipline, AListeProxies, ABase);
}
void TServiceRelationInspecteurDiscipline::Creer(Cardinal ANumeroInspecteur, Cardinal ANumeroDiscipline,
                                                 Cardinal& ANumeroCree) {
  TypeRelationInspecteurDiscipline R;
  FTable->InitialiserContenu(R);
  R.NumeroInspecteur = ANumeroInspecteur;
  R.NumeroDiscipline = ANumeroDiscipline;
  ANumeroCree = FTable->Creer(R);
}
TRef<IResultat> TServiceRelationInspecteurDiscipline::CreerTableau(Cardinal ANumeroInspecteur,
                                                                   const TCardinalDynArray& ATableauDisciplines,
                                                                   TypeOptionOperationTableau AOption) {
  TypeInspecteurPedagogique I;
  TableDeBase<TXiInspecteurPedagogique>(BaseXi())->LireArticleExistant(ANumeroInspecteur, I);
  return OperationTableau(this, TableDeBase<TXiDiscipline>(BaseXi()), TGenreOperationTableau::Creation,
                          ATableauDisciplines, AOption, [&](Cardinal D) {
                            Cardinal N = 0;
                            Creer(ANumeroInspecteur, D, N);
                          });
}
void TServiceRelationInspecteurDiscipline::Supprimer(Cardinal N) { SupprimerArticleVerifie(FTable, N); }
TRef<IResultat> TServiceRelationInspecteurDiscipline::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                       TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceInspecteurPedagogique)
QV_SERVICE_LOCAL(TServiceRelationInspecteurDiscipline)

}  // namespace qv
