// The services of the establishments' reference lists and of their links. Deleting an item of a
// list first moves, through the service that owns them and in one transaction, what names it:
// an establishment kind's establishments to the empty kind, a contract's groups, national-import
// groups and divisions to the built-in contract, a stream's classes to none; a language takes its
// establishment links with it, an option its speciality links (and, through them, the
// establishments' offers of those links). The first refusal undoes the whole deletion.
#pragma once

#include "school/services/lists/ServiceGenreEtablissement.interface.h"
#include "school/services/timetable/ServiceContrat.interface.h"
#include "school/services/people/ServiceLV1.interface.h"
#include "school/services/people/ServiceOption.interface.h"
#include "school/services/lists/ServiceFiliere.interface.h"
#include "school/services/people/ServiceRelationSpecialiteOption.interface.h"
#include "school/services/people/ServiceRelationOptionEtablissement.interface.h"
#include "school/services/people/ServiceRelationSpecialiteEtablissement.interface.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/people/TableDor_LV1.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/people/TableDor_RelationOptionEtablissement.h"
#include "school/tables/people/TableDor_RelationSpecialiteEtablissement.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/lists/TableDor_Filiere.h"
#include "school/tables/lists/TableDor_GenreEtablissement.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"

namespace qv {

class TServiceGenreEtablissement
    : public TServiceTableDorvan<IServiceGenreEtablissement, TXiGenreEtablissement> {
  QV_CLASSE(TServiceGenreEtablissement)
 public:
  TServiceGenreEtablissement(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeGenreEtablissement& AGenreEtablissement, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  // The built-in kinds are refused (the default-article result).
  void ModifierLibelle(Cardinal ANumeroGenreEtablissement, const String& ALibelle) override;
  // The built-in kinds are refused; the kind's establishments take the empty kind, one by one.
  void Supprimer(Cardinal ANumeroGenreEtablissement) override;
};

class TServiceContrat : public TServiceTableDorvan<IServiceContrat, TXiContrat> {
  QV_CLASSE(TServiceContrat)
 public:
  TServiceContrat(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeContrat& AContrat, Cardinal& ANumeroCree) override;
  void Creer(const String& ACode, Cardinal& ANumeroCree) override;
  // The built-in contract (empty code) is refused; the groups, national-import groups and
  // divisions of the contract take the built-in one.
  void Supprimer(Cardinal ANumeroContrat) override;
};

class TServiceLV1 : public TServiceTableDorvan<IServiceLV1, TXiLV1> {
  QV_CLASSE(TServiceLV1)
 public:
  TServiceLV1(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeLV1& ALV1, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroLV1, const TypeLV1& ALV1) override;
  // The establishment links of the language go with it.
  void Supprimer(Cardinal ANumeroLV1) override;
};

class TServiceOption : public TServiceTableDorvan<IServiceOption, TXiOption> {
  QV_CLASSE(TServiceOption)
 public:
  TServiceOption(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void Creer(const String& AOpt1, const String& AOpt2, const String& AOpt3, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroOption, const TypeOption& AOption) override;
  // The option's speciality links go with it, one by one (each with its establishments'
  // offers); the students' orientation choices that name it lose their option.
  void Supprimer(Cardinal ANumeroOption) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauOptions, TypeOptionOperationTableau AOption) override;
};

class TServiceFiliere : public TServiceTableDorvan<IServiceFiliere, TXiFiliere> {
  QV_CLASSE(TServiceFiliere)
 public:
  TServiceFiliere(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeFiliere& AFiliere, Cardinal& ANumeroCree) override;
  void Creer(TypeGenreFiliere AGenre, const String& ALibelleCourt, const String& ALibelleLong,
             Cardinal& ANumeroCree) override;
  // The built-in streams are refused.
  void Modifier(Cardinal ANumeroFiliere, const TypeFiliere& AFiliere) override;
  // The built-in streams are refused; the stream's classes are left without one, one by one.
  void Supprimer(Cardinal ANumeroFiliere) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauFilieres, TypeOptionOperationTableau AOption) override;
};

class TServiceRelationSpecialiteOption
    : public TServiceTableDorvan<IServiceRelationSpecialiteOption, TXiRelationSpecialiteOption> {
  QV_CLASSE(TServiceRelationSpecialiteOption)
 public:
  TServiceRelationSpecialiteOption(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                   TBaseXiDor* ABaseXiDor);

  // The option and the speciality must exist (0 refused) before anything is written.
  void Creer(Cardinal ANumeroOption, Cardinal ANumeroSpecialite, Cardinal& ANumeroCree) override;
  // The establishments' offers of the link go with it.
  void Supprimer(Cardinal ANumeroRelationSpecialiteOption) override;
};

class TServiceRelationOptionEtablissement
    : public TServiceTableDorvan<IServiceRelationOptionEtablissement, TXiRelationOptionEtablissement> {
  QV_CLASSE(TServiceRelationOptionEtablissement)
 public:
  TServiceRelationOptionEtablissement(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                      TBaseXiDor* ABaseXiDor);

  // The speciality/option link and the establishment must exist (0 refused).
  void Creer(Cardinal ANumeroRelationSpecialiteOption, Cardinal ANumeroEtablissement, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelationOptionEtablissement) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationOptionEtablissement,
                                   TypeOptionOperationTableau AOption) override;
};

class TServiceRelationSpecialiteEtablissement
    : public TServiceTableDorvan<IServiceRelationSpecialiteEtablissement, TXiRelationSpecialiteEtablissement> {
  QV_CLASSE(TServiceRelationSpecialiteEtablissement)
 public:
  TServiceRelationSpecialiteEtablissement(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                          TBaseXiDor* ABaseXiDor);

  // The speciality and the establishment must exist (0 refused).
  void Creer(Cardinal ANumeroSpecialite, Cardinal ANumeroEtablissementAccueil, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelationSpecialiteEtablissement) override;
};

}  // namespace qv
