// The students read by the national student export, before their transfer into the school base
// (surname, first name and birth date unique). A staging student needs a base establishment and
// an exit regime; a new one takes the main establishment and the default exit regime. The record,
// TXiEleveGEP_Base with its indexes and references come from TableDor_EleveGEP.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_EleveGEP.schema.h"

namespace qv {

class TXiEleveGEP : public TXiEleveGEP_Base {
  QV_CLASSE(TXiEleveGEP)
 public:
  using TXiEleveGEP_Base::TXiEleveGEP_Base;

  // The default exit regime and the main establishment.
  void InitialiserContenu(TypeEleveGEP& AEnregistrement) override;

  // The staging student of that surname, first name and birth date; 0 when none.
  Cardinal ChercherParNomPrenomNaissance(const String& ANom, const String& APrenom, TDateTime ADateNaissance) const;
  // The staging students whose field holds that number, in index order.
  TCardinalDynArray NumerosElevesGEPDeCoordonneesMemoire(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeDivision(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeMEFGEP(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeMEFGEPPrecedent(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeMotifDeSortie(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDePaysNaissance(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDePaysNationalite(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeProvenance(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeRegimeEleve(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeRegimeSortie(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeStatutEleve(Cardinal ANumero) const;
  TCardinalDynArray NumerosElevesGEPDeVilleNaissance(Cardinal ANumero) const;
};

}  // namespace qv
