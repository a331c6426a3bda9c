// Whether two class parts can be separated: parts of one generated partition, parts sharing a
// group, or a part whose courses collide with the other's.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiCours;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationGroupeComposante;
class TRequetesCoursDeRessource;

class TRequetesPartiesDeClasse : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesPartiesDeClasse(TXiRelationGroupeComposante* AComposantes, TXiRelationCoursRessource* ALiens, TXiCours* ACours,
                           TXiPartieDeClasse* AParties, TRequetesCoursDeRessource* ACoursDeRessource);

  // Whether A and C cannot be separated; ACours the normal courses of C that collide with A
  // (the first only without ATous), AGroupesCommuns the groups holding both, AMemePartition
  // whether both are parts of one generated partition.
  bool PartiesIncompatibles(Cardinal A, Cardinal C, bool ATous, TCardinalDynArray& ACours,
                            TCardinalDynArray& AGroupesCommuns, bool& AMemePartition) const;
  bool PartiesIncompatiblesAvecGroupes(Cardinal A, Cardinal C, bool ATous, TCardinalDynArray& ACours,
                                       bool& AAvecGroupesCommuns, bool& AMemePartition) const;
  // Whether the course of the link L (a normal course) takes the part A at the same time.
  bool LienEnConflitAvecPartie(Cardinal L, Cardinal A) const;
  // Whether a sister child course running beside L's course holds the part A in L's weeks.
  bool PartieDansCoursFreres(Cardinal A, Cardinal L) const;

 private:
  TXiRelationGroupeComposante* FComposantes;
  TXiRelationCoursRessource* FLiens;
  TXiCours* FCours;
  TXiPartieDeClasse* FParties;
  TRequetesCoursDeRessource* FCoursDeRessource;
};

}  // namespace qv
