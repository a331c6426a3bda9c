/*
 * Draws the cells of a list column with the painter lent by the list. The Afficher methods set
 * pen, brush or font on that painter, and the text ones hand over to a shared drawing routine,
 * mostly by way of AfficherChaine. They do nothing when there is no list or no painter. What they
 * set generally stays on the painter for the next drawing, so the order of calls matters. Small
 * helpers also pack and unpack the records that carry cell and editing details.
 */
#include "ui/widgets/QVInfoColonneClientGraphique.h"

#include <QFontMetrics>

#include "ui/controls/ImpressionDessin.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/TexteQt.h"
#include "ui/widgets/UtilitairesListe.h"

namespace qv {

namespace {

// Text widths in the painter's font, for the word wrap.
class TMesureQt : public IMesureImpression {
 public:
  // Takes its own metrics from the font, so the measurements hold only while the painter draws
  // with that same font.
  explicit TMesureQt(const QFont& AFont) : FMetriques(AFont) { FPolice.Hauteur = -FMetriques.height(); }
  TPoliceImp& Police() override { return FPolice; }
  TTailleImp TailleTexte(const String& ATexte) override {
    return {Integer(FMetriques.horizontalAdvance(VersQString(ATexte))), Integer(FMetriques.height())};
  }

 private:
  QFontMetrics FMetriques;
  TPoliceImp FPolice;
};

void SetCouleurBrosse(QPainter& P, TColor ACouleur) { P.setBrush(VersQColorSysteme(ACouleur)); }

}  // namespace

TColor TQVInfoColonneClientGraphique::CouleurNonEditable() const { return TUtilitairesCouleur::SetRGB(128, 128, 128); }

// Takes the shade from the list's named colours in place of the fixed grey.
TColor TQVInfoColonneSkinnee::CouleurNonEditable() const {
  return TUtilitairesListe::CouleursNommees(KrtStringList()).NonEditable;
}

void TQVInfoColonneClientGraphique::InitialiserParametresEdition(TypeInfosEdition& AInfosEdition, int ACol, int ARow,
                                                                 TypeToucheDeValidation AToucheFinale,
                                                                 bool AContinuerEdition, bool ATrier) {
  // The values go in by position, so their order has to match the record's.
  AInfosEdition = {ACol, ARow, AToucheFinale, AContinuerEdition, ATrier};
}

void TQVInfoColonneClientGraphique::InitialiserParametresCellule(TypeInfosCellule& AInfosCellule, int ACol, int ARow,
                                                                 const QRect& ARect, TListKrTDrawState AState) {
  AInfosCellule = {ACol, ARow, ARect, AState};
}

// Gives back only the final key and the wish to go on editing; the column, row and sort flag stay
// in the record.
void TQVInfoColonneClientGraphique::RestituerParametresEdition(TypeToucheDeValidation& AToucheFinale,
                                                               bool& AContinuerEdition,
                                                               const TypeInfosEdition& AInfosEdition) {
  AToucheFinale = AInfosEdition.ToucheFinale;
  AContinuerEdition = AInfosEdition.ContinuerEdition;
}

void TQVInfoColonneClientGraphique::RestituerParametresCellule(QRect& ARect, const TypeInfosCellule& AInfosCellule) {
  ARect = AInfosCellule.Rect;
}

// The null result is what the drawing methods test before they touch anything.
QPainter* TQVInfoColonneClientGraphique::Canvas() const { return KrtStringList() ? KrtStringList()->Canvas() : nullptr; }

// Changes only the brush, and leaves it alone in a selected cell so that the selection's colour
// stays visible. It uses the painter without a test, so callers check Canvas() first.
void TQVInfoColonneClientGraphique::RegleNonEditable(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable) {
  if (ACouleurNonEditable && !(AInfosCellule.State & gdSelected)) SetCouleurBrosse(*Canvas(), CouleurNonEditable());
}

void TQVInfoColonneClientGraphique::AfficherTitre(const QRect& ARect, const String& AChaine) {
  QPainter* P = Canvas();
  if (!P) return;
  // Passes on the colours already set on the painter, so a caller chooses them through the pen and
  // brush beforehand.
  AfficherTitreEnCouleurSurFondEnCouleur(ARect, AChaine, DepuisQColor(P->pen().color()), DepuisQColor(P->brush().color()));
}

void TQVInfoColonneClientGraphique::AfficherTitreEnCouleurSurFondEnCouleur(const QRect& ARect, const String& AChaine,
                                                                           TColor ACouleurTexte, TColor ACouleurFond) {
  QPainter* P = Canvas();
  if (!P) return;
  // The painter's font is changed through a copy that is set back; the bold then stays in force
  // after this call.
  QFont F = P->font();
  F.setBold(true);
  P->setFont(F);
  P->setPen(VersQColorSysteme(ACouleurTexte));
  SetCouleurBrosse(*P, ACouleurFond);
  EcrireTexteCentreEnRelief(*P, ARect, VersQString(AChaine), KrtStringList()->isEnabled());
}

void TQVInfoColonneClientGraphique::AfficherChaine(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                   const String& ATexte, int AFormat) {
  QPainter* P = Canvas();
  if (!P) return;
  // Has to precede the text, which is written with the brush chosen here.
  RegleNonEditable(AInfosCellule, ACouleurNonEditable);
  EcrireTexteAvecMarges(*P, AInfosCellule.Rect, 2, 2, VersQString(ATexte), AFormat);
}

void TQVInfoColonneClientGraphique::AfficherChaineEnCouleur(const TypeInfosCellule& AInfosCellule,
                                                            bool ACouleurNonEditable, TColor ACouleurTexte,
                                                            bool AConditionCouleurTxt, const String& ATexte,
                                                            int AFormat) {
  QPainter* P = Canvas();
  if (!P) return;
  // When the condition is false the current pen is used; when it is true the new pen stays on the
  // painter afterwards.
  if (AConditionCouleurTxt) P->setPen(VersQColorSysteme(ACouleurTexte));
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
}

void TQVInfoColonneClientGraphique::AfficherChaineEnGras(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                         bool AConditionGras, const String& ATexte, int AFormat) {
  QPainter* P = Canvas();
  if (!P) return;
  // A false condition leaves the font as it is and does not remove a bold set earlier.
  if (AConditionGras) {
    QFont F = P->font();
    F.setBold(true);
    P->setFont(F);
  }
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
}

void TQVInfoColonneClientGraphique::AfficherChaineSurFondDeCouleur(const TypeInfosCellule& AInfosCellule,
                                                                   bool ACouleurNonEditable, TColor ACouleurFond,
                                                                   bool AConditionCouleurFond, const String& ATexte,
                                                                   int AFormat, bool AGras, bool AItalique) {
  QPainter* P = Canvas();
  if (!P) return;
  // Saved because both this method and RegleNonEditable may replace it. The font is not restored.
  const QBrush Brosse = P->brush();
  // Applied before AfficherChaine, so in an unselected cell marked as not editable the colour for
  // such cells replaces this one.
  if (AConditionCouleurFond) SetCouleurBrosse(*P, ACouleurFond);
  QFont F = P->font();
  // Set both ways, unlike in AfficherChaineEnGras: false clears a bold or italic already in force.
  F.setBold(AGras);
  F.setItalic(AItalique);
  P->setFont(F);
  AfficherChaine(AInfosCellule, ACouleurNonEditable, ATexte, AFormat);
  P->setBrush(Brosse);
}

void TQVInfoColonneClientGraphique::AfficherChaineMultiLigne(const TypeInfosCellule& AInfosCellule,
                                                             bool ACouleurNonEditable, const String& ATexte,
                                                             int AFormat) {
  QPainter* P = Canvas();
  if (!P) return;
  // The plain font is set before measuring, so the lines are cut with the same widths they are
  // drawn with.
  QFont F = P->font();
  F.setBold(false);
  F.setItalic(false);
  F.setUnderline(false);
  F.setStrikeOut(false);
  P->setFont(F);
  TMesureQt Mesure(F);
  TypeListeString Lignes;
  Lignes.Initialiser();
  // The 4 matches the two margins of 2 used when writing: a Largeur of 100 wraps the text at 96.
  TDessinImp::DecomposerTexteAvecRetourChariot(Mesure, ATexte, Largeur - 4, u" ", Lignes);
  RegleNonEditable(AInfosCellule, ACouleurNonEditable);
  // With no line to draw, an empty text still goes through the usual writing call, with the brush
  // chosen above.
  if (Lignes.Count() == 0) {
    EcrireTexteAvecMarges(*P, AInfosCellule.Rect, 2, 2, {}, AFormat);
    return;
  }
  // Lines are spaced by the list's default row height, not by the font's: at 20 they begin 0, 20
  // and 40 below the cell's top.
  const int HauteurLigne = KrtStringList()->DefaultRowHeight();
  for (Integer i = 0; i < Lignes.Count(); ++i) {
    QRect R = AInfosCellule.Rect;
    // Only the top moves, so each line's rectangle runs down to the cell's bottom.
    R.setTop(R.top() + i * HauteurLigne);
    // Lines that would begin below the cell are dropped: in a cell 50 high with steps of 20, the
    // fourth line, at 60, ends the loop.
    if (R.top() > R.bottom()) break;
    EcrireTexteAvecMarges(*P, R, 2, 2, VersQString(Lignes.GetElement(i)), AFormat);
  }
}

void TQVInfoColonneClientGraphique::AfficherCouleur(const TypeInfosCellule& AInfosCellule, TColor ACouleur) {
  QPainter* P = Canvas();
  if (!P) return;
  // Fills with the colour directly, so the painter's brush is unchanged for later calls.
  P->fillRect(AInfosCellule.Rect, VersQColorSysteme(ACouleur));
}

void TQVInfoColonneClientGraphique::AfficherImage(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                                  const QImage* AImage) {
  QPainter* P = Canvas();
  if (!P) return;
  RegleNonEditable(AInfosCellule, ACouleurNonEditable);
  // The background is filled before the picture is tested, so a cell without one is still painted.
  P->fillRect(AInfosCellule.Rect, P->brush());
  if (!AImage || AImage->isNull()) return;
  const QRect& R = AInfosCellule.Rect;
  // Centred without scaling: a picture 16 wide in a cell of 100 starts 42 from the left. One
  // larger than the cell gets a negative offset and extends past it on both sides, as no clipping
  // is set here.
  P->drawImage(R.left() + (R.width() - AImage->width()) / 2, R.top() + (R.height() - AImage->height()) / 2, *AImage);
}

}  // namespace qv
