// A users base in memory for the tests, with helpers that create its articles from their
// defaults; and a users-base store giving a base, to publish in the extension dictionary.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/objets/ObjetInterfacable.h"
#include "users/BaseXiUtilisateurs.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "common/TableCP_DozeZod.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv::essai {

// The store as the program publishes it (IGestionBaseUtilisateurs::IID), giving FBase.
class TGestionBaseUtilisateursEssai : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
  QV_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)
 public:
  explicit TGestionBaseUtilisateursEssai(TBaseXiUtilisateurs* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  TBaseXiUtilisateurs* GetBaseXi() override { return FBase; }
  // A plain pointer, not deleted here: the base must outlive this object.
  TBaseXiUtilisateurs* FBase;
};

// googletest makes a new fixture for each test, so a test starts with its own base and sees no
// article of another. Each creation helper fills a record with the table's defaults, overwrites
// the fields it is given and returns what Creer returns.
class BaseUtilisateursEssai : public testing::Test {
 protected:
  std::unique_ptr<TBaseXiUtilisateurs> FBase = TBaseXi::Creer<TBaseXiUtilisateurs>(0, true);

  // These accessors can be const and still give a modifiable table, because constness does not
  // pass through the unique_ptr.
  TXiDozeZod& DozeZod() const { return *FBase->TableDozeZod(); }
  TXiUtilisateur& Utilisateurs() const { return *FBase->TableUtilisateurs(); }
  TXiGroupeUtilisateurs& Groupes() const { return *FBase->TableGroupesUtilisateurs(); }
  TXiProfilServeur& Profils() const { return *FBase->TableProfilsServeur(); }
  TXiAffectationUtilisateur& Affectations() const { return *FBase->TableAffectationsUtilisateurs(); }

  Cardinal CreerDozeZod(StringView AEmail) const {
    TypeDozeZod L;
    // The defaults come first: called after the assignments, this could overwrite them.
    DozeZod().InitialiserContenu(L);
    L.Email = String(AEmail);
    return DozeZod().Creer(L);
  }
  // ANumeroDozeZod takes the number CreerDozeZod returned; left out, 0 is written.
  Cardinal CreerUtilisateur(StringView ANom, StringView ALogin, Cardinal ANumeroDozeZod = 0) const {
    TypeUtilisateur L;
    Utilisateurs().InitialiserContenu(L);
    L.NomUtilisateur = String(ANom);
    L.LoginUtilisateur.SetValeur(ALogin);
    L.NumeroDozeZod = ANumeroDozeZod;
    return Utilisateurs().Creer(L);
  }
  Cardinal CreerGroupe(StringView ANom, TypeGenreAutorisation AAutorisations) const {
    TypeGroupeUtilisateurs L;
    Groupes().InitialiserContenu(L);
    L.Nom = String(ANom);
    // Replaces the default authorisations as a whole; nothing is added to them.
    L.Autorisations = AAutorisations;
    return Groupes().Creer(L);
  }
  Cardinal CreerProfil(StringView ANom, StringView APort) const {
    TypeProfilServeur L;
    Profils().InitialiserContenu(L);
    L.Nom = String(ANom);
    L.PortTcpEcoute = String(APort);
    return Profils().Creer(L);
  }
  // Joins three existing articles, so their numbers come from CreerProfil, CreerUtilisateur and
  // CreerGroupe, called before. All three parameters are Cardinal: the compiler does not notice
  // two given in the wrong order.
  Cardinal Affecter(Cardinal AProfil, Cardinal AUtilisateur, Cardinal AGroupe) const {
    TypeAffectationUtilisateur L;
    Affectations().InitialiserContenu(L);
    L.NumeroProfilServeur = AProfil;
    L.NumeroUtilisateur = AUtilisateur;
    L.NumeroGroupeUtilisateurs = AGroupe;
    return Affectations().Creer(L);
  }
};

}  // namespace qv::essai
