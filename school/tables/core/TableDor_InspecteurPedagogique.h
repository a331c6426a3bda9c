// The school's pedagogical supervisors: people who may log in (three login records) and have an
// address.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "tables/Xi.h"

namespace qv {

class TXiAuthentifiant;
class TXiCivilite;

#define QV_CHAMPS_TypeInspecteurPedagogique(C) \
  C(Cardinal, Ident)                           \
  C(Cardinal, NumeroCivilite)                  \
  C(String, Nom)                               \
  C(String, Prenom)                            \
  C(Cardinal, NumeroAuthentifiant)             \
  C(Cardinal, NumeroAuthentifiantENT)          \
  C(Cardinal, NumeroAuthentifiantCAS)          \
  C(Cardinal, NumeroCoordonnees)               \
  C(Boolean, EstExtrait)
QV_ENREGISTREMENT(TypeInspecteurPedagogique)

class TXiInspecteurPedagogique_Base : public TXiClientServeur<TypeInspecteurPedagogique> {
  QV_CLASSE(TXiInspecteurPedagogique_Base)
 public:
  TXiInspecteurPedagogique_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                TXiCoordonnees* ACoordonnees);

  // NumeroAuthentifiant and NumeroAuthentifiantENT towards the login records, 0 refused;
  // NumeroAuthentifiantCAS, NumeroCivilite and NumeroCoordonnees towards their tables, 0 allowed.
  void DeclarerReferences() override;

  // Exact lookup on (Nom, Prenom); 0 when none.
  Cardinal ChercherParNomPrenom(const String& ANom, const String& APrenom) const;
  // The supervisor's address record; the addresses table's new record when the supervisor or
  // the record does not exist.
  void LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const;
  Cardinal VilleDInspecteur(Cardinal ANumero) const;
  Boolean SMSAutoriseInspecteur(Cardinal ANumero) const;
  Boolean EmailAutoriseInspecteur(Cardinal ANumero) const;
  Boolean CourrierPapierAutoriseInspecteur(Cardinal ANumero) const;

  // 1 unique (Nom, Prenom); 2 non-unique (!EstExtrait, Nom, Prenom), the extracted ones first;
  // then one non-unique index per reference.
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexNomPrenom;
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexExtraitNomPrenom;
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexAuthentifiant;
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexAuthentifiantCAS;
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexAuthentifiantENT;
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexCivilite;
  TIndexComparaison<TypeInspecteurPedagogique>* FIndexCoordonnees;

 protected:
  TXiAuthentifiant* FAuthentifiants;
  TXiCivilite* FCivilites;
  TXiCoordonnees* FCoordonnees;
};

class TXiInspecteurPedagogique : public TXiInspecteurPedagogique_Base {
  QV_CLASSE(TXiInspecteurPedagogique)
 public:
  using TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base;

  // Zeroed, extracted.
  void InitialiserContenu(TypeInspecteurPedagogique& AEnregistrement) override;

  // Without ASansAccents the exact lookup; with it, the first supervisor at both names reduced
  // to ASCII, when both its trimmed names equal the trimmed given ones ignoring case and
  // accents; else 0.
  Cardinal ChercherParNomPrenomSansAccents(StringView ANom, StringView APrenom, bool ASansAccents) const;

  // The supervisors whose field equals ANumero, in index order.
  void NumerosInspecteursDAuthentifiant(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosInspecteursDAuthentifiantCAS(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosInspecteursDAuthentifiantENT(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosInspecteursDeCivilite(Cardinal ANumero, TCardinalDynArray& ANumeros) const;

  // The supervisors whose address is in the town, in number order, and their count.
  void NumerosInspecteursDeVille(Cardinal AVille, TCardinalDynArray& ANumeros) const;
  virtual Cardinal NombreInspecteursDeVille(Cardinal AVille) const;
};

}  // namespace qv
