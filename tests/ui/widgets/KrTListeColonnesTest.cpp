// The list's column registry: the warnings of a bad name, the width a user sets reported with
// the column's number, the reference and display orders, the abscissas of the columns and the
// merged titles.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "tests/ui/widgets/AideListe.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {
namespace {

using test::Disposer;

// The messages shown meanwhile, none of them on screen.
struct TMessages {
  std::vector<String> Textes;
  TAfficheurMessage Ancien = AfficheurMessage();
  TMessages() {
    AfficheurMessage() = [this](bool, const String& AMessage, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
      Textes.push_back(AMessage);
      return mrOk;
    };
  }
  ~TMessages() { AfficheurMessage() = Ancien; }
};

TEST(KrTListeColonnes, NomsVidesEtEnDouble) {
  TMessages M;
  TKrTStringList L;
  EXPECT_EQ(L.AjouterColonneProcedures("Nom", 40, {}, {}, {}, {}), 1);
  EXPECT_EQ(L.AjouterColonneProcedures("Nom", 50, {}, {}, {}, {}), 2);
  EXPECT_EQ(L.AjouterColonneProcedures("", 30, {}, {}, {}, {}), 3);
  EXPECT_EQ(M.Textes, (std::vector<String>{u"ATTENTION : la colonne nommée 'Nom' existe déjà ",
                                           u"ATTENTION : impossible de gérer une colonne nommée '' "}));
  EXPECT_EQ(L.NombreColonnes(), 3);
  EXPECT_EQ(L.NumeroColonne("Nom"), 1);
  EXPECT_EQ(L.NumeroColonne("Autre"), -1);
  EXPECT_EQ(L.ColCount(), 3);
  EXPECT_EQ(L.ColWidths(1), 50);
  EXPECT_EQ(L.RightFixedCols(), 0);
}

// Columns A 50, B 60, C 70 (C with 12 mm for printing), no fixed column.
void TroisColonnes(TKrTStringList& L) {
  L.SetFixedCols(0);
  L.AjouterColonneProcedures("A", 50, {}, {}, {}, {});
  L.AjouterColonneProcedures("B", 60, {}, {}, {}, {});
  L.AjouterColonne(std::make_unique<TInfoColonne>("C", 70, 12, QString()));
}

TEST(KrTListeColonnes, DeplacementDansLOrdreDeReference) {
  TKrTStringList L;
  TroisColonnes(L);
  L.DeplacerColonneReference(3, 1);
  EXPECT_EQ(L.NumeroColonneReference(1), 3);
  EXPECT_EQ(L.PositionReferenceColonne("A"), 2);
  EXPECT_EQ(L.NomColonneAffichee(1), QStringLiteral("C"));
  EXPECT_EQ(L.NomColonneAffichee(2), QStringLiteral("A"));
  EXPECT_EQ(L.ColWidths(0), 70);
  EXPECT_EQ(L.ColWidths(2), 60);
  // Position 0 does nothing.
  L.DeplacerColonneReference(2, 0);
  EXPECT_EQ(L.NumeroColonneReference(3), 2);
}

TEST(KrTListeColonnes, TailleTireeRapporteeAvecLeNumero) {
  TKrTStringList L;
  TroisColonnes(L);
  L.DeplacerColonneReference(3, 1);  // C shown first
  L.SetRowCount(4);
  L.SetOptions(L.Options() | goColSizing);
  Disposer(L, 300, 100);
  std::vector<int> Numeros;
  L.SurTailleColonneChangee = [&](TKrTCustomAbstractList*, int N) { Numeros.push_back(N); };
  // C's right border is at 70.
  auto Souris = [&](QEvent::Type T, QPoint P) {
    QMouseEvent E(T, P, L.viewport()->mapToGlobal(P), T == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  T == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(L.viewport(), &E);
  };
  Souris(QEvent::MouseButtonPress, {70, 8});
  ASSERT_EQ(L.EtatListe(), elTailleColonne);
  Souris(QEvent::MouseMove, {90, 8});
  Souris(QEvent::MouseButtonRelease, {90, 8});
  EXPECT_EQ(Numeros, std::vector<int>{3});
  EXPECT_EQ(L.Colonne(3)->Largeur, 90);
  EXPECT_EQ(L.Colonne(3)->LargeurMM, 0);
  EXPECT_EQ(L.LargeurColonneNom("C"), 90);
}

TEST(KrTListeColonnes, AbscissesAvecEtSansBordure) {
  struct TCas {
    TBorderStyle Bord;
    int XA, XB, XC, XInconnue;
    std::vector<std::pair<int, const char*>> SousX;
  };
  // With a line of 1, A covers 51 pixels of the walk, B 61 and C 71.
  for (const TCas& C : {TCas{bsNone, 1, 52, 113, 184, {{-1, ""}, {0, "A"}, {51, "A"}, {52, "B"}, {112, "B"}, {113, "C"}, {500, "C"}}},
                        TCas{bsSingle, 3, 54, 115, 186, {{0, "A"}, {1, "A"}, {53, "A"}, {54, "B"}, {114, "B"}, {115, "C"}}}}) {
    TKrTStringList L;
    TroisColonnes(L);
    L.SetBorderStyle(C.Bord);
    EXPECT_EQ(L.XColonne("A"), C.XA);
    EXPECT_EQ(L.XColonne("B"), C.XB);
    EXPECT_EQ(L.XColonne("C"), C.XC);
    EXPECT_EQ(L.XColonne("Z"), C.XInconnue);
    for (const auto& [X, Nom] : C.SousX) EXPECT_EQ(L.NomColonneSousX(X), QString::fromUtf8(Nom)) << X << " " << C.Bord;
  }
}

TEST(KrTListeColonnes, TitresFusionnes) {
  TKrTStringList L;
  L.SetFixedCols(0);
  for (const char* N : {"A", "B", "C", "D"}) L.AjouterColonneProcedures(N, 50, {}, {}, {}, {});
  L.SetRowCount(5);
  L.SetFixedRows(2);
  const QRect Cellule(100, 0, 50, 19);
  QRect R = Cellule;
  EXPECT_EQ(L.RectangleTitreFusionne("C", 3, 0, R), 0u);
  EXPECT_EQ(R, Cellule);
  // B and C share group 7 on the first title row; A has a group on the second only.
  L.DefinirGroupeTitre("B", 0, 7);
  L.DefinirGroupeTitre("C", 0, 7);
  L.DefinirGroupeTitre("A", 1, 3);
  R = Cellule;
  EXPECT_EQ(L.RectangleTitreFusionne("C", 3, 0, R), 7u);
  EXPECT_EQ(R, QRect(QPoint(49, 0), Cellule.bottomRight()));
  // D has no group on any title row: it spans both.
  R = Cellule;
  EXPECT_EQ(L.RectangleTitreFusionne("D", 4, 0, R), 0u);
  EXPECT_EQ(R, QRect(Cellule.topLeft(), QPoint(Cellule.right(), Cellule.bottom() + 20)));
  R = Cellule;
  EXPECT_EQ(L.RectangleTitreFusionne("A", 1, 0, R), 0u);
  EXPECT_EQ(R, Cellule);
}

TEST(KrTListeColonnes, ChaqueCelluleDessineeParSaColonne) {
  TKrTStringList L;
  L.SetFixedCols(0);
  L.SetKrTOptions(AvecCreation);
  std::vector<std::string> Vus;
  auto Noter = [&](const char* AGenre) {
    return [&Vus, AGenre](TKrTStringList*, int ACol, int ARow, QRect&, TListKrTDrawState) {
      Vus.push_back(std::string(AGenre) + std::to_string(ACol) + "," + std::to_string(ARow));
    };
  };
  L.AjouterColonneProcedures("A", 50, Noter("titre "), Noter("creation "), Noter("cellule "), {});
  L.SetRowCount(3);
  L.SetFixedRows(2);
  Disposer(L, 200, 100);
  Vus.clear();
  test::Peindre(L);
  EXPECT_EQ(Vus, (std::vector<std::string>{"titre 0,0", "creation 0,1", "cellule 0,2"}));
}

}  // namespace
}  // namespace qv
