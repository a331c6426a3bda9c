// The query object of the timetable's constraints: it keeps the teachers', classes' and their
// constraints' tables, the class parts, groups and rooms for those that read them.
#pragma once

#include "tables/BaseXi.h"

namespace qv {

class TXiClasse;
class TXiContraintesClasse;
class TXiContraintesProfesseur;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiSalle;

class TRequetesContraintes : public TRequetesXi {
 public:
  // None of the tables is owned.
  TRequetesContraintes(TXiProfesseur* AProfesseurs, TXiContraintesProfesseur* AContraintesProfesseurs,
                       TXiClasse* AClasses, TXiContraintesClasse* AContraintesClasses, TXiPartieDeClasse* AParties,
                       TXiGroupe* AGroupes, TXiSalle* ASalles)
      : FProfesseurs(AProfesseurs), FContraintesProfesseurs(AContraintesProfesseurs), FClasses(AClasses),
        FContraintesClasses(AContraintesClasses), FParties(AParties), FGroupes(AGroupes), FSalles(ASalles) {}

  TXiContraintesProfesseur* ContraintesProfesseurs() const noexcept { return FContraintesProfesseurs; }
  TXiContraintesClasse* ContraintesClasses() const noexcept { return FContraintesClasses; }

 private:
  TXiProfesseur* FProfesseurs;
  TXiContraintesProfesseur* FContraintesProfesseurs;
  TXiClasse* FClasses;
  TXiContraintesClasse* FContraintesClasses;
  TXiPartieDeClasse* FParties;
  TXiGroupe* FGroupes;
  TXiSalle* FSalles;
};

}  // namespace qv
