// The divisions (classes as the national system knows them) imported from the national exports,
// each in an establishment of the base under a contract kind, flagged once processed into the
// school's classes: a name is unique within its establishment and part flag.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

class TXiContrat;
class TXiEtablissementBase;
class TXiProfesseurGEP;

#define QV_CHAMPS_TypeDivisionGEP(C)    \
  C(Cardinal, Ident)                    \
  C(String, Nom)                        \
  C(Cardinal, Effectif)                 \
  C(Boolean, Partie)                    \
  C(Cardinal, NumeroProfPrincipal)      \
  C(Boolean, Traite)                    \
  C(String, ANFF)                       \
  C(Cardinal, NumeroEtablissementBase)  \
  C(Cardinal, NumeroContrat)
QV_ENREGISTREMENT(TypeDivisionGEP)

class TXiDivisionGEP_Base : public TXiClientServeur<TypeDivisionGEP> {
  QV_CLASSE(TXiDivisionGEP_Base)
 public:
  TXiDivisionGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase,
                      TXiProfesseurGEP* AProfesseursGEP);

  // NumeroContrat and NumeroEtablissementBase towards their tables (0 refused), NumeroProfPrincipal
  // towards the imported teachers (0 allowed).
  void DeclarerReferences() override;

  // The division of that establishment, part flag and name; 0 when none.
  Cardinal ChercherParEtablissementPartieNom(Cardinal AEtablissementBase, bool APartie, const String& ANom) const;
  // The first division of that name and part flag, in any establishment; 0 when none.
  Cardinal ChercherParNomEtPartie(const String& ANom, bool APartie) const;

  TIndexComparaison<TypeDivisionGEP>* FIndexEtablissementPartieNom;  // unique
  TIndexComparaison<TypeDivisionGEP>* FIndexPartieNom;               // non-unique
  TIndexComparaison<TypeDivisionGEP>* FIndexContrat;                 // non-unique
  TIndexComparaison<TypeDivisionGEP>* FIndexProfPrincipal;           // non-unique

 protected:
  TXiContrat* FContrats;
  TXiEtablissementBase* FEtablissementsBase;
  TXiProfesseurGEP* FProfesseursGEP;
};

class TXiDivisionGEP : public TXiDivisionGEP_Base {
  QV_CLASSE(TXiDivisionGEP)
 public:
  using TXiDivisionGEP_Base::TXiDivisionGEP_Base;

  // Zeroed; in the base's main establishment, under the default contract.
  void InitialiserContenu(TypeDivisionGEP& AEnregistrement) override;

  // The divisions under that contract; those whose principal teacher is that imported teacher.
  void NumerosDivisionsDeContrat(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosDivisionsDeProfPrincipal(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
};

}  // namespace qv
