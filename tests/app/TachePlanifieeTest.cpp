/*
 * Drives scheduled tasks under clocks set by hand, in the two ways they can run: from a service
 * called on idle passes, or from a timer of their own served by the message loop. Avancer moves
 * the date clock and the timer clock together; a registry pass or ProcessMessages then lets
 * whatever is due run. Test tasks record their executions and can return an error, throw, or both.
 * The save tasks add a list of items, grouped errors and a retry timer, and the last test covers
 * error grouping alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/TachePlanifiee.h"
#include "core/base/DateHeure.h"
#include "core/objets/ObjetInterfacableExtensible.h"

namespace qv {
namespace {

// Dates count in days, so a second is 1/86400.
constexpr double CSeconde = 1.0 / 86400.0;

class TTacheEssai : public TCustomTachePlanifiee {
 public:
  TTacheEssai(bool AGereParService) : TCustomTachePlanifiee(false, nullptr, AGereParService) {}
  void Executer(TRef<IErreur>& AErreur) override {
    Executions.push_back(Now());
    if (ErreurARendre) AErreur = Creer<TErreur>(true, ErreurARendre);
    if (Lever) throw Exception(u"panne");
  }
  std::vector<TDateTime> Executions;
  const char16_t* ErreurARendre = nullptr;
  bool Lever = false;
  Integer ExceptionsVues = 0;

 protected:
  void SurException(const Exception&) override { ++ExceptionsVues; }
};

// The date-time clock and the steady clock of the loop, both under the test's hand.
class TachesPlanifiees : public ::testing::Test {
 protected:
  void SetUp() override {
    TServicesApplication::Finaliser();
    InstallerInscriptionTachesParService();
    // The clocks call back into this fixture, so the previous ones are kept and must be put back
    // before it is destroyed.
    FHorlogeAvant = DefinirHorloge([this] { return FMaintenant; });
    FStableAvant = DefinirHorlogeStable([this] { return FStable; });
  }
  void TearDown() override {
    TSingletonTachesPlanifiees::Finaliser();
    RetirerInscriptionTachesParService();
    TServicesApplication::Finaliser();
    DefinirHorloge(std::move(FHorlogeAvant));
    DefinirHorlogeStable(std::move(FStableAvant));
  }
  void Avancer(double AJours) {
    FMaintenant += AJours;
    FStable += std::chrono::milliseconds(std::llround(AJours * 86400000.0));
  }
  // One idle pass of the message loop.
  static void PassageInactif() { TServicesApplication::Invoquer(TServicesApplication::S_Defaut); }

  TDateTime FMaintenant = EncodeDateTime(2024, 3, 11, 10, 0, 0, 0);
  TInstantStable FStable{std::chrono::hours(1000)};
  THorloge FHorlogeAvant;
  THorlogeStable FStableAvant;
};

TEST_F(TachesPlanifiees, ModeServiceDepartMaintenantPeriodeUnJour) {
  auto Tache = CreerPossede<TTacheEssai>(true);
  // The first argument is the number of units in a day: 1 gives days, and in the tests below 24
  // gives hours and 1440 minutes.
  Tache->SetPeriode(TypeDuree::CreerDepuisUnites(1, 1));
  Tache->SetDateDebut(FMaintenant);
  Tache->SetActive(true);
  const TDateTime Depart = FMaintenant;
  Avancer(0.05 * CSeconde);
  PassageInactif();
  EXPECT_TRUE(Tache->Executions.empty());  // not yet 0.09 s after
  // Now 0.15 s past the start: the first pass runs the task, the second finds the next date a day
  // away.
  Avancer(0.1 * CSeconde);
  PassageInactif();
  PassageInactif();
  ASSERT_EQ(Tache->Executions.size(), 1u);
  // Counted from the start date, not from the execution that came 0.15 s late, so delays do not
  // add up.
  EXPECT_DOUBLE_EQ(Tache->DateProchaineExecution(), Depart + 1);
  // 0.15 s plus a day less 0.2 s is 0.05 s short of the second date; the next advance goes 0.15 s
  // past it.
  Avancer(1 - 0.2 * CSeconde);
  PassageInactif();
  EXPECT_EQ(Tache->Executions.size(), 1u);
  Avancer(0.2 * CSeconde);
  PassageInactif();
  EXPECT_EQ(Tache->Executions.size(), 2u);
  EXPECT_DOUBLE_EQ(Tache->DateProchaineExecution(), Depart + 2);
}

TEST_F(TachesPlanifiees, JoursManquesNonRattrapesEtLancementImmediat) {
  auto Tache = CreerPossede<TTacheEssai>(true);
  Tache->SetPeriode(TypeDuree::CreerDepuisUnites(1, 1));
  Tache->SetDateDebut(FMaintenant - 3);
  Tache->SetActive(true);
  Avancer(2.0 / 24);  // 12:00
  PassageInactif();
  PassageInactif();
  // The start lies three days back, yet the two passes give one execution: missed dates are passed
  // over and the next one stays at 10:00.
  EXPECT_EQ(Tache->Executions.size(), 1u);
  EXPECT_DOUBLE_EQ(Tache->DateProchaineExecution(), FMaintenant - 2.0 / 24 + 1);  // tomorrow 10:00

  auto Immediate = CreerPossede<TTacheEssai>(true);
  Immediate->SetLancementImmediat(true);
  EXPECT_TRUE(Immediate->GetActive());
  Avancer(CSeconde);
  PassageInactif();
  PassageInactif();
  // With no period the task runs once and switches itself off; the immediate flag stays set.
  EXPECT_EQ(Immediate->Executions.size(), 1u);
  EXPECT_FALSE(Immediate->GetActive());
  EXPECT_TRUE(Immediate->GetPeriode() == TypeDuree{});
  EXPECT_TRUE(Immediate->GetLancementImmediat());
}

TEST_F(TachesPlanifiees, ErreursEtExceptionsDuModeService) {
  CreerEvenementsServices();
  std::vector<TRef<IErreur>> Erreurs;
  EvenementsServices()->Event<TErreurServiceEvent>().Add(TErreurServiceEvent(
      CleIdentite, 1, [&](const TRef<IServiceQuorvale>&, const TRef<IErreur>& E) { Erreurs.push_back(E); }));
  auto Tache = CreerPossede<TTacheEssai>(true);
  Tache->ErreurARendre = u"disque plein";
  Tache->Lever = true;
  Tache->SetPeriode(TypeDuree::CreerDepuisUnites(24, 1));
  Tache->SetDateDebut(FMaintenant);
  Tache->SetActive(true);
  Avancer(CSeconde);
  PassageInactif();
  // The exception went to SurException and the schedule advanced.
  EXPECT_EQ(Tache->ExceptionsVues, 1);
  // An hour after the start date, which lies one second before FMaintenant: an execution that
  // threw is not tried again at once.
  EXPECT_DOUBLE_EQ(Tache->DateProchaineExecution(), FMaintenant - CSeconde + 1.0 / 24);
  // Although the task threw, the error it had set beforehand is told, wrapped under the service's
  // own message.
  ASSERT_EQ(Erreurs.size(), 1u);
  EXPECT_EQ(Erreurs[0]->GetMessage(), u"Erreur de TServiceTachesPlanifiees");
  ASSERT_EQ(Erreurs[0]->NbResultats(), 1);
  EXPECT_EQ(Erreurs[0]->GetResultats()[0]->GetMessage(), u"disque plein");

  // Only scheduled tasks enter the task list.
  auto Objet = CreerPossede<TObjetInterfacableExtensible>(false);
  EXPECT_FALSE(TSingletonTachesPlanifiees::Ajouter(Objet.get()));
  Tache.reset();
  EXPECT_EQ(TSingletonTachesPlanifiees::Chercher(Objet.get()), -1);
  // The subscriber writes to the local Erreurs, and this fixture's TearDown does not free the
  // events, so they are freed here.
  LibererEvenementsServices();
}

TEST_F(TachesPlanifiees, ModeTimerIntervalles) {
  // DansJours places the start relative to now, negative for the past. 10/1440 of a day is 600,000
  // ms and 5 % adds 30,000; 5 % of a whole day would be 4,320,000, so the cap of 60,000 applies.
  const struct {
    double DansJours;
    TypeDuree Periode;
    Cardinal Intervalle;
  } Cas[] = {
      {10.0 / 1440, TypeDuree::CreerDepuisUnites(1, 1), 630000},   // 600,000 plus 5 %
      {1.0, TypeDuree::CreerDepuisUnites(1, 7), 86460000},         // the margin capped at one minute
      {-0.5, TypeDuree::CreerDepuisUnites(1, 1), 43260000},        // half a day to the next multiple
      {1.0, TypeDuree{}, 1000 + 50},                   // no period: one second
  };
  for (const auto& C : Cas) {
    auto Tache = CreerPossede<TTacheEssai>(false);
    Tache->SetPeriode(C.Periode);
    Tache->SetDateDebut(FMaintenant + C.DansJours);
    Tache->SetActive(true);
    ASSERT_NE(Tache->Timer(), nullptr);
    EXPECT_TRUE(Tache->Timer()->Enabled());
    EXPECT_EQ(Tache->Timer()->Interval(), C.Intervalle) << C.DansJours;
  }
  auto SansDate = CreerPossede<TTacheEssai>(false);
  SansDate->SetPeriode(TypeDuree::CreerDepuisUnites(1, 1));
  SansDate->SetActive(true);
  // Active but with no start date, the task has no moment to aim at, so the timer stays off.
  EXPECT_FALSE(SansDate->Timer()->Enabled());
}

TEST_F(TachesPlanifiees, ModeTimerDeclenchementSurLaBoucle) {
  auto Tache = CreerPossede<TTacheEssai>(false);
  std::vector<String> Erreurs;
  // In timer mode errors are told through the task's own event; no service events are created
  // here.
  Tache->GetEvenementErreurTachePlanifiee().Add(TErreurTachePlanifiee(
      CleIdentite, 1, [&](const TRef<ITachePlanifiee>&, const TRef<IErreur>& E) { Erreurs.push_back(E->GetMessage()); }));
  Tache->ErreurARendre = u"échec";
  Tache->SetPeriode(TypeDuree::CreerDepuisUnites(1440, 1));
  Tache->SetDateDebut(FMaintenant + 10.0 / 1440);
  Tache->SetActive(true);
  Application().ProcessMessages();
  EXPECT_TRUE(Tache->Executions.empty());
  // Ten minutes plus the 5 % margin, 600 + 30 s: just the timer's interval.
  Avancer(630.0 / 86400);
  Application().ProcessMessages();
  ASSERT_EQ(Tache->Executions.size(), 1u);
  EXPECT_EQ(Erreurs, (std::vector<String>{u"échec"}));
  EXPECT_TRUE(Tache->Timer()->Enabled());  // re-armed for the next minute
  Tache->SetActive(false);
  EXPECT_FALSE(Tache->Timer()->Enabled());
}

class TItemEssai : public TObjetInterfacable, public virtual ISauvegardable {
  QV_INTERFACES(TObjetInterfacable, ISauvegardable)
 public:
  TItemEssai(std::vector<String>& AJournal, String ANom) : TObjetInterfacable(true), FJournal(AJournal), FNom(ANom) {}
  void SignalerEchec(const String& AMessage) override { FJournal.push_back(FNom + u" échec " + AMessage); }
  void Sauvegarder(TRef<IErreur>& AErreur) override {
    // Noted before the throw, so the journal shows the attempt even when it fails.
    FJournal.push_back(FNom);
    if (Lever) throw Exception(u"panne");
    if (Erreur) AErreur = Creer<TErreur>(true, FNom + u" incomplet");
  }
  bool Lever = false, Erreur = false;

 private:
  std::vector<String>& FJournal;
  String FNom;
};

class TTacheSauvegardeEssai : public TTacheSauvegarde {
 public:
  using TTacheSauvegarde::TTacheSauvegarde;
  bool Peut = true;
  std::vector<String> Groupes;
  Integer Exceptions = 0;

 protected:
  bool PeutSauvegarder() override { return Peut; }
  void TraiterErreurSauvegarde(const TRef<IErreur>& AErreur) override {
    String M;
    ConstruireMessageErreur(AErreur, M);
    Groupes.push_back(M);
  }
  void SurException(const Exception&) override { ++Exceptions; }
};

TEST_F(TachesPlanifiees, SauvegardeGroupeLesErreursEtSArreteSurException) {
  // Declared first, hence destroyed last: the items keep a reference to it.
  std::vector<String> Journal;
  auto Tache = CreerPossede<TTacheSauvegardeEssai>(false, nullptr, true);
  auto A = Creer<TItemEssai>(Journal, u"A"), B = Creer<TItemEssai>(Journal, u"B"), C = Creer<TItemEssai>(Journal, u"C");
  EXPECT_FALSE(Tache->ASauvegarder());
  for (auto* I : {A.get(), B.get(), C.get()}) EXPECT_TRUE(Tache->AjouterSauvegardable(TRef<ISauvegardable>(I)));
  EXPECT_FALSE(Tache->AjouterSauvegardable(TRef<ISauvegardable>(A.get())));
  EXPECT_TRUE(Tache->ASauvegarder());

  A->Erreur = C->Erreur = true;
  TRef<IErreur> Erreur;
  Tache->Executer(Erreur);
  // Item errors go to TraiterErreurSauvegarde as one group, so the caller's Erreur stays empty,
  // and an error, unlike an exception, does not stop the items after it.
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Journal, (std::vector<String>{u"A", u"B", u"C"}));
  ASSERT_EQ(Tache->Groupes.size(), 1u);
  EXPECT_EQ(Tache->Groupes[0], u"Erreur de Sauvegarde\r\n\r\nDétail :\r\n\r\nA incomplet\r\nC incomplet");
  EXPECT_EQ(Tache->NombreSauvegardes(), 1);

  // The second item raises: it is told, the third is not saved, no group is handed over.
  Journal.clear();
  B->Lever = true;
  Tache->SetLancementImmediat(true);
  Avancer(CSeconde);
  PassageInactif();
  EXPECT_EQ(Journal, (std::vector<String>{u"A", u"B", u"B échec panne"}));
  EXPECT_EQ(Tache->Groupes.size(), 1u);
  EXPECT_EQ(Tache->Exceptions, 1);
  EXPECT_FALSE(Tache->GetActive());
  EXPECT_TRUE(Tache->EnleverSauvegardable(TRef<ISauvegardable>(B.get())));
  EXPECT_FALSE(Tache->EnleverSauvegardable(TRef<ISauvegardable>(B.get())));
}

TEST_F(TachesPlanifiees, SauvegardeReessaieToutesLesDixSecondes) {
  std::vector<String> Journal;
  auto Tache = CreerPossede<TTacheSauvegardeEssai>(false, nullptr, false);
  auto A = Creer<TItemEssai>(Journal, u"A");
  Tache->AjouterSauvegardable(TRef<ISauvegardable>(A.get()));
  Tache->Peut = false;
  TRef<IErreur> Erreur;
  Tache->Executer(Erreur);
  ASSERT_TRUE(Tache->TimerReessai()->Enabled());
  EXPECT_EQ(Tache->TimerReessai()->Interval(), 10000u);
  Avancer(10 * CSeconde);
  Application().ProcessMessages();
  EXPECT_TRUE(Journal.empty());
  // Still refused after 10 s, so the timer is armed again; once Peut is true the next firing saves
  // and stops it.
  EXPECT_TRUE(Tache->TimerReessai()->Enabled());
  Tache->Peut = true;
  Avancer(10 * CSeconde);
  Application().ProcessMessages();
  EXPECT_EQ(Journal, (std::vector<String>{u"A"}));
  EXPECT_FALSE(Tache->TimerReessai()->Enabled());

  Tache->Peut = false;
  Tache->Executer(Erreur);
  EXPECT_TRUE(Tache->TimerReessai()->Enabled());
  Tache->SetActive(false);
  // Switching the task off cancels a waiting retry, even though the task was never made active
  // here.
  EXPECT_FALSE(Tache->TimerReessai()->Enabled());
}

TEST(RegrouperErreur, SousUnTitreUneSeuleFois) {
  TRef<IErreur> Groupe;
  RegrouperErreurSousTitre(TRef<IErreur>(), Groupe, u"Titre");
  // No error, no group: the title alone creates nothing.
  EXPECT_FALSE(Groupe);
  RegrouperErreurSousTitreFmt(TRef<IErreur>(Creer<TErreur>(true, u"un").get()), Groupe, u"Erreur %s", {u"lecture"});
  RegrouperErreurSousTitreFmt(TRef<IErreur>(Creer<TErreur>(true, u"deux").get()), Groupe, u"Autre %s", {u"x"});
  ASSERT_TRUE(Groupe);
  // The first error creates the group and fixes its title; the second joins it and its title,
  // Autre x, is not used.
  EXPECT_EQ(Groupe->GetMessage(), u"Erreur lecture");
  EXPECT_EQ(Groupe->NbResultats(), 2);

  TRef<IResultat> GroupeResultat;
  RegrouperErreurSousTitre(TRef<IResultat>(Creer<TResultat>(true).get()), GroupeResultat, u"Titre");
  ASSERT_TRUE(GroupeResultat);
  // A plain result put under a title gives a group that counts as an error.
  EXPECT_TRUE(GroupeResultat->EstErreur());
  TRef<IErreur> GroupeInterface;
  RegrouperErreurSousTitre(TRef<IInterface>(Creer<TErreur>(true, u"x").get()), GroupeInterface, u"T");
  EXPECT_EQ(GroupeInterface->NbResultats(), 1);
}

}  // namespace
}  // namespace qv
