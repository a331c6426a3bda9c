/*
 * Pictures the drawing primitives used for printing, the column painters, the value-entry dialog,
 * the dynamic options screen and the assertion box. The first picture is painted straight into an
 * image, without any widget; the others are grabs of widgets shown without a modal loop. The
 * helpers return an image and PageOutils names it and passes it to the writer, while the last two
 * screens are built and grabbed in PageOutils itself. Positions, texts and values are fixed, so a
 * change in a picture points to a change in the drawing.
 */
#include "program/ihm/GalerieOutils.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>

#include <memory>

#include "ui/controls/ImpressionDessin.h"
#include "ui/screens/QVFicParametrageQuorvale.h"
#include "ui/widgets/CanevasQt.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/DialogueAssertionQt.h"
#include "ui/widgets/FrameSaisieDiverse.h"
#include "ui/widgets/QVInfoColonneClientGraphique.h"
#include "ui/widgets/QVMessages.h"

namespace qv {

namespace {

// A page drawn with the primitives: cells, hatching, shapes, fitted, vertical, angled and
// multi-line texts, the palette and a grey picture.
QImage PageImpression() {
  QImage Page(480, 320, QImage::Format_RGB32);
  Page.fill(Qt::white);
  QPainter P(&Page);
  // Without smoothing, borders and hatching fall on whole pixels and the picture stays sharp.
  P.setRenderHint(QPainter::Antialiasing, false);
  // Draws through P, which draws into Page, so the three are declared in that order and destroyed
  // in the reverse one.
  TCanevasQt C(P);
  // A rectangle is given as left, top, right, bottom: this one is 160 wide and 30 high.
  const TRectImp Cellule{10, 10, 170, 40};
  TDessinImp::PeindreRect(C, Cellule, TDessinImp::GetCouleurPalette(0));
  TDessinImp::EncadrerRect(C, Cellule, TraitCellule(impTraitCadre));
  // The height is a state of the canvas: it holds for all the texts that follow until it is set
  // again further down.
  C.Police().Hauteur = -14;
  TDessinImp::EcrireTexte(C, Cellule, u"Texte centré", 2, 2, true, u"...");
  const TRectImp Etroite{180, 10, 260, 40};
  TDessinImp::EncadrerRect(C, Etroite, TraitCellule(impTraitBas) | TraitCellule(impTraitGauche));
  TDessinImp::EcrireTexteAjuste(C, Etroite, u"Texte réduit à la cellule", 6, 0, 2, true, u".");
  TDessinImp::TracerHachureRect(C, {270, 10, 350, 40}, 6, TDessinImp::GetCouleurPalette(4), 1, 0);
  TDessinImp::EncadrerRect(C, {270, 10, 350, 40}, TraitCellule(impTraitCadre));
  TDessinImp::DessinerEllipseSurCanvas(C, 390, 25, 30, 15, psSolid, clNoir, TDessinImp::GetCouleurPalette(9));
  TDessinImp::DessinerCercleSurCanvas(C, 450, 25, 15, psDash, TDessinImp::GetCouleurPalette(7), clNone);
  const TRectImp Verticale{10, 50, 40, 200};
  TDessinImp::EncadrerRect(C, Verticale, TraitCellule(impTraitCadre));
  TDessinImp::EcrireTexteVertical(C, Verticale, u"Texte vertical", 2, 2, true, u"...");
  const TRectImp Multi{50, 50, 230, 130};
  TDessinImp::EncadrerRect(C, Multi, TraitCellule(impTraitCadre));
  TDessinImp::EcrireTexteMultiligne(C, Multi,
                                    u"Un texte de plusieurs lignes coupé aux espaces, la dernière ligne tronquée "
                                    u"avec le texte de fin quand la place manque",
                                    0, 0, 2, u" ", u"...");
  const TRectImp Angle{240, 50, 470, 130};
  TDessinImp::EncadrerRect(C, Angle, TraitCellule(impTraitCadre));
  C.Police().Hauteur = -16;
  TDessinImp::EcrireTexteAvecAngle(C, Angle, u"Texte incliné de 20°", 20, 0);
  TDessinImp::EncadrerParallelogramme(C, {60, 150, 160, 190}, 30, 1, TDessinImp::GetCouleurPalette(2));
  for (int i = 0; i < 12; ++i) {
    // Squares of 18 pixels every 22, which leaves gaps of 4. The twelfth goes from 442 to 460 and
    // still fits in the 480 of the page.
    const TRectImp Pastille{200 + i * 22, 150, 218 + i * 22, 168};
    TDessinImp::PeindreRect(C, Pastille, TDessinImp::GetCouleurPalette(i));
    TDessinImp::EncadrerRect(C, Pastille, TraitCellule(impTraitCadre));
  }
  TBitmap32 Image(16, 16);
  // The left half has one colour and the right half changes at row 8, so a picture drawn mirrored
  // or upside down would show.
  for (int Y = 0; Y < 16; ++Y)
    for (int X = 0; X < 16; ++X) Image.Pixel(X, Y) = X < 8 ? 0x00E04020 : (Y < 8 ? 0x002080E0 : 0x0040C040);
  // Both targets are 80 by 80, five times the side of the 16 by 16 picture. Only the flag differs
  // between the two drawings that follow, colour then grey.
  const TRectImp Couleur{60, 210, 140, 290}, Gris{160, 210, 240, 290};
  TDessinImp::DessinerImageSurCanvas(C, Couleur, &Image, false, clBlanc);
  TDessinImp::DessinerImageSurCanvas(C, Gris, &Image, true, clBlanc);
  C.Police().Hauteur = -12;
  TDessinImp::EcrireTextesDroiteEtGaucheAjustes(C, {260, 220, 470, 240}, u"à droite", u"À gauche", 8, 2);
  TDessinImp::EncadrerRect(C, {260, 220, 470, 240}, TraitCellule(impTraitBas));
  return Page;
}

// The column painters, one column each.
class TColonneGalerie : public TQVInfoColonneClientGraphique {
 public:
  // AGenre chooses the painter in DessinerCellule, from 0 to 4 in the order of the titles in
  // PageColonnes.
  TColonneGalerie(const QString& ANom, int ALargeur, int AGenre)
      : TQVInfoColonneClientGraphique(ANom, ALargeur, QString()), FGenre(AGenre) {}
  void DessinerCelluleTitre(int, int, QRect& ARect, TListKrTDrawState) override {
    AfficherTitreEnCouleurSurFondEnCouleur(ARect, DepuisQString(Nom), clNoir, TDessinImp::GetCouleurPalette(0));
  }
  void DessinerCellule(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState) override {
    TypeInfosCellule I;
    InitialiserParametresCellule(I, ACol, ARow, ARect, AState);
    // Builds the number from one digit, which is right for rows 0 to 9; PageColonnes asks for five
    // rows.
    const String Texte = u"Ligne " + String(1, char16_t(u'0' + ARow));
    switch (FGenre) {
      case 0: AfficherChaine(I, ARow == 2, Texte, 0); break;
      case 1: AfficherChaineEnGras(I, false, ARow % 2 == 1, Texte, 0); break;
      case 2: AfficherChaineSurFondDeCouleur(I, false, TDessinImp::GetCouleurPalette(9), ARow != 2, Texte, 0); break;
      case 3: AfficherChaineEnCouleur(I, false, TDessinImp::GetCouleurPalette(7), true, Texte, 0); break;
      // Reached by the last column, which shows a palette colour chosen by the row and no text.
      default: AfficherCouleur(I, TDessinImp::GetCouleurPalette(ARow)); break;
    }
  }

 private:
  int FGenre;
};

QImage PageColonnes() {
  TKrTStringList Liste;
  const char* Noms[] = {"Simple", "Gras", "Fond", "Couleur", "Pastille"};
  // The index ties each title to its painter, so the order of Noms must follow the cases of
  // DessinerCellule. The list takes over each column through its unique_ptr. Five columns of 90
  // make 450, within the width of 470 set below.
  for (int i = 0; i < 5; ++i) Liste.AjouterColonne(std::make_unique<TColonneGalerie>(Noms[i], 90, i));
  Liste.SetRowCount(5);
  Liste.resize(470, 110);
  Liste.show();
  QApplication::processEvents();
  QImage I = Liste.grab().toImage();
  Liste.hide();
  return I;
}

// The value-entry dialog over a value, shown without waiting.
QImage PageSaisie(TQVbsSkinData* ASkin, Byte AGenre, const TValeurSaisieDiverse& AValeur, const std::vector<String>& AChoix,
                  const String& ACaption) {
  TQVBoiteDeDialogueQt Boite(GBM_Dialogue, TQVBDBoutons{QVBCancel, QVBOK}, ACaption, ASkin, false);
  // Handed to the box by SetCadre and not deleted here.
  auto* Frame = new TFrameDeSaisieDiverse;
  Boite.SetCadre(Frame);
  // AGenre tells the frame which kind of value to edit. The frame is prepared before the box is
  // sized, because the box takes its size from the frame's content.
  Frame->PreparerSaisie(AGenre, AValeur, 1, AChoix);
  Boite.DimensionnerSelonCadre();
  Boite.show();
  QApplication::processEvents();
  QImage I = Boite.grab().toImage();
  Boite.hide();
  return I;
}

}  // namespace

void PageOutils(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin) {
  AEcrire(QStringLiteral("impression-dessin"), PageImpression());
  AEcrire(QStringLiteral("colonnes-peintres"), PageColonnes());
  {
    TValeurSaisieDiverse V;
    // Bits 0 and 2 are set, which stand for the first and third choices, "lundi" and "mercredi".
    V.VSet[0] = 0b101;
    AEcrire(QStringLiteral("saisie-ensemble"), PageSaisie(ASkin, sdEnsemble, V, {u"lundi", u"mardi", u"mercredi"},
                                                          u"des semaines"));
    // Larger than 32 bits can hold (at most 4294967295), so the picture shows that the entry keeps
    // a full 64-bit value. V is used again, and sdInt64 makes the frame edit this number.
    V.VInt64 = 99999999999;
    AEcrire(QStringLiteral("saisie-int64"), PageSaisie(ASkin, sdInt64, V, {}, u"un Int64"));
  }
  {
    std::vector<std::unique_ptr<TOptionsWrapper>> Wrappers;
    Wrappers.push_back(std::make_unique<TOptionsWrapperTest>());
    Wrappers.push_back(std::make_unique<TOptionsWrapperTest>());
    std::unique_ptr<TQVFicheParametrageQuorvale> Fiche(CreerFicheParametrage(u"Options dynamiques", nullptr, true));
    // Ownership passes to the screen, and the vector keeps only empty pointers. The wrappers must
    // be added before the search below, which uses the selected one.
    for (auto& W : Wrappers) Fiche->AjouterWrapperPossede(std::move(W));
    AppliquerSkinFiche(*Fiche, 1);
    Fiche->show();
    QApplication::processEvents();
    Fiche->EditerLigne(1 + [&] {
      TOptionsWrapper* W = Fiche->WrapperSelectionne();
      for (Integer i = 0; i < W->NbOptions(); ++i)
        if (W->GetIdentifiantOptionNumero(i) == u"NotreBool") return i;
      return Integer(0);
    }());
    // Lets the editor just opened be laid out and painted before the grab.
    QApplication::processEvents();
    AEcrire(QStringLiteral("options-dynamiques"), Fiche->grab().toImage());
    Fiche->hide();
  }
  {
    const std::unique_ptr<QMessageBox> Boite =
        CreerBoiteBoutonsNommes(u"Assertion non valide : Compteur négatif",
                                u"Compteur négatif\r\n\r\nCompteur.cpp (ligne 42)", MB_YESNOCANCEL | MB_ICONERROR,
                                NomsBoutonsAssertion());
    // Shown with show() and not exec(), so the page goes on without waiting for a button.
    Boite->show();
    QApplication::processEvents();
    AEcrire(QStringLiteral("dialogue-assertion"), Boite->grab().toImage());
    Boite->hide();
  }
}

}  // namespace qv
