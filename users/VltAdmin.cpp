/*
 * Fills the two display tables of groups and users from the published users base.
 * ConstruireTablesAffichage makes both tables afresh, then adds a row per group and per user, each
 * sent by the kind of its group to one table or to none. Rows store the ranks that the name and
 * login indexes give at that moment, and IndexAffichage sorts on those copies. After a change of
 * name or login the tables must therefore be built again to show the right order.
 */
#include "users/VltAdmin.h"

#include "users/BaseXiUtilisateurs.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

namespace {

// Compares instead of subtracting, since a difference of unsigned ranks would wrap.
template <class T>
Integer ComparerAffichage(T A, T B) {
  return A < B ? -1 : (B < A ? 1 : 0);
}

// The published store's users base, which the rows are read from; without one, no group or user
// exists.
TBaseXiUtilisateurs* BaseAffichage() {
  TRef<IGestionBaseUtilisateurs> LGestion = GetGestionBaseUtilisateurs();
  return LGestion ? LGestion->GetBaseXi() : nullptr;
}

// A kind without a table gives nullptr, and this is how callers leave the row out.
TXiAffichageUtilisateur* TableDuGenre(TypeGenreAutorisation AGenre) {
  TypeTablesAffichageUtilisateurs& L = TablesAffichageUtilisateurs();
  if (AGenre == GA_Admin || AGenre == GA_Modif) return L.FModif.get();
  if (AGenre == GA_Consult) return L.FConsult.get();
  return nullptr;
}

}  // namespace

TXiAffichageUtilisateur::TXiAffichageUtilisateur() {
  using T = const TypeAffichageUtilisateur&;
  // N is the number of leading key fields to compare: 1 stops at the kind, other values also
  // compare the number.
  IndexParGenreEtNumero = CreerIndexAvecComparaison(true, [](T A, T B, Integer N) {
    const Integer R = ComparerAffichage(A.GenreR2, B.GenreR2);
    return R != 0 || N == 1 ? R : ComparerAffichage(A.NumeroR2, B.NumeroR2);
  });
  IndexAffichage = CreerIndexAvecComparaison(false, [](T A, T B, Integer N) {
    if (N <= 0) N = 4;
    Integer R = ComparerAffichage(B.EstExtrait, A.EstExtrait);  // extracted rows first
    if (R != 0 || N == 1) return R;
    // The group's rank comes before the kind of row, which keeps users under their group: for rank
    // 2, the group's own row, then its users by rank 0, 5, 9, before any row of rank 3.
    R = ComparerAffichage(A.RangGroupe, B.RangGroupe);
    if (R != 0 || N == 2) return R;
    R = ComparerAffichage(A.GenreR2, B.GenreR2);
    if (R != 0 || N == 3) return R;
    return ComparerAffichage(A.RangR2, B.RangR2);
  });
}

TypeTablesAffichageUtilisateurs& TablesAffichageUtilisateurs() {
  static TypeTablesAffichageUtilisateurs LTables;
  return LTables;
}

void CreerTablesAffichage() {
  LibererTablesAffichage();
  TypeTablesAffichageUtilisateurs& L = TablesAffichageUtilisateurs();
  L.FModif = std::make_unique<TXiAffichageUtilisateur>();
  L.FConsult = std::make_unique<TXiAffichageUtilisateur>();
}

// Pointers obtained earlier from TableAffichageDeListe dangle after this, and so also after
// CreerTablesAffichage.
void LibererTablesAffichage() {
  TypeTablesAffichageUtilisateurs& L = TablesAffichageUtilisateurs();
  L.FModif.reset();
  L.FConsult.reset();
}

void AjouterGroupeAffiche(Cardinal ANumeroGroupe) {
  TBaseXiUtilisateurs* LBase = BaseAffichage();
  // Without a base a group is reported as nonexistent, whereas AjouterUtilisateurAffiche returns
  // silently.
  if (!LBase) throw EExceptionArticleInexistant(nullptr, ANumeroGroupe);
  TXiGroupeUtilisateurs& LGroupes = *LBase->TableGroupesUtilisateurs();
  const TypeGroupeUtilisateurs LGroupe = LGroupes.Lire(ANumeroGroupe);
  TXiAffichageUtilisateur* LTable = TableDuGenre(LGroupe.Autorisations);
  if (!LTable) return;
  TypeAffichageUtilisateur L;
  L.EstExtrait = true;
  L.NumeroGroupe = L.NumeroR2 = ANumeroGroupe;
  L.RangGroupe = L.RangR2 = static_cast<Cardinal>(LGroupes.FIndexNom->RangDeNumero(ANumeroGroupe));
  L.GenreR2 = Grp;
  LTable->Creer(L);
}

void AjouterUtilisateurAffiche(Cardinal ANumeroUtilisateur) {
  TBaseXiUtilisateurs* LBaseXi = BaseAffichage();
  if (!LBaseXi) return;
  TBaseXiUtilisateurs& LBase = *LBaseXi;
  TXiUtilisateur& LUtilisateurs = *LBase.TableUtilisateurs();
  TypeGroupeUtilisateurs LGroupe;
  const Cardinal LNumeroGroupe = LBase.TableAffectationsUtilisateurs()->GroupeDeUtilisateur(
      ANumeroUtilisateur, LBase.TableProfilsServeur()->GetNumeroProfilCourant(), LGroupe);
  // No group in the current profile means no row.
  if (LNumeroGroupe == 0) return;
  TXiAffichageUtilisateur* LTable = TableDuGenre(LGroupe.Autorisations);
  if (!LTable) return;
  // The guest is found by his login ciphered as logins are, without deciphering anyone's.
  if (LUtilisateurs.ChercherParLoginEnClair(u"INV") == ANumeroUtilisateur) return;
  const TypeUtilisateur LUtilisateur = LUtilisateurs.Lire(ANumeroUtilisateur);
  TypeAffichageUtilisateur L;
  L.EstExtrait = true;
  L.NumeroGroupe = LNumeroGroupe;
  L.RangGroupe = static_cast<Cardinal>(LBase.TableGroupesUtilisateurs()->FIndexNom->RangDeNumero(LNumeroGroupe));
  L.NumeroR2 = ANumeroUtilisateur;
  // Ranks begin at 1, so 0 sorts this user ahead of the others in his group.
  L.RangR2 = LUtilisateur.NomUtilisateur == u"<SANSNOM>"
                 ? 0
                 : static_cast<Cardinal>(LUtilisateurs.FIndexLogin->RangDeNumero(ANumeroUtilisateur));
  L.GenreR2 = User;
  LTable->Creer(L);
}

void ConstruireTablesAffichage() {
  CreerTablesAffichage();
  TBaseXiUtilisateurs* LBase = BaseAffichage();
  if (!LBase) return;
  for (Cardinal N : LBase->TableGroupesUtilisateurs()->ListeNumeros()) AjouterGroupeAffiche(N);
  for (Cardinal N : LBase->TableUtilisateurs()->ListeNumeros()) AjouterUtilisateurAffiche(N);
}

TXiAffichageUtilisateur* TableAffichageDeListe(Integer ATagListe) {
  TypeTablesAffichageUtilisateurs& L = TablesAffichageUtilisateurs();
  if (ATagListe == 1) return L.FModif.get();
  if (ATagListe == 2) return L.FConsult.get();
  return nullptr;
}

}  // namespace qv
