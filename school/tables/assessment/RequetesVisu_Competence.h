// The competences' display texts: the labels of pillars, pillar elements and competences, a
// student's observation on a pillar.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresBrevet;
class TRequetesVisuServiceNotation;
class TXiClasse;
class TXiCompetence;
class TXiEleve;
class TXiElementPilierDeCompetence;
class TXiInfosBrevetEleve;
class TXiNiveauDAcquisition;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationClassePilierDeCompetence;
class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationElevePilierDeCompetence;
class TXiRelationPalierPilierDeCompetence;
class TXiRelationRessourceEleve;
class TXiSousItem;

class TRequetesVisuCompetence : public TRequetesVisu {
 public:
  // Only the pillars, their elements, the competences and the students' pillar results are read
  // yet; none is owned.
  TRequetesVisuCompetence(TParametresBrevet*, TXiNiveauDAcquisition*, TXiPalier*, TXiPilierDeCompetence* APiliers,
                          TXiRelationPalierPilierDeCompetence*, TXiElementPilierDeCompetence* AElements,
                          TXiCompetence* ACompetences, TXiSousItem*, TXiRelationClassePilierDeCompetence*,
                          TXiRelationElevePilierDeCompetence* AResultatsPiliers, TXiRelationEleveElementPilier*,
                          TXiRelationEleveCompetence*, TXiRelationRessourceEleve*, TXiEleve*, TXiInfosBrevetEleve*,
                          TRequetesVisuServiceNotation*)
      : FPiliers(APiliers), FElements(AElements), FCompetences(ACompetences), FResultatsPiliers(AResultatsPiliers) {}

  // Each is empty for a missing record.
  String GetLibellePilier(Cardinal ANumero) const;
  String GetLibelleElementPilier(Cardinal ANumero) const;
  String GetLibelleCompetence(Cardinal ANumero) const;
  // The observation of a student's pillar result; on one line, each carriage return followed by
  // a line feed becomes a space (a lone one stays).
  String GetObservationElevePilier(Cardinal ANumero, bool AUneLigne) const;

 private:
  TXiPilierDeCompetence* FPiliers;
  TXiElementPilierDeCompetence* FElements;
  TXiCompetence* FCompetences;
  TXiRelationElevePilierDeCompetence* FResultatsPiliers;
};

}  // namespace qv
