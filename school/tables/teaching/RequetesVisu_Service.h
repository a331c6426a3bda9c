// The teaching services' display texts: a service's subject (or sub-subject), its class and its
// group.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiService;
class TXiSousMatiere;
struct TypeService;

class TRequetesVisuService : public TRequetesVisu {
 public:
  // None is owned.
  TRequetesVisuService(TXiService* AServices, TXiMatiere* AMatieres, TXiSousMatiere* ASousMatieres,
                       TXiClasse* AClasses, TXiGroupe* AGroupes)
      : FServices(AServices), FMatieres(AMatieres), FSousMatieres(ASousMatieres), FClasses(AClasses),
        FGroupes(AGroupes) {}

  // "<label> (Matière)" for a subject's service, "<label> (Sous-Matière)" for a sub-subject's,
  // then " > " and its class's name when it has a class, then " > " and its group's name when it
  // has a group.
  String StrService(const TypeService& AService) const;
  // The same by number; empty for a missing service.
  String StrServiceNumero(Cardinal ANumero) const;
  // The label of the service's subject or sub-subject alone; empty for a missing service.
  String GetLibelleMatiereDeService(Cardinal ANumero) const;

 private:
  String LibelleMatiere(const TypeService& AService) const;

  TXiService* FServices;
  TXiMatiere* FMatieres;
  TXiSousMatiere* FSousMatieres;
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
};

}  // namespace qv
