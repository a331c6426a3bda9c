// The confirmation of the import of a previous year's averages: what the chosen base holds, seven
// rows of titles and values, and "Valider" or "Annuler".
#pragma once

#include <QLabel>
#include <QTableWidget>

#include "imports/bases/administration/VltChoixBaseImport.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

class TFicheTransfertHistorique : public TFicheModale {
 public:
  explicit TFicheTransfertHistorique(QWidget* AParent = nullptr);
  // The title panel and the seven rows of the chosen base; the values' column as wide as its
  // widest text plus 5 pixels (230 before); a value's hint drops "Aucun" and "Aucune".
  void InitialiserImport(const TInfosTransfertHistorique& AInfos);
  int LargeurColonneValeurs() const { return FLargeurColonne2; }

  QLabel *PanelTitre, *Separateur;
  QTableWidget* Liste;
  TQVbsSkinButton *BoutonValider, *BoutonAnnuler;

 private:
  int FLargeurColonne2 = 230;
};

// Shows the screen for the chosen base; true when it closed with "Valider".
bool ConfirmerTransfertHistorique(const TInfosTransfertHistorique& AInfos);

}  // namespace qv
