// The built program keeps what a served base's timetable and teaching tables hold across its restarts.
#include "tests/program/AideProgramme.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServicesListesEntreprises.h"
#include "school/services/life/I_ServiceRelationTravailAFaireEleve.h"
#include "school/services/core/ServiceTravailAFaire.interface.h"
#include "school/tables/life/TableDor_ControleDemiPension.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/life/TableDor_RelationTravailAFaireEleve.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.h"

namespace qv {
namespace {

// The program's fixture under a suite of its own: each file's fixture is its own class.
class ProgrammeTablesStockeesEmploiDuTemps : public Programme {};

// A homework-book entry with its lesson content, and a teacher's document with its file attached
// to the content, made through their services (the file stored under the external files' root
// beside the base), are all there once the program has served the base twice and it is opened
// again: the file loads with its size and checksum checked.
TEST_F(ProgrammeTablesStockeesEmploiDuTemps, CahierDeTexteEtDocumentGardesApresRedemarrage) {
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
TEST_F(ProgrammeTablesStockeesEmploiDuTemps, CalendriersEtAlternancesGardesApresRedemarrage) {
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
TEST_F(ProgrammeTablesStockeesEmploiDuTemps, AnnulationsEtCoursSupprimeGardesApresRedemarrage) {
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
TEST_F(ProgrammeTablesStockeesEmploiDuTemps, AbsencesDeRessourcesEtControleDemiPensionGardesApresRedemarrage) {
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
TEST_F(ProgrammeTablesStockeesEmploiDuTemps, DisponibilitesEtContraintesGardeesApresRedemarrage) {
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
TEST_F(ProgrammeTablesStockeesEmploiDuTemps, EtiquettesEtSubstitutionsGardeesApresRedemarrage) {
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
TEST_F(ProgrammeTablesStockeesEmploiDuTemps, ServicesEtMatieresGardesApresRedemarrage) {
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
    // In a meta-subject: each load gives a subject without one the default meta-subject.
    M.NumeroMetaMatiere = X.Table<TXiMetaMatiere>()->ChercherParOrigineCreation(OCMM_Pre_LV1);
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

// A homework item placed in a book by its service, then redated, linked to a pupil and the book
// given the administration's visa through the proxies by their wire indexes: all there once the program has
// served the base twice more, the date a whole day, their tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockeesEmploiDuTemps, TravailEleveEtVisaParLesProxiesGardesApresRedemarrage) {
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

}  // namespace
}  // namespace qv
