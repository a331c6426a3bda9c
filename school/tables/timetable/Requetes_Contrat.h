// The contract kind of a group, from the national divisions of its classes.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiClasse;
class TXiContrat;
class TXiDivisionGEP;
class TXiGroupe;
class TXiRelationGroupeComposante;

class TRequetesContrat : public TRequetesXi {
 public:
  // None of the tables is owned.
  TRequetesContrat(TXiClasse* AClasses, TXiContrat* AContrats, TXiDivisionGEP* ADivisionsGEP, TXiGroupe* AGroupes,
                   TXiRelationGroupeComposante* AComposantes)
      : FClasses(AClasses), FContrats(AContrats), FDivisionsGEP(ADivisionsGEP), FGroupes(AGroupes),
        FComposantes(AComposantes) {}

  // Whether the group's contract kind agrees with the one its classes' national divisions share;
  // AContrat gets that kind, the built-in one when a class has no division or two disagree
  // (unwritten when the group does not exist).
  bool EstContratDeGroupeCoherent(Cardinal ANumeroGroupe, Cardinal& AContrat) const;

 private:
  TXiClasse* FClasses;
  TXiContrat* FContrats;
  TXiDivisionGEP* FDivisionsGEP;
  TXiGroupe* FGroupes;
  TXiRelationGroupeComposante* FComposantes;
};

}  // namespace qv
