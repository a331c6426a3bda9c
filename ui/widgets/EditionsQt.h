// The plain edit controls of the screens: an integer box that lets only a well-formed number
// within its bounds' length be typed, and a time box (hours and minutes under an input mask)
// that refuses impossible times while typing.
#pragma once

#include <QLineEdit>

#include <functional>

#include "core/base/Types.h"

namespace qv {

class TQVEditEntier : public QLineEdit {
 public:
  explicit TQVEditEntier(QWidget* AParent = nullptr);

  Integer Valeur() const { return FValeur; }
  // Stores the value and writes its decimal text.
  void SetValeur(Integer AValeur);
  Integer ValeurMin() const { return FValeurMin; }
  Integer ValeurMax() const { return FValeurMax; }
  bool NegatifAutorise() const { return FNegatifAutorise; }
  // A least bound of 0 or more among active bounds forbids the minus.
  void DefinirBornes(bool ANegatifAutorise, Integer AMin, Integer AMax);
  bool BornesActives() const { return FValeurMin != FValeurMax; }
  bool ValeurDansBornes() const { return !BornesActives() || (FValeurMin <= FValeur && FValeur <= FValeurMax); }
  // The placeholder (replaced by ATexte when not empty) as the text; the value 0.
  void AfficherIndefini(const QString& ATexte = {});
  bool EstIndefini() const;
  bool EstVide() const { return text().isEmpty(); }
  QString TexteIndefini = QStringLiteral("XXX");
  // An empty text means 0 instead of being put back.
  bool VideAutorise = false;
  // The owner's change event, after every change of the text the control did not make itself.
  std::function<void(TQVEditEntier*)> OnChange;

  // Whether the text would be kept: every character a digit (or a well-placed minus when
  // allowed), and no longer than the governing bound's decimal text when the bounds are active.
  bool TexteAdmissible(const QString& ATexte) const;

 protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;

 private:
  bool RegleLongueur(const QString& ATexte) const;
  void EcrireTexte(const QString& ATexte);
  void TexteChange();
  Integer FValeur = 0, FValeurMin = 0, FValeurMax = 0;
  bool FNegatifAutorise = false;
  bool FEcritureInterne = false;
};

class TQVEditHeure : public QLineEdit {
 public:
  explicit TQVEditHeure(QWidget* AParent = nullptr);

  QChar Separateur() const { return FSeparateur; }
  // The separator and the mask: an optional first hour digit, a required second, two required
  // minute digits, the separator kept in the text, blanks shown as spaces.
  void SetSeparateur(QChar ACaractere);
  void SetHeure(TDateTime AHeure);
  // Hours from characters 1-2 and minutes from 4-5 (blanks as 0), written back as the text.
  TDateTime GetHeure();
  // The mask for a separator, in Qt's notation.
  static QString MasqueHeure(QChar ASeparateur);

 protected:
  void keyPressEvent(QKeyEvent* AEvent) override;

 private:
  QChar FSeparateur;
};

}  // namespace qv
