// The towns: a label unique within its departement (0 none).
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

class TXiDepartement;

#define QV_CHAMPS_TypeVille(C)   \
  C(Cardinal, Ident)             \
  C(String, Libelle)             \
  C(Cardinal, NumeroDepartement) \
  C(String, CodeCommuneInsee)
QV_ENREGISTREMENT(TypeVille)

class TXiVille_Base : public TXiClientServeur<TypeVille> {
  QV_CLASSE(TXiVille_Base)
 public:
  explicit TXiVille_Base(TXiDepartement* ADepartements);

  // NumeroDepartement towards the departements, 0 allowed.
  void DeclarerReferences() override;

  // Exact lookup on (Libelle, NumeroDepartement); 0 when none.
  Cardinal ChercherParLibelleEtDepartement(const String& ALibelle, Cardinal ADepartement) const;
  // The towns of a departement, in index order.
  void NumerosVillesDeDepartement(Cardinal ADepartement, TCardinalDynArray& ANumeros) const;
  // The one town named ALibelle ignoring case and accents: 0 when none, when two towns bear
  // that name (ambiguous), or, with ASansDepartement, when the town has a departement.
  Cardinal ChercherParLibelleSansAccents(StringView ALibelle, bool ASansDepartement) const;

  TIndexComparaison<TypeVille>* FIndexLibelleDepartement;  // unique
  TIndexComparaison<TypeVille>* FIndexDepartement;         // non-unique

 protected:
  TXiDepartement* FDepartements;
};

class TXiVille : public TXiVille_Base {
  QV_CLASSE(TXiVille)
 public:
  using TXiVille_Base::TXiVille_Base;
};

}  // namespace qv
