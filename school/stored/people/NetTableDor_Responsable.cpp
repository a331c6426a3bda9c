/*
 * Converts guardians between their stored layouts and the record in memory. Layouts that hold the
 * record's own fields are copied field by field through ConvertirResponsable, while the two oldest
 * carry login and address data inline, so their conversions create those records through the
 * conversion services and keep the numbers returned. A login that cannot be made adds an error but
 * leaves the guardian converted. Instancier has to register the town and e-mail converters before
 * such records are read, because the conversions skip either step when its converter is not found.
 */
#include "school/stored/people/NetTableDor_Responsable.h"

#include "common/TableCP_DozeZod.h"
#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "common/TableCP_DozeZod.h"
#include "core/systeme/Codage.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "store/ExceptionsNet.h"

namespace qv {

QV_RESOURCESTRING(SPbConversionBase, u"Pb conversion base")
QV_RESOURCESTRING(SAuthentifiantPasCree, u"NumeroAuthentifiant pas cree")
QV_RESOURCESTRING(SAuthentifiantENTPasCree, u"NumeroAuthentifiantENT pas cree")

namespace {

// Callers test the result for null before recording a guardian's flag.
TConvertisseurRespAccepteEMailProf* AccepteEMailProf(const TNetXiDor& T) {
  return ConvertisseurAvantDorvan<TConvertisseurRespAccepteEMailProf>(T.GetConvertisseurs(),
                                                                     CNomConvertisseurRespAccepteEMailProf);
}

// "NumeroAuthentifiant pas cree" (or ENT) in a group "Pb conversion base" added to the article's
// error (which the group becomes when there is none).
void AjouterErreurLogin(TypeGenreAuthentifiant AGenre, TRef<IErreur>& AErreur) {
  TRef<IErreur> Groupe;
  RegrouperErreur(NouvelleErreur(Texte(AGenre == GAut_ENT ? SAuthentifiantENTPasCree : SAuthentifiantPasCree)), Groupe,
                  Texte(SPbConversionBase));
  // With no earlier error and both logins refused, the first call's group becomes the error and
  // the second call's group is joined to it.
  if (!AErreur)
    AErreur = Groupe;
  else
    RegrouperErreur(Groupe, AErreur, Texte(SPbConversionBase));
}

// A login record of the guardian made through the login service; 0 when it refuses, the error
// then joined under "Pb conversion base".
Cardinal CreerAuthentifiantResponsable(TNetXiDor& T, TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin,
                                       const TypeMotDePasseCrypte& AMotDePasse, Boolean AMasquerMDP,
                                       TRef<IErreur>& AErreur) {
  Cardinal Numero = 0;
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  // Without the service or the login table Numero stays 0, which ends in the same error as a
  // refusal.
  if (TXiAuthentifiant* Table = T.TableDeBase<TXiAuthentifiant>(); Services && Table) {
    TypeAuthentifiant A;
    // The defaults come first so that the stored login, password and mask set below are not
    // overwritten.
    Table->InitialiserAuthentifiant(AGenre, GConnex_Resp, A);
    A.Login = ALogin;
    A.MotDePasse = AMotDePasse;
    A.MasquerMDP = AMasquerMDP;
    try {
      Numero = Services->CreerAuthentifiant(T.GetBaseXi(), A);
    } catch (const Exception&) {
      // The exception stops here, so a refused login costs the guardian only that login and not
      // the whole record.
      JournaliserExceptionIgnoree(u"TNetResponsable.CreerAuthentifiant");
      Numero = 0;
    }
  }
  if (Numero == 0) AjouterErreurLogin(AGenre, AErreur);
  return Numero;
}

// The address made through the address service; 0 when the service refuses it (no error).
Cardinal CreerCoordonneesResponsable(TNetXiDor& T, const TypeCoordonnees& ACoordonnees) {
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Services) return 0;
  try {
    return Services->CreerCoordonnees(T.GetBaseXi(), ACoordonnees);
  } catch (const Exception&) {
    // The journal is the only trace of this exception, as the caller receives a plain 0 and no
    // error.
    JournaliserExceptionIgnoree(u"TNetResponsable.CreerCoordonnees");
    return 0;
  }
}

// Starts from the table's initial content, or from a default-constructed address when the base has
// no such table.
TypeCoordonnees NouvellesCoordonnees(TNetXiDor& T) {
  TypeCoordonnees C;
  if (auto* Table = T.TableDeBase<TXiCoordonnees>()) Table->InitialiserContenu(C);
  return C;
}

}  // namespace

// The layouts that hold the record's own fields (current, before 21, the timetabling product's
// from 16).
// EstExtrait is a creation's.
template <class TNet>
void ConvertirResponsable(TNetXiDor& T, const TNet& N, TypeResponsable& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(T, N, X, E);
  // Only flag 0 sets it; with another flag the record keeps the value it came with, since the
  // layout does not store it.
  if (AFlag == 0) X.EstExtrait = true;
}

QV_CONVERSIONS_Responsable

void TNetResponsable::ConvertirNetEnXi(const TypeNetResponsable& ANet, TypeResponsable& AXi, TRef<IErreur>& AErreur,
                                       Integer AFlag) {
  ConvertirResponsable(*this, ANet, AXi, AErreur, AFlag);
}

void TNetResponsable::ConvertirXiEnNet(const TypeResponsable& AXi, TypeNetResponsable& ANet, TRef<IErreur>& AErreur,
                                       Cardinal, Integer AFlag) {
  // Flag 2 leaves the stored record untouched, as it does the record in memory in the other
  // direction.
  if (AFlag == 2) return;
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
}

// This product below 12: the guardian's own fields, his two login records (the own one as stored,
// the workspace one with a new password), his address when it holds anything, its town from
// its label; his teachers' e-mail flag kept for his links.
void TNetResponsableVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetResponsableVLTAvant12_0_0& N, TypeResponsable& X,
                                                     TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;
  // The common fields are copied first, and the assignments after it complete or replace them.
  CopierChampsNetEnXi(*this, N, X, E);
  X.IdPrv = IdPrvDeIdentSconetAncien(N.IdentSconet);
  X.EstDelegue = false;
  X.DestinataireInfosGenerales = false;
  // False even with flag 0, unlike in ConvertirResponsable.
  X.EstExtrait = false;
  X.NumeroAuthentifiantCAS = 0;
  X.NumeroDozeZod = 0;
  X.NumeroProfession = IdentVersNumero<TXiProfession>(N.IdentProfession, false, E);
  X.NumeroCivilite = CiviliteRenseignee(*this, IdentVersNumero<TXiCivilite>(N.IdentCivilite, false, E));

  X.NumeroAuthentifiant = CreerAuthentifiantResponsable(*this, GAut_Dorvan, N.Login, N.MotDePasse, N.MasquerMDP, E);
  // The layout has one mask setting, so both logins share it. A refusal of one does not prevent
  // the other.
  X.NumeroAuthentifiantENT = CreerAuthentifiantResponsable(*this, GAut_ENT, N.LoginENT,
                                                           GenererMotDePasseSelonGenre(GAut_ENT), N.MasquerMDP, E);

  TypeCoordonnees C = NouvellesCoordonnees(*this);
  C.NumeroPays = IdentVersNumero<TXiPays>(N.IdentPays, false, E);
  CopierChampsNetEnXi(*this, N, C, E);
  // Kept outside C because the address holds numbers for its town and departement, which are
  // looked up further down.
  const String Ville = TexteCourtBorne(N.Ville);
  C.TelephonePortable.Indicatif = TexteCourtBorne(N.IndicatifPortable);
  C.TelephonePortable.Numero = TexteCourtBorne(N.NumeroPortable);
  C.AutreTelephone = TexteCourtBorne(N.TelephoneBureau);
  // Either consent is enough: false for the first and true for the teachers' one gives true. The
  // teachers' answer is also kept on its own at the end.
  C.EmailAutorise = N.EmailAutorise || N.EmailProfAutorise;
  // Flags and the dialling code do not count as content, so a record holding only a code gets no
  // address, while a country alone is enough. The town counts by its label, before any lookup.
  const bool Renseignee = !C.Adresse1.empty() || !C.Adresse2.empty() || !C.Adresse3.empty() || !C.Adresse4.empty() ||
                          !C.CodePostal.empty() || !Ville.empty() || !C.Email.empty() || !C.TelephoneFixe.empty() ||
                          !C.TelephonePortable.Numero.empty() || !C.AutreTelephone.empty() || C.NumeroPays != 0;
  X.NumeroCoordonnees = 0;
  if (Renseignee) {
    // Looked up only for an address that will be made. Without the converter the address is still
    // created, with its town numbers as initialised.
    if (auto* Villes = ConvertisseurAvantDorvan<TConvertisseurVilleDepartement>(GetConvertisseurs(),
                                                                                CNomConvertisseurVilleDepartement))
      Villes->ConvertirDepuisLibelles(GetBaseXi(), Ville, C.NumeroVille, C.NumeroDepartement);
    X.NumeroCoordonnees = CreerCoordonneesResponsable(*this, C);
  }
  // Keyed by the stored ident, which is what the links' older layout looks up, and recorded even
  // if the logins or the address were refused.
  if (auto* Accepte = AccepteEMailProf(*this)) Accepte->AjouterTranslation(N.Ident, N.EmailProfAutorise);
}

// The timetabling product below 16: the guardian's own fields; an own login made from his names
// with a password of 12 characters from the cryptographic source, upper-cased and hidden; a
// workspace login of 16 random characters with a password from the same source; his address
// when it holds anything.
void TNetResponsableKRTAvant1600::ConvertirNetEnXi(const TypeNetResponsableKRTAvant1600& N, TypeResponsable& X,
                                                   TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, N, X, E);
  X.NbEnfantsACharge = static_cast<Cardinal>(N.NbEnfantsACharge);
  X.NbEnfantsSecondDegre = static_cast<Cardinal>(N.NbEnfantsACharge2ndDeg);
  X.NbEnfantsEtablissement = 0;
  X.DestinataireInfosGenerales = false;
  X.EstExtrait = false;
  X.NumeroAuthentifiantCAS = 0;
  X.NumeroDozeZod = 0;

  // Both stay 0 when the base has no login table, the case that reports its two errors directly
  // below.
  X.NumeroAuthentifiant = 0;
  X.NumeroAuthentifiantENT = 0;
  if (const TXiAuthentifiant* Logins = TableDeBase<TXiAuthentifiant>()) {
    TypeLoginCrypte Login, LoginENT;
    // One block covers both draws: if the first throws, the second is not tried and both logins
    // stay empty; if only the second throws, the own login is kept.
    try {
      Login = GenererLoginSelonGenre(*Logins, X.Nom, X.Prenoms, GAut_Dorvan, GConnex_Resp);
      LoginENT = GenererLoginAleatoire(*Logins, GAut_ENT, GConnex_Resp);
    } catch (const Exception&) {
      // no unique login: the service refuses the empty one below, which reports it
    }
    TypeMotDePasseCrypte MotDePasse;
    const String Tire = TCustomCodage::GetRandomString(12, false, true, true);
    MotDePasse.SetValeurMajuscules(Tire);
    // The password is marked hidden only if the draw gave one: an empty Tire passes false.
    X.NumeroAuthentifiant = CreerAuthentifiantResponsable(*this, GAut_Dorvan, Login, MotDePasse, !Tire.empty(), E);
    X.NumeroAuthentifiantENT =
        CreerAuthentifiantResponsable(*this, GAut_ENT, LoginENT, GenererMotDePasseSelonGenre(GAut_ENT), false, E);
  } else {
    // CreerAuthentifiantResponsable is not called on this path, so its error is added here once
    // for each kind.
    AjouterErreurLogin(GAut_Dorvan, E);
    AjouterErreurLogin(GAut_ENT, E);
  }

  TypeCoordonnees C = NouvellesCoordonnees(*this);
  CopierChampsNetEnXi(*this, N, C, E);
  C.NumeroVille = IdentVersNumero<TXiVille>(N.IdentVille, false, E);
  C.NumeroPays = IdentVersNumero<TXiPays>(N.IdentPays, false, E);
  // Set after the general copy so that these values prevail over whatever it put in the same
  // fields.
  C.Email = TexteCourtBorne(N.EMail);
  // This layout's consent is deduced from the address itself: a text of spaces trims to nothing
  // and gives false.
  C.EmailAutorise = !Trim(C.Email).empty();
  C.TelephoneFixe = TexteCourtBorne(N.Telephone);
  C.TelephonePortable.Numero = TexteCourtBorne(N.TelephonePortable);
  C.SMSAutorise = N.AvecSMS;
  // Here the town counts by its resolved number, and the SMS consent alone is enough to make an
  // address.
  const bool Renseignee = !C.Adresse1.empty() || !C.Adresse2.empty() || !C.Adresse3.empty() || !C.Adresse4.empty() ||
                          !C.CodePostal.empty() || !C.Email.empty() || !C.TelephoneFixe.empty() ||
                          !C.TelephonePortable.Numero.empty() || !C.AutreTelephone.empty() || C.NumeroVille != 0 ||
                          C.NumeroPays != 0 || N.AvecSMS;
  X.NumeroCoordonnees = Renseignee ? CreerCoordonneesResponsable(*this, C) : 0;
  // Translater answers false for an unknown guardian too, so this entry reads the same as none.
  if (auto* Accepte = AccepteEMailProf(*this)) Accepte->AjouterTranslation(N.Ident, false);
}

TNetXi* TInstanciateurResponsable::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  // A null table or a missing dictionary skips the registrations, and the table is returned as
  // Declarer gave it.
  if (TDictionnaireConvertisseurs* Convertisseurs = Table ? Table->GetConvertisseurs() : nullptr) {
    if (!Convertisseurs->Get(CNomConvertisseurVilleDepartement))
      Convertisseurs->AjouterTranslateur(CNomConvertisseurVilleDepartement,
                                         TRef<IInterface>(qv::Creer<TConvertisseurVilleDepartement>().get()));
    // An existing converter is kept, because a new one would start with an empty map and lose the
    // flags already recorded.
    if (!Convertisseurs->Get(CNomConvertisseurRespAccepteEMailProf))
      Convertisseurs->AjouterTranslateur(CNomConvertisseurRespAccepteEMailProf,
                                         TRef<IInterface>(qv::Creer<TConvertisseurRespAccepteEMailProf>().get()));
  }
  return Table;
}

// Names the Instancier defined above, so that creating the table also registers its two
// converters.
QV_INSTANCIATEUR_NET_DOR(RESPONSABLE, &TInstanciateurResponsable::Instancier)

}  // namespace qv
