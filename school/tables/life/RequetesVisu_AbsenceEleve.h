// The display queries of the students' absences: they keep what the absences' displays read (the
// year and the grid, the half-day counts and the absences) and answer nothing of their own here.
#pragma once

#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TParametresGrille;
class TRequetesAbsenceEleve;
class TXiAbsenceEleve;

class TRequetesVisuAbsenceEleve : public TRequetesVisu {
 public:
  // None of the objects is owned.
  TRequetesVisuAbsenceEleve(TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                            TRequetesAbsenceEleve* ARequetesAbsence, TXiAbsenceEleve* AAbsences)
      : FAnnee(AAnnee), FGrille(AGrille), FRequetesAbsence(ARequetesAbsence), FAbsences(AAbsences) {}

 protected:
  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
  TRequetesAbsenceEleve* FRequetesAbsence;
  TXiAbsenceEleve* FAbsences;
};

}  // namespace qv
