// The former students' stored layout (stored name "ELEVEHISTORIQUE", table TXiEleveHistorique, in
// the single file) and its instantiator. The table appears at 20.0.0.0 in the bases of kind 1,
// at 16.0.0.0 in those of kind 2 and at 12.0.0.0 in those of kind 3, in every version otherwise.
//
// TypeNetEleveHistorique (24 bytes, packed; a string counts 4 bytes):
//
//    0 Ident  4 Nom  8 Prenom  12 DateDeNaissance  20 NumeroNational
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "store/NetXiDor.h"

namespace qv {

#define QV_CHAMPS_TypeNetEleveHistorique(C) \
  C(Cardinal, Ident)                        \
  C(String, Nom)                            \
  C(String, Prenom)                         \
  C(TDateTime, DateDeNaissance)             \
  C(String, NumeroNational)
QV_ENREGISTREMENT_COMPACT(TypeNetEleveHistorique)

class TNetEleveHistorique : public TNetXiDorType<TypeEleveHistorique, TypeNetEleveHistorique> {
  QV_CLASSE(TNetEleveHistorique)
 public:
  using TNetXiDorType::TNetXiDorType;
  void ConvertirNetEnXi(const TypeNetEleveHistorique& ANet, TypeEleveHistorique& AXi, TRef<IErreur>& AErreur,
                        Integer AFlag) override;
  void ConvertirXiEnNet(const TypeEleveHistorique& AXi, TypeNetEleveHistorique& ANet, TRef<IErreur>& AErreur,
                        Cardinal ANumero, Integer AFlag) override;
};

class TInstanciateurEleveHistorique : public TClasseNonInstanciable {
 public:
  // Registers "ELEVEHISTORIQUE".
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
