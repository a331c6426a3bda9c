/*
 * Creates and changes guardians together with the records they point at: an address, and login
 * records of the Dorvan, ENT and CAS kinds. The guardian holds only their numbers, so address
 * fields go through the address service, logins through FAuthentifiants, and FTable stores the
 * guardian itself. The creations prepare the address, and the logins when given, then end in
 * CreerResponsable, which refuses duplicates and adds missing logins. Steps that must succeed
 * together are grouped with DansTransaction, and such methods call one another inside an open
 * transaction.
 */
#include "school/services/people/ServiceResponsable.h"

#include "core/base/Exception.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/lists/ServiceCoordonnees.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceResponsable, TServicesBaseTransactionnel)

QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServiceResponsable, GetServiceResponsable)

namespace {

// The passwords made for a guardian: at creation and by default, and by an initial record.
constexpr Cardinal CTailleMotDePasseDefaut = 12;
constexpr Cardinal CTailleMotDePasseInitial = 6;

}  // namespace

// FTable must stay declared before FAuthentifiants in the class: members are initialised in
// declaration order, and FAuthentifiants is built from FTable.
TServiceResponsable::TServiceResponsable(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase),
      FTable(TableDeBase<TXiResponsable>(ABase)),
      FAuthentifiants(this, FTable, GConnex_Resp) {
  Recenser<IServiceResponsable>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceResponsable, AListeProxies, ABase);
}

// ---- Records and the duplicate rule -----------------------------------------------------------

String TServiceResponsable::Adresse1De(Cardinal ANumeroCoordonnees) const {
  TypeCoordonnees C;
  auto* Adresses = TableDeBase<TXiCoordonnees>(BaseXi());
  // Number 0 or an address that is not found gives an empty string instead of raising, and the
  // duplicate rule then compares with an empty first line.
  return ANumeroCoordonnees && Adresses->LireSiExiste(ANumeroCoordonnees, C) ? C.Adresse1 : String();
}

// Refuses a second guardian with the same name, first names, civility and first address line. The
// line comes apart from R because it lives in another record and may not be stored yet. ANumero is
// 0 for a creation, where a match is refused; otherwise it is the guardian being changed, who may
// match itself. Changing guardian 12, a lookup giving 12 passes and one giving 30 raises;
// creating, 12 raises too.
void TServiceResponsable::VerifierDoublon(const TypeResponsable& R, const String& AAdresse1, Cardinal ANumero) const {
  const Cardinal Autre = FTable->GetNumeroParNomPrenomsCiviliteAdresse(R.Nom, R.Prenoms, AAdresse1, R.NumeroCivilite, false);
  // A number the lookup gives but the table does not hold counts as no duplicate.
  if (Autre != 0 && FTable->ArticleExiste(Autre) && (ANumero == 0 || Autre != ANumero)) LeverModificationImpossible(FTable);
}

// Builds a login record without storing it; the caller creates it or copies it over an existing
// one. The initial content comes first, then the login made from the guardian's names and a random
// password replace its fields.
TypeAuthentifiant TServiceResponsable::AuthentifiantParDefaut(const TypeResponsable& R,
                                                              TypeGenreAuthentifiant AGenre) const {
  TypeAuthentifiant A;
  FAuthentifiants.Logins()->InitialiserAuthentifiant(AGenre, GConnex_Resp, A);
  A.Login = GenererLoginSelonGenre(*FAuthentifiants.Logins(), R.Nom, R.Prenoms, AGenre, GConnex_Resp);
  A.MotDePasse = GenererMotDePasseAleatoire(CTailleMotDePasseDefaut);
  return A;
}

// Works on R only, so the caller must store R afterwards or the new numbers are lost. Dorvan and
// ENT records are made when their number leads to none; a CAS record is never made, its number is
// just cleared when it leads nowhere. With ENT number 45 found and CAS number 7 not found, R keeps
// 45 and gets 0 for CAS.
void TServiceResponsable::CompleterAuthentifiants(TypeResponsable& R) {
  if (!FAuthentifiants.Existe(R.NumeroAuthentifiant))
    FAuthentifiants.Service()->Creer(AuthentifiantParDefaut(R, GAut_Dorvan), R.NumeroAuthentifiant);
  if (!FAuthentifiants.Existe(R.NumeroAuthentifiantENT))
    FAuthentifiants.Service()->Creer(AuthentifiantParDefaut(R, GAut_ENT), R.NumeroAuthentifiantENT);
  if (!FAuthentifiants.Existe(R.NumeroAuthentifiantCAS)) R.NumeroAuthentifiantCAS = 0;
}

// Both the kind and the guardian connection must match, so that a record of one kind is not stored
// under the number of another.
void TServiceResponsable::VerifierGenreAuthentifiant(const TypeAuthentifiant& A, TypeGenreAuthentifiant AGenre) const {
  if (A.GenreAuthentifiant != AGenre || A.GenreConnexion != GConnex_Resp) LeverModificationImpossible(FTable);
}

// Last step of the creations, to be called inside their transaction with the address number
// already in R. The duplicate check comes first, so a refusal makes no default logins; the logins
// come before the table's creation, which stores their numbers.
void TServiceResponsable::CreerResponsable(TypeResponsable& R, const String& AAdresse1, Cardinal& ANumeroCree) {
  VerifierDoublon(R, AAdresse1, 0);
  CompleterAuthentifiants(R);
  ANumeroCree = FTable->Creer(R);
}

void TServiceResponsable::Creer(const String& ANom, const String& APrenoms, const String& AAdresse1,
                                Cardinal ANumeroCivilite, Cardinal& ANumeroCree) {
  // Set at once, so that a refusal further down leaves 0 and not the caller's earlier value.
  ANumeroCree = 0;
  VerifierReference<TXiCivilite>(BaseXi(), ANumeroCivilite);
  DansTransaction(this, [&] {
    TypeResponsable R;
    FTable->InitialiserContenu(R);
    R.Nom = ANom;
    R.Prenoms = APrenoms;
    R.NumeroCivilite = ANumeroCivilite;
    // CreerResponsable repeats this check, but doing it here stops a duplicate before an address
    // record is made for it.
    VerifierDoublon(R, AAdresse1, 0);
    TypeCoordonnees C;
    TableDeBase<TXiCoordonnees>(BaseXi())->InitialiserContenu(C);
    C.Adresse1 = AAdresse1;
    // Writes the new address's number into R, so it has to run before R is stored.
    ServiceRecense<IServiceCoordonnees>(ListeProxies())->CreerSurModele(C, R.NumeroCoordonnees);
    CreerResponsable(R, AAdresse1, ANumeroCree);
  });
}

namespace {

// The guardian record of a complete creation, from the table's empty record.
TypeResponsable ResponsableComplet(TXiResponsable& ATable, const String& ANom, const String& APrenoms,
                                   Cardinal ANumeroSituation, Cardinal ANumeroCivilite, Cardinal ANumeroProfession,
                                   Cardinal AIdPrv, Boolean AEstDelegue, Boolean ADestinataireInfosGenerales,
                                   Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre,
                                   Cardinal ANbEnfantsEtablissement) {
  // No argument gives the address or login numbers: the callers set them on the returned record.
  TypeResponsable R;
  ATable.InitialiserContenu(R);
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
  return R;
}

}  // namespace

// Creates the guardian with the address and the two login records the caller provides. A duplicate
// is found only in the last step, after those three records are written, so the transaction is
// what takes them back.
void TServiceResponsable::CreerAvecInfosComplet(const String& ANom, const String& APrenoms, Cardinal ANumeroSituation,
                                                Cardinal ANumeroCivilite, Cardinal ANumeroProfession, Cardinal AIdPrv,
                                                Boolean AEstDelegue, Boolean ADestinataireInfosGenerales,
                                                Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre,
                                                Cardinal ANbEnfantsEtablissement, const TypeCoordonnees& ACoordonnees,
                                                const TypeAuthentifiant& AAuthentifiant,
                                                const TypeAuthentifiant& AAuthentifiantENT, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  // Both logins are checked before the transaction opens, so a wrong kind is refused before
  // anything is written.
  VerifierGenreAuthentifiant(AAuthentifiant, GAut_Dorvan);
  VerifierGenreAuthentifiant(AAuthentifiantENT, GAut_ENT);
  DansTransaction(this, [&] {
    TypeResponsable R = ResponsableComplet(*FTable, ANom, APrenoms, ANumeroSituation, ANumeroCivilite, ANumeroProfession,
                                           AIdPrv, AEstDelegue, ADestinataireInfosGenerales, ANbEnfantsACharge,
                                           ANbEnfantsSecondDegre, ANbEnfantsEtablissement);
    TypeCoordonnees C = ACoordonnees;
    ServiceRecense<IServiceCoordonnees>(ListeProxies())->CreerSurModele(C, R.NumeroCoordonnees);
    // With these numbers set to real records, CompleterAuthentifiants finds them and makes no
    // default login in their place.
    FAuthentifiants.Service()->Creer(AAuthentifiant, R.NumeroAuthentifiant);
    FAuthentifiants.Service()->Creer(AAuthentifiantENT, R.NumeroAuthentifiantENT);
    // The first line is read back from the stored address, so the duplicate rule compares what the
    // base really holds.
    CreerResponsable(R, Adresse1De(R.NumeroCoordonnees), ANumeroCree);
  });
}

// Same creation without login records: R carries no login made here, so CompleterAuthentifiants
// makes the default Dorvan and ENT ones inside CreerResponsable.
void TServiceResponsable::CreerAvecInfosCompletAuthDefaut(
    const String& ANom, const String& APrenoms, Cardinal ANumeroSituation, Cardinal ANumeroCivilite,
    Cardinal ANumeroProfession, Cardinal AIdPrv, Boolean AEstDelegue, Boolean ADestinataireInfosGenerales,
    Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre, Cardinal ANbEnfantsEtablissement,
    const TypeCoordonnees& ACoordonnees, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    TypeResponsable R = ResponsableComplet(*FTable, ANom, APrenoms, ANumeroSituation, ANumeroCivilite, ANumeroProfession,
                                           AIdPrv, AEstDelegue, ADestinataireInfosGenerales, ANbEnfantsACharge,
                                           ANbEnfantsSecondDegre, ANbEnfantsEtablissement);
    TypeCoordonnees C = ACoordonnees;
    ServiceRecense<IServiceCoordonnees>(ListeProxies())->CreerSurModele(C, R.NumeroCoordonnees);
    CreerResponsable(R, Adresse1De(R.NumeroCoordonnees), ANumeroCree);
  });
}

// Replaces the guardian's content by the model's, S being the stored record and A the one to
// write. The linked records are settled first and the guardian written last, because the loop may
// put stored login numbers back into A.
void TServiceResponsable::ModifierSurModele(Cardinal ANumeroResponsable, const TypeResponsable& AResponsable) {
  DansTransaction(this, [&] {
    TypeResponsable S;
    FTable->LireArticleExistant(ANumeroResponsable, S);
    TypeResponsable A = AResponsable;
    // Uses the address the model points at, not the stored one, and passes the guardian's own
    // number so that it does not collide with itself.
    VerifierDoublon(A, Adresse1De(A.NumeroCoordonnees), ANumeroResponsable);
    ServiceRecense<IServiceCoordonnees>(ListeProxies())->FaireSurChangement(S.NumeroCoordonnees, A.NumeroCoordonnees, true);
    // Pointers to members let the three login numbers follow one rule.
    for (Cardinal TypeResponsable::*Champ : {&TypeResponsable::NumeroAuthentifiant, &TypeResponsable::NumeroAuthentifiantENT,
                                             &TypeResponsable::NumeroAuthentifiantCAS}) {
      // A model that names no existing login cannot detach the one the guardian has. With 45
      // stored and found, a model number that is not found is replaced by 45, while a model number
      // 60 that is found goes to FaireSurChangement(45, 60).
      if (!FAuthentifiants.Existe(A.*Champ) && FAuthentifiants.Existe(S.*Champ))
        A.*Champ = S.*Champ;
      else
        FAuthentifiants.Service()->FaireSurChangement(S.*Champ, A.*Champ);
    }
    // The identifier is kept from the stored record, whatever the model holds.
    A.Ident = S.Ident;
    FTable->Modifier(ANumeroResponsable, A);
  });
}

// The address number in the model is not used: either branch replaces it, with the stored number
// or with that of a new address.
void TServiceResponsable::ModifierSurModeleAvecCoordonnees(Cardinal ANumeroResponsable, const TypeResponsable& AResponsable,
                                                           const TypeCoordonnees& ACoordonnees) {
  DansTransaction(this, [&] {
    TypeResponsable S;
    FTable->LireArticleExistant(ANumeroResponsable, S);
    TypeResponsable A = AResponsable;
    const TRef<IServiceCoordonnees> Adresses = ServiceRecense<IServiceCoordonnees>(ListeProxies());
    if (S.NumeroCoordonnees && TableDeBase<TXiCoordonnees>(BaseXi())->ArticleExiste(S.NumeroCoordonnees)) {
      // The address is changed before the guardian, because ModifierSurModele reads the first line
      // back for the duplicate rule and must see the new text.
      Adresses->ModifierSurModele(S.NumeroCoordonnees, ACoordonnees);
      A.NumeroCoordonnees = S.NumeroCoordonnees;
    } else {
      TypeCoordonnees C = ACoordonnees;
      // Fills A with the new number, which ModifierSurModele then compares with the stored one and
      // writes.
      Adresses->CreerSurModele(C, A.NumeroCoordonnees);
    }
    // Opens its own transaction inside this one, so the address and the guardian change together.
    ModifierSurModele(ANumeroResponsable, A);
  });
}

// ---- The address, field by field --------------------------------------------------------------

void TServiceResponsable::ModifierAdresse1(Cardinal N, const String& AAdresse1) {
  // The first line is the one address field that counts in the duplicate rule, which is why this
  // setter reads the guardian and checks while the others do not.
  TypeResponsable R;
  FTable->LireArticleExistant(N, R);
  DansTransaction(this, [&] {
    // Compares the stored names with the new line, before the line is written.
    VerifierDoublon(R, AAdresse1, N);
    ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAdresse1, &TypeCoordonnees::Adresse1,
                                 AAdresse1);
  });
}
// Here and in the setters below, the service method and the record field must name the same item.
// The compiler checks only their types: pairing ModifierAdresse2 with the Adresse3 field would
// compile.
void TServiceResponsable::ModifierAdresse2(Cardinal N, const String& V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAdresse2, &TypeCoordonnees::Adresse2, V);
}
void TServiceResponsable::ModifierAdresse3(Cardinal N, const String& V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAdresse3, &TypeCoordonnees::Adresse3, V);
}
void TServiceResponsable::ModifierAdresse4(Cardinal N, const String& V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAdresse4, &TypeCoordonnees::Adresse4, V);
}
void TServiceResponsable::ModifierCodePostal(Cardinal N, const String& V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierCodePostal, &TypeCoordonnees::CodePostal, V);
}
// V is the number of a city, not its name.
void TServiceResponsable::ModifierVille(Cardinal N, Cardinal V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierNumeroVille, &TypeCoordonnees::NumeroVille, V);
}
void TServiceResponsable::ModifierPays(Cardinal N, Cardinal V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierNumeroPays, &TypeCoordonnees::NumeroPays, V);
}
void TServiceResponsable::ModifierTelephoneFixe(Cardinal N, const String& V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierTelephoneFixe,
                               &TypeCoordonnees::TelephoneFixe, V);
}
// The mobile number and its dialling code are two fields of one TypeTelephonePortable, so both
// setters use a helper that changes a single part.
void TServiceResponsable::ModifierTelephonePortable(Cardinal N, const String& V) {
  ModifierPortablePersonne(this, FTable, N, &TypeTelephonePortable::Numero, V);
}
void TServiceResponsable::ModifierIndicatif(Cardinal N, const String& V) {
  ModifierPortablePersonne(this, FTable, N, &TypeTelephonePortable::Indicatif, V);
}
// The office telephone is kept in the address's AutreTelephone field.
void TServiceResponsable::ModifierTelephoneBureau(Cardinal N, const String& V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAutreTelephone,
                               &TypeCoordonnees::AutreTelephone, V);
}
void TServiceResponsable::ModifierAdressePrivee(Cardinal N, Boolean V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAdressePrivee,
                               &TypeCoordonnees::AdressePrivee, V);
}
void TServiceResponsable::ModifierAutorisationEmail(Cardinal N, Boolean V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierEmailAutorise,
                               &TypeCoordonnees::EmailAutorise, V);
}
void TServiceResponsable::ModifierAutorisationSMS(Cardinal N, Boolean V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierSMSAutorise, &TypeCoordonnees::SMSAutorise, V);
}
void TServiceResponsable::ModifierAutorisationCourrierPapier(Cardinal N, Boolean V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierCourrierPapierAutorise,
                               &TypeCoordonnees::CourrierPapierAutorise, V);
}
// The service's email setter takes an extra flag and so does not fit the setter-and-field form
// used above. The same call is given for both cases, and the middle function has nothing to
// prepare because the email is set through the service.
void TServiceResponsable::ModifierEmail(Cardinal N, const String& AEmail, Boolean ACorrDefautEmailAutorise) {
  ModifierAdressePersonneSurDemande(
      this, FTable, N, [&](IServiceCoordonnees& S, Cardinal C) { S.ModifierEmail(C, AEmail, ACorrDefautEmailAutorise); },
      [](TypeCoordonnees&) {},
      [&](IServiceCoordonnees& S, Cardinal C) { S.ModifierEmail(C, AEmail, ACorrDefautEmailAutorise); });
}

void TServiceResponsable::ModifierCoordonnees(Cardinal ANumeroResponsable, Cardinal ANumeroCoordonnees,
                                              Boolean AAvecSuppression) {
  // This changes which address the guardian points at, not the address's content, so it is the
  // guardian that must be modifiable, and that is checked first.
  VerifierArticleModifiable(FTable, ANumeroResponsable);
  ModifierCoordonneesPersonne(this, FTable, ANumeroResponsable, ANumeroCoordonnees, AAvecSuppression);
}

// ---- Login records ----------------------------------------------------------------------------

TRef<IResultat> TServiceResponsable::ModifierLogin(Cardinal ANumeroResponsable, const String& ALogin) {
  // ALogin is the encrypted login in hexadecimal. It is decoded before the transaction opens, and
  // the service receives it encoded again from the decoded value.
  TypeLoginCrypte Login;
  Login.DepuisHexa(ALogin);
  DansTransaction(this, [&] {
    FAuthentifiants.Service()->ModifierLoginEnHexa(FAuthentifiants.Propre(ANumeroResponsable), Login.EnHexa());
  });
  // An empty result: a failure is raised as an exception, not reported through the return value.
  return {};
}

TRef<IResultat> TServiceResponsable::ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableauResponsables,
                                                                   TypeModeCalculLogin AMode,
                                                                   TypeOptionOperationTableau AOption) {
  // Each guardian's names are read as its turn comes, so a missing guardian fails as that element
  // and AOption decides what follows.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauResponsables, AOption, [&](Cardinal N) {
    TypeResponsable R;
    FTable->LireArticleExistant(N, R);
    // The login is generated for the Dorvan kind, the one ModifierLogin writes, and turned into
    // hexadecimal because that is the form ModifierLogin decodes.
    ModifierLogin(N, GenererLoginSelonMode(*FAuthentifiants.Logins(), R.Nom, R.Prenoms, static_cast<Byte>(AMode),
                                           GAut_Dorvan, GConnex_Resp)
                         .EnHexa());
  });
}

TRef<IResultat> TServiceResponsable::ModifierMotDePasse(Cardinal ANumeroResponsable, const String& AMotDePasse,
                                                        Boolean AMasquerMotDePasse) {
  // The password also arrives encrypted in hexadecimal and is decoded before the transaction
  // opens.
  TypeMotDePasseCrypte MotDePasse;
  MotDePasse.DepuisHexa(AMotDePasse);
  DansTransaction(this, [&] {
    // No own record: refused, as a login is (a password set nowhere is no success).
    const Cardinal Propre = FAuthentifiants.Propre(ANumeroResponsable);
    // The password and its masking flag go to the same record in one transaction, so one is not
    // changed without the other.
    FAuthentifiants.Service()->ModifierMotDePasseEnHexa(Propre, MotDePasse.EnHexa());
    FAuthentifiants.Service()->ModifierMasquerMotDePasse(Propre, AMasquerMotDePasse);
  });
  return {};
}

TRef<IResultat> TServiceResponsable::ModifierMotDePasseAleatoireTableau(const TCardinalDynArray& ATableauResponsables,
                                                                        TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauResponsables, AOption, [&](Cardinal N) {
    // A new password is drawn for each guardian, never one shared by the array; false leaves it
    // unmasked.
    ModifierMotDePasse(N, GenererMotDePasseAleatoire(CTailleMotDePasseDefaut).EnHexa(), false);
  });
}

TRef<IResultat> TServiceResponsable::ModifierLoginENT(Cardinal ANumeroResponsable, const String& ALoginENT) {
  TypeLoginCrypte Login;
  Login.DepuisHexa(ALoginENT);
  TypeResponsable R;
  // Read only to refuse a guardian that does not exist; the content is not used.
  FTable->LireArticleExistant(ANumeroResponsable, R);
  FAuthentifiants.ModifierLoginENT(ANumeroResponsable, Login.EnHexa());
  return {};
}

TRef<IResultat> TServiceResponsable::ModifierLoginCAS(Cardinal ANumeroResponsable, const String& ALoginCAS) {
  TypeLoginCrypte Login;
  Login.DepuisHexa(ALoginCAS);
  FAuthentifiants.ModifierLoginCAS(ANumeroResponsable, Login.EnHexa());
  return {};
}

TRef<IResultat> TServiceResponsable::ModifierLoginENTTableau(const TCardinalDynArray& ATableauResponsables,
                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauResponsables, AOption, [&](Cardinal N) {
    // The guardian is not read here: ModifierLoginENT does it, so a missing one fails as that
    // element.
    ModifierLoginENT(N, GenererLoginSelonGenre(*FAuthentifiants.Logins(), String(), String(), GAut_ENT, GConnex_Resp).EnHexa());
  });
}

void TServiceResponsable::AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroResponsable,
                                                              TypeGenreAuthentifiant AGenreAuthentifiant) {
  // An enumeration can carry a number outside its named values, so it is checked before it chooses
  // a field. The test relies on GAut_Dastrel being the highest kind accepted: one added after it
  // would be refused here.
  if (AGenreAuthentifiant > GAut_Dastrel) throw ERangeError(u"TypeGenreAuthentifiant");
  TypeResponsable R;
  // Read before the early return, so a missing guardian is refused for each accepted kind, even
  // the one that changes nothing.
  FTable->LireArticleExistant(ANumeroResponsable, R);
  // The teacher edition's login is no guardian's: nothing is made nor kept.
  if (AGenreAuthentifiant == GAut_Dastrel) return;
  DansTransaction(this, [&] {
    // For CAS the initial state is no login at all, so the number is cleared and no record is
    // made.
    if (AGenreAuthentifiant == GAut_CAS) {
      R.NumeroAuthentifiantCAS = 0;
    } else {
      TypeAuthentifiant A;
      FAuthentifiants.Logins()->InitialiserAuthentifiant(AGenreAuthentifiant, GConnex_Resp, A);
      A.Login = GenererLoginSelonGenre(*FAuthentifiants.Logins(), R.Nom, R.Prenoms, AGenreAuthentifiant, GConnex_Resp);
      // The initial password uses the shorter size, 6 instead of the 12 of AuthentifiantParDefaut.
      A.MotDePasse = GenererMotDePasseAleatoire(CTailleMotDePasseInitial);
      // The service writes the new number straight into the chosen field of R: Dorvan goes to
      // NumeroAuthentifiant, the other kinds that get this far to NumeroAuthentifiantENT. R must
      // be stored afterwards to keep it.
      FAuthentifiants.Service()->Creer(A, AGenreAuthentifiant == GAut_Dorvan ? R.NumeroAuthentifiant
                                                                               : R.NumeroAuthentifiantENT);
    }
    FTable->Modifier(ANumeroResponsable, R);
  });
}

// Puts A behind the login field AChamp designates. If that field already leads to a record, the
// record is changed in place and the guardian is not rewritten; otherwise one is created and the
// guardian rewritten with its number. With 45 found, record 45 takes A's content; with none found,
// a new record 71 is made and 71 stored. Since the second case writes two records, callers open
// the transaction.
void TServiceResponsable::RemplacerAuthentifiant(Cardinal ANumero, Cardinal TypeResponsable::*AChamp,
                                                 const TypeAuthentifiant& A, Boolean AActualiserDate) {
  TypeResponsable R;
  FTable->LireArticleExistant(ANumero, R);
  if (FAuthentifiants.Existe(R.*AChamp)) {
    // The date flag matters only here; a newly created record does not receive it.
    FAuthentifiants.Service()->Modifier(R.*AChamp, A, AActualiserDate);
    return;
  }
  FAuthentifiants.Service()->Creer(A, R.*AChamp);
  FTable->Modifier(ANumero, R);
}

void TServiceResponsable::ModifierAuthentifiant(Cardinal ANumeroResponsable, const TypeAuthentifiant& AAuthentifiant,
                                                Boolean AActualiserDate) {
  // The kind is checked before the transaction, as RemplacerAuthentifiant itself does not look at
  // it.
  VerifierGenreAuthentifiant(AAuthentifiant, GAut_Dorvan);
  DansTransaction(this, [&] {
    RemplacerAuthentifiant(ANumeroResponsable, &TypeResponsable::NumeroAuthentifiant, AAuthentifiant, AActualiserDate);
  });
}

void TServiceResponsable::ModifierAuthentifiantENT(Cardinal ANumeroResponsable, const TypeAuthentifiant& AAuthentifiantENT,
                                                   Boolean AActualiserDate) {
  VerifierGenreAuthentifiant(AAuthentifiantENT, GAut_ENT);
  DansTransaction(this, [&] {
    TypeResponsable R;
    FTable->LireArticleExistant(ANumeroResponsable, R);
    // The credential service's cascade clears the guardian's CAS number.
    if (FAuthentifiants.Existe(R.NumeroAuthentifiantCAS)) FAuthentifiants.Service()->Supprimer(R.NumeroAuthentifiantCAS);
    // RemplacerAuthentifiant reads the guardian again, after the deletion above. Writing back the
    // R read before it would restore the CAS number just cleared.
    RemplacerAuthentifiant(ANumeroResponsable, &TypeResponsable::NumeroAuthentifiantENT, AAuthentifiantENT,
                           AActualiserDate);
  });
}

void TServiceResponsable::ModifierAuthentifiantCAS(Cardinal ANumeroResponsable, const TypeAuthentifiant& AAuthentifiantCAS,
                                                   Boolean AActualiserDate) {
  VerifierGenreAuthentifiant(AAuthentifiantCAS, GAut_CAS);
  TypeAuthentifiant A = AAuthentifiantCAS;
  // Whatever password the caller gives is replaced by the initial one of the CAS kind, hence the
  // copy of the const argument.
  A.MotDePasse = MotDePasseInitialDeGenre(GAut_CAS);
  DansTransaction(this, [&] {
    RemplacerAuthentifiant(ANumeroResponsable, &TypeResponsable::NumeroAuthentifiantCAS, A, AActualiserDate);
  });
}

// The guardian is read first because the default login is made from its names. An existing Dorvan
// record keeps its number and takes the new login and password, with its date updated.
void TServiceResponsable::AffecterAuthentifiantParDefaut(Cardinal ANumeroResponsable) {
  TypeResponsable R;
  FTable->LireArticleExistant(ANumeroResponsable, R);
  DansTransaction(this, [&] { ModifierAuthentifiant(ANumeroResponsable, AuthentifiantParDefaut(R, GAut_Dorvan), true); });
}

// Going through ModifierAuthentifiantENT, this also deletes the guardian's CAS login if there is
// one.
void TServiceResponsable::AffecterAuthentifiantENTParDefaut(Cardinal ANumeroResponsable) {
  TypeResponsable R;
  FTable->LireArticleExistant(ANumeroResponsable, R);
  DansTransaction(this, [&] { ModifierAuthentifiantENT(ANumeroResponsable, AuthentifiantParDefaut(R, GAut_ENT), true); });
}

// The default for CAS is to have no login: the number is cleared and nothing generated, unlike the
// two methods above. One record is written, so no transaction is opened here.
void TServiceResponsable::AffecterAuthentifiantCASParDefaut(Cardinal ANumeroResponsable) {
  VerifierArticleModifiable(FTable, ANumeroResponsable);
  TypeResponsable R;
  FTable->LireArticleExistant(ANumeroResponsable, R);
  R.NumeroAuthentifiantCAS = 0;
  FTable->Modifier(ANumeroResponsable, R);
}

QV_SERVICE_LOCAL(TServiceResponsable)

}  // namespace qv
