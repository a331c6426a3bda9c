// The notice shown before building a base from, or recovering data from, the timetabling or the
// planning product's export: what export is needed and how to produce it. "Continuer" goes on to
// the file-finding screen. Its texts by kind are those of
// imports/bases/administration/VltConstructionBaseKrT.h.
#pragma once

#include <QLabel>

#include <array>

#include "core/base/Types.h"
#include "ui/widgets/FicheModale.h"

namespace qv {

class TQVbsSkinButton;

class TFicheMessageConstruireBaseKrT : public TFicheModale {
 public:
  // AGenre: the kind of import under way (2, 3, 5 or 6).
  explicit TFicheMessageConstruireBaseKrT(Byte AGenre, QWidget* AParent = nullptr);

  std::array<QLabel*, 4> LabelMessage;
  TQVbsSkinButton *BtnAnnulerFermer, *BtnValiderConstruire;
};

// The notice for the kind of import under way; true when the operator chose "Continuer".
bool OuvrirFicheMessageConstruireBaseKrT(Byte AGenre);

}  // namespace qv
