// The staff rights profiles' service over the school base's profile table.
#pragma once

#include "services/ServicesBase.h"
#include "school/services/people/I_ServiceAutorisationPersonnel.h"

namespace qv {

class TServiceAutorisationPersonnel : public TServicesBaseTransactionnel, public virtual IServiceAutorisationPersonnel {
  QV_CLASSE(TServiceAutorisationPersonnel)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceAutorisationPersonnel)
 public:
  // Registers itself in the list, which keeps it through its proxy; the base and its table
  // outlive the list.
  // On the base's own table (its row of the local service lists).
  TServiceAutorisationPersonnel(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  TServiceAutorisationPersonnel(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase,
                                TXiAutorisationPersonnel* ATable);

  void CreerSurModele(const TypeAutorisationPersonnel& AAutorisationPersonnel, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroAutorisationPersonnel, const TypeAutorisationPersonnel& AAutorisationPersonnel) override;
  void ModifierLibelle(Cardinal ANumeroAutorisationPersonnel, const String& ALibelle) override;
  void ModifierSaisieAutorisee(Cardinal ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
                               Boolean ASaisieAutorisee) override;
#define QV_DECLARER_SETTER_(M, Nom) \
  void Nom(Cardinal ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, Boolean AValeur) override;
  QV_SETTERS_IServiceAutorisationPersonnel(, QV_DECLARER_SETTER_)
#undef QV_DECLARER_SETTER_
  void Supprimer(Cardinal ANumeroAutorisationPersonnel) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAutorisationsPersonnel,
                                   TypeOptionOperationTableau AOption) override;

 private:
  // Reads the profile (the table's empty article when unknown), lets AChanger change the
  // heading of AMode, and writes it back through the table, whose checks refuse an unknown one.
  void ModifierRubrique(Cardinal ANumero, TypeModeConnectionPersonnel AMode,
                        const std::function<void(TypeRubriqueAutorisation&)>& AChanger);

  TXiAutorisationPersonnel* FTable;
};

}  // namespace qv
