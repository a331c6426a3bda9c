// The assistant in which the operator chooses how a new base is built: from the timetabling
// product (KRT), from last year's base, empty, from the planning product (ZELMORANTIQUE) or from
// the national staff export (STSWEB), with for each choice its advice, the data brought in and
// what can be completed afterwards. Drawn in the "Prairie" colours whatever the operator's set.
#pragma once

#include <QLabel>
#include <array>
#include <memory>

#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVHtmlLite.h"
#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

// The choices, as the radio buttons' tags give them.
constexpr Integer CConstructionKRT = 2, CConstructionAnneePrec = 3, CConstructionBaseVide = 4, CConstructionZQ = 5,
                  CConstructionStsWeb = 6;

class TFicheAssistantConstructionBase : public TFicheModale {
 public:
  explicit TFicheAssistantConstructionBase(QWidget* AParent = nullptr);
  ~TFicheAssistantConstructionBase() override;

  // The tag of the checked radio button.
  Integer ChoixCoche() const;
  // A click on the radio of that tag.
  void Choisir(Integer ATag);
  bool DetailsOuverts = false;
  const TJeuxCouleurs& JeuCouleurs() const { return FSkinData->GetSkinJeuxCouleurs(); }

  TQVSkinPanel* PanelPrincipal;
  TQVhtmlLite *QVhtmlLiteConstruction, *QVhtmlLiteDetails, *QVhtmlLiteRecuperez, *QVhtmlLiteConseils;
  std::array<TQVSkinRadioButton*, 5> Radios;  // KRT, last year, empty, ZQ, STSWEB
  std::array<QLabel*, 5> Fleches;
  TQVbsSkinButton *BtnConseilsConstruction, *BtnDetailsDonnees, *BtnFermer, *BtnConstruire, *BtnAnnuler;
  TQVSkinPanel *PanelFondDroit, *PanelDetails, *PanelDesConseils, *PanelConseil;
  QLabel* LabelVousRecuperez;

 private:
  void ReinitialiserChoix();
  void RadioClick();
  void Disposer();
  void AppliquerCouleurs();
  void OuvrirConseils();
  std::unique_ptr<TQVbsSkinData> FSkinData;
};

// Shows the assistant; 0 unless it closed with "Construire", else the chosen tag (2 to 6).
Integer ChoisirModeConstruction();

}  // namespace qv
