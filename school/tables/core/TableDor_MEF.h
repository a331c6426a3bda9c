// The curriculum codes (MEF): a pair of codes unique, a level, the imported MEF it came from and
// the class sizes.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

class TParametresPrevisionnel;
class TXiMEFGEP;
class TXiNiveau;

#define QV_CHAMPS_TypeMEF(C)     \
  C(Cardinal, Ident)             \
  C(String, Matricule)           \
  C(String, Code)                \
  C(String, Code2)               \
  C(String, Libelle)             \
  C(String, LibelleLong)         \
  C(Cardinal, NumeroNiveau)      \
  C(Cardinal, NumeroMEFGEP)      \
  C(Cardinal, EffectifParClasse) \
  C(Cardinal, EffectifMEF)       \
  C(Boolean, CreationManuelle)
QV_ENREGISTREMENT(TypeMEF)

class TXiMEF_Base : public TXiClientServeur<TypeMEF> {
  QV_CLASSE(TXiMEF_Base)
 public:
  TXiMEF_Base(TParametresPrevisionnel* APrevisionnel, TXiMEFGEP* AMEFGEP, TXiNiveau* ANiveaux);

  // NumeroMEFGEP and NumeroNiveau towards their tables, 0 allowed.
  void DeclarerReferences() override;

  // The MEF with both codes; 0 when none.
  Cardinal ChercherParCodes(const String& ACode, const String& ACode2) const;
  TCardinalDynArray NumerosMEFDeMEFGEP(Cardinal ANumeroMEFGEP) const;
  TCardinalDynArray NumerosMEFDeNiveau(Cardinal ANumeroNiveau) const;

  TIndexComparaison<TypeMEF>* FIndexCodes;  // unique
  TIndexComparaison<TypeMEF>* FIndexMEFGEP;
  TIndexComparaison<TypeMEF>* FIndexLibelleLong;
  TIndexComparaison<TypeMEF>* FIndexNiveauCode;

 protected:
  TParametresPrevisionnel* FPrevisionnel;
  TXiMEFGEP* FMEFGEP;
  TXiNiveau* FNiveaux;
};

class TXiMEF : public TXiMEF_Base {
  QV_CLASSE(TXiMEF)
 public:
  using TXiMEF_Base::TXiMEF_Base;

  // The forecast's class size.
  void InitialiserContenu(TypeMEF& AEnregistrement) override;
};

}  // namespace qv
