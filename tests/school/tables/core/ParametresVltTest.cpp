// The behaviour of the school base's parameter objects beyond one command per setter: the hour
// labels' spreading and refills, automatic closing of weeks, partial replays, the calculator's
// groups and sets, half-day date sets, images, the sites' layout by places, and replays out of
// range that store nothing.
#include <gtest/gtest.h>

#include "AideParametresEnregistres.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Flux.h"
#include "core/base/PagesDeCode.h"
#include "core/serial/BinaryFormatter.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/ParametresDor_Identite.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Site.h"
#include "school/tables/parameters/ParametresDor_GEP.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {
namespace test {
namespace {

using TCommande = TPersistanceEnregistree::TCommande;

// A dictionary of named parameters.
TDictionnaireParametres Dictionnaire(std::initializer_list<TRef<ICustomParametre>> AParametres) {
  // Each parameter is filed under its own name, so the names given in a test decide which keys a
  // replay finds and which are absent.
  TDictionnaireParametres D;
  for (const TRef<ICustomParametre>& P : AParametres) D.Ajouter(P->GetNom(), P);
  return D;
}
// These helpers take the name first and the value second, the reverse of the TParametresBase
// factories they call. Card builds an unsigned parameter and Ent a signed one, which is why a test
// that needs -1 goes through Ent.
TRef<ICustomParametre> Card(const char16_t* ANom, Cardinal AValeur) { return TParametresBase::CreerParametreCardinal(AValeur, ANom); }
TRef<ICustomParametre> Ent(const char16_t* ANom, Integer AValeur) { return TParametresBase::CreerParametreInteger(AValeur, ANom); }
TRef<ICustomParametre> Bool(const char16_t* ANom, Boolean AValeur) { return TParametresBase::CreerParametreBooleen(AValeur, ANom); }
TRef<ICustomParametre> Date(const char16_t* ANom, TDateTime AValeur) { return TParametresBase::CreerParametreDateTime(AValeur, ANom); }

// Base of the fixtures whose parameter objects hold a pointer to the grid. FGrille sits in the
// base class, so it is built before those objects and destroyed after them.
class ParametresVlt : public testing::Test {
 protected:
  void SetUp() override { FGrille.InitialiserParDefaut(); }  // 20 places of half an hour
  TParametresGrille FGrille;
};

// --- Hour labels -------------------------------------------------------------------------

class Libelles : public ParametresVlt {
 protected:
  // The grid has to be filled first, since the labels are worked out from its places; a derived
  // SetUp that skipped the base call would initialise them from a grid without its default values.
  void SetUp() override {
    ParametresVlt::SetUp();
    FLibelles.InitialiserValeurs();
  }
  String Texte(TypePositionPlage APosition, Cardinal APlace) const { return FLibelles.GetLibelleHoraire(APosition, APlace); }
  TParametresLibelle FLibelles{&FGrille};
};

// Labels are numbered from 0 and place P starts at 08:00 plus P half-hours, so place 3 runs from
// 09:30 to 10:00 and index 20 starts at 18:00, the end of the day. Moving the start of place 3 to
// 09:40 adds ten minutes from there on: index 20 goes from 18:00-18:30 to 18:10-18:40.
TEST_F(Libelles, UneHeureRepercuteeDeplaceLaSuite) {
  // A start label moves every later label, start and end, by the same amount.
  FLibelles.RemplirLibelleHeures(3, H_Debut, true, true, EncodeTime(9, 40, 0, 0));
  EXPECT_EQ(Texte(H_Debut, 2), u"09:00");
  EXPECT_EQ(Texte(H_Fin, 2), u"09:30");
  EXPECT_EQ(Texte(H_Debut, 3), u"09:40");
  EXPECT_EQ(Texte(H_Fin, 3), u"10:10");
  EXPECT_EQ(Texte(H_Debut, 20), u"18:10");
  EXPECT_EQ(Texte(H_Fin, 20), u"18:40");

  // An end label moves its own end and what follows, not its own start.
  TParametresLibelle Autres(&FGrille);
  Autres.InitialiserValeurs();
  // The end of place 3 goes from 10:00 to 10:15, so fifteen minutes are carried on: place 4 moves
  // from 10:00-10:30 to 10:15-10:45, while the start of place 3 stays at 09:30.
  Autres.RemplirLibelleHeures(3, H_Fin, true, true, EncodeTime(10, 15, 0, 0));
  EXPECT_EQ(Autres.GetLibelleHoraire(H_Debut, 3), u"09:30");
  EXPECT_EQ(Autres.GetLibelleHoraire(H_Fin, 3), u"10:15");
  EXPECT_EQ(Autres.GetLibelleHoraire(H_Debut, 4), u"10:15");
  EXPECT_EQ(Autres.GetLibelleHoraire(H_Fin, 4), u"10:45");

  // The same time again: nothing recorded, not even the refill's own command.
  TPersistanceEnregistree* Enregistrees = Enregistrer(Autres);
  Autres.RemplirLibelleHeures(3, H_Fin, true, true, EncodeTime(10, 15, 0, 0));
  EXPECT_TRUE(Enregistrees->FCommandes.empty());
}

TEST_F(Libelles, ApresMidiEnHeuresPleinesApresUneDemiPensionDecalee) {
  // SetUp filled the labels from the grid as it was then, so after these two grid changes they are
  // initialised again before the display flags are read.
  FGrille.SetDemiPensionDebutFin(9, 11);  // not on a sequence boundary (two places each)
  FGrille.SetAvecHeuresPleinesApresMidi(true);
  FLibelles.InitialiserValeurs();
  // One field serves for the start on both outputs, because the start flags agree on screen and on
  // paper. The end needs two fields, as place 10 differs between them.
  struct TCas {
    Cardinal Place;
    Boolean DebutEcran, FinEcran, FinImprimante;
  };
  // Sequences pair the places 8-9 before the break, so 8 shows its start and 9 its end. The
  // half-board end at 11 begins the pairing anew: 11 shows its start, 12 its end, and 13 opens the
  // next pair. Place 10 is left alone between the two runs.
  const TCas Cas[] = {
      {8, true, false, false},  {9, false, true, true},
      {10, true, false, true},  // the place before the half-board end: its end printed only
      {11, true, false, false}, {12, false, true, true}, {13, true, false, false},
  };
  for (const TCas& C : Cas) {
    EXPECT_EQ(FLibelles.GetAfficherHeure(H_Debut, C.Place, Ecran), C.DebutEcran) << C.Place;
    EXPECT_EQ(FLibelles.GetAfficherHeure(H_Debut, C.Place, Imprimante), C.DebutEcran) << C.Place;
    EXPECT_EQ(FLibelles.GetAfficherHeure(H_Fin, C.Place, Ecran), C.FinEcran) << C.Place;
    EXPECT_EQ(FLibelles.GetAfficherHeure(H_Fin, C.Place, Imprimante), C.FinImprimante) << C.Place;
  }
}

// Text that does not read as an hour gives 0, which is also the value of midnight, so the result
// alone does not tell the two apart. Spaces are passed over and a bare number counts as hours, but
// trailing letters spoil the whole text: "8hxx" gives 0, not 08:00.
TEST_F(Libelles, TextesDHeures) {
  struct TCas {
    const char16_t* Texte;
    TDateTime Heure;
  };
  const TCas Cas[] = {{u"8h", EncodeTime(8, 0, 0, 0)}, {u"x", 0}, {u"", 0}, {u"8h30", EncodeTime(8, 30, 0, 0)},
                      {u" 9 h 5 ", EncodeTime(9, 5, 0, 0)}, {u"12", EncodeTime(12, 0, 0, 0)}, {u"8hxx", 0}};
  for (const TCas& C : Cas) EXPECT_EQ(TParametresLibelle::HeureDeTexte(C.Texte), C.Heure) << StringVersUtf8(C.Texte);
  // The loop variable is a copy because NormaliserTexteHeure rewrites its argument in place. The
  // three spellings must end up as one text, with two-digit hours and the letter h.
  for (String Texte : {String(u"08:30"), String(u"8h30"), String(u"08h30")}) {
    TParametresLibelle::NormaliserTexteHeure(Texte);
    EXPECT_EQ(Texte, u"08h30");
  }
  // Formatting a time uses a colon, unlike the normalised text above, and pads both hours and
  // minutes to two digits.
  EXPECT_EQ(TParametresLibelle::FormaterHeure(EncodeTime(7, 5, 0, 0)), u"07:05");
}

TEST_F(Libelles, SequencesEtBornes) {
  EXPECT_EQ(FLibelles.GetLibelleSemaineA(), u"Q1");
  EXPECT_EQ(FLibelles.GetSequences().front(), (TParametresLibelle::TypeSequence{u"1", {true, true}}));
  EXPECT_EQ(FLibelles.GetSequences().back().StrSequence, u"10");
  // Twelve sequences are given to a grid that has ten a day (20 places, two to a sequence), so S10
  // and S11 are dropped and S9 becomes the last.
  TSequenceDynArray Longues(12);
  for (size_t I = 0; I < Longues.size(); ++I) Longues[I].StrSequence = u"S" + IntToStr(I);
  FLibelles.SetSequences(Longues);
  ASSERT_EQ(FLibelles.GetSequences().size(), 10u);  // the grid's sequences per day
  EXPECT_EQ(FLibelles.GetSequences()[9].StrSequence, u"S9");
  // A list that is too short is filled up with blank sequences: S0 and S1 are kept, and index 2 is
  // reset instead of keeping the S2 stored just before.
  FLibelles.SetSequences(TSequenceDynArray(Longues.begin(), Longues.begin() + 2));
  ASSERT_EQ(FLibelles.GetSequences().size(), 10u);
  EXPECT_EQ(FLibelles.GetSequences()[1].StrSequence, u"S1");
  EXPECT_EQ(FLibelles.GetSequences()[2], TParametresLibelle::TypeSequence{});

  // Reading out of range gives a neutral value, here 0, an empty text or false, and does not
  // throw. Index 21 is the first one past the last label, 20.
  EXPECT_EQ(FLibelles.GetHeure(H_Fin, 21), 0);
  EXPECT_EQ(FLibelles.GetLibelleHoraire(H_Debut, 99), u"");
  EXPECT_FALSE(FLibelles.GetAfficherHeure(H_Debut, 0, 2));
  // The boundary of index 20 and the end of place 19 are the same moment: 08:00 plus twenty
  // half-hours. Place 4 starts at 10:00 and so ends at 10:30.
  EXPECT_EQ(FLibelles.GetLibelleBornePlace(20), u"18:00");  // the end of the day
  EXPECT_EQ(FLibelles.GetLibelleFinPlace(19), u"18:00");
  EXPECT_EQ(FLibelles.GetLibelleFinPlace(4), u"10:30");
}

// Writing out of range throws ERangeError, where the getters quietly return a neutral value. The
// copy of the labels taken at the start and the list of recorded commands must both be unchanged
// at the end, so a refusal has to come before any storing or recording.
TEST_F(Libelles, HorsBornesRienNEstStocke) {
  TPersistanceEnregistree* Enregistrees = Enregistrer(FLibelles);
  const TypeLibellesHoraires Avant = FLibelles.GetLibellesHoraires();
  EXPECT_THROW(FLibelles.SetHeureLibelleHoraire(2, 0, 0.5), ERangeError);
  EXPECT_THROW(FLibelles.SetStrLibelleHoraire(H_Fin, 21, u"x"), ERangeError);
  EXPECT_THROW(FLibelles.RemplirLibelleHeures(21, H_Debut, false, false, 0.3), ERangeError);
  // Position 0 and place 1 are valid; the output 2 is the value out of range, and it is enough to
  // refuse the whole command.
  EXPECT_THROW(FLibelles.Rejouer(5, Dictionnaire({Card(u"HORAIREPOS", 0), Card(u"HORAIREPLACE", 1),
                                                  Card(u"HORAIRESORTIE", 2), Bool(u"HORAIREVISIBLE", true)})),
               ERangeError);
  // Index 10 is refused here although the hour labels go up to 20, so command 8 is bound by a
  // smaller count than the hour commands.
  EXPECT_THROW(FLibelles.Rejouer(8, Dictionnaire({Card(u"PL", 10), TParametresBase::CreerParametreString(u"x", u"ST")})),
               ERangeError);
  // Commands 4 to 7 apply only when all their keys are there.
  FLibelles.Rejouer(4, Dictionnaire({Card(u"HORAIREPOS", 0), Card(u"HORAIREPLACE", 1)}));
  EXPECT_EQ(FLibelles.GetLibellesHoraires(), Avant);
  EXPECT_TRUE(Enregistrees->FCommandes.empty());
}

// --- Configuration -----------------------------------------------------------------------

class Configuration : public ParametresVlt {
 protected:
  // The order follows the pointers: the year reads the grid and the configuration reads the year,
  // so each one is initialised before the object that depends on it.
  void SetUp() override {
    ParametresVlt::SetUp();
    FAnnee.InitialiserValeurs();
    // The later date is passed first, against the order in the method's name. Both are TDateTime,
    // so swapping them would still compile.
    FAnnee.SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 2), EncodeDate(2026, 8, 31));  // a Monday
    FConfiguration.InitialiserValeurs();
  }
  // The clock set by Aujourdhui outlives the fixture, so it is put back here; otherwise the tests
  // that follow would run on a fixed date.
  void TearDown() override { DefinirHorloge(FHorlogeAvant); }
  // Fixes the current date for the code under test. DefinirHorloge returns the clock it replaces.
  // Once a clock is held, later calls leave it alone, because what they get back is a date fixed
  // by this same test and must not be restored. The lambda copies ADate since it is called after
  // this method has returned.
  void Aujourdhui(TDateTime ADate) {
    const THorloge Avant = DefinirHorloge([ADate] { return ADate; });
    if (!FHorlogeAvant) FHorlogeAvant = Avant;
  }
  TParametresAnnee FAnnee{&FGrille};
  TParametresConfiguration FConfiguration{&FAnnee};
  THorloge FHorlogeAvant;
};

// Week numbers count from the grid's Monday, not from the first date of the year, and the current
// week is not yet past. 2026-11-04 is 65 days after 31 August: 65 / 7 = 9 full weeks, hence week
// 10 and the past weeks 1 to 9. After the year the last date takes the place of today: 2027-06-30
// is 303 days on, 43 full weeks, hence week 44 and the result 1 to 43.
TEST_F(Configuration, SemainesEcouleesAvantDateSurHorlogeFixe) {
  // The year from 2026-09-02 (a Wednesday) to 2027-06-30, the grid's weeks from Monday 31 August.
  const TDateTime Premiere = EncodeDate(2026, 9, 2), Derniere = EncodeDate(2027, 6, 30),
                  Grille = EncodeDate(2026, 8, 31);
  // Both ends belong to the interval, so (1, 1) is the first week alone.
  const auto Semaines = [](Integer A, Integer B) {
    TypeDomaine R;
    R.InclureIntervalle(A, B);
    return R;
  };
  const struct {
    TDateTime Aujourdhui;
    TypeDomaine Attendu;
  } Cas[] = {
      {EncodeDate(2026, 9, 1), {}},                        // in the grid's first week, before the year
      {EncodeDate(2026, 9, 6), {}},                        // week 1
      {EncodeDate(2026, 9, 7), Semaines(1, 1)},            // week 2
      {EncodeDate(2026, 11, 4), Semaines(1, 9)},           // week 10
      {EncodeDate(2027, 8, 20), Semaines(1, 43)},          // after the year: the last date's week 44
  };
  for (const auto& X : Cas) {
    Aujourdhui(X.Aujourdhui);
    EXPECT_EQ(SemainesEcouleesAvantDate(Derniere, Premiere, Grille), X.Attendu) << X.Aujourdhui;
  }
}

TEST_F(Configuration, ClotureAutomatiqueDesSemainesPassees) {
  TypeVerrouillageSemaines Verrou;
  // A week closed by hand, well ahead of the dates used below, shows whether automatic closing
  // adds to the closed weeks or replaces them.
  Verrou.DomaineVerrouillage.Inclure(30);
  FConfiguration.SetVerrouillageSemaines(Verrou);
  // Recording starts after the first setting of the record, so that change is missing from the
  // commands compared further down.
  TPersistanceEnregistree* Enregistrees = Enregistrer(FConfiguration);
  const TDateTime Debut = FAnnee.GetPremiereDateSemaine();

  Aujourdhui(Debut + 9 * 7 + 2);  // week 10, but automatic closing off
  FConfiguration.MAJSemainesClotureesSiClotureAutomatique();
  EXPECT_EQ(FConfiguration.GetVerrouillageSemaines(), Verrou);

  // Changing this one member gives the single ClotureAuto command; the weeks are the same as
  // before and are not recorded again.
  Verrou.ClotureAutomatique = true;
  FConfiguration.SetVerrouillageSemaines(Verrou);
  Aujourdhui(Debut - 3);  // before the year
  FConfiguration.MAJSemainesClotureesSiClotureAutomatique();
  Aujourdhui(Debut + 3);  // week 1: no week is past yet
  FConfiguration.MAJSemainesClotureesSiClotureAutomatique();
  EXPECT_EQ(FConfiguration.GetVerrouillageSemaines(), Verrou);
  Aujourdhui(Debut + 7 + 3);  // week 2: the first week is past
  FConfiguration.MAJSemainesClotureesSiClotureAutomatique();
  EXPECT_TRUE(FConfiguration.GetVerrouillageSemaines().DomaineVerrouillage.Contient(1));
  EXPECT_FALSE(FConfiguration.GetVerrouillageSemaines().DomaineVerrouillage.Contient(2));

  Aujourdhui(Debut + 9 * 7 + 2);  // week 10: weeks 1 to 9 added, week 30 kept
  FConfiguration.MAJSemainesClotureesSiClotureAutomatique();
  TypeDomaine Attendu;
  Attendu.InclureIntervalle(1, 9);
  Attendu.Inclure(30);
  EXPECT_EQ(FConfiguration.GetVerrouillageSemaines().DomaineVerrouillage, Attendu);
  EXPECT_TRUE(FConfiguration.GetVerrouillageSemaines().ClotureAutomatique);
  // Three commands for the whole sequence: the flag set by hand, then week 1, then weeks 2 to 9 in
  // a single step. The updates that changed nothing, with closing switched off, before the year or
  // in week 1, left no command.
  EXPECT_EQ(Enregistrees->FCommandes,
            (std::vector<TCommande>{{8, {u"ClotureAuto"}}, {8, {u"DomaineVerrou"}}, {8, {u"DomaineVerrou"}}}));

  // The last date, 2027-07-02, is 305 days after the start: 43 full weeks, so it falls in week 44
  // and the weeks up to 43 are closed. Week 30 is now inside that run, which is why the last
  // closed week is the one checked.
  Aujourdhui(EncodeDate(2027, 8, 20));  // after the year: every week up to the last one's
  FConfiguration.MAJSemainesClotureesSiClotureAutomatique();
  Boolean DansAnnee;
  // DansAnnee is there because the method needs somewhere to write it; the test uses the week
  // number alone.
  const Integer Derniere = FAnnee.NumeroSemaineDeDate(FAnnee.GetDerniereDate(), DansAnnee);
  EXPECT_EQ(FConfiguration.GetVerrouillageSemaines().DomaineVerrouillage.DerniereSemaine(), Derniere - 1);
}

// A key missing from a replay leaves its member as it was. Command 1 is given the rank without the
// display kind, and the kind keeps its default.
TEST_F(Configuration, RejeuxPartielsGardentLeReste) {
  FConfiguration.Rejouer(1, Dictionnaire({Ent(u"RS", 5)}));
  EXPECT_EQ(FConfiguration.GetGenreAffichageRessourceEleve(), greElevesDeClasse);
  EXPECT_EQ(FConfiguration.GetRangRessourceEleve(), 5);

  // The keys count the slots from 1 and the array from 0, so SA2 switches on Creneaux[1]. Its
  // start hour stays at 14.0 / 24, that is 14:00 as a fraction of a day.
  TypeSuspensionImport Attendue = FConfiguration.GetSuspensionImport();
  Attendue.Creneaux[1].Active = true;
  FConfiguration.Rejouer(12, Dictionnaire({Bool(u"SA2", true)}));
  EXPECT_EQ(FConfiguration.GetSuspensionImport(), Attendue);
  EXPECT_EQ(FConfiguration.GetSuspensionImport().Creneaux[1].HeureDebut, 14.0 / 24);

  // A display kind out of range stores nothing, not even the rank beside it.
  EXPECT_THROW(FConfiguration.Rejouer(1, Dictionnaire({Card(u"GA", 4), Ent(u"RS", 9)})), ERangeError);
  EXPECT_EQ(FConfiguration.GetRangRessourceEleve(), 5);
  EXPECT_THROW(FConfiguration.Rejouer(2, Dictionnaire({Card(u"", 4)})), ERangeError);
  EXPECT_EQ(FConfiguration.GetGenreAffichageRessourceEleve(), greElevesDeClasse);
}

TEST_F(Configuration, NotificationsApresModification) {
  struct TEcoute {
    // The argument is kept as a bare address and read after the event. That works because it
    // points to the value held by FConfiguration, which is still alive when the checks run.
    std::vector<std::pair<String, void*>> Entendus;  // the event's last word, its argument
    void Entendre(TPublisher*, const TStringDynArray& AEvenement, void* AArg) { Entendus.emplace_back(AEvenement.back(), AArg); }
  } Ecoute;
  TPublisherParametresBase Publisher;
  ASSERT_TRUE(Publisher.AbonnerATout(TypeCallbackNotification(&Ecoute, &TEcoute::Entendre)));
  // Connected after SetUp has given the default values, so the events heard come from the calls
  // below and not from the initialisation.
  FConfiguration.SetPublisher(&Publisher);
  FConfiguration.SetGestionFilieres(true);
  FConfiguration.SetDeconnexionAutomatique({true, 900});
  FConfiguration.SetTailleMaxDocJointEtablissement(512);
  FConfiguration.SetSemainesCalendaires(true);
  FConfiguration.SetSemainesCalendaires(true);  // unchanged: no event
  FConfiguration.SetNumeroCourrier(3);          // no event of its own
  std::vector<String> Noms;
  for (const auto& [Nom, Arg] : Ecoute.Entendus) Noms.push_back(Nom);
  EXPECT_EQ(Noms, (std::vector<String>{u"FILIERE", u"DECONNEXION", u"TAILLEMAXDOCJOINTETABLISSEMENT", u"SEMAINESCALENDAIRES"}));
  // With the changed value's address.
  ASSERT_EQ(Ecoute.Entendus.size(), 4u);
  // The addresses are compared, not the contents: the event must hand over the very record the
  // getter refers to, and an equal copy would fail here.
  EXPECT_EQ(Ecoute.Entendus[1].second, &FConfiguration.GetDeconnexionAutomatique());
  EXPECT_EQ(*static_cast<Integer*>(Ecoute.Entendus[2].second), 512);
  // Publisher and Ecoute are local and disappear at the end of this test, before the fixture's
  // FConfiguration, which must not be left holding their address.
  FConfiguration.SetPublisher(nullptr);
}

TEST_F(Configuration, ValeursParDefaut) {
  EXPECT_FALSE(FConfiguration.GetGestionFilieres());
  // The text is compared character by character, including the two spaces after "lié".
  EXPECT_EQ(FConfiguration.GetCommentaireBase(), u"Ici, vous pouvez saisir un commentaire lié  à votre fichier.");
  EXPECT_EQ(FConfiguration.GetDeconnexionAutomatique(), (TypeDeconnexionAutomatique{false, 3600}));
  EXPECT_TRUE(FConfiguration.GetParametresServiceParDefaut().ProfSousMatiere);
  EXPECT_FALSE(FConfiguration.GetParametresServiceParDefaut().MatiereProfSurMemeLigne);
  // An identical record records nothing.
  TPersistanceEnregistree* Enregistrees = Enregistrer(FConfiguration);
  FConfiguration.SetSuspensionImport(FConfiguration.GetSuspensionImport());
  EXPECT_TRUE(Enregistrees->FCommandes.empty());
}

// --- Calculator --------------------------------------------------------------------------

class Calculateur : public ParametresVlt {
 protected:
  // The recorder is put in place after the initialisation, so FCommandes starts without the
  // default values and the tests can compare the full list.
  void SetUp() override {
    ParametresVlt::SetUp();
    FCalculateur.InitialiserValeurs();
    FEnregistrees = Enregistrer(FCalculateur);
  }
  TParametresCalculateur FCalculateur{&FGrille};
  TPersistanceEnregistree* FEnregistrees = nullptr;
};

TEST_F(Calculateur, GroupesNEnregistrentQueLesMembresChanges) {
  // A copy of the current record, so that changing L does not touch the calculator until it is
  // passed back.
  TypeAssouplissement L = FCalculateur.GetAssouplissements()[aspPoidsPedagogiqueJournee];
  FCalculateur.SetAssouplissement(aspPoidsPedagogiqueJournee, L);
  // These are the values already held, so like the call above it must record nothing.
  FCalculateur.SetOptionMultiCalcul(4, 0, 0, 0);
  L.Seuil1 = -3;
  FCalculateur.SetAssouplissement(aspPoidsPedagogiqueJournee, L);
  // Of the whole record, command 11 carries the group and the one member that changed, S1. The two
  // calls with equal values have added nothing before it.
  EXPECT_EQ(FEnregistrees->FCommandes, (std::vector<TCommande>{{11, {u"GR", u"S1"}}}));
  EXPECT_EQ(FCalculateur.GetAssouplissements()[aspPoidsPedagogiqueJournee].Seuil1, -3);
  EXPECT_EQ(FCalculateur.GetInfosPoids().LimiteMax, 100u);  // 10 x sequences per day
  EXPECT_EQ(FCalculateur.GetRegroupementRencontres(), TypeRegroupementRencontre{rrResponsables});
}

// Each switch rewrites two criteria, Regroupement and JourneeLibre, and each changed criterion is
// a command 0 with its group and value: two switches by two criteria make the four commands
// expected. The automatic setting is separate from EtalerCoursSurSemaine, which is still false at
// the end.
TEST_F(Calculateur, EtalementAutomatiqueSelonLePays) {
  FCalculateur.SetEtalerCoursSurSemaineAuto(true);  // the French secondary options
  EXPECT_EQ(FCalculateur.GetOptionsCalcul()[Regroupement], -10);
  EXPECT_EQ(FCalculateur.GetOptionsCalcul()[JourneeLibre], -50);
  FCalculateur.SetEtalerCoursSurSemaineAuto(false);  // the country's criteria again
  EXPECT_EQ(FCalculateur.GetOptionsCalcul()[Regroupement], 30);
  EXPECT_EQ(FCalculateur.GetOptionsCalcul()[JourneeLibre], 50);
  EXPECT_EQ(FEnregistrees->FCommandes, (std::vector<TCommande>(4, {0, {u"GR", u"VL"}})));
  EXPECT_FALSE(FCalculateur.GetEtalerCoursSurSemaine());
}

TEST_F(Calculateur, DiagnosticsEnInt64SurCinqBits) {
  TypeDiagnostics Ensemble{DiagIndisponibiliteSoupleProf, DiagRecreation};
  // The set accepts these two values, but neither has a bit of its own, so the conversion drops
  // them. What remains is bit 1 for the teacher's soft unavailability and bit 4 for the break: 2 +
  // 16 = 0b10010.
  Ensemble.Inclure(static_cast<TypeDiagnostic>(7)).Inclure(static_cast<TypeDiagnostic>(40));
  EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(Ensemble), 0b10010);
  // With all 64 bits set, reading back keeps the five known ones and ignores the others.
  const TypeDiagnostics Tous = TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(-1);
  EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(Tous), 0x1F);
  // 5 is tested as a diagnostic value, not as a bit number: the bits do not follow the numbering
  // of the diagnostics.
  EXPECT_FALSE(Tous.Contient(static_cast<TypeDiagnostic>(5)));
  // CheckValue refuses a number with a bit beyond the fifth, whereas the conversion and the replay
  // below accept it and mask it.
  EXPECT_TRUE(TMethodesDiagnosticsANePasAppliquer::CheckValue(0x1F));
  EXPECT_FALSE(TMethodesDiagnosticsANePasAppliquer::CheckValue(0x20));
  // A replayed Int64 keeps its five bits.
  FCalculateur.Rejouer(10, Dictionnaire({TParametresBase::CreerParametreInt64(0x7F3, u"")}));
  // 0x7F3 ends in the bits 1 0011; masked by 0x1F that leaves 0x13, bits 0, 1 and 4.
  EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(FCalculateur.GetIndispANePasAppliquer()), 0x13);
  // Each bit stands for one diagnostic of the full list, both ways.
  const struct {
    Integer Bit;
    TypeDiagnostic Diagnostic;
    Integer Valeur;
  } Bits[] = {{0, DiagIndisponibiliteSoupleClasse, 29}, {1, DiagIndisponibiliteSoupleProf, 30},
              {2, DiagIndisponibiliteSoupleSalle, 31},  {3, DiagIndisponibiliteSoupleCours, 32},
              {4, DiagRecreation, 20}};
  // The diagnostics' own numbers are checked as well as the bits. Bit 4 belongs to value 20, lower
  // than the 29 to 32 of the first four bits, so the pairing is a table and not an offset;
  // reordering it would change the meaning of an Int64 written earlier.
  for (const auto& B : Bits) {
    SCOPED_TRACE(B.Bit);
    EXPECT_EQ(static_cast<Integer>(B.Diagnostic), B.Valeur);
    EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(TypeDiagnostics{B.Diagnostic}), Int64(1) << B.Bit);
    EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(Int64(1) << B.Bit), TypeDiagnostics{B.Diagnostic});
  }
  EXPECT_EQ(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(TypeDiagnostics{DiagAucun, DiagVoeuCours}), 0);
}

TEST_F(Calculateur, RejeuxHorsBornesRienNEstStocke) {
  const TParametresCalculateur& C = FCalculateur;
  // const auto makes copies, so the comparisons at the end are with the state before the replays
  // and not with the live object.
  const auto OptionsAvant = C.GetOptionsCalcul();
  const auto PrioritesAvant = C.GetPrioritesOptimisation();
  EXPECT_THROW(FCalculateur.Rejouer(0, Dictionnaire({Card(u"GR", 11), Ent(u"VL", 1)})), ERangeError);
  // Command 1 is tried past both ends of its index, with 10 and with -1; the signed parameter lets
  // the negative value reach the check.
  EXPECT_THROW(FCalculateur.Rejouer(1, Dictionnaire({Ent(u"CR", 10), Ent(u"DB", 3)})), ERangeError);
  EXPECT_THROW(FCalculateur.Rejouer(1, Dictionnaire({Ent(u"CR", -1), Ent(u"DB", 3)})), ERangeError);
  EXPECT_THROW(FCalculateur.Rejouer(11, Dictionnaire({Card(u"GR", 11), Bool(u"AC", true)})), ERangeError);
  // 256 is one more than a byte can hold; converted without a check it would become 0 and pass for
  // a valid number.
  EXPECT_THROW(FCalculateur.Rejouer(11, Dictionnaire({Card(u"GR", 0), Ent(u"NB", 256)})), ERangeError);
  EXPECT_THROW(FCalculateur.Rejouer(15, Dictionnaire({Ent(u"GO", 2), Ent(u"P1", 0)})), ERangeError);
  EXPECT_THROW(FCalculateur.Rejouer(15, Dictionnaire({Ent(u"GO", 1), Ent(u"P1", 4)})), ERangeError);
  EXPECT_EQ(C.GetOptionsCalcul(), OptionsAvant);
  // Comparing with a newly built record is enough here, because these options still have their
  // default values.
  EXPECT_EQ(C.GetOptionsMultiCalcul(), TypeOptionsMultiCalcul{});
  EXPECT_EQ(C.GetAssouplissements(), TypeAssouplissements{});
  EXPECT_EQ(C.GetPrioritesOptimisation(), PrioritesAvant);
  EXPECT_TRUE(FEnregistrees->FCommandes.empty());
}

// --- Half-day date sets ------------------------------------------------------------------

TEST(DemiJournees, EnsemblesTriesSansDoublons) {
  TArrayDemiJourOfTDateTime Jours;
  const TDateTime J1 = EncodeDate(2026, 10, 1), J2 = EncodeDate(2026, 10, 8), J3 = EncodeDate(2026, 11, 2);
  // Modifier tells whether the set has changed: adding a date already present, or removing one
  // from an empty half-day, gives false. J2 goes in before J1, and the set still lists J1 first.
  EXPECT_TRUE(Jours.Modifier(Matin, true, J2));
  EXPECT_TRUE(Jours.Modifier(Matin, true, J1));
  EXPECT_FALSE(Jours.Modifier(Matin, true, J2));
  EXPECT_FALSE(Jours.Modifier(ApresMidi, false, J2));
  EXPECT_EQ(Jours.Ensemble(Matin).Dates(), (std::vector<TDateTime>{J1, J2}));
  // Index -1 stands for the last date, whereas 2, one past the end of a set of two, throws.
  EXPECT_EQ(Jours.Ensemble(Matin).Get(-1), J2);
  EXPECT_THROW(Jours.Ensemble(Matin).Get(2), ERangeError);
  EXPECT_THROW(Jours.Modifier(2, true, J1), ERangeError);

  TypeEnsembleDateTime Ensemble = Jours.Ensemble(Matin);  // a copy: the original unchanged
  // Inserting at an index equal to the count appends, and J3 is the latest date so the order
  // holds. Extraire(0) then returns and removes J1, leaving J2 and J3. The second argument of
  // Supprimer is a number of dates: (0, 1) removes J2 alone. With one date left, removing two or
  // inserting at index 2 is out of range.
  Ensemble.Inserer(2, J3);
  EXPECT_EQ(Ensemble.Extraire(0), J1);
  Ensemble.Supprimer(0, 1);
  EXPECT_EQ(Ensemble.Dates(), std::vector<TDateTime>{J3});
  EXPECT_THROW(Ensemble.Supprimer(0, 2), ERangeError);
  EXPECT_THROW(Ensemble.Inserer(2, J1), ERangeError);
  EXPECT_EQ(Jours.Ensemble(Matin).Nombre(), 2);

  // Count then 8-byte dates, morning then afternoon.
  auto Octets = [](std::initializer_list<std::pair<Integer, std::vector<TDateTime>>> AParties) {
    // The expected bytes are built by hand, not with EcrireDans, so the layout is checked
    // independently. As the count is given apart from the dates, the same helper can also produce
    // counts that do not match the data.
    TMemoryStream Flux;
    for (const auto& [Nombre, Dates] : AParties) {
      Flux.WriteBuffer(&Nombre, 4);
      for (TDateTime D : Dates) Flux.WriteBuffer(&D, 8);
    }
    return Flux.Octets();
  };
  TMemoryStream Flux;
  {
    // The inner block destroys the formatter before the stream's bytes are compared.
    const std::unique_ptr<TBinaryFormatter> F(Construire<TBinaryFormatter>(&TEncoding::UTF8(), true, &Flux, false));
    EXPECT_TRUE(Jours.EcrireDans(F.get()));
  }
  EXPECT_EQ(Flux.Octets(), Octets({{2, {J1, J2}}, {0, {}}}));

  // Unsorted bytes with a duplicate read sorted, without the duplicate.
  auto Lire = [](const TBytes& AOctets, TArrayDemiJourOfTDateTime& ADestination) {
    TMemoryStream Entree;
    Entree.WriteBuffer(AOctets.data(), static_cast<Int64>(AOctets.size()));
    // After the writing the position is at the end of the stream, so it goes back to the start for
    // the formatter to find the data.
    Entree.SetPosition(0);
    const std::unique_ptr<TBinaryFormatter> F(Construire<TBinaryFormatter>(&TEncoding::UTF8(), true, &Entree, false));
    ADestination.LireDepuis(F.get());
  };
  TArrayDemiJourOfTDateTime Relus;
  Lire(Octets({{1, {J3}}, {3, {J3, J1, J3}}}), Relus);
  EXPECT_EQ(Relus.Ensemble(Matin).Dates(), std::vector<TDateTime>{J3});
  EXPECT_EQ(Relus.Ensemble(ApresMidi).Dates(), (std::vector<TDateTime>{J1, J3}));
  // A negative count, and a count of a million followed by the 8 bytes of one date, must both end
  // in a read error.
  EXPECT_THROW(Lire(Octets({{-1, {}}}), Relus), EReadError);
  EXPECT_THROW(Lire(Octets({{1000000, {J1}}}), Relus), EReadError);
}

TEST(DemiJournees, FermetureHorsBornesNEnregistreRien) {
  TParametresDEP DEP;
  DEP.InitialiserValeurs();
  TPersistanceEnregistree* Enregistrees = Enregistrer(DEP);
  // The half-day 2 is refused: there are two of them, morning and afternoon, numbered from 0. The
  // date and the flag beside it are not stored either.
  EXPECT_THROW(DEP.Rejouer(2, Dictionnaire({Card(u"DJ", 2), Date(u"JO", 46000), Bool(u"OA", true)})), ERangeError);
  EXPECT_EQ(DEP.GetJoursFermeture().Ensemble(Matin).Nombre() + DEP.GetJoursFermeture().Ensemble(ApresMidi).Nombre(), 0);
  EXPECT_TRUE(Enregistrees->FCommandes.empty());
  // The threshold is a fraction of a day: 2.0 / 24 is two hours.
  EXPECT_EQ(DEP.GetSeuilDEP(), 2.0 / 24);
  // Reset, the object keeps no closing day.
  DEP.SetJourFermeture(Matin, 46000, true);
  DEP.InitialiserValeurs();
  EXPECT_EQ(DEP.GetJoursFermeture().Ensemble(Matin).Nombre(), 0);
}

// --- Sites, images -----------------------------------------------------------------------

TEST(Sites, InitialiserSelonPlaces) {
  struct TCas {
    Cardinal Places;
    std::array<Cardinal, 3> Pauses;
    Cardinal Maximum;
  };
  // The expected values follow the number of places P: the first pause at 1, the second at P / 2
  // and the third at P - 1, none of them below 1. For 8 places that gives 1, 4 and 7; for 3 places
  // 1, 1 and 2. The maximum number of changes is 3, lowered to 2 for three places, and with no
  // place at all it is still 3.
  const TCas Cas[] = {{8, {1, 4, 7}, 3}, {4, {1, 2, 3}, 3}, {3, {1, 1, 2}, 2}, {0, {1, 1, 1}, 3}};
  for (const TCas& C : Cas) {
    TParametresSite Site;
    Site.InitialiserSelonPlaces(C.Places);
    EXPECT_EQ(Site.GetGenreActivation(), Aucune);
    // Pauses are numbered from 1, the expected array from 0.
    for (Cardinal P = 1; P <= 3; ++P) {
      EXPECT_EQ(Site.GetPositionPause(P), C.Pauses[P - 1]) << C.Places << " pause " << P;
      EXPECT_FALSE(Site.GetActivationPause(P));
    }
    EXPECT_EQ(Site.GetMaxChangementsProfs(), C.Maximum) << C.Places;
    EXPECT_EQ(Site.GetMaxChangementsEleves(), C.Maximum) << C.Places;
  }
}

// Two ways of meeting a bad value: an unknown pause (0 or 4, outside 1 to 3) or an unknown kind in
// commands 2 and 3 is passed over in silence, while an activation kind out of range in command 0
// throws. In both cases nothing is stored or recorded.
TEST(Sites, PausesEtGenresInconnusIgnores) {
  TParametresSite Site;
  Site.InitialiserValeurs();
  TPersistanceEnregistree* Enregistrees = Enregistrer(Site);
  Site.Rejouer(1, Dictionnaire({Card(u"PAU", 4), Bool(u"ACT", true)}));
  Site.Rejouer(2, Dictionnaire({Card(u"PAU", 0), Card(u"POS", 5)}));
  Site.Rejouer(3, Dictionnaire({Card(u"GRES", 2), Card(u"MAX", 9)}));
  EXPECT_THROW(Site.Rejouer(0, Dictionnaire({Card(u"", 3)})), ERangeError);
  EXPECT_EQ(Site.GetGenreActivation(), Aucune);
  EXPECT_EQ(Site.GetMaxChangementsProfs(), 3u);
  EXPECT_EQ(Site.GetMaxChangementsEleves(), 3u);
  EXPECT_TRUE(Enregistrees->FCommandes.empty());
}

// Emptied, the school base sizes the sites and the labels for a day of the default grid.
TEST(BaseVidee, SitesEtLibellesSelonLaGrilleParDefaut) {
  std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(1);
  // Moves the pause away from its expected place, so that the 10 found afterwards proves that
  // emptying the base has set it again.
  Base->Parametres<TParametresSite>()->SetPositionPause2(3);
  Base->ViderBase();
  Base->ApresVidage();
  const TParametresSite& Site = *Base->Parametres<TParametresSite>();
  EXPECT_EQ(Site.GetPositionPause(2), 10u);  // 20 places
  EXPECT_EQ(Site.GetPositionPause(3), 19u);
  EXPECT_EQ(Site.GetMaxChangementsProfs(), 3u);
  // One label more than the 20 places: the indexes run from 0 to 20, the last one being the end of
  // the day.
  EXPECT_EQ(Base->Parametres<TParametresLibelle>()->GetLibellesHoraires()[H_Fin].size(), 21u);
  EXPECT_EQ(Base->Parametres<TParametresGEP>()->GetVersionImportGEP(), GEP13);
}

TEST(Images, UnFichierBMPEstVerifie) {
  // Loads an image from raw bytes, rewinding the stream first. The bytes start with the letters
  // BM, then the file's size on four bytes, lowest byte first.
  auto Charger = [](std::initializer_list<Byte> AOctets, TBitmap& AImage) {
    TMemoryStream Flux;
    const TBytes Octets(AOctets);
    Flux.WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
    Flux.SetPosition(0);
    AImage.ChargerDepuisFlux(Flux);
  };
  TBitmap Image;
  // The size announced inside the file decides what is kept: 14 bytes, so the trailing 99 is left
  // out.
  Charger({'B', 'M', 14, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 99}, Image);  // 14 bytes of a 15-byte stream
  EXPECT_EQ(Image.Octets().size(), 14u);
  // The five failing loads below must leave Image as it was, so a file has to be checked in full
  // before it replaces the current picture.
  const TBitmap Avant = Image;
  EXPECT_THROW(Charger({'B', 'X', 14, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, Image), EInvalidGraphic);
  EXPECT_THROW(Charger({'B', 'M', 15, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, Image), EInvalidGraphic);  // beyond the data
  // The largest size four bytes can express; read as a signed number it would be -1 and slip under
  // a check against the data's length.
  EXPECT_THROW(Charger({'B', 'M', 0xFF, 0xFF, 0xFF, 0xFF, 1}, Image), EInvalidGraphic);
  EXPECT_THROW(Charger({'B', 'M', 4, 0, 0, 0, 1, 2}, Image), EInvalidGraphic);  // shorter than its header
  // The stream stops inside the size field itself, so there is no complete size to compare.
  EXPECT_THROW(Charger({'B', 'M', 4}, Image), EInvalidGraphic);
  EXPECT_EQ(Image, Avant);
  // An empty stream is not an error: it clears the image.
  Charger({}, Image);
  EXPECT_TRUE(Image.Vide());
}

}  // namespace
}  // namespace test
}  // namespace qv
