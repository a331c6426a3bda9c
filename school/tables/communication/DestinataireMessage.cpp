/*
 * Resolves a kind of person and a number into an e-mail address and two consents, by one or two
 * table reads. For a person, the first read gives the number of his addresses' record and the
 * second reads that record; a company's contact is answered from the company's record alone. Where
 * a read fails the search stops with what is known so far, so a known recipient may come back with
 * no address.
 */
#include "school/tables/communication/DestinataireMessage.h"

#include "core/base/Chaines.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tables/BaseXi.h"

namespace qv {

namespace {

// The person's addresses' record number; false when he is not in the table.
template <class TTable>
bool CoordonneesDe(const TBaseXi& ABase, Cardinal ANumero, Cardinal& ACoordonnees) {
  // ACoordonnees is written only on success, so the caller's 0 survives a missing table or person.
  const TTable* T = ABase.ChercherTable<TTable>();
  typename TTable::TEnregistrement E{};
  if (!T || !T->LireArticle(ANumero, E)) return false;
  ACoordonnees = E.NumeroCoordonnees;
  return true;
}

}  // namespace

TDestinataireMessage LireDestinataireMessage(const TBaseXi& ABase, TypeGenreIndividuMessage AGenre, Cardinal ANumero) {
  TDestinataireMessage R;
  if (ANumero == 0) return R;
  if (AGenre == GIM_RespEntreprise) {
    const TXiEntreprise* Entreprises = ABase.ChercherTable<TXiEntreprise>();
    TypeEntreprise E{};
    if (!Entreprises || !Entreprises->LireArticle(ANumero, E)) return R;
    R.Connu = true;
    R.Email = String(Trim(E.EmailResponsable));
    R.EmailAutorise = R.SMSAutorise = true;
    return R;
  }
  // N still 0 after the switch with Connu true means a person without an addresses' record: he is
  // returned as known, with both consents false.
  Cardinal N = 0;
  switch (AGenre) {
    case GIM_Professeur: R.Connu = CoordonneesDe<TXiProfesseur>(ABase, ANumero, N); break;
    case GIM_Responsable: R.Connu = CoordonneesDe<TXiResponsable>(ABase, ANumero, N); break;
    case GIM_Eleve: R.Connu = CoordonneesDe<TXiEleve>(ABase, ANumero, N); break;
    case GIM_Personnel: R.Connu = CoordonneesDe<TXiPersonnel>(ABase, ANumero, N); break;
    case GIM_MaitreDeStage: R.Connu = CoordonneesDe<TXiMaitreDeStage>(ABase, ANumero, N); break;
    case GIM_IPR: R.Connu = CoordonneesDe<TXiInspecteurPedagogique>(ABase, ANumero, N); break;
    default: return R;
  }
  const TXiCoordonnees* Coordonnees = ABase.ChercherTable<TXiCoordonnees>();
  TypeCoordonnees C{};
  if (!R.Connu || N == 0 || !Coordonnees || !Coordonnees->LireArticle(N, C)) return R;
  R.Email = String(Trim(C.Email));
  R.EmailAutorise = C.EmailAutorise;
  R.SMSAutorise = C.SMSAutorise;
  return R;
}

}  // namespace qv
