#include "ui/screens/OutilsDeveloppeur.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>

#include "app/MenuQuorvale.h"
#include "admin/served/AdminPublication.h"
#include "verify/comparison/CommandeVerificationBases.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "store/ListeNetBases.h"
#include "ui/screens/ModuleMenusServeur.h"
#include "ui/screens/QVFicParametrageQuorvale.h"
#include "ui/widgets/ConversionsQt.h"

namespace qv {

namespace {

// The verifier of the served base, none without one.
TRef<IVerifiable> VerificateurBaseServie() {
  if (auto* B = dynamic_cast<TVltNetBaseServeur*>(GetNetBaseParNumero(0))) return B->GetVerifiable();
  return {};
}

}  // namespace

void BrancherOutilsDeveloppeur(TModuleMenusServeur& AModule) {
  if constexpr (!CConstructionDeveloppeur) return;
  const auto Brancher = [&](TypeBarreMenus ABarre, const char* ANom, std::function<void(QAction*)> AAction) {
    if (QAction* A = AModule.Item(ABarre, ANom)) QObject::connect(A, &QAction::triggered, &AModule, [A, AAction] { AAction(A); });
  };
  const auto Options = [](QAction*) { AfficherOptions(WrappersDuProgramme(), u"Options dynamiques", true, nullptr); };
  Brancher(TypeBarreMenus::SansBase, "CmdOptionsDebugD", Options);
  Brancher(TypeBarreMenus::AvecBase, "CmdOptionsDebugCh", Options);
  Brancher(TypeBarreMenus::AvecBase, "CmdVerificateurBaseActif", [](QAction* A) {
    // The item's own toggle is undone: the switch decides the check mark.
    bool Coche = !A->isChecked();
    TMenuQuorvale::ActiverDesactiverVerificateurBase(Coche, VerificateurBaseServie().get());
    A->setChecked(Coche);
  });
  Brancher(TypeBarreMenus::AvecBase, "CmdVerifierBase",
           [](QAction*) { TMenuQuorvale::VerifierBaseManuellement(VerificateurBaseServie().get()); });
  // The images of the server's and the clients' bases, then their folder in the file explorer.
  Brancher(TypeBarreMenus::AvecBase, "SauvegarderbasesPourComparaison", [](QAction*) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(VersQString(SauvegarderBasesPourComparaison())));
  });
  Brancher(TypeBarreMenus::AvecBase, "CmdDebugCorrigerBase",
           [](QAction*) { TMenuQuorvale::CorrigerBase(VerificateurBaseServie().get()); });
}

}  // namespace qv
