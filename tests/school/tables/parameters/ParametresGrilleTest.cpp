// The timetable grid parameters: defaults, country defaults, the commands its setters record
// and their replay, and the calendar operations.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {
namespace test {
namespace {

// Records every command and every rollback image asked for.
class TPersistanceGrilleEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  QV_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
 public:
  TPersistanceGrilleEssai() : TObjetInterfacable(true) {}
  void AvantModification() override { ++FAvant; }
  // AIndiceMax is the last valid index, not a count, so the loop includes it, and a value of -1
  // records a command without parameters.
  void EnregistrerModification(Integer AOperation, TTableauOuvert<TRef<ICustomParametre>> AParametres,
                               Integer AIndiceMax, bool) override {
    // The parameters are kept twice: the dictionary can be handed straight to Rejouer, while Noms
    // preserves the order in which the setter passed them.
    TDictionnaireParametres D;
    std::vector<String> Noms;
    for (Integer I = 0; I <= AIndiceMax; ++I) {
      D.Ajouter(AParametres[static_cast<size_t>(I)]->GetNom(), AParametres[static_cast<size_t>(I)]);
      Noms.push_back(AParametres[static_cast<size_t>(I)]->GetNom());
    }
    FCommandes.push_back({AOperation, std::move(D), std::move(Noms)});
  }
  // Lets a test put the grid in the state used for replay, where a change must be applied without
  // being recorded again.
  bool ModificationHorsService() override { return FHorsService; }
  bool EstBaseAuxiliaire() override { return false; }
  String GetNomBase() override { return String(); }
  bool EstChargee() override { return true; }

  struct TCommande {
    Integer Operation;
    TDictionnaireParametres Parametres;
    std::vector<String> Noms;
  };
  std::vector<TCommande> FCommandes;
  // Counts the requests for a rollback image. The tests expect one for each real change and none
  // when a value is set again.
  Integer FAvant = 0;
  bool FHorsService = false;
};

// A grid with default values, attached to a recorder whose command list is still empty.
struct TGrilleEssai {
  TGrilleEssai() {
    Grille = CreerPossede<TParametresGrille>();
    Grille->InitialiserParDefaut();
    Persistance = Creer<TPersistanceGrilleEssai>();
    // Attached after InitialiserParDefaut, so the defaults do not appear among the recorded
    // commands.
    Grille->SetPersistance(Persistance.get());
  }
  // Members are destroyed in reverse order, so the reference to the recorder goes before the grid.
  // Detaching first keeps the grid from holding a pointer to a recorder that may be gone.
  ~TGrilleEssai() { Grille->SetPersistance(nullptr); }
  std::unique_ptr<TParametresGrille> Grille;
  TRef<TPersistanceGrilleEssai> Persistance;
};

// The state a replay must reproduce.
auto EtatGrille(const TParametresGrille& G) {
  // make_tuple copies what the getters return, so a state taken earlier does not follow later
  // changes to the grid. A parameter missing from this list would escape the replay checks.
  return std::make_tuple(G.GetPlacesParSequence(), G.GetSequencesParJour(), G.GetDureeSequence(),
                         G.GetPremierJourSemaine(), G.GetJoursOuvres(), G.GetParametresGrille(), G.GetJourneeContinue(),
                         G.GetJoursConcernesDemiPension(), G.GetInterClasses(), G.GetJoursLibres(),
                         G.GetAvecHeuresPleinesApresMidi(), G.GetGrilleImposeeParKRT(), G.GetPlaceDemiJourneeAbsence(),
                         G.PlacesParJour());
}

TEST(ParametresGrille, InitialiserParDefautDonneLaGrilleFrancaise) {
  auto G = CreerPossede<TParametresGrille>();
  G->InitialiserParDefaut();
  // 10 sequences of 2 places make 20 places a day, and a 60-minute sequence split into 2 places
  // gives 30 minutes each.
  EXPECT_EQ(G->PlacesParJour(), 20);
  EXPECT_EQ(G->MinutesParPlace(), 30);
  EXPECT_EQ(G->MinutesParSequence(), 60);
  // Grid day 0 is Monday, so the one day not worked is Sunday. The first day of the week, 2, uses
  // the other numbering, where Sunday is 1.
  EXPECT_EQ(G->GetJoursOuvres(), (TypeJoursOuvres{true, true, true, true, true, true, false}));
  EXPECT_EQ(G->GetPremierJourSemaine(), 2u);
  EXPECT_EQ(G->NombreJoursOuvres(), 6);
  EXPECT_EQ(G->GetParametresGrille().DemiPensionDebut, 8u);
  EXPECT_EQ(G->GetParametresGrille().DemiPensionFin, 10u);
  EXPECT_EQ(G->GetParametresGrille().ServicesDemiPension[3].Fin, 9u);
  EXPECT_EQ(G->GetPlaceDemiJourneeAbsence(), 10u);
  EXPECT_EQ(G->GetInterClasses(), TypeInterClasses{});
  // 255 is the default place, so a value-initialised TypeInterClasses is not all zeros.
  EXPECT_EQ(G->GetInterClasses().Place[1], 255);
  TypeDemiJoursLibres Libres{};
  // Days 2 and 5 of the grid are Wednesday and Saturday, whose afternoons are free by default.
  Libres[ApresMidi][2] = Libres[ApresMidi][5] = true;
  EXPECT_EQ(G->GetJoursLibres(), Libres);
  // 6 worked days of 20 places need 120 bits, and 120 / 32 rounds up to 4 words.
  EXPECT_EQ(G->NombreMotsSemaine(), 4);  // 120 places
  // Bits 0 to 5 are set, one for each of the six worked days.
  EXPECT_EQ(G->JoursConcernesDemiPensionEnEnsemble(), 0x3Fu);

  // A continuous day puts both half-board bounds at the day's end.
  G->SetJourneeContinue(true);
  EXPECT_EQ(G->GetParametresGrille().DemiPensionDebut, 20u);
  EXPECT_EQ(G->GetParametresGrille().DemiPensionFin, 20u);
}

TEST(ParametresGrille, ParametresSelonPaysSuitLePaysCourant) {
  struct TCas {
    Byte Pays;
    Cardinal Places, Sequences;
    Integer Semaines;
    const char16_t* Indicatif;
    const char16_t* Code;
  };
  // Country 9 receives the same figures as country 0, while the others each change something:
  // Italy has 1 place per sequence and 33 weeks, and Germany has 4 places and 8 sequences.
  const TCas Cas[] = {{0, 2, 10, 36, u"+33", u"fr"}, {1, 1, 10, 33, u"+39", u"it"}, {5, 4, 8, 36, u"+49", u"al"},
                      {4, 2, 10, 36, u"+31", u"ne"}, {9, 2, 10, 36, u"+33", u""}};
  for (const TCas& C : Cas) {
    SetPaysCourantPourEssai(C.Pays);
    // Declared without a value, since ParametresSelonPays is expected to fill it for the country
    // just selected.
    TypeParametresSelonPays P;
    ParametresSelonPays(P);
    String Code;
    CodePaysCourant(Code);
    EXPECT_EQ(P.PlacesParSequenceDef, C.Places) << int(C.Pays);
    EXPECT_EQ(P.SequencesParJourDef, C.Sequences) << int(C.Pays);
    EXPECT_EQ(P.NombreSemainesParDefaut, C.Semaines) << int(C.Pays);
    EXPECT_EQ(P.IndicatifTelephoniqueDef, C.Indicatif) << int(C.Pays);
    EXPECT_EQ(Code, C.Code) << int(C.Pays);
    // Italy departs from the common defaults in more than the table's columns. Its Wednesday
    // afternoon, for one, is not free, while Saturday's is.
    if (C.Pays == 1) {
      EXPECT_EQ(P.OptionsCalculDef[TrouProf], -100);
      EXPECT_TRUE(P.VerrouillageActifDef);
      EXPECT_FALSE(P.JoursLibresDef[ApresMidi][2]);
      EXPECT_TRUE(P.JoursLibresDef[ApresMidi][5]);
      EXPECT_EQ(P.TailleNumeroNationalEleve, 16);
    } else {
      EXPECT_EQ(P.OptionsCalculDef[TrouProf], -10);
      EXPECT_EQ(P.QuotiteProfesseurParDefautDef, 0.75);
      EXPECT_EQ(P.OptionsSecondairesEtalementCours.JourneeLibre, -50);
      EXPECT_EQ(P.NbSemainesS1, 18);
    }
  }
  // The checks above do not stop the test when they fail, so this line is reached and later tests
  // start from country 0 again.
  SetPaysCourantPourEssai(0);
}

TEST(ParametresGrille, ChaqueSetteurEnregistreUneCommandeQueLeRejeuReproduit) {
  // Appel makes one change, and Operation and Noms say what must be recorded for it. The names are
  // compared in order.
  struct TCas {
    Integer Operation;
    std::function<void(TParametresGrille&)> Appel;
    std::vector<String> Noms;
  };
  // Differs from the default only by Saturday, which is enough for the setter to see a change.
  TypeJoursOuvres Jours{true, true, true, true, true, false, false};
  const TCas Cas[] = {
      {0, [](TParametresGrille& G) { G.SetPlacesParSequence(3); }, {u""}},
      {1, [](TParametresGrille& G) { G.SetSequencesParJour(8); }, {u""}},
      {2, [](TParametresGrille& G) { G.SetDureeSequence(1.0 / 48); }, {u""}},
      {4, [](TParametresGrille& G) { G.SetPremierJourSemaine(1); }, {u""}},
      {9, [](TParametresGrille& G) { G.SetRemplissageServiceDemiPensionJour(3, 52, 6, 40); }, {u"NS", u"SE", u"JO", u"VA"}},
      {10, [](TParametresGrille& G) { G.SetServiceDemiPensionActif(2, true); }, {u"NS", u"SA"}},
      {12, [](TParametresGrille& G) { G.SetEffectifServiceDemiPension(1, 90); }, {u"NS", u"EF"}},
      {13, [](TParametresGrille& G) { G.SetServiceDemiPensionDebutFin(0, 7, 9); }, {u"NS", u"DE", u"FI"}},
      {14, [](TParametresGrille& G) { G.SetDemiPensionDebutFin(9, 11); }, {u"DB", u"FN"}},
      {15, [](TParametresGrille& G) { G.SetDemiPensionActivations(true, false); }, {u"AC", u"AR"}},
      {16, [](TParametresGrille& G) { G.SetJourneeContinue(true); }, {u""}},
      {17, [](TParametresGrille& G) { G.SetJourConcerneDemiPension(4, false); }, {u"JO", u"VA"}},
      {18, [](TParametresGrille& G) { G.SetInterClasseActive(2, true); }, {u"IN", u"AC"}},
      {19, [](TParametresGrille& G) { G.SetPlaceInterClasse(1, 5); }, {u"IN", u"PL"}},
      {20, [](TParametresGrille& G) { G.SetJourLibre(0, 3, true); }, {u"ND", u"NJ", u"VA"}},
      {21, [](TParametresGrille& G) { G.SetAvecHeuresPleinesApresMidi(true); }, {u""}},
      {22, [](TParametresGrille& G) { G.SetGrilleImposeeParKRT(true); }, {u""}},
      {23, [Jours](TParametresGrille& G) { G.SetJoursOuvres(Jours); }, {u"JO5"}},
      {24, [](TParametresGrille& G) { G.SetPlaceDemiJourneeAbsence(12); }, {u""}},
  };
  for (const TCas& C : Cas) {
    // A new grid for each case, so one command is expected and no earlier change can hide or add
    // one.
    TGrilleEssai Source;
    C.Appel(*Source.Grille);
    // Stops here if the count is wrong, because the next line reads the first command.
    ASSERT_EQ(Source.Persistance->FCommandes.size(), 1u) << C.Operation;
    const auto& Commande = Source.Persistance->FCommandes[0];
    EXPECT_EQ(Commande.Operation, C.Operation);
    EXPECT_EQ(Commande.Noms, C.Noms) << C.Operation;
    EXPECT_EQ(Source.Persistance->FAvant, 1) << C.Operation;

    // Again with the same value: nothing recorded, no rollback image.
    C.Appel(*Source.Grille);
    EXPECT_EQ(Source.Persistance->FCommandes.size(), 1u) << C.Operation;
    // Setting the same value must return before the image is requested, and not merely skip the
    // recording.
    EXPECT_EQ(Source.Persistance->FAvant, 1) << C.Operation;

    TGrilleEssai Cible;
    // Replay runs with the out-of-service flag raised; the last check of the loop confirms that it
    // records nothing.
    Cible.Persistance->FHorsService = true;
    // The two grids must differ before the replay. Otherwise a replay that did nothing would pass
    // the comparison that follows.
    EXPECT_NE(EtatGrille(*Cible.Grille), EtatGrille(*Source.Grille)) << C.Operation;
    Cible.Grille->Rejouer(Commande.Operation, Commande.Parametres);
    EXPECT_EQ(EtatGrille(*Cible.Grille), EtatGrille(*Source.Grille)) << C.Operation;
    EXPECT_TRUE(Cible.Persistance->FCommandes.empty()) << C.Operation;
  }
}

TEST(ParametresGrille, JoursOuvresPublieEtRemplissageDonneUneCommandeParCellule) {
  TGrilleEssai E;
  // Declared after E and so destroyed before it, which is why the grid has to let go of it further
  // down.
  TPublisherParametresBase Publisher;
  E.Grille->SetPublisher(&Publisher);
  struct TEcouteur {
    void Entendre(TPublisher*, const TStringDynArray& AEvenement, void*) { FEvenements.push_back(AEvenement); }
    std::vector<TStringDynArray> FEvenements;
  } Ecouteur;
  // Events are addressed by a fixed group name and the class name, so the listener hears the
  // changes of this class alone.
  ASSERT_TRUE(Publisher.Abonner({u"PARAMBASE", u"TParametresGrille"}, TypeCallbackNotification(&Ecouteur, &TEcouteur::Entendre)));
  TypeJoursOuvres Jours = E.Grille->GetJoursOuvres();
  // Writing back the current days must stay silent, just as it records no command.
  E.Grille->SetJoursOuvres(Jours);
  EXPECT_TRUE(Ecouteur.FEvenements.empty());
  Jours[0] = false;
  E.Grille->SetJoursOuvres(Jours);
  ASSERT_EQ(Ecouteur.FEvenements.size(), 1u);
  EXPECT_EQ(Ecouteur.FEvenements[0], (TStringDynArray{u"ApresModification", u"JOURSOUVRES"}));
  EXPECT_EQ(E.Grille->NombreJoursOuvres(), 5);
  // Derived counts follow the change at once: 5 worked days of 20 places make 100.
  EXPECT_EQ(E.Grille->PlacesParSemaine(), 100);
  // Detaches the publisher, which is destroyed before the grid when the test ends.
  E.Grille->SetPublisher(nullptr);

  TypeRemplissage Remplissage = E.Grille->GetParametresGrille().ServicesDemiPension[1].Remplissage;
  // Cells are addressed by week and then by day. Only two cells of the copy change, in weeks 1 and
  // 30.
  Remplissage[static_cast<TypeSemaineGrille>(1)][static_cast<TypeJourGrille>(0)] = 5;
  Remplissage[static_cast<TypeSemaineGrille>(30)][static_cast<TypeJourGrille>(4)] = 7;
  // Drops the command recorded for the worked days, so the count below covers the filling alone.
  E.Persistance->FCommandes.clear();
  E.Grille->SetRemplissageServiceDemiPension(1, Remplissage);
  // The whole table is passed in, but only cells whose value changes give a command, one each.
  ASSERT_EQ(E.Persistance->FCommandes.size(), 2u);
  EXPECT_EQ(E.Persistance->FCommandes[1].Operation, 9);
  // The cells are visited by ascending week, so the second command is the one for week 30.
  EXPECT_EQ(E.Persistance->FCommandes[1].Parametres.GetCardinal(u"SE"), 30u);
  EXPECT_EQ(E.Persistance->FCommandes[1].Parametres.GetCardinal(u"VA"), 7u);
  EXPECT_EQ(E.Grille->GetParametresGrille().ServicesDemiPension[1].Remplissage, Remplissage);
}

TEST(ParametresGrille, RejeuInconnuIgnoreNomManquantEtHorsBornesLevent) {
  TGrilleEssai E;
  const auto Avant = EtatGrille(*E.Grille);
  TDictionnaireParametres Vide;
  // Codes 3 and 25 are not in the grid's replay table: 3 is a gap and 24 is the last code. Both
  // are ignored before any parameter is looked up, so the empty dictionary does no harm.
  E.Grille->Rejouer(3, Vide);
  E.Grille->Rejouer(25, Vide);
  EXPECT_EQ(EtatGrille(*E.Grille), Avant);
  try {
    E.Grille->Rejouer(14, Vide);
    // Reached only if nothing was thrown. It marks the failure without leaving the test, so the
    // range checks still run.
    ADD_FAILURE();
  } catch (const Exception& Ex) {
    EXPECT_EQ(Ex.Message(), u"Nom de paramètres inconnu");
  }
  // Each call goes just past a range: services end at 3, weeks at 52, grid days at 6 and half-days
  // at 1, while breaks start at 1 and so refuse 0.
  EXPECT_THROW(E.Grille->SetEffectifServiceDemiPension(4, 1), ERangeError);
  EXPECT_THROW(E.Grille->SetRemplissageServiceDemiPensionJour(0, 53, 0, 1), ERangeError);
  EXPECT_THROW(E.Grille->SetRemplissageServiceDemiPensionJour(0, 1, 7, 1), ERangeError);
  EXPECT_THROW(E.Grille->SetInterClasseActive(0, true), ERangeError);
  EXPECT_THROW(E.Grille->SetJourLibre(2, 0, true), ERangeError);
  // Bounds must be checked before anything is written or recorded, so a refused call leaves
  // neither a partial change nor a command.
  EXPECT_EQ(EtatGrille(*E.Grille), Avant);
  EXPECT_TRUE(E.Persistance->FCommandes.empty());
}

TEST(ParametresGrille, Calendrier) {
  auto G = CreerPossede<TParametresGrille>();
  G->InitialiserParDefaut();
  // Grid day 0 not worked, 1 and 2 worked.
  G->SetJoursOuvres({false, true, true, false, false, false, false});
  // Counts the worked days strictly before the given one. Day 2 therefore gives 1, for day 1
  // alone.
  EXPECT_EQ(G->NombreJoursOuvresAvant(0), 0);
  EXPECT_EQ(G->NombreJoursOuvresAvant(1), 0);
  EXPECT_EQ(G->NombreJoursOuvresAvant(2), 1);
  // Turns the rank of a worked day into its grid day: ranks 0 and 1 give days 1 and 2. With only
  // two worked days, rank 5 has no match and comes back unchanged.
  EXPECT_EQ(G->IndiceGrilleDeJourOuvre(0), 1);
  EXPECT_EQ(G->IndiceGrilleDeJourOuvre(1), 2);
  EXPECT_EQ(G->IndiceGrilleDeJourOuvre(5), 5);
  const Integer PlacesParJour = G->PlacesParJour();
  // No sequences: the derived values stay, the worked days are recounted.
  G->SetSequencesParJour(0);
  // With 0 sequences the places per day are not recomputed, so later calculations do not meet a
  // day without places.
  EXPECT_EQ(G->PlacesParJour(), PlacesParJour);
  G->SetJoursOuvres({true, true, true, true, true, true, false});
  EXPECT_EQ(G->NombreJoursOuvres(), 6);
  // The weekly total still reflects the two days worked earlier, 2 x 20 = 40, although six days
  // are now counted as worked.
  EXPECT_EQ(G->PlacesParSemaine(), 2 * PlacesParJour);

  // Monday 2024-01-01.
  TDateTime Lundi;
  // ASSERT is used because every date check below is measured from this Monday.
  ASSERT_TRUE(TryEncodeDate(2024, 1, 1, Lundi));
  // Weekday numbers run from Sunday = 1 to Saturday = 7, while grid days run from Monday = 0 to
  // Sunday = 6.
  EXPECT_EQ(TParametresGrille::JourDeSemaine(Lundi), 2);
  EXPECT_EQ(G->IndiceGrilleDeDate(Lundi), 0);
  EXPECT_EQ(G->IndiceGrilleDeJourSemaine(1), 6);  // Sunday
  EXPECT_EQ(G->JourSemaineDeIndiceGrille(6), 1);
  EXPECT_EQ(G->IndiceGrilleDeJourDepuisLundi(0), 0);
  EXPECT_FALSE(G->EstJourOuvre(Lundi + 6));
  // Sunday is not worked, so one worked day after Saturday moves the date by two days.
  EXPECT_EQ(G->AjouterJoursOuvres(Lundi + 5, 1), Lundi + 7);  // Saturday to next Monday
  EXPECT_EQ(G->AjouterJoursOuvres(Lundi, 0), Lundi);
  EXPECT_EQ(G->DebutSemaine(Lundi + 4), Lundi);
  // The end of the week is Sunday itself, worked or not, and not the following Monday.
  EXPECT_EQ(G->FinSemaine(Lundi + 2), Lundi + 6);
  // Both ends are included: 14 days less two Sundays leave 12. When the end comes before the start
  // the result is 0, not a negative count.
  EXPECT_EQ(G->NombreJoursOuvresEntre(Lundi, Lundi + 13), 12);
  EXPECT_EQ(G->NombreJoursOuvresEntre(Lundi + 1, Lundi), 0);
  EXPECT_EQ(G->IndiceJourOuvreDeDate(Lundi + 3), 3);
  // Worked day 2 (Wednesday): its afternoon is free.
  G->SetSequencesParJour(10);
  // A place in the week is day x 20 + place in the day. Place 50 is place 10 of Wednesday, the
  // first of its afternoon, and 49 is the last of its morning.
  EXPECT_TRUE(G->EstDemiJourneeLibre(2 * 20 + 10));
  EXPECT_FALSE(G->EstDemiJourneeLibre(2 * 20 + 9));
  // Durations are fractions of a day: 1/24 is one hour, or two 30-minute places, and four places
  // make two hours, 1/12.
  EXPECT_EQ(G->NombrePlacesDansDuree(1.0 / 24), 2);
  EXPECT_DOUBLE_EQ(G->DureeDePlaces(4), 1.0 / 12);
  auto Vide = CreerPossede<TParametresGrille>();
  // This grid never received its defaults, so it has no usable place length; the result is the
  // largest 32-bit signed value.
  EXPECT_EQ(Vide->NombrePlacesDansDuree(1), 2147483647);
}

}  // namespace
}  // namespace test
}  // namespace qv
