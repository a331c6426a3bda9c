// The list grid's painting pass over a table walked by its cursor: the cursor events per area,
// the visible rows only, a vanished record, the colours of lines, selection, creation row and
// background, and the mouse on the column borders of the titles.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMouseEvent>

#include "tests/ui/widgets/AideListe.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/ImagesProgramme.h"

namespace qv {
namespace {

using test::Disposer;
using test::Peindre;
using test::TTableListe;

using TJournal = std::vector<std::string>;

TEST(KrTListeDessin, SansLigneFixeChaqueZoneSauveEtSePositionne) {
  TTableListe T(3);
  TKrTStringList L;
  L.SetColCount(3);
  L.SetFixedRows(0);
  L.SetRowCount(3);
  T.Brancher(L);
  Disposer(L, 300, 100);
  T.Journal.clear();
  Peindre(L);
  const TJournal Attendu = {
      // The fixed column beside the rows.
      "sauver", "premier 0,0", "cellule 0,0 = 1", "avancer 0,1", "cellule 0,1 = 2", "avancer 0,2", "cellule 0,2 = 3",
      "restaurer",
      // The data.
      "sauver", "premier 1,0", "cellule 1,0 = 1", "cellule 2,0 = 1", "avancer 1,1", "cellule 1,1 = 2",
      "cellule 2,1 = 2", "avancer 1,2", "cellule 1,2 = 3", "cellule 2,2 = 3", "restaurer"};
  EXPECT_EQ(T.Journal, Attendu);
  // The cursor is back where it was.
  EXPECT_EQ(T.Xi.Courant().NumeroArticleCourant(), 0u);
}

TEST(KrTListeDessin, TitresSeulsSansEvenementDuCurseur) {
  TTableListe T(3);
  TKrTStringList L;
  L.SetColCount(3);
  L.SetRowCount(1);
  ASSERT_EQ(L.FixedRows(), 1);
  T.Brancher(L);
  Disposer(L, 300, 100);
  T.Journal.clear();
  Peindre(L);
  EXPECT_EQ(T.Journal, (TJournal{"cellule 0,0", "cellule 1,0", "cellule 2,0"}));
}

TEST(KrTListeDessin, LaPremiereLigneVisibleEtLesSuivantes) {
  TTableListe T(3);
  TKrTStringList L;
  L.SetColCount(2);
  L.SetRowCount(4);
  T.Brancher(L);
  Disposer(L, 300, 60);
  ASSERT_EQ(L.viewport()->height(), 60);
  L.SetPremiereLigne(2);
  ASSERT_EQ(L.TopLeft().Y, 2);
  T.Journal.clear();
  Peindre(L);
  const TJournal Attendu = {"cellule 0,0", "cellule 1,0", "sauver", "premier 0,2", "cellule 0,2 = 2", "avancer 0,3",
                            "cellule 0,3 = 3", "restaurer", "sauver", "premier 1,2", "cellule 1,2 = 2", "avancer 1,3",
                            "cellule 1,3 = 3", "restaurer"};
  EXPECT_EQ(T.Journal, Attendu);
}

TEST(KrTListeDessin, CentMilleLignesSeulesLesVisiblesSontVisitees) {
  // A counting cursor: no table, only the count of moves and cells.
  int Premiers = 0, Avances = 0, Cellules = 0, Sauvegardes = 0, Restaurations = 0;
  TKrTStringList L;
  L.SetColCount(3);
  L.SetRowCount(100001);
  L.SurSauverPointeurs = [&](TKrTCustomAbstractList*) { ++Sauvegardes; };
  L.SurRestaurerPointeurs = [&](TKrTCustomAbstractList*) { ++Restaurations; };
  L.SurAccederAuPremier = [&](TKrTCustomAbstractList*, TListCoord) { return ++Premiers, true; };
  L.SurAvancer = [&](TKrTCustomAbstractList*, TListCoord) { return ++Avances, true; };
  L.OnDrawCell = [&](TKrTCustomAbstractList*, int, int, QRect&, TListKrTDrawState) { ++Cellules; };
  Disposer(L, 300, 200);
  ASSERT_EQ(L.viewport()->height(), 200);
  L.SetPremiereLigne(50000);
  QApplication::processEvents();
  Premiers = Avances = Cellules = Sauvegardes = Restaurations = 0;
  Peindre(L);
  // 180 pixels under the titles: 9 rows of 20, in the fixed column's area and the data's.
  EXPECT_EQ(Sauvegardes, 2);
  EXPECT_EQ(Restaurations, 2);
  EXPECT_EQ(Premiers, 2);
  EXPECT_EQ(Avances, 2 * 8);
  EXPECT_EQ(Cellules, 3 + 9 * 3);
}

TEST(KrTListeDessin, EnregistrementDisparuLaCelluleRestePleine) {
  TTableListe T(4);
  ASSERT_TRUE(T.Xi.Supprimer(2));
  auto Brancher = [&](TKrTCustomAbstractList& L) {
    L.SetColCount(2);
    L.SetRowCount(5);
    L.OnDrawCell = [&](TKrTCustomAbstractList*, int ACol, int ARow, QRect&, TListKrTDrawState) {
      if (ACol == 0 || ARow == 0) return;
      const test::TypeLigneListeEssai E = T.Xi.Lire(Cardinal(ARow));  // row n shows record n
      T.Journal.push_back("ligne " + std::to_string(E.Rang));
    };
  };
  TKrTStringList L;
  Brancher(L);
  Disposer(L, 300, 120);
  T.Journal.clear();
  const QImage I = Peindre(L);
  EXPECT_EQ(T.Journal, (TJournal{"ligne 1", "ligne 3", "ligne 4"}));
  // The vanished record's cell keeps the data colour.
  EXPECT_EQ(QColor(I.pixel(80, 50)), VersQColorSysteme(clWindow));
  // Any other exception goes on: the base grid lets this one go.
  // (Set after the grid is shown: an exception must not cross Qt's own paint events.)
  TKrTDrawAbstractList Base;
  Disposer(Base, 300, 120);
  Brancher(Base);
  EXPECT_THROW(Peindre(Base), EExceptionArticleInexistant);
}

TEST(KrTListeDessin, CouleursDesLignesEtDesCellules) {
  auto Grille = [](TKrTStringList& L) {
    L.SetColCount(3);
    L.SetRowCount(3);
    Disposer(L, 300, 100);
  };
  const QPoint LigneDonnees(129, 30), LigneFixe(64, 30), HorsGrille(250, 30);
  {
    TKrTStringList L;
    Grille(L);
    const QImage I = Peindre(L);
    EXPECT_EQ(QColor(I.pixel(LigneDonnees)), VersQColor(clSilver));
    EXPECT_EQ(QColor(I.pixel(LigneFixe)), QColor(Qt::black));
    EXPECT_EQ(QColor(I.pixel(HorsGrille)), VersQColorSysteme(clWindow));
    // A colour set without custom colours changes nothing.
    L.SetCouleurLignesFixes(clRed);
    EXPECT_EQ(L.CouleurLignesFixes(), clNoir);
    EXPECT_EQ(QColor(Peindre(L).pixel(LigneFixe)), QColor(Qt::black));
    // A silver background: the data lines are grey.
    L.SetColor(clSilver);
    const QImage Argent = Peindre(L);
    EXPECT_EQ(QColor(Argent.pixel(LigneDonnees)), VersQColor(clGray));
    EXPECT_EQ(QColor(Argent.pixel(HorsGrille)), VersQColor(clSilver));
  }
  {
    TKrTStringList L;
    Grille(L);
    L.SetCouleursPersonnalisees(true);
    L.SetCouleurLignesFixes(clRed);
    L.SetCouleurLignes(clGreen);
    L.SetCouleurFondHorsGrille(clYellow);
    const QImage I = Peindre(L);
    EXPECT_EQ(QColor(I.pixel(LigneFixe)), VersQColor(clRed));
    EXPECT_EQ(QColor(I.pixel(LigneDonnees)), VersQColor(clGreen));
    EXPECT_EQ(QColor(I.pixel(HorsGrille)), VersQColor(clYellow));
    L.SetColor(clSilver);
    EXPECT_EQ(QColor(Peindre(L).pixel(LigneDonnees)), VersQColor(clGray));
  }
  {
    // The selected data row in the selection colour, its fixed cell not; none with SansSelection.
    TKrTStringList L;
    Grille(L);
    L.Selection.Ajouter(1);
    const QImage I = Peindre(L);
    EXPECT_EQ(QColor(I.pixel(100, 30)), VersQColorSysteme(clHighlight));
    EXPECT_EQ(QColor(I.pixel(30, 30)), VersQColorSysteme(clBtnFace));
    EXPECT_EQ(QColor(I.pixel(100, 50)), VersQColorSysteme(clWindow));
    L.SetKrTOptions(SansSelection);
    EXPECT_EQ(QColor(Peindre(L).pixel(100, 30)), VersQColorSysteme(clWindow));
  }
  {
    // The creation row (the last fixed row), fixed column included, without the raised edge.
    TKrTStringList L;
    L.SetKrTOptions(AvecCreation);
    L.SetFixedRows(2);
    Grille(L);
    const QImage I = Peindre(L);
    const QColor Creation(0x80, 0xFF, 0xFF);
    EXPECT_EQ(QColor(I.pixel(100, 30)), Creation);
    EXPECT_EQ(QColor(I.pixel(30, 30)), Creation);
    EXPECT_EQ(QColor(I.pixel(0, 25)), Creation);
    // A title cell has its raised edge on its left.
    EXPECT_EQ(QColor(I.pixel(0, 5)), VersQColorSysteme(clBtnHighlight));
  }
}

TEST(KrTListeDessin, LibelleDeCreation) {
  // No fixed column, the creation row alone as fixed row, custom colours: the label box runs
  // from the left picture's width + 2 to the last column's right edge - 1 less the right
  // picture's width + 2; the long label when it fits, else the short one.
  const int Image = ChargerGraphiqueRessource(u"CREATIONGAUCHE").width();
  ASSERT_EQ(ChargerGraphiqueRessource(u"CREATIONDROITE").width(), Image);
  struct TCas {
    int Colonnes;
    const char* Attendu;
  };
  for (const TCas& C : {TCas{3, "< Créer un utilisateur >"}, TCas{2, "< Créer >"}}) {
    TKrTStringList L;
    L.SetColCount(C.Colonnes);
    L.SetFixedCols(0);
    L.SetRowCount(3);
    L.SetKrTOptions(AvecCreation);
    L.SetCouleursPersonnalisees(true);
    L.SetCouleurTexteCreation(clNoir);
    L.LibelleCreationCourt = QStringLiteral("Créer");
    L.LibelleCreationLong = QStringLiteral("Créer un utilisateur");
    Disposer(L, 300, 100);
    const QImage I = Peindre(L);
    const int Gauche = Image + 2, Droite = 65 * C.Colonnes - 1 - 1 - (Image + 2);
    // The ink of the label between the two pictures, from 3 pixels inside the box.
    int Premier = -1, Dernier = -1;
    for (int X = Gauche; X < Droite; ++X)
      for (int Y = 2; Y < 19; ++Y)
        if (QColor(I.pixel(X, Y)).lightness() < 100) {
          if (Premier < 0) Premier = X;
          Dernier = X;
        }
    QFont Gras = L.font();
    Gras.setBold(true);
    const int Largeur = QFontMetrics(Gras).horizontalAdvance(QString::fromUtf8(C.Attendu));
    EXPECT_NEAR(Premier, Gauche + 3, 2) << C.Colonnes;
    EXPECT_NEAR(Dernier - Premier + 1, Largeur, 3) << C.Colonnes;
    // The box in the creation colour, the pictures at both ends.
    EXPECT_EQ(QColor(I.pixel(Droite - 2, 17)), VersQColor(0xFFFF80));
    bool ImageGauche = false;
    for (int X = 0; X < Gauche; ++X) ImageGauche |= QColor(I.pixel(X, 9)) != VersQColor(0xFFFF80);
    EXPECT_TRUE(ImageGauche);
  }
  // With a creation under way, no label (nor pictures) in the first cell.
  TKrTStringList L;
  L.SetFixedCols(0);
  L.SetKrTOptions(AvecCreation);
  L.SetCouleursPersonnalisees(true);
  L.LibelleCreationCourt = QStringLiteral("Créer");
  L.ActionEnCours = AvecCreation;
  Disposer(L, 300, 100);
  const QImage I = Peindre(L);
  for (int X = 1; X < 63; ++X)
    for (int Y = 2; Y < 18; ++Y) ASSERT_GE(QColor(I.pixel(X, Y)).lightness(), 100) << X << "," << Y;
}

TEST(KrTListeDessin, ImageDeCreationDuClient) {
  // cbCustom: the client's picture where the left picture goes, drawn with its own transparency;
  // the label box starts its width + 2 to the right; no right picture.
  auto Grille = [](TKrTStringList& L) {
    L.SetColCount(3);
    L.SetFixedCols(0);
    L.SetRowCount(3);
    L.SetKrTOptions(AvecCreation);
    L.SetCouleursPersonnalisees(true);
    L.SetCouleurTexteCreation(clNoir);
    L.LibelleCreationCourt = QStringLiteral("Créer");
    L.SetCreateBitmap(cbCustom);
    Disposer(L, 300, 100);
  };
  auto PremiereEncre = [](const QImage& I, int ADepuis) {
    for (int X = ADepuis; X < I.width(); ++X)
      for (int Y = 2; Y < 19; ++Y)
        if (QColor(I.pixel(X, Y)).lightness() < 100) return X;
    return -1;
  };
  const QColor Creation = VersQColor(0xFFFF80);
  QImage Image(10, 8, QImage::Format_ARGB32);
  Image.fill(QColor(255, 0, 0));
  Image.setPixel(0, 0, qRgba(0, 0, 0, 0));
  TKrTStringList L;
  Grille(L);
  L.SetImageCreation(Image);
  const QImage I = Peindre(L);
  // At x = 1, centred in the 19-pixel row: from y = 5.
  EXPECT_EQ(QColor(I.pixel(1, 5)), Creation);  // its transparent pixel
  EXPECT_EQ(QColor(I.pixel(2, 5)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(I.pixel(10, 12)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(I.pixel(11, 9)), Creation);
  EXPECT_EQ(QColor(I.pixel(5, 4)), Creation);
  EXPECT_NEAR(PremiereEncre(I, 11), 10 + 2 + 3, 2);
  for (int X = 170; X < 194; ++X) ASSERT_EQ(QColor(I.pixel(X, 9)), Creation) << X;
  // Without a picture of the client's: the label from the left edge.
  TKrTStringList Sans;
  Grille(Sans);
  EXPECT_NEAR(PremiereEncre(Peindre(Sans), 0), 3, 2);
}

void Souris(QWidget* AWidget, QEvent::Type AType, QPoint APoint, Qt::MouseButtons ABoutons) {
  const Qt::MouseButton Bouton = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent E(AType, APoint, AWidget->mapToGlobal(APoint), Bouton, ABoutons, Qt::NoModifier);
  QApplication::sendEvent(AWidget, &E);
}

TEST(KrTListeDessin, CurseurDeTailleSurLesBordsDesTitres) {
  TKrTStringList L;
  L.SetColCount(4);
  L.SetRowCount(3);
  L.SetOptions(L.Options() | goColSizing);
  Disposer(L, 300, 100);
  auto Forme = [&](QPoint P) {
    Souris(L.viewport(), QEvent::MouseMove, P, Qt::NoButton);
    return L.viewport()->cursor().shape();
  };
  // Column 1's border is at 65 + 64 = 129, its zone 7 pixels from 126.
  struct TCas {
    QPoint Point;
    Qt::CursorShape Forme;
  };
  for (const TCas& C : {TCas{{129, 10}, Qt::SplitHCursor}, TCas{{126, 10}, Qt::SplitHCursor},
                        TCas{{132, 10}, Qt::SplitHCursor}, TCas{{125, 10}, Qt::ArrowCursor},
                        TCas{{133, 10}, Qt::ArrowCursor}, TCas{{129, 30}, Qt::ArrowCursor},
                        TCas{{100, 10}, Qt::ArrowCursor}, TCas{{194, 10}, Qt::SplitHCursor}})
    EXPECT_EQ(Forme(C.Point), C.Forme) << C.Point.x() << "," << C.Point.y();
  L.SurAutoriserTailleColonne = [](TKrTCustomAbstractList*, int ACol) { return ACol != 1; };
  EXPECT_EQ(Forme({129, 10}), Qt::ArrowCursor);
  EXPECT_EQ(Forme({194, 10}), Qt::SplitHCursor);
  // Without the option, no border is a sizing zone.
  L.SurAutoriserTailleColonne = nullptr;
  L.SetOptions(L.Options() & ~goColSizing);
  EXPECT_EQ(Forme({129, 10}), Qt::ArrowCursor);
}

TEST(KrTListeDessin, BordTireLargeurNouvelle) {
  struct TCas {
    int XRelache;
    int Largeur;
  };
  // Column 1 starts at 65; the least width is 10.
  for (const TCas& C : {TCas{66, 64}, TCas{65, 64}, TCas{67, 10}, TCas{74, 10}, TCas{76, 11}, TCas{105, 40},
                        TCas{200, 135}}) {
    TKrTStringList L;
    L.SetColCount(4);
    L.SetRowCount(3);
    L.SetOptions(L.Options() | goColSizing);
    L.SetDefaultMinColWidth(10);
    Disposer(L, 400, 100);
    std::vector<int> Changees;
    L.SurTailleColonneChangee = [&](TKrTCustomAbstractList*, int N) { Changees.push_back(N); };
    Souris(L.viewport(), QEvent::MouseButtonPress, {130, 10}, Qt::LeftButton);
    ASSERT_EQ(L.EtatListe(), elTailleColonne);
    Souris(L.viewport(), QEvent::MouseMove, {C.XRelache + 1, 40}, Qt::LeftButton);
    // The dotted line the grid draws over itself at the dragged position.
    const QImage I = Peindre(L);
    int Noirs = 0;
    for (int Y = 20; Y < 60; ++Y) Noirs += QColor(I.pixel(C.XRelache, Y)) == QColor(Qt::black);
    EXPECT_GT(Noirs, 5) << C.XRelache;
    Souris(L.viewport(), QEvent::MouseButtonRelease, {C.XRelache + 1, 40}, Qt::NoButton);
    EXPECT_EQ(L.EtatListe(), elNormal);
    EXPECT_EQ(L.ColWidths(1), C.Largeur) << C.XRelache;
    EXPECT_EQ(Changees.size(), C.Largeur == 64 ? 0u : 1u) << C.XRelache;
  }
}

}  // namespace
}  // namespace qv
