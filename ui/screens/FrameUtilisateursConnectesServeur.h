// The connected-users page of the main window: the list of the server's connections under its
// title, bound to the server's connected and present clients (an action over the server of the
// dictionary of extensions; without a server the list stays empty).
#pragma once

#include "ui/screens/FrameUtilisateursConnectes.h"
#include "ui/screens/PagesServeurPrincipal.h"
#include "ui/widgets/QVFrame.h"
#include "ui/widgets/QVSkinPanel.h"

namespace qv {

class TQVSkinPanelTitre;

QV_RESOURCESTRING(STitreUtilisateursConnectes, u"Liste des utilisateurs connectés")

class TFrameUtilisateursConnectesServeur : public TQVSkinFrame, public IPageServeur {
 public:
  explicit TFrameUtilisateursConnectesServeur(QWidget* AOwner);
  ~TFrameUtilisateursConnectesServeur() override;

  // The list refreshed.
  void Actualiser() override;

  TFrameUtilisateurConnecte* FrameListe() const { return FFrame; }
  TQVSkinPanelTitre* PanelTitreConnections() const { return FTitre; }
  QWidget* PanelListe() const { return FPanelListe; }

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void Disposer();
  TQVSkinPanel* FPanel;
  TQVSkinPanelTitre* FTitre;
  TQVSkinPanel* FPanelListe;
  TFrameUtilisateurConnecte* FFrame;
};

}  // namespace qv
