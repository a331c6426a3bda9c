/*
 * Checks each login record in three steps, added to the inherited ones: how many articles refer to
 * it, whether its values are in range, and whether its connection kind suits its user. Two of the
 * checks keep in a member what Tester found, and their correction reads it back, so a correction
 * is valid only right after the Tester that reported the same record. The kind check passes over
 * logins not used exactly once, which belong to the first check.
 */
#include "verify/tables/VerificateurDor_Authentifiant.h"

#include <utility>

#include "core/base/DateHeure.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

// The change date beyond which a record is faulty: now plus a thousand years.
constexpr double cJoursDateModifMDPMax = 365000.0;

// The record starts zeroed, so no field is indeterminate before the read; the result of
// LireArticle is not passed on.
TypeAuthentifiant LireAuthentifiantVerifie(TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeAuthentifiant A{};
  AXi->LireArticle(ANumero, &A);
  return A;
}

}  // namespace

// The reference count comes first of the three because the last one can conclude only for a login
// with a single user.
void TVerificateurAuthentifiant::AjouterVerificateurs() {
  TVerificateurAuthentifiant_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurUnSeulReferencementDeAuthentifiant>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceAuthentifiant>());
  AjouterVerificationArticle(std::make_unique<TVerificateurTestCoherenceGenreConnexionDeAuthentifiant>());
}

// ---------------------------------------------------------------------------------------------

void TVerificateurUnSeulReferencementDeAuthentifiant::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                             TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Kept in the member because Corriger chooses between deleting and splitting on this count,
  // without counting again.
  FNbreReferencants = XiObj()->NombreReferencements(ANumero);
  if (FNbreReferencants > 1)
    GenerationErreurStandard(u"Article est trop référencé !!! Il faut penser à mettre dans le modiferAuthentifiant des "
                             u"tables référencantes pour empêcher le multireferencement",
                             ANumero, AErreur);
  else if (FNbreReferencants == 0)
    GenerationErreurStandard(u"Article n'est pas référencé !!!", ANumero, AErreur);
}

// Tester reports only a count of 0 or above 1, so the else branch means several users. A login
// with 3 references goes to the duplicator, one with 0 to the service.
void TVerificateurUnSeulReferencementDeAuthentifiant::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FNbreReferencants == 0)
    AppelGarde(&GetServiceAuthentifiant, [&](IServiceAuthentifiant& S) { S.Supprimer(ANumero); });
  else
    FDuplicateur.DupliquerLAuthentifiant(ANumero, GetBaseXiDor(), TMotDePasseCopie::AReinitialiser);
  // Set on both paths: after a deletion the number no longer has a record for further checks to
  // read.
  AOptions.SetArret(true);
}

// ---------------------------------------------------------------------------------------------

void TVerificateurCoherenceAuthentifiant::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeAuthentifiant A = LireAuthentifiantVerifie(XiObj(), ANumero);
  // The kinds are compared as integers since a stored value may lie outside its enumeration. The
  // first values refused are 4, 5 and 3 respectively.
  if (static_cast<Integer>(A.GenreAuthentifiant) >= 4 || static_cast<Integer>(A.GenreConnexion) >= 5 ||
      static_cast<Integer>(A.GenreModifMDP) >= 3 || A.DateModifMDP > Now() + cJoursDateModifMDPMax)
    GenerationErreurStandard(u"Auhtentifiant avec valeurs incohérentes", ANumero, AErreur);
}

void TVerificateurCoherenceAuthentifiant::CorrigerArticle(void* AArticle) {
  auto& A = *static_cast<TypeAuthentifiant*>(AArticle);
  if (static_cast<Integer>(A.GenreModifMDP) > static_cast<Integer>(TMMDP_Utilisateur)) A.GenreModifMDP = TMMDP_Initialisation;
  // Now is read once so that the limit and the replacement date agree. A date 365,001 days ahead
  // becomes the present moment, one 364,999 days ahead is kept.
  const TDateTime Maintenant = Now();
  if (A.DateModifMDP > Maintenant + cJoursDateModifMDPMax) A.DateModifMDP = Maintenant;
}

// ---------------------------------------------------------------------------------------------

void TVerificateurTestCoherenceGenreConnexionDeAuthentifiant::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                     TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Logins = static_cast<const TXiAuthentifiant*>(XiObj());
  // With 0 or several references there is no single person whose table could settle the kind.
  if (Logins->NombreReferencements(ANumero) != 1) return;
  TBaseXiDor* Base = GetBaseXiDor();
  if (!Base) return;
  // Teachers and staff share one kind. A table the base does not have gives a null pointer here,
  // which the loop skips.
  const std::pair<TXiClientServeur_*, TypeGenreConnexion> cTables[] = {
      {Base->ChercherTable<TXiProfesseur>(), GConnex_PersonnelProfs},
      {Base->ChercherTable<TXiPersonnel>(), GConnex_PersonnelProfs},
      {Base->ChercherTable<TXiResponsable>(), GConnex_Resp},
      {Base->ChercherTable<TXiEleve>(), GConnex_Eleves},
      {Base->ChercherTable<TXiMaitreDeStage>(), GConnex_MaitresStages},
      {Base->ChercherTable<TXiInspecteurPedagogique>(), GConnex_Academie},
  };
  for (const auto& [Table, Genre] : cTables) {
    if (!Table || !Logins->EstReferencePar(ANumero, Table)) continue;
    // The expected kind is stored for CorrigerArticle, which receives the record alone and cannot
    // tell which table refers to it.
    if (LireAuthentifiantVerifie(XiObj(), ANumero).GenreConnexion != Genre) {
      FGenreConnexionValid = Genre;
      GenerationErreurStandard(u"Auhtentifiant incorrecte (GenreConnexion)", ANumero, AErreur);
    }
    // The single reference has been found, so the other tables cannot hold one. A login used only
    // from a table outside the list leaves the loop without an error.
    return;
  }
}

// Writes the kind found by the last Tester that reported an error; without such a call the field
// would hold its initial GConnex_PersonnelProfs, whoever the user is.
void TVerificateurTestCoherenceGenreConnexionDeAuthentifiant::CorrigerArticle(void* AArticle) {
  static_cast<TypeAuthentifiant*>(AArticle)->GenreConnexion = FGenreConnexionValid;
}

QV_VERIFICATEUR_TABLE(TVerificateurAuthentifiant, TXiAuthentifiant)

}  // namespace qv
