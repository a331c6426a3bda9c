// The settings services over a school base: a value equal to the stored one recording nothing;
// the absences' templates by number (0 clearing one, the others kept) and the open absences
// closed with the teachers' right withdrawn; the relaxations kept together; the alarm threshold
// 0 ignored; the open days moving the free half-days with their weekdays, the first weekday
// moving no date without the update; the indexes out of range refused, nothing changed; the
// ECTS switch turned off clearing the report-card templates; the import's purge taking only
// what nothing references.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "core/base/DateHeure.h"
#include "core/serial/FluxSerialisable.h"

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/communication/ServicesParametres.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/people/ServiceAutorisationProfesseur.interface.h"
#include "school/services/assessment/ServiceBulletin.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/parameters/ParametresDor_Identite.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/life/TableDor_RelationTravailAFaireEleve.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "tests/school/tables/core/AideParametresEnregistres.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

// The services the settings' cascades call, acting on their tables, each call counted.
QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceAbsenceEleve)
class TAbsencesParametresEssai : public TIServiceAbsenceEleveNonConstruit {
  QV_INTERFACES(TServiceEnregistreur, IServiceAbsenceEleve)
 public:
  // Registers itself under the interface, for the server alone, which is how a settings service's
  // cascade finds it in the list without knowing this class.
  TAbsencesParametresEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TIServiceAbsenceEleveNonConstruit(AListe, ABase) {
    Recenser<IServiceAbsenceEleve>(cMasqueServiceServeurSeul);
  }
  // Reads the whole record, changes its end place alone and writes it back, so the other fields
  // survive. The counter tells the test how many absences the cascade chose to close, which the
  // table alone would not show.
  void Fermer(Cardinal N, Cardinal APlace) override {
    ++FFermetures;
    auto* T = TableDeBase<TXiAbsenceEleve>(BaseXi());
    TypeAbsenceEleve A = T->Lire(N);
    A.PlaceFin = APlace;
    T->Modifier(N, A);
  }
  Integer FFermetures = 0;
};
QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceAutorisationProfesseur)
class TProfilsEssai : public TIServiceAutorisationProfesseurNonConstruit {
  QV_INTERFACES(TServiceEnregistreur, IServiceAutorisationProfesseur)
 public:
  TProfilsEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase)
      : TIServiceAutorisationProfesseurNonConstruit(AListe, ABase) {
    Recenser<IServiceAutorisationProfesseur>(cMasqueServiceServeurSeul);
  }
  // Stores the record as received, so the cascade must pass the complete profile and not just the
  // right it changes. The test then reads the profile back from the table.
  void ModifierSurModele(Cardinal N, const TypeAutorisationProfesseur& A) override {
    TableDeBase<TXiAutorisationProfesseur>(BaseXi())->Modifier(N, A);
  }
};
QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceBulletin)
class TBulletinsEssai : public TIServiceBulletinNonConstruit {
  QV_INTERFACES(TServiceEnregistreur, IServiceBulletin)
 public:
  TBulletinsEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TIServiceBulletinNonConstruit(AListe, ABase) {
    Recenser<IServiceBulletin>(cMasqueServiceServeurSeul);
  }
  // The count separates a template that was rewritten from one that was left alone, even when both
  // end with the same value on the field checked.
  void Modifier(Cardinal N, const TypeBulletin& B) override {
    ++FModifications;
    TableDeBase<TXiBulletin>(BaseXi())->Modifier(N, B);
  }
  Integer FModifications = 0;
};

// The base is declared before the environment, and both before the references, so the services are
// released while the base they work on still exists.
class ServicesParametres : public testing::Test {
 protected:
  // The three services the cascades call are created after the settings services. The tests that
  // trigger a cascade thus also show that this order of creation is enough for them to be found.
  ServicesParametres() {
    FAbsence = Creer<TServiceParametresAbsence>(Liste(), FBase.get());
    FCalculateur = Creer<TServiceParametresCalculateur>(Liste(), FBase.get());
    FConfiguration = Creer<TServiceParametresConfiguration>(Liste(), FBase.get());
    FGrille = Creer<TServiceParametresGrille>(Liste(), FBase.get());
    FImportKrt = Creer<TServiceParametresImportKrt>(Liste(), FBase.get());
    FImpression = Creer<TServiceParametresImpression>(Liste(), FBase.get());
    FNotation = Creer<TServiceParametresNotation>(Liste(), FBase.get());
    FIdentite = Creer<TServiceParametresIdentite>(Liste(), FBase.get());
    FTaches = Creer<TServiceParametresTachesAuto>(Liste(), FBase.get());
    FAbsences = Creer<TAbsencesParametresEssai>(Liste(), FBase.get());
    // No reference is kept to this one: its effect is read from the profiles' table. The other two
    // are kept for their counters.
    Creer<TProfilsEssai>(Liste(), FBase.get());
    FBulletins = Creer<TBulletinsEssai>(Liste(), FBase.get());
  }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }
  // Both helpers give a reference to the object held by the base. A test that wants the state
  // before a call must therefore copy the value it reads, as the tests below do.
  template <class T>
  T& P() { return *FBase->Parametres<T>(); }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
  // Begins past the idents the tables assign themselves, so that articles written straight by the
  // tests and articles made by services keep distinct idents.
  Cardinal FIdent = 1000;
  TRef<TServiceParametresAbsence> FAbsence;
  TRef<TServiceParametresCalculateur> FCalculateur;
  TRef<TServiceParametresConfiguration> FConfiguration;
  TRef<TServiceParametresGrille> FGrille;
  TRef<TServiceParametresImportKrt> FImportKrt;
  TRef<TServiceParametresImpression> FImpression;
  TRef<TServiceParametresNotation> FNotation;
  TRef<TServiceParametresIdentite> FIdentite;
  TRef<TServiceParametresTachesAuto> FTaches;
  TRef<TAbsencesParametresEssai> FAbsences;
  TRef<TBulletinsEssai> FBulletins;
};

// Each operation twice with one value: one command, then none.
TEST_F(ServicesParametres, UneValeurEgaleNEnregistreRien) {
  // Taken as the opposite of the current value, so that the first call is a real change whatever
  // the base starts with. The other cases use values that must likewise differ from the starting
  // ones, or their first call would record nothing.
  const Boolean Continue = !P<TParametresGrille>().GetJourneeContinue();
  // Each case names the settings object on which its command must appear, which is not always the
  // one its service suggests: the reading folder goes through the import service but is stored in
  // the automatic tasks' settings.
  const struct {
    const char* Nom;
    TParametresBase& Objet;
    std::function<void()> Appel;
  } Cas[] = {
      {"JourneeContinue", P<TParametresGrille>(), [&] { FGrille->ModifierJourneeContinue(Continue); }},
      {"MaxContraintes", P<TParametresCalculateur>(), [&] { FCalculateur->ModifierMaxContraintesParRessource(7); }},
      {"Relaxation", P<TParametresCalculateur>(), [&] { FCalculateur->ModifierAssouplissement_SetSeuils(aspMaxHoraireProf, 3, 4); }},
      {"Deconnexion", P<TParametresConfiguration>(), [&] { FConfiguration->ModifierDelaiDeconnexionAutomatique(1234); }},
      {"Creneau", P<TParametresConfiguration>(), [&] { FConfiguration->ModifierCreneauxSuspensionImport(2, true, 0.25, 0.5); }},
      {"Dossier", P<TParametresTachesAuto>(), [&] { FImportKrt->ModifierRepertoireDeLecture(u"../lecture"); }},
      {"Seuil", P<TParametresImpression>(), [&] { FImpression->ModifierImpressionSeuilAlarmeSurNombrePages(12); }},
      {"Bareme", P<TParametresNotation>(), [&] { FNotation->ModifierBaremeServiceNotation(17); }},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // The recorder is put in place before the first call, otherwise that call's command would go
    // unseen.
    TPersistanceEnregistree* E = Enregistrer(C.Objet);
    C.Appel();
    // The size is noted after the first call and must not move at the second. One command is only
    // a minimum, so a setter that records several for one change still passes.
    const size_t Apres = E->FCommandes.size();
    EXPECT_GE(Apres, 1u);
    C.Appel();
    EXPECT_EQ(E->FCommandes.size(), Apres);
  }
  // The reading folder is kept as the client wrote it.
  EXPECT_EQ(P<TParametresTachesAuto>().GetParametresLectureAutoKrT().RepertoireDeLecture, u"../lecture");
}

TEST_F(ServicesParametres, UnModeleNulEffaceLeSienSeul) {
  const Cardinal Lettre = ArticleEssai<TXiLettreType>(*FBase, FIdent, [](TypeLettreTypeCP&) {});
  const Cardinal SMS = ArticleEssai<TXiSMSType>(*FBase, FIdent, [](TypeSMSTypeCP&) {});
  // The services receive article numbers but the settings keep idents, so the expected values are
  // read from the articles themselves.
  const Cardinal IdentLettre = Table<TXiLettreType>().Lire(Lettre).Ident, IdentSMS = Table<TXiSMSType>().Lire(SMS).Ident;
  FAbsence->ModifierLettreTypeAbsenceDeMotifInconnu(Lettre);
  FAbsence->ModifierLettreTypeRetardDeMotifInconnu(Lettre);
  FAbsence->ModifierSMSTypeAbsenceDeMotifInconnu(SMS);
  FAbsence->ModifierSMSTypeRetardDeMotifInconnu(SMS);
  // Clears one of the four places after all have been filled, so a setter that wiped a neighbour
  // would show in the comparison of the whole record.
  FAbsence->ModifierLettreTypeRetardDeMotifInconnu(0);
  const TypeModelesDeMotifInconnu M = P<TParametresAbsenceEleve>().GetModelesDeMotifInconnu();
  // The places are, in order, the letter for an absence, the letter for a lateness, the SMS for an
  // absence and the SMS for a lateness. Only the second was cleared, which gives the letter's
  // ident, 0, then the SMS's ident twice.
  EXPECT_EQ(M, (TypeModelesDeMotifInconnu{IdentLettre, 0, IdentSMS, IdentSMS}));
  // An unknown number raises, nothing changed.
  EXPECT_ANY_THROW(FAbsence->ModifierSMSTypeAbsenceDeMotifInconnu(SMS + 50));
  EXPECT_EQ(P<TParametresAbsenceEleve>().GetModelesDeMotifInconnu(), M);
}

TEST_F(ServicesParametres, LaSaisieDAbsencesOuvertesFermeOuGarde) {
  // An absence is open when its end place holds the table's reserved value cPlaceFinOuverte. The
  // second absence, from 5 to 9, has a real end and serves as the control.
  const Cardinal Ouverte = ArticleEssai<TXiAbsenceEleve>(*FBase, FIdent, [](TypeAbsenceEleve& A) {
    A.PlaceDebut = 3;
    A.PlaceFin = TXiAbsenceEleve::cPlaceFinOuverte;
  });
  const Cardinal Fermee = ArticleEssai<TXiAbsenceEleve>(*FBase, FIdent, [](TypeAbsenceEleve& A) {
    A.PlaceDebut = 5;
    A.PlaceFin = 9;
  });
  // The profile starts with the right in both of its modes, so that the withdrawal below has
  // something to remove in each.
  const Cardinal Profil = ArticleEssai<TXiAutorisationProfesseur>(*FBase, FIdent, [](TypeAutorisationProfesseur& A) {
    A.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte = true;
    A.AutInternet.AutAbsence.SaisieAbsenceOuverte = true;
  });
  // On: nothing closed, the right given in both modes.
  FAbsence->ModifierSaisieAbsOuverteAutorisee(true);
  EXPECT_EQ(FAbsences->FFermetures, 0);
  EXPECT_TRUE(Table<TXiAbsenceEleve>().EstAbsenceOuverte(Ouverte));
  // Off: the open one closed, the closed one kept, the right withdrawn in both modes.
  FAbsence->ModifierSaisieAbsOuverteAutorisee(false);
  // Exactly one call: the cascade picks out the open absence and does not hand the closed one to
  // the service, whose end place would otherwise be overwritten.
  EXPECT_EQ(FAbsences->FFermetures, 1);
  EXPECT_FALSE(Table<TXiAbsenceEleve>().EstAbsenceOuverte(Ouverte));
  EXPECT_EQ(Table<TXiAbsenceEleve>().Lire(Fermee).PlaceFin, 9u);
  const TypeAutorisationProfesseur A = Table<TXiAutorisationProfesseur>().Lire(Profil);
  EXPECT_FALSE(A.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte);
  EXPECT_FALSE(A.AutInternet.AutAbsence.SaisieAbsenceOuverte);
  EXPECT_FALSE(P<TParametresAbsenceEleve>().GetSaisieAbsOuverteAutorisee());
}

// Activating a kind without violations allows one; no violation left deactivates; the
// thresholds stay in both.
TEST_F(ServicesParametres, UnAssouplissementGardeSesSeuils) {
  // Reads the relaxation afresh at each use, since every step of the loop changes it.
  const auto Lire = [&] { return P<TParametresCalculateur>().GetAssouplissements()[aspSuccessionMatiere]; };
  FCalculateur->ModifierAssouplissement_SetSeuils(aspSuccessionMatiere, -2, 5);
  // The cases run in order, each on the state left by the one before. From 0 violations,
  // activating gives 1; setting 0 deactivates; setting 3 while inactive keeps it inactive;
  // activating then keeps those 3; setting 2 leaves it active. Moving a row changes what the
  // following ones should expect.
  const struct {
    bool Actif;
    Integer Violations;  // -1: the activation, else the count set
    TypeAssouplissement Apres;
  } Cas[] = {
      {true, -1, {true, 1, -2, 5}},
      {false, 0, {false, 0, -2, 5}},
      {false, 3, {false, 3, -2, 5}},
      {true, -1, {true, 3, -2, 5}},
      {true, 2, {true, 2, -2, 5}},
  };
  for (const auto& C : Cas) {
    // A negative count selects the activation. In the other cases Actif is not passed to the
    // service: it only labels the failure message, and the expected state is in Apres.
    if (C.Violations < 0)
      FCalculateur->ModifierAssouplissement_SetActif(aspSuccessionMatiere, C.Actif);
    else
      FCalculateur->ModifierAssouplissement_SetNbViolations(aspSuccessionMatiere, static_cast<Byte>(C.Violations));
    EXPECT_EQ(Lire(), C.Apres) << C.Actif << ' ' << C.Violations;
  }
}

TEST_F(ServicesParametres, UnSeuilDAlarmeNulEstIgnore) {
  FImpression->ModifierImpressionSeuilAlarmeSurNombrePages(40);
  // The 0 is not an error: the call returns normally and the 40 set just before stays. A first
  // value other than 0 is needed to tell "ignored" from "stored".
  FImpression->ModifierImpressionSeuilAlarmeSurNombrePages(0);
  EXPECT_EQ(P<TParametresImpression>().GetImpressionSeuilAlarmeSurNombrePages(), 40u);
}

// The free half-days of the open days stay on their weekdays when a day opens or closes.
TEST_F(ServicesParametres, LesDemiJourneesLibresSuiventLeursJours) {
  // A reference, so the readings after each service call see the current settings, while Depart is
  // a copy that keeps the starting state for the comparisons.
  TParametresGrille& G = P<TParametresGrille>();
  // Monday to Friday open (positions 1 to 5 of the grid's week), Wednesday afternoon free
  // (rank 2), Friday morning free (rank 4).
  G.SetJoursOuvres({false, true, true, true, true, true, false});
  // Every half-day is cleared first, so that the two set next are the only free ones, whatever the
  // base starts with.
  for (Cardinal D = 0; D < 2; ++D)
    for (Cardinal J = 0; J < 7; ++J) G.SetJourLibre(D, J, false);
  // The second index is a rank counted from 0 among the open days and not a position in the week:
  // Monday is 0, Tuesday 1, Wednesday 2, Thursday 3, Friday 4. Closing a day therefore shifts the
  // rank of those after it.
  G.SetJourLibre(ApresMidi, 2, true);
  G.SetJourLibre(Matin, 4, true);
  const TypeDemiJoursLibres Depart = G.GetJoursLibres();
  // Already open: nothing moves.
  FGrille->ModifierJourOuvre(3, true);
  EXPECT_EQ(G.GetJoursLibres(), Depart);
  // Tuesday (rank 1) closed: Wednesday becomes rank 1, Friday rank 3.
  FGrille->ModifierJourOuvre(2, false);
  EXPECT_TRUE(G.GetJoursLibres()[ApresMidi][1]);
  EXPECT_TRUE(G.GetJoursLibres()[Matin][3]);
  // The old ranks must be emptied as well. Rank 2 now means Thursday, which would otherwise gain a
  // free afternoon, and rank 4 is past the last of the four open days.
  EXPECT_FALSE(G.GetJoursLibres()[ApresMidi][2]);
  EXPECT_FALSE(G.GetJoursLibres()[Matin][4]);
  // Opened again: back where they were, Tuesday's entries cleared.
  FGrille->ModifierJourOuvre(2, true);
  // The whole array is compared, so a half-day left behind at a wrong rank would be seen as surely
  // as one that was lost.
  EXPECT_EQ(G.GetJoursLibres(), Depart);
}

TEST_F(ServicesParametres, LePremierJourSansMiseAJourNeBougeAucuneDate) {
  TParametresAnnee& A = P<TParametresAnnee>();
  A.SetPremiereEtDerniereDate(true, EncodeDate(2026, 6, 30), EncodeDate(2025, 9, 1));
  // The dates are read back after the setter instead of being written as constants, so the test
  // compares what the settings really held before the change.
  const TDateTime Premiere = A.GetPremiereDate(), Derniere = A.GetDerniereDate();
  const TDateTime Semaine = A.GetPremiereDateSemaine();
  // The second argument at false asks for no update of the dates. The new first weekday is stored
  // all the same, and the first date of the weeks stays as it was along with the year's two
  // limits.
  FGrille->ModifierPremierJourSemaine(1, false);
  EXPECT_EQ(P<TParametresGrille>().GetPremierJourSemaine(), 1u);
  EXPECT_EQ(A.GetPremiereDate(), Premiere);
  EXPECT_EQ(A.GetDerniereDate(), Derniere);
  EXPECT_EQ(A.GetPremiereDateSemaine(), Semaine);
}

// An index out of its range is refused and changes nothing.
TEST_F(ServicesParametres, UnIndiceHorsBornesEstRefuse) {
  // Copies of the five settings the calls below aim at, compared after the loop to show that no
  // refused call wrote part of its change.
  const auto Libres = P<TParametresGrille>().GetJoursLibres();
  const auto Ouverts = P<TParametresGrille>().GetJoursOuvres();
  const auto Lecture = P<TParametresTachesAuto>().GetParametresLectureAutoKrT();
  const auto Suspension = P<TParametresConfiguration>().GetSuspensionImport();
  const auto Assouplissements = P<TParametresCalculateur>().GetAssouplissements();
  // The values sit just past the limits. For the windows, 0 and 3 are refused and 2 is accepted
  // below; for the date, 8 is refused and 7 accepted; for the first weekday, 0 and 8 are refused
  // while 1 is accepted in the test above.
  const struct {
    const char* Nom;
    std::function<void()> Appel;
  } Cas[] = {
      {"date 8", [&] { FImportKrt->ModifierDateGenerationKrT(45000, 8); }},
      {"créneau 0", [&] { FConfiguration->ModifierCreneauxSuspensionImport(0, true, 0.1, 0.2); }},
      {"créneau 3", [&] { FConfiguration->ModifierCreneauxSuspensionImport(3, true, 0.1, 0.2); }},
      {"jour 7", [&] { FGrille->ModifierJourOuvre(7, true); }},
      {"premier jour 0", [&] { FGrille->ModifierPremierJourSemaine(0, false); }},
      {"premier jour 8", [&] { FGrille->ModifierPremierJourSemaine(8, false); }},
      {"rang 7", [&] { FGrille->ModifierJoursLibres(Matin, 7, true); }},
      {"demi-journée 2", [&] { FGrille->ModifierJoursLibres(static_cast<TypeDemiJournee>(2), 1, true); }},
      {"assouplissement 11", [&] { FCalculateur->ModifierAssouplissement_SetActif(static_cast<TypeGenreAssouplissement>(11), true); }},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // The exact type is required, so that a failure of another kind, raised further down for
    // another reason, does not pass for a range check.
    EXPECT_THROW(C.Appel(), ERangeError);
  }
  EXPECT_EQ(P<TParametresGrille>().GetJoursLibres(), Libres);
  EXPECT_EQ(P<TParametresGrille>().GetJoursOuvres(), Ouverts);
  EXPECT_EQ(P<TParametresTachesAuto>().GetParametresLectureAutoKrT(), Lecture);
  EXPECT_EQ(P<TParametresConfiguration>().GetSuspensionImport(), Suspension);
  EXPECT_EQ(P<TParametresCalculateur>().GetAssouplissements(), Assouplissements);
  // In range: the window and the date are set.
  FConfiguration->ModifierCreneauxSuspensionImport(2, true, 0.1, 0.2);
  // The window number counts from 1, so window 2 is the element of index 1. The generation date
  // below is different: its index counts from 0 and 7 is used as it is.
  EXPECT_TRUE(P<TParametresConfiguration>().GetSuspensionImport().Creneaux[1].Active);
  FImportKrt->ModifierDateGenerationKrT(45000, 7);
  EXPECT_EQ(P<TParametresTachesAuto>().GetParametresLectureAutoKrT().DateGenerationKrT[7], TDateTime(45000));
}

TEST_F(ServicesParametres, SansECTSLesBulletinsNAffichentPlusDeCredits) {
  const Cardinal Avec = ArticleEssai<TXiBulletin>(*FBase, FIdent, [](TypeBulletin& B) {
    B.Nom = u"Avec";
    B.AfficherECTS = true;
  });
  // This template never showed the credits. It must not be rewritten when the switch is turned
  // off, which the count of one modification checks.
  const Cardinal Sans = ArticleEssai<TXiBulletin>(*FBase, FIdent, [](TypeBulletin& B) { B.Nom = u"Sans"; });
  // Turning the switch on rewrites no template, so the one that shows credits keeps its own
  // choice. The cascade belongs to turning it off only.
  FConfiguration->ModifierGestionECTS(true);
  EXPECT_EQ(FBulletins->FModifications, 0);
  EXPECT_TRUE(Table<TXiBulletin>().Lire(Avec).AfficherECTS);
  FConfiguration->ModifierGestionECTS(false);
  EXPECT_EQ(FBulletins->FModifications, 1);
  EXPECT_FALSE(Table<TXiBulletin>().Lire(Avec).AfficherECTS);
  EXPECT_FALSE(Table<TXiBulletin>().Lire(Sans).AfficherECTS);
  EXPECT_FALSE(P<TParametresConfiguration>().GetGestionECTS());
}

// Without the search by product identifier the record is stored whatever it holds; with it,
// the first failing rule refuses it with its message and nothing is stored.
TEST_F(ServicesParametres, LExportDesIdentifiantsSuitSesRegles) {
  const auto Info = [](bool ARecherche, TypeDestExportCasIdProduit ADest, const char16_t* ACode, const char16_t* AUrl,
                       bool AAuto) {
    TypeInfoExportCasIdProduit I;
    I.RechercheParIdProduit = ARecherche;
    I.Destinataire = ADest;
    I.CodeRapprochement = ACode;
    I.UrlExport = AUrl;
    I.ExportAutoActif = AAuto;
    return I;
  };
  // Gives the refusal's message, or an empty text when the record was accepted, so that one
  // comparison covers both outcomes.
  const auto Essayer = [&](const TypeInfoExportCasIdProduit& I) -> String {
    try {
      FTaches->ModifierInfoExportCasIdProduit(I);
    } catch (const Exception& E) {
      return E.Message();
    }
    return u"";
  };
  // Breaks several rules at once, with no recipient, no code, and an automatic export without
  // address. It is accepted because the search is off, and it then serves as the stored value each
  // refusal must leave in place.
  const TypeInfoExportCasIdProduit Libre = Info(false, DEIP_Aucun, u"", u"", true);
  EXPECT_EQ(Essayer(Libre), u"");
  EXPECT_EQ(P<TParametresTachesAuto>().GetInfoExportCasIdProduit(), Libre);
  // The base has no establishment yet, so two rules fail here, and the message shows that the
  // recipient is checked before the establishment. The next line gives a recipient and reaches the
  // second rule.
  EXPECT_EQ(Essayer(Info(true, DEIP_Aucun, u"C", u"U", false)), Texte(SExportIdProduitSansDestinataire));
  EXPECT_EQ(Essayer(Info(true, DEIP_Kosmos, u"C", u"U", false)), Texte(SExportIdProduitSansEtablissement));
  // The main establishment with its number satisfies the rule that failed just above. Created
  // earlier, it would make that message impossible to obtain; created later, the rules on the code
  // and the address would never be reached.
  ArticleEssai<TXiEtablissementBase>(*FBase, FIdent, [](TypeEtablissementBase& E) {
    E.Rang = Et_Principal;
    E.NumeroRNESconet = u"0750001A";
  });
  const struct {
    TypeInfoExportCasIdProduit Info;
    String Message;
  } Cas[] = {
      {Info(true, DEIP_Kosmos, u"", u"U", false), Texte(SExportIdProduitSansCode)},
      {Info(true, DEIP_Kosmos, u"C", u"", true), Texte(SExportIdProduitSansUrl)},
  };
  for (const auto& C : Cas) {
    EXPECT_EQ(Essayer(C.Info), C.Message);
    EXPECT_EQ(P<TParametresTachesAuto>().GetInfoExportCasIdProduit(), Libre);
  }
  // The address is empty as in the last refused case, but the automatic export is off, so no
  // address is required. The pair shows that this rule depends on that flag.
  const TypeInfoExportCasIdProduit Bon = Info(true, DEIP_Kosmos, u"C", u"", false);
  EXPECT_EQ(Essayer(Bon), u"");
  EXPECT_EQ(P<TParametresTachesAuto>().GetInfoExportCasIdProduit(), Bon);
}

// A signature stream that is no whole bitmap is refused, the stored one kept; an empty stream
// clears it.
TEST_F(ServicesParametres, UneSignatureTronqueeEstRefusee) {
  // A 2 x 1 bitmap of 24 bits: 54 bytes of headers and one row of 8 bytes.
  TBytes Bmp(62, 0);
  // Writes the lowest byte first, the order a bitmap file uses: 62 gives 3E 00 00 00.
  const auto Ecrire32 = [&](size_t APos, Cardinal AValeur) {
    for (size_t I = 0; I < 4; ++I) Bmp[APos + I] = Byte(AValeur >> (8 * I));
  };
  Bmp[0] = 'B';
  Bmp[1] = 'M';
  // The fields follow the bitmap format: the file's size at 2, the start of the pixels at 10, the
  // second header's size at 14, the width at 18 and the height at 22, then one plane and 24 bits
  // per pixel. The row takes 2 x 3 = 6 bytes, padded to 8, so 54 + 8 = 62.
  Ecrire32(2, 62);
  Ecrire32(10, 54);
  Ecrire32(14, 40);
  Ecrire32(18, 2);
  Ecrire32(22, 1);
  Bmp[26] = 1;
  Bmp[28] = 24;
  // The stream is owned by the temporary the lambda returns, which lives until the end of the
  // calling statement; the pointer passed to the service is valid for that call only. Nothing is
  // written for an empty array, which gives the empty stream that clears the signature.
  const auto Flux = [](const TBytes& AOctets) {
    auto F = std::make_unique<TFluxSerialisable>();
    if (!AOctets.empty()) F->WriteBuffer(AOctets.data(), static_cast<Int64>(AOctets.size()));
    return F;
  };
  FIdentite->ModifierBitmapSignature(Flux(Bmp).get());
  // An assertion that stops the test: if the good bitmap was not stored, the comparisons after the
  // refusals would mean nothing.
  ASSERT_EQ(P<TParametresIdentite>().GetBitmapSignature().Octets(), Bmp);
  // Copied before the width is altered below, since Bmp itself becomes one of the wrong streams.
  const TBytes Bon = Bmp;
  // Cut short, a width the rows do not hold, and a header alone.
  const TBytes Coupe(Bmp.begin(), Bmp.begin() + 30);
  // With 4000 pixels of 24 bits a row would need 12000 bytes, while the file still holds 8. The
  // headers are otherwise those accepted above, so only the check of the size against the data can
  // refuse it.
  Ecrire32(18, 4000);
  for (const TBytes& Mauvais : {Coupe, Bmp, TBytes{'B', 'M', 1}}) {
    EXPECT_ANY_THROW(FIdentite->ModifierBitmapSignature(Flux(Mauvais).get()));
    EXPECT_EQ(P<TParametresIdentite>().GetBitmapSignature().Octets(), Bon);
  }
  FIdentite->ModifierBitmapSignature(Flux({}).get());
  EXPECT_TRUE(P<TParametresIdentite>().GetBitmapSignature().Vide());
}

// The purge over every table it takes: an article that nothing references goes, one that an
// article references stays; a medical file that no student references goes with its links to
// medical information. A base without orphans changes nothing.
TEST_F(ServicesParametres, LaPurgeNePrendQueLesOrphelins) {
  const auto Purge = Creer<TServiceGestionImportation>(Liste(), FBase.get());
  // A first run on a base without orphans, outside a transaction since there is nothing to delete.
  // The runs that follow the creation of articles are made within one.
  Purge->SupprimerLesArticlesOrphelins();
  // The table is held by its base type, so that cases over different tables fit in one array and
  // one loop can check them.
  struct TCas {
    const char* Nom;
    TXiClientServeur_* Table;
    Cardinal Orphelin, Reference;
  };
  // An orphan and a referenced article of T, the second referenced by what AReferencer makes.
  const auto Cas = [&](auto* ATable, const char* ANom, const std::function<void(Cardinal)>& AReferencer) {
    using T = std::remove_pointer_t<decltype(ATable)>;
    // Two login records differ by their logins.
    const auto Distinct = [&](auto& R) {
      // The test on the field is made at compile time, so the same filler serves every table:
      // records without a Login are left as they are, the others take the current ident as their
      // login.
      if constexpr (requires { R.Login; }) R.Login.SetValeur(IntToStr(static_cast<Int64>(FIdent)));
    };
    // The two articles are made in the same way and differ only by the reference added next, so
    // nothing else can explain why one goes and the other stays.
    const Cardinal Orphelin = ArticleEssai<T>(*FBase, FIdent, Distinct);
    const Cardinal Reference = ArticleEssai<T>(*FBase, FIdent, Distinct);
    AReferencer(Reference);
    // The pointer received is null and is never followed: it serves only to deduce T. The real
    // table comes from the base.
    return TCas{ANom, FBase->Table<T>(), Orphelin, Reference};
  };
  // The kind is captured by value because the function returned outlives this call. The link needs
  // it along with the number, as the relation points to elements of several kinds and a number
  // alone would not say which table is meant.
  const auto Element = [&](TypeGenreElementCDT AGenre) {
    return [&, AGenre](Cardinal N) {
      ArticleEssai<TXiRelationCahierDeTexteElement>(*FBase, FIdent, [&](auto& R) {
        R.GenreElementCDT = AGenre;
        R.NumeroElementCDT = N;
      });
    };
  };
  const TCas LesCas[] = {
      Cas(static_cast<TXiCoordonnees*>(nullptr), "adresse",
          [&](Cardinal N) { ArticleEssai<TXiEleve>(*FBase, FIdent, [&](auto& E) { E.Nom = u"Adressé", E.NumeroCoordonnees = N; }); }),
      Cas(static_cast<TXiAuthentifiant*>(nullptr), "authentifiant",
          [&](Cardinal N) { ArticleEssai<TXiPersonnel>(*FBase, FIdent, [&](auto& P) { P.NumeroAuthentifiant = N; }); }),
      Cas(static_cast<TXiContraintesProfesseur*>(nullptr), "contraintes d'un professeur",
          [&](Cardinal N) { ArticleEssai<TXiProfesseur>(*FBase, FIdent, [&](auto& P) { P.NumeroContraintes = N; }); }),
      Cas(static_cast<TXiContraintesClasse*>(nullptr), "contraintes d'une classe",
          [&](Cardinal N) { ArticleEssai<TXiClasse>(*FBase, FIdent, [&](auto& C) { C.NumeroContraintes = N; }); }),
      Cas(static_cast<TXiContenuDeCours*>(nullptr), "contenu de cours", Element(tGECDT_ContenuDeCours)),
      Cas(static_cast<TXiTravailAFaire*>(nullptr), "travail à faire",
          [&](Cardinal N) {
            // A relation to a student counts as a reference: the homework it names stays, without
            // any other article naming it.
            ArticleEssai<TXiRelationTravailAFaireEleve>(*FBase, FIdent, [&](auto& R) { R.NumeroTravailAFaire = N; });
          }),
      Cas(static_cast<TXiDossierMedical*>(nullptr), "dossier médical",
          [&](Cardinal N) { ArticleEssai<TXiEleve>(*FBase, FIdent, [&](auto& E) { E.Nom = u"Suivi", E.NumeroDossierMedical = N; }); }),
  };
  // This relation goes the other way from those above: it hangs on the medical file and does not
  // keep it alive. Both files get one, so the orphan must go in spite of its link.
  const auto Lien = [&](Cardinal ADossier) {
    return ArticleEssai<TXiRelationDossierInfoMedical>(*FBase, FIdent, [&](auto& R) { R.NumeroDossierMedical = ADossier; });
  };
  // Index 6 is the medical files' case, the last of the seven. Inserting a case before it, or
  // reordering the array, requires changing this index.
  const Cardinal LienOrphelin = Lien(LesCas[6].Orphelin), LienGarde = Lien(LesCas[6].Reference);
  DansTransaction(Purge.get(), [&] { Purge->SupprimerLesArticlesOrphelins(); });
  for (const TCas& C : LesCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_FALSE(C.Table->ArticleExiste(C.Orphelin));
    EXPECT_TRUE(C.Table->ArticleExiste(C.Reference));
  }
  // The orphan's link must go with it, or it would name a file that no longer exists; the link of
  // the file kept by a student stays.
  EXPECT_FALSE(Table<TXiRelationDossierInfoMedical>().ArticleExiste(LienOrphelin));
  EXPECT_TRUE(Table<TXiRelationDossierInfoMedical>().ArticleExiste(LienGarde));
  // Nothing left to take: a second purge deletes nothing.
  const Integer Eleves = Table<TXiEleve>().NombreArticles(), Adresses = Table<TXiCoordonnees>().NombreArticles();
  // The articles that survived the first purge are still referenced, so the counts must not move.
  // A purge whose own deletions created new orphans among the addresses would show here.
  DansTransaction(Purge.get(), [&] { Purge->SupprimerLesArticlesOrphelins(); });
  EXPECT_EQ(Table<TXiEleve>().NombreArticles(), Eleves);
  EXPECT_EQ(Table<TXiCoordonnees>().NombreArticles(), Adresses);
}

TEST_F(ServicesParametres, LesNotesSontPourLesClientsDuProduit) {
  // The marks' settings are registered with a client mask of their own, while the grid's take the
  // mask common to the school base's services. Aligning one on the other would change which
  // clients can reach it.
  EXPECT_EQ(Liste()->GetProxy(IServiceParametresNotation::IID)->GetMasqueTypeClient(), 8);
  EXPECT_EQ(Liste()->GetProxy(IServiceParametresGrille::IID)->GetMasqueTypeClient(), MasqueServicesBaseScolaire());
}

}  // namespace
}  // namespace test
}  // namespace qv
