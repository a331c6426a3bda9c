// The questions about the students' internships: whether a student is on an internship on a date,
// whether an internship's ranges meet a period (both bounds inclusive, the internship's state not
// looked at), and a session's internships of the students of a resource that meet a period.
// Nothing is kept between calls.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TRequetesEleveVlt;
class TRequetesPlaces;
class TXiDatesStage;
class TXiRelationSessionDeStageRessource;
class TXiRelationStageMaitreDeStage;
class TXiRelationStageProfesseur;
class TXiSessionDeStage;
class TXiStage;

class TRequetesStage : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesStage(TXiStage* AStages, TXiSessionDeStage* ASessions, TXiRelationStageMaitreDeStage* AMaitres,
                 TXiRelationStageProfesseur* AProfesseurs, TXiDatesStage* ADates, TRequetesEleveVlt* AEleves,
                 TRequetesPlaces* APlaces, TXiRelationSessionDeStageRessource* ARessources, TParametresAnnee* AAnnee);

  // One of the student's internships has a range holding the date, whatever its state.
  bool EstEnStageALaDate(Cardinal AEleve, TDateTime ADate) const;
  // One of the internship's ranges starts at most at AFin and ends at least at ADebut.
  bool StageChevauchePeriode(Cardinal AStage, TDateTime ADebut, TDateTime AFin) const;
  // The session's internships whose student belongs to the resource (group, class or class part)
  // at some time of the school year and that meet the period, in ascending number.
  void GetListeStagesDeSessionPourRessource(Cardinal ASession, Cardinal ARessource, TypeGenreRessource AGenre,
                                            TDateTime ADebut, TDateTime AFin, TCardinalDynArray& AListe) const;

 private:
  TXiStage* FStages;
  TXiDatesStage* FDates;
  TRequetesEleveVlt* FEleves;
  TParametresAnnee* FAnnee;
};

}  // namespace qv
