// The colour choice's settings held by the shared dialogs' holder: the colour chosen, the skin
// to draw with and twelve custom colours. It opens no window.
#pragma once

#include <QObject>

#include <array>

#include "ui/controls/QVbsSkinData.h"
#include "ui/controls/UtilitairesCouleur.h"

namespace qv {

class TQVbsSkinColorDialog : public QObject {
 public:
  explicit TQVbsSkinColorDialog(QObject* AParent = nullptr) : QObject(AParent) { CustomColors.fill(0xFFFFFF); }
  TColor Color = 0;
  // Not owned: the skins live as long as the skin manager that holds them.
  TQVbsSkinData* SkinData = nullptr;
  std::array<TColor, 12> CustomColors;
};

}  // namespace qv
