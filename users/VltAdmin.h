// The display tables of the users administration screen: one row per group and per user listed,
// in two tables, the groups of kind GA_Admin or GA_Modif and their users, then the groups of
// kind GA_Consult and theirs. Listed in the order of IndexAffichage, each table gives the
// extracted rows first, each group followed by its users, groups in name order and users in
// login order (a user named "<SANSNOM>" first).
//
// Left out: the groups of kind GA_ModifRestreinte and their members, the users without a group
// in the current server profile, and the guest (login "INV").
#pragma once

#include <memory>

#include "core/base/Types.h"
#include "tables/Xi.h"

namespace qv {

enum TypeGenreAdministre : uint8_t { Grp, User };

struct TypeAffichageUtilisateur {
  Boolean EstExtrait = false;
  // The group of the row (for a user, his group in the current server profile).
  Cardinal NumeroGroupe = 0;
  // Rank (from 1) of that group in the groups table's index by name.
  Cardinal RangGroupe = 0;
  // The group itself, or the user.
  Cardinal NumeroR2 = 0;
  // Rank of the group, or of the user in the users table's index by login (0 for "<SANSNOM>").
  Cardinal RangR2 = 0;
  TypeGenreAdministre GenreR2 = Grp;
};

class TXiAffichageUtilisateur : public TXi<TypeAffichageUtilisateur> {
 public:
  TXiAffichageUtilisateur();

  // Unique, on GenreR2 then NumeroR2.
  TIndexComparaison<TypeAffichageUtilisateur>* IndexParGenreEtNumero;
  // Not unique, on EstExtrait descending, RangGroupe, GenreR2 (groups first), RangR2.
  TIndexComparaison<TypeAffichageUtilisateur>* IndexAffichage;
};

// The process-wide pair of display tables, built from the published store's users base.
struct TypeTablesAffichageUtilisateurs {
  std::unique_ptr<TXiAffichageUtilisateur> FModif;
  std::unique_ptr<TXiAffichageUtilisateur> FConsult;
};
TypeTablesAffichageUtilisateurs& TablesAffichageUtilisateurs();

// Frees the pair when it exists, then creates two empty tables.
void CreerTablesAffichage();
void LibererTablesAffichage();
// A group's row; a group that does not exist fails as its read does.
void AjouterGroupeAffiche(Cardinal ANumeroGroupe);
void AjouterUtilisateurAffiche(Cardinal ANumeroUtilisateur);
// CreerTablesAffichage, then every group, then every user, in increasing number order.
void ConstruireTablesAffichage();
// The first table for the tag 1, the second for 2, nullptr otherwise.
TXiAffichageUtilisateur* TableAffichageDeListe(Integer ATagListe);

}  // namespace qv
