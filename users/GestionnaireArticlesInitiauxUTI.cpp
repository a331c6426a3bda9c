/*
 * Finds or creates the built-in profile, users, groups and assignments of the users base, one
 * manager for each table. InitialiserArticlesSysteme looks for the articles the program relies on,
 * creates the absent ones where allowed, and hands the numbers found to the tables.
 * CompleterArticlesInitiaux adds the staff users and their assignments only when the count it
 * receives is 0. Assignments are resolved from the current profile and from names, so they need
 * the profile, users and groups to be in place first.
 */
#include "users/GestionnaireArticlesInitiauxUTI.h"

#include "core/config/JournalEvenements.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

namespace {

// One creation of the built-in step: its failure is journalled, 0 given.
template <class F>
Cardinal CreerArticleInitialUTI(F&& ACreation) {
  // A failed creation concerns its own article only: the callers take 0 as absent and go on with
  // the next one. Exceptions not derived from std::exception still pass through.
  try {
    return ACreation();
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"GestionnaireArticlesInitiauxUTI");
    return 0;
  }
}

TypeLoginCrypte LoginEnClairUTI(StringView ALogin) {
  TypeLoginCrypte L;
  L.SetValeur(ALogin);
  return L;
}

// The first user of that kind; 0 when none.
Cardinal PremierUtilisateurDeGenre(const TXiUtilisateur& ATable, TypeGenreUtilisateur AGenre) {
  TypeUtilisateur Cle{};
  Cle.GenreUtilisateur = AGenre;
  return ATable.NumeroDeCle(ATable.FIndexGenre, Cle);
}

// The staff users and their groups, in creation order.
struct TypeUtilisateurInitialVLT {
  // Nom does double duty: it names the user created and is later the key by which Affecter finds
  // him. Groupe must likewise be the exact name of a group in the table, or no assignment is made.
  const char16_t* Nom;
  const char16_t* Login;
  const char16_t* Groupe;
};
// The row order matters: CompleterArticlesInitiaux tests the first row differently from the
// others.
constexpr TypeUtilisateurInitialVLT CUtilisateursInitiauxVLT[] = {
    {u"CPE", u"CE", u"CPE"},
    {u"Surveillants", u"SU", u"Surveillants"},
    {u"Conseiller d'orientation", u"CO", u"Conseillers d'orientation"},
    {u"Infirmier(e)", u"IF", u"Infirmier(e)"},
    {u"Conseil de classe", u"CC", u"Conseil de classe"},
};

}  // namespace

// Elsewhere than on the server side, or in read-only mode, the managers still search and record
// numbers but add nothing.
bool TGestionnaireArticlesInitiauxUTI::PeutCreer(bool ALectureSeule) const {
  return !ALectureSeule && Operations().Base()->CoteServeur();
}

void TGestionnaireProfilsServeursInitiauxMonoProfil::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiProfilServeur& T = Operations().Profils();
  TypeProfilServeur Cle{};
  Cle.Nom = CNomProfilMonoProfil;
  Cardinal Numero = T.NumeroDeCle(T.FIndexNom, Cle);
  // A single-profile server's one profile stays its profile once renamed: creating another
  // would be refused and leave the server with none.
  if (Numero == 0 && T.MonoProfil() && T.NombreArticles() > 0) Numero = T.FIndexNom->NumeroDeRang(1);
  if (Numero == 0 && PeutCreer(ALectureSeule))
    Numero = CreerArticleInitialUTI([&] { return Operations().CreerProfil(CNomProfilMonoProfil, CPortProfilMonoProfil); });
  // Stored even when 0; Affecter then finds no current profile and assigns nothing.
  T.SetNumeroProfilCourant(Numero);
}

// Both users are sought by kind, not by name or login, so one whose login was changed is found
// again and not created twice. Protection applies to a user already present as well as to a new
// one, also in read-only mode.
void TGestionnaireUtilisateursInitiaux::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiUtilisateur& T = Operations().Utilisateurs();
  const auto Trouver = [&](TypeGenreUtilisateur AGenre, const String& ANom, StringView ALogin) {
    Cardinal Numero = PremierUtilisateurDeGenre(T, AGenre);
    if (Numero == 0 && PeutCreer(ALectureSeule))
      Numero = CreerArticleInitialUTI([&] { return Operations().CreerUtilisateur(ANom, LoginEnClairUTI(ALogin), AGenre); });
    if (Numero != 0) T.AjouterArticleProtege(Numero);
    return Numero;
  };
  T.SetNumeroSuperviseur(Trouver(GU_SuperUtilisateur, Texte(SNomSuperviseur), u"SPR"));
  T.SetNumeroInvite(Trouver(GU_Invite, Texte(SNomInvite), u"INV"));
}

void TGestionnaireUtilisateursInitiauxVLT::CompleterArticlesInitiaux(Integer ANombreArticles) {
  // This step receives no read-only flag, so PeutCreer(false) leaves the server side as the sole
  // condition.
  if (ANombreArticles != 0 || !PeutCreer(false)) return;
  TXiUtilisateur& T = Operations().Utilisateurs();
  for (const TypeUtilisateurInitialVLT& U : CUtilisateursInitiauxVLT) {
    const TypeLoginCrypte Login = LoginEnClairUTI(U.Login);
    // For the first row, any standard user counts as present. The other rows must be tested by
    // login: once "CE" has been created a standard user exists, and the same test by kind would
    // skip "SU" and all that follow.
    const bool Existe = &U == &CUtilisateursInitiauxVLT[0] ? PremierUtilisateurDeGenre(T, GU_Standard) != 0
                                                          : T.ChercherParLogin(Login) != 0;
    if (!Existe) CreerArticleInitialUTI([&] { return Operations().CreerUtilisateur(U.Nom, Login, GU_Standard); });
  }
}

// The search goes by administration rights first, so a renamed group is still recognised, then by
// name, so that no second group of that name is created. The number is recorded even when it is 0.
void TGestionnaireGroupesUtilisateursInitiaux::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiGroupeUtilisateurs& T = Operations().Groupes();
  TypeGroupeUtilisateurs Cle{};
  Cle.Autorisations = GA_Admin;
  Cardinal Numero = T.NumeroDeCle(T.FIndexAutorisations, Cle);
  if (Numero == 0) Numero = T.ChercherParNom(Texte(SNomGroupeAdministration));
  if (Numero == 0 && PeutCreer(ALectureSeule))
    Numero = CreerArticleInitialUTI(
        [&] { return Operations().CreerGroupe(GA_Admin, Texte(SNomGroupeAdministration), DroitsParDefaut()); });
  if (Numero != 0) T.AjouterArticleProtege(Numero);
  T.SetNumeroGroupeAdministration(Numero);
}

void TGestionnaireGroupesUtilisateursInitiauxVLT::InitialiserArticlesSysteme(bool ALectureSeule) {
  // The administration group is settled first by the inherited step; the loop below then handles
  // the further groups, which are created with GA_Modif and their own rights.
  TGestionnaireGroupesUtilisateursInitiaux::InitialiserArticlesSysteme(ALectureSeule);
  TXiGroupeUtilisateurs& T = Operations().Groupes();
  for (const TypeGroupeUtilisateursInitialVLT& G : GroupesUtilisateursInitiauxVLT()) {
    // Here the name is the sole criterion: a group bearing another name counts as absent.
    Cardinal Numero = T.ChercherParNom(G.Nom);
    if (Numero == 0 && PeutCreer(ALectureSeule))
      Numero = CreerArticleInitialUTI([&] { return Operations().CreerGroupe(GA_Modif, G.Nom, G.Droits.EnOctets()); });
    if (Numero != 0) T.AjouterArticleProtege(Numero);
  }
}

// Assigns the user to the group within the current profile. If the profile, the user or the group
// is not found, nothing is created and nothing is reported.
void TGestionnaireAffectationsUtilisateursInitiauxMonoProfil::Affecter(const String& AUtilisateur,
                                                                      const String& AGroupe) const {
  const Cardinal Profil = Operations().Profils().GetNumeroProfilCourant();
  const Cardinal Groupe = Operations().Groupes().ChercherParNom(AGroupe);
  const Cardinal Utilisateur = Operations().Utilisateurs().ChercherParNom(AUtilisateur);
  if (Profil == 0 || Groupe == 0 || Utilisateur == 0) return;
  TypeAffectationUtilisateur Presente;
  // The search takes the profile and the user but not the group: a user already assigned to a
  // different group in this profile keeps that assignment.
  if (Operations().Affectations().ChercherAffectation(Profil, Utilisateur, Presente) != 0) return;
  CreerArticleInitialUTI([&] { return Operations().CreerAffectation(Profil, Utilisateur, Groupe); });
}

// Runs whatever the number of assignments present; the test in Affecter is what keeps a repeated
// run from adding duplicates.
void TGestionnaireAffectationsUtilisateursInitiauxMonoProfil::InitialiserArticlesSysteme(bool ALectureSeule) {
  if (!PeutCreer(ALectureSeule)) return;
  Affecter(Texte(SNomSuperviseur), Texte(SNomGroupeAdministration));
  Affecter(Texte(SNomInvite), Texte(SNomGroupeAdministration));
}

void TGestionnaireAffectationsUtilisateursInitiauxVLT::CompleterArticlesInitiaux(Integer ANombreArticles) {
  if (ANombreArticles != 0 || !PeutCreer(false)) return;
  // For the second row this puts the user "Surveillants" in the group "Surveillants"; a row whose
  // user could not be created is passed over by Affecter.
  for (const TypeUtilisateurInitialVLT& U : CUtilisateursInitiauxVLT) Affecter(U.Nom, U.Groupe);
}

// Ties each manager to the class of the table it fills and gives it the same base it is declared
// to. ABase is used at once and must not be null.
void DeclarerGestionnairesArticlesInitiauxUTI(TBaseXiUtilisateurs* ABase) {
  ABase->DeclarerGestionnaireArticlesInitiaux(
      TXiProfilServeur::Classe(),
      TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireProfilsServeursInitiauxMonoProfil>(ABase).get()));
  ABase->DeclarerGestionnaireArticlesInitiaux(
      TXiUtilisateur::Classe(),
      TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireUtilisateursInitiauxVLT>(ABase).get()));
  ABase->DeclarerGestionnaireArticlesInitiaux(
      TXiGroupeUtilisateurs::Classe(),
      TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireGroupesUtilisateursInitiauxVLT>(ABase).get()));
  ABase->DeclarerGestionnaireArticlesInitiaux(
      TXiAffectationUtilisateur::Classe(),
      TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireAffectationsUtilisateursInitiauxVLT>(ABase).get()));
}

}  // namespace qv
