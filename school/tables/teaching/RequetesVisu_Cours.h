// The courses' display texts: a course's subject, its first class's or group's name.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresGrille;
class TParametresLibelle;
class TRequetesMatiere;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;
class TXiCours;
class TXiRelationCoursRessource;

class TRequetesVisuCours : public TRequetesVisu {
 public:
  // The label and grid parameters are not read yet; none is owned.
  TRequetesVisuCours(TParametresLibelle*, TParametresGrille*, TXiCours* ACours,
                     TXiRelationCoursRessource* ARelations, TRequetesVisuClasse* AClasses,
                     TRequetesVisuGroupe* AGroupes, TRequetesMatiere* AMatieres)
      : FCours(ACours), FRelations(ARelations), FClasses(AClasses), FGroupes(AGroupes), FMatieres(AMatieres) {}

  // Every text is empty for a missing course: the label of its subject; the name of its first
  // class (its first group), by number; the class's name, or the group's when that is empty.
  String GetLibelleMatiereCours(Cardinal ACours) const;
  String GetNomClasseCours(Cardinal ACours) const;
  String GetNomGroupeCours(Cardinal ACours) const;
  String GetClasseOuGroupeCours(Cardinal ACours) const;

 private:
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelations;
  TRequetesVisuClasse* FClasses;
  TRequetesVisuGroupe* FGroupes;
  TRequetesMatiere* FMatieres;
};

}  // namespace qv
