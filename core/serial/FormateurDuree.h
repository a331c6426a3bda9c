// Text forms of durations: hours and minutes with configurable unit texts (1h30, 1 234h05mn),
// hours, minutes and seconds, decimal hours (1,50), hours and hundredths of an hour, and a
// diagnostic form for traces (1.5 soit 1 jour 12 heures). Each formatter writes a duration and
// reads text back; a reading failure is returned as a TErreurChaineEnDuree, never raised by
// TryChaineEnDuree.
//
// Hours and minutes, reading: spaces and opening parentheses, then a sign run (+ and -; exactly
// one minus negates), then groups of a number (digits and thousands separators), a unit (a run
// of the unit texts' characters, either case) and spaces or closing parentheses. A group whose
// unit is the hours unit (French comparison ignoring case) gives hours; otherwise, a number
// holding a thousands separator is refused; a group with no unit or the minutes unit gives
// minutes (below 60). Hours come before minutes, each at most once; nothing may follow a
// closing parenthesis. With seconds, an empty unit means seconds.
#pragma once

#include <memory>

#include "core/objets/Duree.h"
#include "core/serial/Erreur.h"
#include "core/base/ResourceString.h"

namespace qv {

// The failure of a reading: "Impossible de convertir en durée la chaîne "...".", followed by a
// space and the detail when there is one.
class TErreurChaineEnDuree : public TErreur {
  QV_CLASSE(TErreurChaineEnDuree)
 public:
  explicit TErreurChaineEnDuree(bool ALiberationAutomatique = true, const String& AChaine = {},
                                const String& ADetail = {});
  // The detail is AFormat formatted with AArguments.
  TErreurChaineEnDuree(bool ALiberationAutomatique, const String& AChaine, const TResourceString& AFormat,
                       std::initializer_list<TVarRec> AArguments);
};

// A plain class (no reference counting).
class TCustomFormateurDuree {
 public:
  virtual ~TCustomFormateurDuree() = default;

  virtual String DureeEnChaine(TypeDuree ADuree) const = 0;
  // nil when the text was read into ADuree; otherwise the failure, and ADuree NaN.
  virtual TRef<TErreurChaineEnDuree> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const = 0;

  // The duration read, or ADefaut when the text cannot be read.
  TypeDuree ChaineEnDureeDef(const String& AChaine, TypeDuree ADefaut) const;
  // The duration read; raises the failure (EResultat with its message) otherwise.
  TypeDuree ChaineEnDuree(const String& AChaine) const;
};

// 1h30 with the units h and empty; 1h30mn with h and mn; 1 234h05 with a space as thousands
// separator. Negative durations take the resource form "- %s"; undefined and infinite ones
// give the empty text.
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
 public:
  TFormateurDureeEnHeuresEtMinutes(const String& AUniteHeures, const String& AUniteMinutes,
                                   const String& ASeparateurMilliers);
  String DureeEnChaine(TypeDuree ADuree) const override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const override;

 protected:
  String FUniteHeures;
  String FUniteMinutes;
  String FSeparateurMilliers;
  String FMasqueUnites;              // the characters allowed in a unit
  String FMasqueSeparateurMilliers;  // the characters of the thousands separator
};

// 1h 30mn 05s: hours, a space, minutes, a space, seconds.
class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TFormateurDureeEnHeuresEtMinutes {
 public:
  TFormateurDureeEnHeuresEtMinutesEtSecondes(const String& AUniteHeures, const String& AUniteMinutes,
                                             const String& AUniteSecondes, const String& ASeparateurMilliers);
  String DureeEnChaine(TypeDuree ADuree) const override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const override;

 protected:
  String FUniteSecondes;
};

// Hours with two decimals and the locale's decimal separator (1,50 for 90 minutes).
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
 public:
  String DureeEnChaine(TypeDuree ADuree) const override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const override;
};

// The decimal-hours text of EnCentiemesDHeure: one minute is 0,02.
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
 public:
  String DureeEnChaine(TypeDuree ADuree) const override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const override;
};

// The day count with "." as decimal separator, then its breakdown: "1.5 soit 1 jour 12 heures";
// "NAN", "+ infini", "- infini", "0". Read back by its day count (the text up to the first
// space).
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
 public:
  String DureeEnChaine(TypeDuree ADuree) const override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(const String& AChaine, TypeDuree& ADuree) const override;
};

}  // namespace qv
