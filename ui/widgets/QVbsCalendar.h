// The month calendar of the date fields: a header with a month combo box and a year spin edit, a
// row of day names and a grid of 6 weeks by 7 days drawn by the control, the selected day ringed
// and filled, today ringed. Dates outside its limits, on forbidden days of the week and on
// forbidden dates cannot be chosen. A customisation object may mark dates: framed, in their own
// colour and styles. The drop-down form is the same calendar as a rounded popup that leaves its
// date edit's window active.
#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "core/base/Interface.h"

#include "ui/widgets/ArrondiQt.h"
#include "ui/widgets/QVPanelArrondi.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"

namespace qv {

// The days of the week of the calendar's settings, Sunday first.
enum TbsDaysOfWeek { Sun, Mon, Tue, Wed, Thu, Fri, Sat };

// The forbidden dates and limits a calendar and its date edit share.
class IGestionCalendrier {
 public:
  virtual ~IGestionCalendrier() = default;
  virtual void AjouterDateInterdite(const QDate& ADate) = 0;
  virtual void AjouterPeriodeInterdite(const QDate& ADebut, const QDate& AFin) = 0;
  virtual void AjouterDatesInterdites(const std::vector<QDate>& ADates) = 0;
  virtual void RemplacerDatesInterdites(const std::vector<QDate>& ADates) = 0;
  virtual void SetDateMin(const QDate& ADate) = 0;
  virtual void SetDateMax(const QDate& ADate) = 0;
  virtual void AjouterJourInterdit(TbsDaysOfWeek AJour) = 0;
};

// How a marked date shows: its number's colour and styles, the frame's colour and pen width.
struct TypeStyleDateMarquees {
  bool Gras = false, Italique = false, Souligne = false, Barre = false;  // FontStyles
  TColor FontCouleur = clNoir;
  TColor CouleurBordure = clNoir;
  Integer LargeurBordure = 1;
};
using TDatesMarquees = std::map<QDate, TypeStyleDateMarquees>;

// The customisation of a calendar: it marks the dates it wants among the days shown.
struct IPersonnalisationCalendrier : virtual IInterface {
  static constexpr TGUID IID = GUID("{1FA92DA2-BDFF-4448-9CE2-A1A3DE819E3C}");
  // Fills ADates for the days ADebut to AFin; ADefaut is the calendar's default style.
  virtual void RemplirDatesMarquees(TDatesMarquees& ADates, const TypeStyleDateMarquees& ADefaut, const QDate& ADebut,
                                    const QDate& AFin) = 0;
};

class TQVbsSkinMonthCalendar : public QWidget, public TControleSkinnableQt, public IGestionCalendrier {
 public:
  explicit TQVbsSkinMonthCalendar(QWidget* AParent = nullptr);

  QDateTime Date() const { return FDate; }
  // Kept within the limits.
  void SetDate(const QDateTime& ADate);
  void SetDate(const QDate& ADate) { SetDate(QDateTime(ADate, QTime(0, 0))); }
  TbsDaysOfWeek FirstDayOfWeek = Mon;
  bool BoldDays = false;
  // The days of the week (Qt's numbers, Monday 1 to Sunday 7).
  TJoursSemaine JoursInterdits;
  QDate DateMin() const { return FDateMin; }
  QDate DateMax() const { return FDateMax; }
  const std::set<QDate>& DatesInterdites() const { return FDatesInterdites; }
  bool EstInterdite(const QDate& ADate) const;
  std::function<void(TQVbsSkinMonthCalendar*)> OnNumberClick, OnClick;
  // Each change of the date asks the customisation again for the marks of the 42 days shown.
  const TRef<IPersonnalisationCalendrier>& Personnalisation() const { return FPersonnalisation; }
  void SetPersonnalisation(const TRef<IPersonnalisationCalendrier>& APersonnalisation) { FPersonnalisation = APersonnalisation; }
  const TDatesMarquees& DatesMarquees() const { return FDatesMarquees; }

  void AjouterDateInterdite(const QDate& ADate) override;
  void AjouterPeriodeInterdite(const QDate& ADebut, const QDate& AFin) override;
  void AjouterDatesInterdites(const std::vector<QDate>& ADates) override;
  void RemplacerDatesInterdites(const std::vector<QDate>& ADates) override;
  void SetDateMin(const QDate& ADate) override;
  void SetDateMax(const QDate& ADate) override;
  void AjouterJourInterdit(TbsDaysOfWeek AJour) override;

  // The grid's geometry as painted.
  struct TGeometrie {
    QRect R;
    int HautJours, HautGrille, LargeurCellule, HauteurCellule;
  };
  TGeometrie Geometrie() const;
  // The date of cell n (0 to 41, row by row) and whether it belongs to the month.
  QDate DateCellule(int N, bool* ADuMois = nullptr) const;
  // The cell showing the selected date, -1 when none does (a date with a time part).
  int CelluleChoisie() const;
  // The date of the cell under a point; null outside the grid.
  QDate DateSousPoint(const QPoint& APoint) const;
  // The months the month chooser lists for the year of the date.
  const std::vector<int>& MoisListes() const { return FMois; }
  TQVbsSkinComboBox* ChoixMois() const { return FChoixMois; }
  TQVbsSkinSpinEdit* ChoixAnnee() const { return FChoixAnnee; }
  const TJeuxCouleurs& Couleurs() const { return FCouleurs; }

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;
  void Disposer();
  TQVPanelArrondi* FEntete;

 private:
  void MiseAJour();
  void ChangementMois();
  void ChangementAnnee();
  QDateTime FDate;
  QDate FDateMin, FDateMax;
  std::set<QDate> FDatesInterdites;
  TDatesMarquees FDatesMarquees;
  TRef<IPersonnalisationCalendrier> FPersonnalisation;
  std::vector<int> FMois;
  TQVbsSkinComboBox* FChoixMois;
  TQVbsSkinSpinEdit* FChoixAnnee;
  TJeuxCouleurs FCouleurs;
  bool FEnMiseAJour = false;
};

// The drop-down form: a popup window rounded with a one-pixel border; showing it does not take
// the activation from the window of its date edit.
class TQVbsSkinPopupMonthCalendar : public TQVbsSkinMonthCalendar {
 public:
  explicit TQVbsSkinPopupMonthCalendar(QWidget* AParent = nullptr);
  IArrondissable* Arrondissable() override { return &FArrondi; }

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void SurInitialiseSkinData(TQVbsSkinData* ASkinData) override;

 private:
  TQVCustomArrondi FArrondi;
  TArrondiQt FArrondiQt;
};

}  // namespace qv
