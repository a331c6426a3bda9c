// The field-selection screen of a structured import source: the fields it offers, grouped by
// table for a directory, with a check box each; OK makes the ticked ones the source's fields. Its
// lines and boxes are the display-free half's (imports/screens/FrameImportSelectionChamps.h).
#pragma once

#include <QRect>

#include "imports/screens/FrameImportSelectionChamps.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

class TFicheImportSelectionChamps : public TFicheModale {
 public:
  explicit TFicheImportSelectionChamps(QWidget* AParent = nullptr);

  void InitialiserSelection(TypeSourceImport ATypeSource, TSourceImportAvecSelection* ASource);
  // The rectangle, in screen coordinates, the screen opens against (top and left 0: none).
  void SetAncre(const QRect& AAncre) { FAncre = AAncre; }
  // The sizes, captions, columns and place of the screen, as it shows.
  void Disposer();
  // A left click on a cell (row 0: the titles; column 0: the check boxes).
  void Cliquer(int ACol, int ARow);
  TEtatSelectionChampsSource& Etat() { return FEtat; }

  TQVSkinListe* ListeSelection;
  QWidget* PanelAnnulerOK;
  TQVbsSkinButton *ButtonAnnuler, *ButtonOK;

 private:
  TEtatSelectionChampsSource FEtat;
  QRect FAncre;
};

}  // namespace qv
