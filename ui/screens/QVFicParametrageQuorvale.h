// The developer options form: lists, edits, resets and saves the options of one or several
// option wrappers. A developer and support tool, opened in developer builds only: modal on one
// wrapper (EditerOptions: changes reach the live record when the caller validates after OK), or
// without waiting on several (AfficherOptions: every change is written into the live record at
// once, the form owns the wrappers and frees itself once closed).
//
// One row per option of the selected wrapper, under one title row; an option that no longer
// holds its default is drawn in bold. Editing a row toggles a Boolean and offers any other value
// to the value-entry dialog (ui/widgets/FrameSaisieDiverse.h).
#pragma once

#include <memory>
#include <vector>

#include "core/config/OptionsDynamiques.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

class TQVFicheParametrageQuorvale : public TFicheModale {
 public:
  explicit TQVFicheParametrageQuorvale(QWidget* AParent = nullptr);
  ~TQVFicheParametrageQuorvale() override;

  // The form's editor callback is given to the wrapper.
  void AjouterWrapper(TOptionsWrapper* AWrapper);
  // Owned from now on (the form shown without waiting).
  void AjouterWrapperPossede(std::unique_ptr<TOptionsWrapper> AWrapper);
  TOptionsWrapper* WrapperSelectionne() const;
  bool NonModal() const { return FNonModal; }
  void SetNonModal(bool AValeur) { FNonModal = AValeur; }

  // The panel shown, the combo refilled (its selection kept when still valid), then the
  // selection change.
  void Preparer();
  void SelectionChange();
  // The row's option edited (rows from 1 under the title).
  void EditerLigne(int ALigne);
  // "Valeur par défaut" on the selected rows.
  void ValeurParDefautSelection();
  void ValeursParDefaut();
  // The row whose identifier is the first at or after the text (past the last row when none).
  int LigneRecherche(const String& ATexte) const;
  // The option's text in a column (0 to 3) and whether it is drawn in bold.
  String TexteCellule(int AColonne, int AOption, bool& AGras) const;

  TQVSkinPanel* PanelChoix;
  TQVbsSkinComboBox* ComboOptions;
  TQVSkinListe* ListeParam;
  TQVSkinPopupMenu* PopUpListe;
  QAction* CmdValeurParDefaut;
  TQVSkinPanel* PanelValeursParDefaut;
  TQVbsSkinButton *BtnValeursParDefaut, *BtnSave, *QVbsSkinButton1;
  TQVSkinPanel* PanelBouton;
  TQVbsSkinButton *BtnDemo, *BtnAnnuler, *BtnFermer;

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  class TSaisie;
  void Disposer();
  void DessinerCellule(int ACol, int ARow, QRect& ARect, TListKrTDrawState AState);
  void Redessiner();
  std::vector<TOptionsWrapper*> FWrappers;
  std::vector<std::unique_ptr<TOptionsWrapper>> FPossedes;
  TRef<IOptionSaisiesDiverses> FSaisie;
  bool FNonModal = false;
};

TQVFicheParametrageQuorvale* CreerFicheParametrage(const String& ACaption, TQVbsSkinData* ASkinData, bool ADemoVisible);
Integer EditerOptions(TOptionsWrapper& AWrapper, const String& ACaption, TQVbsSkinData* ASkinData, bool ADemoVisible);
// The form shown without waiting, owning the wrappers; it frees itself once closed.
TQVFicheParametrageQuorvale* AfficherOptions(std::vector<std::unique_ptr<TOptionsWrapper>> AWrappers,
                                             const String& ACaption, bool ADemoVisible, TQVbsSkinData* ASkinData);
// The program's option wrappers, for "Options dynamiques".
std::vector<std::unique_ptr<TOptionsWrapper>> WrappersDuProgramme();

// The demonstration options of "Exemple", and their live record.
struct TypeOptionsTest;
TypeOptionsTest& OptionsTestCourantes();
class TOptionsWrapperTest : public TOptionsWrapper {
 public:
  TOptionsWrapperTest();
  void BindOptions(TypeModeLiaison AMode) override;
  String NomClasse() const override { return u"TOptionsWrapperTest"; }
};

}  // namespace qv
