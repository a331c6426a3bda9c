// The file dialogs of the screens, on Qt's own (not the desktop's) file dialog: a folder chooser
// with its action button, an open dialog with a top and a middle container inserted around its
// file list, the same with up to ten check boxes in the middle one, and the compacting dialog
// that asks for the base to compact (chosen through a dialog, or typed over its panel after a
// double click) and what goes with it. The shared dialogs are held together by TFicheGlobale. No
// dialog changes the process's current folder.
#pragma once

#include <QFileDialog>
#include <QPushButton>

#include <array>
#include <functional>

#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVGroupBox.h"
#include "ui/widgets/QVbsColorCtrls.h"
#include "ui/widgets/QVbsSkinCtrls.h"

namespace qv {

// A filter written "label|patterns|label|patterns" (patterns separated by ";") in Qt's form, one
// entry per pair, each pattern matching its extension in any case (a base "Ecole.VLT" shows under
// "(*.vlt)"); a label's own parenthesised patterns are replaced by the pair's.
QStringList FiltreVersQt(const QString& AFiltre);

// Where the next dialog opens, set by the folder chooser's ActualiseCurrentDir.
QString RepertoireDialogueSuivant();
void DefinirRepertoireDialogueSuivant(const QString& ARepertoire);

class TChoixRepertoireDialog : public QFileDialog {
 public:
  explicit TChoixRepertoireDialog(QWidget* AParent = nullptr);
  // The action button's caption; empty: "Choisir".
  QString LabelToButtonAction;
  // The folder chosen, with a trailing "/".
  QString FullPath() const { return FFullPath; }
  bool ActualiseCurrentDir = true;
  QPushButton* BoutonAction() const { return FAction; }
  // The chooser's state for the folder shown and the item selected in it (empty: none).
  void Selection(const QString& AChemin);

 protected:
  void showEvent(QShowEvent* AEvent) override;

 private:
  void Action();
  QPushButton* FAction;
  QString FFullPath, FSousRepertoire;
};

class TCustomConteneursOpenDialog : public QFileDialog {
 public:
  explicit TCustomConteneursOpenDialog(QWidget* AParent = nullptr);
  bool PanelHautVisible = true, PanelMilieuVisible = true;
  int HauteurPanelHaut = 50, HauteurPanelMilieu = 50;
  QWidget* ConteneurHaut() const { return FHaut; }
  QWidget* ConteneurMilieu() const { return FMilieu; }
  // Raised, the first then the second, after each change of the dialog's size, the containers
  // already at their new width.
  std::function<void(TCustomConteneursOpenDialog*)> OnPremierRedimensionnement, OnSecondRedimensionnement;

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  // Before the containers take their heights.
  virtual void AvantAffichage() {}

 private:
  QWidget *FHaut, *FMilieu;
};

class TCustomCheckBoxOpenDialog : public TCustomConteneursOpenDialog {
 public:
  explicit TCustomCheckBoxOpenDialog(QWidget* AParent = nullptr);
  unsigned NombreDeParametre() const { return FNombre; }
  void SetNombreDeParametre(unsigned AValeur) { FNombre = std::min(AValeur, 10u); }
  TQVGroupBox* GroupBoxParametre() const { return FGroupe; }
  // 1 to 10.
  TQVCustomCheckBox* Parametre(int ANumero) const { return FCases[size_t(ANumero - 1)]; }

 protected:
  void AvantAffichage() override;

 private:
  unsigned FNombre = 4;
  TQVGroupBox* FGroupe;
  std::array<TQVCustomCheckBox*, 10> FCases;
};

using TCheckBoxOpenDialog = TCustomCheckBoxOpenDialog;

class TCustomCheckBoxSaveDialog : public TCustomCheckBoxOpenDialog {
 public:
  explicit TCustomCheckBoxSaveDialog(QWidget* AParent = nullptr);
};

// A white panel showing a text left-justified, over which an input field can open.
class TPanelEdit : public QWidget, public IControleFacadeEdition {
 public:
  using QWidget::QWidget;
  QString Caption;
  void GetRectangleEdition(Integer AGenre, QRect& ARect) override;
  std::function<void(TPanelEdit*)> OnDblClick;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
};

// Where the base dialog of the compacting dialog opens: its left edge at half the screen's width,
// its top at a quarter of its height.
QPoint PositionDialogueParcourir(const QRect& AEcran);

// The archive's name for a base: its name without the last four characters, its extension in
// parentheses and ".zip" (Ecole.vlt gives Ecole(vlt).zip).
QString NomArchivePourBase(const QString& ANomBase);

class TParametreZipSaveDialog : public TCustomCheckBoxSaveDialog {
 public:
  explicit TParametreZipSaveDialog(QWidget* AParent = nullptr);
  QFileDialog* ParcourirOpenDialog() const { return FParcourir; }
  // The check boxes' group caption as the dialog shows.
  QString TitreGroupe = QStringLiteral("Options de compactage");
  // The base chosen: shown in the panel, the archive's name proposed.
  void ChoisirBase(const QString& ACheminBase);
  QString BaseChoisie() const;
  TPanelEdit* PanelBase() const { return FPanel; }
  QPushButton* BoutonParcourir() const { return FBoutonParcourir; }

 protected:
  void AvantAffichage() override;

 private:
  QFileDialog* FParcourir;
  TPanelEdit* FPanel;
  QPushButton* FBoutonParcourir;
};

// The shared dialogs, created once.
class TFicheGlobale : public QObject {
 public:
  explicit TFicheGlobale(QObject* AParent = nullptr);
  ~TFicheGlobale() override;
  static TFicheGlobale* Instance();
  QFileDialog* OpenDialogVLT;
  QFileDialog* SaveDialogVLT;
  TParametreZipSaveDialog* ParametreZipSaveDialog1;
  TQVbsSkinColorDialog* ColorDialog;
};

}  // namespace qv
