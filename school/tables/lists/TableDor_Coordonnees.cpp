/*
 * Gives new addresses their defaults, reads an address with a fallback on those defaults, and
 * finds addresses by departement, country or town. The three searches share one helper, which
 * fills a key and asks the index of the same field. The contact parameters and the towns may be
 * absent: the phone prefix then stays as the base class set it, and no departement is deduced from
 * a town.
 */
#include "school/tables/lists/TableDor_Coordonnees.h"

#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {

void TXiCoordonnees::InitialiserContenu(TypeCoordonnees& AEnregistrement) {
  TXiCoordonnees_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.CourrierPapierAutorise = true;
  if (FContact) AEnregistrement.TelephonePortable.Indicatif = FContact->GetIndicatifTelephonique();
}

void LireCoordonneesOuDefaut(TXiCoordonnees* ATable, Cardinal ANumero, TypeCoordonnees& ACoordonnees) {
  if (ATable && ATable->LireArticle(ANumero, ACoordonnees)) return;
  // The caller's record may hold earlier content, so it is cleared first; without a table this
  // zeroed record is the result.
  ACoordonnees = TypeCoordonnees{};
  if (ATable) ATable->InitialiserContenu(ACoordonnees);
}

namespace {

// The numbers of the addresses whose field AChamp equals ANumero, through that field's index.
void NumerosCoordonneesParChamp(const TXiCoordonnees& ATable, TIndexComparaison<TypeCoordonnees>* AIndex,
                                Cardinal TypeCoordonnees::*AChamp, Cardinal ANumero, TCardinalDynArray& ANumeros) {
  // Only AChamp is filled in the key, so AIndex must be the index that compares that same field.
  TypeCoordonnees LCle{};
  LCle.*AChamp = ANumero;
  ANumeros = ATable.ListeNumerosDeCle(AIndex, LCle);
}

}  // namespace

void TXiCoordonnees::NumerosCoordonneesDeDepartement(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  NumerosCoordonneesParChamp(*this, FIndexDepartement, &TypeCoordonnees::NumeroDepartement, ANumero, ANumeros);
}

void TXiCoordonnees::NumerosCoordonneesDePays(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  NumerosCoordonneesParChamp(*this, FIndexPays, &TypeCoordonnees::NumeroPays, ANumero, ANumeros);
}

void TXiCoordonnees::NumerosCoordonneesDeVille(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  NumerosCoordonneesParChamp(*this, FIndexVille, &TypeCoordonnees::NumeroVille, ANumero, ANumeros);
}

Cardinal TXiCoordonnees::DepartementDeCoordonnees(Cardinal ANumero) const {
  TypeCoordonnees LCoordonnees{};
  if (!LireArticle(ANumero, LCoordonnees)) return 0;
  // The address's own departement wins over its town's: with departement 0 and a town whose
  // departement is 12, the result is 12.
  if (LCoordonnees.NumeroDepartement != 0) return LCoordonnees.NumeroDepartement;
  TypeVille LVille{};
  if (LCoordonnees.NumeroVille != 0 && FVilles && FVilles->LireArticle(LCoordonnees.NumeroVille, LVille))
    return LVille.NumeroDepartement;
  return 0;
}

Cardinal TXiCoordonnees::VilleDeCoordonnees(Cardinal ANumero) const {
  TypeCoordonnees LCoordonnees{};
  return LireArticle(ANumero, LCoordonnees) ? LCoordonnees.NumeroVille : 0;
}

}  // namespace qv
