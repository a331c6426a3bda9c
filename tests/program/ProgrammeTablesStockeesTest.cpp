// The built program keeps what a served base's tables hold across its restarts.
#include "tests/program/AideProgramme.h"
#include "school/services/assessment/I_ServiceAnneePrecedente.h"
#include "school/services/assessment/I_ServiceAppreciationAnnuelle.h"
#include "school/services/assessment/I_ServiceBasesProfesseurs.h"
#include "school/services/assessment/I_ServiceBulletin.h"
#include "school/services/assessment/I_ServiceCoefficientGeneral.h"
#include "school/services/assessment/I_ServiceCompetence.h"
#include "school/services/assessment/I_ServiceConseilDeClasse.h"
#include "school/services/assessment/I_ServiceConvocationConseil.h"
#include "school/services/assessment/I_ServiceCoursConseilDeClasse.h"
#include "school/services/assessment/I_ServiceCoursGenantSession.h"
#include "school/services/assessment/I_ServiceECTSEleve.h"
#include "school/services/assessment/I_ServiceElementPilierDeCompetence.h"
#include "school/services/assessment/I_ServiceEvaluation.h"
#include "school/services/assessment/I_ServiceExamenScolaire.h"
#include "school/services/assessment/I_ServiceHistorique.h"
#include "school/services/assessment/I_ServiceHoraireSession.h"
#include "school/services/assessment/I_ServiceIndisponibiliteConseil.h"
#include "school/services/assessment/I_ServiceIndisponibiliteParticipantConseil.h"
#include "school/services/assessment/I_ServiceInfosBrevetEleve.h"
#include "school/services/assessment/I_ServiceJeuCoefficient.h"
#include "school/services/assessment/I_ServiceMaquetteReleve.h"
#include "school/services/assessment/I_ServiceMention.h"
#include "school/services/assessment/I_ServiceModeleOrientation.h"
#include "school/services/assessment/I_ServiceNature.h"
#include "school/services/assessment/I_ServiceNiveauDAcquisition.h"
#include "school/services/assessment/I_ServiceOrientationEleve.h"
#include "school/services/assessment/I_ServicePalier.h"
#include "school/services/assessment/I_ServicePilierDeCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveElementPilier.h"
#include "school/services/assessment/I_ServiceRelationEleveJeuCoefficient.h"
#include "school/services/assessment/I_ServiceRelationElevePilierDeCompetence.h"
#include "school/services/assessment/I_ServiceRelationEleveService.h"
#include "school/services/assessment/I_ServiceRelationEleveSousItem.h"
#include "school/services/assessment/I_ServiceRelationEvaluationEleve.h"
#include "school/services/assessment/I_ServiceRelationEvaluationSousItem.h"
#include "school/services/assessment/I_ServiceRelationExamenScolaireMetaMatiere.h"
#include "school/services/assessment/I_ServiceRelationOrientationEtablissement.h"
#include "school/services/assessment/I_ServiceRelationOrientationNiveau.h"
#include "school/services/assessment/I_ServiceRelationPalierPilierDeCompetence.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationEleve.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationService.h"
#include "school/services/assessment/I_ServiceSessionConseil.h"
#include "school/services/assessment/I_ServicesFamilles.h"
#include "school/services/assessment/ServiceOrientation.interface.h"
#include "school/services/core/I_ServiceClasse.h"
#include "school/services/core/I_ServiceEleveHistorique.h"
#include "school/services/core/I_ServiceVisaCahierDeTexte.h"
#include "school/services/core/I_ServiceAbsenceEleve.h"
#include "school/services/core/I_ServiceAbsenceInternat.h"
#include "school/services/core/I_ServiceAbsenceRepas.h"
#include "school/services/followup/I_ServiceAbsenceRessource.h"
#include "school/services/followup/I_ServiceActeurDossier.h"
#include "school/services/followup/I_ServiceControleDemiPension.h"
#include "school/services/followup/I_ServiceDispense.h"
#include "school/services/followup/I_ServiceDossier.h"
#include "school/services/followup/I_ServiceLieuDossier.h"
#include "school/services/core/I_ServiceMotifAbsenceEleve.h"
#include "school/services/followup/I_ServiceMotifAbsenceRessource.h"
#include "school/services/core/I_ServiceMotifRetard.h"
#include "school/services/followup/I_ServiceObjetDossier.h"
#include "school/services/followup/I_ServiceProgrammationPunition.h"
#include "school/services/core/I_ServicePunition.h"
#include "school/services/followup/I_ServiceRelationRencontreMatiere.h"
#include "school/services/followup/I_ServiceRelationRencontreResponsable.h"
#include "school/services/followup/I_ServiceRelationStageProfesseur.h"
#include "school/services/followup/I_ServiceRencontre.h"
#include "school/services/followup/I_ServiceReportPunition.h"
#include "school/services/followup/I_ServiceSMSEnvoye.h"
#include "school/services/followup/I_ServiceSMSType.h"
#include "school/services/communication/I_ServiceCorrespondanceENT.h"
#include "school/services/communication/I_ServiceEntete.h"
#include "school/services/communication/I_ServiceLettreEnvoyee.h"
#include "school/services/communication/I_ServiceLettreType.h"
#include "school/services/communication/I_ServiceMailType.h"
#include "school/services/core/I_ServiceSanction.h"
#include "school/services/followup/I_ServiceSessionRencontre.h"
#include "school/services/followup/I_ServiceStage.h"
#include "school/services/followup/I_ServiceStatsUtilisateurInternet.h"
#include "school/services/followup/I_ServiceSymptomeMedical.h"
#include "school/services/followup/I_ServiceViolation.h"
#include "school/services/followup/ServiceActeMedical.interface.h"
#include "school/services/followup/ServiceNaturePunition.interface.h"
#include "school/services/followup/ServiceNatureSanction.interface.h"
#include "school/services/followup/ServiceOffreDeStage.interface.h"
#include "school/services/followup/ServiceRelationSessionDeStageRessource.interface.h"
#include "school/services/followup/ServiceRelationStageMaitreDeStage.interface.h"
#include "school/services/followup/ServiceSessionDeStage.interface.h"
#include "school/services/followup/ServiceStatsPageInternet.interface.h"
#include "school/services/followup/ServiceSuiviStage.interface.h"
#include "school/services/followup/ServiceSujetDeStage.interface.h"
#include "school/services/followup/ServicesListesEntreprises.h"
#include "school/services/people/I_ServiceEntreprise.h"
#include "school/services/people/I_ServiceEtablissement.h"
#include "school/services/people/I_ServiceMaitreDeStage.h"
#include "school/services/people/I_ServiceRegimeEleve.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceRelationTravailAFaireEleve.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/people/I_ServiceSituation.h"
#include "school/services/people/I_ServiceStatutEleve.h"
#include "school/services/people/I_ServiceVille.h"
#include "school/services/people/ServiceSiegeSocial.interface.h"
#include "school/services/timetable/ServiceTravailAFaire.interface.h"
#include "school/tables/assessment/TableDor_AbsenceEleve.h"
#include "school/tables/assessment/TableDor_AbsenceRepas.h"
#include "school/tables/assessment/TableDor_ActeurDossier.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ControleDemiPension.h"
#include "school/tables/assessment/TableDor_DatesSession.h"
#include "school/tables/assessment/TableDor_Dispense.h"
#include "school/tables/assessment/TableDor_Dossier.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_LieuDossier.h"
#include "school/tables/assessment/TableDor_Mention.h"
#include "school/tables/assessment/TableDor_MotifAbsenceEleve.h"
#include "school/tables/assessment/TableDor_MotifRetard.h"
#include "school/tables/assessment/TableDor_NaturePunition.h"
#include "school/tables/assessment/TableDor_NatureSanction.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_ObjetDossier.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_ProgrammationPunition.h"
#include "school/tables/assessment/TableDor_Punition.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationRencontreMatiere.h"
#include "school/tables/assessment/TableDor_RelationRencontreResponsable.h"
#include "school/tables/assessment/TableDor_RelationViolationCours.h"
#include "school/tables/assessment/TableDor_Rencontre.h"
#include "school/tables/assessment/TableDor_ReportPunition.h"
#include "school/tables/assessment/TableDor_Sanction.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/assessment/TableDor_SessionRencontre.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/assessment/TableDor_Violation.h"
#include "school/tables/contacts/TableDor_AnneePrecedente.h"
#include "school/tables/contacts/TableDor_DomaineProfessionnel.h"
#include "school/tables/contacts/TableDor_Entreprise.h"
#include "school/tables/contacts/TableDor_FonctionEntreprise.h"
#include "school/tables/contacts/TableDor_MaitreDeStage.h"
#include "school/tables/contacts/TableDor_Metier.h"
#include "school/tables/contacts/TableDor_ModeleOrientation.h"
#include "school/tables/contacts/TableDor_Nature.h"
#include "school/tables/contacts/TableDor_OffreDeStage.h"
#include "school/tables/contacts/TableDor_Orientation.h"
#include "school/tables/contacts/TableDor_PublicationSurInternet.h"
#include "school/tables/contacts/TableDor_RelationEleveResponsable.h"
#include "school/tables/contacts/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/contacts/TableDor_RelationOrientationNiveau.h"
#include "school/tables/contacts/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/contacts/TableDor_Responsable.h"
#include "school/tables/contacts/TableDor_SMSEnvoye.h"
#include "school/tables/contacts/TableDor_SMSType.h"
#include "school/tables/contacts/TableDor_MailType.h"
#include "school/tables/core/TableDor_Entete.h"
#include "school/tables/timetable/TableDor_CorrespondanceENT.h"
#include "school/tables/contacts/TableDor_SecteurDActivite.h"
#include "school/tables/contacts/TableDor_SessionDeStage.h"
#include "school/tables/contacts/TableDor_SiegeSocial.h"
#include "school/tables/contacts/TableDor_Situation.h"
#include "school/tables/contacts/TableDor_StatsPageInternet.h"
#include "school/tables/contacts/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/contacts/TableDor_SujetDeStage.h"
#include "school/tables/contacts/TableDor_TypeDeStage.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_BasesProfesseurs.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_ExamenScolaire.h"
#include "school/tables/core/TableDor_Famille.h"
#include "school/tables/core/TableDor_MaquetteReleve.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_MetaMatiere.h"
#include "school/tables/core/TableDor_Niveau.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"
#include "school/tables/core/TableDor_RelationTravailAFaireEleve.h"
#include "school/tables/core/TableDor_StatutEleve.h"
#include "school/tables/core/TableDor_TravailAFaire.h"
#include "school/tables/core/TableDor_Ville.h"
#include "school/tables/core/TableDor_VisaCahierDeTexte.h"
#include "school/tables/timetable/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_MotifAbsenceRessource.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_Publication.h"
#include "school/tables/timetable/TableDor_RelationAbsenceRessourceProf.h"
#include "school/tables/timetable/TableDor_SousFamille.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/tables/contacts/TableDor_LettreEnvoyee.h"
#include "school/tables/contacts/TableDor_LettreType.h"

namespace qv {
namespace {

// The program's fixture under a suite of its own: each file's fixture is its own class.
class ProgrammeTablesStockees : public Programme {};

// A medical file with an item and a reminder, and an infirmary visit with its symptom and act,
// made through the served base's services in a base made by the administration command (the act,
// which no service of the base's list creates, by its table's checked creation), are there once the program has
// served the base, been stopped, started and stopped again; so are the built-in items and
// symptoms, made once.
TEST_F(ProgrammeTablesStockees, DossierMedicalEtPassageGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Eleve = 0, Dossier = 0, Info = 0, Lien = 0, Passage = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Anne", 42000, Eleve);
    GetServiceDossierMedical(Liste)->Creer(u"Dr Watson", Dossier);
    GetServiceEleve(Liste)->ModifierDossierMedical(Eleve, Dossier);
    GetServiceInfoMedicale(Liste)->Creer(IFM_Allergie, u"Kiwi", true, Info);
    GetServiceRelationDossierInfoMedical(Liste)->Creer(Dossier, Info, Lien);
    GetServiceRelationDossierInfoMedical(Liste)->ModifierDateRappel(Lien, 46100);
    TypeActeMedical Acte{};
    Acte.Libelle = u"Pansement";
    TypePassageInfirmerie P{};
    P.NumeroEleve = Eleve;
    P.HeureDepart = 46000.4;
    P.HeureRetour = 46000.45;
    P.Commentaire = u"Repos";
    P.NumeroSymptomeMedical = X.Table<TXiSymptomeMedical>()->NumeroDOrigine(OCSM_Pre_Fievre);
    P.NumeroActeMedical = X.Table<TXiActeMedical>()->Creer(Acte);
    P.TypeIntervention = TII_Breve;
    P.IssueIntervention = III_RetourClasse;
    ASSERT_NE(P.NumeroSymptomeMedical, 0u);
    GetServicePassageInfirmerie(Liste)->CreerSurModele(P, Passage);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  EXPECT_EQ(X.Table<TXiInfoMedicale>()->NombreArticles(), 23u + 1);
  EXPECT_EQ(X.Table<TXiSymptomeMedical>()->NombreArticles(), 7u);
  const Cardinal Eleve = test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Anne", 42000);
  ASSERT_NE(Eleve, 0u);
  const Cardinal Dossier = test::TableEleves(X)->Lire(Eleve).NumeroDossierMedical;
  ASSERT_NE(Dossier, 0u);
  EXPECT_EQ(X.Table<TXiDossierMedical>()->Lire(Dossier).NomMedecin, u"Dr Watson");
  const auto& Liens = *X.Table<TXiRelationDossierInfoMedical>();
  const TCardinalDynArray DuDossier = Liens.GetRelationsDuDossier(Dossier);
  ASSERT_EQ(DuDossier.size(), 1u);
  const TypeRelationDossierInfoMedical L = Liens.Lire(DuDossier[0]);
  EXPECT_EQ(L.DateRappel, 46100);
  EXPECT_EQ(X.Table<TXiInfoMedicale>()->Lire(L.NumeroInfoMedicale),
            (TypeInfoMedicale{X.Table<TXiInfoMedicale>()->Lire(L.NumeroInfoMedicale).Ident, OCIFM_Utilisateur, u"Kiwi",
                              IFM_Allergie, true}));
  const auto& Passages = *X.Table<TXiPassageInfirmerie>();
  const TCardinalDynArray DeLEleve = Passages.NumerosPassagesDEleve(Eleve);
  ASSERT_EQ(DeLEleve.size(), 1u);
  const TypePassageInfirmerie P = Passages.Lire(DeLEleve[0]);
  EXPECT_EQ(P.HeureDepart, 46000.4);
  EXPECT_EQ(P.Commentaire, u"Repos");
  EXPECT_EQ(X.Table<TXiSymptomeMedical>()->Lire(P.NumeroSymptomeMedical).OrigineCreation, OCSM_Pre_Fievre);
  EXPECT_EQ(X.Table<TXiActeMedical>()->Lire(P.NumeroActeMedical).Libelle, u"Pansement");
  EXPECT_EQ(P.TypeIntervention, TII_Breve);
  EXPECT_EQ(P.IssueIntervention, III_RetourClasse);
  Servie->Decharger();
}

// A homework-book entry with its lesson content, and a teacher's document with its file attached
// to the content, made through their services (the file stored under the external files' root
// beside the base), are all there once the program has served the base twice and it is opened
// again: the file loads with its size and checksum checked.
TEST_F(ProgrammeTablesStockees, CahierDeTexteEtDocumentGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Professeur = 0, Entree = 0, Contenu = 0, Document = 0;
    GetServiceProfesseur(Liste)->Creer(u"Durand", u"Claire", Professeur);
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Cours = X.Table<TXiCours>()->Creer(C);
    TypeDomaine Semaine;
    Semaine.Inclure(6);
    GetServiceCahierDeTexte(Liste)->CreerAvecContenu(Cours, Semaine, 0, u"Fractions", u"Exercices 1 à 4", Contenu, Entree);
    TFluxSerialisable Flux;
    Flux.Write("%PDF-1.4 fiche", 14);
    GetServiceDocumentJoint(Liste)->CreerPieceJointe(Professeur, u"", u"fiche.pdf", &Flux, DJ_Fichier, 0, Entree, Document);
    TypeClasseurEdition Classeur{};
    Classeur.Genre = GCE_CahierDeTexte;
    Classeur.NumeroClasseur = Entree;
    Cardinal Travail = 0, CahierCree = 0, DossierCree = 0;
    GetServiceDocumentJoint(Liste)->AjouterAElement(Document, tGECDT_ContenuDeCours, Contenu, Travail, Classeur,
                                                    CahierCree, DossierCree);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TCardinalDynArray Entrees = X.Table<TXiCahierDeTexte>()->ListeNumeros();
  ASSERT_EQ(Entrees.size(), 1u);
  const TCardinalDynArray Contenus =
      X.Table<TXiRelationCahierDeTexteElement>()->ElementsDeCahierDeTexte(Entrees[0], tGECDT_ContenuDeCours);
  ASSERT_EQ(Contenus.size(), 1u);
  EXPECT_EQ(X.Table<TXiContenuDeCours>()->Lire(Contenus[0]).Titre, u"Fractions");
  const TCardinalDynArray Liens = X.Table<TXiRelationDocumentJointTAF>()->RelationsDeElement(tGECDT_ContenuDeCours, Contenus[0]);
  ASSERT_EQ(Liens.size(), 1u);
  const TypeDocumentJoint D = X.Table<TXiDocumentJoint>()->Lire(X.Table<TXiRelationDocumentJointTAF>()->Lire(Liens[0]).NumeroDocumentJoint);
  EXPECT_EQ(D.LienExterne.LibellePublie, u"fiche.pdf");
  ASSERT_NE(D.LienExterne.NumeroFichierExterne, 0u);
  std::unique_ptr<TFluxSerialisable> Fichier;
  X.Table<TXiFichierExterne>()->ChargerFichier(D.LienExterne.NumeroFichierExterne, Fichier);
  ASSERT_TRUE(Fichier);
  EXPECT_EQ(Fichier->GetSize(), 14);
  Servie->Decharger();
}

// A base made by the administration command, given through their services a weekly calendar with
// its weeks, a holiday, a user alternation and a period of the calendar carrying it, holds them
// once the program has served it, been stopped, started and stopped again.
TEST_F(ProgrammeTablesStockees, CalendriersEtAlternancesGardesApresRedemarrage) {
  size_t Semaines = 0, Liens = 0;
  TDateTime DebutFerie = 0;
  const fs::path Base = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    const TParametresAnnee& Annee = *X.Parametres<TParametresAnnee>();
    Cardinal Calendrier = 0, Ferie = 0, Alternance = 0, Periode = 0;
    GetServiceCalendrier(Liste)->Creer(u"Semaines", Hebdomadaire, 1, Calendrier);
    GetServicePeriodeCalendrier(Liste)->CreerPourCalendrier(
        Hebdomadaire, Calendrier, Annee.GetPremiereDate(), Annee.GetDerniereDate(),
        {Annee.GetDomaineFrequence(H), Annee.GetDomaineFrequence(QZ1), Annee.GetDomaineFrequence(QZ2)});
    DebutFerie = Annee.GetPremiereDate() + 14;
    GetServiceJourFerie(Liste)->Creer(DebutFerie, DebutFerie + 4, true, Ferie);
    GetServiceAlternance(Liste)->Creer(OCA_Utilisateur, u"X", 1, {H}, DomaineVide, Alternance);
    GetServicePeriodeCalendrier(Liste)->Creer(OCPC_Utilisateur, u"Stage", SemainesDe(5, 8), Calendrier, Periode);
    GetServicePeriodeCalendrier(Liste)->ModifierAlternance(Periode, Alternance);
    const auto& L = *X.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
    Semaines = L.PeriodesDeCalendrier(Calendrier, 1).size();
    Liens = L.NumerosRelationsDeCalendrier(Calendrier).size();
  });
  ASSERT_GT(Semaines, 30u);
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Calendrier = X.Table<TXiCalendrier>()->CalendrierUniqueDeModele(Hebdomadaire);
  ASSERT_NE(Calendrier, 0u);
  EXPECT_EQ(X.Table<TXiCalendrier>()->Lire(Calendrier).Libelle, u"Semaines");
  const auto& L = *X.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  EXPECT_EQ(L.PeriodesDeCalendrier(Calendrier, 1).size(), Semaines);
  EXPECT_EQ(L.NumerosRelationsDeCalendrier(Calendrier).size(), Liens);
  const auto& Periodes = *X.Table<TXiPeriodeCalendrier>();
  const Cardinal Stage = Periodes.ChercherParDomaineEtLibelle(SemainesDe(5, 8), u"Stage");
  ASSERT_NE(Stage, 0u);
  const auto& Alternances = *X.Table<TXiAlternance>();
  const Cardinal Alternance = Alternances.ChercherParCode(u"X");
  ASSERT_NE(Alternance, 0u);
  EXPECT_EQ(Alternances.Lire(Alternance).DomaineAlternance, SemainesDe(5, 8));
  EXPECT_EQ(L.AlternanceDePeriode(Stage, Calendrier), Alternance);
  const auto& Feries = *X.Table<TXiJourFerie>();
  ASSERT_EQ(Feries.NombreArticles(), 1u);
  const TypeJourFerie F = Feries.Lire(Feries.ListeNumeros()[0]);
  EXPECT_EQ(F.DateDebut, DebutFerie);
  EXPECT_EQ(F.DateFin, DebutFerie + 4);
  Servie->Decharger();
}

// A base made by the administration command: a course cancelled on weeks 3 and 4 through the
// direct service then widened to week 9 by the server's own service, and another course deleted
// through the direct course access with its homework entry and its cancellation. Once the program
// has served the base twice, the cancellation is there with its three weeks, the deleted course's
// entry and cancellation are not.
TEST_F(ProgrammeTablesStockees, AnnulationsEtCoursSupprimeGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Garde = X.Table<TXiCours>()->Creer(C);
    const Cardinal Supprime = X.Table<TXiCours>()->Creer(C);
    TypeDomaine Semaines;
    Semaines.InclureIntervalle(3, 4);
    Cardinal Annulation = 0, Entree = 0;
    GetServiceAnnulationCoursDirect(Liste)->Creer(Garde, cacManuelle, 0, Semaines, Annulation);
    GetServiceAnnulationCoursDirect(Liste)->Creer(Supprime, cacManuelle, 0, Semaines, Annulation);
    TypeDomaine Semaine9;
    Semaine9.Inclure(9);
    GetServiceAnnulationCours(Liste)->AjouterPourLeCours(Garde, cacManuelle, 0, Semaine9);
    GetServiceCahierDeTexte(Liste)->Creer(Supprime, Semaine9, Entree);
    GetServiceCours_DirectBasNiveau(Liste)->DoSupprimerCours(Supprime, false);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  EXPECT_EQ(X.Table<TXiCours>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiCahierDeTexte>()->NombreArticles(), 0u);
  const TCardinalDynArray Annulations = X.Table<TXiAnnulationCours>()->ListeNumeros();
  ASSERT_EQ(Annulations.size(), 1u);
  TypeDomaine Attendu;
  Attendu.InclureIntervalle(3, 4);
  Attendu.Inclure(9);
  EXPECT_EQ(X.Table<TXiAnnulationCours>()->Lire(Annulations[0]).DomaineAnnulation, Attendu);
  Servie->Decharger();
}

// A base made by the administration command, given while the server is stopped a teacher's
// absence under the built-in motive "Maladie", an outing of the class 6A under a motive of the
// school's own with its accompanying teacher, a half-board control and the cancellation of a
// course for the teacher's absence (through the cancellations' service; the absences, motives,
// links and controls through their tables' checked creations, having no service yet): all are
// there once the program has served the base twice, the cancellation still naming the absence,
// and their tables are bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, AbsencesDeRessourcesEtControleDemiPensionGardesApresRedemarrage) {
  const TDateTime Jour = EncodeDate(2026, 9, 15);
  const fs::path Base = BaseCreeeParLaCommande([Jour](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    test::AjouterClasseEtEleve(X);
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Prof = 0, Joliot = 0;
    GetServiceProfesseur(Liste)->Creer(u"Curie", u"Marie", Prof);
    GetServiceProfesseur(Liste)->Creer(u"Joliot", u"Irène", Joliot);
    auto& Motifs = *X.Table<TXiMotifAbsenceRessource>();
    TypeMotifAbsenceRessource M;
    Motifs.InitialiserContenu(M);
    M.Libelle = u"Visite au musée";
    M.CouleurMotif = 0x00FF00;
    M.StatutMotif[Professeur] = Accompagnateur;
    M.StatutMotif[TypeGenreRessource::Classe] = AbsEleve;
    const Cardinal Sortie = Motifs.Creer(M);
    ASSERT_NE(Sortie, 0u);
    auto& Absences = *X.Table<TXiAbsenceRessource>();
    TypeAbsenceRessource A;
    Absences.InitialiserContenu(A);
    A.GenreRessource = Professeur;
    A.NumeroRessource = Prof;
    A.NumeroMotif = Motifs.GetNumeroMotifPreExistant(OCMAR_Pre_Maladie);
    A.PlaceDebut = 100;
    A.PlaceFin = 119;
    A.MemoAbsence = u"Grippe";
    ASSERT_NE(A.NumeroMotif, 0u);
    const Cardinal Absence = Absences.Creer(A);
    ASSERT_NE(Absence, 0u);
    A.GenreRessource = TypeGenreRessource::Classe;
    A.NumeroRessource = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    A.NumeroMotif = Sortie;
    A.PlaceDebut = 140;
    A.PlaceFin = 145;
    A.MemoAbsence = u"Car à 8 h";
    const Cardinal Classe = Absences.Creer(A);
    ASSERT_NE(Classe, 0u);
    ASSERT_NE(X.Table<TXiRelationAbsenceRessourceProf>()->Creer({0, Classe, Joliot}), 0u);
    TypeControleDemiPension C{};
    C.Date = Jour;
    C.Verrouille[RepasMidi] = true;
    C.NombreInscrits[RepasMidi] = 310;
    C.NombreRepasServis[RepasSoir] = 42;
    ASSERT_NE(X.Table<TXiControleDemiPension>()->Creer(C), 0u);
    TypeCours K;
    X.Table<TXiCours>()->InitialiserContenu(K);
    K.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Cours = X.Table<TXiCours>()->Creer(K);
    TypeDomaine Semaines;
    Semaines.Inclure(2);
    Cardinal Annulation = 0;
    GetServiceAnnulationCoursDirect(Liste)->Creer(Cours, cacAbsence, Absence, Semaines, Annulation);
    ASSERT_NE(Annulation, 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Prof = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie");
  const Cardinal Joliot = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Joliot", u"Irène");
  const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  ASSERT_TRUE(Prof && Joliot && Classe);
  auto& Motifs = *X.Table<TXiMotifAbsenceRessource>();
  EXPECT_EQ(Motifs.NombreArticles(), 16u);  // the fifteen built-in ones once each, and the school's
  const Cardinal Sortie = Motifs.NumeroDeLibelle(u"Visite au musée");
  ASSERT_NE(Sortie, 0u);
  const TypeMotifAbsenceRessource M = Motifs.Lire(Sortie);
  EXPECT_EQ(M.OrigineCreation, OCMAR_Utilisateur);
  EXPECT_EQ(M.CouleurMotif, 0x00FF00);
  EXPECT_EQ(M.StatutMotif[Professeur], Accompagnateur);
  EXPECT_EQ(M.StatutMotif[TypeGenreRessource::Classe], AbsEleve);
  auto& Absences = *X.Table<TXiAbsenceRessource>();
  const TCardinalDynArray DuProf = Absences.GetListeAbsencesDeRessource(Prof, Professeur);
  ASSERT_EQ(DuProf.size(), 1u);
  const TypeAbsenceRessource A = Absences.Lire(DuProf[0]);
  EXPECT_EQ(A.NumeroMotif, Motifs.GetNumeroMotifPreExistant(OCMAR_Pre_Maladie));
  EXPECT_EQ(A.PlaceDebut, 100u);
  EXPECT_EQ(A.PlaceFin, 119u);
  EXPECT_EQ(A.MemoAbsence, u"Grippe");
  const TCardinalDynArray DeLaClasse = Absences.GetListeAbsencesDeRessource(Classe, TypeGenreRessource::Classe);
  ASSERT_EQ(DeLaClasse.size(), 1u);
  EXPECT_EQ(Absences.Lire(DeLaClasse[0]).NumeroMotif, Sortie);
  EXPECT_EQ(Absences.Lire(DeLaClasse[0]).MemoAbsence, u"Car à 8 h");
  EXPECT_TRUE(Absences.EstAbsenceAvecAccompagnateurs(DeLaClasse[0]));
  auto& Liens = *X.Table<TXiRelationAbsenceRessourceProf>();
  const TCardinalDynArray DeLaSortie = Liens.GetListeRelationsDAbsence(DeLaClasse[0]);
  ASSERT_EQ(DeLaSortie.size(), 1u);
  EXPECT_EQ(Liens.Lire(DeLaSortie[0]).NumeroProf, Joliot);
  auto& Controles = *X.Table<TXiControleDemiPension>();
  const Cardinal C = Controles.GetNumeroControle(Jour);
  ASSERT_NE(C, 0u);
  EXPECT_TRUE(Controles.EstRepasVerrouille(RepasMidi, Jour));
  EXPECT_FALSE(Controles.EstRepasVerrouille(RepasSoir, Jour));
  EXPECT_EQ(Controles.Lire(C).NombreInscrits[RepasMidi], 310u);
  EXPECT_EQ(Controles.Lire(C).NombreRepasServis[RepasSoir], 42u);
  const TCardinalDynArray Annulations = X.Table<TXiAnnulationCours>()->ListeNumeros();
  ASSERT_EQ(Annulations.size(), 1u);
  const TypeAnnulationCours An = X.Table<TXiAnnulationCours>()->Lire(Annulations[0]);
  EXPECT_EQ(An.GenreCauseAnnulation, cacAbsence);
  EXPECT_EQ(An.NumeroCauseAnnulation, DuProf[0]);
  TypeDomaine Semaine2;
  Semaine2.Inclure(2);
  EXPECT_EQ(An.DomaineAnnulation, Semaine2);
  test::VerifierTablesStockees<TXiAbsenceRessource, TXiMotifAbsenceRessource, TXiRelationAbsenceRessourceProf,
                               TXiControleDemiPension, TXiAnnulationCours>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command, given through their services a teacher's
// availability, a subject constraint with its symmetric direction, the teacher's optimisation
// preference, his rank on a room group and a relaxation, holds them all once the program has
// served it, been stopped, started and stopped again.
TEST_F(ProgrammeTablesStockees, DisponibilitesEtContraintesGardeesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Professeur = 0, N = 0;
    GetServiceProfesseur(Liste)->Creer(u"Durand", u"Claire", Professeur);
    TypeMatiere M;
    X.Table<TXiMatiere>()->InitialiserContenu(M);
    M.Libelle = u"MATHS";
    M.Code = u"MA";
    const Cardinal Maths = X.Table<TXiMatiere>()->Creer(M);
    M.Libelle = u"ANGLAIS";
    M.Code = u"AN";
    const Cardinal Anglais = X.Table<TXiMatiere>()->Creer(M);
    TypeSalle S;
    X.Table<TXiSalle>()->InitialiserContenu(S);
    S.Nom = u"B12";
    const Cardinal Groupe = X.Table<TXiSalle>()->Creer(S);
    TypeDomaine Semaines;
    Semaines.InclureIntervalle(1, 10);
    ServiceRecense<IServiceDisponibilite>(Liste)->AjouterArticleNumero(GA_Professeur, Professeur, GD_Voeu, 3, 5, Semaines);
    ServiceRecense<IServiceContrainteMatiereClasse>(Liste)->Creer(0, Maths, Anglais, MemeJournee, 0, gsiAucune, true,
                                                                   false, N);
    TypePrefsOptim P;
    X.Table<TXiPrefsOptim>()->InitialiserContenu(P);
    P.NumeroRessource = Professeur;
    P.Preference = paoAprem;
    ServiceRecense<IServicePrefsOptim>(Liste)->CreerOuModifier(P);
    ServiceRecense<IServicePrioriteRessourceGroupeDeSalles>(Liste)->Creer(Groupe, Professeur, TypeGenreRessource::Professeur, 1, N);
    ServiceRecense<IServiceRelationAssouplissementMatiereRessource>(Liste)->Creer(DiagVoeuCours, Professeur,
                                                                                TypeGenreRessource::Professeur, Maths, N);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TCardinalDynArray Professeurs = X.Table<TXiProfesseur>()->ListeNumeros();
  Cardinal Professeur = 0;
  for (const Cardinal N : Professeurs)
    if (X.Table<TXiProfesseur>()->Lire(N).Nom == u"Durand") Professeur = N;
  ASSERT_NE(Professeur, 0u);
  const TCardinalDynArray Dispos = X.Table<TXiDisponibilite>()->NumerosDisponibilitesDeArticle(Professeur, GA_Professeur);
  ASSERT_EQ(Dispos.size(), 1u);
  EXPECT_EQ(X.Table<TXiDisponibilite>()->Lire(Dispos[0]).PlaceDebut, 3u);
  EXPECT_EQ(X.Table<TXiContrainteMatiereClasse>()->NombreArticles(), 2);
  const TCardinalDynArray Prefs = X.Table<TXiPrefsOptim>()->PrefsDeRessource(Professeur, TypeGenreRessource::Professeur);
  ASSERT_EQ(Prefs.size(), 1u);
  EXPECT_EQ(X.Table<TXiPrefsOptim>()->Lire(Prefs[0]).Preference, paoAprem);
  EXPECT_EQ(X.Table<TXiPrioriteRessourceGroupeDeSalles>()->PrioritesDeRessource(Professeur, TypeGenreRessource::Professeur).size(), 1u);
  const auto* Assouplissements = X.Table<TXiRelationAssouplissementMatiereRessource>();
  bool Trouve = false;
  for (const Cardinal N : Assouplissements->ListeNumeros())
    Trouve = Trouve || (Assouplissements->Lire(N).NumeroRessource == Professeur &&
                        Assouplissements->Lire(N).Diagnostic == DiagVoeuCours);
  EXPECT_TRUE(Trouve);
  Servie->Decharger();
}

// A course tag and title, a substitution of a normal course by a replacement course on week 5,
// the tag on the normal course's week 5 and a teacher's change record, made through their
// services, are all there once the program has served the base twice and it is opened again.
TEST_F(ProgrammeTablesStockees, EtiquettesEtSubstitutionsGardeesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    const auto Cours = [&](TypeStatutCours AStatut) {
      TypeCours C;
      X.Table<TXiCours>()->InitialiserContenu(C);
      C.DomaineCours.InclureIntervalle(1, 30);
      C.StatutCours = AStatut;
      return X.Table<TXiCours>()->Creer(C);
    };
    const Cardinal Normal = Cours(EnseignementNormal), Remplacement = Cours(EnseignementRemplacement);
    TypeDomaine Semaine;
    Semaine.Inclure(5);
    Cardinal Professeur = 0, Etiquette = 0, N = 0;
    GetServiceProfesseur(Liste)->Creer(u"Durand", u"Claire", Professeur);
    GetServiceEtiquetteCours(Liste)->Creer(u"Sortie", Etiquette);
    GetServiceLibelleCours(Liste)->Creer(u"Atelier", N);
    GetServiceRelationCoursSubstitut(Liste)->Creer(Normal, Remplacement, Semaine, N);
    GetServiceRelationCoursEtiquette(Liste)->Creer(Normal, Etiquette, 5, N);
    GetServiceModificationRessource(Liste)->Creer(ProfesseurEx, Professeur, gmrKrt, Semaine, N);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Etiquette = X.Table<TXiEtiquetteCours>()->ChercherParRaison(u"Sortie");
  ASSERT_NE(Etiquette, 0u);
  bool Atelier = false;
  for (const Cardinal T : X.Table<TXiLibelleCours>()->ListeNumeros())
    Atelier = Atelier || X.Table<TXiLibelleCours>()->Lire(T).Libelle == u"Atelier";
  EXPECT_TRUE(Atelier);
  const TCardinalDynArray Liens = X.Table<TXiRelationCoursSubstitut>()->ListeNumeros();
  ASSERT_EQ(Liens.size(), 1u);
  const TypeRelationCoursSubstitut L = X.Table<TXiRelationCoursSubstitut>()->Lire(Liens[0]);
  EXPECT_EQ(L.Domaine.NombreSemaines(), 1);
  EXPECT_EQ(X.Table<TXiRelationCoursEtiquette>()->EtiquetteDeCoursEnSemaine(L.NumeroCoursNormal, 5), Etiquette);
  ASSERT_EQ(X.Table<TXiModificationRessource>()->NombreArticles(), 1u);
  const TypeModificationRessource M =
      X.Table<TXiModificationRessource>()->Lire(X.Table<TXiModificationRessource>()->ListeNumeros()[0]);
  EXPECT_EQ(M.GenreRessourceEx, ProfesseurEx);
  EXPECT_NE(M.DatesModification[static_cast<TypeIntervalleDomaineHebdomadaire>(5)], 0);
  Servie->Decharger();
}

// A base made by the administration command, given a teacher (through his service), a subject
// with a sub-subject, a super-subject, a group's service of the subject, its part in class 6A and
// that part's sub-service, a level link of the class's level, shown last, and a progression of
// that level and subject shared with the teacher (by the tables' checked creations: the base's
// list has no creation of theirs), holds them all once the program has served it, been stopped,
// started and stopped again; the link comes back shown, first (its layout keeps neither). A
// second service of the same key, or a second sub-subject of the same label under the subject, is
// refused and the base file, written directly as the program writes it, is unchanged; a
// sub-subject of another label goes to it at once.
TEST_F(ProgrammeTablesStockees, ServicesEtMatieresGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt());
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Prof = 0;
    GetServiceProfesseur(AServie.GetListeProxies())->Creer(u"Curie", u"Marie", Prof);
    ASSERT_NE(Prof, 0u);
    TypeMatiere M;
    X.Table<TXiMatiere>()->InitialiserContenu(M);
    M.Code = u"ANG";
    M.Libelle = u"Anglais";
    const Cardinal Matiere = X.Table<TXiMatiere>()->Creer(M);
    const Cardinal SousMatiere = X.Table<TXiSousMatiere>()->Creer(TypeSousMatiere{0, Matiere, u"Oral"});
    const Cardinal SurMatiere = X.Table<TXiSurMatiere>()->Creer(TypeSurMatiere{0, u"Langues"});
    TypeGroupe G;
    X.Table<TXiGroupe>()->InitialiserContenu(G);
    G.NomVELTRAC = u"G1";
    G.NomKRT = u"G1";
    const Cardinal Groupe = X.Table<TXiGroupe>()->Creer(G);
    const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    auto& Services = *X.Table<TXiService>();
    const auto Creer = [&](TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal APere) {
      TypeService S;
      Services.InitialiserContenu(S);
      S.GenreService = AGenre;
      S.NumeroMatiere = AMatiere;
      S.NumeroClasse = AClasse;
      S.NumeroGroupe = Groupe;
      S.NumeroProfesseur = Prof;
      S.NumeroSurMatiere = AGenre == GS_Matiere ? SurMatiere : 0;
      S.IdentServicePere = APere;
      S.EstEnCoEnseignement = AGenre == GS_Matiere;
      const Cardinal N = Services.Creer(S);
      EXPECT_NE(N, 0u);
      return Services.Lire(N).Ident;
    };
    const Cardinal DuGroupe = Creer(GS_Matiere, Matiere, 0, 0);
    const Cardinal Partie = Creer(GS_Matiere, Matiere, Classe, DuGroupe);
    Creer(GS_SousMatiere, SousMatiere, Classe, Partie);
    TypeRelationNiveauMetaMatiere L;
    X.Table<TXiRelationNiveauMetaMatiere>()->InitialiserContenu(L);
    L.NumeroNiveau = X.Table<TXiClasse>()->Lire(Classe).NumeroNiveau;
    L.NumeroMetaMatiere = X.Table<TXiMetaMatiere>()->ChercherParOrigineCreation(OCMM_Pre_LV1);
    L.Ordre = 3;
    L.EstAffiche = false;
    EXPECT_NE(X.Table<TXiRelationNiveauMetaMatiere>()->Creer(L), 0u);
    TypeProgression P;
    X.Table<TXiProgression>()->InitialiserContenu(P);
    P.Titre = u"Oral 6e";
    P.NumeroNiveau = L.NumeroNiveau;
    P.NumeroMatiere = Matiere;
    const Cardinal Progression = X.Table<TXiProgression>()->Creer(P);
    EXPECT_NE(X.Table<TXiRelationProgressionProfesseur>()->Creer({0, Progression, Prof}), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureEcriture, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Matiere = X.Table<TXiMatiere>()->ChercherParLibelleCode(u"Anglais", u"ANG");
  ASSERT_NE(Matiere, 0u);
  const Cardinal SousMatiere = X.Table<TXiSousMatiere>()->GetNumeroSousMatiere(Matiere, u"Oral");
  ASSERT_NE(SousMatiere, 0u);
  const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  const Cardinal Prof = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie");
  ASSERT_NE(Prof, 0u);
  auto& Services = *X.Table<TXiService>();
  ASSERT_EQ(Services.NombreArticles(), 3u);
  const TCardinalDynArray DuProf = Services.GetListeServicesDeProfesseur(Prof);
  ASSERT_EQ(DuProf.size(), 3u);
  Cardinal DuGroupe = 0, Partie = 0, SousService = 0;
  for (const Cardinal N : DuProf) {
    const TypeService& S = Services.Lire(N);
    (S.GenreService == GS_SousMatiere ? SousService : S.NumeroClasse == 0 ? DuGroupe : Partie) = N;
  }
  ASSERT_TRUE(DuGroupe && Partie && SousService);
  EXPECT_EQ(X.Table<TXiSurMatiere>()->Lire(Services.Lire(DuGroupe).NumeroSurMatiere).Libelle, u"Langues");
  EXPECT_EQ(Services.Lire(DuGroupe).NumeroMatiere, Matiere);
  EXPECT_TRUE(Services.Lire(DuGroupe).EstEnCoEnseignement);
  EXPECT_EQ(Services.Lire(Partie).NumeroClasse, Classe);
  EXPECT_EQ(Services.Lire(Partie).NumeroGroupe, Services.Lire(DuGroupe).NumeroGroupe);
  EXPECT_EQ(Services.Lire(Partie).IdentServicePere, Services.Lire(DuGroupe).Ident);
  EXPECT_EQ(Services.Lire(SousService).NumeroMatiere, SousMatiere);
  EXPECT_EQ(Services.Lire(SousService).IdentServicePere, Services.Lire(Partie).Ident);
  const auto& Liens = *X.Table<TXiRelationNiveauMetaMatiere>();
  ASSERT_EQ(Liens.NombreArticles(), 1u);
  const TypeRelationNiveauMetaMatiere L = Liens.Lire(Liens.ListeNumeros().front());
  EXPECT_EQ(L.NumeroNiveau, X.Table<TXiClasse>()->Lire(Classe).NumeroNiveau);
  EXPECT_EQ(L.NumeroMetaMatiere, X.Table<TXiMetaMatiere>()->ChercherParOrigineCreation(OCMM_Pre_LV1));
  EXPECT_EQ(L.Ordre, 0u);
  EXPECT_TRUE(L.EstAffiche);
  auto& Progressions = *X.Table<TXiProgression>();
  ASSERT_EQ(Progressions.NombreArticles(), 1u);
  const Cardinal Progression = Progressions.ListeNumeros().front();
  EXPECT_EQ(Progressions.Lire(Progression).Titre, u"Oral 6e");
  EXPECT_EQ(Progressions.Lire(Progression).NumeroMatiere, Matiere);
  EXPECT_NE(X.Table<TXiRelationProgressionProfesseur>()->ChercherRelation(Progression, Prof), 0u);

  // Written directly, as the program writes the base it serves: a creation goes to the file at
  // once, so a refused one would show there.
  // Each creation is made in a level of its own, committed, as a call's.
  Servie->SetEcritureDirecteEtDiffusionActives(true);
  const TBytes Avant = LireOctets(Base);
  TypeService Double = Services.Lire(Partie);
  Double.Ident = 0;
  const auto Creee = [&X](auto ACreer) {
    TRef<ITransactionBase> T = X.DebuterTransaction(cModeTransactionNormal);
    Cardinal Numero = 0;
    try {
      Numero = ACreer();
    } catch (const std::exception&) {
      Numero = 0;  // refused
    }
    T->Valider();
    return Numero != 0;
  };
  EXPECT_FALSE(Creee([&] { return Services.Creer(Double); }));
  EXPECT_FALSE(Creee([&] { return X.Table<TXiSousMatiere>()->Creer(TypeSousMatiere{0, Matiere, u"Oral"}); }));
  EXPECT_EQ(Services.NombreArticles(), 3u);
  EXPECT_EQ(X.Table<TXiSousMatiere>()->NombreArticles(), 1u);
  EXPECT_EQ(LireOctets(Base), Avant);
  EXPECT_TRUE(Creee([&] { return X.Table<TXiSousMatiere>()->Creer(TypeSousMatiere{0, Matiere, u"Ecrit"}); }));
  EXPECT_NE(LireOctets(Base), Avant);
  Servie->Decharger();
}

TEST(Modules, DemarrageUneFoisFinsEnOrdreInverse) {
  std::vector<std::string> Journal;
  TListeModules L;
  for (const char* N : {"A", "B", "C"})
    L.Ajouter(Utf8VersString(N), [&Journal, N] { Journal.push_back(std::string("+") + N); },
              [&Journal, N] { Journal.push_back(std::string("-") + N); });
  L.Demarrer();
  L.Demarrer();  // entered again: nothing
  L.Terminer();
  L.Terminer();
  EXPECT_EQ(Journal, (std::vector<std::string>{"+A", "+B", "+C", "-C", "-B", "-A"}));
}

TEST(Modules, FinsUneFoisMemeAvecExit) {
  DossierTemporaire Dossier;
  const fs::path Fichier = Dossier.Chemin() / "fins.txt";
  const pid_t P = ::fork();
  ASSERT_GE(P, 0);
  if (P == 0) {
    static TListeModules L;
    static std::string Chemin = Fichier.string();
    for (const char* N : {"A", "B"})
      L.Ajouter(Utf8VersString(N), nullptr, [N] { std::ofstream(Chemin, std::ios::app) << N; });
    L.Demarrer();
    std::atexit([] { L.Terminer(); });
    std::atexit([] { L.Terminer(); });
    std::exit(0);  // halting from anywhere
  }
  int Statut = 0;
  ::waitpid(P, &Statut, 0);
  EXPECT_EQ(Lire(Fichier), "BA");
}

// The competence framework of a base made by the administration command of a program whose folder
// holds a small reference file (the built program linked into the test's folder beside it): the
// stages and pillars of the file. Client A creates the class "5B" (a college level) through the
// published list by wire index, B hears of it, the class gets its links to the pillars of P3; then,
// stopped, a student's pillar result with a competence, element and sub-item result, and an
// evaluation's link to the sub-item with the student's result go in through the tables. All are
// there once the program has served the base twice more; every table of theirs is bound.
TEST_F(ProgrammeTablesStockees, ReferentielEtResultatsDeCompetencesGardesApresRedemarrage) {
  const fs::path Dossier = Racine() / "programme";
  fs::create_directories(Dossier);
  const fs::path Construit = fs::path(FProgramme).parent_path();
  for (const auto& F : fs::directory_iterator(Construit))
    if (F.is_regular_file() && F.path().extension() != ".so") fs::create_hard_link(F.path(), Dossier / F.path().filename());
  std::ofstream(Dossier / "competences.xml") << R"(<?xml version="1.0" encoding="UTF-8"?>
<Referentiel>
  <Palier IDPalier="P3" Libelle="Palier 3" Ordre="3"/>
  <Palier IDPalier="P4" Libelle="Palier 4" Ordre="4"/>
  <PilierDeCompetence Code="MATH" Libelle="Mathématiques" Ordre="3">
    <Lien IDPalier="P3" LectureSeule="true">
      <Element Ordre="1" Libelle="Calculer">
        <Competence ID="C-M-1" Ordre="1" LibelleEtendu="Additionner"><SousItem Libelle="Sans retenue" Code="SI-1" Ordre="1" ID="S-1"/></Competence>
      </Element>
    </Lien>
  </PilierDeCompetence>
  <PilierDeCompetence Code="INFCOM" Libelle="Informatique" Ordre="4"><Lien IDPalier="P3" LectureSeule="true"/></PilierDeCompetence>
</Referentiel>
)";
  FProgramme = (Dossier / fs::path(FProgramme).filename()).string();

  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    EXPECT_EQ(X.Table<TXiPalier>()->NombreArticles(), 2u);
    EXPECT_EQ(X.Table<TXiPilierDeCompetence>()->NombreArticles(), 2u);
    EXPECT_EQ(X.Table<TXiSousItem>()->NombreArticles(), 1u);
    ServiceDAnglaisEn6A(AServie);
    auto [Classe, Entree] =
        essai::EntreeOperation(*AServie.GetListeProxies(), IServiceClasse::IID, "Creer", {essai::V("ANom", String(u"5B"))});
    Appels.push_back({IServiceClasse::IID, Classe, std::move(Entree)});
  });
  ASSERT_EQ(Appels.size(), 1u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_TRUE(ContientTable(essai::TablesAjoutees(AAvant, AApres), "RELATIONCLASSEPILIERDECOMPETENCE"));
  }));

  struct TNumeros {
    Cardinal Classe = 0, Martin = 0, Prof = 0, Math = 0, P3 = 0, Element = 0, Competence = 0, SousItem = 0;
  };
  const auto Numeros = [](TBaseXiVlt& X) {
    TNumeros N;
    N.Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"5B");
    N.Martin = test::TableEleves(X)->ListeNumerosParIdent().front();
    N.Prof = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie");
    N.Math = X.Table<TXiPilierDeCompetence>()->GetPilierMATH();
    N.P3 = X.Table<TXiPalier>()->GetNumeroPalierP3();
    N.Competence = X.Table<TXiCompetence>()->GetNumeroCompetenceDIdCompetence(u"C-M-1");
    N.Element = N.Competence ? X.Table<TXiCompetence>()->Lire(N.Competence).NumeroElementPilierDeCompetence : 0;
    N.SousItem = X.Table<TXiSousItem>()->GetNumeroSousItemDeCode(u"SI-1");
    return N;
  };
  {
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(Base.string()), {GOF_LectureEcriture}, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(Erreur->GetMessage());
    TBaseXiVlt& X = *Servie->GetBaseXiVlt();
    const TNumeros N = Numeros(X);
    ASSERT_TRUE(N.Classe && N.Martin && N.Prof && N.Math && N.P3 && N.Element && N.Competence && N.SousItem);
    const Cardinal Acquis = X.Table<TXiNiveauDAcquisition>()->GetNumeroNiveauDOrigine(OCNDA_Acquis);
    ASSERT_NE(Acquis, 0u);
    TypeRelationElevePilierDeCompetence P;
    X.Table<TXiRelationElevePilierDeCompetence>()->InitialiserContenu(P);
    P.NumeroEleve = N.Martin;
    P.NumeroPilierDeCompetence = N.Math;
    P.NumeroPalier = N.P3;
    P.NumeroNiveauDAcquisition = Acquis;
    P.Observation = u"Solide";
    const Cardinal Pilier = X.Table<TXiRelationElevePilierDeCompetence>()->Creer(P);
    ASSERT_NE(Pilier, 0u);
    TypeRelationEleveCompetence C;
    X.Table<TXiRelationEleveCompetence>()->InitialiserContenu(C);
    C.NumeroEleve = N.Martin;
    C.NumeroCompetence = N.Competence;
    C.NumeroRelationElevePilier = Pilier;
    C.NumeroNiveauDAcquisition = Acquis;
    C.GenreIndividu = tGI_Professeur;
    C.NumeroIndividu = N.Prof;
    ASSERT_NE(X.Table<TXiRelationEleveCompetence>()->Creer(C), 0u);
    TypeRelationEleveElementPilier E;
    X.Table<TXiRelationEleveElementPilier>()->InitialiserContenu(E);
    E.NumeroEleve = N.Martin;
    E.NumeroElementPilier = N.Element;
    E.NumeroRelationElevePilier = Pilier;
    E.NumeroNiveauDAcquisition = Acquis;
    ASSERT_NE(X.Table<TXiRelationEleveElementPilier>()->Creer(E), 0u);
    TypeRelationEleveSousItem S;
    X.Table<TXiRelationEleveSousItem>()->InitialiserContenu(S);
    S.NumeroEleve = N.Martin;
    S.NumeroSousItem = N.SousItem;
    S.NumeroRelationElevePilier = Pilier;
    S.NumeroNiveauDAcquisition = Acquis;
    ASSERT_NE(X.Table<TXiRelationEleveSousItem>()->Creer(S), 0u);
    TypeEvaluation V;
    X.Table<TXiEvaluation>()->InitialiserContenu(V);
    V.GenreIndividu = tGI_Professeur;
    V.NumeroIndividu = N.Prof;
    V.Libelle = u"Oral";
    const Cardinal Evaluation = X.Table<TXiEvaluation>()->Creer(V);
    ASSERT_NE(Evaluation, 0u);
    TypeRelationEvaluationSousItem L;
    X.Table<TXiRelationEvaluationSousItem>()->InitialiserContenu(L);
    L.GenreEvaluation = tGE_Evaluation;
    L.NumeroEvaluation = Evaluation;
    L.NumeroSousItem = N.SousItem;
    const Cardinal Lien = X.Table<TXiRelationEvaluationSousItem>()->Creer(L);
    ASSERT_NE(Lien, 0u);
    TypeRelationEvaluationEleve R;
    X.Table<TXiRelationEvaluationEleve>()->InitialiserContenu(R);
    R.NumeroRelationEvaluationSousItem = Lien;
    R.NumeroEleve = N.Martin;
    R.NumeroNiveauDAcquisition = Acquis;
    ASSERT_NE(X.Table<TXiRelationEvaluationEleve>()->Creer(R), 0u);
    Environnement.EcrireEtDecharger(Servie);
  }

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_NE(Servie, nullptr);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TNumeros N = Numeros(X);
  ASSERT_TRUE(N.Classe && N.Martin && N.Math && N.P3 && N.SousItem);
  auto& Classes = *X.Table<TXiRelationClassePilierDeCompetence>();
  EXPECT_NE(Classes.GetNumeroRelation(N.Classe, N.Math, N.P3), 0u);
  EXPECT_NE(Classes.GetNumeroRelation(N.Classe, X.Table<TXiPilierDeCompetence>()->GetPilierINFCOM(), N.P3), 0u);
  auto& Piliers = *X.Table<TXiRelationElevePilierDeCompetence>();
  ASSERT_EQ(Piliers.NombreArticles(), 1u);
  const TypeRelationElevePilierDeCompetence P = Piliers.Lire(Piliers.ListeNumeros()[0]);
  EXPECT_EQ(P.NumeroEleve, N.Martin);
  EXPECT_EQ(P.Observation, u"Solide");
  EXPECT_EQ(X.Table<TXiRelationEleveCompetence>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiRelationEleveCompetence>()->Lire(X.Table<TXiRelationEleveCompetence>()->ListeNumeros()[0]).NumeroIndividu,
            N.Prof);
  EXPECT_EQ(X.Table<TXiRelationEleveElementPilier>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiRelationEleveSousItem>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiRelationEvaluationSousItem>()->NombreArticles(), 1u);
  ASSERT_EQ(X.Table<TXiRelationEvaluationEleve>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiRelationEvaluationEleve>()->Lire(X.Table<TXiRelationEvaluationEleve>()->ListeNumeros()[0]).NumeroEleve,
            N.Martin);
  test::VerifierTablesStockees<TXiPalier, TXiPilierDeCompetence, TXiRelationPalierPilierDeCompetence,
                               TXiElementPilierDeCompetence, TXiCompetence, TXiSousItem,
                               TXiRelationClassePilierDeCompetence, TXiRelationElevePilierDeCompetence,
                               TXiRelationEleveCompetence, TXiRelationEleveElementPilier, TXiRelationEleveSousItem,
                               TXiRelationEvaluationSousItem, TXiRelationEvaluationEleve>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command, given an e-mail and an SMS template by their tables'
// checked creation (no service creates them yet), holds them once the program has served it, been
// stopped, started and stopped again; both tables are bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, ModeleDeMailGardeApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    auto& Mails = *AServie.GetBaseXiVlt()->Table<TXiMailType>();
    TypeMailTypeCP M;
    Mails.InitialiserContenu(M);
    M._Categorie = CategorieModeleMailVersEntier(CMM_FicheAbsences);
    M.Libelle = u"Absences du mois";
    M.Objet = u"Vos absences";
    M.Texte = u"Bonjour «Nom»";
    M._OptionsVisibilite = 36;
    ASSERT_NE(Mails.Creer(M), 0u);
    auto& SMS = *AServie.GetBaseXiVlt()->Table<TXiSMSType>();
    TypeSMSTypeCP S;
    SMS.InitialiserContenu(S);
    S._GenreDestinataire = GenreIndividuMessageVersEntier(GIM_Responsable);
    S._Categorie = CategorieMessageVersEntier(CM_Rencontre);
    S.Libelle = u"Rendez-vous";
    S.Texte = u"Rendez-vous le «Date»";
    S._OptionsVisibilite = 45;
    ASSERT_NE(SMS.Creer(S), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  auto& Mails = *Servie->GetBaseXiVlt()->Table<TXiMailType>();
  const Cardinal N = Mails.NumeroDeCategorieEtLibelle(CMM_FicheAbsences, u"Absences du mois");
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Mails.Lire(N).Objet, u"Vos absences");
  EXPECT_EQ(Mails.Lire(N).Texte, u"Bonjour «Nom»");
  EXPECT_EQ(Mails.Lire(N)._OptionsVisibilite, 36u);
  auto& SMS = *Servie->GetBaseXiVlt()->Table<TXiSMSType>();
  const Cardinal NS = SMS.NumeroDeGenreEtLibelle(GIM_Responsable, u"Rendez-vous");
  ASSERT_NE(NS, 0u);
  EXPECT_EQ(SMS.Lire(NS)._Categorie, CM_Rencontre);
  EXPECT_EQ(SMS.Lire(NS).Texte, u"Rendez-vous le «Date»");
  EXPECT_EQ(SMS.Lire(NS)._OptionsVisibilite, 45u);
  test::VerifierTablesStockees<TXiMailType, TXiSMSType>(*Servie);
  Servie->Decharger();
}

// A company "Lenoir SA" with its tutor Durand (his own and workspace login records), the subject
// "Vente" and the session "Printemps" of the built-in kind, through the tables' checked creations.
struct TypeCadreStage {
  Cardinal Entreprise, Maitre, Sujet, Session;
};
TypeCadreStage EntrepriseMaitreSujetEtSession(TBaseXiVlt& X) {
  TypeEntreprise E;
  X.Table<TXiEntreprise>()->InitialiserContenu(E);
  E.RaisonSociale = u"Lenoir SA";
  const Cardinal NE = X.Table<TXiEntreprise>()->Creer(E);
  TypeMaitreDeStage M;
  X.Table<TXiMaitreDeStage>()->InitialiserContenu(M);
  M.Nom = u"Durand";
  M.NumeroEntreprise = NE;
  M.NumeroAuthentifiant = test::CreerAuthentifiant(X, u"ADURAND", GAut_Dorvan, GConnex_MaitresStages);
  M.NumeroAuthentifiantENT = test::CreerAuthentifiant(X, u"ENTDURAND", GAut_ENT, GConnex_MaitresStages);
  const Cardinal Maitre = X.Table<TXiMaitreDeStage>()->Creer(M);
  const Cardinal Sujet = X.Table<TXiSujetDeStage>()->Creer({0, u"Vente"});
  TypeSessionDeStage S;
  X.Table<TXiSessionDeStage>()->InitialiserContenu(S);
  S.Libelle = u"Printemps";
  const Cardinal Session = X.Table<TXiSessionDeStage>()->Creer(S);
  return {NE, Maitre, Sujet, Session};
}

// internships and meetings: a base made by the administration command receives, through the
// tables' checked creations (their services are not built), a session of the built-in kind "En
// entreprise" for class 6A with a stretch, a company's offer, an internship of the student from it
// with two date ranges, a tutor link, a teacher link and a follow-up entry (a free letter, on a
// built-in dossier subject), and a meeting session with a meeting of the student and the teacher,
// its subject and its guardian: all there once the program has served the base twice, each table
// bound.
TEST_F(ProgrammeTablesStockees, StagesEtRencontresGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    test::AjouterClasseEtEleve(X);
    test::AjouterResponsableDEleve(AServie);
    Cardinal Prof = 0;
    GetServiceProfesseur(AServie.GetListeProxies())->Creer(u"Curie", u"Marie", Prof);
    ASSERT_NE(Prof, 0u);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    const Cardinal EnEntreprise = X.Table<TXiTypeDeStage>()->NumeroTypeParDefaut();
    ASSERT_NE(EnEntreprise, 0u);
    const auto [NE, Maitre, Sujet, Session] = EntrepriseMaitreSujetEtSession(X);
    ASSERT_NE(X.Table<TXiRelationSessionDeStageRessource>()->Creer({0, Session, TypeGenreRessource::Classe, Classe}), 0u);
    ASSERT_NE(X.Table<TXiDatesSession>()->Creer({0, Session, 46000, 46030}), 0u);
    const Cardinal Offre = X.Table<TXiOffreDeStage>()->Creer({0, NE, EnEntreprise, Sujet, u"Vitrines", u"", 2});
    TypeStage T{};
    T.NumeroEleve = Eleve;
    T.NumeroSessionDeStage = Session;
    T.NumeroOffreDeStage = Offre;
    T.NumeroEntreprise = NE;
    T.NumeroSujetDeStage = Sujet;
    T.Etat = ST_EnCours;
    const Cardinal Stage = X.Table<TXiStage>()->Creer(T);
    ASSERT_NE(Stage, 0u);
    for (const TDateTime Debut : {46000.0, 46020.0}) ASSERT_NE(X.Table<TXiDatesStage>()->Creer({0, Stage, Debut, Debut + 4}), 0u);
    ASSERT_NE(X.Table<TXiRelationStageMaitreDeStage>()->Creer({0, Stage, Maitre, u"Bien", 1}), 0u);
    ASSERT_NE(X.Table<TXiRelationStageProfesseur>()->Creer({0, Stage, Prof, 1, u"Sérieux"}), 0u);
    const TCardinalDynArray Objets = X.Table<TXiObjetDossier>()->ListeNumeros();
    ASSERT_FALSE(Objets.empty());
    TypeSuiviStage SU;
    X.Table<TXiSuiviStage>()->InitialiserContenu(SU);
    SU.NumeroStage = Stage;
    SU.NumeroObjetDossier = Objets.front();
    SU.Date = 46001;
    SU.Commentaire = u"Visite";
    SU.NumeroLettreType = 0xFFFFFFFF;
    ASSERT_NE(X.Table<TXiSuiviStage>()->Creer(SU), 0u);
    TypeSessionRencontre SR;
    X.Table<TXiSessionRencontre>()->InitialiserContenu(SR);
    SR.Libelle = u"Réunion de juin";
    SR.Jour = 46100;
    SR.NumeroPeriodeCalendrier = X.Table<TXiPeriodeCalendrier>()->ListeNumeros().front();
    const Cardinal NS = X.Table<TXiSessionRencontre>()->Creer(SR);
    TypeRencontre R;
    X.Table<TXiRencontre>()->InitialiserContenu(R);
    R.NumeroSessionRencontre = NS;
    R.NumeroEleve = Eleve;
    R.NumeroClasse = Classe;
    R.NumeroProfesseur = Prof;
    const Cardinal NR = X.Table<TXiRencontre>()->Creer(R);
    ASSERT_NE(NR, 0u);
    TypeMatiere Ma;
    X.Table<TXiMatiere>()->InitialiserContenu(Ma);
    Ma.Code = u"FRA";
    Ma.Libelle = u"Français";
    ASSERT_NE(X.Table<TXiRelationRencontreMatiere>()->Creer({0, NR, X.Table<TXiMatiere>()->Creer(Ma), 0}), 0u);
    ASSERT_NE(X.Table<TXiRelationRencontreResponsable>()->Creer(
                  {0, NR, X.Table<TXiResponsable>()->ListeNumerosParIdent().front()}),
              0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Stages = *X.Table<TXiStage>();
  ASSERT_EQ(Stages.NombreArticles(), 1);
  const Cardinal Stage = Stages.ListeNumeros().front();
  const TypeStage T = Stages.Lire(Stage);
  EXPECT_EQ(T.Etat, ST_EnCours);
  EXPECT_EQ(X.Table<TXiOffreDeStage>()->Lire(T.NumeroOffreDeStage).SujetDetaille, u"Vitrines");
  const TypeSessionDeStage S = X.Table<TXiSessionDeStage>()->Lire(T.NumeroSessionDeStage);
  EXPECT_EQ(X.Table<TXiTypeDeStage>()->Lire(S.NumeroTypeDeStage).Libelle, u"En entreprise");
  EXPECT_EQ(X.Table<TXiTypeDeStage>()->NumeroTypeParDefaut(), S.NumeroTypeDeStage);
  TCardinalDynArray Classes;
  X.Table<TXiRelationSessionDeStageRessource>()->GetListeRessourcesDeGenre(T.NumeroSessionDeStage,
                                                                        TypeGenreRessource::Classe, Classes);
  EXPECT_EQ(Classes, TCardinalDynArray{X.Table<TXiClasse>()->ChercherParNomExact(u"6A")});
  EXPECT_EQ(X.Table<TXiDatesSession>()->GetListeDatesDeSession(T.NumeroSessionDeStage).size(), 1u);
  const TCardinalDynArray Dates = X.Table<TXiDatesStage>()->GetListeNumerosParStage(Stage);
  ASSERT_EQ(Dates.size(), 2u);
  EXPECT_EQ(X.Table<TXiDatesStage>()->Lire(Dates[1]).DateDebut, 46020);
  EXPECT_EQ(X.Table<TXiRelationStageMaitreDeStage>()->GetListeNumerosParStage(Stage).size(), 1u);
  const TCardinalDynArray Profs = X.Table<TXiRelationStageProfesseur>()->GetListeNumerosParStage(Stage);
  ASSERT_EQ(Profs.size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationStageProfesseur>()->Lire(Profs[0]).Appreciation, u"Sérieux");
  const auto& Suivis = *X.Table<TXiSuiviStage>();
  ASSERT_EQ(Suivis.NombreArticles(), 1);
  const TypeSuiviStage SU = Suivis.Lire(Suivis.ListeNumeros().front());
  EXPECT_EQ(SU.NumeroStage, Stage);
  EXPECT_EQ(SU.Commentaire, u"Visite");
  EXPECT_EQ(SU.NumeroLettreType, 0xFFFFFFFFu);
  const auto& Rencontres = *X.Table<TXiRencontre>();
  ASSERT_EQ(Rencontres.NombreArticles(), 1);
  const Cardinal NR = Rencontres.ListeNumeros().front();
  EXPECT_EQ(X.Table<TXiSessionRencontre>()->Lire(Rencontres.Lire(NR).NumeroSessionRencontre).Libelle, u"Réunion de juin");
  EXPECT_EQ(X.Table<TXiRelationRencontreMatiere>()->NombreArticles(), 1);
  EXPECT_EQ(X.Table<TXiRelationRencontreResponsable>()->GetListeRelationsDeRencontre(NR).size(), 1u);
  test::VerifierTablesStockees<TXiSujetDeStage, TXiTypeDeStage, TXiOffreDeStage, TXiSessionDeStage, TXiDatesSession,
                               TXiRelationSessionDeStageRessource, TXiStage, TXiDatesStage, TXiSuiviStage,
                               TXiRelationStageMaitreDeStage, TXiRelationStageProfesseur, TXiSessionRencontre,
                               TXiRencontre, TXiRelationRencontreMatiere, TXiRelationRencontreResponsable>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command, given while the server is stopped a student's diploma
// record with a head teacher's opinion, an ECTS credit, a council session with a council (its
// course), the council's president, a council and a participant unavailability, an hour and a
// hindering lesson (through the tables' checked creations, the services being not built): all are
// there once the program has served the base twice, beside the built-in natures, sectors and
// exams' papers, and their tables are bound.
TEST_F(ProgrammeTablesStockees, DiplomeCreditEtConseilsGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TypeService S = ServiceDAnglaisEn6A(AServie);
    const Cardinal Service = X.Table<TXiService>()->Creer(S);
    ASSERT_NE(Service, 0u);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumeros().front();
    const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
    TypePalier P{};
    P.Code = u"P3";
    P.Libelle = u"Palier 3";
    P.Ordre = 3;
    const Cardinal Palier = X.Table<TXiPalier>()->Creer(P);
    TypeAvisChefDEtablissement A;
    X.Table<TXiAvisChefDEtablissement>()->InitialiserContenu(A);
    A.Libelle = u"Très favorable, sans réserve";
    const Cardinal Avis = X.Table<TXiAvisChefDEtablissement>()->Creer(A);
    TypeInfosBrevetEleve I;
    X.Table<TXiInfosBrevetEleve>()->InitialiserContenu(I);
    I.NumeroEleve = Eleve;
    I.NumeroPalier = Palier;
    I.NumeroAvisChefDEtablissement = Avis;
    I.DateAttestationSocle = 46000;
    ASSERT_NE(X.Table<TXiInfosBrevetEleve>()->Creer(I), 0u);
    TypeRelationPeriodeNotationService L;
    X.Table<TXiRelationPeriodeNotationService>()->InitialiserContenu(L);
    L.NumeroService = Service;
    L.NumeroPeriodeNotation = Periode;
    const Cardinal Lien = X.Table<TXiRelationPeriodeNotationService>()->Creer(L);
    ASSERT_NE(X.Table<TXiECTSEleve>()->Creer({0, Eleve, Lien, 5}), 0u);

    TypeSessionConseil Se;
    X.Table<TXiSessionConseil>()->InitialiserContenu(Se);
    Se.Libelle = u"Conseils du 1er trimestre";
    Se.DateDebut = 46010;
    Se.DateFin = 46014;
    Se.NumeroPeriodeNotation = Periode;
    Se.NbMaxConseils = 8;
    const Cardinal Session = X.Table<TXiSessionConseil>()->Creer(Se);
    ASSERT_NE(Session, 0u);
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal CoursConseil = X.Table<TXiCours>()->Creer(C);
    const Cardinal CoursGenant = X.Table<TXiCours>()->Creer(C);
    TypeConseilDeClasse Co;
    X.Table<TXiConseilDeClasse>()->InitialiserContenu(Co);
    Co.NumeroSession = Session;
    Co.NumeroCours = CoursConseil;
    Co.CouleurConseil = 0x00C0FF;
    const Cardinal Conseil = X.Table<TXiConseilDeClasse>()->Creer(Co);
    ASSERT_NE(Conseil, 0u);
    Cardinal President = 0;
    GetServicePersonnel(AServie.GetListeProxies())->Creer(u"Dupont", u"Anne", President);
    ASSERT_NE(President, 0u);
    ASSERT_NE(X.Table<TXiConvocationConseil>()->Creer({0, Conseil, GCC_President, President, true}), 0u);
    ASSERT_NE(X.Table<TXiIndisponibiliteConseil>()->Creer({0, Conseil, 4, 6}), 0u);
    ASSERT_NE(X.Table<TXiIndisponibiliteParticipantConseil>()->Creer({0, Session, 2, 3, PC_Personnel, President}), 0u);
    TypeHoraireSession H;
    X.Table<TXiHoraireSession>()->InitialiserContenu(H);
    H.NumeroSession = Session;
    H.PlaceDansJour = 1;
    H.PositionPlage = H_Debut;
    H.Horaire = 0.75;
    H.AffichageHeure = {true, true};
    ASSERT_NE(X.Table<TXiHoraireSession>()->Creer(H), 0u);
    ASSERT_NE(X.Table<TXiCoursGenantSession>()->Creer({0, Session, CoursGenant, pcgNonObligatoire}), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  auto& Infos = *X.Table<TXiInfosBrevetEleve>();
  ASSERT_EQ(Infos.NombreArticles(), 1u);
  const TypeInfosBrevetEleve I = Infos.Lire(Infos.ListeNumeros()[0]);
  EXPECT_EQ(I.NumeroPalier, X.Table<TXiPalier>()->GetNumeroPalierP3());
  EXPECT_EQ(I.NumeroAvisChefDEtablissement,
            X.Table<TXiAvisChefDEtablissement>()->GetNumeroAvisDeLibelle(u"Très favorable, sans réserve"));
  EXPECT_NE(I.NumeroAvisChefDEtablissement, 0u);  // the head teacher's opinions are stored too
  EXPECT_EQ(I.DateAttestationSocle, 46000);
  auto& Credits = *X.Table<TXiECTSEleve>();
  ASSERT_EQ(Credits.NombreArticles(), 1u);
  EXPECT_EQ(Credits.Lire(Credits.ListeNumeros()[0]).NbECTS, 5);
  EXPECT_EQ(Credits.Lire(Credits.ListeNumeros()[0]).NumeroEleve, I.NumeroEleve);
  const Cardinal Session = X.Table<TXiSessionConseil>()->GetNumeroSessionDeLibelle(u"Conseils du 1er trimestre");
  ASSERT_NE(Session, 0u);
  EXPECT_EQ(X.Table<TXiSessionConseil>()->Lire(Session).NbMaxConseils, 8u);
  auto& Conseils = *X.Table<TXiConseilDeClasse>();
  ASSERT_EQ(Conseils.NombreArticles(), 1u);
  const Cardinal Conseil = Conseils.ListeNumeros()[0];
  const TypeConseilDeClasse Co = Conseils.Lire(Conseil);
  EXPECT_EQ(Co.NumeroSession, Session);
  EXPECT_EQ(Conseils.GetNumeroConseilDeCours(Co.NumeroCours), Conseil);
  EXPECT_EQ(Co.CouleurConseil, 0x00C0FFu);
  auto& Convocations = *X.Table<TXiConvocationConseil>();
  ASSERT_EQ(Convocations.NombreArticles(), 1u);
  const TypeConvocationConseil V = Convocations.Lire(Convocations.ListeNumeros()[0]);
  EXPECT_EQ(V.GenreConvoque, GCC_President);
  EXPECT_EQ(X.Table<TXiPersonnel>()->Lire(V.NumeroConvoque).Nom, u"Dupont");
  EXPECT_EQ(X.Table<TXiIndisponibiliteConseil>()->GetListeIndisponibilitesDeConseil(Conseil).size(), 1u);
  auto& Participants = *X.Table<TXiIndisponibiliteParticipantConseil>();
  ASSERT_EQ(Participants.NombreArticles(), 1u);
  EXPECT_EQ(Participants.Lire(Participants.ListeNumeros()[0]).NumeroParticipant, V.NumeroConvoque);
  auto& Horaires = *X.Table<TXiHoraireSession>();
  ASSERT_EQ(Horaires.NombreArticles(), 1u);
  EXPECT_EQ(Horaires.Lire(Horaires.ListeNumeros()[0]).Horaire, 0.75);
  const TCardinalDynArray Genants = X.Table<TXiCoursGenantSession>()->GetListeCoursGenantsDeSession(Session);
  ASSERT_EQ(Genants.size(), 1u);
  EXPECT_EQ(X.Table<TXiCoursGenantSession>()->Lire(Genants[0]).Priorite, pcgNonObligatoire);
  // The built-in natures, example sectors and exams' papers, made once.
  EXPECT_EQ(X.Table<TXiNature>()->NombreArticles(), 5u);
  EXPECT_EQ(X.Table<TXiSecteurDActivite>()->NombreArticles(), 5u);
  EXPECT_GT(X.Table<TXiRelationExamenScolaireMetaMatiere>()->NombreArticles(), 20u);
  test::VerifierTablesStockees<TXiInfosBrevetEleve, TXiECTSEleve, TXiSessionConseil, TXiConseilDeClasse,
                               TXiConvocationConseil, TXiIndisponibiliteConseil, TXiIndisponibiliteParticipantConseil,
                               TXiHoraireSession, TXiCoursGenantSession, TXiRelationExamenScolaireMetaMatiere,
                               TXiNature, TXiSecteurDActivite>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command, given through the tables' checked creations an
// orientation with a speciality offered with an option by an establishment, the orientation's link
// to a level (without nature: the natures have no stored layout yet), a student's wish with its
// comment and zone, and a grid model of the school's own, holds them after the program has served
// it twice, beside its built-in opinions and models once each; every table of theirs is bound to
// its stored layout.
TEST_F(ProgrammeTablesStockees, OrientationsEtVoeuxGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt());
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    const Cardinal Orientation = X.Table<TXiOrientation>()->Creer({0, u"2nde professionnelle", CycleCourt});
    ASSERT_NE(Orientation, 0u);
    TypeSpecialite S;
    X.Table<TXiSpecialite>()->InitialiserContenu(S);
    S.Libelle = u"Métiers de la relation client";
    S.NumeroOrientation = Orientation;
    S.CodeSpecialite = u"MRC";
    const Cardinal Specialite = X.Table<TXiSpecialite>()->Creer(S);
    ASSERT_NE(Specialite, 0u);
    const Cardinal Option = X.Table<TXiOption>()->Creer({0, u"Accueil", u"Vente", u""});
    const Cardinal Offre = X.Table<TXiRelationSpecialiteOption>()->Creer({0, Specialite, Option});
    const Cardinal Etablissement = X.Table<TXiEtablissement>()->ListeNumerosParIdent().front();
    ASSERT_NE(X.Table<TXiRelationOptionEtablissement>()->Creer({0, Offre, Etablissement}), 0u);
    ASSERT_NE(X.Table<TXiRelationOrientationEtablissement>()->Creer({0, Orientation, Etablissement}), 0u);
    const Cardinal Sixieme = X.Table<TXiNiveau>()->ChercherParLibelle(u"Sixième");
    ASSERT_NE(X.Table<TXiRelationOrientationNiveau>()->Creer({0, Sixieme, Orientation, 0}), 0u);
    TypeZone Z;
    X.Table<TXiZone>()->InitialiserContenu(Z);
    Z.Libelle = u"Bassin nord";
    TypeOrientationEleve V;
    X.Table<TXiOrientationEleve>()->InitialiserContenu(V);
    V.NumeroEleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    V.GenreOrientation = CO_DemandeFamilleT2;
    V.Ordre = 1;
    V.NumeroOrientation = Orientation;
    V.NumeroSpecialite = Specialite;
    V.NumeroOption = Option;
    V.Commentaire = u"Premier vœu";
    V.NumeroZone = X.Table<TXiZone>()->Creer(Z);
    V.AvisConseil = AVO_Favorable;
    ASSERT_NE(X.Table<TXiOrientationEleve>()->Creer(V), 0u);
    TypeModeleOrientation M;
    X.Table<TXiModeleOrientation>()->InitialiserContenu(M);
    M.Libelle = u"Ma grille";
    M.TabVisibleCol[ColStatOrientationClasseSexe] = false;
    ASSERT_NE(X.Table<TXiModeleOrientation>()->Creer(M), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Orientation = X.Table<TXiOrientation>()->GetNumeroParLibelle(u"2nde professionnelle");
  ASSERT_NE(Orientation, 0u);
  EXPECT_EQ(X.Table<TXiOrientation>()->Lire(Orientation).Cycle, CycleCourt);
  const Cardinal Specialite =
      X.Table<TXiSpecialite>()->GetNumeroParOrientationEtLibelle(Orientation, u"Métiers de la relation client");
  ASSERT_NE(Specialite, 0u);
  EXPECT_EQ(X.Table<TXiSpecialite>()->Lire(Specialite).CodeSpecialite, u"MRC");
  const Cardinal Option = X.Table<TXiOption>()->GetNumeroParOptions(u"Accueil", u"Vente", u"");
  const Cardinal Offre = X.Table<TXiRelationSpecialiteOption>()->GetNumeroRelation(Specialite, Option);
  ASSERT_NE(Offre, 0u);
  EXPECT_EQ(X.Table<TXiRelationOptionEtablissement>()->OffresDeRelation(Offre).size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationOrientationEtablissement>()->NumerosRelationsDOrientation(Orientation).size(), 1u);
  const auto Niveaux = X.Table<TXiRelationOrientationNiveau>()->GetListeNumerosParOrientation(Orientation);
  ASSERT_EQ(Niveaux.size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationOrientationNiveau>()->Lire(Niveaux[0]).NumeroNiveau,
            X.Table<TXiNiveau>()->ChercherParLibelle(u"Sixième"));
  auto& Voeux = *X.Table<TXiOrientationEleve>();
  ASSERT_EQ(Voeux.NombreArticles(), 1);
  const TypeOrientationEleve V = Voeux.Lire(Voeux.ListeNumerosParIdent().front());
  EXPECT_EQ(V.GenreOrientation, CO_DemandeFamilleT2);
  EXPECT_EQ(V.NumeroSpecialite, Specialite);
  EXPECT_EQ(V.Commentaire, u"Premier vœu");
  EXPECT_EQ(X.Table<TXiZone>()->Lire(V.NumeroZone).Libelle, u"Bassin nord");
  EXPECT_EQ(V.AvisConseil, AVO_Favorable);
  EXPECT_EQ(X.Table<TXiAvisOrientation>()->NombreArticles(), 6);
  EXPECT_EQ(X.Table<TXiAvisChefDEtablissement>()->NombreArticles(), 5);
  auto& Modeles = *X.Table<TXiModeleOrientation>();
  EXPECT_EQ(Modeles.NombreArticles(), 4);
  TypeModeleOrientation Cle{};
  Cle.Libelle = u"Ma grille";
  const Cardinal Mien = Modeles.NumeroDeCle(Modeles.FIndexLibelle, Cle);
  ASSERT_NE(Mien, 0u);
  EXPECT_FALSE(Modeles.Lire(Mien).TabVisibleCol[ColStatOrientationClasseSexe]);
  EXPECT_NE(Modeles.NumeroDOrigine(OCMO_Pre_CSP), 0u);
  test::VerifierTablesStockees<TXiOrientation, TXiSpecialite, TXiRelationSpecialiteOption, TXiRelationOrientationNiveau,
                               TXiRelationOrientationEtablissement, TXiRelationSpecialiteEtablissement,
                               TXiRelationOptionEtablissement, TXiOrientationEleve, TXiCommentaireOrientation,
                               TXiAvisOrientation, TXiAvisChefDEtablissement, TXiModeleOrientation>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command, given a sent letter, a sent SMS, a contact medium
// and a communication naming both by their tables' checked creation (no service creates them over
// the network yet), holds them once the program has served it, been stopped, started and stopped
// again, beside the twelve built-in media; the tables are bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, MessagesEnvoyesGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TypeLettreEnvoyeeCP L{};
    L._GenreDestinataire = GenreIndividuMessageVersEntier(GIM_Responsable);
    L.NomDestinataire = u"DUPONT Anne";
    L.DateEnvoi = 45001.5;
    L.LibelleLettreType = u"Convocation";
    const Cardinal Lettre = AServie.GetBaseXiVlt()->Table<TXiLettreEnvoyee>()->Creer(L);
    ASSERT_NE(Lettre, 0u);
    TypeSMSEnvoyeCP S{};
    S.VTSMID = u"GW-42";
    S.NomDestinataire = u"DUPONT Anne";
    S.TelDestinataire = u"0600000000";
    S.Texte = u"Absente ce matin";
    S.Cout = 0.07;
    ASSERT_NE(AServie.GetBaseXiVlt()->Table<TXiSMSEnvoye>()->Creer(S), 0u);
    TypeMedia M{};
    M.Code = u"Vis";
    M.Libelle = u"Visite à domicile";
    const Cardinal Media = AServie.GetBaseXiVlt()->Table<TXiMedia>()->Creer(M);
    ASSERT_NE(Media, 0u);
    Cardinal Eleve = 0;
    GetServiceEleve(AServie.GetListeProxies())->Creer(u"Dupont", u"Léa", 42000, Eleve);
    TypeCommunication C{};
    C.NumeroEleve = Eleve;
    C.Date = 45002.25;
    C.NumeroMedia = Media;
    C.NumeroLettreEnvoyee = Lettre;
    C.Interlocuteur = u"Mme Dupont";
    ASSERT_NE(AServie.GetBaseXiVlt()->Table<TXiCommunication>()->Creer(C), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  const auto& Lettres = *Servie->GetBaseXiVlt()->Table<TXiLettreEnvoyee>();
  const TCardinalDynArray NL = Lettres.ListeNumerosParIdent();
  ASSERT_EQ(NL.size(), 1u);
  EXPECT_EQ(Lettres.Lire(NL[0]).NomDestinataire, u"DUPONT Anne");
  EXPECT_EQ(Lettres.Lire(NL[0]).LibelleLettreType, u"Convocation");
  const auto& SMS = *Servie->GetBaseXiVlt()->Table<TXiSMSEnvoye>();
  const TCardinalDynArray NS = SMS.ListeNumerosParIdent();
  ASSERT_EQ(NS.size(), 1u);
  EXPECT_EQ(SMS.Lire(NS[0]).VTSMID, u"GW-42");
  EXPECT_EQ(SMS.Lire(NS[0]).Texte, u"Absente ce matin");
  EXPECT_DOUBLE_EQ(SMS.Lire(NS[0]).Cout, 0.07);
  const auto& Medias = *Servie->GetBaseXiVlt()->Table<TXiMedia>();
  EXPECT_EQ(Medias.NombreArticles(), 13);
  const Cardinal NM = Medias.NumeroDeLibelleEtEnvoi(u"Visite à domicile", false);
  ASSERT_NE(NM, 0u);
  EXPECT_EQ(Medias.Lire(NM).Code, u"Vis");
  const auto& Communications = *Servie->GetBaseXiVlt()->Table<TXiCommunication>();
  const TCardinalDynArray NC = Communications.ListeNumerosParIdent();
  ASSERT_EQ(NC.size(), 1u);
  EXPECT_EQ(Communications.Lire(NC[0]).Interlocuteur, u"Mme Dupont");
  EXPECT_EQ(Communications.Lire(NC[0]).NumeroMedia, NM);
  EXPECT_EQ(Communications.Lire(NC[0]).NumeroLettreEnvoyee, NL[0]);
  test::VerifierTablesStockees<TXiLettreEnvoyee, TXiSMSEnvoye, TXiMedia, TXiCommunication>(*Servie);
  Servie->Decharger();
}

// A punishment with its execution and postponement, a sanction, a dossier with two elements, an
// actor, a place and a subject, made by the server's code on a base made by the administration
// command, are there once the program has served the base twice and it is opened again, beside
// the built-in natures, actors, places and subjects made once; every slot of these tables is bound.
TEST_F(ProgrammeTablesStockees, PunitionsSanctionsEtDossiersGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Eleve = 0;
    GetServiceEleve(Liste)->Creer(u"Petit", u"Paul", 42000, Eleve);
    const Cardinal Retenue = X.Table<TXiNaturePunition>()->ChercherParOrigine(OCNP_Pre_Retenue);
    auto& Objets = *X.Table<TXiObjetDossier>();
    const Cardinal Objet = Objets.Creer({0, OCOD_Utilisateur, CD_Comportement, u"Bavardage", false, 0x00FF00});
    auto& Lieux = *X.Table<TXiLieuDossier>();
    const Cardinal Lieu = Lieux.Creer({0, OCLD_Utilisateur, LD_VieScolaire, u"Préau"});
    const Cardinal Acteur = X.Table<TXiActeurDossier>()->Creer({0, OCAD_Utilisateur, u"Le surveillant"});
    TypePunition P;
    X.Table<TXiPunition>()->InitialiserContenu(P);
    P.NumeroEleve = Eleve;
    P.NumeroNaturePunition = Retenue;
    P.NumeroObjetDossier = Objet;
    P.DateDemande = 46000.5;
    P.Circonstance = u"En étude";
    const Cardinal Punition = X.Table<TXiPunition>()->Creer(P);
    TypeReportPunition R;
    X.Table<TXiReportPunition>()->InitialiserContenu(R);
    R.DateReport = 46010;
    R.NumeroLieuDossier = Lieu;
    const Cardinal Report = X.Table<TXiReportPunition>()->Creer(R);
    TypeProgrammationPunition E;
    X.Table<TXiProgrammationPunition>()->InitialiserContenu(E);
    E.NumeroPunition = Punition;
    E.DateExecution = 46005;
    E.DureeExecution = TypeDuree{0.125};
    E.Etat = EP_Effectuee;
    E.NumeroReportPunition = Report;
    ASSERT_NE(X.Table<TXiProgrammationPunition>()->Creer(E), 0u);
    auto& NaturesS = *X.Table<TXiNatureSanction>();
    TypeSanction S;
    X.Table<TXiSanction>()->InitialiserContenu(S);
    S.NumeroEleve = Eleve;
    S.NumeroObjetDossier = Objet;
    S.NumeroNatureSanction = ArticleDOrigine(NaturesS, NaturesS.FIndexOrigine, OCNS_Pre_Avertissement);
    S.Commentaire = u"Premier avertissement";
    S.Duree = 2;
    S.GenreDuree = DS_Semaine;
    const Cardinal Sanction = X.Table<TXiSanction>()->Creer(S);
    TypeDossier D;
    X.Table<TXiDossier>()->InitialiserContenu(D);
    D.NumeroEleve = Eleve;
    D.NumeroObjetDossier = Objet;
    D.NumeroLieuDossier = Lieu;
    D.NumeroTemoin = Acteur;
    D.Commentaire = u"Incident";
    const Cardinal Dossier = X.Table<TXiDossier>()->Creer(D);
    auto& Elements = *X.Table<TXiElementDossier>();
    ASSERT_NE(Elements.Creer({0, Dossier, GE_Punition, Punition, true}), 0u);
    ASSERT_NE(Elements.Creer({0, Dossier, GE_Sanction, Sanction, false}), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  EXPECT_EQ(X.Table<TXiNaturePunition>()->NombreArticles(), 4u);
  EXPECT_EQ(X.Table<TXiNatureSanction>()->NombreArticles(), 6u);
  EXPECT_EQ(X.Table<TXiActeurDossier>()->NombreArticles(), 3u + 1);
  EXPECT_EQ(X.Table<TXiLieuDossier>()->NombreArticles(), 9u + 1);
  EXPECT_EQ(X.Table<TXiObjetDossier>()->NombreArticles(), 19u + 1);
  EXPECT_NE(X.Table<TXiObjetDossier>()->NumeroEnvoiCourrier(), 0u);
  const Cardinal Eleve = test::ChercherEleveParNomPrenomNaissance(X, u"Petit", u"Paul", 42000);
  ASSERT_NE(Eleve, 0u);
  const auto& Punitions = *X.Table<TXiPunition>();
  ASSERT_EQ(Punitions.NombreArticles(), 1u);
  const Cardinal Punition = Punitions.ListeNumeros()[0];
  const TypePunition P = Punitions.Lire(Punition);
  EXPECT_EQ(P.NumeroEleve, Eleve);
  EXPECT_EQ(P.Circonstance, u"En étude");
  EXPECT_EQ(X.Table<TXiNaturePunition>()->Lire(P.NumeroNaturePunition).OrigineCreation, OCNP_Pre_Retenue);
  EXPECT_EQ(X.Table<TXiObjetDossier>()->Lire(P.NumeroObjetDossier).Libelle, u"Bavardage");
  const auto& Executions = *X.Table<TXiProgrammationPunition>();
  const TCardinalDynArray DeLaPunition = Executions.GetListeProgrammationsDePunition(Punition);
  ASSERT_EQ(DeLaPunition.size(), 1u);
  const TypeProgrammationPunition E = Executions.Lire(DeLaPunition[0]);
  EXPECT_EQ(E.Etat, EP_Effectuee);
  EXPECT_EQ(E.DureeExecution.FValeur, 0.125);
  ASSERT_NE(E.NumeroReportPunition, 0u);
  const TypeReportPunition R = X.Table<TXiReportPunition>()->Lire(E.NumeroReportPunition);
  EXPECT_EQ(R.DateReport, 46010);
  EXPECT_EQ(X.Table<TXiLieuDossier>()->Lire(R.NumeroLieuDossier).Nom, u"Préau");
  const auto& Sanctions = *X.Table<TXiSanction>();
  const TCardinalDynArray DeLEleve = Sanctions.GetListeSanctionsDEleve(Eleve);
  ASSERT_EQ(DeLEleve.size(), 1u);
  EXPECT_EQ(Sanctions.Lire(DeLEleve[0]).Commentaire, u"Premier avertissement");
  EXPECT_EQ(Sanctions.Lire(DeLEleve[0]).GenreDuree, DS_Semaine);
  const TCardinalDynArray Dossiers = X.Table<TXiDossier>()->GetListeDossiersDEleve(Eleve);
  ASSERT_EQ(Dossiers.size(), 1u);
  const TypeDossier D = X.Table<TXiDossier>()->Lire(Dossiers[0]);
  EXPECT_EQ(D.Commentaire, u"Incident");
  EXPECT_EQ(X.Table<TXiActeurDossier>()->Lire(D.NumeroTemoin).Nom, u"Le surveillant");
  const auto& Elements = *X.Table<TXiElementDossier>();
  const TCardinalDynArray DuDossier = Elements.GetListeElementsDeDossier(Dossiers[0]);
  ASSERT_EQ(DuDossier.size(), 2u);
  EXPECT_EQ(Elements.GetListeElementsDe(Punition, GE_Punition).size(), 1u);
  EXPECT_EQ(Elements.GetListeElementsDe(DeLEleve[0], GE_Sanction).size(), 1u);
  test::VerifierTablesStockees<TXiPunition, TXiProgrammationPunition, TXiReportPunition, TXiSanction,
                               TXiNaturePunition, TXiNatureSanction, TXiDossier, TXiElementDossier,
                               TXiActeurDossier, TXiLieuDossier, TXiObjetDossier>(*Servie);
  Servie->Decharger();
}

// Class councils made through the published list's proxies by their wire indexes (one with its
// class in one call, one by the array form), client B hearing of each: both there with their
// courses and their class once the program has served the base twice more.
TEST_F(ProgrammeTablesStockees, ConseilsDeClasseParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TypeSessionConseil S;
    X.Table<TXiSessionConseil>()->InitialiserContenu(S);
    S.Libelle = u"Conseils T1";
    const Cardinal Session = X.Table<TXiSessionConseil>()->Creer(S);
    test::AjouterClasseEtEleve(X);
    const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    const auto Appel = [&](const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, IServiceConseilDeClasse::IID, AOperation, AValeurs);
      Appels.push_back({IServiceConseilDeClasse::IID, Indice, std::move(Entree)});
    };
    Appel("NouveauAvecClasses", {essai::V("ANumeroSession", Session), essai::V("ATableauClasses", TCardinalDynArray{Classe})});
    Appel("NouveauxParClasseTableau",
          {essai::V("ANumeroSession", Session), essai::V("ATableauClasses", TCardinalDynArray{Classe})});
  });
  ASSERT_EQ(Appels.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Session = X.Table<TXiSessionConseil>()->GetNumeroSessionDeLibelle(u"Conseils T1");
  ASSERT_NE(Session, 0u);
  const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  ASSERT_NE(Classe, 0u);
  const TCardinalDynArray Conseils = X.Table<TXiConseilDeClasse>()->GetListeConseilsDeSession(Session);
  ASSERT_EQ(Conseils.size(), 2u);
  for (const Cardinal K : Conseils) {
    const TypeConseilDeClasse Conseil = X.Table<TXiConseilDeClasse>()->Lire(K);
    EXPECT_EQ(X.Table<TXiCours>()->Lire(Conseil.NumeroCours).StatutCours, ConseilDeClasse);
    EXPECT_EQ(X.Table<TXiRelationCoursRessource>()->RessourcesDeGenreDeCours(Conseil.NumeroCours, TypeGenreRessource::Classe),
              TCardinalDynArray{Classe});
  }
  test::VerifierTablesStockees<TXiConseilDeClasse, TXiSessionConseil>(*Servie);
  Servie->Decharger();
}

// A council session made by its service in a base made by the administration command, with a
// council on its course (by the tables: the councils' service is not built yet); then, over the
// network by the published list's wire indexes, client A renames the session, gives it a clock
// time, a council unavailability, a president's summons and his unavailability, a hindering
// lesson and locks the council's course, client B hearing of each: all there once the program
// has served the base twice more, every table of theirs bound to its stored layout.
TEST_F(ProgrammeTablesStockees, SessionDeConseilsParLesProxiesGardeeApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Session = 0, Directeur = 0;
    GetServiceSessionConseil(Liste)->Creer(u"Conseils", 46010, 46014, 0, 2, 4, 5, 20, Session);
    ASSERT_NE(Session, 0u);
    GetServicePersonnel(Liste)->Creer(u"Dupont", u"Anne", Directeur);
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Lecon = X.Table<TXiCours>()->Creer(C);
    C.StatutCours = ConseilDeClasse;
    C.Place = 4;
    C.Duree = 2;
    C.Etat = Pose;
    const Cardinal CoursConseil = X.Table<TXiCours>()->Creer(C);
    TypeConseilDeClasse Co;
    X.Table<TXiConseilDeClasse>()->InitialiserContenu(Co);
    Co.NumeroSession = Session;
    Co.NumeroCours = CoursConseil;
    const Cardinal Conseil = X.Table<TXiConseilDeClasse>()->Creer(Co);
    ASSERT_NE(Conseil, 0u);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceSessionConseil::IID, "ModifierLibelle",
          {essai::V("ANumeroSessionConseil", Session), essai::V("ALibelle", String(u"Conseils du 1er trimestre"))});
    Appel(IServiceHoraireSession::IID, "Creer",
          {essai::V("ANumeroSession", Session), essai::V("APlaceDansJour", Cardinal(1)),
           essai::V("APositionPlage", TypePositionPlage(H_Debut)), essai::V("AHoraire", TDateTime(0.75))});
    Appel(IServiceIndisponibiliteConseil::IID, "Creer",
          {essai::V("ANumeroConseil", Conseil), essai::V("APlaceDebut", Cardinal(4)), essai::V("APlaceFin", Cardinal(6))});
    Appel(IServiceIndisponibiliteParticipantConseil::IID, "AjouterAuParticipantConseil",
          {essai::V("ANumeroSession", Session), essai::V("AGenreParticipant", TypeParticipantConseil(PC_Personnel)),
           essai::V("ANumeroParticipant", Directeur), essai::V("AAjoutDebut", Cardinal(2)),
           essai::V("AAjoutFin", Cardinal(3))});
    Appel(IServiceConvocationConseil::IID, "Creer",
          {essai::V("ANumeroConseil", Conseil), essai::V("AGenreConvoque", TypeGenreConvocationConseil(GCC_President)),
           essai::V("ANumeroConvoque", Directeur)});
    Appel(IServiceCoursGenantSession::IID, "Creer",
          {essai::V("ANumeroSession", Session), essai::V("ANumeroCours", Lecon),
           essai::V("APriorite", TypePrioriteCoursGenant(pcgAnnule))});
    Appel(IServiceCoursConseilDeClasse::IID, "Verrouiller", {essai::V("ANumeroCours", CoursConseil)});
  });
  ASSERT_EQ(Appels.size(), 7u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Session = X.Table<TXiSessionConseil>()->GetNumeroSessionDeLibelle(u"Conseils du 1er trimestre");
  ASSERT_NE(Session, 0u);
  EXPECT_EQ(X.Table<TXiSessionConseil>()->Lire(Session).PlacesDansSession, 20u);
  auto& Conseils = *X.Table<TXiConseilDeClasse>();
  ASSERT_EQ(Conseils.GetListeConseilsDeSession(Session).size(), 1u);
  const Cardinal Conseil = Conseils.GetListeConseilsDeSession(Session)[0];
  EXPECT_EQ(X.Table<TXiCours>()->Lire(Conseils.Lire(Conseil).NumeroCours).Etat, Impose);
  const TCardinalDynArray Horaires = X.Table<TXiHoraireSession>()->GetListeHorairesDeSession(Session);
  ASSERT_EQ(Horaires.size(), 1u);
  EXPECT_EQ(X.Table<TXiHoraireSession>()->Lire(Horaires[0]).Horaire, 0.75);
  const TCardinalDynArray Indispos = X.Table<TXiIndisponibiliteConseil>()->GetListeIndisponibilitesDeConseil(Conseil);
  ASSERT_EQ(Indispos.size(), 1u);
  EXPECT_EQ(X.Table<TXiIndisponibiliteConseil>()->Lire(Indispos[0]).PlaceDebut, 4u);
  const TCardinalDynArray Presidents =
      X.Table<TXiConvocationConseil>()->GetListeConvocationsDeConseilEtGenre(Conseil, GCC_President);
  ASSERT_EQ(Presidents.size(), 1u);
  const TypeConvocationConseil V = X.Table<TXiConvocationConseil>()->Lire(Presidents[0]);
  EXPECT_TRUE(V.EstObligatoire);
  EXPECT_EQ(X.Table<TXiPersonnel>()->Lire(V.NumeroConvoque).Nom, u"Dupont");
  const TCardinalDynArray DuDirecteur =
      X.Table<TXiIndisponibiliteParticipantConseil>()->GetListeIndisponibilitesDeParticipantDansSession(
          V.NumeroConvoque, PC_Personnel, Session);
  ASSERT_EQ(DuDirecteur.size(), 1u);
  EXPECT_EQ(X.Table<TXiIndisponibiliteParticipantConseil>()->Lire(DuDirecteur[0]).PlaceFin, 3u);
  const TCardinalDynArray Genants = X.Table<TXiCoursGenantSession>()->GetListeCoursGenantsDeSession(Session);
  ASSERT_EQ(Genants.size(), 1u);
  EXPECT_EQ(X.Table<TXiCoursGenantSession>()->Lire(Genants[0]).Priorite, pcgAnnule);
  test::VerifierTablesStockees<TXiSessionConseil, TXiConseilDeClasse, TXiHoraireSession, TXiIndisponibiliteConseil,
                               TXiIndisponibiliteParticipantConseil, TXiConvocationConseil, TXiCoursGenantSession>(
      *Servie);
  Servie->Decharger();
}

// A teacher's timetable violation and its link to a course with a second
// course, made by the tables' checked creations on a base made by the administration command (no
// service creates them over the network), are there once the program has served the base twice
// and it is opened again; both tables are bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, ViolationEtSesCoursGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Professeur = 0;
    GetServiceProfesseur(AServie.GetListeProxies())->Creer(u"Durand", u"Claire", Professeur);
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Cours = X.Table<TXiCours>()->Creer(C);
    const Cardinal Second = X.Table<TXiCours>()->Creer(C);
    TypeViolation V{};
    V.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
    V.FIdentite.FNumeroRessource = Professeur;
    V.FIdentite.FPremierJour = 1;
    V.FIdentite.FDernierJour = 3;
    V.FIdentite.FPlage = pvMatin;
    V.FIdentite.FDiagnostic = DiagOrdreHebdo;
    V.FDomaineViole.InclureIntervalle(2, 5);
    V.FNbComplicesHebdo[4] = 2;
    V.FQuantiteHebdo[4][0] = 3;
    V.FDureeDP = 2;
    const Cardinal Violation = X.Table<TXiViolation>()->Creer(V);
    ASSERT_NE(Violation, 0u);
    TypeRelationViolationCours L{};
    L.FNumeroViolation = Violation;
    L.FNumeroCours = L.FNumeroCoursPere = Cours;
    L.FContribution.FNumeroCompliceEsclave = L.FContribution.FNumeroPereDeCompliceEsclave = Second;
    L.FContribution.FQuantiteContribuee[0] = 1;
    ASSERT_NE(X.Table<TXiRelationViolationCours>()->Creer(L), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Violations = *X.Table<TXiViolation>();
  const TCardinalDynArray NV = Violations.ListeNumeros();
  ASSERT_EQ(NV.size(), 1u);
  const TypeViolation V = Violations.Lire(NV[0]);
  EXPECT_EQ(V.FIdentite.FGenreRessource, TypeGenreRessource::Professeur);
  EXPECT_EQ(V.FIdentite.FNumeroRessource, X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Durand", u"Claire"));
  EXPECT_EQ(V.FIdentite.FDiagnostic, DiagOrdreHebdo);
  EXPECT_EQ(V.FIdentite.FDernierJour, 3);
  EXPECT_TRUE(V.FDomaineViole.Contient(5));
  EXPECT_EQ(V.FNbComplicesHebdo[4], 2);
  EXPECT_EQ(V.FQuantiteHebdo[4][0], 3);
  EXPECT_EQ(V.FDureeDP, 2u);
  const auto& Liens = *X.Table<TXiRelationViolationCours>();
  const TCardinalDynArray NL = Liens.GetListeRelationsDeViolation(NV[0]);
  ASSERT_EQ(NL.size(), 1u);
  const TypeRelationViolationCours L = Liens.Lire(NL[0]);
  EXPECT_NE(L.FNumeroCours, 0u);
  EXPECT_EQ(L.FNumeroCoursPere, L.FNumeroCours);
  EXPECT_NE(L.FContribution.FNumeroCompliceEsclave, L.FNumeroCours);
  EXPECT_EQ(L.FContribution.FNumeroPereDeCompliceEsclave, L.FContribution.FNumeroCompliceEsclave);
  EXPECT_EQ(L.FContribution.FQuantiteContribuee[0], 1);
  test::VerifierTablesStockees<TXiViolation, TXiRelationViolationCours>(*Servie);
  Servie->Decharger();
}

// A violation and its relation to a course made through the violations' service, kept with
// the relation's fathers after the program served the base twice more.
TEST_F(ProgrammeTablesStockees, ViolationFaiteParLeServiceGardeeApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Professeur = 0;
    GetServiceProfesseur(AServie.GetListeProxies())->Creer(u"Martin", u"Paul", Professeur);
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Cours = X.Table<TXiCours>()->Creer(C);
    TypeViolation V{};
    V.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
    V.FIdentite.FNumeroRessource = Professeur;
    V.FIdentite.FPlage = pvSoir;
    V.FIdentite.FDiagnostic = DiagOrdreHebdo;
    V.FDureeDP = 6;
    const TRef<IServiceViolation> Service = GetServiceViolation(AServie.GetListeProxies());
    Cardinal Violation = 0;
    Service->CreerSurModele(V, Violation);
    TypeRelationViolationCours L{};
    L.FNumeroViolation = Violation;
    L.FNumeroCours = Cours;
    L.FContribution.FQuantiteContribuee[0] = 2;
    Cardinal Relation = 0;
    Service->CreerRelationCoursSurModele(L, Relation);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TCardinalDynArray NV = X.Table<TXiViolation>()->ListeNumeros();
  ASSERT_EQ(NV.size(), 1u);
  EXPECT_EQ(X.Table<TXiViolation>()->Lire(NV[0]).FDureeDP, 6u);
  EXPECT_EQ(X.Table<TXiViolation>()->Lire(NV[0]).FIdentite.FPlage, pvSoir);
  const TCardinalDynArray NL = X.Table<TXiRelationViolationCours>()->GetListeRelationsDeViolation(NV[0]);
  ASSERT_EQ(NL.size(), 1u);
  const TypeRelationViolationCours L = X.Table<TXiRelationViolationCours>()->Lire(NL[0]);
  EXPECT_EQ(L.FNumeroCoursPere, L.FNumeroCours);
  EXPECT_EQ(L.FContribution.FQuantiteContribuee[0], 2);
  Servie->Decharger();
}

// A base made by the administration command, given a student's timetable publication, a node of
// the web spaces' settings, a page statistic and the student's connections (the 29th of February
// among them) by their tables' checked creation (no service creates them over the network yet),
// holds them once the program has served it, been stopped, started and stopped again; the tables
// are bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, PublicationsEtStatistiquesInternetGardeesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Eleve = 0;
    GetServiceEleve(AServie.GetListeProxies())->Creer(u"Roux", u"Inès", 42000, Eleve);
    TypePublication P{};
    P.GenreRessourceEx = EleveEx;
    P.NumeroRessource = Eleve;
    P.GenrePublication = gpKrtHTML;
    P.DatesPublication[TypeIntervalleDomaineHebdomadaire{3}] = 45010.5;
    ASSERT_NE(X.Table<TXiPublication>()->Creer(P), 0u);
    TypePublicationSurInternet N{};
    N.Nom = u"EssaiCouleur";
    N.Indice = 7;
    N.TypeVariable = TypeHttpColor;
    N.Valeur = u"#00FF00";
    N.ValeurModifie = true;
    ASSERT_NE(X.Table<TXiPublicationSurInternet>()->Creer(N), 0u);
    TypeStatsPageInternet S{};
    S.Onglet = Onglet_EmploiDuTemps;
    S.Espace = Espace_Eleve;
    S.Date = 45011;
    S.NombreDAcces = 4;
    S.NombreDeVisualisation = 9;
    ASSERT_NE(X.Table<TXiStatsPageInternet>()->Creer(S), 0u);
    TypeStatsUtilisateurInternet U{};
    U.Espace = Espace_Eleve;
    U.NumeroUtilisateur = Eleve;
    U.Connexion.AjouterJour(2, 29);
    ASSERT_NE(X.Table<TXiStatsUtilisateurInternet>()->Creer(U), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TCardinalDynArray Eleves = test::TableEleves(X)->ListeNumerosParIdent();
  ASSERT_EQ(Eleves.size(), 1u);
  const auto& Publications = *X.Table<TXiPublication>();
  const TCardinalDynArray NP = Publications.GetListeNumerosParRessource(Eleves[0], EleveEx);
  ASSERT_EQ(NP.size(), 1u);
  EXPECT_EQ(Publications.Lire(NP[0]).DatesPublication[TypeIntervalleDomaineHebdomadaire{3}], 45010.5);
  const auto& Arbre = *X.Table<TXiPublicationSurInternet>();
  EXPECT_EQ(Arbre.GetValeur(TypeHttpColor, 0, u"EssaiCouleur", 7), u"#00FF00");
  EXPECT_TRUE(Arbre.Lire(Arbre.GetNumeroNoeud(0, u"EssaiCouleur", 7)).ValeurModifie);
  const auto& Pages = *X.Table<TXiStatsPageInternet>();
  const TCardinalDynArray NS = Pages.ListeNumerosParIdent();
  ASSERT_EQ(NS.size(), 1u);
  EXPECT_EQ(Pages.Lire(NS[0]).NombreDeVisualisation, 9u);
  const auto& Utilisateurs = *X.Table<TXiStatsUtilisateurInternet>();
  const Cardinal NU = Utilisateurs.GetNumeroStatistique(Espace_Eleve, Eleves[0], 0);
  ASSERT_NE(NU, 0u);
  EXPECT_TRUE(Utilisateurs.Lire(NU).Connexion.EstJourPresent(2, 29));
  test::VerifierTablesStockees<TXiPublication, TXiPublicationSurInternet, TXiStatsPageInternet,
                               TXiStatsUtilisateurInternet>(*Servie);
  Servie->Decharger();
}

// The web settings' default tree of a base made by the administration command: the size of the
// news' first font changed by the school stays through the program's restarts, the second one's,
// changed without the school's flag, takes the default again, and no node is added.
TEST_F(ProgrammeTablesStockees, ParametreDePublicationChangeGardeApresRedemarrage) {
  const auto Taille = [](const TXiPublicationSurInternet& A, Cardinal APolice) {
    const Cardinal Onglets = A.GetIdentCategorie(0, u"Onglets", 0);
    const Cardinal Actualites = A.GetIdentCategorie(Onglets, u"Onglet", 8);
    return A.GetNumeroNoeud(A.GetIdentCategorie(Actualites, u"Police", APolice), u"Taille", 0);
  };
  Integer Noeuds = 0;
  const fs::path Base = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
    TXiPublicationSurInternet& A = *AServie.GetBaseXiVlt()->Table<TXiPublicationSurInternet>();
    Noeuds = A.NombreArticles();
    for (const Cardinal Police : {0u, 1u}) {
      const Cardinal N = Taille(A, Police);
      ASSERT_NE(N, 0u);
      TypePublicationSurInternet P = A.Lire(N);
      P.Valeur = u"20";
      P.ValeurModifie = Police == 0;
      A.Modifier(N, P);
    }
  });
  EXPECT_GT(Noeuds, 0);
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  const auto& A = *Servie->GetBaseXiVlt()->Table<TXiPublicationSurInternet>();
  EXPECT_EQ(A.NombreArticles(), Noeuds);
  EXPECT_EQ(A.Lire(Taille(A, 0)).Valeur, u"20");
  EXPECT_TRUE(A.Lire(Taille(A, 0)).ValeurModifie);
  EXPECT_EQ(A.Lire(Taille(A, 1)).Valeur, u"10");
  test::VerifierTablesStockees<TXiPublicationSurInternet>(*Servie);
  Servie->Decharger();
}

// A teaching service's setting for a period changed (coefficient, credits, bonus taken into
// account), a student's bonus in it and his mention and comment for the period, made through the
// published list's proxies by their wire indexes in a base made by the administration command,
// are there once the program has served the base twice more, their tables bound.
TEST_F(ProgrammeTablesStockees, ReglagesDePeriodeBonusEtMentionParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    const Cardinal Service = X.Table<TXiService>()->Creer(ServiceDAnglaisEn6A(AServie));
    const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
    auto& Reglages = *X.Table<TXiRelationPeriodeNotationService>();
    Cardinal Reglage = Reglages.GetNumeroRelation(Periode, Service);
    if (Reglage == 0) {
      TypeRelationPeriodeNotationService R;
      Reglages.InitialiserContenu(R);
      R.NumeroPeriodeNotation = Periode;
      R.NumeroService = Service;
      Reglage = Reglages.Creer(R);
    }
    TypeMention M;
    X.Table<TXiMention>()->InitialiserContenu(M);
    M.Libelle = u"Mention gardée";
    const Cardinal Mention = X.Table<TXiMention>()->Creer(M);
    const Cardinal Martin = test::TableEleves(X)->ListeNumerosParIdent().front();
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceRelationPeriodeNotationService::IID, "ModifierCoefficientService",
          {essai::V("ANumeroRelationPeriodeNotationService", Reglage), essai::V("ACoefficientService", Word(768))});
    Appel(IServiceRelationPeriodeNotationService::IID, "ModifierNombreECTS",
          {essai::V("ANumeroRelationPeriodeNotationService", Reglage), essai::V("ANombreECTS", Integer(4))});
    Appel(IServiceRelationPeriodeNotationService::IID, "ModifierAvecBonus",
          {essai::V("ANumeroRelationPeriodeNotationService", Reglage), essai::V("AAvecBonus", Boolean(true))});
    Appel(IServiceRelationEleveService::IID, "Creer",
          {essai::V("ANumeroEleve", Martin), essai::V("ANumeroRelationPeriodeNotationService", Reglage),
           essai::V("ABonus", Word(0x0100))});
    Appel(IServiceRelationPeriodeNotationEleve::IID, "Creer",
          {essai::V("ANumeroEleve", Martin), essai::V("ANumeroPeriodeNotation", Periode),
           essai::V("ANumeroMention", Mention)});
  });
  ASSERT_EQ(Appels.size(), 5u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  const Cardinal Service = X.Table<TXiService>()->GetNumeroService(
      GS_Matiere, X.Table<TXiMatiere>()->ChercherParLibelleCode(u"Anglais", u"ANG"), Classe, 0,
      X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie"));
  const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
  const Cardinal Reglage = X.Table<TXiRelationPeriodeNotationService>()->GetNumeroRelation(Periode, Service);
  ASSERT_NE(Reglage, 0u);
  const TypeRelationPeriodeNotationService R = X.Table<TXiRelationPeriodeNotationService>()->Lire(Reglage);
  EXPECT_EQ(R.CoefficientService, 768);
  EXPECT_EQ(R.NombreECTS, 4);
  EXPECT_TRUE(R.AvecBonus);
  const Cardinal Martin = test::TableEleves(X)->ListeNumerosParIdent().front();
  const TCardinalDynArray Bonus = X.Table<TXiRelationEleveService>()->GetListeRelationsDEleve(Martin);
  ASSERT_EQ(Bonus.size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationEleveService>()->Lire(Bonus[0]).NumeroRelationPeriodeNotationService, Reglage);
  EXPECT_EQ(X.Table<TXiRelationEleveService>()->Lire(Bonus[0]).Bonus, 0x0100);
  const TCardinalDynArray Mentions = X.Table<TXiRelationPeriodeNotationEleve>()->GetListeRelationsDEleve(Martin);
  ASSERT_EQ(Mentions.size(), 1u);
  EXPECT_EQ(X.Table<TXiMention>()->Lire(X.Table<TXiRelationPeriodeNotationEleve>()->Lire(Mentions[0]).NumeroMention).Libelle,
            u"Mention gardée");
  test::VerifierTablesStockees<TXiRelationPeriodeNotationService, TXiRelationEleveService, TXiRelationPeriodeNotationEleve,
                               TXiMention>(*Servie);
  Servie->Decharger();
}

// Two coefficient sets of 6A for the first period (one renamed), its student attached to one, the subject's
// coefficient 2.00 in that set and the student's 6 credits in the English service's setting, made
// through the published list's proxies by their wire indexes, are there once the program has
// served the base twice more, every table of theirs bound to its stored layout.
TEST_F(ProgrammeTablesStockees, JeuDeCoefficientsEtCreditParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    const TypeService S = ServiceDAnglaisEn6A(AServie);
    const Cardinal Service = X.Table<TXiService>()->Creer(S);
    const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
    Cardinal Reglage = X.Table<TXiRelationPeriodeNotationService>()->GetNumeroRelation(Periode, Service);
    if (Reglage == 0) {
      TypeRelationPeriodeNotationService L;
      X.Table<TXiRelationPeriodeNotationService>()->InitialiserContenu(L);
      L.NumeroService = Service;
      L.NumeroPeriodeNotation = Periode;
      Reglage = X.Table<TXiRelationPeriodeNotationService>()->Creer(L);
    }
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    // The set is made here through the service so that the calls below can name it.
    Cardinal Jeu = 0;
    GetServiceJeuCoefficient(Liste)->Creer(S.NumeroClasse, u"Européen", Periode, Jeu);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceJeuCoefficient::IID, "Creer",
          {essai::V("ANumeroClasse", S.NumeroClasse), essai::V("ALibelle", String(u"Bilangue")),
           essai::V("ANumeroPeriodeNotation", Periode)});
    Appel(IServiceJeuCoefficient::IID, "ModifierLibelle",
          {essai::V("ANumeroJeuCoefficient", Jeu), essai::V("ALibelle", String(u"Section européenne"))});
    Appel(IServiceRelationEleveJeuCoefficient::IID, "ModifierJeuCoefficientEleve",
          {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroJeuCoefficient", Jeu),
           essai::V("ANumeroPeriodeNotation", Periode)});
    Appel(IServiceCoefficientGeneral::IID, "Creer",
          {essai::V("ANumeroMatiere", S.NumeroMatiere), essai::V("ANumeroJeuCoefficient", Jeu),
           essai::V("ANumeroClasse", S.NumeroClasse), essai::V("ACoefficient", Word(0x0200)),
           essai::V("ANumeroPeriodeNotation", Periode)});
    Appel(IServiceECTSEleve::IID, "Creer",
          {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroRelationPeriodeNotationService", Reglage),
           essai::V("ANbECTS", Integer(6000))});
  });
  ASSERT_EQ(Appels.size(), 5u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  const Cardinal Matiere = X.Table<TXiMatiere>()->ChercherParLibelleCode(u"Anglais", u"ANG");
  const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
  const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
  auto& Jeux = *X.Table<TXiJeuCoefficient>();
  ASSERT_EQ(Jeux.NombreArticles(), 2u);
  const TCardinalDynArray DeClasse = Jeux.GetListeJeuxDeClasse(Classe);
  ASSERT_EQ(DeClasse.size(), 2u);  // by period, then label
  EXPECT_EQ(Jeux.Lire(DeClasse[0]).Libelle, u"Bilangue");
  const Cardinal Jeu = DeClasse[1];
  EXPECT_EQ(Jeux.Lire(Jeu).Libelle, u"Section européenne");
  auto& Relations = *X.Table<TXiRelationEleveJeuCoefficient>();
  ASSERT_EQ(Relations.NombreArticles(), 1u);
  const TypeRelationEleveJeuCoefficient R = Relations.Lire(Relations.ListeNumeros().front());
  EXPECT_EQ(R.NumeroEleve, Eleve);
  EXPECT_EQ(R.NumeroJeuCoefficient, Jeu);
  EXPECT_EQ(R.NumeroPeriodeNotation, Periode);
  const Cardinal Coefficient = X.Table<TXiCoefficientGeneral>()->GetNumeroCoefficient(Matiere, Classe, Jeu, 0, 1);
  ASSERT_NE(Coefficient, 0u);
  EXPECT_EQ(X.Table<TXiCoefficientGeneral>()->Lire(Coefficient).Coefficient, 0x0200);
  auto& Credits = *X.Table<TXiECTSEleve>();
  ASSERT_EQ(Credits.NombreArticles(), 1u);
  const TypeECTSEleve C = Credits.Lire(Credits.ListeNumeros().front());
  EXPECT_EQ(C.NumeroEleve, Eleve);
  EXPECT_EQ(C.NbECTS, 6000);
  test::VerifierTablesStockees<TXiJeuCoefficient, TXiRelationEleveJeuCoefficient, TXiCoefficientGeneral, TXiECTSEleve>(
      *Servie);
  Servie->Decharger();
}

// A student's year appraisal at a level, renamed, and a report-card layout made and renamed,
// made through the published list's proxies by their wire indexes, are there once the program has
// served the base twice more, both tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, AppreciationAnnuelleEtBulletinParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    test::AjouterClasseEtEleve(X);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    const Cardinal Niveau = X.Table<TXiNiveau>()->ListeNumeros().front();
    // Made here through the services so that the calls below can name them.
    Cardinal Annuelle = 0, Bulletin = 0;
    GetServiceAppreciationAnnuelle(Liste)->Creer(Eleve, 0, Niveau, 0, u"Bonne année", Annuelle);
    GetServiceBulletin(Liste)->Creer(u"Semestre", Bulletin);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceAppreciationAnnuelle::IID, "ModifierLibelle",
          {essai::V("ANumeroAppreciationAnnuelle", Annuelle), essai::V("ALibelle", String(u"Très bonne année"))});
    Appel(IServiceBulletin::IID, "Creer", {essai::V("ANom", String(u"Trimestre"))});
    Appel(IServiceBulletin::IID, "ModifierNom",
          {essai::V("ANumeroBulletin", Bulletin), essai::V("ANom", String(u"Semestre européen"))});
  });
  ASSERT_EQ(Appels.size(), 3u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  auto& Annuelles = *X.Table<TXiAppreciationAnnuelle>();
  ASSERT_EQ(Annuelles.NombreArticles(), 1u);
  const TypeAppreciationAnnuelle A = Annuelles.Lire(Annuelles.ListeNumeros().front());
  EXPECT_EQ(A.NumeroEleve, test::TableEleves(X)->ListeNumerosParIdent().front());
  EXPECT_EQ(A.NumeroNiveau, X.Table<TXiNiveau>()->ListeNumeros().front());
  EXPECT_EQ(A.Libelle, u"Très bonne année");
  auto& Bulletins = *X.Table<TXiBulletin>();
  EXPECT_NE(Bulletins.GetNumeroBulletinDeNom(u"Trimestre"), 0u);
  const Cardinal Semestre = Bulletins.GetNumeroBulletinDeNom(u"Semestre européen");
  ASSERT_NE(Semestre, 0u);
  EXPECT_EQ(Bulletins.Lire(Semestre).Titre, u"Bulletin du <<Période>>");
  EXPECT_EQ(Bulletins.GetNumeroBulletinDeNom(u"Semestre"), 0u);
  test::VerifierTablesStockees<TXiAppreciationAnnuelle, TXiBulletin>(*Servie);
  Servie->Decharger();
}

// A medical act and a user's symptom made through the published list's proxies by their wire
// indexes, the act then renamed, are there once the program has served the base twice more, beside
// the seven built-in symptoms, their tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, ActeEtSymptomeMedicauxParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    // The act to rename is made here through the service so that the calls below can name it.
    Cardinal Acte = 0;
    GetServiceActeMedical(Liste)->Creer(u"Pansement", Acte);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceActeMedical::IID, "Creer", {essai::V("ALibelle", String(u"Attelle"))});
    Appel(IServiceActeMedical::IID, "ModifierLibelle",
          {essai::V("ANumeroActeMedical", Acte), essai::V("ALibelle", String(u"Pansement compressif"))});
    Appel(IServiceSymptomeMedical::IID, "Creer", {essai::V("ALibelle", String(u"Toux"))});
  });
  ASSERT_EQ(Appels.size(), 3u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Actes = *X.Table<TXiActeMedical>();
  EXPECT_EQ(Actes.NombreArticles(), 2u);
  EXPECT_NE(Actes.NumeroDeLibelle(u"Attelle"), 0u);
  EXPECT_NE(Actes.NumeroDeLibelle(u"Pansement compressif"), 0u);
  EXPECT_EQ(Actes.NumeroDeLibelle(u"Pansement"), 0u);
  const auto& Symptomes = *X.Table<TXiSymptomeMedical>();
  EXPECT_EQ(Symptomes.NombreArticles(), 8u);
  const Cardinal Toux = Symptomes.NumeroDeLibelle(u"Toux");
  ASSERT_NE(Toux, 0u);
  EXPECT_EQ(Symptomes.Lire(Toux).OrigineCreation, OCSM_Utilisateur);
  test::VerifierTablesStockees<TXiActeMedical, TXiSymptomeMedical>(*Servie);
  Servie->Decharger();
}

// A boarding absence of a student made through the published list's proxy by its wire
// index is there with its follow-up once the program has served the base twice more.
TEST_F(ProgrammeTablesStockees, AbsenceInternatParLeProxyGardeeApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const TDateTime Lundi = EncodeDate(2026, 12, 14);
  const fs::path Base = BaseCreeeParLaCommande([&Appels, Lundi](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Eleve = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Paul", 42000, Eleve);
    auto [Indice, Entree] = essai::EntreeOperation(
        *Liste, IServiceAbsenceInternat::IID, "Creer",
        {essai::V("ANumeroEleve", Eleve), essai::V("ADateDebutAbsence", Lundi), essai::V("ADateFinAbsence", Lundi + 3)});
    Appels.push_back({IServiceAbsenceInternat::IID, Indice, std::move(Entree)});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Absences = *X.Table<TXiAbsenceInternat>();
  ASSERT_EQ(Absences.NombreArticles(), 1u);
  const TypeAbsenceInternat A = Absences.Lire(Absences.ListeNumeros().front());
  EXPECT_EQ(A.NumeroEleve, test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Paul", 42000));
  EXPECT_EQ(A.DateDebut, Lundi);
  EXPECT_EQ(A.DateFin, Lundi + 3);
  EXPECT_EQ(X.Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(Absences.ListeNumeros().front(), GAR_AbsenceInternat).size(),
            1u);
  test::VerifierTablesStockees<TXiAbsenceInternat, TXiSuiviAbsenceRetard>(*Servie);
  Servie->Decharger();
}

// A sanction, a dossier, a place, a subject, an actor, an exemption and a status made through the
// published list's proxies by their wire indexes are there once the program has served the base
// twice more.
TEST_F(ProgrammeTablesStockees, DossiersSanctionDispenseEtStatutParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Eleve = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Paul", 42000, Eleve);
    TypeObjetDossier O;
    X.Table<TXiObjetDossier>()->InitialiserContenu(O);
    O.Libelle = u"Objet de l'essai";
    const Cardinal Objet = X.Table<TXiObjetDossier>()->Creer(O);
    TypeNatureSanction N;
    X.Table<TXiNatureSanction>()->InitialiserContenu(N);
    N.Libelle = u"Nature de l'essai";
    N.GenreSanction = GS_Blame;
    const Cardinal Nature = X.Table<TXiNatureSanction>()->Creer(N);
    TypeMatiere M;
    X.Table<TXiMatiere>()->InitialiserContenu(M);
    M.Libelle = u"Matière de l'essai";
    M.Code = u"MESSAI";
    const Cardinal Matiere = X.Table<TXiMatiere>()->Creer(M);
    const auto Ajouter = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    TypeObjetDossier Nouveau = O;
    Nouveau.Ident = 0;
    Nouveau.Libelle = u"Objet du réseau";
    Ajouter(IServiceObjetDossier::IID, "Creer", {essai::V("AObjetDossier", Nouveau)});
    Ajouter(IServiceLieuDossier::IID, "Creer", {essai::V("AGenreLieu", LD_VieScolaire), essai::V("ANom", String(u"Préau"))});
    Ajouter(IServiceActeurDossier::IID, "Creer",
            {essai::V("AActeurDossier", TypeActeurDossier{0, OCAD_Utilisateur, u"Le surveillant"})});
    TypeSanction S;
    X.Table<TXiSanction>()->InitialiserContenu(S);
    S.NumeroEleve = Eleve;
    S.NumeroNatureSanction = Nature;
    S.NumeroObjetDossier = Objet;
    S.DateDebut = EncodeDate(2027, 3, 10);
    S.DateFin = EncodeDate(2027, 3, 12);
    Ajouter(IServiceSanction::IID, "Creer", {essai::V("ASanction", S)});
    TypeDossier D;
    X.Table<TXiDossier>()->InitialiserContenu(D);
    D.NumeroEleve = Eleve;
    D.NumeroObjetDossier = Objet;
    D.Commentaire = u"Dans la cour";
    Ajouter(IServiceDossier::IID, "CreerSurModele", {essai::V("ADossier", D)});
    Ajouter(IServiceDispense::IID, "Creer",
            {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroMatiere", Matiere),
             essai::V("ADateDebut", EncodeDate(2027, 1, 4)), essai::V("ADateFin", EncodeDate(2027, 1, 29)),
             essai::V("ACommentaire", String(u"Certificat"))});
    Ajouter(IServiceStatutEleve::IID, "Creer", {essai::V("ALibelleLong", String(u"Scolaire"))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Eleve = test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Paul", 42000);
  const auto Premier = [](const auto& ATable) { return ATable.Lire(ATable.ListeNumeros().front()); };
  // The record of ATable whose field is AValeur, made by a call (the built-in ones aside).
  const auto Trouve = [](const auto& ATable, auto AChamp, const String& AValeur) {
    for (const Cardinal N : ATable.ListeNumeros())
      if (ATable.Lire(N).*AChamp == AValeur) return true;
    return false;
  };
  EXPECT_TRUE(Trouve(*X.Table<TXiObjetDossier>(), &TypeObjetDossier::Libelle, u"Objet du réseau"));
  EXPECT_TRUE(Trouve(*X.Table<TXiLieuDossier>(), &TypeLieuDossier::Nom, u"Préau"));
  EXPECT_TRUE(Trouve(*X.Table<TXiActeurDossier>(), &TypeActeurDossier::Nom, u"Le surveillant"));
  ASSERT_EQ(X.Table<TXiSanction>()->NombreArticles(), 1);
  EXPECT_EQ(Premier(*X.Table<TXiSanction>()).NumeroEleve, Eleve);
  EXPECT_EQ(Premier(*X.Table<TXiSanction>()).Duree, Single(3));
  ASSERT_EQ(X.Table<TXiDossier>()->NombreArticles(), 1);
  EXPECT_EQ(Premier(*X.Table<TXiDossier>()).Commentaire, u"Dans la cour");
  ASSERT_EQ(X.Table<TXiDispense>()->NombreArticles(), 1);
  EXPECT_EQ(Premier(*X.Table<TXiDispense>()).NumeroEleve, Eleve);
  ASSERT_EQ(X.Table<TXiStatutEleve>()->NombreArticles(), 1);
  EXPECT_EQ(Premier(*X.Table<TXiStatutEleve>()).LibelleLong, u"Scolaire");
  test::VerifierTablesStockees<TXiObjetDossier, TXiLieuDossier, TXiActeurDossier, TXiSanction, TXiDossier, TXiDispense,
                               TXiStatutEleve>(*Servie);
  Servie->Decharger();
}

// A marks-statement template changed switch by switch, a mention, a father history record with
// its child and a previous year, made through the served base's services in a base made by the
// administration command, are there once the program has served the base twice more, their
// tables bound; a second history pair deleted by array took its former student with it.
TEST_F(ProgrammeTablesStockees, MaquetteMentionHistoriqueEtAnneePrecedenteGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Maquette = 0, Mention = 0, Pere = 0, Fils = 0, Annee = 0, Ancien = 0, Purge = 0;
    GetServiceMaquetteReleve(Liste)->Creer(u"Relevé gardé", Maquette);
    GetServiceMaquetteReleve(Liste)->ModifierAfficherClassement(Maquette, true);
    GetServiceMaquetteReleve(Liste)->ModifierAfficherDestinataire(Maquette, AD_AfficherNom);
    GetServiceMaquetteReleve(Liste)->ModifierCouleurFondEsthetiqueReleve(Maquette, BPR_Appreciation, 0x00CCEE);
    GetServiceMention(Liste)->Creer(u"Mention gardée", Mention);
    Cardinal Martin = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Anne", 42000, Martin);
    TypeHistorique H{};
    H.Annee = 2024;
    H.GenreEleveHistorique = EH_Eleve;
    H.NumeroEleve = Martin;
    H.MoyenneEleve = 0x0E00;
    GetServiceHistorique(Liste)->CreerSurModele(H, Pere);
    const Cardinal IdentPere = AServie.GetBaseXiVlt()->Table<TXiHistorique>()->Lire(Pere).Ident;
    GetServiceHistorique(Liste)->ModifierIdentPere(Pere, IdentPere);
    H.Annee = 2025;
    GetServiceHistorique(Liste)->CreerSurModele(H, Fils);
    GetServiceHistorique(Liste)->ModifierIdentPere(Fils, IdentPere);
    GetServiceHistorique(Liste)->ModifierMoyenneClasse(Fils, 0x0B32);
    ServiceRecense<IServiceEleveHistorique>(Liste)->Creer(u"Parti", u"Paul", 40000, u"", Ancien);
    H.Annee = 2023;
    H.GenreEleveHistorique = EH_EleveHistorique;
    H.NumeroEleve = Ancien;
    GetServiceHistorique(Liste)->CreerSurModele(H, Purge);
    GetServiceHistorique(Liste)->SupprimerTableau({Purge}, OOT_ContinuerSiErreur);
    TypeAnneePrecedente A{};
    A.Libelle = u"2024-2025";
    A.PremiereDate = 45537;
    A.DerniereDate = 45842;
    ServiceRecense<IServiceAnneePrecedente>(Liste)->CreerSurModele(A, Annee);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Maquettes = *X.Table<TXiMaquetteReleve>();
  Cardinal Maquette = 0;
  for (const Cardinal N : Maquettes.ListeNumeros())
    if (Maquettes.Lire(N).Libelle == u"Relevé gardé") Maquette = N;
  ASSERT_NE(Maquette, 0u);
  const TypeMaquetteReleve M = Maquettes.Lire(Maquette);
  EXPECT_TRUE(M.AfficherClassement);
  EXPECT_EQ(M.AfficherDestinataire, AD_AfficherNom);
  EXPECT_EQ(M.EsthetiqueReleve[BPR_Appreciation].CouleurFond, 0x00CCEE);
  EXPECT_NE(X.Table<TXiMention>()->NumeroDeLibelle(u"Mention gardée"), 0u);
  const auto& Historiques = *X.Table<TXiHistorique>();
  const TCardinalDynArray Peres = Historiques.GetListeHistoriquesDAnnee(2024, false);
  ASSERT_EQ(Peres.size(), 1u);
  EXPECT_TRUE(Historiques.Lire(Peres[0]).EstPere);
  const TCardinalDynArray Fils = Historiques.GetListeHistoriquesFils(Peres[0]);
  ASSERT_EQ(Fils.size(), 1u);
  EXPECT_EQ(Historiques.Lire(Fils[0]).MoyenneClasse, 0x0B32);
  EXPECT_TRUE(Historiques.GetListeHistoriquesDAnnee(2023, true).empty());
  EXPECT_EQ(X.Table<TXiEleveHistorique>()->NombreArticles(), 0u);
  const auto& Annees = *X.Table<TXiAnneePrecedente>();
  const Cardinal Annee = Annees.NumeroDeLibelle(u"2024-2025");
  ASSERT_NE(Annee, 0u);
  EXPECT_EQ(Annees.Lire(Annee).DerniereDate, 45842);
  test::VerifierTablesStockees<TXiMaquetteReleve, TXiMention, TXiHistorique, TXiAnneePrecedente>(*Servie);
  Servie->Decharger();
}

// A framework branch (a stage, a pillar, their link, two elements, a competence renamed), a level
// and an evaluation of the English service in 6A described, with an item on the competence and the
// student's result at that level, made through the published list's proxies by their wire indexes
// (the articles the calls name first made through the services), are there once
// the program has served the base twice more, every table of theirs bound to its stored layout.
TEST_F(ProgrammeTablesStockees, ReferentielEtEvaluationDeCompetencesParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    const TypeService S = ServiceDAnglaisEn6A(AServie);
    const Cardinal Service = X.Table<TXiService>()->Creer(S);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    Cardinal Palier = 0, Pilier = 0, Element = 0, Competence = 0, Evaluation = 0, Niveau = 0;
    GetServicePalier(Liste)->Creer(u"Palier essai", u"PE", 40, u"A2", false, Palier);
    GetServicePilierDeCompetence(Liste)->Creer(u"Pilier essai", u"Essai", u"PESSAI", 40, OCPIL_Utilisateur, false, Pilier);
    GetServiceElementPilierDeCompetence(Liste)->Creer(Pilier, Palier, 1, u"Comprendre", u"PE.1", false, Element);
    GetServiceCompetence(Liste)->Creer(Element, 1, u"Écouter", u"PESSAI-C1", false, Competence);
    GetServiceNiveauDAcquisition(Liste)->Creer(u"Maîtrise essai", 40, Niveau);
    GetServiceEvaluation(Liste)->CreerDeProfesseur(tGI_Professeur, S.NumeroProfesseur, Service, u"Oral", Evaluation);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceRelationPalierPilierDeCompetence::IID, "Creer",
          {essai::V("ANumeroPalier", Palier), essai::V("ANumeroPilierDeCompetence", Pilier),
           essai::V("AOrdreDansPalier", Integer(1))});
    Appel(IServiceElementPilierDeCompetence::IID, "Creer",
          {essai::V("ANumeroPilierDeCompetence", Pilier), essai::V("ANumeroPalier", Palier), essai::V("AOrdre", Integer(2)),
           essai::V("ALibelle", String(u"Parler"))});
    Appel(IServiceCompetence::IID, "ModifierTexteLibelle",
          {essai::V("ANumeroCompetence", Competence), essai::V("ALibelle", String(u"Écouter et comprendre"))});
    Appel(IServiceNiveauDAcquisition::IID, "ModifierAbreviation",
          {essai::V("ANumeroNiveauDAcquisition", Niveau), essai::V("AAbreviation", String(u"ME"))});
    Appel(IServiceEvaluation::IID, "ModifierDescriptif",
          {essai::V("ANumeroEvaluation", Evaluation), essai::V("ADescriptif", String(u"Compréhension orale"))});
    Cardinal Item = 0;
    GetServiceRelationEvaluationSousItem(Liste)->CreerAvecCompetence(tGE_Evaluation, Evaluation, Competence, Item);
    Appel(IServiceRelationEvaluationEleve::IID, "Creer",
          {essai::V("ANumeroRelationEvaluationSousItem", Item), essai::V("ANumeroEleve", Eleve),
           essai::V("ANumeroNiveauDAcquisition", Niveau), essai::V("ADateEvaluation", TDateTime(EncodeDate(2026, 12, 14)))});
  });
  ASSERT_EQ(Appels.size(), 6u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Palier = X.Table<TXiPalier>()->GetNumeroPalierDeCode(u"PE");
  const Cardinal Pilier = X.Table<TXiPilierDeCompetence>()->ChercherParCode(u"PESSAI", false);
  ASSERT_NE(Palier, 0u);
  ASSERT_NE(Pilier, 0u);
  EXPECT_NE(X.Table<TXiRelationPalierPilierDeCompetence>()->GetNumeroRelation(Palier, Pilier), 0u);
  const TCardinalDynArray Elements = X.Table<TXiElementPilierDeCompetence>()->GetListeElementsDePilier(Pilier, Palier);
  ASSERT_EQ(Elements.size(), 2u);
  EXPECT_EQ(X.Table<TXiElementPilierDeCompetence>()->Lire(Elements[1]).Libelle, u"Parler");
  const Cardinal Competence = X.Table<TXiCompetence>()->GetNumeroCompetenceDIdCompetence(u"PESSAI-C1");
  ASSERT_NE(Competence, 0u);
  EXPECT_EQ(X.Table<TXiCompetence>()->Lire(Competence).Libelle, u"Écouter et comprendre");
  Cardinal Niveau = 0;
  for (const Cardinal N : X.Table<TXiNiveauDAcquisition>()->ListeNumeros())
    if (X.Table<TXiNiveauDAcquisition>()->Lire(N).Libelle == u"Maîtrise essai") Niveau = N;
  ASSERT_NE(Niveau, 0u);
  EXPECT_EQ(X.Table<TXiNiveauDAcquisition>()->Lire(Niveau).Abreviation, u"ME");
  auto& Evaluations = *X.Table<TXiEvaluation>();
  ASSERT_EQ(Evaluations.NombreArticles(), 1u);
  const Cardinal Evaluation = Evaluations.ListeNumeros().front();
  EXPECT_EQ(Evaluations.Lire(Evaluation).Descriptif, u"Compréhension orale");
  const Cardinal Item = X.Table<TXiRelationEvaluationSousItem>()->GetNumeroRelationCompetence(tGE_Evaluation, Evaluation, Competence);
  ASSERT_NE(Item, 0u);
  const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
  const Cardinal Resultat = X.Table<TXiRelationEvaluationEleve>()->GetNumeroRelationEleve(Item, Eleve);
  ASSERT_NE(Resultat, 0u);
  EXPECT_EQ(X.Table<TXiRelationEvaluationEleve>()->Lire(Resultat).NumeroNiveauDAcquisition, Niveau);
  test::VerifierTablesStockees<TXiPalier, TXiPilierDeCompetence, TXiRelationPalierPilierDeCompetence,
                               TXiElementPilierDeCompetence, TXiCompetence, TXiNiveauDAcquisition, TXiEvaluation,
                               TXiRelationEvaluationSousItem, TXiRelationEvaluationEleve>(*Servie);
  Servie->Decharger();
}

// A student's result on a pillar at a stage (with its exam record) given a level through the
// proxies, his element, competence and sub-item results under it, two papers of a user exam and
// the head teacher's opinion on his diploma record, made through the published list's proxies by
// their wire indexes, are there once the program has served the base twice more, every table of
// theirs bound to its stored layout.
TEST_F(ProgrammeTablesStockees, ResultatsDEleveExamenEtDossierDeBrevetParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    const auto Nouveau = [&](auto* ATable, auto AChanger) {
      typename std::remove_pointer_t<decltype(ATable)>::TEnregistrement R;
      ATable->InitialiserContenu(R);
      AChanger(R);
      return ATable->Creer(R);
    };
    const Cardinal Palier = Nouveau(X.Table<TXiPalier>(), [](TypePalier& P) {
      P.Code = P.Libelle = u"PREDEM";
      P.Ordre = 92;
    });
    const Cardinal Pilier = Nouveau(X.Table<TXiPilierDeCompetence>(), [](TypePilierDeCompetence& P) {
      P.Code = P.Libelle = u"REDEM";
      P.Ordre = 92;
    });
    const Cardinal Element = Nouveau(X.Table<TXiElementPilierDeCompetence>(), [&](TypeElementPilierDeCompetence& E) {
      E.NumeroPilierDeCompetence = Pilier;
      E.NumeroPalier = Palier;
      E.Ordre = 1;
      E.Libelle = u"Élément gardé";
    });
    const Cardinal Competence = Nouveau(X.Table<TXiCompetence>(), [&](TypeCompetence& C) {
      C.NumeroElementPilierDeCompetence = Element;
      C.Ordre = 1;
      C.Libelle = C.IdCompetence = u"CREDEM";
    });
    const Cardinal SousItem = Nouveau(X.Table<TXiSousItem>(), [&](TypeSousItem& S) {
      S.NumeroCompetence = Competence;
      S.Ordre = 1;
      S.Libelle = S.IdSousItem = u"SREDEM";
    });
    const Cardinal Niveau = Nouveau(X.Table<TXiNiveauDAcquisition>(), [](TypeNiveauDAcquisition& N) {
      N.Libelle = u"Acquis gardé";
      N.Ordre = 92;
    });
    const Cardinal Avis = Nouveau(X.Table<TXiAvisChefDEtablissement>(), [](TypeAvisChefDEtablissement& A) {
      A.Libelle = u"Avis gardé";
      A.Ordre = 92;
    });
    Cardinal Eleve = 0;
    GetServiceEleve(Liste)->Creer(u"Garnier", u"Hugo", 42000, Eleve);
    const TCardinalDynArray Metas = X.Table<TXiMetaMatiere>()->ListeNumeros();
    // The result and the exam are made here through their services so that the calls can name them.
    Cardinal Relation = 0, Examen = 0;
    GetServiceRelationElevePilierDeCompetence(Liste)->Creer(Eleve, Pilier, Palier, 0, Relation);
    GetServiceExamenScolaire(Liste)->Creer(OCES_Utilisateur, u"REDEM", u"", u"Examen gardé", u"", Examen);
    const Cardinal Brevet = X.Table<TXiInfosBrevetEleve>()->GetNumeroInfosBrevet(Eleve, Palier);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceRelationElevePilierDeCompetence::IID, "ModifierNiveauDAcquisition",
          {essai::V("ANumeroRelationElevePilierDeCompetence", Relation), essai::V("ANumeroNiveauDAcquisition", Niveau)});
    Appel(IServiceRelationEleveElementPilier::IID, "Creer",
          {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroElementPilier", Element),
           essai::V("ANumeroRelationElevePilier", Relation), essai::V("ANumeroNiveauDAcquisition", Niveau),
           essai::V("ADate", TDateTime(46000))});
    Appel(IServiceRelationEleveCompetence::IID, "Creer",
          {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroCompetence", Competence),
           essai::V("ANumeroRelationElevePilier", Relation), essai::V("ADateEvaluation", TDateTime(46000)),
           essai::V("ANumeroNiveauDAcquisition", Niveau), essai::V("AGenreIndividu", tGI_Administratif)});
    Appel(IServiceRelationEleveSousItem::IID, "Creer",
          {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroSousItem", SousItem),
           essai::V("ANumeroRelationElevePilier", Relation), essai::V("ANumeroNiveauDAcquisition", Niveau),
           essai::V("ADate", TDateTime(46000)), essai::V("AGenreIndividu", tGI_Administratif)});
    for (Cardinal I = 0; I < 2; ++I)
      Appel(IServiceRelationExamenScolaireMetaMatiere::IID, "AjouterMetaMatiereALExamenScolaire",
            {essai::V("ANumeroMetaMatiere", Metas.at(I)), essai::V("ANumeroExamenScolaire", Examen),
             essai::V("AOrdre", Cardinal(I + 1)), essai::V("ACoefficient", Word(0x0100 * (I + 1)))});
    Appel(IServiceInfosBrevetEleve::IID, "ModifierAvisChefDEtablissement",
          {essai::V("ANumeroInfosBrevetEleve", Brevet), essai::V("ANumeroAvisChefDEtablissement", Avis)});
  });
  ASSERT_EQ(Appels.size(), 7u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
  Cardinal Palier = 0, Pilier = 0, Niveau = 0, Avis = 0, Examen = 0;
  for (const Cardinal N : X.Table<TXiPalier>()->ListeNumeros())
    if (X.Table<TXiPalier>()->Lire(N).Code == u"PREDEM") Palier = N;
  for (const Cardinal N : X.Table<TXiPilierDeCompetence>()->ListeNumeros())
    if (X.Table<TXiPilierDeCompetence>()->Lire(N).Code == u"REDEM") Pilier = N;
  for (const Cardinal N : X.Table<TXiNiveauDAcquisition>()->ListeNumeros())
    if (X.Table<TXiNiveauDAcquisition>()->Lire(N).Libelle == u"Acquis gardé") Niveau = N;
  for (const Cardinal N : X.Table<TXiAvisChefDEtablissement>()->ListeNumeros())
    if (X.Table<TXiAvisChefDEtablissement>()->Lire(N).Libelle == u"Avis gardé") Avis = N;
  for (const Cardinal N : X.Table<TXiExamenScolaire>()->ListeNumeros())
    if (X.Table<TXiExamenScolaire>()->Lire(N).Abreviation == u"REDEM") Examen = N;
  ASSERT_TRUE(Palier && Pilier && Niveau && Avis && Examen);
  const Cardinal Relation = X.Table<TXiRelationElevePilierDeCompetence>()->GetNumeroRelation(Eleve, Pilier, Palier, 0);
  ASSERT_NE(Relation, 0u);
  EXPECT_EQ(X.Table<TXiRelationElevePilierDeCompetence>()->Lire(Relation).NumeroNiveauDAcquisition, Niveau);
  for (const TCardinalDynArray& Dessous :
       {X.Table<TXiRelationEleveElementPilier>()->GetListeRelationsDeRelationElevePilier(Relation),
        X.Table<TXiRelationEleveCompetence>()->GetListeRelationsDeRelationElevePilier(Relation),
        X.Table<TXiRelationEleveSousItem>()->GetListeRelationsDeRelationElevePilier(Relation)})
    EXPECT_EQ(Dessous.size(), 1u);
  const Cardinal Competence =
      X.Table<TXiRelationEleveCompetence>()->GetListeRelationsDeRelationElevePilier(Relation).front();
  EXPECT_EQ(X.Table<TXiRelationEleveCompetence>()->Lire(Competence).NumeroNiveauDAcquisition, Niveau);
  const auto& Epreuves = *X.Table<TXiRelationExamenScolaireMetaMatiere>();
  const TCardinalDynArray DeLExamen = Epreuves.GetListeRelationsDExamen(Examen);
  ASSERT_EQ(DeLExamen.size(), 2u);  // by order
  EXPECT_EQ(Epreuves.Lire(DeLExamen[0]).Coefficient, 0x0100);
  EXPECT_EQ(Epreuves.Lire(DeLExamen[1]).Coefficient, 0x0200);
  const Cardinal Brevet = X.Table<TXiInfosBrevetEleve>()->GetNumeroInfosBrevet(Eleve, Palier);
  ASSERT_NE(Brevet, 0u);
  EXPECT_EQ(X.Table<TXiInfosBrevetEleve>()->Lire(Brevet).NumeroAvisChefDEtablissement, Avis);
  test::VerifierTablesStockees<TXiRelationElevePilierDeCompetence, TXiRelationEleveElementPilier,
                               TXiRelationEleveCompetence, TXiRelationEleveSousItem, TXiExamenScolaire,
                               TXiRelationExamenScolaireMetaMatiere, TXiInfosBrevetEleve, TXiAvisChefDEtablissement>(
      *Servie);
  Servie->Decharger();
}

// A student's meal absence and a change of the date's half-board control, made through the
// published list's proxies by their wire indexes, are there once the program has served the base
// twice more: the absence with its follow-up, the counts it moved, the evening's lock.
TEST_F(ProgrammeTablesStockees, AbsenceRepasEtControleDemiPensionParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const TDateTime Lundi = EncodeDate(2026, 12, 14);
  const TypeSetEtatAbsenceRepas Manque{EAR_Prevue, EAR_Effective, EAR_Validee};
  const fs::path Base = BaseCreeeParLaCommande([&Appels, Lundi, Manque](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Eleve = 0, Controle = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Paul", 42000, Eleve);
    GetServiceControleDemiPension(Liste)->Creer(Lundi, 0, false, RepasMidi, 30, 30, 0, 30, 0, Controle);
    auto [Indice, Entree] = essai::EntreeOperation(
        *Liste, IServiceAbsenceRepas::IID, "Creer",
        {essai::V("ANumeroEleve", Eleve), essai::V("ADateRepas", Lundi), essai::V("AGenreRepas", RepasMidi),
         essai::V("ASetEtatRepas", Manque)});
    Appels.push_back({IServiceAbsenceRepas::IID, Indice, std::move(Entree)});
    auto [IndiceControle, EntreeControle] = essai::EntreeOperation(
        *Liste, IServiceControleDemiPension::IID, "ModifierVerrouillageDemiPension",
        {essai::V("ANumeroControleDemiPension", Controle), essai::V("AVerrouille", true),
         essai::V("AGenreRepas", Cardinal(RepasSoir)), essai::V("ANbrInscrits", Cardinal(25)),
         essai::V("ANbrAPreparer", Cardinal(24)), essai::V("ANbrServis", Cardinal(23))});
    Appels.push_back({IServiceControleDemiPension::IID, IndiceControle, std::move(EntreeControle)});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Absences = *X.Table<TXiAbsenceRepas>();
  ASSERT_EQ(Absences.NombreArticles(), 1u);
  const Cardinal A = Absences.ListeNumeros().front();
  EXPECT_EQ(Absences.Lire(A).NumeroEleve, test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Paul", 42000));
  EXPECT_EQ(Absences.Lire(A).DateRepas, Lundi);
  EXPECT_EQ(Absences.Lire(A).GenreAbsenceRepas[RepasMidi], Manque);
  EXPECT_EQ(X.Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(A, GAR_AbsenceRepas).size(), 1u);
  const auto& Controles = *X.Table<TXiControleDemiPension>();
  ASSERT_EQ(Controles.NombreArticles(), 1u);
  const TypeControleDemiPension C = Controles.Lire(Controles.GetNumeroControle(Lundi));
  EXPECT_EQ(C.NombreRepasAPreparer[RepasMidi], 29u);
  EXPECT_EQ(C.NombreRepasServis[RepasMidi], 29u);
  EXPECT_TRUE(C.Verrouille[RepasSoir]);
  EXPECT_FALSE(C.Verrouille[RepasMidi]);
  EXPECT_EQ(C.NombreInscrits[RepasSoir], 25u);
  EXPECT_EQ(C.NombreRepasAPreparer[RepasSoir], 24u);
  EXPECT_EQ(C.NombreRepasServis[RepasSoir], 23u);
  test::VerifierTablesStockees<TXiAbsenceRepas, TXiControleDemiPension, TXiSuiviAbsenceRetard>(*Servie);
  Servie->Decharger();
}

// A student absence that a client makes through the published list's proxy by its wire index, on
// a whole day ahead for a half-boarder, is there once the program has served the base twice more,
// with its follow-up and the midday meal forecast it planned.
TEST_F(ProgrammeTablesStockees, AbsenceEleveAvecSuiviEtPrevisionRepasGardeeApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  TDateTime Jour = 0;
  Cardinal Debut = 0, Fin = 0;
  const fs::path Base = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Eleve = 0, Regime = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Paul", 42000, Eleve);
    GetServiceRegimeEleve(Liste)->Creer(u"Demi-pension du midi", TypeRepasEleve{RepasMidi}, false, Regime);
    GetServiceEleve(Liste)->ModifierRegimeEleve(Eleve, Regime, false);
    // The first open day at least a week ahead, within the year.
    const TParametresGrille& Grille = *X.Parametres<TParametresGrille>();
    Jour = std::max(std::trunc(Now()), X.Parametres<TParametresAnnee>()->GetPremiereDate()) + 7;
    while (!Grille.EstJourOuvre(Jour)) Jour += 1;
    ASSERT_LE(Jour, X.Parametres<TParametresAnnee>()->GetDerniereDate());
    Debut = Cardinal(X.Requetes<TRequetesPlaces>()->PremierePlaceDeDate(Jour));
    Fin = Debut + Cardinal(Grille.PlacesParJour()) - 1;
    TypeAbsenceEleve A;
    X.Table<TXiAbsenceEleve>()->InitialiserContenu(A);
    A.NumeroEleve = Eleve;
    A.PlaceDebut = Debut;
    A.PlaceFin = Fin;
    auto [Indice, Entree] = essai::EntreeOperation(*Liste, IServiceAbsenceEleve::IID, "Creer",
                                                   {essai::V("AAbsenceEleve", A), essai::V("AAffecterStatutMotif", true)});
    Appels.push_back({IServiceAbsenceEleve::IID, Indice, std::move(Entree)});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Eleve = test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Paul", 42000);
  const auto& Absences = *X.Table<TXiAbsenceEleve>();
  ASSERT_EQ(Absences.NombreArticles(), 1u);
  const Cardinal A = Absences.ListeNumeros().front();
  EXPECT_EQ(Absences.Lire(A).NumeroEleve, Eleve);
  EXPECT_EQ(Absences.Lire(A).PlaceDebut, Debut);
  EXPECT_EQ(Absences.Lire(A).PlaceFin, Fin);
  EXPECT_EQ(X.Table<TXiSuiviAbsenceRetard>()->GetListeSuivisDElement(A, GAR_Absence).size(), 1u);
  const auto& Repas = *X.Table<TXiAbsenceRepas>();
  const Cardinal Prevision = Repas.GetNumeroAbsenceRepas(Eleve, Jour);
  ASSERT_NE(Prevision, 0u);
  EXPECT_TRUE(Repas.Lire(Prevision).GenreAbsenceRepas[RepasMidi].Contient(EAR_Prevue));
  test::VerifierTablesStockees<TXiAbsenceEleve, TXiSuiviAbsenceRetard, TXiAbsenceRepas>(*Servie);
  Servie->Decharger();
}

// A page's statistic and a student's connection days recorded through the published list's
// proxies by their wire indexes, then the page's count of accesses replaced, are there once the
// program has served the base twice more.
TEST_F(ProgrammeTablesStockees, StatistiquesInternetParLesProxiesGardeesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const TDateTime Lundi = EncodeDate(2026, 12, 14);
  TypeTableauFixeDeDomaineJour Jours{};
  Jours.AjouterJour(12, 14);
  const fs::path Base = BaseCreeeParLaCommande([&Appels, Lundi, Jours](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Eleve = 0, Page = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Paul", 42000, Eleve);
    GetServiceStatsPageInternet(Liste)->Creer(Onglet_Releve, Espace_Eleve, Lundi, 5, 9, 0, Page);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceStatsUtilisateurInternet::IID, "Creer",
          {essai::V("AEspace", Espace_Eleve), essai::V("ANumeroArticleEspace", Eleve), essai::V("AConnexion", Jours)});
    Appel(IServiceStatsPageInternet::IID, "ModifierNombreDAcces",
          {essai::V("ANumeroStatsPageInternet", Page), essai::V("ANombreDAcces", Cardinal(7))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Pages = *X.Table<TXiStatsPageInternet>();
  ASSERT_EQ(Pages.NombreArticles(), 1u);
  const TypeStatsPageInternet P = Pages.Lire(Pages.ListeNumeros().front());
  EXPECT_EQ(P.Date, Lundi);
  EXPECT_EQ(P.NombreDAcces, 7u);
  EXPECT_EQ(P.NombreDeVisualisation, 9u);
  const auto& Utilisateurs = *X.Table<TXiStatsUtilisateurInternet>();
  ASSERT_EQ(Utilisateurs.NombreArticles(), 1u);
  const TypeStatsUtilisateurInternet U = Utilisateurs.Lire(Utilisateurs.ListeNumeros().front());
  EXPECT_EQ(U.Espace, Espace_Eleve);
  EXPECT_EQ(U.NumeroUtilisateur, test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Paul", 42000));
  EXPECT_EQ(U.Connexion, Jours);
  test::VerifierTablesStockees<TXiStatsPageInternet, TXiStatsUtilisateurInternet>(*Servie);
  Servie->Decharger();
}

// A punishment with its execution tied to a postponement and a punishment nature made through the
// published list's services, the execution marked served and a sanction nature made through the
// proxies by their wire indexes: all there once the program has served the base twice more.
TEST_F(ProgrammeTablesStockees, PunitionExecutionReportEtNaturesParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const TDateTime Faite = EncodeDate(2026, 12, 15);
  const fs::path Base = BaseCreeeParLaCommande([&Appels, Faite](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Eleve = 0, Nature = 0, Punition = 0, Report = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Paul", 42000, Eleve);
    GetServiceNaturePunition(Liste)->Creer(u"Retenue du mercredi", GP_Retenues, Nature);
    TypePunition P;
    X.Table<TXiPunition>()->InitialiserContenu(P);
    P.NumeroEleve = Eleve;
    P.NumeroNaturePunition = Nature;
    P.Circonstance = u"Insolence";
    GetServicePunition(Liste)->CreerSurModele(P, false, 0, Punition);
    GetServiceReportPunition(Liste)->Creer(EncodeDate(2026, 12, 16), Report);
    const Cardinal Execution = X.Table<TXiProgrammationPunition>()->GetListeProgrammationsDePunition(Punition).front();
    GetServiceProgrammationPunition(Liste)->ModifierReportPunition(Execution, Report);
    auto [Indice, Entree] = essai::EntreeOperation(*Liste, IServiceProgrammationPunition::IID, "ModifierDateRealisation",
                                                   {essai::V("ANumeroProgrammationPunition", Execution),
                                                    essai::V("ADateRealisation", Faite)});
    Appels.push_back({IServiceProgrammationPunition::IID, Indice, std::move(Entree)});
    auto [IndiceNature, EntreeNature] = essai::EntreeOperation(
        *Liste, IServiceNatureSanction::IID, "Creer",
        {essai::V("ALibelle", String(u"Rappel à l'ordre")), essai::V("AGenre", GS_Avertissement)});
    Appels.push_back({IServiceNatureSanction::IID, IndiceNature, std::move(EntreeNature)});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Punitions = *X.Table<TXiPunition>();
  ASSERT_EQ(Punitions.NombreArticles(), 1u);
  const Cardinal N = Punitions.ListeNumeros().front();
  const TypePunition P = Punitions.Lire(N);
  EXPECT_EQ(P.NumeroEleve, test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Paul", 42000));
  EXPECT_EQ(P.Circonstance, u"Insolence");
  EXPECT_EQ(X.Table<TXiNaturePunition>()->Lire(P.NumeroNaturePunition).Libelle, u"Retenue du mercredi");
  const TCardinalDynArray Executions = X.Table<TXiProgrammationPunition>()->GetListeProgrammationsDePunition(N);
  ASSERT_EQ(Executions.size(), 1u);
  const TypeProgrammationPunition E = X.Table<TXiProgrammationPunition>()->Lire(Executions.front());
  EXPECT_EQ(E.DateRealisation, Faite);
  EXPECT_EQ(E.Etat, EP_Effectuee);
  ASSERT_NE(E.NumeroReportPunition, 0u);
  EXPECT_EQ(X.Table<TXiReportPunition>()->Lire(E.NumeroReportPunition).DateReport, EncodeDate(2026, 12, 16));
  const auto& Natures = *X.Table<TXiNatureSanction>();
  bool Trouvee = false;
  for (const Cardinal S : Natures.ListeNumeros())
    Trouvee = Trouvee || (Natures.Lire(S).Libelle == u"Rappel à l'ordre" && Natures.Lire(S).GenreSanction == GS_Avertissement);
  EXPECT_TRUE(Trouvee);
  test::VerifierTablesStockees<TXiPunition, TXiProgrammationPunition, TXiReportPunition, TXiNaturePunition,
                               TXiNatureSanction>(*Servie);
  Servie->Decharger();
}

// An orientation's level and school links, a nature, a pupil's wishes carried over onto the
// next stage, a statistics model, a teacher-edition record and a sub-family made through the
// published list's proxies by their wire indexes are there once the program has served the base
// twice more, their tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, OrientationEtSesListesParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    // What the calls below name, made here through the services.
    Cardinal Orientation = 0, Etablissement = 0, Eleve = 0, Professeur = 0, Famille = 0, Voeu = 0;
    GetServiceOrientation(Liste)->Creer(u"BAC PRO CUISINE", CycleLong, Orientation);
    GetServiceEtablissement(Liste)->Creer(u"Lycée hôtelier", u"", {}, Etablissement);
    GetServiceEleve(Liste)->Creer(u"ORIENTE", u"Paul", 40000, Eleve);
    GetServiceProfesseur(Liste)->Creer(u"DASTREL", u"Ana", Professeur);
    GetServiceFamille(Liste)->Creer(u"Options", {FAM_Eleve}, Famille);
    GetServiceOrientationEleve(Liste)->Creer(Eleve, CO_DemandeFamilleT2, 1, OSO_Veltrac, Voeu);
    TypeOrientationEleve V = X.Table<TXiOrientationEleve>()->Lire(Voeu);
    V.NumeroOrientation = Orientation;
    V.Commentaire = u"Premier voeu";
    GetServiceOrientationEleve(Liste)->Modifier(Voeu, V);
    const Cardinal Niveau = CreerArticleVide(X.Table<TXiNiveau>(), [](TypeNiveau& N) { N.Libelle = u"SECONDE PRO"; });
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceNature::IID, "Creer", {essai::V("ALibelle", String(u"Passerelle"))});
    Appel(IServiceRelationOrientationNiveau::IID, "Creer",
          {essai::V("ANumeroOrientation", Orientation), essai::V("ANumeroNiveau", Niveau)});
    Appel(IServiceRelationOrientationEtablissement::IID, "Creer",
          {essai::V("ANumeroOrientation", Orientation), essai::V("ANumeroEtablissement", Etablissement)});
    Appel(IServiceOrientationEleve::IID, "ReporterOrientationTableauElevesDeType1VersType2",
          {essai::V("ATableauEleves", TCardinalDynArray{Eleve}), essai::V("AType1", CO_DemandeFamilleT2),
           essai::V("AType2", CO_DemandeFamilleT3), essai::V("AOption", OOT_AnnulerSiErreur)});
    Appel(IServiceModeleOrientation::IID, "Creer", {essai::V("ALibelle", String(u"Par sexe"))});
    Appel(IServiceBasesProfesseurs::IID, "CreerInfosBaseProf",
          {essai::V("ANumeroProfesseur", Professeur), essai::V("ANoGeneration", Cardinal(2)),
           essai::V("AVecteur", VBP_Email), essai::V("AGenreAction", ExportBaseProfesseur),
           essai::V("ANbNotes", Cardinal(120)), essai::V("ANomExecuteur", String(u"Secrétariat"))});
    Appel(IServiceSousFamille::IID, "Creer", {essai::V("ANom", String(u"Latin")), essai::V("ANumeroFamille", Famille)});
  });
  ASSERT_EQ(Appels.size(), 7u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Orientation = X.Table<TXiOrientation>()->GetNumeroParLibelle(u"BAC PRO CUISINE");
  ASSERT_NE(Orientation, 0u);
  EXPECT_EQ(X.Table<TXiRelationOrientationNiveau>()->GetListeNumerosParOrientation(Orientation).size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationOrientationEtablissement>()->NumerosRelationsDOrientation(Orientation).size(), 1u);
  const Cardinal Passerelle = X.Table<TXiNature>()->GetNumeroParLibelle(u"Passerelle");
  ASSERT_NE(Passerelle, 0u);
  EXPECT_EQ(X.Table<TXiNature>()->Lire(Passerelle).OrigineCreation, OCNO_Utilisateur);
  const auto& Voeux = *X.Table<TXiOrientationEleve>();
  Cardinal Reporte = 0;
  for (const Cardinal N : Voeux.OrientationsDOrientation(Orientation))
    if (Voeux.Lire(N).GenreOrientation == CO_DemandeFamilleT3) Reporte = N;
  ASSERT_NE(Reporte, 0u);
  EXPECT_EQ(Voeux.Lire(Reporte).Ordre, 1u);
  EXPECT_EQ(Voeux.Lire(Reporte).Commentaire, u"Premier voeu");
  EXPECT_EQ(Voeux.OrientationsDOrientation(Orientation).size(), 2u);
  const auto& Modeles = *X.Table<TXiModeleOrientation>();
  Cardinal ParSexe = 0;
  for (const Cardinal N : Modeles.ListeNumeros())
    if (Modeles.Lire(N).Libelle == u"Par sexe") ParSexe = N;
  ASSERT_NE(ParSexe, 0u);
  EXPECT_EQ(Modeles.Lire(ParSexe).OrigineCreation, OCMO_Utilisateur);
  const auto& Bases = *X.Table<TXiBasesProfesseurs>();
  ASSERT_EQ(Bases.NombreArticles(), 1u);
  const TypeBasesProfesseurs B = Bases.Lire(Bases.ListeNumeros().front());
  EXPECT_EQ(B.NoGeneration, 2u);
  EXPECT_EQ(B.InfosRecuperees[ExportBaseProfesseur].NbNotes, 120u);
  EXPECT_EQ(B.InfosRecuperees[ExportBaseProfesseur].NomExecuteur, u"Secrétariat");
  EXPECT_EQ(X.Table<TXiSousFamille>()->NombreArticles(), 1u);
  test::VerifierTablesStockees<TXiOrientation, TXiRelationOrientationNiveau, TXiRelationOrientationEtablissement, TXiNature,
                               TXiOrientationEleve, TXiModeleOrientation, TXiBasesProfesseurs, TXiSousFamille>(*Servie);
  Servie->Decharger();
}


// The three kinds of reasons made through the proxies by their wire indexes (a resource reason on
// a model, a lateness reason then made a dispensation): there once the program has served the
// base twice more.
TEST_F(ProgrammeTablesStockees, MotifsParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  TypeMotifAbsenceRessource Sortie = TXiMotifAbsenceRessource::GetArticlePreExistant(OCMAR_Utilisateur);
  Sortie.Libelle = u"Sortie au musée";
  Sortie.CouleurMotif = 0x123456;
  Sortie.StatutMotif[TypeGenreRessource::Professeur] = Accompagnateur;
  Sortie.StatutDEP = depSystemeEducatif;
  const fs::path Base = BaseCreeeParLaCommande([&Appels, Sortie](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Retard = 0;
    GetServiceMotifRetard(Liste)->Creer(u"Bus en retard", Retard);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceMotifAbsenceEleve::IID, "Creer", {essai::V("ALibelle", String(u"Rendez-vous médical"))});
    Appel(IServiceMotifAbsenceRessource::IID, "CreerSurModele", {essai::V("AMotifAbsence", Sortie)});
    Appel(IServiceMotifRetard::IID, "ModifierDispense",
          {essai::V("ANumeroMotifRetard", Retard), essai::V("ADispense", Boolean(true))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto DeLibelle = [](const auto& ATable, const String& ALibelle) {
    for (const Cardinal N : ATable.ListeNumeros())
      if (ATable.Lire(N).Libelle == ALibelle) return N;
    return Cardinal(0);
  };
  const auto& Eleves = *X.Table<TXiMotifAbsenceEleve>();
  EXPECT_NE(DeLibelle(Eleves, u"Rendez-vous médical"), 0u);
  const auto& Ressources = *X.Table<TXiMotifAbsenceRessource>();
  const Cardinal R = DeLibelle(Ressources, u"Sortie au musée");
  ASSERT_NE(R, 0u);
  const TypeMotifAbsenceRessource Lu = Ressources.Lire(R);
  EXPECT_EQ(Lu.CouleurMotif, 0x123456);
  EXPECT_TRUE(Lu.StatutMotif == Sortie.StatutMotif);
  EXPECT_EQ(Lu.StatutDEP, depSystemeEducatif);
  const auto& Retards = *X.Table<TXiMotifRetard>();
  const Cardinal L = DeLibelle(Retards, u"Bus en retard");
  ASSERT_NE(L, 0u);
  EXPECT_TRUE(Retards.Lire(L).Dispense);
  test::VerifierTablesStockees<TXiMotifAbsenceEleve, TXiMotifAbsenceRessource, TXiMotifRetard>(*Servie);
  Servie->Decharger();
}


// A trade, a professional domain, a company function and a business sector made through the
// proxies by their wire indexes, the trade then renamed: all there once the program has served
// the base twice more, their tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, ListesDesEntreprisesParLesProxiesGardeesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Metier = 0;
    GetServiceMetier(Liste)->Creer(u"Boulanger", Metier);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceMetier::IID, "Creer", {essai::V("ALibelle", String(u"Pâtissier"))});
    Appel(IServiceMetier::IID, "ModifierLibelle",
          {essai::V("ANumeroMetier", Metier), essai::V("ALibelle", String(u"Boulangère"))});
    Appel(IServiceDomaineProfessionnel::IID, "Creer", {essai::V("ALibelle", String(u"Commerce"))});
    Appel(IServiceFonctionEntreprise::IID, "Creer", {essai::V("ANom", String(u"Gérant"))});
    Appel(IServiceSecteurDActivite::IID, "Creer", {essai::V("ALibelle", String(u"Bâtiment"))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto Libelles = [](const auto& ATable, auto AChamp) {
    std::vector<String> R;
    for (const Cardinal N : ATable.ListeNumeros()) R.push_back(ATable.Lire(N).*AChamp);
    return R;
  };
  EXPECT_EQ(Libelles(*X.Table<TXiMetier>(), &TypeMetier::Libelle), (std::vector<String>{u"Boulangère", u"Pâtissier"}));
  EXPECT_EQ(Libelles(*X.Table<TXiDomaineProfessionnel>(), &TypeDomaineProfessionnel::Libelle),
            (std::vector<String>{u"Commerce"}));
  EXPECT_EQ(Libelles(*X.Table<TXiFonctionEntreprise>(), &TypeFonctionEntreprise::Nom), (std::vector<String>{u"Gérant"}));
  // The sector among the five built-in ones, of the user's origin.
  const auto& Secteurs = *X.Table<TXiSecteurDActivite>();
  bool Trouve = false;
  for (const Cardinal N : Secteurs.ListeNumeros()) {
    const TypeSecteurDActivite S = Secteurs.Lire(N);
    Trouve = Trouve || (S.Libelle == u"Bâtiment" && S.OrigineCreation == OCSDA_Utilisateur);
  }
  EXPECT_TRUE(Trouve);
  test::VerifierTablesStockees<TXiMetier, TXiDomaineProfessionnel, TXiFonctionEntreprise, TXiSecteurDActivite>(*Servie);
  Servie->Decharger();
}

// A guardian created through the proxies by wire index, another one linked to a student and
// given a mobile number the same way: all there once the program has served the base twice more,
// the guardians' tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, ResponsablesParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Eleve = 0, Parent = 0;
    GetServiceEleve(Liste)->Creer(u"Lambert", u"Zoé", 42000, Eleve);
    GetServiceResponsable(Liste)->Creer(u"Lambert", u"Marc", u"8 rue Verte", 0, Parent);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceResponsable::IID, "Creer",
          {essai::V("ANom", String(u"Fabre")), essai::V("APrenoms", String(u"Inès")),
           essai::V("AAdresse1", String(u"2 allée des Pins"))});
    Appel(IServiceRelationEleveResponsable::IID, "Creer",
          {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroResponsable", Parent), essai::V("AResponsableLegal", Cardinal(1))});
    Appel(IServiceResponsable::IID, "ModifierTelephonePortable",
          {essai::V("ANumeroResponsable", Parent), essai::V("ATelephonePortable", String(u"0611223344"))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Responsables = *X.Table<TXiResponsable>();
  const auto& Adresses = *X.Table<TXiCoordonnees>();
  Cardinal Fabre = 0, Lambert = 0;
  for (const Cardinal N : Responsables.ListeNumeros()) {
    if (Responsables.Lire(N).Nom == u"Fabre") Fabre = N;
    if (Responsables.Lire(N).Nom == u"Lambert") Lambert = N;
  }
  ASSERT_NE(Fabre, 0u);
  ASSERT_NE(Lambert, 0u);
  const TypeResponsable F = Responsables.Lire(Fabre);
  EXPECT_EQ(Adresses.Lire(F.NumeroCoordonnees).Adresse1, u"2 allée des Pins");
  EXPECT_NE(F.NumeroAuthentifiant, 0u);
  EXPECT_NE(F.NumeroAuthentifiantENT, 0u);
  EXPECT_EQ(Adresses.Lire(Responsables.Lire(Lambert).NumeroCoordonnees).TelephonePortable.Numero, u"0611223344");
  const auto& Liens = *X.Table<TXiRelationEleveResponsable>();
  ASSERT_EQ(Liens.GetListeRelationsDeResponsable(Lambert).size(), 1u);
  EXPECT_EQ(Liens.Lire(Liens.GetListeRelationsDeResponsable(Lambert).front()).ResponsableLegal, 1u);
  test::VerifierTablesStockees<TXiResponsable, TXiRelationEleveResponsable, TXiCoordonnees>(*Servie);
  Servie->Decharger();
}

// A meeting session and a meeting of a student with his teacher made through the served base's
// services, then by the proxies' wire indexes the meeting's subject, its guardian and its length:
// all there once the program has served the base twice more, the tables bound to their stored
// layouts.
TEST_F(ProgrammeTablesStockees, RencontreEtSaSessionParLesProxiesGardeesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Professeur = 0, Eleve = 0, Responsable = 0, Session = 0, Rencontre = 0;
    GetServiceProfesseur(Liste)->Creer(u"Martin", u"Paul", Professeur);
    GetServiceEleve(Liste)->Creer(u"Roux", u"Inès", 42000, Eleve);
    GetServiceResponsable(Liste)->Creer(u"Roux", u"Marc", u"", 0, Responsable);
    TypeMatiere M;
    X.Table<TXiMatiere>()->InitialiserContenu(M);
    M.Code = M.Libelle = u"HISTOIRE";
    const Cardinal Matiere = X.Table<TXiMatiere>()->Creer(M);
    GetServiceSessionRencontre(Liste)->Creer(u"Rencontres de décembre", 46370, 1020, 120, 5,
                                             X.Table<TXiPeriodeCalendrier>()->NumeroPeriodeAnneeComplete(), true,
                                             GCMR_Toutes, Session);
    GetServiceRencontre(Liste)->Creer(Session, Eleve, Professeur, Rencontre);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceRelationRencontreMatiere::IID, "Creer",
          {essai::V("ANumeroRencontre", Rencontre), essai::V("ANumeroMatiere", Matiere)});
    Appel(IServiceRelationRencontreResponsable::IID, "Creer",
          {essai::V("ANumeroRencontre", Rencontre), essai::V("ANumeroResponsable", Responsable)});
    Appel(IServiceRencontre::IID, "ModifierDuree", {essai::V("ANumeroRencontre", Rencontre), essai::V("ADuree", Cardinal(15))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TCardinalDynArray Sessions = X.Table<TXiSessionRencontre>()->ListeNumeros();
  ASSERT_EQ(Sessions.size(), 1u);
  const TypeSessionRencontre S = X.Table<TXiSessionRencontre>()->Lire(Sessions[0]);
  EXPECT_EQ(S.Libelle, u"Rencontres de décembre");
  EXPECT_TRUE(S.DoublerDureeRencontreParDefaut);
  EXPECT_EQ(S.ChoixMatiereRencontre, GCMR_Toutes);
  const TCardinalDynArray Rencontres = X.Table<TXiRencontre>()->GetListeRencontresDeSession(Sessions[0]);
  ASSERT_EQ(Rencontres.size(), 1u);
  const TypeRencontre R = X.Table<TXiRencontre>()->Lire(Rencontres[0]);
  EXPECT_EQ(R.Duree, 15u);
  EXPECT_EQ(R.Place, cPlaceRencontreAucune);
  const TCardinalDynArray Matieres = X.Table<TXiRelationRencontreMatiere>()->GetListeMatieresOfficiellesDeRencontre(Rencontres[0]);
  ASSERT_EQ(Matieres.size(), 1u);
  EXPECT_EQ(X.Table<TXiMatiere>()->Lire(Matieres[0]).Code, u"HISTOIRE");
  const TCardinalDynArray Responsables = X.Table<TXiRelationRencontreResponsable>()->GetListeResponsablesDeRencontre(Rencontres[0]);
  ASSERT_EQ(Responsables.size(), 1u);
  EXPECT_EQ(X.Table<TXiResponsable>()->Lire(Responsables[0]).Nom, u"Roux");
  test::VerifierTablesStockees<TXiSessionRencontre, TXiRencontre, TXiRelationRencontreMatiere,
                               TXiRelationRencontreResponsable>(*Servie);
  Servie->Decharger();
}

// An internship session with its date range and its class, a subject and an offer of the default
// kind made through the proxies by their wire indexes (the class, the company and the session
// made beforehand): all there once the program has served the base twice more, their tables bound
// to their stored layouts.
TEST_F(ProgrammeTablesStockees, SessionEtOffreDeStageParLesProxiesGardeesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Classe = 0, Session = 0, Sujet = 0;
    GetServiceClasse(Liste)->Creer(u"3A", false, Classe);
    GetServiceSessionDeStage(Liste)->Creer(u"Printemps", Session);
    GetServiceSujetDeStage(Liste)->Creer(u"Vente", Sujet);
    TypeEntreprise E;
    X.Table<TXiEntreprise>()->InitialiserContenu(E);
    E.RaisonSociale = u"Lenoir";
    const Cardinal Entreprise = X.Table<TXiEntreprise>()->Creer(E);
    const Cardinal Type = X.Table<TXiTypeDeStage>()->NumeroTypeParDefaut();
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceSessionDeStage::IID, "ModifierDates",
          {essai::V("ANumeroSessionDeStage", Session), essai::V("ADates", TIntervalDatetimeDynArray{{46500, 46510}})});
    Appel(IServiceRelationSessionDeStageRessource::IID, "Creer",
          {essai::V("ANumeroSessionDeStage", Session), essai::V("AGenreRessource", TypeGenreRessource::Classe),
           essai::V("ANumeroRessource", Classe)});
    Appel(IServiceSujetDeStage::IID, "Creer", {essai::V("ALibelle", String(u"Accueil"))});
    Appel(IServiceOffreDeStage::IID, "Creer",
          {essai::V("ANumeroEntreprise", Entreprise), essai::V("ANumeroTypeDeStage", Type),
           essai::V("ANumeroSujetDeStage", Sujet)});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Sessions = *X.Table<TXiSessionDeStage>();
  ASSERT_EQ(Sessions.NombreArticles(), 1u);
  const Cardinal Session = Sessions.ListeNumeros()[0];
  EXPECT_EQ(Sessions.Lire(Session).Libelle, u"Printemps");
  EXPECT_EQ(Sessions.Lire(Session).NumeroTypeDeStage, X.Table<TXiTypeDeStage>()->NumeroTypeParDefaut());
  const auto& Dates = *X.Table<TXiDatesSession>();
  ASSERT_EQ(Dates.GetListeDatesDeSession(Session).size(), 1u);
  const TypeDatesSession D = Dates.Lire(Dates.GetListeDatesDeSession(Session)[0]);
  EXPECT_EQ(std::make_pair(D.DateDebut, D.DateFin), std::make_pair(46500.0, 46510.0));
  const auto& Liens = *X.Table<TXiRelationSessionDeStageRessource>();
  ASSERT_EQ(Liens.NombreArticles(), 1u);
  const TypeRelationSessionDeStageRessource L = Liens.Lire(Liens.ListeNumeros()[0]);
  EXPECT_EQ(L.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(X.Table<TXiClasse>()->Lire(L.NumeroRessource).Nom, u"3A");
  EXPECT_EQ(X.Table<TXiSujetDeStage>()->NombreArticles(), 2u);
  const auto& Offres = *X.Table<TXiOffreDeStage>();
  ASSERT_EQ(Offres.NombreArticles(), 1u);
  const TypeOffreDeStage O = Offres.Lire(Offres.ListeNumeros()[0]);
  EXPECT_EQ(O.Nombre, 1);
  EXPECT_EQ(X.Table<TXiSujetDeStage>()->Lire(O.NumeroSujetDeStage).Libelle, u"Vente");
  EXPECT_EQ(X.Table<TXiEntreprise>()->Lire(O.NumeroEntreprise).RaisonSociale, u"Lenoir");
  test::VerifierTablesStockees<TXiSessionDeStage, TXiDatesSession, TXiRelationSessionDeStageRessource, TXiSujetDeStage,
                               TXiOffreDeStage>(*Servie);
  Servie->Decharger();
}

// A class outing (6A, a Monday) on a base made by the administration command: over the network by
// the published list's wire indexes, client A adds another class's outing and gives the first one
// two accompanying teachers, client B hearing of each; the outings, the teachers' absences and
// their links are there once the program has served the base twice more, both tables bound to
// their stored layouts.
TEST_F(ProgrammeTablesStockees, SortieEtSesAccompagnateursGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Un = 0, Deux = 0, Classe = 0, Autre = 0, Motif = 0;
    GetServiceProfesseur(Liste)->Creer(u"Lumière", u"Louis", Un);
    GetServiceProfesseur(Liste)->Creer(u"Lumière", u"Auguste", Deux);
    GetServiceClasse(Liste)->Creer(u"6A", false, Classe);
    GetServiceClasse(Liste)->Creer(u"6B", false, Autre);
    TypeTableauStatutsMotifs Statuts{};
    Statuts[TypeGenreRessource::Professeur] = Accompagnateur;
    GetServiceMotifAbsenceRessource(Liste)->Creer(0, Statuts, u"Sortie", Motif);
    TypeAbsenceRessource A;
    X.Table<TXiAbsenceRessource>()->InitialiserContenu(A);
    A.GenreRessource = TypeGenreRessource::Classe;
    A.NumeroRessource = Classe;
    A.NumeroMotif = Motif;
    A.PlaceDebut = 700;
    A.PlaceFin = 719;
    Cardinal Sortie = 0;
    GetServiceAbsenceRessource(Liste)->CreerSurModele(A, Sortie);
    ASSERT_NE(Sortie, 0u);
    A.NumeroRessource = Autre;
    A.PlaceFin = 709;
    const auto Appel = [&](const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, IServiceAbsenceRessource::IID, AOperation, AValeurs);
      Appels.push_back({IServiceAbsenceRessource::IID, Indice, std::move(Entree)});
    };
    Appel("Ajouter", {essai::V("AAbsence", A)});
    Appel("AffecterAccompagnateursANumero", {essai::V("ANumeroAbsenceRessource", Sortie),
                                             essai::V("AAccompagnateurs", TCardinalDynArray{Un, Deux}),
                                             essai::V("ASuppressionTotaleAnciensAccompagnateurs", Boolean(true))});
  });
  ASSERT_EQ(Appels.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Absences = *X.Table<TXiAbsenceRessource>();
  const auto& Liens = *X.Table<TXiRelationAbsenceRessourceProf>();
  const auto SortieDe = [&](const String& ANom) {
    Cardinal Classe = 0;
    for (const Cardinal N : X.Table<TXiClasse>()->ListeNumeros())
      if (X.Table<TXiClasse>()->Lire(N).Nom == ANom) Classe = N;
    const TCardinalDynArray L = Absences.GetListeAbsencesDeRessource(Classe, TypeGenreRessource::Classe);
    return L.size() == 1 ? L[0] : Cardinal(0);
  };
  const Cardinal Sortie = SortieDe(u"6A");
  ASSERT_NE(Sortie, 0u);
  ASSERT_NE(SortieDe(u"6B"), 0u);
  EXPECT_EQ(Absences.Lire(SortieDe(u"6B")).PlaceFin, 709u);
  for (const String Prenom : {u"Louis", u"Auguste"}) {
    const Cardinal Prof = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Lumière", Prenom);
    SCOPED_TRACE(Prof);
    const TCardinalDynArray L = Absences.GetListeAbsencesDeRessource(Prof, TypeGenreRessource::Professeur);
    ASSERT_EQ(L.size(), 1u);
    EXPECT_EQ(Absences.Lire(L[0]).PlaceDebut, 700u);
    EXPECT_EQ(Absences.Lire(L[0]).PlaceFin, 719u);
    EXPECT_EQ(Absences.Lire(L[0]).NumeroMotif, Absences.Lire(Sortie).NumeroMotif);
    EXPECT_NE(Liens.GetNumeroRelation(Sortie, Prof), 0u);
  }
  test::VerifierTablesStockees<TXiAbsenceRessource, TXiRelationAbsenceRessourceProf>(*Servie);
  Servie->Decharger();
}

// An internship made by its service, then given two date ranges, a tutor link, a teacher link and
// a follow-up entry through the proxies by their wire indexes: all there once the program has
// served the base twice more, the links at rank 1, their tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, StageDatesLiensEtSuiviParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const TIntervalDatetimeDynArray Dates = {{46300, 46304}, {46320.25, 46322}};
  const fs::path Base = BaseCreeeParLaCommande([&Appels, &Dates](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    test::AjouterClasseEtEleve(X);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    Cardinal Prof = 0;
    GetServiceProfesseur(Liste)->Creer(u"Curie", u"Marie", Prof);
    const auto [NE, Maitre, Sujet, Session] = EntrepriseMaitreSujetEtSession(X);
    Cardinal Stage = 0;
    GetServiceStage(Liste)->Creer(Session, Eleve, NE, Sujet, Stage);
    const Cardinal Objet = X.Table<TXiObjetDossier>()->ListeNumeros().front();
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceStage::IID, "ModifierDates", {essai::V("ANumeroStage", Stage), essai::V("ADates", Dates)});
    Appel(IServiceRelationStageMaitreDeStage::IID, "Creer",
          {essai::V("ANumeroStage", Stage), essai::V("ANumeroMaitreDeStage", Maitre)});
    Appel(IServiceRelationStageProfesseur::IID, "Creer",
          {essai::V("ANumeroStage", Stage), essai::V("ANumeroProfesseur", Prof)});
    Appel(IServiceSuiviStage::IID, "Creer",
          {essai::V("ANumeroStage", Stage), essai::V("ANumeroObjetDossier", Objet), essai::V("ADate", TDateTime(46301))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  ASSERT_EQ(X.Table<TXiStage>()->NombreArticles(), 1);
  const Cardinal Stage = X.Table<TXiStage>()->ListeNumeros().front();
  TIntervalDatetimeDynArray Lues;
  for (const Cardinal N : X.Table<TXiDatesStage>()->GetListeNumerosParStage(Stage)) {
    const TypeDatesStage D = X.Table<TXiDatesStage>()->Lire(N);
    Lues.push_back({D.DateDebut, D.DateFin});
  }
  EXPECT_EQ(Lues, Dates);
  const TCardinalDynArray Maitres = X.Table<TXiRelationStageMaitreDeStage>()->GetListeNumerosParStage(Stage);
  ASSERT_EQ(Maitres.size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationStageMaitreDeStage>()->Lire(Maitres[0]).OrdreHierarchique, 1);
  const TCardinalDynArray Profs = X.Table<TXiRelationStageProfesseur>()->GetListeNumerosParStage(Stage);
  ASSERT_EQ(Profs.size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationStageProfesseur>()->Lire(Profs[0]).OrdreHierarchique, 1);
  const TCardinalDynArray Suivis = X.Table<TXiSuiviStage>()->GetListeNumerosParStage(Stage);
  ASSERT_EQ(Suivis.size(), 1u);
  EXPECT_EQ(X.Table<TXiSuiviStage>()->Lire(Suivis[0]).Date, 46301);
  test::VerifierTablesStockees<TXiStage, TXiDatesStage, TXiRelationStageMaitreDeStage, TXiRelationStageProfesseur,
                               TXiSuiviStage>(*Servie);
  Servie->Decharger();
}

// A homework item placed in a book by its service, then redated, linked to a pupil and the book
// given the administration's visa through the proxies by their wire indexes: all there once the program has
// served the base twice more, the date a whole day, their tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, TravailEleveEtVisaParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    test::AjouterClasseEtEleve(X);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    Cardinal Prof = 0, Cahier = 0, Travail = 0;
    GetServiceProfesseur(Liste)->Creer(u"Curie", u"Marie", Prof);
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Cours = X.Table<TXiCours>()->Creer(C);
    TypeDomaine Semaine;
    Semaine.Inclure(6);
    GetServiceCahierDeTexte(Liste)->Creer(Cours, Semaine, Cahier);
    GetServiceTravailAFaire(Liste)->CreerDeCahierDeTexte(Cahier, G2_AFaire, u"Exercice 7", 46010, Travail);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceTravailAFaire::IID, "ModifierDate",
          {essai::V("ANumeroTravailAFaire", Travail), essai::V("ADate", TDateTime(46012.5))});
    Appel(IServiceRelationTravailAFaireEleve::IID, "Creer",
          {essai::V("ANumeroEleve", Eleve), essai::V("ANumeroTravailAFaire", Travail),
           essai::V("ADateRealisation", TDateTime(46011.75))});
    Appel(IServiceVisaCahierDeTexte::IID, "Creer",
          {essai::V("ANumeroCahierDeTexte", Cahier), essai::V("AGenreIndividu", tGI_Administratif),
           essai::V("ANumeroIndividu", Cardinal(0)), essai::V("ADateVisa", TDateTime(46013.25))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TCardinalDynArray Cahiers = X.Table<TXiCahierDeTexte>()->ListeNumeros();
  ASSERT_EQ(Cahiers.size(), 1u);
  const TCardinalDynArray Travaux =
      X.Table<TXiRelationCahierDeTexteElement>()->ElementsDeCahierDeTexte(Cahiers[0], tGECDT_TravailAFaire);
  ASSERT_EQ(Travaux.size(), 1u);
  EXPECT_EQ(X.Table<TXiTravailAFaire>()->Lire(Travaux[0]).Date, 46012.0);
  const TCardinalDynArray Liens = X.Table<TXiRelationTravailAFaireEleve>()->GetListeRelationsDeTravailAFaire(Travaux[0]);
  ASSERT_EQ(Liens.size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationTravailAFaireEleve>()->Lire(Liens[0]).DateRealisation, 46011.75);
  const TCardinalDynArray Visas = X.Table<TXiVisaCahierDeTexte>()->NumerosVisasDeCahierDeTexte(Cahiers[0]);
  ASSERT_EQ(Visas.size(), 1u);
  const TypeVisaCahierDeTexte V = X.Table<TXiVisaCahierDeTexte>()->Lire(Visas[0]);
  EXPECT_EQ(V.GenreIndividu, tGI_Administratif);
  EXPECT_EQ(V.DateVisa, 46013.25);
  test::VerifierTablesStockees<TXiTravailAFaire, TXiRelationTravailAFaireEleve, TXiVisaCahierDeTexte>(*Servie);
  Servie->Decharger();
}

// A family situation and a town made by a client through the proxies by their wire indexes,
// then renamed: both there once the program has served the base twice more, their tables bound to
// their stored layouts.
TEST_F(ProgrammeTablesStockees, SituationEtVilleParLesProxiesGardeesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Situation = 0, Ville = 0;
    GetServiceSituation(Liste)->Creer(u"Marié", u"M", Situation);
    GetServiceVille(Liste)->Creer(u"Privas", 0, Ville);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceSituation::IID, "Creer",
          {essai::V("ALibelleLong", String(u"Pacsé")), essai::V("ALibelleCourt", String(u"P"))});
    Appel(IServiceSituation::IID, "ModifierCodeSconet",
          {essai::V("ANumeroSituation", Situation), essai::V("ACodeSconet", String(u"2"))});
    Appel(IServiceVille::IID, "Creer", {essai::V("ALibelle", String(u"Aubenas"))});
    Appel(IServiceVille::IID, "ModifierCodeCommuneInsee",
          {essai::V("ANumeroVille", Ville), essai::V("ACodeCommuneInsee", String(u"07186"))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TXiSituation& Situations = *X.Table<TXiSituation>();
  const Cardinal Marie = Situations.GetNumeroParLibelleLong(u"Marié"), Pacse = Situations.GetNumeroParLibelleLong(u"Pacsé");
  ASSERT_NE(Marie, 0u);
  ASSERT_NE(Pacse, 0u);
  EXPECT_EQ(Situations.Lire(Marie).CodeSconet, u"2");
  EXPECT_EQ(Situations.Lire(Pacse).LibelleCourt, u"P");
  const TXiVille& Villes = *X.Table<TXiVille>();
  std::vector<std::pair<String, String>> Lues;
  for (const Cardinal N : Villes.ListeNumeros()) Lues.emplace_back(Villes.Lire(N).Libelle, Villes.Lire(N).CodeCommuneInsee);
  EXPECT_EQ(Lues, (std::vector<std::pair<String, String>>{{u"Privas", u"07186"}, {u"Aubenas", u""}}));
  test::VerifierTablesStockees<TXiSituation, TXiVille>(*Servie);
  Servie->Decharger();
}

// A text-message template and a message sent to a teacher about a student with another template,
// both made through the proxies by their wire indexes: there once the program has served the base
// twice more, their tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, ModeleSMSEtEnvoiParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Eleve = 0, Professeur = 0, Modele = 0;
    GetServiceEleve(Liste)->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), Eleve);
    GetServiceProfesseur(Liste)->Creer(u"Curie", u"Marie", Professeur);
    GetServiceSMSType(Liste)->Creer(OCSMST_Utilisateur, GIM_Professeur, CM_Divers, u"Rappel", u"Conseil demain",
                                    TypeProduitsMessage{PQV_VELTRAC}, {}, Modele);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceSMSType::IID, "Creer",
          {essai::V("AOrigineCreation", OCSMST_Utilisateur), essai::V("AGenreDestinataire", GIM_Responsable),
           essai::V("ACategorie", CM_Retard), essai::V("ALibelle", String(u"Retard du jour")),
           essai::V("ATexte", String(u"En retard")), essai::V("AProduitsUtilisateurs", TypeProduitsMessage{PQV_VELTRAC}),
           essai::V("AOptionsVisibilite", TypeOptionsVisibiliteMessage{OVM_Client, OVM_HTTP})});
    Appel(IServiceSMSEnvoye::IID, "Creer",
          {essai::V("AVTSMID", String(u"GW-7")), essai::V("ADateEnvoi", TDateTime(46300.5)),
           essai::V("AGenreCible", GIM_Eleve), essai::V("ANomCible", String(u"BERNARD Luc")),
           essai::V("ANumeroCible", Eleve), essai::V("AGenreDestinataire", GIM_Professeur),
           essai::V("ANumeroDestinataire", Professeur), essai::V("ATelDestinataire", String(u"0611223344")),
           essai::V("ANumeroSMSType", Modele), essai::V("ATexte", String(u"Conseil demain")),
           essai::V("AProduitEnvoyeur", PQV_VELTRAC)});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TXiSMSType& Modeles = *X.Table<TXiSMSType>();
  const Cardinal Retard = Modeles.GetNumeroParGenreCategorieEtLibelle(GIM_Responsable, CM_Retard, u"Retard du jour");
  ASSERT_NE(Retard, 0u);
  EXPECT_EQ(Modeles.Lire(Retard)._OptionsVisibilite, 0b1010u);
  EXPECT_EQ(Modeles.Lire(Retard).ProduitsUtilisateurs, TypeProduitsMessage{PQV_VELTRAC});
  const Cardinal Rappel = Modeles.GetNumeroParGenreCategorieEtLibelle(GIM_Professeur, CM_Divers, u"Rappel");
  ASSERT_NE(Rappel, 0u);
  const TXiSMSEnvoye& Envois = *X.Table<TXiSMSEnvoye>();
  ASSERT_EQ(Envois.NombreArticles(), 1);
  const TypeSMSEnvoyeCP E = Envois.Lire(Envois.ListeNumeros().front());
  EXPECT_EQ(E.VTSMID, u"GW-7");
  EXPECT_EQ(E.NumeroSMSType, Rappel);
  EXPECT_EQ(E.NomCible, u"BERNARD Luc");
  EXPECT_EQ(E.TelDestinataire, u"0611223344");
  EXPECT_EQ(E._GenreDestinataire, Integer(GIM_Professeur));
  EXPECT_NE(E.NumeroCible, 0u);
  EXPECT_NE(E.NumeroDestinataire, 0u);
  test::VerifierTablesStockees<TXiSMSType, TXiSMSEnvoye>(*Servie);
  Servie->Decharger();
}

// A print header, an e-mail template and a workspace correspondence made through the proxies by
// their wire indexes, a
// header's text line and size and a template's text changed the same way (the last two through
// the products' common interfaces): there once the program has served the base twice
// more, their tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, EnteteModeleDeMailEtCorrespondanceENTParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Entete = 0, Mail = 0;
    GetServiceEntete(Liste)->Creer(u"Courriers", Entete);
    GetServiceMailType(Liste)->Creer(OCMT_Utilisateur, CMM_Divers, u"Rappel", u"Rappel", u"Demain", {}, Mail);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceEntete::IID, "Creer", {essai::V("ALibelle", String(u"Bulletins"))});
    Appel(IServiceEntete::IID, "ModifierTexte",
          {essai::V("ANumeroEntete", Entete), essai::V("AIndex", Integer(2)), essai::V("ATexte", String(u"Collège"))});
    Appel(IServiceEnteteCP::IID, "ModifierTailleR", {essai::V("ANumeroEntete", Entete), essai::V("ATailleR", Cardinal(60))});
    Appel(IServiceMailTypeCP::IID, "ModifierTexte",
          {essai::V("ANumeroMailType", Mail), essai::V("ATexte", String(u"Après-demain"))});
    TypeLoginCrypte Login;
    Login.SetValeur(u"curie.marie");
    Appel(IServiceCorrespondanceENT::IID, "Creer",
          {essai::V("AGenreRessource", GRCE_Professeur), essai::V("AIdentVELTRAC", Login.EnHexa()),
           essai::V("AIdentENT", String(u"ENT-7"))});
    Appel(IServiceMailType::IID, "Creer",
          {essai::V("AOrigineCreation", OCMT_Utilisateur), essai::V("ACategorie", CMM_FicheAbsences),
           essai::V("ALibelle", String(u"Absence")), essai::V("AObjet", String(u"Absence du jour")),
           essai::V("ATexte", String(u"Votre enfant")), essai::V("AOptionsVisibilite", TypeOptionsVisibiliteMessage{OVM_Client})});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TXiEntete& Entetes = *X.Table<TXiEntete>();
  std::map<String, TypeEnteteCP> ParLibelle;
  for (const Cardinal N : Entetes.ListeNumeros()) ParLibelle[Entetes.Lire(N).Libelle] = Entetes.Lire(N);
  ASSERT_TRUE(ParLibelle.count(u"Bulletins"));
  ASSERT_TRUE(ParLibelle.count(u"Courriers"));
  EXPECT_EQ(ParLibelle[u"Courriers"].Texte[1], u"Collège");
  EXPECT_EQ(ParLibelle[u"Courriers"].TailleR, 60u);
  const TXiMailType& Mails = *X.Table<TXiMailType>();
  std::map<String, TypeMailTypeCP> MailsParLibelle;
  for (const Cardinal N : Mails.ListeNumeros()) MailsParLibelle[Mails.Lire(N).Libelle] = Mails.Lire(N);
  ASSERT_EQ(MailsParLibelle.size(), 2u);
  EXPECT_EQ(MailsParLibelle[u"Rappel"].Texte, u"Après-demain");
  const TypeMailTypeCP M = MailsParLibelle[u"Absence"];
  EXPECT_EQ(M.Objet, u"Absence du jour");
  EXPECT_EQ(M._Categorie, Integer(CMM_FicheAbsences));
  EXPECT_EQ(M.ProduitsUtilisateurs.FOctets[0], 2);
  const TXiCorrespondanceENT& CorrespondancesENT = *X.Table<TXiCorrespondanceENT>();
  ASSERT_EQ(CorrespondancesENT.NombreArticles(), 1);
  const TypeCorrespondanceENT C = CorrespondancesENT.Lire(CorrespondancesENT.ListeNumeros().front());
  EXPECT_EQ(C.IdentVELTRAC.GetValeur(), u"CURIE.MARIE");
  EXPECT_EQ(C.GenreRessource, GRCE_Professeur);
  EXPECT_EQ(C.IdentENT, u"ENT-7");
  test::VerifierTablesStockees<TXiEntete, TXiMailType, TXiCorrespondanceENT>(*Servie);
  Servie->Decharger();
}

TEST_F(ProgrammeTablesStockees, EntrepriseEtTuteurParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Entreprise = 0;
    GetServiceEntreprise(Liste)->Creer(u"Atelier", Entreprise);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceEntreprise::IID, "ModifierAdresse1",
          {essai::V("ANumeroEntreprise", Entreprise), essai::V("AAdresse1", String(u"3 rue du Port"))});
    Appel(IServiceEntreprise::IID, "ModifierNoSIRET",
          {essai::V("ANumeroEntreprise", Entreprise), essai::V("ANoSIRET", String(u"12345678900011"))});
    Appel(IServiceMaitreDeStage::IID, "Creer",
          {essai::V("ANumeroEntreprise", Entreprise), essai::V("ANom", String(u"Durand")),
           essai::V("APrenoms", String(u"Anne"))});
    Appel(IServiceSiegeSocial::IID, "Creer", {essai::V("ANom", String(u"Groupe Nord"))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Entreprises = *X.Table<TXiEntreprise>();
  ASSERT_EQ(Entreprises.NombreArticles(), 1u);
  const TypeEntreprise E = Entreprises.Lire(Entreprises.ListeNumeros().front());
  EXPECT_EQ(E.RaisonSociale, u"Atelier");
  EXPECT_EQ(E.NoSIRET, u"12345678900011");
  ASSERT_TRUE(X.Table<TXiCoordonnees>()->ArticleExiste(E.NumeroCoordonnees));
  EXPECT_EQ(X.Table<TXiCoordonnees>()->Lire(E.NumeroCoordonnees).Adresse1, u"3 rue du Port");
  const auto& Tuteurs = *X.Table<TXiMaitreDeStage>();
  ASSERT_EQ(Tuteurs.NombreArticles(), 1u);
  const TypeMaitreDeStage M = Tuteurs.Lire(Tuteurs.ListeNumeros().front());
  EXPECT_EQ(M.Nom, u"Durand");
  EXPECT_EQ(M.NumeroEntreprise, Entreprises.ListeNumeros().front());
  const auto& Logins = *X.Table<TXiAuthentifiant>();
  EXPECT_EQ(Logins.Lire(M.NumeroAuthentifiant).GenreAuthentifiant, GAut_Dorvan);
  EXPECT_EQ(Logins.Lire(M.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Logins.Lire(M.NumeroAuthentifiantENT).MotDePasse.Longueur(), 6);
  ASSERT_EQ(X.Table<TXiSiegeSocial>()->NombreArticles(), 1u);
  test::VerifierTablesStockees<TXiEntreprise, TXiMaitreDeStage, TXiSiegeSocial, TXiCoordonnees, TXiAuthentifiant>(*Servie);
  Servie->Decharger();
}

// A letter template's document and a sent letter stored through the external files' service are
// there, each in its genre's folder, once the program has served the base twice and it is opened
// again: each file loads with its size and checksum checked.
TEST_F(ProgrammeTablesStockees, FichiersExternesGardesDansLeurGenreApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    const auto Service = ServiceRecense<IServiceFichierExterne>(AServie.GetListeProxies());
    for (const auto& [Nom, Genre, Contenu] : {std::tuple{u"modeles\\convocation.rtf", 2u, "{\\rtf1 convocation}"},
                                              std::tuple{u"envoi 1.pdf", 3u, "%PDF-1.4 envoi"}}) {
      TFluxSerialisable Flux;
      Flux.Write(Contenu, static_cast<Int64>(std::strlen(Contenu)));
      Cardinal N = 0;
      Service->CreerFichier(Nom, Genre, &Flux, N);
    }
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TXiFichierExterne& Fichiers = *Servie->GetBaseXiVlt()->Table<TXiFichierExterne>();
  std::map<Cardinal, String> Chemins;
  for (const auto& [Genre, Nom] : {std::pair{2u, u"modeles\\convocation.rtf"}, std::pair{3u, u"envoi 1.pdf"}}) {
    TCardinalDynArray Numeros;
    Fichiers.NumerosFichiersDeGenre(Genre, Numeros);
    Cardinal N = 0;
    for (const Cardinal F : Numeros)
      if (Fichiers.Lire(F).CheminRelatif == Nom) N = F;
    ASSERT_NE(N, 0u) << Genre;
    std::unique_ptr<TFluxSerialisable> Flux;
    Fichiers.ChargerFichier(N, Flux);
    ASSERT_TRUE(Flux);
    Chemins[Genre] = Fichiers.GetCheminComplet(N);
  }
  EXPECT_NE(Chemins[2].find(u"/Courrier/modeles/convocation.rtf"), String::npos) << StringVersUtf8(Chemins[2]);
  EXPECT_NE(Chemins[3].find(u"/Archive/"), String::npos) << StringVersUtf8(Chemins[3]);
  Servie->Decharger();
}

// A letter template with its document and a sent letter with its own made by a client through
// the proxies by their wire indexes, another template renamed and another letter's date changed
// through the common interfaces, client B hearing of each: all there once the program has served
// the base twice more, each document in its genre's folder.
TEST_F(ProgrammeTablesStockees, ModeleDeLettreEtLettreEnvoyeeParLesProxiesGardesApresRedemarrage) {
  static TFluxSerialisable Modele, Envoi;
  Modele.Write("{\\rtf1 absence}", 14);
  Envoi.Write("%PDF-1.4 envoi", 14);
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TFluxSerialisable Document;
    Document.Write("{\\rtf1 ancien}", 13);
    Cardinal Ancien = 0, Lettre = 0;
    GetServiceLettreType(Liste)->Creer(u"ancien.rtf", &Document, OCLT_Utilisateur, u"Ancien", CM_Divers, 0, 0, 45000,
                                       GIM_Responsable, GIM_Eleve, false, {}, {}, Ancien);
    GetServiceLettreEnvoyee(Liste)->Creer(u"premier.pdf", &Document, GIM_Responsable, u"MARTIN Paul", 0, GIM_Eleve,
                                          u"MARTIN Léa", u"6A", 0, CM_Divers, 45000, u"Ancien", Ancien, 0,
                                          TypeMediaLettreEnvoyee{MLE_Lettre}, PQV_VELTRAC, Lettre);
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceLettreType::IID, "Creer",
          {essai::V("ANomFichier", String(u"absence.rtf")), essai::V("AStreamFichier", &Modele),
           essai::V("ALibelle", String(u"Absence")), essai::V("ACategorie", CM_Absence),
           essai::V("AGenreDestinataire", GIM_Responsable)});
    Appel(IServiceLettreTypeCP::IID, "ModifierLibelle",
          {essai::V("ANumeroLettreType", Ancien), essai::V("ALibelle", String(u"Ancien modèle"))});
    Appel(IServiceLettreEnvoyee::IID, "Creer",
          {essai::V("ANomFichier", String(u"envoi 2.pdf")), essai::V("AStreamFichier", &Envoi),
           essai::V("AGenreDestinataire", GIM_Responsable), essai::V("ANomDestinataire", String(u"DURAND Luc")),
           essai::V("ADateEnvoi", TDateTime(45100)), essai::V("AProduitEnvoyeur", PQV_VELTRAC)});
    Appel(IServiceLettreEnvoyeeCP::IID, "ModifierDateEnvoi",
          {essai::V("ANumeroLettreEnvoyee", Lettre), essai::V("ADateEnvoi", TDateTime(45200))});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  TXiFichierExterne& Fichiers = *X.Table<TXiFichierExterne>();
  const TXiLettreType& Modeles = *X.Table<TXiLettreType>();
  std::map<String, TypeLettreTypeCP> ParLibelle;
  for (const Cardinal N : Modeles.ListeNumeros()) ParLibelle[Modeles.Lire(N).Libelle] = Modeles.Lire(N);
  ASSERT_TRUE(ParLibelle.count(u"Absence"));
  ASSERT_TRUE(ParLibelle.count(u"Ancien modèle"));
  const TypeLettreTypeCP Absence = ParLibelle[u"Absence"];
  EXPECT_EQ(Absence._Categorie, Integer(CM_Absence));
  ASSERT_TRUE(Fichiers.ArticleExiste(Absence.NumeroFichierExterne)) << Absence.NumeroFichierExterne;
  // Written by the program's process, under its own data folder: their articles name them in
  // their genres' folders.
  EXPECT_EQ(Fichiers.Lire(Absence.NumeroFichierExterne).Genre, 2u);
  EXPECT_EQ(Fichiers.Lire(Absence.NumeroFichierExterne).Taille, 14) << "the client's document came whole";
  EXPECT_NE(Fichiers.GetCheminComplet(Absence.NumeroFichierExterne).find(u"/Courrier/absence.rtf"), String::npos);
  const TXiLettreEnvoyee& Lettres = *X.Table<TXiLettreEnvoyee>();
  std::map<String, TypeLettreEnvoyeeCP> ParDestinataire;
  for (const Cardinal N : Lettres.ListeNumeros()) ParDestinataire[Lettres.Lire(N).NomDestinataire] = Lettres.Lire(N);
  ASSERT_EQ(ParDestinataire.size(), 2u);
  EXPECT_EQ(ParDestinataire[u"MARTIN Paul"].DateEnvoi, 45200);
  const TypeLettreEnvoyeeCP Nouvelle = ParDestinataire[u"DURAND Luc"];
  EXPECT_EQ(Nouvelle.DateEnvoi, 45100);
  ASSERT_TRUE(Fichiers.ArticleExiste(Nouvelle.NumeroFichierExterne)) << Nouvelle.NumeroFichierExterne;
  EXPECT_EQ(Fichiers.Lire(Nouvelle.NumeroFichierExterne).Genre, 3u);
  EXPECT_EQ(Fichiers.Lire(Nouvelle.NumeroFichierExterne).Taille, 14);
  const String CheminEnvoi = Fichiers.GetCheminComplet(Nouvelle.NumeroFichierExterne);
  EXPECT_NE(CheminEnvoi.find(u"/Archive/"), String::npos) << StringVersUtf8(CheminEnvoi);
  EXPECT_NE(CheminEnvoi.find(u"envoi 2.pdf"), String::npos) << StringVersUtf8(CheminEnvoi);
  test::VerifierTablesStockees<TXiLettreType, TXiLettreEnvoyee, TXiFichierExterne>(*Servie);
  Servie->Decharger();
}

}  // namespace
}  // namespace qv
