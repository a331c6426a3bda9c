// The photos screen: gives every student or teacher of the served base a photo found in a folder
// or an archive, or writes their photos out to a folder, under a naming rule the operator sets.
// Its texts, rules and runs are imports/bases/administration/VltAffichageAttributionPhoto.h.
#pragma once

#include <QLabel>

#include <functional>

#include "imports/bases/administration/VltAffichageAttributionPhoto.h"
#include "ui/widgets/QVFormArrondie.h"
#include "ui/widgets/FicheModale.h"

namespace qv {

class TFrameChoixBasesAnneesPrecedentes;
class TQVbsSkinButton;
class TQVbsSkinComboBox;
class TQVbsSkinEdit;
class TQVSkinCheckBox;
class TQVSkinGroupBox;
class TQVSkinRadioButton;

class TFicheAffichageAttributionPhoto : public TFicheModale {
 public:
  // AGenre 0 students, 1 teachers.
  TFicheAffichageAttributionPhoto(Integer AGenre, TypeModeFichePhoto AMode, QWidget* AParent = nullptr);

  TReglesFicheAttributionPhoto& Regles() { return FRegles; }

  // The handlers.
  void ButtonSelectRepClick();
  void ComboBoxNomenclatureChange();
  void PanelEditDelimiteurChange();
  void RBSyntaxeNomPrenomClick();
  void LancerAttributionClick();
  // The source frame's choice changed.
  void ChoixSourceChange();

  // The folder chooser (false when cancelled); the dialog by default.
  std::function<bool(QString& ADossier)> ChoisirDossier;

  QLabel *LabelParag1, *LabelParag2, *LabelChemin, *PanelNomenclature2;
  TQVSkinCheckBox *CBReduireTaillePhoto, *CBPremierPrenom;
  TQVSkinGroupBox *GroupeChoixRepExport, *GroupeSyntaxe, *GroupBoxChoixDonnees;
  TQVbsSkinButton *ButtonSelectRep, *ButtonAnnuler, *ButtonLancerAttribution;
  TQVSkinRadioButton *RBSyntaxeNumeroNational, *RBSyntaxeNomPrenom, *RBtnSelection, *RBtnExtraction, *RBtnTous;
  TQVbsSkinComboBox* ComboBoxNomenclature;
  TQVbsSkinEdit* PanelEditDelimiteur;
  QWidget *PanelPrincipal, *PanelChoixSource, *PanelBouton;
  TFrameChoixBasesAnneesPrecedentes* FrameChoixSource;

 private:
  void Actualiser();
  void Disposer();
  TReglesFicheAttributionPhoto FRegles;
  bool FMiseAJour = false;
};

// Opens the screen for students (0) or teachers (1) in that mode over the served base.
void AfficherAttributionPhotos(Integer AGenre, TypeModeFichePhoto AMode);

}  // namespace qv
