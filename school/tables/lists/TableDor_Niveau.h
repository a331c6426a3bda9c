// The levels (year groups): the built-in 6e to Terminale, the users' own, and the orientation
// options each level offers. The record, TXiNiveau_Base and its first two indexes come from
// TableDor_Niveau.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_Niveau.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

// The built-in levels' numbers (own number k - 1: origin k) follow the transaction levels; Vider
// forgets them. Only an existing level that is not built-in is modifiable and deletable.
class TXiNiveau : public TXiAvecNumerosPropres<TXiNiveau_Base, TXiNiveau_Base::cDerniereOrigine> {
  QV_CLASSE(TXiNiveau)
 public:
  TXiNiveau();

  // Zeroed, then the family's request with specialty, options and comment, and the decision
  // with all four.
  void InitialiserContenu(TypeNiveau& AEnregistrement) override;

  // The built-in-articles manager stores the number of the built-in level of each origin 1..7;
  // ERangeError, nothing stored, for another origin.
  void SetNiveauPredefini(TypeOrigineCreationNiveau AOrigine, Cardinal ANumero);
  // The origin 1..7 whose stored built-in number is ANumero; 0 when none (and for 0).
  TypeOrigineCreationNiveau OrigineDeNiveau(Cardinal ANumero) const;
  // The built-in level a class's or a group's name implies: 0 for an empty name; by its first
  // character "6", "5", "4", "3", "2", "1", "T" or "t" the 6e .. 1ère or the Terminale; else the
  // 2nde when it begins with "SEC" in any case; else 0 (and 0 when the base lacks that level).
  Cardinal NiveauDeNom(StringView ANom) const;

  Cardinal GetNiveauSansLibelle() const { return ChercherParLibelle(String()); }
  // 0 for an empty label, else ChercherParLibelle.
  Cardinal ChercherParLibelleNonVide(const String& ALibelle) const;

  // The level of that built-in origin through the filtered index; 0 unless 1..7.
  Cardinal NiveauDOrigine(Integer AOrigine) const { return NumeroDOrigine(AOrigine); }
  Cardinal Niveau6eme() const { return NiveauDOrigine(OCN_Pre_6EME); }
  Cardinal Niveau5eme() const { return NiveauDOrigine(OCN_Pre_5EME); }
  Cardinal Niveau4eme() const { return NiveauDOrigine(OCN_Pre_4EME); }
  Cardinal Niveau3eme() const { return NiveauDOrigine(OCN_Pre_3EME); }
  Cardinal Niveau2nde() const { return NiveauDOrigine(OCN_Pre_2ND); }
  Cardinal Niveau1ere() const { return NiveauDOrigine(OCN_Pre_1ERE); }
  Cardinal NiveauTerminale() const { return NiveauDOrigine(OCN_Pre_TERMINALE); }
  // An existing level that is the built-in 6e, 5e, 4e or 3e; the built-in 2nde, 1ère or
  // Terminale.
  bool EstNiveauCollege(Cardinal ANumero) const;
  bool EstNiveauLycee(Cardinal ANumero) const;

  // The level's Libelle (empty when it does not exist); with AAvecOrigine, a built-in level's
  // gets " (", its origin in decimal and ")" appended.
  String LibelleNiveau(Cardinal ANumero, bool AAvecOrigine) const;

  // The third index, non-unique: the built-in levels first, by origin (6e first), then by
  // Libelle ignoring case.
  TIndexComparaison<TypeNiveau>* FIndexOrdre;

 private:
  // The origin of an existing level; OCN_Utilisateur when it does not exist.
  TypeOrigineCreationNiveau OrigineArticle(Cardinal ANumero) const;
};

}  // namespace qv
