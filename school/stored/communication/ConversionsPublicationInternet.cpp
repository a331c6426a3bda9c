/*
 * Translates the author and the public of a published item between stored idents and table
 * numbers, in both directions. The genre is first checked against what the kind of publication
 * accepts, then the base's genre map gives its table, and the shared reference converters do the
 * lookup. Reading and writing use the same filters, so both directions accept the same genres. A
 * refused author records an error, whereas a refused public quietly gives 0.
 */
#include "school/stored/communication/ConversionsPublicationInternet.h"

#include "school/tables/core/BaseXiVlt.h"

namespace qv {

namespace {

bool IndividuAccepte(TypePublicationInternet APublication, TypeGenreIndividu AGenre) {
  return AGenre == tGI_Personnel || AGenre == tGI_Professeur ||
         (APublication == TypePublicationInternet::Evenement && AGenre == tGI_Inspecteur);
}

bool PublicAccepte(TypePublicationInternet APublication, TypeGenreInternetPublic AGenre) {
  // This bound must come first: the tests below refuse by exclusion or accept everything, and
  // would let a value above InternetPublic_Personnel through.
  if (AGenre > InternetPublic_Personnel) return false;
  if (APublication == TypePublicationInternet::Actualite) return true;
  return AGenre != InternetPublic_Parent && AGenre != InternetPublic_Eleve && AGenre != InternetPublic_MaitreDeStage;
}

template <EnumerationDeclaree E>
TXiClientServeur_* TableDuGenre(TNetXiDor& ATable, E AGenre) {
  // One template serves the authors' and the publics' enumerations, the type of AGenre choosing
  // the map. A base of another class gives a null table, which is passed on to the converters.
  auto* Base = dynamic_cast<TBaseXiDor*>(ATable.GetBaseXi());
  return Base ? Base->TableDuGenre(AGenre) : nullptr;
}

}  // namespace

namespace {

// The author's ident into his number (ALecture) or back, "Individu inexistant" recorded in the
// direction's own way for a genre the publication does not accept.
Cardinal TraduireIndividu(TNetXiDor& ATable, TypePublicationInternet APublication, TypeGenreIndividu AGenre,
                          Cardinal AValeur, TRef<IErreur>& AErreur, bool ALecture) {
  // The administration leaves before the acceptance test, which would refuse it and record an
  // error.
  if (AGenre == tGI_Administratif) return 0;
  if (!IndividuAccepte(APublication, AGenre)) {
    if (ALecture) ATable.AjouterErreurDeserialisation(AErreur, Texte(SIndividuInexistant));
    else ATable.AjouterErreurSerialisation(AErreur, Texte(SIndividuInexistant));
    return 0;
  }
  TXiClientServeur_* Table = TableDuGenre(ATable, AGenre);
  // The third argument makes the reference required, in reading and in writing alike.
  return ALecture ? IdentVersNumero(Table, AValeur, true, 0, false, AErreur, &ATable)
                  : NumeroVersIdent(Table, AValeur, true, 0, false, AErreur, &ATable);
}

}  // namespace

Cardinal IdentIndividuInternetVersNumero(TNetXiDor& ATable, TypePublicationInternet APublication,
                                         TypeGenreIndividu AGenre, Cardinal AIdent, TRef<IErreur>& AErreur) {
  return TraduireIndividu(ATable, APublication, AGenre, AIdent, AErreur, true);
}

Cardinal NumeroIndividuInternetVersIdent(TNetXiDor& ATable, TypePublicationInternet APublication,
                                         TypeGenreIndividu AGenre, Cardinal ANumero, TRef<IErreur>& AErreur) {
  return TraduireIndividu(ATable, APublication, AGenre, ANumero, AErreur, false);
}

Cardinal IdentPublicInternetVersNumero(TNetXiDor& ATable, TypePublicationInternet APublication,
                                       TypeGenreInternetPublic AGenre, Cardinal AIdent, TRef<IErreur>& AErreur) {
  if (!PublicAccepte(APublication, AGenre)) return 0;
  return IdentVersNumero(TableDuGenre(ATable, AGenre), AIdent, true, 0, false, AErreur, &ATable);
}

Cardinal NumeroPublicInternetVersIdent(TNetXiDor& ATable, TypePublicationInternet APublication,
                                       TypeGenreInternetPublic AGenre, Cardinal ANumero, TRef<IErreur>& AErreur) {
  if (!PublicAccepte(APublication, AGenre)) return 0;
  return NumeroVersIdent(TableDuGenre(ATable, AGenre), ANumero, true, 0, false, AErreur, &ATable);
}

Cardinal IdentPublicInternetVltAvant12(TNetXiDor& ATable, TypeGenreInternetPublic AGenre, Cardinal AIdent) {
  // The other genres keep their ident untouched; only these two were stored in a coding that needs
  // a translator.
  if (AGenre != InternetPublic_Inspecteur && AGenre != InternetPublic_Personnel) return AIdent;
  const TDictionnaireConvertisseurs* Convertisseurs = ATable.GetConvertisseurs();
  // Without the dictionary the result is 0 rather than the raw ident, which belongs to the older
  // coding and could designate another person.
  if (!Convertisseurs) return 0;
  return Convertisseurs->Translater(
      AGenre == InternetPublic_Inspecteur ? CNomConvertisseurAgentInspecteur : CNomConvertisseurAgentPersonnel, AIdent);
}

}  // namespace qv
