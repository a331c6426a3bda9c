// The establishments the base knows: its own, the students' previous schools, the host schools of
// internships. A non-empty national number (RNE) is unique; any number of establishments may have
// none.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "tables/Xi.h"

namespace qv {

class TXiCoordonnees;
class TXiGenreEtablissement;
class TXiZone;

// What an establishment is used for: students' schools, host schools, teachers' other schools.
QV_ENUMERATION(TypeUtilisationEtablissement, UE_Eleve, UE_Accueil, UE_VSprof)
using TypeUtilisationsEtablissement = TEnsemble<TypeUtilisationEtablissement>;
QV_ENUMERATION(TypeStatutEtablissement, SE_Public, SE_Prive)

#define QV_CHAMPS_TypeEtablissement(C)                 \
  C(Cardinal, Ident)                                   \
  C(String, Nom)                                       \
  C(String, Abreviation)                               \
  C(String, Sigle)                                     \
  C(TypeUtilisationsEtablissement, Utilisation)        \
  C(Cardinal, NumeroCoordonnees)                       \
  C(Cardinal, NumeroGenreEtablissement)                \
  C(String, NumeroRNE)                                 \
  C(String, Academie)                                  \
  C(Cardinal, NumeroZone)                              \
  C(TypeStatutEtablissement, Statut)
QV_ENREGISTREMENT(TypeEtablissement)

class TXiEtablissement_Base : public TXiClientServeur<TypeEtablissement> {
  QV_CLASSE(TXiEtablissement_Base)
 public:
  TXiEtablissement_Base(TXiCoordonnees* ACoordonnees, TXiGenreEtablissement* AGenres, TXiZone* AZones);

  // NumeroCoordonnees, NumeroGenreEtablissement and NumeroZone towards their tables, 0 allowed.
  void DeclarerReferences() override;

  // A non-empty RNE is indexed uniquely, the empty one non-uniquely.
  virtual TypeModeIndexation FiltreIndexRNE(const TypeEtablissement& AEnregistrement) const = 0;

  // The establishment of that RNE; 0 for the empty RNE, which several may have.
  Cardinal ChercherParRNE(const String& ARNE) const;

  TIndexComparaison<TypeEtablissement>* FIndexRNE;           // filtered
  TIndexComparaison<TypeEtablissement>* FIndexNom;           // non-unique
  TIndexComparaison<TypeEtablissement>* FIndexCoordonnees;   // non-unique
  TIndexComparaison<TypeEtablissement>* FIndexGenre;         // non-unique
  TIndexComparaison<TypeEtablissement>* FIndexZone;          // non-unique

 protected:
  TXiCoordonnees* FCoordonnees;
  TXiGenreEtablissement* FGenres;
  TXiZone* FZones;
};

class TXiEtablissement : public TXiEtablissement_Base {
  QV_CLASSE(TXiEtablissement)
 public:
  using TXiEtablissement_Base::TXiEtablissement_Base;

  TypeModeIndexation FiltreIndexRNE(const TypeEtablissement& AEnregistrement) const override;

  // The establishments whose field equals the value, in index order.
  void NumerosEtablissementsDeNom(const String& ANom, TCardinalDynArray& ANumeros) const;
  void NumerosEtablissementsDeCoordonnees(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosEtablissementsDeGenre(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
  void NumerosEtablissementsDeZone(Cardinal ANumero, TCardinalDynArray& ANumeros) const;
};

}  // namespace qv
