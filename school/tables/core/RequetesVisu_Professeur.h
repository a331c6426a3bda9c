// The teachers' display texts: a teacher's name in each of the name formats.
#pragma once

#include "core/base/Types.h"
#include "school/tables/core/RequetesVisu_Individu.h"
#include "school/tables/core/Type_ModeNomEtPrenom.h"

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
  // Only the teachers, the civilities' and the addresses' texts are read yet; none is owned.
  TRequetesVisuProfesseur(TXiProfesseur* AProfesseurs, TXiDiscipline*, TXiGrade*, TXiMatiere*, TXiModaliteService*,
                          TXiModaliteAffectation*, TRequetesEquipePedagogique*, TRequetesVisuCoordonnees* ACoordonnees,
                          TRequetesVisuCivilite* ACivilites, TRequetesVisuInspecteurPedagogique*, TRequetesVisuVille*)
      : TRequetesVisuIndividu(ACivilites, ACoordonnees), FProfesseurs(AProfesseurs), FCivilites(ACivilites) {}

  // The teacher's name in the format, trimmed; empty for the second and third first names and
  // for an unknown format.
  String StrProfesseur(const TypeProfesseur& AProfesseur, TypeModeNomEtPrenom AFormat) const;
  // The same for the teacher of that number; empty when there is none.
  String StrProfesseurNumero(Cardinal ANumero, TypeModeNomEtPrenom AFormat) const;

 protected:
  bool LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const override;

 private:
  TXiProfesseur* FProfesseurs;
  TRequetesVisuCivilite* FCivilites;
};

}  // namespace qv
