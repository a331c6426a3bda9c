/*
 * Writes the drawings made on a canvas into the operation list of a page, then plays that list
 * onto another canvas or searches its texts. Each drawing ends up as a record from Nouvelle, which
 * copies the font, pen and brush of the moment, so later changes to them leave it untouched. The
 * canvas holds only a reference to its page, so the page must outlive it.
 */
#include "tests/support/print/CanevasEnregistreur.h"

#include <cstdlib>

namespace qv::essai {

void TPageEnregistree::Dessiner(ICanevasImpression& ACanvas, TPointImp O) const {
  for (const TOperationDessin& Op : Operations) {
    ACanvas.Police() = Op.Police;
    ACanvas.Pinceau() = Op.Pinceau;
    ACanvas.Brosse() = Op.Brosse;
    // The recorded coordinates stay as they are and only copies are moved, so a page can be played
    // several times at different origins. With O = (5, 7), the rectangle 10, 20, 110, 60 is drawn
    // at 15, 27, 115, 67.
    TRectImp R{Op.Rect.Left + O.X, Op.Rect.Top + O.Y, Op.Rect.Right + O.X, Op.Rect.Bottom + O.Y};
    std::vector<TPointImp> P = Op.Points;
    for (TPointImp& Point : P) Point = {Point.X + O.X, Point.Y + O.Y};
    switch (Op.Genre) {
      case TOperationDessin::Texte:
        ACanvas.SortieTexte(Op.X + O.X, Op.Y + O.Y, Op.Chaine);
        break;
      case TOperationDessin::Trait:
        ACanvas.Polyligne(P);
        break;
      case TOperationDessin::Remplissage:
        ACanvas.RemplirRect(R);
        break;
      case TOperationDessin::Ellipse:
        ACanvas.Ellipse(R);
        break;
      // EtirerImage keeps the rectangle but no pixels, so there is nothing to play here.
      case TOperationDessin::Image:
        break;
    }
  }
}

std::vector<String> TPageEnregistree::Textes() const {
  std::vector<String> R;
  for (const TOperationDessin& Op : Operations)
    if (Op.Genre == TOperationDessin::Texte) R.push_back(Op.Chaine);
  return R;
}

// The pointer leads into Operations: a further drawing on the page may move the list and leave it
// dangling. An empty ATexte matches the first text operation.
const TOperationDessin* TPageEnregistree::ChercherTexte(const String& ATexte) const {
  for (const TOperationDessin& Op : Operations)
    if (Op.Genre == TOperationDessin::Texte && Op.Chaine.find(ATexte) != String::npos) return &Op;
  return nullptr;
}

// Counts operations, not occurrences: a text holding ATexte twice counts once.
Integer TPageEnregistree::CompterTexte(const String& ATexte) const {
  Integer N = 0;
  for (const TOperationDessin& Op : Operations)
    if (Op.Genre == TOperationDessin::Texte && Op.Chaine.find(ATexte) != String::npos) ++N;
  return N;
}

TCanevasEnregistreur::TCanevasEnregistreur(TPageEnregistree& APage, TTailleImp AResolution)
    : FPage(APage), FResolution(AResolution) {
  FPolice.PixelsParPouce = AResolution.cy;
}

TTailleImp TCanevasEnregistreur::TailleTexte(const String& ATexte) {
  // The height may be negative, hence the absolute value. The half is an integer division: at
  // height -13, three characters measure 3 * 6 = 18 by 13.
  const Integer H = std::abs(FPolice.Hauteur);
  return {Integer(ATexte.size()) * (H / 2), H};
}

TOperationDessin TCanevasEnregistreur::Nouvelle(TOperationDessin::TGenre AGenre) const {
  TOperationDessin Op;
  Op.Genre = AGenre;
  Op.Police = FPolice;
  Op.Pinceau = FPinceau;
  Op.Brosse = FBrosse;
  return Op;
}

void TCanevasEnregistreur::Polyligne(const std::vector<TPointImp>& APoints) {
  TOperationDessin Op = Nouvelle(TOperationDessin::Trait);
  Op.Points = APoints;
  FPage.Operations.push_back(std::move(Op));
}
// Recorded as an open line: no closing side is added, and the operation is a Trait like any other.
void TCanevasEnregistreur::Polygone(const std::vector<TPointImp>& APoints) { Polyligne(APoints); }
void TCanevasEnregistreur::Ellipse(const TRectImp& ARect) {
  TOperationDessin Op = Nouvelle(TOperationDessin::Ellipse);
  Op.Rect = ARect;
  FPage.Operations.push_back(std::move(Op));
}
void TCanevasEnregistreur::RemplirRect(const TRectImp& ARect) {
  TOperationDessin Op = Nouvelle(TOperationDessin::Remplissage);
  Op.Rect = ARect;
  FPage.Operations.push_back(std::move(Op));
}
void TCanevasEnregistreur::SortieTexte(Integer X, Integer Y, const String& ATexte) {
  TOperationDessin Op = Nouvelle(TOperationDessin::Texte);
  Op.X = X;
  Op.Y = Y;
  Op.Chaine = ATexte;
  FPage.Operations.push_back(std::move(Op));
}
// The clip is dropped, so a text is recorded whole even where it would be cut.
void TCanevasEnregistreur::SortieTexteDecoupee(const TRectImp&, Integer X, Integer Y, const String& ATexte) {
  SortieTexte(X, Y, ATexte);
}
void TCanevasEnregistreur::EtirerImage(const TRectImp& ARect, const TBitmap32&) {
  TOperationDessin Op = Nouvelle(TOperationDessin::Image);
  Op.Rect = ARect;
  FPage.Operations.push_back(std::move(Op));
}

}  // namespace qv::essai
