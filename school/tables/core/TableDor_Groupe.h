// The groups of students taught apart from whole classes. A group has the name the timetabling
// product uses (NomKRT) and the name shown here (NomVELTRAC), both unique; its members (classes
// and class parts) are in the group-component table. The one built-in group, the empty group,
// can be neither changed nor deleted.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/Type_GenreNotation.h"
#include "school/tables/core/XiNumeroPropre.h"
#include "tables/Xi.h"

namespace qv {

class TParametresNotation;
class TXiContrat;
class TXiGroupeGEP;
class TXiNiveau;

QV_ENUMERATION(TypeOrigineCreationGroupe, OCGr_Utilisateur, OCGr_Vide)

#define QV_CHAMPS_TypeGroupe(C)                   \
  C(Cardinal, Ident)                              \
  C(TypeOrigineCreationGroupe, OrigineCreation)   \
  C(String, NomKRT)                               \
  C(String, NomVELTRAC)                           \
  C(Boolean, CreeDansKRT)                         \
  C(Cardinal, Effectif)                           \
  C(Boolean, CreeParRepartition)                  \
  C(Cardinal, NumeroNiveau)                       \
  C(Cardinal, NumeroContrat)                      \
  C(TypeGenreNotation, GenreNotation)             \
  C(Cardinal, NumeroGroupeGEP)                    \
  C(String, NomGroupeGEP)                         \
  C(Boolean, EstExtrait)                          \
  C(Boolean, Visible)                             \
  C(Boolean, MAJAutoDepuisKRT)
QV_ENREGISTREMENT(TypeGroupe)

class TXiGroupe_Base : public TXiClientServeur<TypeGroupe> {
  QV_CLASSE(TXiGroupe_Base)
 public:
  TXiGroupe_Base(TParametresNotation* AParametresNotation, TXiContrat* AContrats, TXiGroupeGEP* AGroupesGEP,
                 TXiNiveau* ANiveaux);

  // NumeroContrat, NumeroGroupeGEP and NumeroNiveau towards their tables, 0 allowed.
  void DeclarerReferences() override;
  // What the origin index does with a group.
  virtual TypeModeIndexation ModeIndexationOrigine(const TypeGroupe& AEnregistrement) const = 0;

  // Exact lookups by name; 0 when none.
  Cardinal ChercherParNomKRT(const String& ANom) const;
  Cardinal ChercherParNom(const String& ANom) const;
  // The built-in group of that origin; 0 without search for an origin the index leaves out.
  Cardinal ChercherParOrigine(TypeOrigineCreationGroupe AOrigine) const;
  TCardinalDynArray NumerosGroupesDeContrat(Cardinal ANumeroContrat) const;
  TCardinalDynArray NumerosGroupesDeGroupeGEP(Cardinal ANumeroGroupeGEP) const;
  TCardinalDynArray NumerosGroupesDeNiveau(Cardinal ANumeroNiveau) const;

  TIndexComparaison<TypeGroupe>* FIndexNomKRT;             // 1, unique
  TIndexComparaison<TypeGroupe>* FIndexNomVELTRAC;         // 2, unique
  TIndexComparaison<TypeGroupe>* FIndexOrigine;            // 3, filtered
  TIndexComparaison<TypeGroupe>* FIndexExtraitNomKRT;      // 4: !EstExtrait, NomKRT
  TIndexComparaison<TypeGroupe>* FIndexVisibleExtraitNom;  // 5: !Visible, !EstExtrait, NomVELTRAC
  TIndexComparaison<TypeGroupe>* FIndexGroupeGEP;          // 6
  TIndexComparaison<TypeGroupe>* FIndexContrat;            // 7
  TIndexComparaison<TypeGroupe>* FIndexNiveau;             // 8

 protected:
  TParametresNotation* FParametresNotation;
  TXiContrat* FContrats;
  TXiGroupeGEP* FGroupesGEP;
  TXiNiveau* FNiveaux;
};

class TXiGroupe : public TXiAvecArticlePropreProtege<TXiGroupe_Base> {
  QV_CLASSE(TXiGroupe)
 public:
  using TXiAvecArticlePropreProtege<TXiGroupe_Base>::TXiAvecArticlePropreProtege;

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
  // group holds the candidate, "_" (then "-") is put in front of its first 15 characters.
  String CalculerNomVELTRACUnique(const String& ANom, Cardinal ANumero) const;
  // A NomKRT for group ANumero: ANom with as many "_" in front as needed (no length limit).
  String CalculerNomKRTUnique(const String& ANom, Cardinal ANumero) const;
};

}  // namespace qv
