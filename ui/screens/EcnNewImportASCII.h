// The text-import dialog's window: the kind of data, the format's buttons, the file and its field
// separator, the column-mapping grid with its popup menu, the options and the import button. What
// each control shows and what each click does is the display-free half's
// (imports/screens/EcnNewImportASCII.h); this window draws it and runs the file choosers.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "imports/screens/EcnNewImportASCII.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

class TFicheNewImport : public TFicheModale {
 public:
  TFicheNewImport(Boolean AClipboard, TypeModeImportation AMode, const String& ANomFichierBase, QWidget* AParent = nullptr);
  ~TFicheNewImport() override;

  TEtatImportDonnees& Etat() { return *FEtat; }
  // The window shown: the clipboard's text read, the options and the grid drawn.
  void Preparer();
  // The controls from the dialog's state, without firing their handlers.
  void AfficherOptions();
  // The grid from the frame's state.
  void AfficherGrille();
  // The handlers that open a chooser (ANom given: the chooser skipped).
  void ChangerSource(const QString& ANom = {});
  void EnregistrerFormat(const QString& ANom = {});
  void ChargerFormat(const QString& ANom = {});
  void Importer();
  // The corner button's click (the button stays hidden for a text source): the field-selection
  // screen of a structured source, anchored at APosition; OK rebuilds the grid.
  void ChoisirColonnes(const QPoint& APosition);
  // The column menu of a source field, built from the frame's menu; its actions map the column.
  QMenu* MenuColonne(const String& AChampSource);

  // The file chooser: a title, the folder, a filter "label|patterns", saving or opening; the
  // name chosen, empty when cancelled. The tests replace it.
  using TChoixFichier = std::function<QString(const QString& ATitre, const QString& ADossier, const QString& AFiltre, bool ASauver)>;
  static TChoixFichier& ChoixFichier();

  QComboBox* CBChoixDonnees;
  QLabel *LabelNomFormat, *LabelNomFichier, *LabelChampsObligatoires, *LabelMessageErreur;
  TQVbsSkinButton *BtnLoadFormat, *BtnSaveFormat, *BtnChangerSource, *BtnFermer, *BtnImporter;
  QRadioButton *SelTab, *SelPointVirgule, *SelEspace, *SelVirgule, *SelAutre;
  QLineEdit *EditAutre, *EditSeparateurListe;
  QCheckBox *CBToutVisualiser, *CBChampsPremiereLigne, *CheckBoxFermerImport;
  QComboBox* ComboLignesIgnorees;
  QWidget* PanelOptionsSeparateurListe;
  TQVSkinListe* AffListe;

 protected:
  void hideEvent(QHideEvent* AEvent) override;

 private:
  void Separateur(Integer ATag);

  std::unique_ptr<TEtatImportDonnees> FEtat;
  std::unique_ptr<QMenu> FMenu;
  bool FMiseAJour = false;
};

// The dialog in a context: shown at once for the clipboard, otherwise once a file is chosen
// (cancelling the first chooser closes it unseen); freed afterwards. Its modal result (mrCancel
// when not shown).
Integer OuvrirImportDonnees(Boolean AClipboard, TypeModeImportation AMode, const String& ANomFichierBase);
// In the general context.
Integer OuvrirImportFichierTexte(Boolean AClipboard, const String& ANomFichierBase);

}  // namespace qv
