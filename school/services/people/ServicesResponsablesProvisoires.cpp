/*
 * Creates, changes and deletes guardian records, along with the login and address records they
 * refer to by number. Both creations fill a model record and end in CreerAvecAuthentifiants, which
 * makes the dependent records first because the guardian's record stores their numbers.
 * Single-field changes of the guardian pass through ModifierChamp, and the array operations hand
 * over a lambda that applies a one-record change to each number. Creation, login assignment and
 * deletion group their writes with DansTransaction, since each touches several tables.
 */
#include "school/services/people/ServicesResponsablesProvisoires.h"

#include "core/ordres/OrdreInvocationService.h"

#include "school/tables/contacts/TableDor_Profession.h"
#include "school/tables/contacts/TableDor_Situation.h"

#include "school/tables/core/TableDor_Civilite.h"

#include "school/services/people/I_ServiceAuthentifiant.h"
#include "school/services/people/I_ServiceCoordonnees.h"
#include "school/services/people/ServiceCoordonnees.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/followup/ServicesRencontresProvisoires.h"
#include "school/tables/assessment/TableDor_RelationRencontreResponsable.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/contacts/TableDor_RelationEleveResponsable.h"
#include "school/tables/contacts/TableDor_Responsable.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceResponsableProvisoire, TServicesBaseTransactionnel)

QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServiceResponsable, GetServiceResponsable)

namespace {

// The guardian's field of each login kind (none for the teacher edition's).
Cardinal* ChampAuthentifiant(TypeResponsable& R, TypeGenreAuthentifiant AGenre) {
  // A kind without a field here raises ERangeError instead of giving a null pointer, so the caller
  // can dereference the result directly.
  switch (AGenre) {
    case GAut_Dorvan: return &R.NumeroAuthentifiant;
    case GAut_ENT: return &R.NumeroAuthentifiantENT;
    case GAut_CAS: return &R.NumeroAuthentifiantCAS;
    default: throw ERangeError(u"TypeGenreAuthentifiant");
  }
}

// A new login record of AGenre made from the guardian's names (unique among the guardians' of
// that kind), its password from the cryptographic source.
Cardinal NouvelAuthentifiant(TXiAuthentifiant& ALogins, const TypeResponsable& R, TypeGenreAuthentifiant AGenre) {
  // AGenre and GConnex_Resp go both to the initialisation and to the login generation. The two
  // calls must agree, or the login would be made for another population than the one the record is
  // initialised for.
  TypeAuthentifiant A;
  ALogins.InitialiserAuthentifiant(AGenre, GConnex_Resp, A);
  // The login is built from Nom and Prenoms, so both must be set in R before this function is
  // called.
  A.Login = GenererLoginSelonGenre(ALogins, R.Nom, R.Prenoms, AGenre, GConnex_Resp);
  A.MotDePasse = GenererMotDePasseSelonGenre(AGenre);
  return ALogins.Creer(A);
}

}  // namespace

// FTable is fetched once from the base and kept as a plain pointer: the service uses the table but
// does not own it, and the base must outlive the service.
TServiceResponsableProvisoire::TServiceResponsableProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                             TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiResponsable>(ABase)) {
  Recenser<IServiceResponsable>(cMasqueServiceServeurSeul);
}

// AModele is changed in place: it receives the numbers of the records made for it, then is written
// itself. Its CAS number is left as the caller initialised it, since that login comes on request
// through AffecterAuthentifiantInitialDeGenre.
Cardinal TServiceResponsableProvisoire::CreerAvecAuthentifiants(TypeResponsable& AModele,
                                                                const TypeCoordonnees* ACoordonnees) {
  Cardinal N = 0;
  DansTransaction(this, [&] {
    TXiAuthentifiant& Logins = *TableDeBase<TXiAuthentifiant>(BaseXi());
    // A null ACoordonnees means that no address record is made, and NumeroCoordonnees then keeps
    // its initial value.
    if (ACoordonnees) {
      // The service is given a local copy, so the caller's const record stays untouched; the
      // number of the new address comes back directly in AModele.
      TypeCoordonnees C = *ACoordonnees;
      ServiceRecense<IServiceCoordonnees>(ListeProxies())->CreerSurModele(C, AModele.NumeroCoordonnees);
    }
    AModele.NumeroAuthentifiant = NouvelAuthentifiant(Logins, AModele, GAut_Dorvan);
    AModele.NumeroAuthentifiantENT = NouvelAuthentifiant(Logins, AModele, GAut_ENT);
    // Written last, once the address and login numbers are in AModele. Written earlier, the
    // guardian would be stored without them and would need a second write.
    N = FTable->Creer(AModele);
  });
  return N;
}

// An empty AAdresse1 leads to a guardian without an address record: the prepared C is then dropped
// and nullptr is passed. With a text, C holds the table's initial content plus that first address
// line.
void TServiceResponsableProvisoire::Creer(const String& ANom, const String& APrenoms, const String& AAdresse1,
                                          Cardinal ANumeroCivilite, Cardinal& ANumeroCree) {
  TypeResponsable R;
  // Must come before the assignments: it gives the fields not set below their initial values, and
  // run later it would overwrite the names.
  FTable->InitialiserContenu(R);
  R.Nom = ANom;
  R.Prenoms = APrenoms;
  R.NumeroCivilite = ANumeroCivilite;
  TypeCoordonnees C;
  TableDeBase<TXiCoordonnees>(BaseXi())->InitialiserContenu(C);
  C.Adresse1 = AAdresse1;
  ANumeroCree = CreerAvecAuthentifiants(R, AAdresse1.empty() ? nullptr : &C);
}

// Differs from Creer in that the address is passed on unconditionally, so an address record is
// made even when the content of ACoordonnees is blank. The logins are generated in the same way,
// from the names set here.
void TServiceResponsableProvisoire::CreerAvecInfosCompletAuthDefaut(
    const String& ANom, const String& APrenoms, Cardinal ANumeroSituation, Cardinal ANumeroCivilite,
    Cardinal ANumeroProfession, Cardinal AIdPrv, Boolean AEstDelegue, Boolean ADestinataireInfosGenerales,
    Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre, Cardinal ANbEnfantsEtablissement,
    const TypeCoordonnees& ACoordonnees, Cardinal& ANumeroCree) {
  TypeResponsable R;
  FTable->InitialiserContenu(R);
  R.Nom = ANom;
  R.Prenoms = APrenoms;
  R.NumeroSituation = ANumeroSituation;
  R.NumeroCivilite = ANumeroCivilite;
  R.NumeroProfession = ANumeroProfession;
  R.IdPrv = AIdPrv;
  R.EstDelegue = AEstDelegue;
  R.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  R.NbEnfantsACharge = ANbEnfantsACharge;
  R.NbEnfantsSecondDegre = ANbEnfantsSecondDegre;
  R.NbEnfantsEtablissement = ANbEnfantsEtablissement;
  ANumeroCree = CreerAvecAuthentifiants(R, &ACoordonnees);
}

void TServiceResponsableProvisoire::AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroResponsable,
                                                                         TypeGenreAuthentifiant AGenre) {
  // Checked before the transaction opens, so that a guardian who may not be changed is refused
  // before a login record is created for him.
  VerifierArticleModifiable(FTable, ANumeroResponsable);
  DansTransaction(this, [&] {
    TypeResponsable R;
    // The whole record is read, has one login number replaced and is written back, so the other
    // fields must come from this fresh read. A kind with no guardian field raises from
    // ChampAuthentifiant before Modifier is reached.
    FTable->LireArticleExistant(ANumeroResponsable, R);
    *ChampAuthentifiant(R, AGenre) = NouvelAuthentifiant(*TableDeBase<TXiAuthentifiant>(BaseXi()), R, AGenre);
    FTable->Modifier(ANumeroResponsable, R);
  });
}

void TServiceResponsableProvisoire::ModifierNumeroCoordonnees(Cardinal ANumeroResponsable, Cardinal ANumeroCoordonnees,
                                                              Boolean AAvecSuppression) {
  ModifierCoordonneesPersonne(this, FTable, ANumeroResponsable, ANumeroCoordonnees, AAvecSuppression);
}

// The template is defined here and not in the header because its uses are in this file; a call
// from another source file would not link without the definition in view.
template <class TChanger>
void TServiceResponsableProvisoire::ModifierChamp(Cardinal ANumero, TChanger&& AChanger) {
  ModifierArticleVerifie(FTable, ANumero, AChanger);
}

// Changes the stored name alone: the logins generated from the former name are not made again by
// this change.
void TServiceResponsableProvisoire::ModifierNom(Cardinal N, const String& V) {
  ModifierChamp(N, [&](TypeResponsable& R) { R.Nom = V; });
}
void TServiceResponsableProvisoire::ModifierPrenoms(Cardinal N, const String& V) {
  ModifierChamp(N, [&](TypeResponsable& R) { R.Prenoms = V; });
}
void TServiceResponsableProvisoire::ModifierIdPrv(Cardinal N, Cardinal V) {
  ModifierChamp(N, [&](TypeResponsable& R) { R.IdPrv = V; });
}
void TServiceResponsableProvisoire::ModifierNbEnfantsACharge(Cardinal N, Cardinal V) {
  ModifierChamp(N, [&](TypeResponsable& R) { R.NbEnfantsACharge = V; });
}
void TServiceResponsableProvisoire::ModifierNbEnfantsSecondDegre(Cardinal N, Cardinal V) {
  ModifierChamp(N, [&](TypeResponsable& R) { R.NbEnfantsSecondDegre = V; });
}
void TServiceResponsableProvisoire::ModifierNbEnfantsEtablissement(Cardinal N, Cardinal V) {
  ModifierChamp(N, [&](TypeResponsable& R) { R.NbEnfantsEtablissement = V; });
}
void TServiceResponsableProvisoire::ModifierDestinataireInfosGenerales(Cardinal N, Boolean V) {
  ModifierChamp(N, [&](TypeResponsable& R) { R.DestinataireInfosGenerales = V; });
}

// The permission is kept in the address record, not in the guardian's, so the guardian is read
// just to find NumeroCoordonnees. The method therefore needs a guardian who has an address record,
// and it leaves his own record unwritten.
void TServiceResponsableProvisoire::ModifierAutorisationCourrierPapier(Cardinal ANumeroResponsable, Boolean AValeur) {
  TypeResponsable R;
  FTable->LireArticleExistant(ANumeroResponsable, R);
  TXiCoordonnees& Adresses = *TableDeBase<TXiCoordonnees>(BaseXi());
  TypeCoordonnees C;
  // The full address is read first because Modifier takes a whole record: the other address fields
  // go back with the values just read.
  Adresses.LireArticleExistant(R.NumeroCoordonnees, C);
  C.CourrierPapierAutorise = AValeur;
  Adresses.Modifier(R.NumeroCoordonnees, C);
}

// The login text is in the login record, so the change goes to the authentication service under
// the guardian's ENT number. ALogin is handed over as the hexadecimal text that
// ModifierLoginEnHexa works on.
void TServiceResponsableProvisoire::ModifierLoginENT(Cardinal ANumeroResponsable, const String& ALogin) {
  TypeResponsable R;
  FTable->LireArticleExistant(ANumeroResponsable, R);
  ServiceRecense<IServiceAuthentifiant>(ListeProxies())->ModifierLoginEnHexa(R.NumeroAuthentifiantENT, ALogin);
}

// The order matters: the check comes first, then the meetings lose their links to the guardian,
// then he is deleted, and last the logins and address he referred to. Deleting those earlier would
// leave his record pointing at missing ones.
void TServiceResponsableProvisoire::Supprimer(Cardinal ANumeroResponsable) {
  VerifierArticleSupprimable(FTable, ANumeroResponsable);
  DansTransaction(this, [&] {
    TypeResponsable R;
    // Read before the deletion, because the login and address numbers are still needed once the
    // guardian's record is gone.
    FTable->LireArticleExistant(ANumeroResponsable, R);
    auto* Rencontres = TableDeBase<TXiRelationRencontreResponsable>(BaseXi());
    // The helper gets the guardian's links and two lookups: from a link to its meeting, and from a
    // meeting to its links. With them it can tell a meeting he attends alone from one with other
    // guardians; a meeting with two links keeps the other one.
    RetirerResponsableDesRencontres(
        ListeProxies(), Rencontres->GetListeRelationsDeResponsable(ANumeroResponsable),
        [&](Cardinal ALien) { return Rencontres->Lire(ALien).NumeroRencontre; },
        [&](Cardinal ARencontre) { return Rencontres->GetListeRelationsDeRencontre(ARencontre); });
    FTable->Supprimer(ANumeroResponsable);
    const TRef<IServiceAuthentifiant> Logins = ServiceRecense<IServiceAuthentifiant>(ListeProxies());
    // Zero stands for no login of that kind. With numbers 12, 13 and 0, for example, two records
    // are deleted and the CAS one is skipped.
    for (Cardinal A : {R.NumeroAuthentifiant, R.NumeroAuthentifiantENT, R.NumeroAuthentifiantCAS})
      if (A != 0) Logins->Supprimer(A);
    if (R.NumeroCoordonnees != 0) ServiceRecense<IServiceCoordonnees>(ListeProxies())->Supprimer(R.NumeroCoordonnees);
  });
}

TRef<IResultat> TServiceResponsableProvisoire::ModifierDestinataireInfosGeneralesTableau(
    const TCardinalDynArray& ATableauArticles, Boolean AValeur, TypeOptionOperationTableau AOption) {
  // The work on one number is the single-record method, so an array change follows the same path
  // as a change made guardian by guardian.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauArticles, AOption,
                          [&](Cardinal N) { ModifierDestinataireInfosGenerales(N, AValeur); });
}

TRef<IResultat> TServiceResponsableProvisoire::ModifierAutorisationCourrierPapierTableau(
    const TCardinalDynArray& ATableauArticles, Boolean AValeur, TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauArticles, AOption,
                          [&](Cardinal N) { ModifierAutorisationCourrierPapier(N, AValeur); });
}

TRef<IResultat> TServiceResponsableProvisoire::ModifierCiviliteTableau(const TCardinalDynArray& ATableauArticles,
                                                                       Cardinal ANumeroCivilite,
                                                                       TypeOptionOperationTableau AOption) {
  // The reference is checked once, ahead of the array operation, so an unknown number is refused
  // before the first guardian is changed and not once per record.
  VerifierReference<TXiCivilite>(BaseXi(), ANumeroCivilite);
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauArticles, AOption, [&](Cardinal N) {
    ModifierChamp(N, [&](TypeResponsable& R) { R.NumeroCivilite = ANumeroCivilite; });
  });
}

TRef<IResultat> TServiceResponsableProvisoire::ModifierProfessionTableau(const TCardinalDynArray& ATableauArticles,
                                                                         Cardinal ANumeroProfession,
                                                                         TypeOptionOperationTableau AOption) {
  VerifierReference<TXiProfession>(BaseXi(), ANumeroProfession);
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauArticles, AOption, [&](Cardinal N) {
    // ANumeroProfession is captured by reference, which holds because OperationTableau gives its
    // result back within this call.
    ModifierChamp(N, [&](TypeResponsable& R) { R.NumeroProfession = ANumeroProfession; });
  });
}

TRef<IResultat> TServiceResponsableProvisoire::ModifierSituationTableau(const TCardinalDynArray& ATableauArticles,
                                                                        Cardinal ANumeroSituation,
                                                                        TypeOptionOperationTableau AOption) {
  VerifierReference<TXiSituation>(BaseXi(), ANumeroSituation);
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauArticles, AOption, [&](Cardinal N) {
    ModifierChamp(N, [&](TypeResponsable& R) { R.NumeroSituation = ANumeroSituation; });
  });
}

TRef<IResultat> TServiceResponsableProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                TypeOptionOperationTableau AOption) {
  // Passing through Supprimer makes the meetings, logins and address of each guardian follow him
  // exactly as in a single deletion.
  return SupprimerTableauArticles(this, FTable, ATableauArticles, AOption, [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceResponsableProvisoire)

}  // namespace qv
