// The notation parameters on a single-file base: their defaults, one "MP" command under "NOT"
// per setter (the appraisal sizes: one parameter per changed size), nothing for an equal value,
// and the same values after reopening, without appending.
#include "AideCasParametresStockes.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/Type_GenreNotation.h"

namespace qv {
namespace test {
namespace {

// Checks the notation parameters first as a plain object holding its defaults, then through a base
// file. The stored tests share one path: Changer applies a setter, the file receives a command if
// the value differs, and Relire rebuilds a second object from the file. The last test feeds
// out-of-range kinds in through both entrances, the setters and Rejouer, and checks the object as
// well as the file afterwards.
class ParametresNotationStockes : public StoreTest {};

TEST_F(ParametresNotationStockes, LesDefauts) {
  // No base is needed here: InitialiserValeurs alone puts the defaults in place. The cases of the
  // next test rely on these values, since each of them must move away from one.
  TParametresNotation N;
  N.InitialiserValeurs();
  EXPECT_EQ(N.GetGenreHyperNoteParDefaut(), SurLEtablissement);
  EXPECT_EQ(N.GetEcartHyperNoteHaut(), 2u);
  EXPECT_EQ(N.GetEcartHyperNoteBas(), 2u);
  EXPECT_TRUE(N.GetAfficherMoyenneGenerale());
  EXPECT_FALSE(N.GetResultatAfficherRegroupement());
  EXPECT_EQ(N.GetNotationParDefaut(), Trimestrielle);
  EXPECT_EQ(N.GetBaremeServiceNotation(), 5120u);
  for (Cardinal Taille : N.GetTailleMaxAppreciation().FElements) EXPECT_EQ(Taille, 255u);
  EXPECT_FALSE(N.GetAfficherMoyenneAnnuelleDesServices());
  EXPECT_TRUE(N.GetAfficherMoyenneGeneraleSuiviPluriannuel());
  EXPECT_FALSE(N.GetAfficherAbbreviationNiveauDAcquisition());
}

TEST_F(ParametresNotationStockes, ChaqueSetteurUneCommandeRejoueeAuxMemesValeurs) {
  // Starts from the default of 255 everywhere and changes one entry to 400, so the setter finds a
  // single difference and its command carries only App3. The case captures this variable by
  // reference, so it has to outlive the call to ChangerPuisRelire.
  TypeTaillesMaxAppreciation Tailles;
  Tailles.FElements.fill(255);
  Tailles[GA_Releve_Professeur] = 400;
  // Each value differs from its default, for instance 2 to 3 for the upper gap and 5120 to 2560
  // for the scale. A case that repeated the default would append no command and the expected list
  // would no longer match.
  const std::vector<TCasOperation<TParametresNotation>> Cas = {
      {0, [](TParametresNotation& N) { N.SetGenreHyperNoteParDefaut(SurUnNiveau); }, {u""}},
      {1, [](TParametresNotation& N) { N.SetEcartHyperNoteHaut(3); }, {u""}},
      {2, [](TParametresNotation& N) { N.SetEcartHyperNoteBas(4); }, {u""}},
      {3, [](TParametresNotation& N) { N.SetAfficherMoyenneGenerale(false); }, {u""}},
      {4, [](TParametresNotation& N) { N.SetResultatAfficherRegroupement(true); }, {u""}},
      {5, [](TParametresNotation& N) { N.SetNotationParDefaut(Semestrielle); }, {u""}},
      {6, [](TParametresNotation& N) { N.SetBaremeServiceNotation(2560); }, {u""}},
      {7, [&](TParametresNotation& N) { N.SetTailleMaxAppreciation(Tailles); }, {u"App3"}},
      {8, [](TParametresNotation& N) { N.SetAfficherMoyenneAnnuelleDesServices(true); }, {u""}},
      {9, [](TParametresNotation& N) { N.SetAfficherMoyenneGeneraleSuiviPluriannuel(false); }, {u""}},
      {10, [](TParametresNotation& N) { N.SetAfficherAbbreviationNiveauDAcquisition(true); }, {u""}},
  };
  TParametresStockes<TParametresNotation> Base(u"NOT", [] { return CreerPossede<TParametresNotation>(); });
  Base.Creer(FDossier.Fichier("notation.vlt"));
  auto Relue = ChangerPuisRelire(Base, u"NOT", Cas);
  const TParametresNotation& R = Relue->Objet();
  EXPECT_EQ(R.GetGenreHyperNoteParDefaut(), SurUnNiveau);
  EXPECT_EQ(R.GetEcartHyperNoteHaut(), 3u);
  EXPECT_EQ(R.GetEcartHyperNoteBas(), 4u);
  EXPECT_FALSE(R.GetAfficherMoyenneGenerale());
  EXPECT_TRUE(R.GetResultatAfficherRegroupement());
  EXPECT_EQ(R.GetNotationParDefaut(), Semestrielle);
  EXPECT_EQ(R.GetBaremeServiceNotation(), 2560u);
  EXPECT_EQ(R.GetTailleMaxAppreciation(), Tailles) << "the six other sizes kept";
  EXPECT_TRUE(R.GetAfficherMoyenneAnnuelleDesServices());
  EXPECT_FALSE(R.GetAfficherMoyenneGeneraleSuiviPluriannuel());
  EXPECT_TRUE(R.GetAfficherAbbreviationNiveauDAcquisition());
}

// A kind outside its enumeration, from a caller or a replayed command, raises and stores nothing.
TEST_F(ParametresNotationStockes, UnGenreHorsBornesNEnregistreRien) {
  TParametresStockes<TParametresNotation> Base(u"NOT", [] { return CreerPossede<TParametresNotation>(); });
  Base.Creer(FDossier.Fichier("notation.vlt"));
  const TBytes Cree = Base.Octets();
  // The casts are needed to get a value past the enumeration's type; the setter must then refuse
  // it at run time, before anything reaches the file.
  EXPECT_THROW(Base.Changer([](TParametresNotation& N) { N.SetNotationParDefaut(static_cast<TypeGenreNotation>(5)); }),
               ERangeError);
  EXPECT_THROW(Base.Changer([](TParametresNotation& N) { N.SetGenreHyperNoteParDefaut(static_cast<TypeGenreQuillex>(3)); }),
               ERangeError);
  EXPECT_EQ(Base.Octets(), Cree);
  // Rejouer is called straight on the object, without Changer, because a replayed value does not
  // pass through a caller's typed argument and needs its own range check.
  for (const Integer Operation : {TParametresNotation::cOperationGenreHyperNoteParDefaut,
                                  TParametresNotation::cOperationNotationParDefaut}) {
    TDictionnaireParametres P;
    // The check has to be made on the full Cardinal: 256 is 0x100, so a test done after narrowing
    // would see 0 instead of the value received.
    P.Ajouter(String(), TParametresBase::CreerParametreCardinal(256, String()));  // 0 if cut to a byte
    EXPECT_THROW(Base.Objet().Rejouer(Operation, P), ERangeError);
  }
  // The exceptions alone would not show that the fields were left untouched, so both kinds are
  // read again and must still be the defaults.
  EXPECT_EQ(Base.Objet().GetGenreHyperNoteParDefaut(), SurLEtablissement);
  EXPECT_EQ(Base.Objet().GetNotationParDefaut(), Trimestrielle);
  EXPECT_TRUE(Base.Relire()->Commandes().empty());
}

}  // namespace
}  // namespace test
}  // namespace qv
