// The teachers' rights profiles' service over the school base's profile table.
//
// A profile sent by a client (CreerSurModele, ModifierSurModele) is taken as sent, except that
// its timetabling rights (AutKrt) must be empty or exactly 72 bytes: any other length is refused
// with EArgumentInvalide and nothing is stored. Renaming and deleting refuse the two built-in
// profiles with the default-article result. Deleting a profile first gives its teachers the
// built-in "Profil 1"; a teacher's profile is required, so without "Profil 1" the deletion of a
// profile some teacher holds fails and nothing of it remains.
#pragma once

#include <functional>

#include "services/ServicesBase.h"
#include "school/services/people/I_ServiceAutorisationProfesseur.h"

namespace qv {

class TXiProfesseur;

class TServiceAutorisationProfesseur : public TServicesBaseTransactionnel,
                                       public virtual IServiceAutorisationProfesseur {
  QV_CLASSE(TServiceAutorisationProfesseur)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceAutorisationProfesseur)
 public:
  // Registers itself in the list, which keeps it through its proxy; the base and its tables
  // outlive the list. The teachers are the base's teacher table, when it has one.
  // On the base's own table (its row of the local service lists).
  TServiceAutorisationProfesseur(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  TServiceAutorisationProfesseur(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase,
                                 TXiAutorisationProfesseur* ATable);

  void CreerSurModele(const TypeAutorisationProfesseur& AAutorisationProfesseur, Cardinal& ANumeroCree) override;
  void ModifierSurModele(Cardinal ANumeroAutorisationProfesseur,
                         const TypeAutorisationProfesseur& AAutorisationProfesseur) override;
  void ModifierLibelle(Cardinal ANumeroAutorisationProfesseur, const String& ALibelle) override;
  void ModifierOptionsDeconnexionAutomatique(Cardinal ANumeroAutorisationProfesseur, Boolean AActive,
                                             Cardinal ADelai) override;
  // A tab out of the enumeration raises ERangeError and changes nothing.
  void ModifierOngletPublie(Cardinal ANumeroAutorisationProfesseur, TypeGenreOngletInternet AOnglet,
                            Boolean AActive) override;
  void Supprimer(Cardinal ANumeroAutorisationProfesseur) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAutorisationsProfesseur,
                                   TypeOptionOperationTableau AOption) override;

 private:
  // Reads the profile (the table's empty article when unknown), lets AChanger change it, and
  // writes it back through the table, whose checks refuse an unknown one.
  void ModifierProfil(Cardinal ANumero, const std::function<void(TypeAutorisationProfesseur&)>& AChanger);

  TXiAutorisationProfesseur* FTable;
  TXiProfesseur* FProfesseurs;
};

}  // namespace qv
