/*
 * Finds establishments by national number or lists them by name, address, kind or zone, each
 * through its own index. FiltreIndexRNE and ChercherParRNE go together: the first lets empty
 * numbers repeat, the second refuses to search for one.
 */
#include "school/tables/people/TableDor_Etablissement.h"

#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_GenreEtablissement.h"
#include "school/tables/lists/TableDor_Zone.h"

namespace qv {

Cardinal TXiEtablissement::ChercherParRNE(const String& ARNE) const {
  // An empty number designates no single establishment, so it is answered before the index is
  // consulted.
  if (ARNE.empty()) return 0;
  TypeEtablissement LCle{};
  LCle.NumeroRNE = ARNE;
  return NumeroDeCleFiltree(FIndexRNE, LCle);
}

TypeModeIndexation TXiEtablissement::FiltreIndexRNE(const TypeEtablissement& AEnregistrement) const {
  // Establishments without a number stay in the index as non-unique entries, whereas TXiEleve
  // leaves students without a national number unindexed.
  return AEnregistrement.NumeroRNE.empty() ? modeNonUnique : modeUnique;
}

void TXiEtablissement::NumerosEtablissementsDeNom(const String& ANom, TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexNom, &TypeEtablissement::Nom, ANom);
}

void TXiEtablissement::NumerosEtablissementsDeCoordonnees(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexCoordonnees, &TypeEtablissement::NumeroCoordonnees, ANumero);
}

void TXiEtablissement::NumerosEtablissementsDeGenre(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexGenre, &TypeEtablissement::NumeroGenreEtablissement, ANumero);
}

void TXiEtablissement::NumerosEtablissementsDeZone(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexZone, &TypeEtablissement::NumeroZone, ANumero);
}

}  // namespace qv
