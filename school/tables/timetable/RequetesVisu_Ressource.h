// The display texts of the timetable's resources: a class's name. The query keeps the resources'
// tables and the queries their texts are read through.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiClasse;
class TXiGroupe;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiPartition;
class TXiSalle;
class TRequetesEleveVlt;
class TRequetesRessource;
class TRequetesVisuProfesseur;

class TRequetesVisuRessource : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesVisuRessource(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiNiveau* ANiveaux, TXiPartieDeClasse* AParties,
                         TXiPartition* APartitions, TXiSalle* ASalles, TRequetesEleveVlt* AEleves,
                         TRequetesRessource* ARessources, TRequetesVisuProfesseur* AVisuProfesseurs)
      : FClasses(AClasses), FGroupes(AGroupes), FNiveaux(ANiveaux), FParties(AParties), FPartitions(APartitions),
        FSalles(ASalles), FEleves(AEleves), FRessources(ARessources), FVisuProfesseurs(AVisuProfesseurs) {}

  // The class's name; empty when no class has that number (0 included).
  void StrClasse(Cardinal ANumero, String& ATexte) const;

  TXiGroupe* Groupes() const noexcept { return FGroupes; }
  TXiNiveau* Niveaux() const noexcept { return FNiveaux; }
  TXiPartieDeClasse* Parties() const noexcept { return FParties; }
  TXiPartition* Partitions() const noexcept { return FPartitions; }
  TXiSalle* Salles() const noexcept { return FSalles; }
  TRequetesEleveVlt* Eleves() const noexcept { return FEleves; }
  TRequetesRessource* Ressources() const noexcept { return FRessources; }
  TRequetesVisuProfesseur* VisuProfesseurs() const noexcept { return FVisuProfesseurs; }

 private:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiNiveau* FNiveaux;
  TXiPartieDeClasse* FParties;
  TXiPartition* FPartitions;
  TXiSalle* FSalles;
  TRequetesEleveVlt* FEleves;
  TRequetesRessource* FRessources;
  TRequetesVisuProfesseur* FVisuProfesseurs;
};

}  // namespace qv
