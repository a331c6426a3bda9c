#include "ui/screens/PagesServeurPrincipal.h"

#include "ui/widgets/QVFrame.h"

namespace qv {

TQVSkinFrame* CreerPageServeur(const QString& ANomClasse, QWidget* AOwner) {
  // TODO(integration): the pages' own classes, by name.
  auto* Page = new TQVSkinFrame(AOwner);
  Page->setObjectName(ANomClasse);
  return Page;
}

}  // namespace qv
