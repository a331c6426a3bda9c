// The built program keeps what a served base's tables hold across its restarts.
#include "tests/program/AideProgramme.h"
#include "app/TachePlanifiee.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/assessment/ServiceOrientation.interface.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/assessment/ServiceEleveHistorique.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceActeurDossier.interface.h"
#include "school/services/life/ServiceControleDemiPension.interface.h"
#include "school/services/life/I_ServiceDispense.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceLieuDossier.interface.h"
#include "school/services/core/ServiceMotifAbsenceEleve.interface.h"
#include "school/services/life/ServiceMotifAbsenceRessource.interface.h"
#include "school/services/core/ServiceMotifRetard.interface.h"
#include "school/services/life/ServiceObjetDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/I_ServiceRelationRencontreMatiere.h"
#include "school/services/life/I_ServiceRelationRencontreResponsable.h"
#include "school/services/life/ServiceRelationStageProfesseur.interface.h"
#include "school/services/life/I_ServiceRencontre.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/life/ServiceSMSType.interface.h"
#include "school/services/communication/ServiceCorrespondanceENT.interface.h"
#include "school/services/communication/ServiceEnteteCP.interface.h"
#include "school/services/communication/ServiceEntete.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceLettreTypeCP.interface.h"
#include "school/services/communication/ServiceLettreType.interface.h"
#include "school/services/communication/ServiceLettreTypeServeur.interface.h"
#include "school/services/communication/ServiceMailTypeCP.interface.h"
#include "school/services/communication/ServiceMailType.interface.h"
#include "school/services/communication/ServiceCorrespondance.interface.h"
#include "school/services/communication/ServiceMedia.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/I_ServiceSessionRencontre.h"
#include "school/services/life/ServiceStage.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceStatsPageInternet.interface.h"
#include "school/services/life/ServicesListesEntreprises.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/communication/TableDor_MailType.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/communication/TableDor_CorrespondanceENT.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/tables/life/TableDor_StatsPageInternet.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/communication/TableDor_Publication.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_LettreType.h"

namespace qv {
namespace {

// The program's fixture under a suite of its own: each file's fixture is its own class.
class ProgrammeTablesStockees : public Programme {};

// Starting runs the modules in the order they were added and ending runs them in reverse, so a
// module can rely on those before it from its start to its end. Repeating either call must change
// nothing.
TEST(Modules, DemarrageUneFoisFinsEnOrdreInverse) {
  // Declared before the list of modules because their functions hold a reference to it: locals are
  // destroyed in reverse order, so the journal outlives the list.
  std::vector<std::string> Journal;
  TListeModules L;
  // The pointer N is captured by value. It designates a string literal, which lives as long as the
  // program, so the functions can use it after the loop has ended.
  for (const char* N : {"A", "B", "C"})
    L.Ajouter(Utf8VersString(N), [&Journal, N] { Journal.push_back(std::string("+") + N); },
              [&Journal, N] { Journal.push_back(std::string("-") + N); });
  L.Demarrer();
  L.Demarrer();  // entered again: nothing
  L.Terminer();
  L.Terminer();
  // One comparison covers both rules. A second start that ran again would add another +A, +B, +C,
  // and ends run in the order of addition would give -A, -B, -C.
  EXPECT_EQ(Journal, (std::vector<std::string>{"+A", "+B", "+C", "-C", "-B", "-A"}));
}

// The ends must run once, in reverse order, when the process halts through std::exit without
// ending its modules itself. This needs a process that really exits, hence the fork. The child
// reports through a file, since what it changes in its own memory is not seen by the parent.
TEST(Modules, FinsUneFoisMemeAvecExit) {
  DossierTemporaire Dossier;
  const fs::path Fichier = Dossier.Chemin() / "fins.txt";
  const pid_t P = ::fork();
  ASSERT_GE(P, 0);
  if (P == 0) {
    // Static for two reasons. std::atexit takes a plain function, so its lambdas can capture
    // nothing and must reach the list by static storage. And a static object built before a
    // handler is registered is destroyed after that handler has run, so the list and the path are
    // still there when the ends need them.
    static TListeModules L;
    static std::string Chemin = Fichier.string();
    // These modules have no start function: nullptr is given, and L.Demarrer() below has to accept
    // it. Each end opens the file in append mode, so the letters add up in the order the ends run
    // instead of overwriting each other.
    for (const char* N : {"A", "B"})
      L.Ajouter(Utf8VersString(N), nullptr, [N] { std::ofstream(Chemin, std::ios::app) << N; });
    L.Demarrer();
    // Registered twice on purpose: the second handler to run finds the modules already ended and
    // must write nothing.
    std::atexit([] { L.Terminer(); });
    std::atexit([] { L.Terminer(); });
    // std::exit runs the registered handlers but does not unwind the stack. The child's copy of
    // Dossier is therefore not destroyed, and the folder is still there when the parent reads the
    // file.
    std::exit(0);  // halting from anywhere
  }
  int Statut = 0;
  ::waitpid(P, &Statut, 0);
  // Read after the wait, when the child has finished writing. B was added last and ends first. An
  // empty file would mean that no end ran, AB the wrong order, and BABA that the second handler
  // ran the ends again.
  EXPECT_EQ(Lire(Fichier), "BA");
}

// The program's start-up installs the listing of the service-mode tasks, which no unit installs
// by being linked: a service-mode task made before it is listed nowhere, one made after it is
// listed by the idle-time task service, one made after the program's end no longer. Run in a
// child, whose start-up and end are its own.
TEST(Modules, LeDemarrageInscritLesTachesDuModeService) {
  // The task does nothing when executed, because the test only asks whether it is listed. The
  // tasks made before the start-up, after it and after the end are of this same type, so the
  // moment of creation is what tells them apart.
  struct TTache : TCustomTachePlanifiee {
    TTache() : TCustomTachePlanifiee(false, nullptr, true) {}
    void Executer(TRef<IErreur>&) override {}
  };
  const pid_t P = ::fork();
  ASSERT_GE(P, 0);
  if (P == 0) {
    // Each check sets a bit of its own, so one exit code can report several failures together: 5,
    // for example, means 1 and 4, a task listed too early and another listed after the end. Gtest
    // assertions in the child would not reach the parent's results.
    int Code = 0;
    {
      // Each task lives in a block of its own and is let go before the next step, so none made
      // earlier is still held here when the modules start or end.
      const auto Avant = CreerPossede<TTache>();
      // Chercher gives a position, and the test takes a negative one as not listed. Position 0 is
      // a valid find, hence the comparison with >= 0 and not with > 0.
      if (TSingletonTachesPlanifiees::Chercher(Avant.get()) >= 0) Code |= 1;
    }
    DemarrerModulesProgramme();
    {
      const auto Tache = CreerPossede<TTache>();
      if (TSingletonTachesPlanifiees::Chercher(Tache.get()) < 0) Code |= 2;
    }
    TerminerModulesProgramme();
    {
      const auto Apres = CreerPossede<TTache>();
      if (TSingletonTachesPlanifiees::Chercher(Apres.get()) >= 0) Code |= 4;
    }
    // std::_Exit leaves at once, without running the handlers registered with std::atexit or
    // destroying static objects. What the child inherited from the test program is thus not wound
    // up a second time, and the code reaches the parent as it was computed.
    std::_Exit(Code);
  }
  int Statut = 0;
  // The order of these checks matters: WEXITSTATUS has a meaning only if the child exited
  // normally. A child killed by a signal fails on WIFEXITED instead of having an unrelated status
  // read as a code.
  ASSERT_EQ(::waitpid(P, &Statut, 0), P);
  ASSERT_TRUE(WIFEXITED(Statut));
  // 1: listed before the start-up; 2: not listed after it; 4: still listed after the end.
  EXPECT_EQ(WEXITSTATUS(Statut), 0);
}

// A base made by the administration command, given an e-mail and an SMS template by their tables'
// checked creation (no service creates them yet), holds them once the program has served it, been
// stopped, started and stopped again; both tables are bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, ModeleDeMailGardeApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    auto& Mails = *AServie.GetBaseXiVlt()->Table<TXiMailType>();
    TypeMailTypeCP M;
    // The defaults are set first and the chosen fields after: calling this later could overwrite
    // them. Fields that the test does not name keep what InitialiserContenu gave them.
    Mails.InitialiserContenu(M);
    M._Categorie = CategorieModeleMailVersEntier(CMM_FicheAbsences);
    M.Libelle = u"Absences du mois";
    M.Objet = u"Vos absences";
    M.Texte = u"Bonjour «Nom»";
    M._OptionsVisibilite = 36;
    // Zero means that the creation was refused. A fatal assertion needs a function returning void,
    // which this callback is, and it leaves the callback only: the rest of the test is not stopped
    // by it.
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
  // The number obtained at creation is not kept. The template is found again by its category and
  // label, which checks these two fields at the same time, and zero means that no template has
  // both.
  const Cardinal N = Mails.NumeroDeCategorieEtLibelle(CMM_FicheAbsences, u"Absences du mois");
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Mails.Lire(N).Objet, u"Vos absences");
  EXPECT_EQ(Mails.Lire(N).Texte, u"Bonjour «Nom»");
  // The value given at creation, 36, is compared as a whole, and so is the 45 of the SMS template
  // below. Two different values in the two tables would reveal one being read in place of the
  // other.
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

// A base made by the administration command, given a sent letter, a sent SMS, a contact medium
// and a communication naming both by their tables' checked creation (no service creates them over
// the network yet), holds them once the program has served it, been stopped, started and stopped
// again, beside the twelve built-in media; the tables are bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, MessagesEnvoyesGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    // The braces set every field that has no value of its own to zero or to its empty state, so
    // the fields left unnamed here are not random content written to the base.
    TypeLettreEnvoyeeCP L{};
    L._GenreDestinataire = GenreIndividuMessageVersEntier(GIM_Responsable);
    L.NomDestinataire = u"DUPONT Anne";
    L.DateEnvoi = 45001.5;
    L.LibelleLettreType = u"Convocation";
    // The numbers of the letter and of the medium are kept because the communication created at
    // the end refers to both. Its creation therefore has to come after theirs.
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
    // The student goes through the service while the messages go straight to their tables. The
    // number it returns is needed for the communication.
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
  // The size is asserted before index 0 is used, as reading NL[0] from an empty array would be out
  // of bounds. The same precaution is taken for the SMS and the communications below.
  ASSERT_EQ(NL.size(), 1u);
  EXPECT_EQ(Lettres.Lire(NL[0]).NomDestinataire, u"DUPONT Anne");
  EXPECT_EQ(Lettres.Lire(NL[0]).LibelleLettreType, u"Convocation");
  const auto& SMS = *Servie->GetBaseXiVlt()->Table<TXiSMSEnvoye>();
  const TCardinalDynArray NS = SMS.ListeNumerosParIdent();
  ASSERT_EQ(NS.size(), 1u);
  EXPECT_EQ(SMS.Lire(NS[0]).VTSMID, u"GW-42");
  EXPECT_EQ(SMS.Lire(NS[0]).Texte, u"Absente ce matin");
  // A cost such as 0.07 has no exact binary form. This comparison accepts a difference of a few
  // units in the last place, where the text fields have to be identical.
  EXPECT_DOUBLE_EQ(SMS.Lire(NS[0]).Cout, 0.07);
  const auto& Medias = *Servie->GetBaseXiVlt()->Table<TXiMedia>();
  // Twelve built-in media and the one added make 13. A count of 25 would mean that the restarts
  // had added the built-in ones again.
  EXPECT_EQ(Medias.NombreArticles(), 13);
  // The second argument is false because the medium was created from an empty record in which
  // sending was never set. Asking with true would look for another medium under the same label.
  const Cardinal NM = Medias.NumeroDeLibelleEtEnvoi(u"Visite à domicile", false);
  ASSERT_NE(NM, 0u);
  EXPECT_EQ(Medias.Lire(NM).Code, u"Vis");
  const auto& Communications = *Servie->GetBaseXiVlt()->Table<TXiCommunication>();
  const TCardinalDynArray NC = Communications.ListeNumerosParIdent();
  ASSERT_EQ(NC.size(), 1u);
  EXPECT_EQ(Communications.Lire(NC[0]).Interlocuteur, u"Mme Dupont");
  // The links are compared with the numbers found just above in the reopened base. The
  // communication must lead to this medium and to this letter, not simply hold something other
  // than zero.
  EXPECT_EQ(Communications.Lire(NC[0]).NumeroMedia, NM);
  EXPECT_EQ(Communications.Lire(NC[0]).NumeroLettreEnvoyee, NL[0]);
  test::VerifierTablesStockees<TXiLettreEnvoyee, TXiSMSEnvoye, TXiMedia, TXiCommunication>(*Servie);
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
    // The owner of a publication is given by two fields, the kind of resource and its number. The
    // search made after the restarts takes both, so a publication stored under another kind would
    // not be found.
    P.GenreRessourceEx = EleveEx;
    P.NumeroRessource = Eleve;
    P.GenrePublication = gpKrtHTML;
    // One slot of the array of dates is filled, the third of the weekly domain, and the same typed
    // index is used to read it back. A date stored in a neighbouring slot would fail the test.
    P.DatesPublication[TypeIntervalleDomaineHebdomadaire{3}] = 45010.5;
    ASSERT_NE(X.Table<TXiPublication>()->Creer(P), 0u);
    TypePublicationSurInternet N{};
    N.Nom = u"EssaiCouleur";
    // The node is known by its name and its index together, under the parent 0 since no parent is
    // set. The two lookups after the restarts therefore repeat 0, EssaiCouleur and 7.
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
    // The arguments are the month, then the day. The 29th of February does not exist in every
    // year, so it shows that the table of days has a place for it and that this place is kept
    // through storage.
    U.Connexion.AjouterJour(2, 29);
    ASSERT_NE(X.Table<TXiStatsUtilisateurInternet>()->Creer(U), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TCardinalDynArray Eleves = test::TableEleves(X)->ListeNumerosParIdent();
  // Only one student was created, and the number found here replaces the one known to the
  // callback. The publication and the connections are then searched by it, which also checks that
  // they still belong to that student.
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
  // The statistic is looked up by space and user before its days are read. Zero would mean that no
  // statistic matches.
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
  // Walks down the tree of settings: from the root, 0, to Onglets, then Onglet of index 8, then
  // Police of index APolice, and finally its Taille. The first steps return an identifier, which
  // serves as the parent of the next one. The last returns a record number, the kind that Lire and
  // Modifier take.
  const auto Taille = [](const TXiPublicationSurInternet& A, Cardinal APolice) {
    const Cardinal Onglets = A.GetIdentCategorie(0, u"Onglets", 0);
    const Cardinal Actualites = A.GetIdentCategorie(Onglets, u"Onglet", 8);
    return A.GetNumeroNoeud(A.GetIdentCategorie(Actualites, u"Police", APolice), u"Taille", 0);
  };
  Integer Noeuds = 0;
  const fs::path Base = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
    TXiPublicationSurInternet& A = *AServie.GetBaseXiVlt()->Table<TXiPublicationSurInternet>();
    // Counted before any change and kept outside the callback, to be compared after the restarts.
    // The default tree is examined at each opening, so duplicated nodes would show as a higher
    // count.
    Noeuds = A.NombreArticles();
    for (const Cardinal Police : {0u, 1u}) {
      const Cardinal N = Taille(A, Police);
      ASSERT_NE(N, 0u);
      // The record is read whole, changed and written back, so that the name, the index and the
      // other fields of the node stay as they were.
      TypePublicationSurInternet P = A.Lire(N);
      P.Valeur = u"20";
      // Both sizes become 20, but only the first font, index 0, is marked as changed by the
      // school. This flag is the one difference between the two changes, so it alone can explain
      // why one value stays and the other does not.
      P.ValeurModifie = Police == 0;
      A.Modifier(N, P);
    }
  });
  // Without this check an empty tree would pass the comparison of the counts, with zero nodes
  // before and zero after.
  EXPECT_GT(Noeuds, 0);
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  const auto& A = *Servie->GetBaseXiVlt()->Table<TXiPublicationSurInternet>();
  EXPECT_EQ(A.NombreArticles(), Noeuds);
  EXPECT_EQ(A.Lire(Taille(A, 0)).Valeur, u"20");
  EXPECT_TRUE(A.Lire(Taille(A, 0)).ValeurModifie);
  // The second font had received 20 without the flag, and 10 is its default. The expected value is
  // thus neither the one written by the test nor an empty one: the default was really put back.
  EXPECT_EQ(A.Lire(Taille(A, 1)).Valeur, u"10");
  test::VerifierTablesStockees<TXiPublicationSurInternet>(*Servie);
  Servie->Decharger();
}

// A page's statistic and a student's connection days recorded through the published list's
// proxies by their wire indexes, then the page's count of accesses replaced, are there once the
// program has served the base twice more.
TEST_F(ProgrammeTablesStockees, StatistiquesInternetParLesProxiesGardeesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const TDateTime Lundi = EncodeDate(2026, 12, 14);
  TypeTableauFixeDeDomaineJour Jours{};
  // The same day as Lundi, the 14th of December, written as a month and a day. The page's
  // statistic keeps a full date, while the connections keep days without a year.
  Jours.AjouterJour(12, 14);
  const fs::path Base = BaseCreeeParLaCommande([&Appels, Lundi, Jours](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Eleve = 0, Page = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Paul", 42000, Eleve);
    // The page starts with 5 accesses and 9 views. The replayed call sets the accesses to 7, so
    // the final reading must be 7 and 9: a call that added instead of replacing would give 12, and
    // one that touched the wrong count would lose the 9.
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
  // The lambda receives the bytes from before and after, and both calls have to change them: the
  // creation by adding a record, the modification by putting 7 where 5 was.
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
  // The student is found again by name, first name and birth date, with the same 42000 as at
  // creation. The statistic's user number has to be that student's number in the reopened base.
  EXPECT_EQ(U.NumeroUtilisateur, test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Paul", 42000));
  // The whole table of days is compared, so a day too many fails the test just as the absence of
  // the expected one does.
  EXPECT_EQ(U.Connexion, Jours);
  test::VerifierTablesStockees<TXiStatsPageInternet, TXiStatsUtilisateurInternet>(*Servie);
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
    // This template has to exist before the sent message is recorded, because the message names it
    // by number. Its category and label are used after the restarts to find it again.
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
    // A sent message names two people: the student it is about, as its target, and the teacher who
    // receives it. Kind, number and name are given separately for each, so a mix-up between the
    // two would be visible in the stored record.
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
  // The set of options is stored as an integer with one bit for each option. The two options
  // passed give bits 1 and 3, that is 2 + 8 = 10, written here in binary to keep the bits
  // readable.
  EXPECT_EQ(Modeles.Lire(Retard)._OptionsVisibilite, 0b1010u);
  EXPECT_EQ(Modeles.Lire(Retard).ProduitsUtilisateurs, TypeProduitsMessage{PQV_VELTRAC});
  const Cardinal Rappel = Modeles.GetNumeroParGenreCategorieEtLibelle(GIM_Professeur, CM_Divers, u"Rappel");
  ASSERT_NE(Rappel, 0u);
  const TXiSMSEnvoye& Envois = *X.Table<TXiSMSEnvoye>();
  ASSERT_EQ(Envois.NombreArticles(), 1);
  const TypeSMSEnvoyeCP E = Envois.Lire(Envois.ListeNumeros().front());
  EXPECT_EQ(E.VTSMID, u"GW-7");
  // Two templates exist by now. The message must point to Rappel, the one from the preparation,
  // and not to the template created by the call replayed before it.
  EXPECT_EQ(E.NumeroSMSType, Rappel);
  EXPECT_EQ(E.NomCible, u"BERNARD Luc");
  EXPECT_EQ(E.TelDestinataire, u"0611223344");
  // The stored field is a plain integer, which is why the enumerated value is converted for the
  // comparison. It must be the recipient's kind, teacher, and not the target's, student.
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
    // The number was returned by the header service and is used here through the common interface:
    // both have to work on the same table for the size to reach the header Courriers.
    Appel(IServiceEnteteCP::IID, "ModifierTailleR", {essai::V("ANumeroEntete", Entete), essai::V("ATailleR", Cardinal(60))});
    Appel(IServiceMailTypeCP::IID, "ModifierTexte",
          {essai::V("ANumeroMailType", Mail), essai::V("ATexte", String(u"Après-demain"))});
    TypeLoginCrypte Login;
    // The login is not passed as clear text: it goes into a TypeLoginCrypte and travels in the
    // hexadecimal form that EnHexa gives. Read back with GetValeur after the restarts, curie.marie
    // comes out in capitals, CURIE.MARIE.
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
  // Indexed by label, so that the checks do not depend on the order of the records or on their
  // numbers.
  std::map<String, TypeEnteteCP> ParLibelle;
  for (const Cardinal N : Entetes.ListeNumeros()) ParLibelle[Entetes.Lire(N).Libelle] = Entetes.Lire(N);
  // Both keys are asserted before use because operator[] on a map silently inserts an empty entry
  // for an unknown key: a lost header would otherwise show up only as odd values in the
  // comparisons below.
  ASSERT_TRUE(ParLibelle.count(u"Bulletins"));
  ASSERT_TRUE(ParLibelle.count(u"Courriers"));
  EXPECT_EQ(ParLibelle[u"Courriers"].Texte[1], u"Collège");
  EXPECT_EQ(ParLibelle[u"Courriers"].TailleR, 60u);
  const TXiMailType& Mails = *X.Table<TXiMailType>();
  std::map<String, TypeMailTypeCP> MailsParLibelle;
  for (const Cardinal N : Mails.ListeNumeros()) MailsParLibelle[Mails.Lire(N).Libelle] = Mails.Lire(N);
  // The table must hold nothing but the two templates of this test. The size has to be checked
  // before the map is read with operator[], which could enlarge it.
  ASSERT_EQ(MailsParLibelle.size(), 2u);
  EXPECT_EQ(MailsParLibelle[u"Rappel"].Texte, u"Après-demain");
  const TypeMailTypeCP M = MailsParLibelle[u"Absence"];
  EXPECT_EQ(M.Objet, u"Absence du jour");
  EXPECT_EQ(M._Categorie, Integer(CMM_FicheAbsences));
  // The recorded creation names no product, yet a value is expected: the first byte must be 2, so
  // bit 1 alone is set. The set of products was therefore filled in during the creation.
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

// A contact medium, a communication and two correspondences with the timetabling product made
// through the proxies by their wire indexes, and the communication's first medium deleted the
// same way: there once the program has served the base twice more (the communication kept
// without its medium), their tables bound to their stored layouts.
TEST_F(ProgrammeTablesStockees, CommunicationMediaEtCorrespondancesParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  // Kept outside the callback because the correspondences are compared with it after the restarts.
  // The test can do so because it relies on the subject's Ident, and not on its record number.
  Cardinal IdentMaths = 0;
  const fs::path Base = BaseCreeeParLaCommande([&Appels, &IdentMaths](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Eleve = 0, Ancien = 0;
    GetServiceEleve(Liste)->Creer(u"Dupont", u"Léa", 42000, Eleve);
    GetServiceMedia(Liste)->Creer(u"Anc", u"Ancien", false, Ancien);
    TypeMatiere M;
    X.Table<TXiMatiere>()->InitialiserContenu(M);
    M.Libelle = u"MATHS";
    M.Code = u"MA";
    // Creer returns a record number, so the record has to be read back to learn its Ident, the
    // value that the correspondences carry.
    IdentMaths = X.Table<TXiMatiere>()->Lire(X.Table<TXiMatiere>()->Creer(M)).Ident;
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceMedia::IID, "Creer",
          {essai::V("ACode", String(u"Vis")), essai::V("ALibelle", String(u"Visite")), essai::V("AEnvoi", Boolean(true))});
    // The communication is sent whole, as a single value, whereas the other creations recorded
    // here pass their fields one by one. It names the medium Ancien, which must still exist when
    // the call is replayed.
    TypeCommunication C{};
    C.NumeroEleve = Eleve;
    C.Date = 45002.25;
    C.NumeroMedia = Ancien;
    C.Interlocuteur = u"M. Dupont";
    Appel(IServiceCommunication::IID, "Creer", {essai::V("ACommunication", C)});
    // Recorded after the communication, and the order matters: the deletion has to find a
    // communication that uses the medium, or the clearing of its link would not be tested.
    Appel(IServiceMedia::IID, "Supprimer", {essai::V("ANumeroMedia", Ancien)});
    // Both correspondences have the same subject, the same second label and the same kind. Only
    // the first label differs, so the test also shows that one subject can keep two of them.
    for (const char16_t* Libelle : {u"MATHS", u"MATHEMATIQUES"})
      Appel(IServiceCorrespondance::IID, "Creer",
            {essai::V("AIdentVLT", IdentMaths), essai::V("ALibelle1KrT", String(Libelle)),
             essai::V("ALibelle2KrT", String(u"MA")), essai::V("AGenre", MatiereKrT)});
  });
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TXiMedia& Medias = *X.Table<TXiMedia>();
  // Here zero is the expected answer: the deleted medium must not come back with the restarts. The
  // next search passes true because Visite was created with AEnvoi set to true.
  EXPECT_EQ(Medias.NumeroDeLibelleEtEnvoi(u"Ancien", false), 0u);
  const Cardinal Visite = Medias.NumeroDeLibelleEtEnvoi(u"Visite", true);
  ASSERT_NE(Visite, 0u);
  EXPECT_EQ(Medias.Lire(Visite).Code, u"Vis");
  const TXiCommunication& Communications = *X.Table<TXiCommunication>();
  ASSERT_EQ(Communications.NombreArticles(), 1);
  const TypeCommunication C = Communications.Lire(Communications.ListeNumeros().front());
  EXPECT_EQ(C.Interlocuteur, u"M. Dupont");
  // Deleting the medium must clear the link and leave the rest: the communication still exists,
  // with its contact and its student, and its medium number is 0 rather than that of a deleted
  // record.
  EXPECT_EQ(C.NumeroMedia, 0u);
  EXPECT_NE(C.NumeroEleve, 0u);
  const TXiCorrespondance& Correspondances = *X.Table<TXiCorrespondance>();
  // A set, so the order in which the correspondences are listed does not matter. The subject and
  // the kind are checked on each record inside the loop, and the labels together after it.
  std::set<String> Libelles;
  for (const Cardinal N : Correspondances.ListeNumeros()) {
    const TypeCorrespondance K = Correspondances.Lire(N);
    EXPECT_EQ(K.IdentVLT, IdentMaths);
    EXPECT_EQ(K.Genre, MatiereKrT);
    Libelles.insert(K.Libelle1KrT);
  }
  EXPECT_EQ(Libelles, (std::set<String>{u"MATHS", u"MATHEMATIQUES"}));
  test::VerifierTablesStockees<TXiMedia, TXiCommunication, TXiCorrespondance>(*Servie);
  Servie->Decharger();
}

// A letter template's document and a sent letter stored through the external files' service are
// there, each in its genre's folder, once the program has served the base twice and it is opened
// again: each file loads with its size and checksum checked.
TEST_F(ProgrammeTablesStockees, FichiersExternesGardesDansLeurGenreApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    const auto Service = ServiceRecense<IServiceFichierExterne>(AServie.GetListeProxies());
    // Each file goes with its genre: 2 for the template's document, 3 for the sent letter. The
    // first name has a folder in it, separated by a backslash, to check how such a path is stored
    // and then turned into a real one.
    for (const auto& [Nom, Genre, Contenu] : {std::tuple{u"modeles\\convocation.rtf", 2u, "{\\rtf1 convocation}"},
                                              std::tuple{u"envoi 1.pdf", 3u, "%PDF-1.4 envoi"}}) {
      TFluxSerialisable Flux;
      // The length comes from strlen, so the terminating zero is not part of the file. The stream
      // is declared inside the loop, which gives each file a new one holding its own content
      // alone.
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
    // The search is limited to one genre, so a file stored under the other genre would not be
    // found even if its name were right.
    Fichiers.NumerosFichiersDeGenre(Genre, Numeros);
    Cardinal N = 0;
    // The relative path must be exactly the name given at creation, backslash included: it is
    // converted in the complete path only, as the checks after the loop show.
    for (const Cardinal F : Numeros)
      if (Fichiers.Lire(F).CheminRelatif == Nom) N = F;
    ASSERT_NE(N, 0u) << Genre;
    std::unique_ptr<TFluxSerialisable> Flux;
    Fichiers.ChargerFichier(N, Flux);
    ASSERT_TRUE(Flux);
    Chemins[Genre] = Fichiers.GetCheminComplet(N);
  }
  // The relative path modeles\convocation.rtf must appear as /Courrier/modeles/convocation.rtf:
  // genre 2 has its own folder, and the separator has become a slash. For genre 3 only the folder
  // Archive is checked. On failure the message shows the complete path.
  EXPECT_NE(Chemins[2].find(u"/Courrier/modeles/convocation.rtf"), String::npos) << StringVersUtf8(Chemins[2]);
  EXPECT_NE(Chemins[3].find(u"/Archive/"), String::npos) << StringVersUtf8(Chemins[3]);
  Servie->Decharger();
}

// A letter template with its document and a sent letter with its own made by a client through
// the proxies by their wire indexes, another template renamed and another letter's date changed
// through the common interfaces, client B hearing of each: all there once the program has served
// the base twice more, each document in its genre's folder.
TEST_F(ProgrammeTablesStockees, ModeleDeLettreEtLettreEnvoyeeParLesProxiesGardesApresRedemarrage) {
  // Static, so the callback can use the streams without capturing them, and their addresses, which
  // are put in the recorded values, remain valid after it has returned. Document, a local of the
  // callback, serves only the two direct creations.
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
    // This letter refers to the template Ancien by number and by label, so the template has to be
    // created first. Its date, 45000, is the one that a replayed call changes to 45200.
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
    // The template was created through IServiceLettreType and is renamed through the common
    // interface with the same number. The letter's date is changed in the same way further down.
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
  // The new label is looked up, so the renaming is proved by the key itself: a template still
  // called Ancien would make the second assertion fail.
  ASSERT_TRUE(ParLibelle.count(u"Absence"));
  ASSERT_TRUE(ParLibelle.count(u"Ancien modèle"));
  const TypeLettreTypeCP Absence = ParLibelle[u"Absence"];
  EXPECT_EQ(Absence._Categorie, Integer(CM_Absence));
  ASSERT_TRUE(Fichiers.ArticleExiste(Absence.NumeroFichierExterne)) << Absence.NumeroFichierExterne;
  // Written by the program's process, under its own data folder: their articles name them in
  // their genres' folders.
  EXPECT_EQ(Fichiers.Lire(Absence.NumeroFichierExterne).Genre, 2u);
  // 14 is the number of bytes given to Write for this stream, so a document cut short or
  // lengthened on its way to the program would not match.
  EXPECT_EQ(Fichiers.Lire(Absence.NumeroFichierExterne).Taille, 14) << "the client's document came whole";
  EXPECT_NE(Fichiers.GetCheminComplet(Absence.NumeroFichierExterne).find(u"/Courrier/absence.rtf"), String::npos);
  const TXiLettreEnvoyee& Lettres = *X.Table<TXiLettreEnvoyee>();
  std::map<String, TypeLettreEnvoyeeCP> ParDestinataire;
  for (const Cardinal N : Lettres.ListeNumeros()) ParDestinataire[Lettres.Lire(N).NomDestinataire] = Lettres.Lire(N);
  // Two letters exactly, one for each recipient. The two dates that follow, 45200 and 45100, show
  // that the change reached the older letter and left the new one as it was created.
  ASSERT_EQ(ParDestinataire.size(), 2u);
  EXPECT_EQ(ParDestinataire[u"MARTIN Paul"].DateEnvoi, 45200);
  const TypeLettreEnvoyeeCP Nouvelle = ParDestinataire[u"DURAND Luc"];
  EXPECT_EQ(Nouvelle.DateEnvoi, 45100);
  ASSERT_TRUE(Fichiers.ArticleExiste(Nouvelle.NumeroFichierExterne)) << Nouvelle.NumeroFichierExterne;
  // Genre 3, where the template's document has genre 2: both documents arrive as streams in the
  // same way, and the service that receives them decides the genre, since no recorded value gives
  // it.
  EXPECT_EQ(Fichiers.Lire(Nouvelle.NumeroFichierExterne).Genre, 3u);
  EXPECT_EQ(Fichiers.Lire(Nouvelle.NumeroFichierExterne).Taille, 14);
  const String CheminEnvoi = Fichiers.GetCheminComplet(Nouvelle.NumeroFichierExterne);
  // The folder and the file name are looked for separately, which leaves room for other folders
  // between them. For the template above, the name has to follow the folder Courrier directly.
  EXPECT_NE(CheminEnvoi.find(u"/Archive/"), String::npos) << StringVersUtf8(CheminEnvoi);
  EXPECT_NE(CheminEnvoi.find(u"envoi 2.pdf"), String::npos) << StringVersUtf8(CheminEnvoi);
  test::VerifierTablesStockees<TXiLettreType, TXiLettreEnvoyee, TXiFichierExterne>(*Servie);
  Servie->Decharger();
}

}  // namespace
}  // namespace qv
