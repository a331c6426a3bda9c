// The content of the message boxes: a bold message title, the message, a bold question title,
// the question, a list of named check boxes, radio buttons and push buttons, and one check box
// at the bottom, stacked and wrapped to the frame's width, with a vertical scroll bar when the
// content is taller than the frame may grow (HauteurMax).
#pragma once

#include <QLabel>

#include <functional>
#include <utility>
#include <vector>

#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVFrame.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/QVbsSkinCtrls.h"

namespace qv {

class TFrameNCheckBox : public TQVFrame {
 public:
  explicit TFrameNCheckBox(QWidget* AOwner = nullptr);

  const String& TitreMessage() const { return FTextes[0]; }
  const String& TexteMessage() const { return FTextes[1]; }
  const String& TitreQuestion() const { return FTextes[2]; }
  const String& TexteQuestion() const { return FTextes[3]; }
  const String& TexteCheckBoxBas() const { return FTextes[4]; }
  // An equal text changes nothing; another one is shown and the frame laid out again.
  void SetTitreMessage(const String& A) { SetTexte(0, A); }
  void SetTexteMessage(const String& A) { SetTexte(1, A); }
  void SetTitreQuestion(const String& A) { SetTexte(2, A); }
  void SetTexteQuestion(const String& A) { SetTexte(3, A); }
  void SetTexteCheckBoxBas(const String& A);
  bool CheckBoxBasChecked() const { return FCheckBoxBas->Checked(); }
  void SetCheckBoxBasChecked(bool A) { FCheckBoxBas->SetChecked(A); }

  Integer Largeur() const { return FLargeur; }
  Integer HauteurMin() const { return FHauteurMin; }
  Integer HauteurMax() const { return FHauteurMax; }
  void SetLargeur(Integer A) { SetDimension(FLargeur, A); }
  void SetHauteurMin(Integer A) { SetDimension(FHauteurMin, A); }
  void SetHauteurMax(Integer A) { SetDimension(FHauteurMax, A); }

  // A negative position, or one past the entries, appends; an empty name takes the text.
  TQVSkinCheckBox* AjouterCheckBox(const String& ATexte, const String& ANom, Integer APosition, Integer ANiveau,
                                   bool AChecked, TNotifyEventQt AOnClick = {});
  TQVSkinRadioButton* AjouterRadioButton(const String& ATexte, const String& ANom, Integer APosition, Integer ANiveau,
                                         bool AChecked, TNotifyEventQt AOnClick = {});
  TQVbsSkinButton* AjouterBouton(const String& ATitre, const String& ANom, Integer APosition,
                                 TNotifyEventQt AOnClick = {});
  void SupprimerCheckBox(const String& ANom);
  void SupprimerRadioButton(const String& ANom) { SupprimerCheckBox(ANom); }
  QWidget* EntreeParNom(const String& ANom) const;
  Integer NbEntrees() const { return Integer(FEntrees.size()); }
  Integer NbEntreesVisibles() const;
  // Counted from 1 in display order; empty when there is none.
  String NomEntreeVisible(Integer AIndex) const;

  TQVbsSkinScrollBar* ScrollBar() const { return FScrollBar; }
  QWidget* PanelMessages() const { return FPanelMessages; }
  QLabel* LabelTitreMessage() const { return FLabels[0]; }
  QLabel* LabelMessage() const { return FLabels[1]; }
  QLabel* LabelTitreQuestion() const { return FLabels[2]; }
  QLabel* LabelMessageQuestion() const { return FLabels[3]; }
  QWidget* PanelCheckBox() const { return FPanelCheckBox; }
  TQVSkinCheckBox* CheckBoxBas() const { return FCheckBoxBas; }

 private:
  void SetTexte(size_t AIndex, const String& ATexte);
  void SetDimension(Integer& AChamp, Integer AValeur);
  void AjouterEntree(QWidget* AControle, String ANom, Integer APosition, Integer ANiveau, const String& ATexte,
                     bool AChecked, TNotifyEventQt AOnClick);
  void AjusterLargeurs();
  void AfficherTextes();
  void EmpilerEntrees();
  void DisposerVerticalement();
  // A check box or radio button wrapped again at the panel's width less its left.
  void ReplierEntree(TQVCustomCBRB* ACase);

  TQVbsSkinScrollBar* FScrollBar;
  QWidget* FPanelMessages;
  QLabel* FLabels[4];
  QWidget* FPanelCheckBox;
  TQVSkinCheckBox* FCheckBoxBas;
  String FTextes[5];
  Integer FLargeur = 418, FHauteurMin = 118, FHauteurMax = 418;
  std::vector<std::pair<String, QWidget*>> FEntrees;
};

}  // namespace qv
