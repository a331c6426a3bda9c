// The week alternations: in which weeks of the year a course takes place (every week, one week
// in two, only in some terms or semesters, or an explicit set of weeks). The table holds one
// built-in alternation per predefined origin, which no user changes or deletes, and remembers
// the number of the built-in alternation of each origin.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/XiNumeroPropre.h"
#include "tables/Xi.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationAlternance, OCA_Utilisateur, OCA_Vide, OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2,
               OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3, OCA_PreSiTrim_T12, OCA_PreSiTrim_T13,
               OCA_PreSiTrim_T23, OCA_PreSiSem_S1, OCA_PreSiSem_S2, OCA_Expl_Hebdo)

#define QV_CHAMPS_TypeAlternance(C)                   \
  C(Cardinal, Ident)                                  \
  C(TypeOrigineCreationAlternance, OrigineCreation)   \
  C(String, Code)                                     \
  C(Cardinal, Numerateur)                             \
  C(TypeChoixFrequencePlace, ChoixFrequence)          \
  C(TypeDomaine, DomaineAlternance)
QV_ENREGISTREMENT(TypeAlternance)

class TXiAlternance_Base : public TXiClientServeur<TypeAlternance> {
  QV_CLASSE(TXiAlternance_Base)
 public:
  TXiAlternance_Base();

  // What the origin index does with an article.
  virtual TypeModeIndexation ModeIndexationOrigine(const TypeAlternance& AEnregistrement) const = 0;

  // 1: unique (Code); 2: (Numerateur, Code); 3: (DomaineAlternance, Code); 4: (OrigineCreation),
  // filtered by ModeIndexationOrigine.
  TIndexComparaison<TypeAlternance>* FIndexCode;
  TIndexComparaison<TypeAlternance>* FIndexNumerateur;
  TIndexComparaison<TypeAlternance>* FIndexDomaine;
  TIndexComparaison<TypeAlternance>* FIndexOrigine;
};

// The numbers of the built-in alternations, one entry per origin, follow the transaction levels
// and are forgotten by Vider.
class TXiAlternance : public TXiAvecNumerosPropres<TXiAlternance_Base, 15> {
  QV_CLASSE(TXiAlternance)
 public:
  TXiAlternance() = default;

  // Neither for a built-in alternation; both for any other number, an absent one included.
  bool EstModifiable(Cardinal ANumero) override { return !EstAlternancePredefinie(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstAlternancePredefinie(ANumero); }
  // Zeroed, then OCA_Utilisateur, every week ([H]) and no week in its set.
  void InitialiserContenu(TypeAlternance& AEnregistrement) override;
  // Unique for the built-in origins OCA_Vide .. OCA_PreSiSem_S2; among equals for OCA_Expl_Hebdo
  // (several explicit alternations may exist); the users' left out.
  TypeModeIndexation ModeIndexationOrigine(const TypeAlternance& AEnregistrement) const override;

  // The alternation with that code; 0 when none.
  Cardinal ChercherParCode(const String& ACode) const;
  bool ExisteCode(const String& ACode, Cardinal& ANumero) const;
  // The first alternation of that origin (the lowest-numbered for OCA_Expl_Hebdo); always 0 for
  // OCA_Utilisateur.
  Cardinal ChercherParOrigine(TypeOrigineCreationAlternance AOrigine) const;
  bool ExisteOrigine(TypeOrigineCreationAlternance AOrigine, Cardinal& ANumero) const;

  // The number recorded for an origin (ERangeError, nothing stored, for a value outside the
  // enumeration).
  void SetNumeroParOrigine(TypeOrigineCreationAlternance AOrigine, Cardinal ANumero);
  Cardinal GetNumeroParOrigine(TypeOrigineCreationAlternance AOrigine) const;
  // An existing alternation whose number is one of the recorded ones.
  bool EstAlternancePredefinie(Cardinal ANumero) const;
};

}  // namespace qv
