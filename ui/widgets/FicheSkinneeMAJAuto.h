// The update check's window: the available version and its date with a link to the description
// of its changes, or, when up to date (mode 3), the version already installed; the box that
// asks to be told at launch writes its state at once. It offers no download: "Fermer" only.
#pragma once

#include <QLabel>

#include "ui/controls/MAJAutomatique.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

QV_RESOURCESTRING(SCaptionMiseAJourAutomatique, u"Mise à jour automatique")
QV_RESOURCESTRING(SLienAmeliorations, u"Voir les améliorations apportées par cette mise à jour")
QV_RESOURCESTRING(SAlerteAuLancement, u"Me prévenir des mises à jour disponibles lors du lancement du logiciel")
QV_RESOURCESTRING(SIndicationMenuAssistance,
                  u" La mise à jour est toujours possible à partir de la commande \"Assistance > Mettre à jour\".")

// Whether the link may be opened: an http or https address (case ignored).
bool AdresseOuvrable(const String& AAdresse);

class TFicheSkinMAJAuto : public TFicheModale {
 public:
  explicit TFicheSkinMAJAuto(QWidget* AParent = nullptr);
  void AfficherVersionDisponible(const String& ATexte);
  void AfficherDateMAJ(const String& ATexte);
  void DefinirUrlDetail(const String& AAdresse);
  const String& UrlDetail() const { return FUrlDetail; }
  void DefinirMode(Byte AMode);
  Byte Mode() const { return FMode; }
  bool AlerteAuLancement() const { return CBAlerteMaj->Checked(); }
  // Opens the description with the system's browser (http and https only).
  void OuvrirLien();

  QWidget* PanelBouton;
  TQVbsSkinButton* btnAnnuler;
  QLabel *LabelVersionDisponible, *LabelDateMaj, *LienHypertexte, *LabelIndicationMenuAssistance;
  TQVSkinCheckBox* CBAlerteMaj;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  String FUrlDetail;
  Byte FMode = 0;
};

// The window made for the update check (DefinirFabriqueFenetreMiseAJour).
void InstallerFenetreMiseAJourQt();

}  // namespace qv
