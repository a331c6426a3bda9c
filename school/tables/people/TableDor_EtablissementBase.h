// The establishments held by the school base: the main one (one at most, which cannot be
// deleted) and the secondary ones, with what the national imports brought and the default print
// header of each. The record, TXiEtablissementBase_Base with its indexes and references come from
// TableDor_EtablissementBase.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_EtablissementBase.schema.h"

namespace qv {

class TXiEtablissementBase : public TXiEtablissementBase_Base {
  QV_CLASSE(TXiEtablissementBase)
 public:
  using TXiEtablissementBase_Base::TXiEtablissementBase_Base;

  TypeModeIndexation FiltreIndexRang(const TypeEtablissementBase& AEnregistrement) const override;
  // Zeroed (not sensitive, a new base); the headers' main header as default header.
  void InitialiserContenu(TypeEtablissementBase& AEnregistrement) override;
  // Every establishment but the main one.
  bool EstSupprimable(Cardinal ANumero) override;

  // The main establishment of the base for Et_Principal; 0 for any other rank (there may be
  // several secondary ones) and when there is none.
  Cardinal ChercherParRang(TypeRangEtablissement ARang) const;
  // ChercherParRang(Et_Principal).
  Cardinal GetNumeroEtablissementPrincipal() const { return ChercherParRang(Et_Principal); }
  // The establishments whose default header is that one.
  void NumerosEtablissementsBaseDEntete(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
};

}  // namespace qv
