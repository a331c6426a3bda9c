// The timetable grid on a single-file base: each setter appends one "MP" command under "GRL",
// an equal value appends nothing, and reopening replays them in order to the same values
// without appending.
#include "AideCasParametresStockes.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {
namespace test {
namespace {

// Drives the grid's setters against a real base file, then compares the grid that was changed with
// one rebuilt from that file. The first test gives ChangerPuisRelire a table of cases, each
// pairing an operation number and a setter call with the parameter names its command must carry.
// The second test makes one refused call and checks that neither the file's bytes nor the replayed
// commands show a trace of it. Each test creates its own base before it changes or measures
// anything.
class ParametresGrilleStockes : public StoreTest {};

TEST_F(ParametresGrilleStockes, ChaqueSetteurUneCommandeRejoueeAuxMemesValeurs) {
  // The empty name marks a command whose single parameter needs no name; the other cases list
  // their names in ascending order. SetJoursOuvres passes seven days yet expects JO5 alone,
  // because only the day at index 5 differs from what the grid already held.
  const std::vector<TCasOperation<TParametresGrille>> Cas = {
      {0, [](TParametresGrille& G) { G.SetPlacesParSequence(3); }, {u""}},
      {1, [](TParametresGrille& G) { G.SetSequencesParJour(8); }, {u""}},
      {2, [](TParametresGrille& G) { G.SetDureeSequence(1.0 / 48); }, {u""}},
      {4, [](TParametresGrille& G) { G.SetPremierJourSemaine(1); }, {u""}},
      {9, [](TParametresGrille& G) { G.SetRemplissageServiceDemiPensionJour(3, 52, 6, 40); }, {u"JO", u"NS", u"SE", u"VA"}},
      {10, [](TParametresGrille& G) { G.SetServiceDemiPensionActif(2, true); }, {u"NS", u"SA"}},
      {12, [](TParametresGrille& G) { G.SetEffectifServiceDemiPension(1, 90); }, {u"EF", u"NS"}},
      {13, [](TParametresGrille& G) { G.SetServiceDemiPensionDebutFin(0, 7, 9); }, {u"DE", u"FI", u"NS"}},
      {14, [](TParametresGrille& G) { G.SetDemiPensionDebutFin(9, 11); }, {u"DB", u"FN"}},
      {15, [](TParametresGrille& G) { G.SetDemiPensionActivations(true, false); }, {u"AC", u"AR"}},
      {16, [](TParametresGrille& G) { G.SetJourneeContinue(true); }, {u""}},
      {17, [](TParametresGrille& G) { G.SetJourConcerneDemiPension(4, false); }, {u"JO", u"VA"}},
      {18, [](TParametresGrille& G) { G.SetInterClasseActive(2, true); }, {u"AC", u"IN"}},
      {19, [](TParametresGrille& G) { G.SetPlaceInterClasse(1, 5); }, {u"IN", u"PL"}},
      {20, [](TParametresGrille& G) { G.SetJourLibre(0, 3, true); }, {u"ND", u"NJ", u"VA"}},
      {21, [](TParametresGrille& G) { G.SetAvecHeuresPleinesApresMidi(true); }, {u""}},
      {22, [](TParametresGrille& G) { G.SetGrilleImposeeParKRT(true); }, {u""}},
      {23, [](TParametresGrille& G) { G.SetJoursOuvres({true, true, true, true, true, false, false}); }, {u"JO5"}},
      {24, [](TParametresGrille& G) { G.SetPlaceDemiJourneeAbsence(12); }, {u""}},
  };
  TParametresStockes<TParametresGrille> Base(u"GRL", [] { return CreerPossede<TParametresGrille>(); });
  Base.Creer(FDossier.Fichier("grille.vlt"));
  auto Relue = ChangerPuisRelire(Base, u"GRL", Cas);
  const TParametresGrille& S = Base.Objet();
  const TParametresGrille& R = Relue->Objet();
  // The literals 3 and 12 tie the reread grid to the values passed in the table. The comparisons
  // with S show that both grids agree, and the 1/48 duration must match exactly, with no
  // tolerance.
  EXPECT_EQ(R.GetPlacesParSequence(), 3u);
  EXPECT_EQ(R.GetDureeSequence(), S.GetDureeSequence());
  EXPECT_EQ(R.GetJoursOuvres(), S.GetJoursOuvres());
  EXPECT_EQ(R.GetJoursLibres(), S.GetJoursLibres());
  EXPECT_EQ(R.GetInterClasses(), S.GetInterClasses());
  EXPECT_EQ(R.GetParametresGrille(), S.GetParametresGrille());
  EXPECT_EQ(R.GetPlaceDemiJourneeAbsence(), 12u);
}

TEST_F(ParametresGrilleStockes, UnIndiceHorsBornesNEnregistreRien) {
  TParametresStockes<TParametresGrille> Base(u"GRL", [] { return CreerPossede<TParametresGrille>(); });
  Base.Creer(FDossier.Fichier("grille.vlt"));
  // Taken after Creer, so that what creation itself writes is not mistaken for a recorded change.
  const TBytes Cree = Base.Octets();
  EXPECT_THROW(Base.Changer([](TParametresGrille& G) { G.SetServiceDemiPensionActif(4, true); }), ERangeError);
  EXPECT_EQ(Base.Octets(), Cree);
  EXPECT_TRUE(Base.Relire()->Commandes().empty());
}

}  // namespace
}  // namespace test
}  // namespace qv
