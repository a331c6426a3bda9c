// The establishments the base knows: its own, the students' previous schools, the host schools of
// internships. A non-empty national number (RNE) is unique; any number of establishments may have
// none. The record, TXiEtablissement_Base with its indexes and references come from
// TableDor_Etablissement.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_Etablissement.schema.h"

namespace qv {

class TXiEtablissement : public TXiEtablissement_Base {
  QV_CLASSE(TXiEtablissement)
 public:
  using TXiEtablissement_Base::TXiEtablissement_Base;

  TypeModeIndexation FiltreIndexRNE(const TypeEtablissement& AEnregistrement) const override;

  // The establishment of that RNE; 0 for the empty RNE, which several may have.
  Cardinal ChercherParRNE(const String& ARNE) const;

  // The establishments whose field equals the value, in index order.
  void NumerosEtablissementsDeNom(const String& ANom, TCardinalDynArray& ANumeros) const;
  void NumerosEtablissementsDeCoordonnees(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosEtablissementsDeGenre(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosEtablissementsDeZone(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
};

}  // namespace qv
