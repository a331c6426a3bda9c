// The automatic import's settings screen ("Mise à jour automatique"): whether the timetable is
// imported automatically from one of the two products, from which folder, how often and at what
// hour. It draws the working copy of imports/timetable/ImportAutoKrT.h and hands each control's
// change to it; "Valider" stores the copy on the served base through the settings service, as
// one network processing, and a refusal is reported (the settings then unchanged). Nothing is
// stored before "Valider".
#pragma once

#include <QLabel>

#include <functional>
#include <memory>

#include "imports/timetable/ImportAutoKrT.h"
#include "ui/widgets/FicheModale.h"

namespace qv {

class TQVbsSkinButton;
class TQVbsSkinComboBox;
class TQVFlatBoutonImage;
class TQVPanelSaisiePage;
class TQVSkinCheckBoxGroupBox;
class TQVCustomSkinPanel;
class TQVSkinRadioButton;

QV_RESOURCESTRING(SCaptionFicheImportAutoKrT, u"Mise à jour automatique")
QV_RESOURCESTRING(SSelectionnerUnRepertoire, u"Sélectionner un répertoire")
QV_RESOURCESTRING(SImportAutoDejaActive, u"L'import automatique des données est déjà activé pour %s.")
QV_RESOURCESTRING(SRemplacerImportAuto, u"Voulez-vous le remplacer par l'import de données d'%s ?")

class TFicheImportAutoKrT : public TFicheModale {
 public:
  explicit TFicheImportAutoKrT(TypeImportAutomatique AProduit, QWidget* AParent = nullptr);
  ~TFicheImportAutoKrT() override;

  // What showing the screen does: the current base's settings copied, the texts, the controls.
  void Preparer();
  TReglagesImportAutoKrT& Reglages() { return *FReglages; }

  // The handlers, after their inputs: the box clicked, a frequency button (tag 1 to 3), an
  // interval item chosen, an hour validated, a folder chosen, "Valider".
  void CocherActivation();
  void ChoisirFrequence(int ATag);
  void ChoisirIntervalle(int AItem);
  void ValiderHeure(TDateTime AHeure);
  void ValiderRepertoire(const QString& ARepertoire);
  void Valider();

  // The folder chooser, from a starting folder (false when cancelled); the dialog by default.
  std::function<bool(QString& ADossier)> ChoisirDossier;

  QLabel *LabelMessage, *LabelRepertoire;
  TQVCustomSkinPanel* PanelMessage;
  TQVSkinCheckBoxGroupBox* GBParametreImportAutoKRT;
  TQVPanelSaisiePage *PanelRepertoire, *PanelHeureImport;
  TQVFlatBoutonImage* BtnParcourir;
  TQVSkinRadioButton *RBHeureFixe, *RBFrequenceFixe, *RBPermanence;
  TQVbsSkinComboBox* CBFrequence;
  TQVbsSkinButton *BtnAnnuler, *BtnValider;

 private:
  void Actualiser();
  void Parcourir();
  void SaisirHeure();
  const TypeImportAutomatique FProduit;
  std::unique_ptr<TReglagesImportAutoKrT> FReglages;
  bool FMiseAJour = false;
};

// Shows the screen for the timetabling product (ADepuisKrT) or the planning product: 1 after
// "Valider" with the settings stored, 2 otherwise.
Integer OuvrirFicheImportAutoKrT(bool ADepuisKrT);

}  // namespace qv
