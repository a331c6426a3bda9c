// The teachers' display texts: a teacher's name in each of the name formats.
#pragma once

#include "core/base/Types.h"
#include "school/tables/core/Type_ModeNomEtPrenom.h"
#include "tables/BaseXi.h"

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

class TRequetesVisuProfesseur : public TRequetesVisu {
 public:
  // Only the teachers and the civilities' texts are read yet; none is owned.
  TRequetesVisuProfesseur(TXiProfesseur* AProfesseurs, TXiDiscipline*, TXiGrade*, TXiMatiere*, TXiModaliteService*,
                          TXiModaliteAffectation*, TRequetesEquipePedagogique*, TRequetesVisuCoordonnees*,
                          TRequetesVisuCivilite* ACivilites, TRequetesVisuInspecteurPedagogique*, TRequetesVisuVille*)
      : FProfesseurs(AProfesseurs), FCivilites(ACivilites) {}

  // The teacher's name in the format, trimmed; empty for the second and third first names and
  // for an unknown format.
  String StrProfesseur(const TypeProfesseur& AProfesseur, TypeModeNomEtPrenom AFormat) const;
  // The same for the teacher of that number; empty when there is none.
  String StrProfesseurNumero(Cardinal ANumero, TypeModeNomEtPrenom AFormat) const;

 private:
  TXiProfesseur* FProfesseurs;
  TRequetesVisuCivilite* FCivilites;
};

}  // namespace qv
