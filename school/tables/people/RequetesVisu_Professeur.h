// The teachers' display texts: a teacher's name in each of the name formats.
#pragma once

#include "core/base/Types.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/parameters/Type_ModeNomEtPrenom.h"

namespace qv {

class TXiDiscipline;
class TXiGrade;
class TXiMatiere;
class TXiModaliteAffectation;
class TXiModaliteService;
class TXiProfesseur;
class TRequetesEquipePedagogique;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuVille;
struct TypeProfesseur;

// Also a teacher's texts for letters and messages (IRequetesVisuIndividuMessage).
class TRequetesVisuProfesseur : public TRequetesVisuIndividu {
 public:
  // Only the teachers, their disciplines, the civilities' and the addresses' texts are read yet;
  // none is owned.
  TRequetesVisuProfesseur(TXiProfesseur* AProfesseurs, TXiDiscipline* ADisciplines, TXiGrade*, TXiMatiere*,
                          TXiModaliteService*, TXiModaliteAffectation*, TRequetesEquipePedagogique*,
                          TRequetesVisuCoordonnees* ACoordonnees, TRequetesVisuCivilite* ACivilites,
                          TRequetesVisuInspecteurPedagogique*, TRequetesVisuVille*)
      : TRequetesVisuIndividu(ACivilites, ACoordonnees), FProfesseurs(AProfesseurs), FDisciplines(ADisciplines),
        FCivilites(ACivilites) {}

  // The teacher's name in the format, trimmed; empty for the second and third first names and
  // for an unknown format.
  String StrProfesseur(const TypeProfesseur& AProfesseur, TypeModeNomEtPrenom AFormat) const;
  // The same for the teacher of that number; empty when there is none.
  String StrProfesseurNumero(Cardinal ANumero, TypeModeNomEtPrenom AFormat) const;
  // The civility's text of the teacher of that number.
  String GetCiviliteProfesseur(Cardinal ANumero) const { return GetLibelleCivilite(ANumero); }
  // The discipline's name, three spaces and its label; empty when the discipline does not exist.
  String StrDiscipline(const TypeProfesseur& AProfesseur) const;
  String StrDisciplineNumero(Cardinal ANumero) const;
  // The teachers' names in the format, joined by the separator, trimmed; a number that is no
  // teacher adds nothing before the first name. Sorted, the list is first ordered by name and
  // first name, the numbers that are no teachers dropped. With the discipline, each name is
  // followed by " (" + its discipline's text + ")".
  String StrListeProfesseurs(const TCardinalDynArray& AListe, TypeModeNomEtPrenom AFormat, StringView ASeparateur,
                             bool ATrier, bool AAvecDiscipline) const;

 protected:
  bool LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const override;

 private:
  TXiProfesseur* FProfesseurs;
  TXiDiscipline* FDisciplines;
  TRequetesVisuCivilite* FCivilites;
};

}  // namespace qv
