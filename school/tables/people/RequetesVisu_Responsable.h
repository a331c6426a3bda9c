// The display texts that address a letter or a message to a guardian: his civility, his name in
// a name format (his first names are one text), his address lines, postal code, town,
// departement code and country.
#pragma once

#include "school/tables/core/RequetesVisu_Individu.h"

namespace qv {

class TXiResponsable;

// Every text is empty for a guardian that does not exist.
class TRequetesVisuResponsable : public TRequetesVisuIndividu {
 public:
  // None is owned.
  TRequetesVisuResponsable(TXiResponsable* AResponsables, TRequetesVisuCivilite* ACivilites,
                           TRequetesVisuCoordonnees* ACoordonnees)
      : TRequetesVisuIndividu(ACivilites, ACoordonnees), FResponsables(AResponsables) {}

  String GetNomResponsable(Cardinal ANumero, TypeModeNomEtPrenom AMode) const { return GetNomIndividu(ANumero, AMode); }
  TXiResponsable* Responsables() const noexcept { return FResponsables; }

 protected:
  // The guardian's civility, names and address record.
  bool LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const override;

 private:
  TXiResponsable* FResponsables;
};

}  // namespace qv
