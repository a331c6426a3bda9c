// The year parameters on a single-file base: each setter appends one "MP" command under "ANNEE",
// an equal value appends nothing, and reopening replays them to the same values without
// appending; "DATESANNEESCOLAIRE" is raised when a date really changed, and only then.
#include "AideParametresStockes.h"
#include "core/base/DateHeure.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/UtilitaireDor_VacancesScolaires.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {
namespace test {
namespace {

// Runs the year parameters through a stored base: Changer applies a setter, Octets shows the
// file's bytes before and after, and Relire opens the file again and lists the commands it
// replays. Comparing bytes proves that nothing was recorded; comparing commands proves what was.
// The fixture pins the clock and the holidays folder before a year object is built, because the
// defaults depend on both. TEcouteDates listens to the publisher, to tell a recorded change from
// one that really moved a date.
TDateTime D(Word AAnnee, Word AMois, Word AJour) { return EncodeDate(AAnnee, AMois, AJour); }

// The clock on 10 March 2026, no holidays file: the defaults start on Monday 7 September 2026.
class ParametresAnneeStockes : public StoreTest {
 protected:
  void SetUp() override {
    // Comes first because FDossier is used just below.
    StoreTest::SetUp();
    FHorlogePrecedente = DefinirHorloge([] { return D(2026, 3, 10); });
    TRecuperateurDatesAnneeScolaireZone::DefinirRepertoire(FDossier.Texte());
    FGrille.InitialiserValeurs();
  }
  void TearDown() override {
    // The clock and the folder are shared by the whole process; left in place, they would change
    // the defaults seen by later tests.
    DefinirHorloge(FHorlogePrecedente);
    TRecuperateurDatesAnneeScolaireZone::DefinirRepertoire(String());
  }
  TParametresStockes<TParametresAnnee> Creer() {
    // Each year object built here points at the fixture's FGrille, which therefore has to outlive
    // the base and be initialised before Creer is called.
    TParametresStockes<TParametresAnnee> Base(u"ANNEE", [this] { return CreerPossede<TParametresAnnee>(&FGrille); });
    Base.Creer(FDossier.Fichier("annee.vlt"));
    return Base;
  }

  TParametresGrille FGrille;
  THorloge FHorlogePrecedente;
};

// The year's events, with the dates they carry.
struct TEcouteDates {
  void Entendre(TPublisher*, const TStringDynArray& AEvenement, void* AArg) {
    FChemins.push_back(AEvenement);
    // The untyped argument is read as the year's dates, which holds because the callback is
    // subscribed to TParametresAnnee alone. The dates are copied so that they can be compared
    // after the event has ended.
    FDates.push_back(*static_cast<const TypeDatesAnneeScolaireParametres*>(AArg));
  }
  std::vector<TStringDynArray> FChemins;
  std::vector<TypeDatesAnneeScolaireParametres> FDates;
};

TEST_F(ParametresAnneeStockes, ChaqueSetteurUneCommandeRejoueeAuxMemesValeurs) {
  TypeDomaine Quinzaine;
  for (Integer S : {1, 3, 5}) Quinzaine.Inclure(S);
  struct TCas {
    Integer Operation;
    std::function<void(TParametresAnnee&)> Appel;
    std::vector<String> Noms;  // sorted
  };
  // The date setter takes the force flag, then the last date, then the first: case 5 makes 2
  // September 2026 the first day and 30 June 2027 the last. The order of the cases is also the
  // order expected at replay.
  const TCas Cas[] = {
      {1, [](TParametresAnnee& A) { A.SetNombreSemaines(40); }, {u""}},
      {2, [&](TParametresAnnee& A) { A.SetDomaineFrequence(QZ1, Quinzaine); }, {u"DM", u"FP"}},
      {3, [](TParametresAnnee& A) { A.SetCouleurFrequence(2, 3, 255); }, {u"CO", u"NF", u"NU"}},
      {4, [](TParametresAnnee& A) { A.SetFrequenceActive(2, false); }, {u"AC", u"NF"}},
      {5, [](TParametresAnnee& A) { A.SetPremiereEtDerniereDate(false, D(2027, 6, 30), D(2026, 9, 2)); },
       {u"PD", u"PF", u"PP"}},
      {9, [](TParametresAnnee& A) { A.SetDateNotationDebut(D(2026, 9, 14)); }, {u""}},
      {10, [](TParametresAnnee& A) { A.SetDateNotationFin(D(2027, 6, 1)); }, {u""}},
      {11, [](TParametresAnnee& A) { A.SetAnneeScolaire(u"Année 2026/2027"); }, {u""}},
      {12, [](TParametresAnnee& A) { A.SetDateFinPeriodeNotationOfficielle(SecondSemestre, D(2027, 6, 15)); },
       {u"DATE", u"PER"}},
  };
  auto Base = Creer();
  std::vector<TCommandeRejouee> Attendues;
  for (const TCas& C : Cas) {
    Base.Changer(C.Appel);
    // Taken after the first call, so the second, identical call has to leave the file byte for
    // byte the same.
    const TBytes Avant = Base.Octets();
    Base.Changer(C.Appel);
    EXPECT_EQ(Base.Octets(), Avant) << "an equal value records nothing (op " << C.Operation << ")";
    Attendues.push_back({u"ANNEE", C.Operation, C.Noms});
  }
  const TBytes Avant = Base.Octets();
  // Weeks are numbered from 1, so bit 0 stands for none. The raw value differs, yet the setter has
  // to see the same weeks 1, 3 and 5.
  Base.Changer([&](TParametresAnnee& A) { A.SetDomaineFrequence(QZ1, TypeDomaine(Quinzaine.FValeur | 1)); });
  EXPECT_EQ(Base.Octets(), Avant) << "a bit that is no week makes no difference";
  const TBytes Ecrit = Base.Octets();

  auto Relue = Base.Relire();
  // The exact list also shows that neither creating the base nor the repeated calls left a
  // command.
  EXPECT_EQ(Relue->Commandes(), Attendues);
  const TParametresAnnee& R = Relue->Objet();
  EXPECT_EQ(R.GetNombreSemaines(), 40u);
  EXPECT_EQ(R.GetDomaineFrequence(QZ1), Quinzaine);
  EXPECT_TRUE(R.GetDomaineFrequence(QZ2).EstVide());
  EXPECT_EQ(R.GetCouleurFrequence(2, 3), 255);
  // Changing colour (2, 3) leaves its neighbour (2, 1) at the default.
  EXPECT_EQ(R.GetCouleurFrequence(2, 1), 3718890);
  EXPECT_FALSE(R.GetFrequenceActive(2));
  EXPECT_EQ(R.GetPremiereDate(), D(2026, 9, 2));
  EXPECT_EQ(R.GetDerniereDate(), D(2027, 6, 30));
  // 2 September 2026 is a Wednesday; the first week starts on the Monday before it, 31 August.
  EXPECT_EQ(R.GetPremiereDateSemaine(), D(2026, 8, 31));
  EXPECT_EQ(R.GetDomaineAnnee(), Base.Objet().GetDomaineAnnee());
  EXPECT_EQ(R.GetDateNotationDebut(), D(2026, 9, 14));
  EXPECT_EQ(R.GetDateNotationFin(), D(2027, 6, 1));
  EXPECT_EQ(R.GetAnneeScolaire(), u"Année 2026/2027");
  EXPECT_EQ(R.GetDateFinPeriodeNotationOfficielle(SecondSemestre), D(2027, 6, 15));
  EXPECT_EQ(R.GetDateFinPeriodeNotationOfficielle(PremierSemestre),
            Base.Objet().GetDateFinPeriodeNotationOfficielle(PremierSemestre));
  EXPECT_EQ(Base.Octets(), Ecrit) << "a replay records no command";
}

TEST_F(ParametresAnneeStockes, DatesAnneeScolaireSurUnVraiChangementSeulement) {
  auto Base = Creer();
  TPublisherParametresBase Publisher;
  TEcouteDates Ecoute;
  // Kept in a variable because the same callback is needed to unsubscribe at the end.
  const TypeCallbackNotification Rappel(&Ecoute, &TEcouteDates::Entendre);
  ASSERT_TRUE(Publisher.GestionAbonnementParametreBase(true, Rappel, TParametresAnnee::Classe(), u"", cNotifApresModification));
  // Attached once the base exists and the listener is subscribed, so the count of events starts
  // with the first change below.
  Base.Objet().SetPublisher(&Publisher);

  // 400 days: the event carries the dates once cut to 52 weeks.
  Base.Changer([](TParametresAnnee& A) { A.SetPremiereEtDerniereDate(false, D(2026, 8, 31) + 400, D(2026, 8, 31)); });
  ASSERT_EQ(Ecoute.FChemins.size(), 1u);
  EXPECT_EQ(Ecoute.FChemins[0], (TStringDynArray{u"DATESANNEESCOLAIRE"}));
  EXPECT_EQ(Ecoute.FDates[0].PremiereDate, D(2026, 8, 31));
  // 52 weeks are 364 days with both ends counted, so the last day is the first plus 363.
  EXPECT_EQ(Ecoute.FDates[0].DerniereDate, D(2026, 8, 31) + 363);

  const TBytes Egal = Base.Octets();
  // Passes the date as it was cut, not the 400 days asked for, so the comparison is with the
  // stored value.
  Base.Changer([](TParametresAnnee& A) { A.SetPremiereEtDerniereDate(false, D(2026, 8, 31) + 363, D(2026, 8, 31)); });
  EXPECT_EQ(Base.Octets(), Egal) << "unchanged (the stored last date), not forced: nothing";
  // Forcing affects the recording alone: the file grows, but the event still depends on a date
  // that moved.
  Base.Changer([](TParametresAnnee& A) { A.SetPremiereEtDerniereDate(true, D(2026, 8, 31) + 363, D(2026, 8, 31)); });
  EXPECT_GT(Base.Octets().size(), Egal.size()) << "forced: recorded";
  EXPECT_EQ(Ecoute.FChemins.size(), 1u) << "no date really changed after the first call";

  // Two commands for three calls: the cut change and the forced one.
  EXPECT_EQ(Base.Relire()->Commandes(),
            (std::vector<TCommandeRejouee>{{u"ANNEE", 5, {u"PD", u"PF", u"PP"}}, {u"ANNEE", 5, {u"PD", u"PF", u"PP"}}}));
  EXPECT_TRUE(Publisher.GestionAbonnementParametreBase(false, Rappel, TParametresAnnee::Classe(), u"", cNotifApresModification));
}

TEST_F(ParametresAnneeStockes, UnIndiceHorsBornesNEnregistreRien) {
  auto Base = Creer();
  const TBytes Cree = Base.Octets();
  // Row 3 is just past the last valid one, 2, which the replay test uses. The check comes before
  // the recording, so the throw leaves the file as created.
  EXPECT_THROW(Base.Changer([](TParametresAnnee& A) { A.SetCouleurFrequence(3, 1, 7); }), ERangeError);
  EXPECT_THROW(Base.Changer([](TParametresAnnee& A) {
                 A.SetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(9), 1);
               }),
               ERangeError);
  EXPECT_EQ(Base.Octets(), Cree);
  EXPECT_TRUE(Base.Relire()->Commandes().empty());
}

}  // namespace
}  // namespace test
}  // namespace qv
