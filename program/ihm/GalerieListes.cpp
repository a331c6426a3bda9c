/*
 * Pictures the skinned list, the selection window, two title bullets and a bevelled panel, each
 * filled with invented pupils or captions. The list and the selection window don't store their
 * cell texts here: they ask for them while painting, the list through OnDrawCell and the window
 * through TContenuGalerie, and both draw on the same names. Each block builds its widgets, shows
 * them, lets Qt settle through Laisser and only then grabs. A null skin is accepted: the controls
 * then keep the skin information they start with, and the panel takes plain greys.
 */
#include "program/ihm/GalerieListes.h"

#include <QApplication>
#include <QPainter>

#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/KrTPanel.h"
#include "ui/widgets/QVListeSelec.h"
#include "ui/widgets/QVPuceTitre.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {
// Eight names, and the list below relies on that number when it takes R % 8 as an index.
const QStringList Noms = {"Bernard", "Dubois", "Durand", "Laurent", "Martin", "Moreau", "Petit", "Richard"};

// Several rounds, because handling one batch of events can post others, such as a repaint after a
// layout.
void Laisser() {
  for (int K = 0; K < 5; ++K) QApplication::processEvents();
}

// Names as rows, the first two ticked, the third greyed by default.
struct TContenuGalerie : TContenuSelec {
  bool Valider(TListeSelec&, const TLignesSelec&, const TLignesSelec&) override { return true; }
  // N receives the number of names, 8, which bounds the rows that DonneesCellule later looks up in
  // Noms without a check.
  bool Remplir(TListeSelec&, TLignesSelec& S, bool, Integer& N, TLignesSelec&) override {
    N = Integer(Noms.size());
    S = {0, 3};
    return false;
  }
  Byte EtatParDefaut(TListeSelec&, Integer R) override { return R == 5 ? 2 : 0; }
  Byte EtatGlobal(TListeSelec&) override { return 2; }
  // A negative row is the title row. For the others the class runs from 3 to 6 and starts again:
  // row 0 gives "3e B", row 3 "6e B" and row 4 "3e B".
  void DonneesCellule(TListeSelec&, Integer C, QString& T, int&, QRect&, QColor&, QFont&, bool, Integer R) override {
    if (R < 0)
      T = C == 0 ? QStringLiteral("Nom") : QStringLiteral("Classe");
    else
      T = C == 0 ? Noms[int(R)] : QStringLiteral("%1e B").arg(3 + R % 4);
  }
};
}  // namespace

void PageListesSkin(const TEcrireImage& AEcrire, TQVbsSkinData* ASkin) {
  {
    QWidget Fond;
    Fond.resize(400, 250);
    // Created as a child of Fond, which deletes it at the end of the block; the bullets and the
    // panel further down work the same way.
    auto* S = new TQVSkinListe(&Fond);
    if (ASkin) S->QVSkinInformations().SetQVSkinData(ASkin);
    S->setGeometry(8, 8, 384, 234);
    S->SetFixedCols(0);
    S->AjouterColonne(QStringLiteral("Nom"), 130, {}, {}, {}, {}, {});
    S->AjouterColonne(QStringLiteral("Prénom"), 110, {}, {}, {}, {}, {});
    S->AjouterColonne(QStringLiteral("Classe"), 90, {}, {}, {}, {}, {});
    S->AjouterColonne(QStringLiteral("Option"), 120, {}, {}, {}, {}, {});
    // Row 0 carries the titles, so six rows show five pupils, as the free zone's text says.
    S->SetRowCount(6);
    // Two sorts are allowed first, then cursors 1 and 2 are placed.
    S->SetNombreTris(2);
    S->PlacerCurseurTri(1, QStringLiteral("Nom"));
    S->PlacerCurseurTri(2, QStringLiteral("Classe"));
    S->SetNombreNiveaux(3);
    S->SetAvecBoutonSansCumul(true);
    S->SetAvecBoutonCrayon(true);
    S->SetAvecBoutonPoubelle(true);
    S->LibelleZoneLibre()->SetCaption(QStringLiteral("Cinq élèves sur les trente de la classe"));
    S->LibelleZoneLibre()->SetVisible(true);
    // Called for each cell to paint. Row 4, for example, reads "Martin", "Camille", "3e A",
    // "Latin". Titres.value(C) gives an empty text for a column beyond the four titles, where an
    // index would be invalid.
    S->OnDrawCell = [](TQVSkinListe* AS, int C, int R, QRect& ARect, TListKrTDrawState) {
      static const QStringList Titres = {"Nom", "Prénom", "Classe", "Option"};
      QPainter& P = *AS->Liste()->Canvas();
      const QString T = R == 0 ? Titres.value(C)
                               : C == 0 ? Noms[R % 8]
                               : C == 1 ? QStringLiteral("Camille")
                               : C == 2 ? QStringLiteral("%1e A").arg(3 + R % 4)
                                        : QStringLiteral("Latin");
      // The 3-pixel margins are taken on a copy, so the caller's rectangle is left as it was.
      EcrireTexteDansRectangle(P, ARect.adjusted(3, 0, -3, 0), T, R == 0 ? DT_CENTER | DT_VCENTER : DT_VCENTER);
    };
    S->Liste()->SelectionnerLigne({0, 2});
    Fond.show();
    Laisser();
    // The free zone is refreshed once the list has been shown and laid out, then events run again
    // so that the result is painted before the grab.
    S->RafraichirZoneLibre();
    Laisser();
    AEcrire(QStringLiteral("liste-skin"), Fond.grab().toImage());
  }
  {
    // The window is given this object's address, so it is declared first and outlives the window.
    TContenuGalerie C;
    TQVSelec W(nullptr, QRect(), ASkin, QStringLiteral("Choix des élèves"));
    W.Liste()->DefinirHauteursTitres({1.0});
    W.Liste()->DefinirLargeursColonnes({120, 70});
    W.Liste()->DefinirNombreLignesMax(8);
    auto* D = CreerDecoAvecCheckBox(nullptr, QStringLiteral("Afficher les élèves partis"), true, {});
    D->DefinirClic({});
    D->Afficher(&W, &C, 1, false, olsCoches, ofsNonBloquante | ofsResteOuverte | ofsBoutonNouveau);
    // W is on the stack: with this attribute on, closing it would make Qt delete an object that
    // was never allocated with new.
    W.setAttribute(Qt::WA_DeleteOnClose, false);
    W.Liste()->Basculer(1);
    Laisser();
    AEcrire(QStringLiteral("selection"), W.grab().toImage());
    W.hide();
    // The decoration was created without a parent and is freed by hand. It is detached first, so
    // that W cannot delete it a second time.
    D->setParent(nullptr);
    delete D;
  }
  {
    QWidget Fond;
    Fond.resize(300, 70);
    QPalette P = Fond.palette();
    P.setColor(QPalette::Window, Qt::white);
    Fond.setPalette(P);
    Fond.setAutoFillBackground(true);
    auto* A = new TQVSkinPuceTitre(&Fond);
    if (ASkin) A->QVSkinInformations().SetQVSkinData(ASkin);
    A->SetCaption(QStringLiteral("Connexion"));
    A->setGeometry(10, 8, 280, 20);
    auto* B = new TQVSkinPuceTitre(&Fond);
    if (ASkin) B->QVSkinInformations().SetQVSkinData(ASkin);
    B->SetCaption(QStringLiteral("Sécurité"));
    // The same control with its direction reversed, to show the mirrored bullet.
    B->setLayoutDirection(Qt::RightToLeft);
    B->setGeometry(10, 38, 280, 20);
    Fond.show();
    Laisser();
    AEcrire(QStringLiteral("puces-titre"), Fond.grab().toImage());
  }
  {
    QWidget Fond;
    Fond.resize(230, 70);
    auto* K = new TKrTPanel(&Fond);
    K->setGeometry(10, 10, 210, 50);
    K->SetBevelOuter(TKrTPanel::bvRaised);
    K->SetBevelInner(TKrTPanel::bvLowered);
    K->SetBevelWidth(2);
    K->SetBorderWidth(2);
    K->SetBevelOuterLightColor(0xFFFFFF);
    K->SetBevelOuterShadowColor(0x404040);
    // The fallback colours are greys with three equal components, so they read the same in RGB and
    // in BGR order.
    K->SetBevelInnerShadowColor(ASkin ? ASkin->GetSkinJeuxCouleurs().CouleurFoncee : 0x808080);
    K->SetColor(ASkin ? ASkin->GetSkinJeuxCouleurs().CouleurLight : 0xF0F0F0);
    K->SetCaption(QStringLiteral("Panneau à biseaux"));
    Fond.show();
    Laisser();
    AEcrire(QStringLiteral("panel-biseaute"), Fond.grab().toImage());
  }
}

}  // namespace qv
