// Copies, inside the school base, of the users base's users: a name, the user's number in the
// users base (0 when not linked) and the copy of the user's group, so that staff members can
// point to a server user. The record, TXiCopieUtilisateur_Base with the group copies' table, its
// reference and indexes come from TableDor_CopieUtilisateur.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.schema.h"

namespace qv {

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base {
  QV_CLASSE(TXiCopieUtilisateur)
 public:
  using TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base;

  TXiCopieGroupeUtilisateur* CopiesGroupe() const noexcept { return FCopiesGroupe; }
  TypeModeIndexation FiltreIndexOriginal(const TypeCopieUtilisateur& AArticle) const override {
    return ModeIndexNumeroOriginal(AArticle);
  }

  Cardinal NumeroDeNumeroOriginal(Cardinal ANumeroOriginal) const {
    return CopieDeNumeroOriginal(*this, FIndexOriginal, ANumeroOriginal);
  }
  Cardinal NumeroDeNom(const String& ANom) const { return CopieDeNom(*this, FIndexNom, ANom); }
  // The user copies of a group copy, in index order.
  TCardinalDynArray ListeDeCopieGroupe(Cardinal ANumeroCopieGroupe) const {
    return ListeNumerosDeChamp(FIndexCopieGroupe, &TypeCopieUtilisateur::NumeroCopieGroupe, ANumeroCopieGroupe);
  }
};

}  // namespace qv
