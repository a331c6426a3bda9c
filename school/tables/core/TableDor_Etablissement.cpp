/*
 * Creates the five indexes of the establishments and answers the searches made through them. The
 * constructor keeps the three referenced tables, which DeclarerReferences later ties to their
 * fields. Searches by name, contact details, kind or zone share ListeNumerosDeChamp, while the RNE
 * goes through a filtered index.
 */
#include "school/tables/core/TableDor_Etablissement.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_GenreEtablissement.h"
#include "school/tables/core/TableDor_Zone.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiEtablissement_Base, TXiClientServeur<TypeEtablissement>)
QV_DEFINIR_CLASSE(TXiEtablissement, TXiEtablissement_Base)

TXiEtablissement_Base::TXiEtablissement_Base(TXiCoordonnees* ACoordonnees, TXiGenreEtablissement* AGenres,
                                             TXiZone* AZones)
    : FCoordonnees(ACoordonnees), FGenres(AGenres), FZones(AZones) {
  // The filter is pure virtual in this class, so it can only run once the TXiEtablissement part is
  // built.
  FIndexRNE = CreerIndexFiltre({u"NumeroRNE"}, &TXiEtablissement_Base::FiltreIndexRNE);
  FIndexNom = CreerIndex(false, {u"Nom"});
  FIndexCoordonnees = CreerIndex(false, {u"NumeroCoordonnees"});
  FIndexGenre = CreerIndex(false, {u"NumeroGenreEtablissement"});
  FIndexZone = CreerIndex(false, {u"NumeroZone"});
}

void TXiEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeEtablissement>::DeclarerReferences();
  DeclarerReferencement(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReferencement(u"NumeroGenreEtablissement", FGenres, true);
  DeclarerReferencement(u"NumeroZone", FZones, true);
}

Cardinal TXiEtablissement_Base::ChercherParRNE(const String& ARNE) const {
  // Several establishments can share the empty key, so no single number could answer for it.
  if (ARNE.empty()) return 0;
  TypeEtablissement LCle{};
  // The RNE is the index's only key field; the rest of the key stays zeroed.
  LCle.NumeroRNE = ARNE;
  return NumeroDeCleFiltree(FIndexRNE, LCle);
}

TypeModeIndexation TXiEtablissement::FiltreIndexRNE(const TypeEtablissement& AEnregistrement) const {
  return AEnregistrement.NumeroRNE.empty() ? modeNonUnique : modeUnique;
}

void TXiEtablissement::NumerosEtablissementsDeNom(const String& ANom, TCardinalDynArray& ANumeros) const {
  // Replaces whatever the caller's list held. The index and the member must designate the same
  // field, here Nom, and likewise in the three methods below.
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

QV_FABRIQUE_TABLE_VLT(TXiEtablissement)

}  // namespace qv
