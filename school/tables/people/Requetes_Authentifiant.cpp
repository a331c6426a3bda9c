/*
 * Makes logins and passwords for one kind of person and finds who owns a login. The generators
 * turn names or random characters into a base text, and a candidate is accepted once LoginDejaPris
 * finds no other record with it. Nothing is reserved by that: the login counts as taken only when
 * a record holding it is in the table, so two calls without a write between them can give the same
 * login. The person's table is reached through the virtual methods, which the template class
 * answers for a given table; the login records are read here directly.
 */
#include "school/tables/people/Requetes_Authentifiant.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Exception.h"
#include "core/systeme/Codage.h"
#include "core/systeme/CryptographieMS.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tables/TableDor.h"

namespace qv {

namespace {

// Bounds both the numbered candidates and the random draws, so a search for a free login ends with
// an exception instead of looping for ever.
constexpr Cardinal CCandidatsLoginMax = 1000;

// Upper case by the locale's rules, without the hyphens, underscores, commas and apostrophes.
String NomPourLogin(StringView ANom) {
  String Texte = MajusculesFr(ANom);
  // Example: "Le-Goff" gives "LEGOFF", while the blank of "Le Goff" stays.
  std::erase_if(Texte, [](char16_t C) { return C == u'-' || C == u'_' || C == u',' || C == u'\''; });
  return Texte;
}

// Digits 0 to 8 from the cryptographic source, appended until ATexte is ALongueur long.
void CompleterParChiffres(String& ATexte, size_t ALongueur) {
  while (ATexte.size() < ALongueur) {
    Byte Octet = 0;
    GenererOctetsAleatoires(&Octet, 1);
    // 252 is 28 times 9, so each digit comes from 28 byte values: 251 gives 8. Bytes 252 to 255
    // are drawn again, because keeping them would make 0 to 3 more frequent than the other digits.
    if (Octet < 252) ATexte += static_cast<char16_t>(u'0' + Octet % 9);
  }
}

}  // namespace

// Searches the five connection kinds one by one, because a login must be unique across all kinds
// of person and not just within FGenreConnexion. Without a table nothing is taken.
bool TRequetesAuthentifiant::LoginDejaPris(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                           Cardinal AAuthentifiantPropre) const {
  if (!FAuthentifiants) return false;
  Cardinal Nombre = 0, Trouve = 0;
  for (TypeGenreConnexion C : {GConnex_PersonnelProfs, GConnex_Resp, GConnex_Eleves, GConnex_MaitresStages, GConnex_Academie})
    if (const Cardinal N = FAuthentifiants->ChercherParLogin(ALogin, AGenre, C)) {
      ++Nombre;
      Trouve = N;
    }
  // A single hit is accepted only if it is the caller's own record. Two hits mean that someone
  // else has the login too, whichever was found last. With AAuthentifiantPropre at 0 one hit is
  // enough, since a found number is never 0.
  return Nombre > 1 || (Nombre == 1 && Trouve != AAuthentifiantPropre);
}

void TRequetesAuthentifiant::RendreLoginUnique(StringView ABase, TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin,
                                               Cardinal APersonne) const {
  // Without a person there is no record to leave out, and 0 makes any hit count as taken.
  const Cardinal Propre = APersonne ? GetNumeroAuthentifiant(APersonne, AGenre) : 0;
  const String Base(Trim(ABase));
  ALogin.SetValeur(Base);
  // Keeps a person's present login when it equals the base, as his own record does not count;
  // otherwise each new generation would add a number to it.
  if (!LoginDejaPris(ALogin, AGenre, Propre)) return;
  for (Cardinal N = 1; N <= CCandidatsLoginMax; ++N) {
    const String Numero = IntToStr(static_cast<Integer>(N));
    // The base gives up as many characters as the number has digits, so a full-length base loses
    // one for 9 and two for 10. A short base is kept whole: "DUPONT" becomes "DUPONT1", then
    // "DUPONT2".
    ALogin.SetValeur(Base.substr(0, TypeLoginCrypte::NombreCaracteres - Numero.size()) + Numero);
    // The last round only writes its candidate: the first test fails, the search is skipped and
    // the loop ends at the exception.
    if (N < CCandidatsLoginMax && !LoginDejaPris(ALogin, AGenre, Propre)) return;
  }
  throw Exception(Texte(SImpossibleGenererIdentifiantUnique));
}

void TRequetesAuthentifiant::GenererLoginNomPrenom(TypeGenreAuthentifiant AGenre, StringView ANom, TypeLoginCrypte& ALogin,
                                                   Cardinal APersonne, StringView APrenoms) const {
  ALogin.SetValeur(u"");
  String Texte = NomPourLogin(ANom);
  const size_t Minimum = static_cast<size_t>(LongueurMinimaleLogin(AGenre));
  // Example with the minimum of 5: "Li" and "Anne" give "LI" + "ANN"; "Li" and "Al" give "LIAL"
  // and one random digit. A surname of five characters or more uses neither first names nor
  // digits.
  if (Texte.size() < Minimum) {
    Texte += NomPourLogin(APrenoms).substr(0, Minimum - Texte.size());
    CompleterParChiffres(Texte, Minimum);
  }
  // The reduction comes before the uniqueness search, so that the text compared with the existing
  // logins is the one handed out.
  RendreLoginUnique(NomReduit(Texte), AGenre, ALogin, APersonne);
}

void TRequetesAuthentifiant::GenererLoginInitiales(TypeGenreAuthentifiant AGenre, StringView ANom, TypeLoginCrypte& ALogin,
                                                   Cardinal APersonne, StringView APrenoms) const {
  ALogin.SetValeur(u"");
  // Example: "O'Neil" and "Jean" give "ONE" + "JE", already 5 characters, so no digit follows; for
  // the digital workspace's 16, eleven digits are added. The marks are removed before the cut, so
  // they do not use up any of the three places.
  String Texte = NomPourLogin(ANom).substr(0, 3) + NomPourLogin(APrenoms).substr(0, 2);
  CompleterParChiffres(Texte, static_cast<size_t>(LongueurMinimaleLogin(AGenre)));
  RendreLoginUnique(NomReduit(Texte), AGenre, ALogin, APersonne);
}

void TRequetesAuthentifiant::GenererLoginAleatoire(TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin) const {
  for (Cardinal Tirage = 0; Tirage < CCandidatsLoginMax; ++Tirage) {
    ALogin.SetValeur(TCustomCodage::GetRandomString(LongueurMinimaleLogin(AGenre), true, AGenre == GAut_ENT, false));
    // No person is known here, so 0 is passed and every existing record of that login blocks the
    // draw.
    if (!LoginDejaPris(ALogin, AGenre, 0)) return;
  }
  // A taken login is never handed out: the record made from it would share it.
  throw Exception(Texte(SImpossibleGenererIdentifiantUnique));
}

void TRequetesAuthentifiant::GenererLogin(Cardinal ANumeroPersonne, Byte AMode, TypeLoginCrypte& ALogin,
                                          TypeGenreAuthentifiant AGenre) const {
  String Nom, Prenoms;
  // Runs before the mode is looked at, so a missing person raises even for the random mode, which
  // does not use the names.
  GetNomPrenom(ANumeroPersonne, Nom, Prenoms);
  switch (AMode) {
    case 0: GenererLoginNomPrenom(AGenre, Nom, ALogin, ANumeroPersonne, Prenoms); break;
    case 1: GenererLoginInitiales(AGenre, Nom, ALogin, ANumeroPersonne, Prenoms); break;
    case 2: GenererLoginAleatoire(AGenre, ALogin); break;
    default: break;
  }
}

void TRequetesAuthentifiant::GenererLoginPourGenre(StringView ANom, StringView APrenoms, TypeLoginCrypte& ALogin,
                                                   Cardinal APersonne, TypeGenreAuthentifiant AGenre) const {
  switch (AGenre) {
    case GAut_Dorvan: GenererLoginNomPrenom(AGenre, ANom, ALogin, APersonne, APrenoms); break;
    case GAut_ENT: GenererLoginAleatoire(AGenre, ALogin); break;
    case GAut_CAS: ALogin.SetValeur(u""); break;
    // The empty first names make a short surname go straight to digits: "Li" becomes "LI" and
    // three random digits.
    case GAut_Dastrel: GenererLoginNomPrenom(AGenre, ANom, ALogin, APersonne, u""); break;
  }
}

// Looks only among records of FGenreConnexion, unlike LoginDejaPris, so a login held by another
// kind of person is not seen here. ANumero keeps the record found even when the answer is false
// because it is APersonne's own.
bool TRequetesAuthentifiant::LoginUtiliseParAutre(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                                  Cardinal& ANumero, Cardinal APersonne) const {
  ANumero = FAuthentifiants ? FAuthentifiants->ChercherParLogin(ALogin, AGenre, FGenreConnexion) : 0;
  if (ANumero == 0) return false;
  // A person without a record of that kind has number 0, which cannot equal the nonzero ANumero,
  // so the login then counts as another's.
  return APersonne == 0 || ANumero != GetNumeroAuthentifiant(APersonne, AGenre);
}

// True with APersonne at 0 is possible: the login record exists, but no person, or more than one,
// refers to it. Callers that need an owner must test APersonne as well as the result.
bool TRequetesAuthentifiant::ChercherPersonneDeLogin(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                                     Cardinal& APersonne, Cardinal AExclue) const {
  Cardinal Numero = 0;
  const bool Utilise = LoginUtiliseParAutre(ALogin, AGenre, Numero, AExclue);
  APersonne = Utilise ? GetPersonneDAuthentifiant(Numero, AGenre) : 0;
  return Utilise;
}

Cardinal TRequetesAuthentifiant::GetPersonneDeLogin(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre) const {
  Cardinal Personne = 0;
  // The result is dropped, so 0 stands both for an unknown login and for a record without a single
  // owner.
  ChercherPersonneDeLogin(ALogin, AGenre, Personne, 0);
  return Personne;
}

void TRequetesAuthentifiant::GenererMotDePasseAleatoire(Integer ALongueur, TypeMotDePasseCrypte& AMotDePasse) {
  AMotDePasse.SetValeurMajuscules(TCustomCodage::GetRandomString(ALongueur, true, true, false));
}

void TRequetesAuthentifiant::GenererMotDePasse(TypeGenreAuthentifiant AGenre, TypeMotDePasseCrypte& AMotDePasse) {
  switch (AGenre) {
    case GAut_Dorvan: GenererMotDePasseAleatoire(6, AMotDePasse); break;
    case GAut_ENT:
    case GAut_CAS:
    case GAut_Dastrel: AMotDePasse.SetValeur(u""); break;
  }
}

void TRequetesAuthentifiant::LireAuthentifiantDePersonne(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre,
                                                         TypeAuthentifiant& AAuthentifiant) const {
  const Cardinal Numero = GetNumeroAuthentifiant(ANumeroPersonne, AGenre);
  // No table, no record number and a number whose record is gone all fall through to the defaults
  // below, and the caller is not told which happened.
  if (FAuthentifiants && Numero != 0 && FAuthentifiants->LireSiExiste(Numero, AAuthentifiant)) return;
  // Clears whatever the caller's buffer held; without a table this blank record is the final
  // answer.
  AAuthentifiant = TypeAuthentifiant{};
  if (FAuthentifiants) FAuthentifiants->InitialiserAuthentifiant(AGenre, FGenreConnexion, AAuthentifiant);
}

TypeLoginCrypte TRequetesAuthentifiant::GetLoginDePersonne(Cardinal ANumeroPersonne, TypeGenreAuthentifiant AGenre) const {
  TypeAuthentifiant A;
  // For a person without a record this gives the login of the default record, not an error.
  LireAuthentifiantDePersonne(ANumeroPersonne, AGenre, A);
  return A.Login;
}

TypeMotDePasseCrypte TRequetesAuthentifiant::GetMotDePasseDePersonne(Cardinal ANumeroPersonne,
                                                                     TypeGenreAuthentifiant AGenre) const {
  TypeAuthentifiant A;
  LireAuthentifiantDePersonne(ANumeroPersonne, AGenre, A);
  return A.MotDePasse;
}

bool TRequetesAuthentifiant::MotDePasseMasque(Cardinal ANumeroPersonne) const {
  TypeAuthentifiant A;
  // Reads the own kind only; without such a record the default's flag is returned.
  LireAuthentifiant(ANumeroPersonne, A);
  return A.MasquerMDP;
}

void TRequetesAuthentifiant::MotDePasseAffichable(const TypeAuthentifiant& AAuthentifiant, TypeMotDePasseCrypte& AMotDePasse) {
  if (AAuthentifiant.MasquerMDP)
    AMotDePasse.SetValeur(u"*****");
  else
    AMotDePasse = AAuthentifiant.MotDePasse;
}

TypeMotDePasseCrypte TRequetesAuthentifiant::GetMotDePasseAffichable(Cardinal ANumeroPersonne) const {
  TypeAuthentifiant A;
  // One read supplies both the flag and the password, so they belong to the same record.
  LireAuthentifiant(ANumeroPersonne, A);
  TypeMotDePasseCrypte MotDePasse;
  MotDePasseAffichable(A, MotDePasse);
  return MotDePasse;
}

// The header declares this instantiation extern and knows TXiProfesseur only by a forward
// declaration. The bodies are compiled here, where the table's header is included; without this
// line the users of the class would not link.
template class TRequetesAuthentifiantDe<TXiProfesseur>;

// The school base's queries of the teachers' login records.
template <>
TRequetesAuthentifiantProfesseur* TBaseXiDor::CreerRequetesReellesVlt<TRequetesAuthentifiantProfesseur>() {
  return EnregistrerRequetes(
      std::make_unique<TRequetesAuthentifiantProfesseur>(Table<TXiAuthentifiant>(), Table<TXiProfesseur>()));
}

}  // namespace qv
