// The grid's sequences and sets of sequences: creation from the table's defaults or as given, a
// change keeping the record's Ident, deletions of one, of none and of several.
#include <gtest/gtest.h>

#include "school/services/teaching/ServicesSequences.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Sequence.h"
#include "school/tables/teaching/TableDor_SequenceGrille.h"
#include "tables/ResultatOperationTableau.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

// Each test gets a fresh fixture with its own base, in which both services are created before the
// test body runs. The tests call the services through interfaces looked up in the environment's
// list, then read the tables directly, so what a service stored is checked without going through
// that service. Creations return the new record's number in their last argument, and the later
// reads, changes and deletions use that number.
class ServicesSequences : public ::testing::Test {
 protected:
  void SetUp() override {
    Creer<TServiceSequence>(&FEnvironnement.FListe, nullptr, FBase.get());
    Creer<TServiceSequenceGrille>(&FEnvironnement.FListe, nullptr, FBase.get());
  }
  TRef<IServiceSequence> Sequences() { return GetServiceSequence(&FEnvironnement.FListe); }
  TRef<IServiceSequenceGrille> Grilles() { return GetServiceSequenceGrille(&FEnvironnement.FListe); }
  TXiSequence& TableSequences() { return *FBase->Table<TXiSequence>(); }
  TXiSequenceGrille& TableGrilles() { return *FBase->Table<TXiSequenceGrille>(); }

  // Declared before FEnvironnement, which is built from its raw pointer. Members are destroyed in
  // reverse order, so the base also outlives the environment.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TEnvironnementServices FEnvironnement{FBase.get()};
};

TEST_F(ServicesSequences, SequenceCreeeModifieeEnGardantSonIdentPuisSupprimee) {
  Cardinal M1 = 0, M2 = 0;
  Sequences()->Creer(u"M1", 0, 2, M1);
  TypeSequence Modele{};
  Modele.Ident = 4242;
  Modele.CodeSequence = u"M2";
  Modele.PlaceDebut = 2;
  Modele.DureeSequence = 3;
  Sequences()->CreerSurModele(Modele, M2);
  // A copy by value, so it still holds the first Ident once Modifier has changed the record.
  const TypeSequence Lue1 = TableSequences().Lire(M1);
  EXPECT_EQ(Lue1.CodeSequence, u"M1");
  EXPECT_EQ(Lue1.PlaceDebut, 0u);
  EXPECT_EQ(Lue1.DureeSequence, 2u);
  EXPECT_EQ(TableSequences().Lire(M2).PlaceDebut, 2u);
  // A code names one sequence.
  Cardinal Double = 0;
  // Place 5 for a length of 1 comes after M1 (0 and 1) and M2 (2 to 4), so an overlap cannot
  // explain the refusal.
  EXPECT_THROW(Sequences()->Creer(u"M1", 5, 1, Double), Exception);

  // The given record replaces the stored one but for its Ident.
  TypeSequence Autre = Modele;
  // The offset makes this Ident differ from the stored one; the equality checked after the change
  // then shows that the incoming value was ignored.
  Autre.Ident = Lue1.Ident + 1000;
  Autre.CodeSequence = u"S1";
  Autre.PlaceDebut = 7;
  Sequences()->Modifier(M1, Autre);
  const TypeSequence Changee = TableSequences().Lire(M1);
  EXPECT_EQ(Changee.Ident, Lue1.Ident);
  EXPECT_EQ(Changee.CodeSequence, u"S1");
  EXPECT_EQ(Changee.PlaceDebut, 7u);
  // M1 was created with 2; the 3 comes from Modele through Autre, so the duration was replaced
  // too.
  EXPECT_EQ(Changee.DureeSequence, 3u);
  EXPECT_THROW(Sequences()->Modifier(M2 + 100, Autre), EExceptionArticleInexistant);

  EXPECT_THROW(Sequences()->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Sequences()->Supprimer(M2 + 100), EExceptionArticleInexistant);
  Sequences()->Supprimer(M1);
  EXPECT_FALSE(TableSequences().ArticleExiste(M1));
  EXPECT_TRUE(TableSequences().ArticleExiste(M2));
}

TEST_F(ServicesSequences, EnsembleDeSequencesAfficheSurEcranPuisEnImpression) {
  Cardinal Ecran = 0, Impression = 0;
  // The two flags are the screen, then the printout. Opposite values in the two records would
  // reveal swapped indexes.
  Grilles()->Creer(u"Matin", true, false, Ecran);
  Grilles()->Creer(u"Matin", false, true, Impression);  // names are not unique
  const TypeSequenceGrille E = TableGrilles().Lire(Ecran);
  EXPECT_EQ(E.Nom, u"Matin");
  EXPECT_TRUE(E.AffichageSequence[PourEcran]);
  EXPECT_FALSE(E.AffichageSequence[PourImpression]);
  const TypeSequenceGrille I = TableGrilles().Lire(Impression);
  EXPECT_FALSE(I.AffichageSequence[PourEcran]);
  EXPECT_TRUE(I.AffichageSequence[PourImpression]);

  Cardinal Copie = 0;
  Grilles()->CreerSurModele(I, Copie);
  EXPECT_EQ(TableGrilles().Lire(Copie).AffichageSequence, I.AffichageSequence);
  EXPECT_THROW(Grilles()->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(ServicesSequences, SuppressionsEnTableauSelonLOption) {
  // Per option: an empty array, one failing element between two good ones, all good.
  struct TCas {
    TypeOptionOperationTableau Option;
    bool VideDonneUnResultat;
    bool EchecLeve;  // the failing element stops the whole array, nothing deleted
  };
  // A null result means nothing to report. The first option throws on failure and returns null on
  // success, the second returns a result for failures alone, and the third returns one in both
  // cases.
  for (const TCas C : {TCas{OOT_AnnulerSiErreur, false, true}, TCas{OOT_ContinuerSiErreur, false, false},
                       TCas{OOT_ContinuerSiErreurRetourSucces, true, false}}) {
    SCOPED_TRACE(static_cast<int>(C.Option));
    const TRef<IResultat> Vide = Grilles()->SupprimerTableau({}, C.Option);
    EXPECT_EQ(static_cast<bool>(Vide), C.VideDonneUnResultat);
    if (Vide) {
      EXPECT_FALSE(Vide->EstErreur());
      EXPECT_EQ(Supports<IResultatOperationTableau>(Vide)->NbSucces(), 0);
    }

    Cardinal A = 0, B = 0, C2 = 0, D = 0;
    Grilles()->Creer(u"A", true, true, A);
    Grilles()->Creer(u"B", true, true, B);
    Grilles()->Creer(u"C", true, true, C2);
    Grilles()->Creer(u"D", true, true, D);
    const Cardinal Absent = D + 100;
    if (C.EchecLeve) {
      // A comes before the missing number, so its survival shows that the array is all or nothing,
      // not merely stopped at the first failure.
      EXPECT_THROW(Grilles()->SupprimerTableau({A, Absent, B}, C.Option), Exception);
      EXPECT_TRUE(TableGrilles().ArticleExiste(A));
      EXPECT_TRUE(TableGrilles().ArticleExiste(B));
    } else {
      const TRef<IResultat> R = Grilles()->SupprimerTableau({A, Absent, B}, C.Option);
      // Fatal on purpose: the lines below dereference R.
      ASSERT_TRUE(R);
      EXPECT_TRUE(R->EstErreur());
      TCardinalDynArray EnErreur;
      Supports<IResultatOperationTableau>(R)->GetNumerosEnErreur(EnErreur);
      // Absent alone is reported, and B, placed after it, is still deleted below: the failure did
      // not end the run.
      EXPECT_EQ(EnErreur, TCardinalDynArray{Absent});
      EXPECT_FALSE(TableGrilles().ArticleExiste(A));
      EXPECT_FALSE(TableGrilles().ArticleExiste(B));
    }
    const TRef<IResultat> Bons = Grilles()->SupprimerTableau({C2, D}, C.Option);
    // An array without failures follows the same rule as an empty one, so the same flag serves for
    // both.
    EXPECT_EQ(static_cast<bool>(Bons), C.VideDonneUnResultat);
    if (Bons) {
      EXPECT_EQ(Supports<IResultatOperationTableau>(Bons)->NbSucces(), 2);
    }
    EXPECT_FALSE(TableGrilles().ArticleExiste(C2));
    EXPECT_FALSE(TableGrilles().ArticleExiste(D));
    // What is left for the next option.
    Grilles()->SupprimerTableau(NumerosArticlesTels(TableGrilles(), [](const auto&) { return true; }),
                                OOT_AnnulerSiErreur);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
