// The groups read by the national import: a name unique within a base establishment, a contract.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

class TXiContrat;
class TXiEtablissementBase;

#define QV_CHAMPS_TypeGroupeGEP(C)     \
  C(Cardinal, Ident)                   \
  C(String, Nom)                       \
  C(Cardinal, Effectif)                \
  C(Boolean, Traite)                   \
  C(String, ANFF)                      \
  C(Cardinal, NumeroEtablissementBase) \
  C(Cardinal, NumeroContrat)
QV_ENREGISTREMENT(TypeGroupeGEP)

class TXiGroupeGEP_Base : public TXiClientServeur<TypeGroupeGEP> {
  QV_CLASSE(TXiGroupeGEP_Base)
 public:
  TXiGroupeGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase);

  // NumeroContrat and NumeroEtablissementBase towards their tables, both required.
  void DeclarerReferences() override;

  // The group of that name in that base establishment; 0 when none.
  Cardinal ChercherParEtablissementNom(Cardinal ANumeroEtablissementBase, const String& ANom) const;
  TCardinalDynArray NumerosGroupesGEPDeContrat(Cardinal ANumeroContrat) const;

  TIndexComparaison<TypeGroupeGEP>* FIndexEtablissementNom;  // unique
  TIndexComparaison<TypeGroupeGEP>* FIndexContrat;

 protected:
  TXiContrat* FContrats;
  TXiEtablissementBase* FEtablissementsBase;
};

class TXiGroupeGEP : public TXiGroupeGEP_Base {
  QV_CLASSE(TXiGroupeGEP)
 public:
  using TXiGroupeGEP_Base::TXiGroupeGEP_Base;

  // The main establishment and the default contract.
  void InitialiserContenu(TypeGroupeGEP& AEnregistrement) override;
};

}  // namespace qv
