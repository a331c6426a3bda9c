// The frame that edits one value of a given kind inside the generic skinned dialog box, and the
// routines that show it for a value of the property tree.
//
// Kinds of value, and the control that edits each (with choices: at least one choice text):
//   0 32-bit signed, 1 32-bit unsigned: the numeric edit in integer mode; with choices the combo
//     box, the value being the chosen position;
//   2 64-bit signed: the edit, with its decimal text;
//   3 real: the numeric edit in real mode;
//   4 text: the edit;
//   5 set of up to 256 elements (its size in bytes given): the edit with the set's text form
//     ("[0..2,5]"); with choices one check box per choice, box i for element i;
//   6 date and time: the date edit (the time of day is not edited).
#pragma once

#include <QScrollArea>

#include <vector>

#include "core/base/ListesValeurs.h"
#include "core/config/SauvegardeurProprietes.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVFrame.h"
#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"

namespace qv {

enum : Byte {
  sdEntier = 0, sdCardinal = 1, sdInt64 = 2, sdReel = 3, sdTexte = 4, sdEnsemble = 5, sdDate = 6
};

// The value edited: the field of its kind is read and written.
struct TValeurSaisieDiverse {
  Integer VInteger = 0;
  Cardinal VCardinal = 0;
  Int64 VInt64 = 0;
  long double VExtended = 0;
  String VString;
  TProprietes::TypeByteSet VSet{};
  TDateTime VDate = 0;
};

class TFrameDeSaisieDiverse : public TQVSkinFrame {
 public:
  explicit TFrameDeSaisieDiverse(QWidget* AOwner = nullptr);
  ~TFrameDeSaisieDiverse() override;

  void PreparerSaisie(Byte AGenre, const TValeurSaisieDiverse& AValeur, Integer ATailleEnsemble,
                      const std::vector<String>& AChoix);
  // False when the control's text or choice gives no value of the kind.
  bool LireSaisie(TValeurSaisieDiverse& AValeur) const;

  TQVSkinPanel* PanelScrollBox;
  TQVbsSkinScrollBox* ScrollBoxSaisie;
  TQVbsSkinComboBox* ComboSaisie;
  TQVbsSkinEdit* EditChaine;
  TQVbsSkinNumericEdit* EditNumerique;
  TQVbsSkinDateEdit* EditDate;
  const std::vector<TQVSkinCheckBox*>& CasesACocher() const { return FCases; }
  QWidget* ControleAFocaliser() const { return FControleAFocaliser; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  void QVSkinFrameShowingChanged();
  QWidget* FContenu;
  Byte FGenre = sdEntier;
  std::vector<String> FChoix;
  QWidget* FControleAFocaliser = nullptr;
  Integer FTailleEnsemble = 0;
  std::vector<TQVSkinCheckBox*> FCases;
};

class TQVbsSkinData;

// Shows the dialog ("Annuler", "Valider") over the frame, centred on AControle when given; true
// with the new value when it closes with "Valider" and the value reads back.
bool SaisirValeur(TQVbsSkinData* ASkinData, TValeurSaisieDiverse& AValeur, const String& ACaption,
                  Integer ATailleEnsemble, const std::vector<String>& AChoix, Byte AGenre, QWidget* AControle);
// The same for a value of the property tree (a set of 32 bytes); false without a dialog for a
// Boolean, a sub-tree or a blob.
bool SaisirValeurPropriete(TQVbsSkinData* ASkinData, TProprietes::TypeValeurProp& AValeur, const String& ACaption,
                           const std::vector<String>& AChoix, QWidget* AControle);

}  // namespace qv
