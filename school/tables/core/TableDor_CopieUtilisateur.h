// Copies, inside the school base, of the users base's users: a name, the user's number in the
// users base (0 when not linked) and the copy of the user's group, so that staff members can
// point to a server user.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_CopieGroupeUtilisateur.h"
#include "tables/Xi.h"

namespace qv {

#define QV_CHAMPS_TypeCopieUtilisateur(C) \
  C(Cardinal, Ident)                      \
  C(String, Nom)                          \
  C(Cardinal, NumeroOriginal)             \
  C(Cardinal, NumeroCopieGroupe)
QV_ENREGISTREMENT(TypeCopieUtilisateur)

class TXiCopieUtilisateur_Base : public TXiClientServeur<TypeCopieUtilisateur> {
  QV_CLASSE(TXiCopieUtilisateur_Base)
 public:
  explicit TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur* ACopiesGroupe);

  // NumeroCopieGroupe towards the group copies, 0 allowed.
  void DeclarerReferences() override;

  TXiCopieGroupeUtilisateur* CopiesGroupe() const noexcept { return FCopiesGroupe; }

  TIndexComparaison<TypeCopieUtilisateur>* FIndexNom;          // non-unique
  TIndexComparaison<TypeCopieUtilisateur>* FIndexOriginal;     // unique among the linked copies
  TIndexComparaison<TypeCopieUtilisateur>* FIndexCopieGroupe;  // non-unique

 protected:
  TXiCopieGroupeUtilisateur* FCopiesGroupe;
};

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base {
  QV_CLASSE(TXiCopieUtilisateur)
 public:
  using TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base;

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
