// The course a student was in at a place, with his subject and teacher there: the course of an
// exclusion. Nothing is kept between calls.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TRequetesCoursDEleve;
class TRequetesPlaces;
class TXiCours;
class TXiProgrammationPunition;
class TXiPunition;
class TXiReportPunition;

class TRequetesPunition : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesPunition(TXiPunition* APunitions, TXiProgrammationPunition* AProgrammations, TXiReportPunition* AReports,
                    TXiCours* ACours, TRequetesCoursDEleve* ACoursDEleve, TRequetesPlaces* APlaces);

  // On an open day, the lowest of the normal, replacement and supervision courses (no fathers;
  // cancelled and substituted weeks kept) the student follows at the place, his subject there
  // that week and the lowest of his teachers there; all 0 when none.
  void CoursDElevePendantPlace(Cardinal ANumeroEleve, Cardinal APlace, Cardinal& AMatiere, Cardinal& AProfesseur,
                               Cardinal& ACours) const;
  // The same at the punishment's student and exclusion place; all 0 when there is no punishment.
  void CoursDExclusionDePunition(Cardinal ANumeroPunition, Cardinal& AMatiere, Cardinal& AProfesseur,
                                 Cardinal& ACours) const;

 private:
  TXiPunition* FPunitions;
  TXiProgrammationPunition* FProgrammations;
  TXiReportPunition* FReports;
  TXiCours* FCours;
  TRequetesCoursDEleve* FCoursDEleve;
  TRequetesPlaces* FPlaces;
};

}  // namespace qv
