// The users base in memory: the DozeZod accounts, the users, the user groups, the server
// profiles and the assignments, created and registered in that order.
//
//   std::unique_ptr<TBaseXiUtilisateurs> LBase = TBaseXi::Creer<TBaseXiUtilisateurs>(0, true);
//
// The mode is 0 for the base that the store keeps and 1 for a temporary base; CoteServeur is
// true for the server's own users base, the only one whose changes are sent to clients.
//
// A merge replaces the content of this base by another's while keeping the numbers of the
// articles that remain: DesynchroniserTout, FusionnerDepuis(the other base), then, once the
// built-in articles are found again, SupprimerNonSynchronises.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiAffectationUtilisateur;
class TXiDozeZod;
class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiUtilisateur;

class TBaseXiUtilisateurs : public TBaseXi {
  QV_CLASSE(TBaseXiUtilisateurs)
 public:
  TBaseXiUtilisateurs(Integer AMode, bool ACoteServeur);

  void CreerTables() override;

  Integer Mode() const noexcept { return FMode; }
  bool CoteServeur() const noexcept { return FCoteServeur; }

  TXiDozeZod* TableDozeZod() const noexcept { return FTableDozeZod; }
  TXiUtilisateur* TableUtilisateurs() const noexcept { return FTableUtilisateurs; }
  TXiGroupeUtilisateurs* TableGroupesUtilisateurs() const noexcept { return FTableGroupesUtilisateurs; }
  TXiProfilServeur* TableProfilsServeur() const noexcept { return FTableProfilsServeur; }
  TXiAffectationUtilisateur* TableAffectationsUtilisateurs() const noexcept { return FTableAffectationsUtilisateurs; }

  // The tables' operation, on DozeZod, users, groups, profiles, assignments in that order.
  void DesynchroniserTout();
  void SupprimerNonSynchronises();
  // Each table from the same table of ASource (which may be this base).
  void FusionnerDepuis(const TBaseXiUtilisateurs& ASource);

 private:
  Integer FMode;
  bool FCoteServeur;
  TXiDozeZod* FTableDozeZod = nullptr;
  TXiUtilisateur* FTableUtilisateurs = nullptr;
  TXiGroupeUtilisateurs* FTableGroupesUtilisateurs = nullptr;
  TXiProfilServeur* FTableProfilsServeur = nullptr;
  TXiAffectationUtilisateur* FTableAffectationsUtilisateurs = nullptr;
};

}  // namespace qv
