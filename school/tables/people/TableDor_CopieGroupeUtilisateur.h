// Copies, inside the school base, of the users base's groups: a name and the group's number in
// the users base (0 when the copy is not linked), so that school data can name a group.
// Several copies may bear one name; a group of the users base has at most one linked copy. The
// record, TXiCopieGroupeUtilisateur_Base and its indexes come from
// TableDor_CopieGroupeUtilisateur.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.schema.h"

namespace qv {

// The filter of the index on NumeroOriginal of a copy table: the linked copies, each original
// once; the unlinked left out.
template <class T>
TypeModeIndexation ModeIndexNumeroOriginal(const T& AEnregistrement) {
  return AEnregistrement.NumeroOriginal != 0 ? modeUnique : modeNonIndexe;
}

// The copy of that name: 0 for none, the only one, else the first (in index order) not linked
// to the users base, else the first.
template <class TTable>
Cardinal CopieDeNom(const TTable& ATable, TIndexComparaison_* AIndexNom, const String& ANom) {
  const TCardinalDynArray LNumeros = ATable.ListeNumerosDeChamp(AIndexNom, &TTable::TEnregistrement::Nom, ANom);
  for (Cardinal N : LNumeros)
    if (ATable.GetArticle(N, gaNil)->FContenu.NumeroOriginal == 0) return N;
  return LNumeros.empty() ? 0 : LNumeros.front();
}

// The copy linked to that original; 0 for 0 and when none.
template <class TTable>
Cardinal CopieDeNumeroOriginal(const TTable& ATable, TIndexComparaison_* AIndexOriginal, Cardinal ANumeroOriginal) {
  typename TTable::TEnregistrement LCle{};
  LCle.NumeroOriginal = ANumeroOriginal;
  return ATable.NumeroDeCleFiltree(AIndexOriginal, LCle);
}

class TXiCopieGroupeUtilisateur : public TXiCopieGroupeUtilisateur_Base {
  QV_CLASSE(TXiCopieGroupeUtilisateur)
 public:
  using TXiCopieGroupeUtilisateur_Base::TXiCopieGroupeUtilisateur_Base;

  TypeModeIndexation FiltreIndexOriginal(const TypeCopieGroupeUtilisateur& AArticle) const override {
    return ModeIndexNumeroOriginal(AArticle);
  }

  Cardinal NumeroDeNumeroOriginal(Cardinal ANumeroOriginal) const {
    return CopieDeNumeroOriginal(*this, FIndexOriginal, ANumeroOriginal);
  }
  Cardinal NumeroDeNom(const String& ANom) const { return CopieDeNom(*this, FIndexNom, ANom); }
};

}  // namespace qv
