// The automatic label of a course over a set of weeks: which built-in label explains its state
// (cancelled by hand or by a council, class absent, teacher absent and why, moved, changed,
// maintained, replaced, room changed, exceptional, permanence, to be dealt with), and its text.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiAbsenceRessource;
class TXiAnnulationCours;
class TXiCours;
class TXiRelationCoursEtiquette;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;
class TRequetesAbsenceRessource;
class TRequetesVisuProfesseur;

class TRequetesVisuEtiquetteCours : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesVisuEtiquetteCours(TXiEtiquetteCours* AEtiquettes, TRequetesVisuProfesseur* AVisuProfesseurs,
                              TRequetesAbsenceRessource* AAbsencesRequetes, TRequetesSubstituts* ASubstitutsRequetes,
                              TXiRelationCoursSubstitut* ASubstituts, TXiRelationCoursRessource* ALiens,
                              TXiRelationCoursEtiquette* AEtiquettesParSemaine, TXiAbsenceRessource* AAbsences,
                              TXiAnnulationCours* AAnnulations, TXiCours* ACours)
      : FEtiquettes(AEtiquettes), FVisuProfesseurs(AVisuProfesseurs), FAbsencesRequetes(AAbsencesRequetes),
        FSubstitutsRequetes(ASubstitutsRequetes), FSubstituts(ASubstituts), FLiens(ALiens),
        FEtiquettesParSemaine(AEtiquettesParSemaine), FAbsences(AAbsences), FAnnulations(AAnnulations),
        FCours(ACours) {}

  // The origin of the course's automatic label over ADomaine, OCEC_Utilisateur when none applies;
  // APlusieursMotifs tells that the teacher absences cancelling it have different motives.
  TypeOrigineCreationEtiquetteCours OrigineEtiquetteDeCours(Cardinal ACours, TypeDomaine ADomaine,
                                                            bool& APlusieursMotifs, bool AAvecNoms) const;
  // The label's text: for AGenre when AParGenre, else its reason; "Absences de professeur" for
  // teacher absences of different motives; with AAvecNoms, a replacement names the teachers
  // replaced.
  String TexteEtiquetteDeCours(Cardinal ACours, TypeDomaine ADomaine, TypeGenreRessource AGenre, bool AParGenre,
                               bool AAvecNoms) const;
  String RaisonEtiquetteDeCours(Cardinal ACours, TypeDomaine ADomaine, bool AAvecNoms) const {
    return TexteEtiquetteDeCours(ACours, ADomaine, Professeur, false, AAvecNoms);
  }

  // The origin a substitute course's comparison flags give (its kind, GenreSubstitution).
  static TypeOrigineCreationEtiquetteCours OrigineDeSubstitution(TypeComparaisonSubstitut AComparaison,
                                                                 bool AAvecNoms) noexcept;

 private:
  TypeOrigineCreationEtiquetteCours OrigineDeCoursNormal(Cardinal ACours, TypeDomaine ADomaine,
                                                         bool& APlusieursMotifs) const;
  String TexteDOrigine(TypeOrigineCreationEtiquetteCours AOrigine, TypeGenreRessource AGenre, bool AParGenre) const;

  TXiEtiquetteCours* FEtiquettes;
  TRequetesVisuProfesseur* FVisuProfesseurs;
  TRequetesAbsenceRessource* FAbsencesRequetes;
  TRequetesSubstituts* FSubstitutsRequetes;
  TXiRelationCoursSubstitut* FSubstituts;
  TXiRelationCoursRessource* FLiens;
  TXiRelationCoursEtiquette* FEtiquettesParSemaine;
  TXiAbsenceRessource* FAbsences;
  TXiAnnulationCours* FAnnulations;
  TXiCours* FCours;
};

}  // namespace qv
