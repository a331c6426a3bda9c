/*
 * Reads a company's record and gives the name, civility and address record of its person in
 * charge. LireIndividu does the lookup and GetNumeroCoordonnees reuses it, while
 * GetNomResponsableSelonMode works on a record the caller already holds. The three factories at
 * the end build this object and the two table holders for the school base.
 */
#include "school/tables/people/RequetesVisu_Entreprise.h"

#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/people/TableDor_SiegeSocial.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/RequetesVisu_Civilite.h"
#include "school/tables/lists/Requetes_Coordonnees.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"

namespace qv {

String TRequetesVisuEntreprise::GetNomResponsableSelonMode(const TypeEntreprise& AEntreprise,
                                                           TypeModeNomEtPrenom AMode) const {
  // Without the civilities' object the name is still formatted, with an empty civility.
  const String Civilite = FCivilites ? FCivilites->GetLibelleCivilite(AEntreprise.NumeroCiviliteResponsable) : String();
  return FormaterNomEtPrenom(Civilite, AEntreprise.NomResponsable, AEntreprise.PrenomResponsable, AMode);
}

Cardinal TRequetesVisuEntreprise::GetNumeroCoordonnees(Cardinal ANumeroEntreprise) const {
  TypeIndividuVisu I;
  return LireIndividu(ANumeroEntreprise, I) ? I.NumeroCoordonnees : 0;
}

bool TRequetesVisuEntreprise::LireIndividu(Cardinal ANumero, TypeIndividuVisu& AIndividu) const {
  TypeEntreprise E{};
  // The null table and the number 0 are ruled out before the table is queried; on false, AIndividu
  // keeps what it held.
  if (!FEntreprises || ANumero == 0 || !FEntreprises->LireSiExiste(ANumero, E)) return false;
  // The values follow the field order of TypeIndividuVisu: civility, surname, first name, address
  // record.
  AIndividu = {E.NumeroCiviliteResponsable, E.NomResponsable, E.PrenomResponsable, E.NumeroCoordonnees};
  return true;
}

// The school base's texts of companies and its holders of trades and head offices.
template <>
TRequetesVisuEntreprise* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuEntreprise>() {
  // The unique_ptr is handed over to EnregistrerRequetes; the caller gets a plain pointer and must
  // not delete it.
  return EnregistrerRequetes(std::make_unique<TRequetesVisuEntreprise>(
      Table<TXiEntreprise>(), Requetes<TRequetesVisuCivilite>(), Requetes<TRequetesVisuCoordonnees>()));
}
template <>
TRequetesVisuMetier* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuMetier>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuMetier>(Table<TXiMetier>()));
}
template <>
TRequetesVisuSiegeSocial* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuSiegeSocial>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuSiegeSocial>(
      Table<TXiSiegeSocial>(), Requetes<TRequetesVisuCoordonnees>(), Table<TXiCompagnieAssurance>()));
}

}  // namespace qv
