/*
 * Rebuilds two links of older company and tutor records: the company function from an old number,
 * and a separate address from inline fields. Both go through converters held by the base being
 * read, and a missing converter becomes an error of the article. An address is prepared in order:
 * CoordonneesParDefaut, then the caller's fields, then CreerCoordonneesAvantDorvan, which resolves
 * the town and asks the services to create the article.
 */
#include "school/stored/life/ConversionsEntreprises.h"

#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "store/NetXiDor.h"

namespace qv {

QV_RESOURCESTRING(SConvertisseurIntrouvable, u"Elément introuvable : %s")

namespace {

void AjouterConvertisseurIntrouvable(TNetXiDor& ATable, const char16_t* ANom, TRef<IErreur>& AErreur) {
  ATable.AjouterErreurDeserialisation(AErreur, Texte(SConvertisseurIntrouvable, {String(ANom)}));
}

}  // namespace

Cardinal FonctionEntrepriseAvantDorvan(TNetXiDor& ATable, Cardinal AAncienNumero, TRef<IErreur>& AErreur) {
  const TDictionnaireConvertisseurs* Convertisseurs = ATable.GetConvertisseurs();
  if (!Convertisseurs || !Convertisseurs->Get(CNomConvertisseurFonctionVltAvantDorvan)) {
    AjouterConvertisseurIntrouvable(ATable, CNomConvertisseurFonctionVltAvantDorvan, AErreur);
    return 0;
  }
  const Cardinal Ident = Convertisseurs->Translater(CNomConvertisseurFonctionVltAvantDorvan, AAncienNumero);
  // Two steps are needed because the converter yields an ident, while records refer to a function
  // by its number in the table.
  return ATable.IdentVersNumero<TXiFonctionEntreprise>(Ident, false, AErreur);
}

TypeCoordonnees CoordonneesParDefaut(const TNetXiDor& ATable) {
  TypeCoordonnees C{};
  // The braces above have already zeroed the record, so it is well defined even when the base has
  // no address table.
  if (auto* Table = ATable.TableDeBase<TXiCoordonnees>()) Table->InitialiserContenu(C);
  return C;
}

Cardinal CreerCoordonneesAvantDorvan(TNetXiDor& ATable, TypeCoordonnees& ACoordonnees, const String& AVille,
                                     const char16_t* ALieu, TRef<IErreur>& AErreur) {
  // An empty town skips the lookup without an error, and the town and departement numbers stay as
  // the caller set them.
  if (!AVille.empty()) {
    if (auto* Villes = ConvertisseurAvantDorvan<TConvertisseurVilleDepartement>(ATable.GetConvertisseurs(),
                                                                                CNomConvertisseurVilleDepartement))
      Villes->ConvertirDepuisLibelles(ATable.GetBaseXi(), AVille, ACoordonnees.NumeroVille,
                                      ACoordonnees.NumeroDepartement);
    else
      AjouterConvertisseurIntrouvable(ATable, CNomConvertisseurVilleDepartement, AErreur);
  }
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  // Tested after the town, so ACoordonnees may already have its town and departement filled in
  // when 0 is returned.
  if (!Services) return 0;
  try {
    return Services->CreerCoordonnees(ATable.GetBaseXi(), ACoordonnees);
  } catch (const Exception&) {
    // The refusal goes to the journal and not into AErreur: the caller sees it only as an address
    // number of 0.
    JournaliserExceptionIgnoree(ALieu);
    return 0;
  }
}

}  // namespace qv
