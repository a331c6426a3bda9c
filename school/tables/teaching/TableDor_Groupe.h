// The groups of students taught apart from whole classes. A group has the name the timetabling
// product uses (NomKRT) and the name shown here (NomVELTRAC), both unique; its members (classes
// and class parts) are in the group-component table. The one built-in group, the empty group,
// can be neither changed nor deleted. The record, TXiGroupe_Base, its indexes and references
// come from TableDor_Groupe.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_Groupe.schema.h"
#include "school/tables/parameters/XiNumeroPropre.h"

namespace qv {

class TXiGroupe : public TXiAvecArticlePropreProtege<TXiGroupe_Base> {
  QV_CLASSE(TXiGroupe)
 public:
  using TXiAvecArticlePropreProtege<TXiGroupe_Base>::TXiAvecArticlePropreProtege;

  // Exact lookups by name; 0 when none.
  Cardinal ChercherParNomKRT(const String& ANom) const;
  Cardinal ChercherParNom(const String& ANom) const;
  // The built-in group of that origin; 0 without search for an origin the index leaves out.
  Cardinal ChercherParOrigine(TypeOrigineCreationGroupe AOrigine) const;
  TCardinalDynArray NumerosGroupesDeContrat(Cardinal ANumeroContrat) const;
  TCardinalDynArray NumerosGroupesDeGroupeGEP(Cardinal ANumeroGroupeGEP) const;
  TCardinalDynArray NumerosGroupesDeNiveau(Cardinal ANumeroNiveau) const;

  // Zeroed, then the default contract, the notation parameters' default rhythm, and shown.
  void InitialiserContenu(TypeGroupe& AEnregistrement) override;
  // The empty group alone, uniquely; user groups are left out.
  TypeModeIndexation ModeIndexationOrigine(const TypeGroupe& AEnregistrement) const override;

  // The built-in empty group (0: none yet), set by the built-in-articles manager.
  Cardinal NumeroGroupeVide() const noexcept { return NumeroPropre(); }
  void SetNumeroGroupeVide(Cardinal ANumero) { SetNumeroPropre(ANumero); }

  // The group's flags; false when it does not exist.
  bool EstExtrait(Cardinal ANumero) const;
  bool EstMAJAutoDepuisKRT(Cardinal ANumero) const;
  // The groups but the empty one.
  Cardinal NombreGroupes() const;
  // The shown and extracted groups with a name, in name order.
  TCardinalDynArray NumerosGroupesVisiblesExtraits() const;
  // The text is empty (compared ignoring case).
  static bool EstNomVide(StringView ATexte);

  // A NomVELTRAC of at most 16 characters for group ANumero, that no other group has: the first
  // 16 characters of ANom, or a prefix ("1" to "9") and its first characters; while another
  // group holds the candidate, "_" (then "-") is put in front of its first 15 characters, until
  // only fillers and the prefix are left and the next prefix is tried. When every candidate is
  // taken the last one comes back, and the table refuses it as a duplicate.
  String CalculerNomVELTRACUnique(const String& ANom, Cardinal ANumero) const;
  // A NomKRT for group ANumero: ANom with as many "_" in front as needed (no length limit).
  String CalculerNomKRTUnique(const String& ANom, Cardinal ANumero) const;
};

}  // namespace qv
