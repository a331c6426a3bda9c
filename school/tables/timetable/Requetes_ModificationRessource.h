// The query object of the resources' timetable changes: it keeps the changes, the students'
// resource links and the resource queries for the services that date changes.
#pragma once

#include "tables/BaseXi.h"

namespace qv {

class TXiModificationRessource;
class TXiRelationRessourceEleve;
class TRequetesRessource;

class TRequetesModificationRessource : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesModificationRessource(TXiModificationRessource* AModifications, TXiRelationRessourceEleve* ARessourcesEleves,
                                 TRequetesRessource* ARessources)
      : FModifications(AModifications), FRessourcesEleves(ARessourcesEleves), FRessources(ARessources) {}

  TXiModificationRessource* Modifications() const noexcept { return FModifications; }
  TXiRelationRessourceEleve* RessourcesEleves() const noexcept { return FRessourcesEleves; }
  TRequetesRessource* Ressources() const noexcept { return FRessources; }

 private:
  TXiModificationRessource* FModifications;
  TXiRelationRessourceEleve* FRessourcesEleves;
  TRequetesRessource* FRessources;
};

}  // namespace qv
