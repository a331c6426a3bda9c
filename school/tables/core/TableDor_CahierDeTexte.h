// The homework book's entries (one per course and set of weeks, published or not, with the
// teacher's private comment), the categories of lesson contents (built-in ones, told by their
// origin, and the users' own) and the lesson contents (a title and a text in a category).
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_OriginePredefinie.h"
#include "tables/Xi.h"

namespace qv {

class TXiCours;

QV_ENUMERATION(TypeGenreTravailAFaire, G0_Tous, G1_AApprendre, G2_AFaire)

#define QV_CHAMPS_TypeCahierDeTexte(C) \
  C(Cardinal, Ident)                   \
  C(Cardinal, NumeroCours)             \
  C(TypeDomaine, Domaine)              \
  C(Boolean, Publie)                   \
  C(String, CommentairePrive)
QV_ENREGISTREMENT(TypeCahierDeTexte)

class TXiCahierDeTexte_Base : public TXiClientServeur<TypeCahierDeTexte> {
  QV_CLASSE(TXiCahierDeTexte_Base)
 public:
  explicit TXiCahierDeTexte_Base(TXiCours* ACours);

  // NumeroCours required: a course that still has entries is not deleted.
  void DeclarerReferences() override;

  // The entries of the course, by weeks; empty when none.
  TCardinalDynArray NumerosCahiersDeTexteDeCours(Cardinal ANumeroCours) const;
  // The (lowest-numbered) entry of the course for exactly those weeks; 0 when none.
  Cardinal ChercherParCoursEtDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine) const;
  // The entry exists and has a week of ADomaine.
  bool DomaineIntersecte(Cardinal ANumero, const TypeDomaine& ADomaine) const;

  // 1: (NumeroCours, Domaine), not unique.
  TIndexComparaison<TypeCahierDeTexte>* FIndexCoursDomaine;

 protected:
  TXiCours* FCours;
};

class TXiCahierDeTexte : public TXiCahierDeTexte_Base {
  QV_CLASSE(TXiCahierDeTexte)
 public:
  using TXiCahierDeTexte_Base::TXiCahierDeTexte_Base;
};

QV_ENUMERATION(TypeOrigineCreationCategorieCahierDeTexte, OCCCDT_Utilisateur, OCCCDT_Pre_Cours,
               OCCCDT_Pre_Correction, OCCCDT_Pre_Devoir, OCCCDT_Pre_Interro, OCCCDT_Pre_TD, OCCCDT_Pre_TP)

#define QV_CHAMPS_TypeCategorieCahierDeTexte(C)                  \
  C(Cardinal, Ident)                                             \
  C(TypeOrigineCreationCategorieCahierDeTexte, OrigineCreation)  \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeCategorieCahierDeTexte)

// Only an existing category of the user's origin is modifiable and deletable; each built-in
// origin belongs to at most one category.
class TXiCategorieCahierDeTexte_Base : public TXiModifiableSiUtilisateur<TypeCategorieCahierDeTexte> {
  QV_CLASSE(TXiCategorieCahierDeTexte_Base)
 public:
  TXiCategorieCahierDeTexte_Base();

  // 1: the built-in origins (FIndexOrigine); 2: unique (Libelle).
  TIndexComparaison<TypeCategorieCahierDeTexte>* FIndexLibelle;
};

class TXiCategorieCahierDeTexte : public TXiCategorieCahierDeTexte_Base {
  QV_CLASSE(TXiCategorieCahierDeTexte)
 public:
  TXiCategorieCahierDeTexte() = default;

  // Empty for a missing category.
  String GetLibelle(Cardinal ANumero) const;
  // The built-in origin whose label is ALibelle, trimmed and compared ignoring case; the user's
  // origin when none. Gives their origin to categories of bases written before it existed.
  static TypeOrigineCreationCategorieCahierDeTexte OrigineDeLibelle(StringView ALibelle);
};

#define QV_CHAMPS_TypeContenuDeCours(C) \
  C(Cardinal, Ident)                    \
  C(Cardinal, NumeroCategorie)          \
  C(String, Titre)                      \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeContenuDeCours)

class TXiContenuDeCours_Base : public TXiClientServeur<TypeContenuDeCours> {
  QV_CLASSE(TXiContenuDeCours_Base)
 public:
  explicit TXiContenuDeCours_Base(TXiCategorieCahierDeTexte* ACategories);

  // NumeroCategorie may be 0.
  void DeclarerReferences() override;
  // Empty when none.
  TCardinalDynArray NumerosContenusDeCategorie(Cardinal ANumeroCategorie) const;

  // 1: (NumeroCategorie).
  TIndexComparaison<TypeContenuDeCours>* FIndexCategorie;

 protected:
  TXiCategorieCahierDeTexte* FCategories;
};

class TXiContenuDeCours : public TXiContenuDeCours_Base {
  QV_CLASSE(TXiContenuDeCours)
 public:
  using TXiContenuDeCours_Base::TXiContenuDeCours_Base;
};

}  // namespace qv
