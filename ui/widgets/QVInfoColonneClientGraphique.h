// Columns of the list grid with ready-made cell painters (plain, coloured, bold, on a coloured
// background, several lines, a colour swatch, a picture, a title), and the records with which a
// screen's cell drawing and edit callbacks receive their arguments.
//
// Every painter draws on the column's grid's painter. The non-editable rule: when asked for and
// the cell is not selected, the brush becomes the column's non-editable colour. Texts are drawn
// with EcrireTexteAvecMarges (the cell filled, margins of 2 at the sides and at the top) and the
// DT_ format given.
#pragma once

#include <QImage>

#include "ui/widgets/KrTListe.h"

namespace qv {

struct TypeInfosCellule {
  int Col = 0;
  int Row = 0;
  QRect Rect;
  TListKrTDrawState State = 0;
};

struct TypeInfosEdition {
  int Col = 0;
  int Row = 0;
  TypeToucheDeValidation ToucheFinale = tvAucune;
  bool ContinuerEdition = false;
  bool Trier = false;
};

class TQVInfoColonneClientGraphique : public TInfoColonne {
 public:
  using TInfoColonne::TInfoColonne;

  // Grey here.
  virtual TColor CouleurNonEditable() const;

  static void InitialiserParametresEdition(TypeInfosEdition& AInfosEdition, int ACol, int ARow,
                                           TypeToucheDeValidation AToucheFinale, bool AContinuerEdition, bool ATrier);
  static void InitialiserParametresCellule(TypeInfosCellule& AInfosCellule, int ACol, int ARow, const QRect& ARect,
                                           TListKrTDrawState AState);
  static void RestituerParametresEdition(TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition,
                                         const TypeInfosEdition& AInfosEdition);
  static void RestituerParametresCellule(QRect& ARect, const TypeInfosCellule& AInfosCellule);

  void AfficherTitre(const QRect& ARect, const String& AChaine);
  void AfficherTitreEnCouleurSurFondEnCouleur(const QRect& ARect, const String& AChaine, TColor ACouleurTexte,
                                              TColor ACouleurFond);
  void AfficherChaine(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, const String& ATexte, int AFormat);
  void AfficherChaineEnCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, TColor ACouleurTexte,
                               bool AConditionCouleurTxt, const String& ATexte, int AFormat);
  void AfficherChaineEnGras(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, bool AConditionGras,
                            const String& ATexte, int AFormat);
  // AGras, AItalique: the font style of the text.
  void AfficherChaineSurFondDeCouleur(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable,
                                      TColor ACouleurFond, bool AConditionCouleurFond, const String& ATexte,
                                      int AFormat, bool AGras = false, bool AItalique = false);
  // The text wrapped to the column's width − 4, one grid line per line.
  void AfficherChaineMultiLigne(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, const String& ATexte,
                                int AFormat);
  void AfficherCouleur(const TypeInfosCellule& AInfosCellule, TColor ACouleur);
  // The picture (may be null) centred in the filled cell.
  void AfficherImage(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable, const QImage* AImage);

 protected:
  QPainter* Canvas() const;
  void RegleNonEditable(const TypeInfosCellule& AInfosCellule, bool ACouleurNonEditable);
};

// The non-editable colour of the skinned list that holds the grid (white in no skinned list).
class TQVInfoColonneSkinnee : public TQVInfoColonneClientGraphique {
 public:
  using TQVInfoColonneClientGraphique::TQVInfoColonneClientGraphique;
  TColor CouleurNonEditable() const override;
};

}  // namespace qv
