// The ghost window of the list grid: a small frameless, always-on-top tool window near the
// pointer, either the drag ghost of a row or the hint of a title cell. It sizes itself to its
// text and keeps itself on the screen; in balloon style its shape is a rounded balloon given by
// a mask, with a tail on the side the placement chose.
#pragma once

#include <QColor>
#include <QRegion>
#include <QWidget>

#include <functional>

namespace qv {

class TFantome : public QWidget {
 public:
  explicit TFantome(QWidget* AParent = nullptr);

  bool AvecPointe = false;         // a pointing tail, laid out as a hint
  bool PositionSousPoint = true;   // placed below and right of the point
  bool StyleBulle = false;         // rounded balloon style
  bool PointeADroite = false;      // the tail on the right (flipped left of the point)
  bool RegionAFaire = true;        // the shape is rebuilt at the next paint
  bool AuDessus = false;           // growing keeps the bottom edge in place

  QString Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  QColor Couleur() const { return FCouleur; }
  void SetCouleur(const QColor& ACouleur);
  QColor CouleurTexte() const { return FCouleurTexte; }
  void SetCouleurTexte(const QColor& ACouleur);

  // Places the window near a point of the screen (kept inside the monitor, or the desktop in
  // plain style, when AGarderDansEcran).
  void PlacerFantome(const QPoint& APoint, bool AGarderDansEcran);
  // The drag ghost at the screen point: yellow with black text while the client point lies in
  // the list (0, 0, width, height), red with white text outside.
  void PlacerFantomeLigne(const QPoint& APointEcran, const QPoint& APointClient, int ALargeurListe, int AHauteurListe);

  // The computation of the placement, apart from the window: the window's rectangle and whether
  // the tail goes right. AMesure gives a line's text width.
  struct TPlacement {
    QRect Rect;
    bool PointeADroite = false;
  };
  static TPlacement CalculerPlacement(const QRect& AEcran, QPoint APoint, QSize ATaille, bool AStyleBulle,
                                      bool AAvecPointe, bool AGarderDansEcran, const QString& ACaption,
                                      const std::function<int(const QString&)>& AMesure);
  // The corner diameter of the balloon: 16, or the smaller side when either is below 16.
  static int DiametreCoins(int ALargeur, int AHauteur);
  // The balloon's shape for a window of that size.
  static QRegion RegionBulle(int ALargeur, int AHauteur, bool AAvecPointe, bool APointeADroite);

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  // The text measured word-wrapped in the client width.
  QRect MesurerTexte() const;
  void Redimensionner(int ALargeur, int AHauteur);
  QString FCaption;
  QColor FCouleur{0xFF, 0xFF, 0xE1};
  QColor FCouleurTexte{Qt::black};
};

// Hides and frees the ghost, clearing the reference held.
void LibererFantome(TFantome*& AFantome);

}  // namespace qv
