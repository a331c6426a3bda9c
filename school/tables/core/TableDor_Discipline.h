// The teaching disciplines of the school: a unique name (the empty name included, once), a label,
// and the imported discipline each stands for.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

class TXiDisciplineGEP;

#define QV_CHAMPS_TypeDiscipline(C) \
  C(Cardinal, Ident)                \
  C(String, Nom)                    \
  C(Cardinal, NumeroDisciplineGEP)  \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeDiscipline)

class TXiDiscipline_Base : public TXiClientServeur<TypeDiscipline> {
  QV_CLASSE(TXiDiscipline_Base)
 public:
  explicit TXiDiscipline_Base(TXiDisciplineGEP* ADisciplinesGEP);

  // NumeroDisciplineGEP towards the imported disciplines, 0 allowed.
  void DeclarerReferences() override;

  // Exact lookup; 0 when none.
  Cardinal ChercherParNom(const String& ANom) const;

  TIndexComparaison<TypeDiscipline>* FIndexNom;            // unique
  TIndexComparaison<TypeDiscipline>* FIndexDisciplineGEP;  // non-unique
  TIndexComparaison<TypeDiscipline>* FIndexLibelle;        // non-unique
  TIndexComparaison<TypeDiscipline>* FIndexLibelleNom;     // non-unique

 protected:
  TXiDisciplineGEP* FDisciplinesGEP;
};

class TXiDiscipline : public TXiDiscipline_Base {
  QV_CLASSE(TXiDiscipline)
 public:
  using TXiDiscipline_Base::TXiDiscipline_Base;

  // The discipline whose name is empty; 0 when none.
  Cardinal DisciplineSansNom() const { return ChercherParNom(String()); }
  // The disciplines that stand for that imported discipline.
  void NumerosDisciplinesDeDisciplineGEP(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
};

}  // namespace qv
