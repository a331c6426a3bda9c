// The display texts that address a letter or a message to an internship tutor: his civility,
// his name in a name format, and his company's address (never his own).
#pragma once

#include "school/tables/core/RequetesVisu_Individu.h"

namespace qv {

class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesVisuEntreprise;
class TXiMaitreDeStage;

// Every text is empty for a tutor that does not exist; the departement code is always empty.
class TRequetesVisuMaitreDeStage : public TRequetesVisuIndividu {
 public:
  // The tutors' table, the civilities', addresses' and companies' texts are read; none is owned.
  TRequetesVisuMaitreDeStage(TXiMaitreDeStage* AMaitres, TRequetesVisuCivilite* ACivilites,
                             TRequetesVisuCoordonnees* ACoordonnees, TRequetesVisuEntreprise* AEntreprises)
      : TRequetesVisuIndividu(ACivilites, ACoordonnees), FMaitres(AMaitres), FEntreprises(AEntreprises) {}

  String GetCodeDepartement(Cardinal) const override { return {}; }

 protected:
  // The tutor's civility and names, his company's address record.
  bool LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const override;

 private:
  TXiMaitreDeStage* FMaitres;
  TRequetesVisuEntreprise* FEntreprises;
};

}  // namespace qv
