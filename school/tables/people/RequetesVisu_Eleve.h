// The display texts that address a letter or a message to a student: his name in a name format
// (never with a civility), his address lines, postal code, town, departement code and country.
#pragma once

#include "school/tables/core/RequetesVisu_Individu.h"

namespace qv {

class TRequetesCoordonnees;
class TRequetesEleveVlt;
class TRequetesVisuRegimes;
class TRequetesVisuVille;
class TXiEleve;
class TXiGroupe;
class TXiMatiere;
class TXiProvenance;
class TXiRelationMatiereEleve;
struct TypeEleve;

// Every text is empty for a student that does not exist; his civility is always empty.
class TRequetesVisuEleve : public TRequetesVisuIndividu {
 public:
  // None is owned; the students' table and the addresses' texts are read, the others kept for
  // the callers.
  TRequetesVisuEleve(TXiEleve* AEleves, TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiProvenance* AProvenances,
                     TXiRelationMatiereEleve* ARelationsMatiereEleve, TRequetesEleveVlt* ARequetesEleve,
                     TRequetesCoordonnees* ARequetesCoordonnees, TRequetesVisuCoordonnees* ACoordonnees,
                     TRequetesVisuVille* AVilles, TRequetesVisuRegimes* ARegimes)
      : TRequetesVisuIndividu(nullptr, ACoordonnees),
        FEleves(AEleves),
        FGroupes(AGroupes),
        FMatieres(AMatieres),
        FProvenances(AProvenances),
        FRelationsMatiereEleve(ARelationsMatiereEleve),
        FRequetesEleve(ARequetesEleve),
        FRequetesCoordonnees(ARequetesCoordonnees),
        FVilles(AVilles),
        FRegimes(ARegimes) {}

  // The student's name in the format (FormaterNomEtPrenomsEleve).
  static String StrEleve(const TypeEleve& AEleve, TypeModeNomEtPrenom AMode);
  String GetNomIndividu(Cardinal ANumero, TypeModeNomEtPrenom AMode) const override;
  String GetNomEleve(Cardinal ANumero, TypeModeNomEtPrenom AMode) const { return GetNomIndividu(ANumero, AMode); }

  TXiEleve* Eleves() const noexcept { return FEleves; }
  TXiGroupe* Groupes() const noexcept { return FGroupes; }
  TXiMatiere* Matieres() const noexcept { return FMatieres; }
  TXiProvenance* Provenances() const noexcept { return FProvenances; }
  TXiRelationMatiereEleve* RelationsMatiereEleve() const noexcept { return FRelationsMatiereEleve; }
  TRequetesEleveVlt* RequetesEleve() const noexcept { return FRequetesEleve; }
  TRequetesCoordonnees* RequetesCoordonnees() const noexcept { return FRequetesCoordonnees; }
  TRequetesVisuVille* Villes() const noexcept { return FVilles; }
  TRequetesVisuRegimes* Regimes() const noexcept { return FRegimes; }

 protected:
  // The student's names and address record; no civility.
  bool LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const override;

 private:
  // The student's record in the table; none for 0 or a missing student.
  const TypeEleve* Eleve(Cardinal ANumero) const;

  TXiEleve* FEleves;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiProvenance* FProvenances;
  TXiRelationMatiereEleve* FRelationsMatiereEleve;
  TRequetesEleveVlt* FRequetesEleve;
  TRequetesCoordonnees* FRequetesCoordonnees;
  TRequetesVisuVille* FVilles;
  TRequetesVisuRegimes* FRegimes;
};

}  // namespace qv
