// The input controls of the screens, on Qt's: the combo box (its list widened to its widest item,
// at most three times the combo's width), the spin edit, the edits (with the French edit menu,
// showing their beginning again when the focus leaves), the date edit (a masked edit whose
// keystrokes are checked against the date's fields, its limits and forbidden days), the masked,
// password and numeric edits (the numeric edit writes the format settings' decimal separator for
// a point), the scroll box and the list box (in the skin's lightest shade).
//
// While a control draws with a skin element (its skin holds a colour set) its window is cut to
// the skin's shape: cut corners for the combo boxes, rounded ones for the edits and lists; none
// without. The combo boxes' open list is a white list with the skinned scroll bar, cut likewise.
#pragma once

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QSpinBox>

#include <functional>
#include <set>
#include <vector>

#include "ui/widgets/QVbsSkinCtrls.h"

namespace qv {

// Whether the control draws with a skin element: it has a skin whose colour set is not empty.
bool AElementSkin(TControleSkinnableQt& AControle);
// The widget's region: CreerRegionSkin of its size in that mode with an element, none without.
void AppliquerRegionSkin(QWidget* AWidget, bool AElement, int AMode);

// A skinned control whose window takes the skin's region of mode AMode, kept in step with its
// size and its skin.
template <class TBase, int AMode>
class TQVbsSkinRegion : public TQVbsSkinnable<TBase> {
 public:
  using TQVbsSkinnable<TBase>::TQVbsSkinnable;

 protected:
  void resizeEvent(QResizeEvent* AEvent) override {
    TBase::resizeEvent(AEvent);
    MettreAJourRegion();
  }
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override {
    TQVbsSkinnable<TBase>::SurInitialiseSkinData(ASkinData);
    MettreAJourRegion();
  }
  virtual void MettreAJourRegion() { AppliquerRegionSkin(this, AElementSkin(*this), AMode); }
};

// The open list of the combo boxes: white, with the skinned scroll bar; its region (mode 0)
// follows its combo's element.
class TQVbsPopupListBox : public QListView {
 public:
  explicit TQVbsPopupListBox(QWidget* AParent = nullptr);
  void SetElementSkin(bool AValeur);

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  bool FElement = false;
};

// A combo box of the skin (region 1) whose open list is a TQVbsPopupListBox.
class TQVbsSkinComboBase : public TQVbsSkinRegion<QComboBox, 1> {
 public:
  explicit TQVbsSkinComboBase(QWidget* AParent = nullptr);
  TQVbsPopupListBox* Liste() const { return FListe; }
  void showPopup() override;

 protected:
  void MettreAJourRegion() override;

 private:
  TQVbsPopupListBox* FListe;
};

class TQVSkinPopupMenu;
class TQVbsSkinPopupMonthCalendar;

// The width of a combo box's list: the combo's own (0) when it is at least the widest item + 20;
// otherwise that, plus the scroll bar when not every item shows, at most three times the combo's.
int LargeurListeCombo(int ALargeurCombo, int ALargeurTexteMax, int ALargeurBarre, int ADropDownCount, int ANombre);

class TQVbsSkinComboBox : public TQVbsSkinComboBase {
 public:
  explicit TQVbsSkinComboBox(QWidget* AParent = nullptr);
  bool AutoListSize = true;
  // Without any signal of the combo (its signals blocked for the time, in every case).
  void ViderSansEvenement();
  void AjouterSansEvenement(const QString& AText);
  void SetItemIndexSansEvenement(int AIndex);
  void showPopup() override;
};

// A whole-number spin edit, 17 high.
class TQVbsSkinSpinEdit : public TQVbsSkinRegion<QSpinBox, 0> {
 public:
  explicit TQVbsSkinSpinEdit(QWidget* AParent = nullptr);
};

// An edit: its context menu the French edit menu, its caret back to the start when the focus
// leaves.
class TQVbsSkinEdit : public TQVbsSkinRegion<QLineEdit, 0> {
 public:
  explicit TQVbsSkinEdit(QWidget* AParent = nullptr);
  ~TQVbsSkinEdit() override;
  // The menu as it is at this moment (the previous one freed): "Annuler", "-", "Couper",
  // "Copier", "Coller", "Supprimer", "-", "Sélectionner tout", each enabled when it can act.
  TQVSkinPopupMenu* CreerMenuContextuel();

 protected:
  void contextMenuEvent(QContextMenuEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;

 private:
  TQVSkinPopupMenu* FMenu = nullptr;
};

// The days of the week (Qt's numbers: Monday 1 to Sunday 7).
using TJoursSemaine = std::set<int>;

// Whether a date edit may hold that text after a keystroke, under a short date format written
// with d, m and y (dd/mm/yyyy) and its separator: an incomplete entry as long as each field typed
// so far can still give a date, a complete one when it is a valid date that AInterdite (may be
// empty) does not forbid.
bool TexteDateAcceptable(const QString& ATexte, const QString& AFormatCourt, QChar ASeparateur,
                         const std::function<bool(const QDate&)>& AInterdite);

// Its drop-down calendar (F4 or Alt+Down) takes its limits and forbidden days as it opens; the
// dates forbidden one by one are the calendar's.
class TQVbsSkinDateEdit : public TQVbsSkinRegion<QLineEdit, 0> {
 public:
  // The format settings' separator, the fields day, month and year.
  explicit TQVbsSkinDateEdit(QWidget* AParent = nullptr);
  ~TQVbsSkinDateEdit() override;
  TJoursSemaine JoursInterdits;
  QDate MinDate, MaxDate;  // null: no limit
  bool DateInterdite(const QDate& ADate) const;
  TQVbsSkinPopupMonthCalendar* Calendrier() const { return FCalendrier; }
  void AfficherCalendrier();
  // The calendar's management: the dates go to the calendar, the limits and days to the edit.
  void AjouterDateInterdite(const QDate& ADate);
  void AjouterPeriodeInterdite(const QDate& ADebut, const QDate& AFin);
  void RemplacerDatesInterdites(const std::vector<QDate>& ADates);
  QDate Date() const;  // null while incomplete or invalid
  void SetDate(const QDate& ADate);
  void SetDateSansEvenement(const QDate& ADate);
  std::function<void(TQVbsSkinDateEdit*)> OnDateChange;
  QString FormatCourt() const { return FFormat; }

 protected:
  void keyPressEvent(QKeyEvent* AEvent) override;

 private:
  QString FFormat;
  QDate FDerniere;
  TQVbsSkinPopupMonthCalendar* FCalendrier;
};

class TQVbsSkinMaskEdit : public TQVbsSkinRegion<QLineEdit, 0> {
 public:
  using TQVbsSkinRegion<QLineEdit, 0>::TQVbsSkinRegion;
};

class TQVbsSkinPasswordEdit : public TQVbsSkinRegion<QLineEdit, 0> {
 public:
  explicit TQVbsSkinPasswordEdit(QWidget* AParent = nullptr);
};

enum TValueType { vtInteger, vtFloat };

class TQVbsSkinNumericEdit : public TQVbsSkinRegion<QLineEdit, 0> {
 public:
  explicit TQVbsSkinNumericEdit(QWidget* AParent = nullptr);
  double MinValue = 0, MaxValue = 0;
  TValueType ValueType = vtInteger;
  double Value() const { return FValue; }
  void SetValue(double AValeur);
  // Raised when the value typed lies outside the bounds as the focus leaves.
  std::function<void(TQVbsSkinNumericEdit*)> OnAutoCorrectionMinMax;
  // The text's value; the current one when it does not convert.
  double ValeurDuTexte() const;

 protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;

 private:
  double FValue = 0;
};

// In the skin's lightest shade.
class TQVbsSkinScrollBox : public TQVbsSkinnable<QScrollArea> {
 public:
  using TQVbsSkinnable<QScrollArea>::TQVbsSkinnable;

 protected:
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;
};

// In the skin's lightest shade; OnPostInitSkinData raised after, with the list.
class TQVbsSkinListBox : public TQVbsSkinRegion<QListWidget, 0> {
 public:
  explicit TQVbsSkinListBox(QWidget* AParent = nullptr);
  std::function<void(TQVbsSkinListBox*, TQVbsSkinData*)> OnPostInitSkinData;

 protected:
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;
};

}  // namespace qv
