// The login queries of every kind of person: logins made from the names or at random, unique
// across the kinds of person, the owner's own login free, the passwords made, the hidden one
// shown as stars, and the owner of a login found for each kind of person.
#include <regex>
#include <set>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "school/tables/communication/Requetes_AuthentifiantMaitreDeStage.h"
#include "school/tables/communication/Requetes_AuthentifiantResponsable.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/core/Requetes_AuthentifiantEleve.h"
#include "school/tables/core/Requetes_AuthentifiantInspecteur.h"
#include "school/tables/core/Requetes_AuthentifiantPersonnel.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/school/tables/communication/AideResponsables.h"

namespace qv {
namespace test {
namespace {

// Creates persons of each kind with their login records and checks the queries that make logins
// and passwords, test whether a login is free, and go from a login back to its person. The fixture
// writes a login record first and stores its number in the person, which is the link the queries
// follow. Generated logins are compared with exact texts or with patterns where digits are drawn.
// The last test runs one shared check for each kind of person, then tries the record that only
// teachers have.
std::string Ascii(const String& ATexte) { return std::string(ATexte.begin(), ATexte.end()); }

// The members are public because VerifierPersonneDeLogin, a function outside the class, calls
// them.
class RequetesAuthentifiant : public BaseResponsables {
 public:
  Cardinal Login(const String& ALogin, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion, bool AMasque = false) {
    TypeAuthentifiant A;
    // Sets the kinds of authentication and connection and the defaults, so it comes before the
    // fields that the test chooses itself.
    Logins().InitialiserAuthentifiant(AGenre, AConnexion, A);
    A.Login.SetValeur(ALogin);
    A.MotDePasse.SetValeur(u"SECRET");
    A.MasquerMDP = AMasque;
    return Logins().Creer(A);
  }
  // A person of that table named so, holding his own record of that login (none for an empty
  // one), and a workspace one.
  template <class TTable>
  Cardinal Personne(const String& ANom, const String& APrenoms, const String& ALogin, TypeGenreConnexion AConnexion,
                    const String& ALoginENT = u"") {
    // The record type comes from the table, so one function serves all the kinds of person.
    typename TTable::TEnregistrement P;
    FBase->Table<TTable>()->InitialiserContenu(P);
    P.Ident = ++FIdent;
    P.Nom = ANom;
    // Some records name the field Prenoms and others Prenom. The choice is made at compile time,
    // and the branch not taken is not instantiated, so a missing field is no error.
    if constexpr (requires { P.Prenoms; })
      P.Prenoms = APrenoms;
    else
      P.Prenom = APrenoms;
    // With an empty login the number stays as InitialiserContenu left it, and no login record is
    // created.
    if (!ALogin.empty()) P.NumeroAuthentifiant = Login(ALogin, GAut_Dorvan, AConnexion);
    if (!ALoginENT.empty()) P.NumeroAuthentifiantENT = Login(ALoginENT, GAut_ENT, AConnexion);
    return FBase->Table<TTable>()->CreerArticleSansControle(P);
  }
  TRequetesAuthentifiantResponsable& DesResponsables() { return *FBase->Requetes<TRequetesAuthentifiantResponsable>(); }
  Cardinal FIdent = 0;
  static TypeLoginCrypte Texte(const String& ALogin) {
    TypeLoginCrypte L;
    L.SetValeur(ALogin);
    return L;
  }
};

// Each case: a guardian's names, the mode, the own logins already held (by a teacher, a
// student and a guardian), and the login made.
TEST_F(RequetesAuthentifiant, LesLoginsDesNomsSelonLeModeSontUniquesEntreLesGenresDePersonne) {
  // Attendu is a regular expression that must match the whole login, because short names are
  // completed with digits that are not known in advance.
  struct Cas {
    const char16_t* Nom;
    const char16_t* Prenoms;
    Byte Mode;
    std::vector<std::pair<String, TypeGenreConnexion>> Pris;
    const char* Attendu;
  };
  // Longer than the 32 characters a login keeps. With the 32 W already taken, the last one gives
  // way to the number: 31 W and "1", still 32 characters.
  const String Long(40, u'W');
  // Mode 0 takes the surname and, when it is short, goes on with the first names up to five
  // characters: "Ab" and "Cd-Ef" give ABCDE. Mode 1 takes three characters of the surname and two
  // of the first names, so "Ab" yields only ABCD and one digit completes it. Separators such as
  // the hyphen and apostrophe are dropped, but a space counts as a character: "de la Tour" gives
  // "DE " and then AN.
  const std::vector<Cas> LesCas = {
      {u"Ab", u"Cd-Ef", 0, {}, "ABCDE"},
      {u"Ab", u"Cd-Ef", 1, {}, "ABCD[0-8]"},
      {u"Li", u"", 0, {}, "LI[0-8]{3}"},
      {u"Le-Gall_d'Arc,y", u"Anne", 0, {}, "LEGALLDARCY"},
      {u"de la Tour", u"Anne", 1, {}, "DE AN"},
      {u"Hélène", u"Zoé", 1, {}, "HELZO"},
      {u"Dupont", u"Jean", 0, {{u"DUPONT", GConnex_PersonnelProfs}}, "DUPONT1"},
      {u"Dupont", u"Jean", 0, {{u"DUPONT", GConnex_Eleves}, {u"DUPONT1", GConnex_Resp}}, "DUPONT2"},
      {u"Abcde", u"Fg", 1, {{u"ABCFG", GConnex_MaitresStages}}, "ABCFG1"},
      // A surname filling a login: the number takes its last characters.
      {Long.c_str(), u"", 0, {{String(32, u'W'), GConnex_Academie}}, "W{31}1"},
  };
  for (const Cas& C : LesCas) {
    std::vector<Cardinal> Pris;
    // The binding Texte hides the fixture's function of that name inside this loop only; the
    // function is called again just below.
    for (const auto& [Texte, Connexion] : C.Pris) Pris.push_back(Login(Texte, GAut_Dorvan, Connexion));
    // Created without a login of his own, so every login taken in the case belongs to somebody
    // else.
    const Cardinal R = Personne<TXiResponsable>(C.Nom, C.Prenoms, u"", GConnex_Resp);
    TypeLoginCrypte L = Texte(u"AVANT");
    DesResponsables().GenererLogin(R, C.Mode, L, GAut_Dorvan);
    EXPECT_TRUE(std::regex_match(Ascii(L.GetValeur()), std::regex(C.Attendu)))
        << Ascii(C.Nom) << " mode " << int(C.Mode) << ": " << Ascii(L.GetValeur());
    // Each case must start with no login taken. The two Dupont cases both create DUPONT, and a
    // leftover record would collide with the second or shift its expected number.
    Responsables().Supprimer(R);
    for (Cardinal N : Pris) Logins().Supprimer(N);
  }
  // Another mode leaves the login as it was.
  TypeLoginCrypte L = Texte(u"AVANT");
  // 3 is neither of the two modes tried above, so the preset text must come back unchanged.
  DesResponsables().GenererLogin(Personne<TXiResponsable>(u"Roux", u"Ana", u"", GConnex_Resp), 3, L, GAut_Dorvan);
  EXPECT_EQ(L.GetValeur(), u"AVANT");
}

TEST_F(RequetesAuthentifiant, LeLoginDuProprietaireResteLibrePasCeluiDUnAutre) {
  const Cardinal Martin = Personne<TXiResponsable>(u"Martin", u"Paul", u"MARTIN", GConnex_Resp);
  const Cardinal Autre = Personne<TXiResponsable>(u"Martin", u"Luc", u"", GConnex_Resp);
  TypeLoginCrypte L;
  // Martin already holds MARTIN, and his own record does not count as taken, so he gets it again
  // without a number. Autre, with the same surname, gets MARTIN1.
  DesResponsables().GenererLogin(Martin, 0, L, GAut_Dorvan);
  EXPECT_EQ(L.GetValeur(), u"MARTIN");
  DesResponsables().GenererLogin(Autre, 0, L, GAut_Dorvan);
  EXPECT_EQ(L.GetValeur(), u"MARTIN1");
  // Login comparison does not depend on case: "martin" is free for the holder of MARTIN and
  // refused to the other guardian.
  EXPECT_TRUE(DesResponsables().LoginEstLibre(GAut_Dorvan, Texte(u"martin"), Martin));
  EXPECT_FALSE(DesResponsables().LoginEstLibre(GAut_Dorvan, Texte(u"martin"), Autre));
  // The same login of another kind of authentication is another login.
  EXPECT_TRUE(DesResponsables().LoginEstLibre(GAut_ENT, Texte(u"MARTIN"), Autre));
  // The last argument is the number of a login record to leave out, not a person as in
  // LoginEstLibre. With 0 nothing is left out, and the login counts as taken.
  EXPECT_FALSE(DesResponsables().LoginDejaPris(Texte(u"MARTIN"), GAut_Dorvan, Responsables().Lire(Martin).NumeroAuthentifiant));
  EXPECT_TRUE(DesResponsables().LoginDejaPris(Texte(u"MARTIN"), GAut_Dorvan, 0));
}

TEST_F(RequetesAuthentifiant, ApresMilleCandidatsPrisLeLoginNEstPasDonne) {
  Login(u"DUPONT", GAut_Dorvan, GConnex_Eleves);
  // With the bare DUPONT this makes 1000 logins taken. Students and guardians alternate, so the
  // search succeeds in finding them all only if it looks across the kinds of person.
  for (Integer N = 1; N <= 999; ++N) Login(u"DUPONT" + IntToStr(N), GAut_Dorvan, N % 2 ? GConnex_Resp : GConnex_Eleves);
  TypeLoginCrypte L;
  try {
    DesResponsables().RendreLoginUnique(u"Dupont", GAut_Dorvan, L, 0);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Impossible de générer un identifiant unique.");
  }
  // The output is written even though the call raises: it holds the candidate reached when the
  // search gave up, so a caller must not use it after the exception.
  EXPECT_EQ(L.GetValeur(), u"DUPONT1000");
  // Of another kind of authentication it is free.
  DesResponsables().RendreLoginUnique(u"Dupont", GAut_Dastrel, L, 0);
  EXPECT_EQ(L.GetValeur(), u"DUPONT");
}

TEST_F(RequetesAuthentifiant, LesLoginsEtMotsDePasseDUnNouvelEnregistrementSelonSonGenre) {
  // Leaves out G, I, L, O, 0, 1 and 6. The wide form is used because the standard library has no
  // regular expressions for char16_t.
  const std::wregex Alphabet(L"[ABCDEFHJKMNPQRSTUVWXYZ2345789]*");
  // A set keeps one copy of each character, so the sizes are equal only when none is repeated.
  auto Distincts = [](const String& T) { return std::set<char16_t>(T.begin(), T.end()).size() == T.size(); };
  TypeLoginCrypte L;
  // The values are drawn at random, so one draw could meet the rules by luck; twenty make a broken
  // rule likely to show.
  for (int I = 0; I < 20; ++I) {
    DesResponsables().GenererLoginPourGenre(u"Li", u"Anne", L, 0, GAut_ENT);
    const String ENT = L.GetValeur();
    EXPECT_EQ(ENT.size(), 16u);
    EXPECT_TRUE(std::regex_match(std::wstring(ENT.begin(), ENT.end()), Alphabet)) << Ascii(ENT);
    EXPECT_TRUE(Distincts(ENT)) << Ascii(ENT);
    TypeMotDePasseCrypte P;
    TRequetesAuthentifiant::GenererMotDePasse(GAut_Dorvan, P);
    const String MotDePasse = P.GetValeur();
    EXPECT_EQ(MotDePasse.size(), 6u);
    EXPECT_TRUE(std::regex_match(std::wstring(MotDePasse.begin(), MotDePasse.end()), Alphabet)) << Ascii(MotDePasse);
    EXPECT_TRUE(Distincts(MotDePasse)) << Ascii(MotDePasse);
  }
  // These kinds take the login from the names, as mode 0 does: "Li" goes on with "Anne" up to five
  // characters, while "Lambert" is long enough alone.
  DesResponsables().GenererLoginPourGenre(u"Li", u"Anne", L, 0, GAut_Dorvan);
  EXPECT_EQ(L.GetValeur(), u"LIANN");
  DesResponsables().GenererLoginPourGenre(u"Lambert", u"Anne", L, 0, GAut_Dastrel);
  EXPECT_EQ(L.GetValeur(), u"LAMBERT");
  // L still holds LAMBERT from the call before, so the empty result shows that this kind clears
  // the login rather than leaving it.
  DesResponsables().GenererLoginPourGenre(u"Li", u"Anne", L, 0, GAut_CAS);
  EXPECT_EQ(L.GetValeur(), u"");
  DesResponsables().GenererLoginAleatoire(GAut_Dorvan, L);
  EXPECT_EQ(L.GetValeur().size(), 5u);
  for (TypeGenreAuthentifiant G : {GAut_ENT, GAut_CAS, GAut_Dastrel}) {
    TypeMotDePasseCrypte P;
    // Preset so that a password left untouched could not pass for an emptied one.
    P.SetValeur(u"AVANT");
    TRequetesAuthentifiant::GenererMotDePasse(G, P);
    EXPECT_EQ(P.GetValeur(), u"") << int(G);
  }
  TypeMotDePasseCrypte Long;
  TRequetesAuthentifiant::GenererMotDePasseLong(Long);
  EXPECT_EQ(Long.Longueur(), 12);
}

TEST_F(RequetesAuthentifiant, UnMotDePasseMasqueSAfficheEnEtoiles) {
  TypeResponsable R;
  Responsables().InitialiserContenu(R);
  R.Ident = ++FIdent;
  R.Nom = u"Masque";
  // The record is filled by hand because Personne has no way to ask for a masked password.
  R.NumeroAuthentifiant = Login(u"MASQUE", GAut_Dorvan, GConnex_Resp, true);
  const Cardinal Masque = Responsables().CreerArticleSansControle(R);
  const Cardinal Clair = Personne<TXiResponsable>(u"Clair", u"", u"CLAIR", GConnex_Resp);
  EXPECT_TRUE(DesResponsables().MotDePasseMasque(Masque));
  EXPECT_FALSE(DesResponsables().MotDePasseMasque(Clair));
  // Five stars stand for a password of six characters, so the display does not give its length.
  // GetMotDePasse below still returns the real text.
  EXPECT_EQ(DesResponsables().GetMotDePasseAffichable(Masque).GetValeur(), u"*****");
  EXPECT_EQ(DesResponsables().GetMotDePasseAffichable(Clair).GetValeur(), u"SECRET");
  EXPECT_EQ(DesResponsables().GetMotDePasse(Masque).GetValeur(), u"SECRET");
  // A person without a record of that kind reads the table's defaults of that kind.
  TypeAuthentifiant A;
  DesResponsables().LireAuthentifiantCAS(Clair, A);
  EXPECT_EQ(A.GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(A.GenreConnexion, GConnex_Resp);
  EXPECT_EQ(A.Login.GetValeur(), u"");
}

// For each kind of person: his own and workspace logins find him, another kind of person's
// same login does not, his names are read, and only teachers have a teacher-edition record.
template <class TRequetes, class TTable>
void VerifierPersonneDeLogin(RequetesAuthentifiant& F, TBaseXiVlt& ABase, TypeGenreConnexion AConnexion,
                             TypeEnsembleGenresAuthentifiant AGenres) {
  // The same checks run for six kinds of person, so a failure must say which connection kind it
  // came from.
  SCOPED_TRACE(int(AConnexion));
  TRequetes& Q = *ABase.Requetes<TRequetes>();
  EXPECT_EQ(Q.GenreConnexion(), AConnexion);
  EXPECT_EQ(Q.GenresAuthentifiant(), AGenres);
  // Logins must be unique across the kinds of person, hence the connection kind in the suffix.
  // Staff and teachers share that kind, so teachers, the only ones with GAut_Dastrel, get a
  // further P.
  const String Suffixe = IntToStr(static_cast<Integer>(AConnexion)) + (AGenres.Contient(GAut_Dastrel) ? u"P" : u"");
  const Cardinal P = F.template Personne<TTable>(u"Nom", u"Prenom", u"OWN" + Suffixe, AConnexion, u"ENT" + Suffixe);
  EXPECT_EQ(Q.GetPersonneDeLoginEspace(F.Texte(u"own" + Suffixe)), P);
  EXPECT_EQ(Q.GetPersonneDeLoginENT(F.Texte(u"ENT" + Suffixe)), P);
  // The login exists, but as a workspace one, so asking for it as an own login finds nobody.
  EXPECT_EQ(Q.GetPersonneDeLogin(F.Texte(u"ENT" + Suffixe), GAut_Dorvan), 0u);
  EXPECT_EQ(Q.GetPersonneDeLoginEspace(F.Texte(u"OWNX")), 0u);
  EXPECT_EQ(Q.GetLogin(P).GetValeur(), u"OWN" + Suffixe);
  EXPECT_EQ(Q.GetLoginENT(P).GetValeur(), u"ENT" + Suffixe);
  EXPECT_EQ(Q.GetNumeroAuthentifiant(P, GAut_Dastrel), 0u);
  // P + 1 is a person who does not exist: asking for his login record gives 0, while reading his
  // names further down raises.
  EXPECT_EQ(Q.GetNumeroAuthentifiant(P + 1, GAut_Dorvan), 0u);
  // Starting values unlike the expected ones, so the comparison proves that both texts were
  // written.
  String Nom = u"x", Prenoms = u"y";
  Q.GetNomPrenom(P, Nom, Prenoms);
  EXPECT_EQ(Nom, u"Nom");
  EXPECT_EQ(Prenoms, u"Prenom");
  EXPECT_THROW(Q.GetNomPrenom(P + 1, Nom, Prenoms), EExceptionArticleInexistant);
}

TEST_F(RequetesAuthentifiant, LaPersonneDUnLoginPourChaqueGenreDePersonne) {
  const TypeEnsembleGenresAuthentifiant Trois{GAut_Dorvan, GAut_ENT, GAut_CAS};
  VerifierPersonneDeLogin<TRequetesAuthentifiantEleve, TXiEleve>(*this, *FBase, GConnex_Eleves, Trois);
  VerifierPersonneDeLogin<TRequetesAuthentifiantResponsable, TXiResponsable>(*this, *FBase, GConnex_Resp, Trois);
  // Leaves a staff member holding OWN0, which the check after these runs needs: without him the
  // teachers' queries would find nobody simply because the login did not exist.
  VerifierPersonneDeLogin<TRequetesAuthentifiantPersonnel, TXiPersonnel>(*this, *FBase, GConnex_PersonnelProfs, Trois);
  VerifierPersonneDeLogin<TRequetesAuthentifiantProfesseur, TXiProfesseur>(
      *this, *FBase, GConnex_PersonnelProfs, {GAut_Dorvan, GAut_ENT, GAut_CAS, GAut_Dastrel});
  VerifierPersonneDeLogin<TRequetesAuthentifiantInspecteur, TXiInspecteurPedagogique>(*this, *FBase, GConnex_Academie, Trois);
  VerifierPersonneDeLogin<TRequetesAuthentifiantMaitreDeStage, TXiMaitreDeStage>(*this, *FBase, GConnex_MaitresStages,
                                                                                 Trois);
  // Staff and teachers share their connection kind: a staff member's login is found by the
  // staff's queries only.
  EXPECT_EQ(FBase->Requetes<TRequetesAuthentifiantProfesseur>()->GetPersonneDeLoginEspace(Texte(u"OWN0")), 0u);
  // A teacher's teacher-edition record.
  TypeProfesseur T{};
  T.Ident = ++FIdent;
  T.Nom = u"Prof";
  // A teacher can hold this record alone: he has neither an own login nor a workspace one here,
  // and is still found by it.
  T.NumeroAuthentifiantDastrel = Login(u"DASTREL", GAut_Dastrel, GConnex_PersonnelProfs);
  const Cardinal Prof = FBase->Table<TXiProfesseur>()->CreerArticleSansControle(T);
  EXPECT_EQ(FBase->Requetes<TRequetesAuthentifiantProfesseur>()->GetPersonneDeLogin(Texte(u"DASTREL"), GAut_Dastrel), Prof);
  EXPECT_EQ(FBase->Requetes<TRequetesAuthentifiantProfesseur>()->GetLoginDePersonne(Prof, GAut_Dastrel).GetValeur(), u"DASTREL");
}

}  // namespace
}  // namespace test
}  // namespace qv
