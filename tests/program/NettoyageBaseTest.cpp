// The cleaning of last year's base on a small served base: with no option the student stays
// but leaves his class, the holidays go and the services stay; with both service options only
// the services' step runs; a holiday its service refuses to delete stays and is journalled; the
// new identifier is drawn again while a known base has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "admin/cleaning/NettoyageBase.h"
#include "school/services/core/VltCriteresExtraction.h"
#include "admin/ConstructeurArchiveAnneePrecedente.h"
#include "admin/GestionnaireRepertoires.h"
#include "admin/ImplGestionBasesAnneesPrecedentes.h"
#include "app/PersistanceParametresApplicatif.h"
#include "core/base/Flux.h"
#include "program/CommandeAdministration.h"
#include "core/base/DateHeure.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/timetable/ServiceJourFerie.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/communication/TableDor_InternetAliment.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/communication/TableDor_InternetRepas.h"
#include "school/tables/communication/TableDor_InternetReponseQuest.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/life/TableDor_StatsPageInternet.h"
#include "school/tables/teaching/TableDor_InformationBase.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/core/objets/ProgressionEssai.h"
#include "tests/support/school/tables/assessment/ServicesEssai.h"
#include "tests/support/school/tables/core/AideTableEleves.h"

namespace qv {
namespace {

// The holidays' service refusing to delete the holiday of one ident.
class TServiceJourFerieRefusant : public TServiceJourFerie {
 public:
  TServiceJourFerieRefusant(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, Cardinal AIdentRefuse)
      : TServiceJourFerie(AListe, ABase), FIdentRefuse(AIdentRefuse) {
    // Recenser registers this instance as the IServiceJourFerie, so the deletions that the
    // cleaning sends to that service reach the override below; a test has only to build the
    // object.
    Recenser<IServiceJourFerie>(cMasqueServiceServeurSeul);
  }
  // The caller gives a row number while the refusal is set by ident, so the number is translated
  // first. The throw comes before the base method is called: the refused row is left untouched,
  // and other rows are deleted as usual.
  void Supprimer(Cardinal ANumero) override {
    if (static_cast<TBaseXiVlt*>(BaseXi())->Table<TXiJourFerie>()->IdentDeNumero(ANumero) == FIdentRefuse) throw Exception(u"Refusé");
    TServiceJourFerie::Supprimer(ANumero);
  }

 private:
  Cardinal FIdentRefuse;
};

// Each test starts from a new served base with the class 6A, a student enrolled in it all year and
// two holidays, then runs Nettoyer and looks at the tables, the step titles and the journal.
class NettoyageBase : public ::testing::Test {
 protected:
  void SetUp() override {
    FServie = test::TEnvironnementBasesServeur::Servie();
    TRef<IErreur> Erreur;
    FServie->Creer(FDossier.Fichier("Ancienne.vlt"), {}, Erreur);
    test::TEnvironnementBasesServeur::Verifier(Erreur);
    TBaseXiVlt& X = Xi();
    test::AjouterClasseEtEleve(X);
    const TParametresAnnee& Annee = *X.Parametres<TParametresAnnee>();
    FEleve = test::TableEleves(X)->ListeNumeros().front();
    Cardinal Ident = 9000;
    // The membership covers the whole year, from its first to its last day: it is what the
    // cleaning is to remove while the student stays.
    test::CreerRelationSansControle(X, Classe, X.Table<TXiClasse>()->ChercherParNomExact(u"6A"), FEleve,
                                    Annee.GetPremiereDate(), Annee.GetDerniereDate(), Ident);
    for (Word Mois : {11, 12}) {
      TypeJourFerie J{};
      X.Table<TXiJourFerie>()->InitialiserContenu(J);
      // Each holiday lasts one day: 30 * (11 - 10) puts the first 30 days after the year's start,
      // 30 * (12 - 10) puts the second 60 days after it.
      J.DateDebut = J.DateFin = Annee.GetPremiereDate() + 30 * (Mois - 10);
      J.Libelle = u"Férié";
      // Creer returns a row number; the ident is what is kept, because the tests look the holidays
      // up by it after the cleaning and the journal names it.
      FFeries.push_back(X.Table<TXiJourFerie>()->IdentDeNumero(X.Table<TXiJourFerie>()->Creer(J)));
    }
    FAncienIdentifiant = X.Parametres<TParametresPropriete>()->GetIdentificateurBase();
  }
  TBaseXiVlt& Xi() { return *FServie->GetBaseXiVlt(); }
  // The result is the number of refused deletions. The predicate plays the part of the server's
  // known bases: only the base's former identifier counts as taken, so the new one must differ
  // from it. The titles are copied to FEtapes, where EtapeVue looks them up; a new progress object
  // for each call keeps two runs apart.
  Integer Nettoyer(const TOptionsNettoyage& AOptions) {
    FProgression = Creer<test::TProgressionEssai>();
    const Integer R =
        NettoyerBase(*FServie, AOptions, [this](Cardinal I) { return I == FAncienIdentifiant; }, FProgression.get());
    FEtapes = FProgression->FTitres;
    return R;
  }
  // The title must match whole, accents included; a title misspelt in an EXPECT_FALSE would pass
  // without testing anything.
  bool EtapeVue(const char16_t* AEtape) const { return std::find(FEtapes.begin(), FEtapes.end(), String(AEtape)) != FEtapes.end(); }

  test::DossierTemporaire FDossier;
  test::TEnvironnementBasesServeur FEnvironnement;
  test::TJournauxEssaiPublies FJournaux;
  TVltNetBaseServeur* FServie = nullptr;
  Cardinal FEleve = 0;
  std::vector<Cardinal> FFeries;
  Cardinal FAncienIdentifiant = 0;
  TRef<test::TProgressionEssai> FProgression;
  std::vector<String> FEtapes;
};

TEST_F(NettoyageBase, SansOptionLEleveResteSansSaClasseEtLesServicesRestent) {
  TXiService& Services = *Xi().Table<TXiService>();
  const Integer NombreServices = Services.NombreArticles();
  // 364 days are 52 whole weeks, so the day asked for falls on the same weekday as the present
  // first day.
  const TDateTime PremierJour = Xi().Parametres<TParametresAnnee>()->GetPremiereDate() + 364;
  const String AncienGUID = FServie->GetIdentifiant();
  TOptionsNettoyage Options;
  Options.PremierJour = PremierJour;
  // Emptied first, so that the values compared below can only come from the cleaning.
  PeriodeGlobale = {};
  EXPECT_EQ(Nettoyer(Options), 0);
  // The process-wide year is the new one.
  EXPECT_EQ(PeriodeGlobale.Debut, Xi().Parametres<TParametresAnnee>()->GetPremiereDate());
  EXPECT_EQ(PeriodeGlobale.Fin, Xi().Parametres<TParametresAnnee>()->GetDerniereDate());

  EXPECT_TRUE(test::TableEleves(Xi())->ArticleExiste(FEleve));
  EXPECT_EQ(Xi().Table<TXiRelationRessourceEleve>()->NombreArticles(), 0);
  EXPECT_EQ(Xi().Table<TXiJourFerie>()->NombreArticles(), 0);
  EXPECT_EQ(Services.NombreArticles(), NombreServices);
  EXPECT_TRUE(EtapeVue(u"Suppressions des relations avec les classes et les groupes"));
  EXPECT_FALSE(EtapeVue(u"Suppression des élèves"));
  EXPECT_FALSE(EtapeVue(u"Suppression des services"));
  EXPECT_FALSE(EtapeVue(u"Suppression des sous-services"));
  // A new identity and the new year.
  EXPECT_NE(FServie->GetIdentifiant(), AncienGUID);
  const Cardinal Nouveau = Xi().Parametres<TParametresPropriete>()->GetIdentificateurBase();
  EXPECT_NE(Nouveau, FAncienIdentifiant);
  EXPECT_LE(Nouveau, 65534u);
  // The first day may be moved from the one asked for, but by less than a week either way.
  EXPECT_GE(Xi().Parametres<TParametresAnnee>()->GetPremiereDate(), PremierJour - 6);
  EXPECT_LE(Xi().Parametres<TParametresAnnee>()->GetPremiereDate(), PremierJour + 6);
}

TEST_F(NettoyageBase, AvecLesDeuxOptionsDeServicesSeulesLesServicesSontSupprimes) {
  TXiService& Services = *Xi().Table<TXiService>();
  const Cardinal Matiere = Xi().Table<TXiMatiere>()->ListeNumeros().back();
  const Cardinal Classe6A = Xi().Table<TXiClasse>()->ChercherParNomExact(u"6A");
  const Cardinal Professeur = Xi().Table<TXiProfesseur>()->ListeNumeros().back();
  // A service of 6A is created so that the step has something to delete; a number other than 0
  // shows that the row was made.
  ASSERT_NE(test::CreerServiceEssai(Services, GS_Matiere, Matiere, Classe6A, 0, Professeur, 0), 0u);
  TOptionsNettoyage Options;
  // With both options set, the services' step runs alone, so the sub-services' title must be
  // missing.
  Options.SuppressionService = Options.SuppressionSousService = true;
  Nettoyer(Options);
  EXPECT_TRUE(EtapeVue(u"Suppression des services"));
  EXPECT_FALSE(EtapeVue(u"Suppression des sous-services"));
  for (Cardinal N : Services.ListeNumeros()) EXPECT_NE(Services.Lire(N).NumeroClasse, Classe6A);
}

TEST_F(NettoyageBase, UneSuppressionRefuseeResteEtEstJournalisee) {
  // The refusal is for the second holiday, the one 60 days after the start; Refusant keeps the
  // service alive during the cleaning.
  const TRef<TServiceJourFerieRefusant> Refusant =
      Creer<TServiceJourFerieRefusant>(FServie->GetListeProxies(), &Xi(), FFeries[1]);
  // One refusal gives 1: the exception thrown by the service is caught inside the cleaning, which
  // goes on.
  EXPECT_EQ(Nettoyer({}), 1);
  TXiJourFerie& Feries = *Xi().Table<TXiJourFerie>();
  EXPECT_EQ(Feries.NombreArticles(), 1);
  // NumeroDeIdent gives 0 for an ident that no row has: the first holiday is gone and the second
  // is the one row left.
  EXPECT_EQ(Feries.NumeroDeIdent(FFeries[0]), 0u);
  EXPECT_NE(Feries.NumeroDeIdent(FFeries[1]), 0u);
  // The journal line names the step, the table and the ident, so that the row can be found again.
  // It is searched as a part of each entry, because an entry may hold more text around it, and
  // must appear exactly once.
  const String Attendu = u"Nettoyage : Suppression des jours fériés, table JourFerie, ident " + IntToStr(FFeries[1]) + u" conservé";
  EXPECT_EQ(std::count_if(FJournaux->FEntrees.begin(), FJournaux->FEntrees.end(),
                          [&](const String& E) { return E.find(Attendu) != String::npos; }),
            1);
  // The steps after it ran.
  EXPECT_TRUE(EtapeVue(u"Traitement des données en cours") || EtapeVue(u"Suppressions des relations avec les classes et les groupes"));
  EXPECT_EQ(Xi().Table<TXiRelationRessourceEleve>()->NombreArticles(), 0);
}

// The closing date by the period's name: the second official period for "Trimestre 2", 0 for
// a name that is none of the six; the council dates and the locks cleared.
TEST_F(NettoyageBase, LaDateDeClotureSuitLeNomDeLaPeriode) {
  TXiPeriodeNotation& Periodes = *Xi().Table<TXiPeriodeNotation>();
  TXiRelationPeriodeNotationClasse& Relations = *Xi().Table<TXiRelationPeriodeNotationClasse>();
  const Cardinal Classe6A = Xi().Table<TXiClasse>()->ChercherParNomExact(u"6A");
  std::vector<std::pair<String, Cardinal>> Crees;
  for (const char16_t* Nom : {u"Trimestre 2", u"Bilan", u"Trimestre 4"}) {
    Cardinal Periode = 0;
    // A period of that name may already be in the base and is then reused; 0 means that none was
    // found and one must be created.
    for (Cardinal N : Periodes.ListeNumeros())
      if (Periodes.Lire(N).Libelle == Nom) Periode = N;
    if (Periode == 0) {
      TypePeriodeNotation P;
      Periodes.InitialiserContenu(P);
      P.Libelle = Nom;
      Periode = Periodes.Creer(P);
    }
    ASSERT_NE(Periode, 0u);
    TypeRelationPeriodeNotationClasse R;
    Relations.InitialiserContenu(R);
    R.NumeroClasse = Classe6A;
    R.NumeroPeriodeNotation = Periode;
    // The three fields get values other than their cleared state, 1, 2 and true, so a cleaning
    // that skipped a relation would show.
    R.DateClotureVS = 1;
    R.DateConseilSaisie = 2;
    R.NoteCloturee = true;
    Crees.emplace_back(Nom, Relations.Creer(R));
    ASSERT_NE(Crees.back().second, 0u);
  }
  Nettoyer({});
  const TParametresAnnee& Annee = *Xi().Parametres<TParametresAnnee>();
  const TDateTime Second = Annee.GetDateFinPeriodeNotationOfficielle(SecondTrimestre);
  // If the official date were 0, the case with a date could not be told from those without one.
  ASSERT_NE(Second, 0);
  EXPECT_EQ(DateClotureVieScolaire(Annee, u"Trimestre 2"), Second);
  for (const auto& [Nom, N] : Crees) {
    const TypeRelationPeriodeNotationClasse R = Relations.Lire(N);
    // Trimestre 2 gets the second official end date; Bilan and Trimestre 4 get 0, although the
    // latter looks like a period's name. Before the cleaning all three held 1.
    EXPECT_EQ(R.DateClotureVS, Nom == u"Trimestre 2" ? Second : 0) << StringVersUtf8(Nom);
    EXPECT_EQ(R.DateConseilSaisie, 0);
    EXPECT_FALSE(R.NoteCloturee);
  }
}

// Each step's text once, in the cleaning's order, and the progress ended.
TEST_F(NettoyageBase, LesEtapesSAffichentDansLeurOrdreEtLaProgressionSeTermine) {
  TOptionsNettoyage Options;
  Options.PremierJour = Xi().Parametres<TParametresAnnee>()->GetPremiereDate() + 364;
  // This option adds the first title of the list, the archiving of the averages. The options that
  // delete students and services stay off, so their titles are not in it.
  Options.CompleterHistorique = true;
  Nettoyer(Options);
  // The whole list is compared, so a missing, added or moved step fails. The title for the
  // correspondences is expected twice, after the classes are reset and again after the bonuses:
  // EtapeVue could not tell these two apart.
  const std::vector<String> Attendues = {u"Archivage des moyennes",
                                         u"Déverrouillage des périodes",
                                         u"Suppression des devoirs",
                                         u"Suppression des absences",
                                         u"Suppression des retards",
                                         u"Suppression des dispenses",
                                         u"Suppression des passages à l'infirmerie",
                                         u"Suppression des punitions",
                                         u"Suppression des sanctions",
                                         u"Suppression des dossiers",
                                         u"Réinitialisation des classes",
                                         u"Suppression des correspondances",
                                         u"Suppression des courriers envoyés",
                                         u"Suppression des SMS",
                                         u"Suppression des cahiers de textes",
                                         u"Suppression des absences professeurs",
                                         u"Suppression des stages",
                                         u"Suppression des compétences",
                                         u"Suppression des orientations des élèves",
                                         u"Suppressions des relations avec les classes et les groupes",
                                         u"Suppression des appréciations",
                                         u"Suppression des appréciations annuelles",
                                         u"Suppressions des informations des bases professeurs",
                                         u"Suppression des cours",
                                         u"Suppression des jours fériés",
                                         u"Suppression des bonus",
                                         u"Suppression des correspondances",
                                         u"Suppression des images des catégories des actualités",
                                         u"Traitement des données en cours"};
  EXPECT_EQ(FEtapes, Attendues);
  EXPECT_EQ(FProgression->FTerminee, 1);

}

// The year's averages archived first: the student's line for his class's service stays in the
// history once the year's marks and memberships are gone.
TEST_F(NettoyageBase, AvecLHistoriqueLaLigneDeLAnneeResteApresLeNettoyage) {
  TBaseXiVlt& X = Xi();
  const Cardinal Classe6A = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  const Cardinal Matiere = X.Table<TXiMatiere>()->ListeNumeros().back();
  const Cardinal Professeur = X.Table<TXiProfesseur>()->ListeNumeros().back();
  // The student's membership in 6A comes from SetUp; with this service for the class, there is one
  // pair of student and service to archive, hence the single history line asserted below.
  ASSERT_NE(test::CreerServiceEssai(*X.Table<TXiService>(), GS_Matiere, Matiere, Classe6A, 0, Professeur, 0), 0u);
  TOptionsNettoyage Options;
  Options.CompleterHistorique = true;
  EXPECT_EQ(Nettoyer(Options), 0);
  TXiHistorique& Historiques = *X.Table<TXiHistorique>();
  ASSERT_EQ(Historiques.NombreArticles(), 1);
  const TypeHistorique H = Historiques.Lire(Historiques.ListeNumeros().front());
  Word Annee = 0, Mois = 0, Jour = 0;
  // The history line holds a calendar year, that of the school year's first day: a first day in
  // September 2026 gives 2026, for the months of 2027 as well.
  DecodeDate(X.Parametres<TParametresAnnee>()->GetPremiereDate(), Annee, Mois, Jour);
  EXPECT_EQ(H.Annee, Annee);
  // The line still names the class, though the membership that linked the student to it is
  // deleted: it must therefore have been written before that step.
  EXPECT_EQ(H.NumeroEleve, FEleve);
  EXPECT_EQ(H.NumeroClasse, Classe6A);
  EXPECT_EQ(H.NumeroMatiere, Matiere);
  EXPECT_EQ(X.Table<TXiRelationRessourceEleve>()->NombreArticles(), 0);
}

// The text messages, the correspondences with the timetabling product, the base's journal and
// every kind of web content go, each through its service, nothing refused.
TEST_F(NettoyageBase, LesSMSLesCorrespondancesLeJournalEtLeContenuInternetPartent) {
  TBaseXiVlt& X = Xi();
  const TParametresAnnee& Annee = *X.Parametres<TParametresAnnee>();
  {
    TypeSMSEnvoyeCP S{};
    // InitialiserContenu prepares the record before the few fields that matter here are filled in.
    // The ASSERT on each Creer is needed: a row never created would leave the table empty and make
    // the final count of 0 meaningless.
    X.Table<TXiSMSEnvoye>()->InitialiserContenu(S);
    S.VTSMID = u"SMS-1";
    S.DateEnvoi = Annee.GetPremiereDate() + 10;
    ASSERT_NE(X.Table<TXiSMSEnvoye>()->Creer(S), 0u);
    TypeCorrespondance C{};
    X.Table<TXiCorrespondance>()->InitialiserContenu(C);
    C.IdentVLT = X.Table<TXiClasse>()->IdentDeNumero(X.Table<TXiClasse>()->ChercherParNomExact(u"6A"));
    C.Libelle1KrT = u"6A";
    C.Genre = ClasseKrT;
    ASSERT_NE(X.Table<TXiCorrespondance>()->Creer(C), 0u);
  }
  // The information item needs a category, and the test relies on the new base having one already;
  // front must not be called on an empty list.
  ASSERT_FALSE(X.Table<TXiInternetCategorie>()->ListeNumeros().empty());
  TypeInternetInfosDiverses Info{};
  X.Table<TXiInternetInfosDiverses>()->InitialiserContenu(Info);
  Info.NumeroCategorie = X.Table<TXiInternetCategorie>()->ListeNumeros().front();
  Info.Titre = u"Sortie";
  const Cardinal NumeroInfo = X.Table<TXiInternetInfosDiverses>()->Creer(Info);
  ASSERT_NE(NumeroInfo, 0u);
  TypeInternetReponseQuest Reponse{};
  X.Table<TXiInternetReponseQuest>()->InitialiserContenu(Reponse);
  Reponse.NumeroInternetInfosDiverses = NumeroInfo;
  Reponse.NumeroEleve = FEleve;
  ASSERT_NE(X.Table<TXiInternetReponseQuest>()->Creer(Reponse), 0u);
  TypeStatsPageInternet Page{};
  X.Table<TXiStatsPageInternet>()->InitialiserContenu(Page);
  Page.Date = Annee.GetPremiereDate() + 3;
  Page.NombreDAcces = 4;
  ASSERT_NE(X.Table<TXiStatsPageInternet>()->Creer(Page), 0u);
  // Two meals, one with its dish: the first goes with its dish, the second alone.
  TypeInternetAliment Aliment{};
  X.Table<TXiInternetAliment>()->InitialiserContenu(Aliment);
  Aliment.Nom = u"Soupe";
  const Cardinal NumeroAliment = X.Table<TXiInternetAliment>()->Creer(Aliment);
  ASSERT_NE(NumeroAliment, 0u);
  for (Integer J : {5, 6}) {
    TypeInternetRepas Repas{};
    X.Table<TXiInternetRepas>()->InitialiserContenu(Repas);
    Repas.Date = Annee.GetPremiereDate() + J;
    Repas.Nom = u"Déjeuner";
    const Cardinal NumeroRepas = X.Table<TXiInternetRepas>()->Creer(Repas);
    ASSERT_NE(NumeroRepas, 0u);
    // Only the meal of day 5 goes on to get a dish; the meal of day 6 stays without one, which
    // covers both cases of the deletion.
    if (J != 5) continue;
    TypeInternetRelationRepasAliment Plat{};
    X.Table<TXiInternetRelationRepasAliment>()->InitialiserContenu(Plat);
    Plat.NumeroInternetRepas = NumeroRepas;
    Plat.NumeroInternetAliment = NumeroAliment;
    ASSERT_NE(X.Table<TXiInternetRelationRepasAliment>()->Creer(Plat), 0u);
  }
  TypeInternetEvenement Evenement{};
  X.Table<TXiInternetEvenement>()->InitialiserContenu(Evenement);
  Evenement.Titre = u"Kermesse";
  Evenement.DateDeDebut = Evenement.DateDeFin = Annee.GetPremiereDate() + 40;
  ASSERT_NE(X.Table<TXiInternetEvenement>()->Creer(Evenement), 0u);
  TypeInformationBase Journal{};
  X.Table<TXiInformationBase>()->InitialiserContenu(Journal);
  Journal.Operation = IBO_Creation;
  ASSERT_NE(X.Table<TXiInformationBase>()->Creer(Journal), 0u);

  EXPECT_EQ(Nettoyer({}), 0);
  // The counts are taken once, after the cleaning, and paired with the table's name, which the
  // loop prints to show which table kept rows.
  const std::pair<const char*, Integer> Restes[] = {
      {"SMSEnvoye", X.Table<TXiSMSEnvoye>()->NombreArticles()},
      {"Correspondance", X.Table<TXiCorrespondance>()->NombreArticles()},
      {"InformationBase", X.Table<TXiInformationBase>()->NombreArticles()},
      {"InternetInfosDiverses", X.Table<TXiInternetInfosDiverses>()->NombreArticles()},
      {"InternetReponseQuest", X.Table<TXiInternetReponseQuest>()->NombreArticles()},
      {"StatsPageInternet", X.Table<TXiStatsPageInternet>()->NombreArticles()},
      {"InternetRepas", X.Table<TXiInternetRepas>()->NombreArticles()},
      {"InternetRelationRepasAliment", X.Table<TXiInternetRelationRepasAliment>()->NombreArticles()},
      {"InternetEvenement", X.Table<TXiInternetEvenement>()->NombreArticles()},
  };
  for (const auto& [Table, Reste] : Restes) EXPECT_EQ(Reste, 0) << Table;
  // The dishes themselves are reference data of the next year.
  EXPECT_TRUE(X.Table<TXiInternetAliment>()->ArticleExiste(NumeroAliment));
}

TEST(NouvelIdentifiantBase, TireDeNouveauTantQuUneBaseConnueLAUnJamaisAuDelaDe65534) {
  // Every identifier but one is known: that one comes, however many draws it takes.
  EXPECT_EQ(NouvelIdentifiantBase([](Cardinal I) { return I != 4242; }), 4242u);
  std::set<Cardinal> Vus;
  for (int I = 0; I < 200; ++I) {
    // True means known: the even numbers are taken, so only the 32,767 odd ones from 1 to 65533
    // may come out.
    const Cardinal N = NouvelIdentifiantBase([](Cardinal I) { return I % 2 == 0; });
    EXPECT_EQ(N % 2, 1u);
    EXPECT_LE(N, 65534u);
    Vus.insert(N);
  }
  // Two hundred draws among so many values seldom repeat, so 150 different ones or fewer would
  // mean that the identifier is not drawn at random over the whole range.
  EXPECT_GT(Vus.size(), 150u);
  // With every identifier known there is nothing left to draw: the function must end with an
  // exception and not search for ever.
  EXPECT_THROW(NouvelIdentifiantBase([](Cardinal) { return true; }), Exception);
}

// The identifiers the server's other bases hold: a base file in a sub-folder of a folder of the
// folder manager and a base of the previous-year catalogue are read; a file that is no base is
// journalled and skipped; a base named to ignore is not read.
TEST(IdentifiantsBasesServeur, LesBasesDesDossiersEtDuCatalogueSontLues) {
  namespace fs = std::filesystem;
  test::DossierTemporaire Dossier;
  test::TEnvironnementBasesServeur Environnement;
  test::TJournauxEssaiPublies Journaux;
  const fs::path Bases = Dossier.Chemin() / "bases", Annees = Dossier.Chemin() / "annees";
  fs::create_directories(Bases / "2026");
  // Writes a base file with a chosen identifier, which must be set before EcrireEtDecharger puts
  // the base on disk and frees the served one for the next call.
  const auto CreerBase = [](const fs::path& AFichier, Cardinal AIdentifiant) {
    TVltNetBaseServeur* Servie = test::TEnvironnementBasesServeur::Servie();
    TRef<IErreur> Erreur;
    Servie->Creer(Utf8VersString(AFichier.string()), {}, Erreur);
    test::TEnvironnementBasesServeur::Verifier(Erreur);
    Servie->GetBaseXiVlt()->Parametres<TParametresPropriete>()->SetIdentificateurBase(AIdentifiant);
    test::TEnvironnementBasesServeur::EcrireEtDecharger(Servie);
  };
  // Each identifier tells by itself which path brought it in: 111 is found only by going down into
  // the sub-folder, 333 only if the name to ignore is read after all.
  CreerBase(Bases / "2026" / "ecole.vlt", 111);
  CreerBase(Bases / "ignoree.vlt", 333);
  std::ofstream(Bases / "abimee.vlt") << "pas une base";
  // This file lies outside the two folders given to the manager, so 222 can come only from the
  // catalogue, through the archive built from it below.
  CreerBase(Dossier.Chemin() / "precedente.vlt", 222);
  TMemoryStream Archive;
  TDateTime Debut = 0, Fin = 0;
  TConstructeurArchiveAnneePrecedente::ConstruireDepuisFichier(
      &Archive, Utf8VersString((Dossier.Chemin() / "precedente.vlt").string()), nullptr, nullptr, nullptr, Debut, Fin);

  const auto Repertoires = Creer<TGestionnaireRepertoire>(u".vlt", TStringDynArray{u".hvlt"}, TStringDynArray{u".vlt"});
  Repertoires->SetPersistance(CreerPersistanceParametresApplicatif());
  Repertoires->Charger();
  Repertoires->AjouterRepertoire(u"BASESESSAI", u"BASES", false, Utf8VersString(Bases.string()));
  Repertoires->AjouterRepertoire(CCodeRepertoireAnneePrecedente, u"ANNEEPRECEDENTE", false, Utf8VersString(Annees.string()));
  {
    // This reference to the catalogue ends with the block, so the identifiers are read from what
    // AjouterBase left behind.
    const auto Catalogue = Creer<TGestionBasesAnneesPrecedentes>(
        TRef<IInformationApplication>(Creer<TInformationApplicationVT>().get()), TRef<IInfosAnneeScolaire>(),
        TRef<IGestionBasePreparationAnneeSuivante>(), TRef<IInstanciateurBase>(),
        TRef<IGestionnaireRepertoire>(Repertoires.get()));
    Catalogue->AjouterBase(u"2025/2026", u"", TBytes(Archive.Memory(), Archive.Memory() + Archive.GetSize()), false, 0, 0);
  }

  // Neither Repertoires nor the catalogue is passed: the function finds the folders by itself. It
  // gets 2, the base number checked at the end to hold nothing any more, and the full path of the
  // file to leave out.
  const std::set<Cardinal> Identifiants =
      IdentifiantsBasesServeur(2, {Utf8VersString((Bases / "ignoree.vlt").string())});
  // The folders are taken out again before the checks, so that later tests of the process do not
  // search folders deleted with Dossier.
  Repertoires->SupprimerRepertoire(u"BASESESSAI");
  Repertoires->SupprimerRepertoire(CCodeRepertoireAnneePrecedente);
  EXPECT_EQ(Identifiants.count(111), 1u);
  EXPECT_EQ(Identifiants.count(222), 1u);
  EXPECT_EQ(Identifiants.count(333), 0u);
  // The damaged file does not stop the search, since 111 and 222 are found all the same; it leaves
  // one journal line that names it.
  EXPECT_EQ(std::count_if(Journaux->FEntrees.begin(), Journaux->FEntrees.end(),
                          [](const String& E) { return E.find(u"abimee.vlt") != String::npos; }),
            1);
  EXPECT_FALSE(GetListeBases().GetNetBase(2, nullptr));
}

}  // namespace
}  // namespace qv
