/*
 * Shows a selection of import fields as an owner-drawn two-column list and turns left clicks into
 * changes of that selection. FEtat holds the lines and their ticks, and the draw handler reads
 * them at each paint: row 0 is the titles and row r is line r - 1. InitialiserSelection loads
 * FEtat, then Disposer lays out the screen and takes the row count from it, so a reload needs
 * Disposer again. OK closes with mrOk only if FEtat.Valider() agrees.
 */
#include "ui/screens/FicheImportSelectionChamps.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "ui/controls/JeuxCouleurs.h"
#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {

QImage Coche(const String& ANom) { return ImageTransparente(ChargerGraphiqueRessource(ANom)); }

}  // namespace

TFicheImportSelectionChamps::TFicheImportSelectionChamps(QWidget* AParent) : TFicheModale(AParent) {
  SetFermer(true);
  QWidget* C = Client();
  ListeSelection = new TQVSkinListe(C);
  ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
  ListeSelection->Liste()->SetDefaultRowHeight(19);
  ListeSelection->SetFixedCols(0);
  PanelAnnulerOK = new QWidget(C);
  ButtonAnnuler = new TQVbsSkinButton(PanelAnnulerOK);
  ButtonOK = new TQVbsSkinButton(PanelAnnulerOK);
  ButtonAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(mrCancel); };
  ButtonOK->OnClick = [this](TQVbsSkinButton*) {
    if (FEtat.Valider()) FermerAvec(mrOk);
  };
  ListeSelection->OnDrawCell = [this](TQVSkinListe* S, int ACol, int ARow, QRect& ARect, TListKrTDrawState) {
    QPainter& P = *S->Liste()->Canvas();
    // The title row returns before the lines are read: ARow - 1 would be -1 here and become a huge
    // index once cast to size_t.
    if (ARow == 0) {
      if (ACol == 0) {
        const QImage I = Coche(FEtat.ImageTitre());
        P.drawImage(ARect.center() - QPoint(I.width() / 2, I.height() / 2), I);
      } else {
        QFont F = P.font();
        F.setBold(true);
        P.setFont(F);
        EcrireTexteDansRectangle(P, ARect.adjusted(2, 0, -2, 0), VersQString(Texte(SSelTitreChamps)), DT_VCENTER);
      }
      return;
    }
    const auto& Lignes = FEtat.Lignes();
    // The row count is set in Disposer, so rows and lines can differ after a reload. With 3 lines,
    // row 4 gives 3 >= 3 and is left alone.
    if (ARow - 1 >= int(Lignes.size())) return;
    const TypeChampAffiche& L = Lignes[size_t(ARow - 1)];
    TQVbsSkinData* Skin = S->QVSkinInformations().GetQVSkinData();
    const TJeuxCouleurs& Jeu = Skin ? Skin->GetSkinJeuxCouleurs() : JeuCouleursSouris();
    P.fillRect(ARect, L.EstGroupe ? VersQColor(Jeu.CouleurClaire) : QColor(Qt::white));
    P.setPen(Qt::black);
    if (ACol == 0) {
      if (L.Selectionne) {
        const QImage I = Coche(CImageLigneCochee);
        P.drawImage(ARect.center() - QPoint(I.width() / 2, I.height() / 2), I);
      }
      return;
    }
    QFont F = P.font();
    F.setBold(L.EstGroupe);
    P.setFont(F);
    EcrireTexteDansRectangle(P, ARect.adjusted(2, 2, -2, -2), VersQString(L.Nom), DT_VCENTER);
  };
  ListeSelection->OnMouseDown = [this](TQVSkinListe* S, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int X, int Y) {
    if (ABouton != Qt::LeftButton) return;
    int Col = -1, Ligne = -1;
    S->Liste()->CelluleSousPointXY(X, Y, Col, Ligne);
    Cliquer(Col, Ligne);
  };
}

void TFicheImportSelectionChamps::InitialiserSelection(TypeSourceImport ATypeSource, TSourceImportAvecSelection* ASource) {
  FEtat.InitialiserSelection(ATypeSource, ASource);
}

void TFicheImportSelectionChamps::Cliquer(int ACol, int ARow) {
  if (ARow < 0) return;
  if (ACol == 0) FEtat.CliquerCoche(ARow - 1);
  ListeSelection->update();
  ListeSelection->Liste()->update();
}

void TFicheImportSelectionChamps::Disposer() {
  SetCaption(Texte(SSelTitreFiche));
  SetClientWidth(250);
  SetClientHeight(397);
  constexpr int HauteurBoutons = 40;
  ButtonAnnuler->SetCaption(Texte(SSelAnnuler));
  ButtonOK->SetCaption(Texte(SSelValider));
  const int NbLignes = int(FEtat.Lignes().size());
  int HauteurListe = ClientHeight() - HauteurBoutons - 43;
  // With four lines or fewer the list takes 150 pixels and the screen shrinks to 40 + 150 + 50 =
  // 240. This comes before the panel is placed, because the panel's top is worked out from the
  // final client height.
  if (NbLignes < 5) {
    HauteurListe = 150;
    SetClientHeight(std::min(ClientHeight(), HauteurBoutons + HauteurListe + 50));
  }
  ListeSelection->setGeometry(13, 7, ClientWidth() - 30, HauteurListe);
  static_cast<void>(ListeSelection->ViderColonnes(false));
  ListeSelection->AjouterColonne(QStringLiteral("1"), 17, {}, {}, {}, {}, {});
  ListeSelection->AjouterColonne(QStringLiteral("2"), 184, {}, {}, {}, {}, {});
  ListeSelection->SetRowCount(1 + NbLignes);
  PanelAnnulerOK->setGeometry(0, ClientHeight() - HauteurBoutons, ClientWidth(), HauteurBoutons);
  ButtonAnnuler->setGeometry(ClientWidth() - 170, 8, 75, 24);
  ButtonOK->setGeometry(ClientWidth() - 88, 8, 75, 24);
  // Against the anchor, kept on the anchor's screen.
  QScreen* Ecran = FAncre.isNull() ? nullptr : QGuiApplication::screenAt(FAncre.topLeft());
  if (!Ecran) Ecran = QGuiApplication::primaryScreen();
  const QRect Zone = Ecran ? Ecran->availableGeometry() : QRect();
  QPoint Place = pos();
  // An axis without an anchor keeps its current position. Otherwise the screen is pulled back to
  // fit: with a zone bottom of 1039 and a height of 400, an anchor top of 900 gives min(900, 639)
  // = 639.
  if (FAncre.top() > 0) Place.setY(std::min(FAncre.top(), Zone.bottom() - height()));
  if (FAncre.left() != 0) Place.setX(std::min(FAncre.left(), Zone.right() - width()));
  move(Place);
}

}  // namespace qv
