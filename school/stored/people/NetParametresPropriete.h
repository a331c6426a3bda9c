// The property block "PROP" (TParametresPropriete), the first of the file, declared in
// NetParametresPropriete.blocs (C = Canary):
//   name | 2 x DateTime reserved dates | C | reserved record (C, 10 x Boolean, Cardinal,
//   Integer, Integer, Cardinal, Cardinal, C) | C | DateTime previous writing | C | String the
//   identity card (CarteIdentiteDor.h) | C | origin (Boolean, String, Boolean, Integer n, n x
//   (String, Integer, Cardinal)) | C | Cardinal identifier | Cardinal owner | C | String name |
//   DateTime this writing | Integer drive type | String file system | Cardinal its flags
// The reserved dates and record mean nothing here: they are written back as read (a new base's
// are zero). The drive is the mount that holds the base's folder: type 3 (local) or 4 (network
// file system), the file system's type from the mount table and its statvfs flags.
// Older forms: this product below 20 (identifier, owner, an older reserved record, the base's
// archiving and backup settings for the automatic tasks, name, two dates, card, drive); the
// timetabling product below 20 (single-station settings, reserved dates and record, a
// configuration text, the survey threshold, a date, automatic closing, then the card and the
// origin from 16.0.2 with two establishments of String and Integer).
#pragma once

#include <array>

#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/NetParametresPropriete.blocs.h"

namespace qv {

struct TypeEnregistrementReserve {
  std::array<Boolean, 10> Drapeaux{};
  Cardinal Premier = 0;
  Integer Second = 0;
  Integer Troisieme = 0;
  Cardinal Quatrieme = 0;
  Cardinal Cinquieme = 0;
};

class TNetParametresPropriete : public TNetParametresBaseDorvan {
 public:
  using TNetParametresBaseDorvan::TNetParametresBaseDorvan;
  QV_BLOC_DECLARE_TNetParametresPropriete

  void SetDatesReservees(TDateTime APremiere, TDateTime ASeconde) { FDatesReservees = {APremiere, ASeconde}; }
  Integer GetTypeLecteur() const { return FTypeLecteur; }
  const String& GetSystemeFichiers() const { return FSystemeFichiers; }

 private:
  void LireArchivageEtSauvegarde(IFormatter* AFormatter);
  // The drive of the base's folder, when it can be told.
  void CalculerLecteur();
  bool EcritureSansDate() const;

  std::array<TDateTime, 2> FDatesReservees{};
  TypeEnregistrementReserve FReserve;
  Integer FTypeLecteur = 0;
  String FSystemeFichiers;
  Cardinal FDrapeauxSystemeFichiers = 0;
};

}  // namespace qv
