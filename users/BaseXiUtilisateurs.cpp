/*
 * Builds the five tables of the users base and runs the whole-base steps of a merge over them.
 * CreerTables hands each table to the base and keeps a plain pointer to it; the other methods
 * dereference those pointers, so it must have run first, on the source base too.
 */
#include "users/BaseXiUtilisateurs.h"

#include "users/OutilsTablesUTI.h"

#include <memory>

#include "common/TableCP_DozeZod.h"
#include "users/TableUTI_AffectationUtilisateur.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

QV_DEFINIR_CLASSE(TBaseXiUtilisateurs, TBaseXi)

TBaseXiUtilisateurs::TBaseXiUtilisateurs(Integer AMode, bool ACoteServeur)
    : TBaseXi(static_cast<Cardinal>(AMode)), FMode(AMode), FCoteServeur(ACoteServeur) {}

// The order follows the constructors: users and groups take the DozeZod table, and assignments
// take groups, users and profiles, so each pointer must be set before it is passed on.
void TBaseXiUtilisateurs::CreerTables() {
  FTableDozeZod = AjouterTable(std::make_unique<TXiDozeZod>());
  FTableUtilisateurs = AjouterTable(std::make_unique<TXiUtilisateur>(FTableDozeZod));
  FTableGroupesUtilisateurs = AjouterTable(std::make_unique<TXiGroupeUtilisateurs>(FTableDozeZod));
  FTableProfilsServeur = AjouterTable(std::make_unique<TXiProfilServeur>());
  FTableAffectationsUtilisateurs = AjouterTable(
      std::make_unique<TXiAffectationUtilisateur>(FTableGroupesUtilisateurs, FTableUtilisateurs, FTableProfilsServeur));
}

namespace {

// AOperation on each table of ABase, in the order the base creates them.
template <class TOperation>
void PourChaqueTable(TBaseXiUtilisateurs& ABase, TOperation AOperation) {
  AOperation(*ABase.TableDozeZod());
  AOperation(*ABase.TableUtilisateurs());
  AOperation(*ABase.TableGroupesUtilisateurs());
  AOperation(*ABase.TableProfilsServeur());
  AOperation(*ABase.TableAffectationsUtilisateurs());
}

}  // namespace

void TBaseXiUtilisateurs::DesynchroniserTout() {
  PourChaqueTable(*this, [](auto& ATable) { detail_uti::Desynchroniser(ATable); });
}

void TBaseXiUtilisateurs::SupprimerNonSynchronises() {
  PourChaqueTable(*this, [](auto& ATable) { detail_uti::SupprimerNonSynchronises(ATable); });
}

void TBaseXiUtilisateurs::FusionnerDepuis(const TBaseXiUtilisateurs& ASource) {
  // This table goes through the shared merge helper with an empty callback, while the four others
  // have a merge method of their own.
  detail_uti::Fusionner(*FTableDozeZod, *ASource.FTableDozeZod, [](TypeDozeZod&) {});
  FTableUtilisateurs->FusionnerDepuis(*ASource.FTableUtilisateurs);
  FTableGroupesUtilisateurs->FusionnerDepuis(*ASource.FTableGroupesUtilisateurs);
  FTableProfilsServeur->FusionnerDepuis(*ASource.FTableProfilsServeur);
  FTableAffectationsUtilisateurs->FusionnerDepuis(*ASource.FTableAffectationsUtilisateurs);
}

}  // namespace qv
