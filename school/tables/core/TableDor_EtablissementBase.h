// The establishments held by the school base: the main one (one at most, which cannot be
// deleted) and the secondary ones, with what the national imports brought and the default print
// header of each. The record is school/tables/core/Type_EtablissementBase.h.
#pragma once

#include "core/base/Types.h"
#include "school/tables/core/Type_EtablissementBase.h"
#include "tables/Xi.h"

namespace qv {

class TXiEntete;
class TXiEtablissement;

class TXiEtablissementBase_Base : public TXiClientServeur<TypeEtablissementBase> {
  QV_CLASSE(TXiEtablissementBase_Base)
 public:
  TXiEtablissementBase_Base(TXiEntete* AEntetes, TXiEtablissement* AEtablissements);

  // NumeroEnteteParDefaut towards the headers, NumeroEtablissement towards the establishments;
  // 0 refused.
  void DeclarerReferences() override;

  // The main establishment is indexed uniquely, the secondary ones non-uniquely.
  virtual TypeModeIndexation FiltreIndexRang(const TypeEtablissementBase& AEnregistrement) const = 0;

  // The main establishment of the base for Et_Principal; 0 for any other rank (there may be
  // several secondary ones) and when there is none.
  Cardinal ChercherParRang(TypeRangEtablissement ARang) const;

  TIndexComparaison<TypeEtablissementBase>* FIndexRang;           // filtered
  TIndexComparaison<TypeEtablissementBase>* FIndexEntete;         // non-unique
  TIndexComparaison<TypeEtablissementBase>* FIndexEtablissement;  // non-unique

 protected:
  TXiEntete* FEntetes;
  TXiEtablissement* FEtablissements;
};

class TXiEtablissementBase : public TXiEtablissementBase_Base {
  QV_CLASSE(TXiEtablissementBase)
 public:
  using TXiEtablissementBase_Base::TXiEtablissementBase_Base;

  TypeModeIndexation FiltreIndexRang(const TypeEtablissementBase& AEnregistrement) const override;
  // Zeroed (not sensitive, a new base); the headers' main header as default header.
  void InitialiserContenu(TypeEtablissementBase& AEnregistrement) override;
  // Every establishment but the main one.
  bool EstSupprimable(Cardinal ANumero) override;

  // ChercherParRang(Et_Principal).
  Cardinal GetNumeroEtablissementPrincipal() const { return ChercherParRang(Et_Principal); }
  // The establishments whose default header is that one.
  void NumerosEtablissementsBaseDEntete(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
};

}  // namespace qv
