// The sharing of a list's free width among its columns, the columns' cell painters, and the
// frame that edits one value.
#include <gtest/gtest.h>

#include <QTimer>

#include "tests/ui/widgets/AideListe.h"
#include "ui/widgets/ElargissementColonne.h"
#include "ui/widgets/FrameSaisieDiverse.h"
#include "ui/widgets/QVInfoColonneClientGraphique.h"
#include "ui/widgets/QVMessages.h"

namespace qv {
namespace {

struct TColonneEssai : TQVInfoColonneClientGraphique {
  using TQVInfoColonneClientGraphique::TQVInfoColonneClientGraphique;
  void DessinerCellule(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) override {
    TypeInfosCellule I;
    InitialiserParametresCellule(I, ACol, ARow, ARect, AState);
    if (Nom == "Image")
      AfficherImage(I, false, nullptr);
    else
      AfficherChaine(I, true, u"x", 0);
  }
};

TEST(ElargissementColonne, PartageSelonCoefficientsEtMaxima) {
  TKrTStringList Liste;
  for (const char* Nom : {"A", "B", "C"}) Liste.AjouterColonne(std::make_unique<TColonneEssai>(Nom, 20, ""));
  auto Largeurs = [&] {
    std::vector<int> L;
    for (const char* Nom : {"A", "B", "C"}) L.push_back(Liste.LargeurColonneNom(Nom));
    return L;
  };
  struct TCas {
    std::vector<std::tuple<const char16_t*, int, int>> Entrees;  // name, coefficient, maximum
    int Espace;
    std::vector<int> Gains;  // of A, B, C
  };
  const TCas Cas[] = {
      // B is capped, served first, and leaves the rest to A.
      {{{u"A", 1, 0}, {u"B", 1, 10}}, 100, {90, 10, 0}},
      // The last uncapped column takes what the divisions leave.
      {{{u"A", 1, 0}, {u"B", 1, 0}, {u"C", 1, 0}}, 10, {3, 3, 4}},
      // A column the grid lacks, and a coefficient of 0, take no part.
      {{{u"A", 1, 0}, {u"Absente", 5, 0}, {u"C", 0, 0}, {u"B", 1, 0}}, 10, {5, 5, 0}},
      // Two capped columns: the smaller maximum per unit first.
      {{{u"A", 1, 0}, {u"B", 2, 30}, {u"C", 1, 5}}, 60, {25, 30, 5}},
  };
  for (const TCas& C : Cas) {
    for (const char* Nom : {"A", "B", "C"}) Liste.SetLargeurColonneNom(Nom, 20);
    TTableElargissementsColonnes Table;
    for (auto [Nom, Coeff, Max] : C.Entrees) Table.DefinirElargissement(Nom, Coeff, Max);
    int Total = 0;
    for (int G : C.Gains) Total += G;
    EXPECT_EQ(Table.Elargir(&Liste, C.Espace), Total);
    std::vector<int> Attendu;
    for (int G : C.Gains) Attendu.push_back(20 + G);
    EXPECT_EQ(Largeurs(), Attendu);
  }
  EXPECT_EQ(TTableElargissementsColonnes().Elargir(&Liste, 50), 0);
}

TEST(InfoColonneClientGraphique, CelluleNonEditableEnGrisEtImageAbsente) {
  TKrTStringList Liste;
  Liste.AjouterColonne(std::make_unique<TColonneEssai>("Texte", 60, ""));
  Liste.AjouterColonne(std::make_unique<TColonneEssai>("Image", 60, ""));
  Liste.SetRowCount(4);
  test::Disposer(Liste, 200, 120);
  const QImage I = test::Peindre(Liste);
  const int Y = Liste.DefaultRowHeight() * 2 + Liste.DefaultRowHeight() / 2;
  EXPECT_EQ(I.pixel(50, Y), qRgb(128, 128, 128));
  // Without a picture the cell is only filled, with the grid's brush.
  EXPECT_NE(I.pixel(110, Y), qRgb(255, 0, 255));
  EXPECT_NE(I.pixel(110, Y), qRgb(128, 128, 128));
}

TEST(FrameSaisieDiverse, EnsembleParCasesACocher) {
  TFrameDeSaisieDiverse F;
  TValeurSaisieDiverse V;
  V.VSet[0] = 0b101;  // elements 0 and 2
  F.PreparerSaisie(sdEnsemble, V, 1, {u"un", u"deux", u"trois"});
  ASSERT_EQ(F.CasesACocher().size(), 3u);
  EXPECT_TRUE(F.CasesACocher()[0]->Checked());
  EXPECT_FALSE(F.CasesACocher()[1]->Checked());
  EXPECT_TRUE(F.CasesACocher()[2]->Checked());
  EXPECT_EQ(F.CasesACocher()[1]->y(), F.CasesACocher()[0]->y() + 20);
  for (size_t i = 0; i < 3; ++i) F.CasesACocher()[i]->SetChecked(i == 1);
  ASSERT_TRUE(F.LireSaisie(V));
  EXPECT_EQ(V.VSet[0], 0b010);
  // Without choices: the text form, and a text that does not parse refused.
  F.PreparerSaisie(sdEnsemble, V, 1, {});
  EXPECT_TRUE(F.CasesACocher().empty());
  EXPECT_EQ(F.EditChaine->text(), "[1]");
  F.EditChaine->setText("[0..2,7]");
  ASSERT_TRUE(F.LireSaisie(V));
  EXPECT_EQ(V.VSet[0], 0b10000111);
  F.EditChaine->setText("[0..");
  EXPECT_FALSE(F.LireSaisie(V));
}

TEST(FrameSaisieDiverse, ValeursRefuseesOuLues) {
  TFrameDeSaisieDiverse F;
  TValeurSaisieDiverse V;
  V.VInteger = -1;
  F.PreparerSaisie(sdEntier, V, 0, {u"a", u"b"});
  EXPECT_EQ(F.ControleAFocaliser(), F.ComboSaisie);
  EXPECT_FALSE(F.LireSaisie(V));  // nothing chosen
  F.ComboSaisie->setCurrentIndex(1);
  ASSERT_TRUE(F.LireSaisie(V));
  EXPECT_EQ(V.VInteger, 1);

  V.VInt64 = 99999999999;
  F.PreparerSaisie(sdInt64, V, 0, {});
  EXPECT_EQ(F.EditChaine->text(), "99999999999");
  F.EditChaine->setText("12a");
  EXPECT_FALSE(F.LireSaisie(V));
  F.EditChaine->setText("-9223372036854775808");
  ASSERT_TRUE(F.LireSaisie(V));
  EXPECT_EQ(V.VInt64, std::numeric_limits<Int64>::min());

  V.VCardinal = 4000000000u;
  F.PreparerSaisie(sdCardinal, V, 0, {});
  EXPECT_EQ(F.EditNumerique->Value(), 4000000000.0);
  ASSERT_TRUE(F.LireSaisie(V));
  EXPECT_EQ(V.VCardinal, 4000000000u);

  V.VDate = 37210.75;  // 2001-11-15, 18h
  F.PreparerSaisie(sdDate, V, 0, {});
  EXPECT_EQ(F.EditDate->Date(), QDate(2001, 11, 15));
}

// The dialog answered by a click of its button once it is up.
void Repondre(TQVBDBouton ABouton) {
  QTimer::singleShot(0, [ABouton] {
    for (QWidget* W : QApplication::topLevelWidgets())
      if (auto* B = dynamic_cast<TQVBoiteDeDialogueQt*>(W); B && B->isVisible()) B->CliquerBouton(ABouton);
  });
}

TEST(FrameSaisieDiverse, DialogueValiderOuAnnuler) {
  TValeurSaisieDiverse V;
  V.VInteger = -1;
  Repondre(QVBOK);
  EXPECT_FALSE(SaisirValeur(nullptr, V, u"Choix", 0, {u"a", u"b"}, sdEntier, nullptr));  // nothing chosen

  TProprietes::TypeValeurProp P = TProprietes::TypeValeurProp::DepuisString(u"avant");
  Repondre(QVBOK);
  EXPECT_TRUE(SaisirValeurPropriete(nullptr, P, u"Texte", {}, nullptr));
  EXPECT_EQ(P.VersString(), u"avant");
  Repondre(QVBCancel);
  EXPECT_FALSE(SaisirValeurPropriete(nullptr, P, u"Texte", {}, nullptr));
  TProprietes::TypeValeurProp B = TProprietes::TypeValeurProp::DepuisBoolean(true);
  EXPECT_FALSE(SaisirValeurPropriete(nullptr, B, u"Booléen", {}, nullptr));  // no dialog
}

}  // namespace
}  // namespace qv
