// The text-message templates' services, in two levels: the products' common class
// (TServiceSMSTypeCP) works on the records alone, the enumerations kept as Integers, over the
// table it is given; the school's class (TServiceSMSType), the only one the server makes, adds
// the operations that take the school's enumerations, clears a deleted template from every
// record of the school base that names it, and registers its own interface. A built-in template
// can be neither changed (but for its text) nor deleted. Every operation answers no result when
// it succeeds; its failures are raised.
#pragma once

#include "school/services/life/ServiceSMSType.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiSMSTypeCP;

class TServiceSMSTypeCP : public TServicesBaseTransactionnel, public virtual IServiceSMSTypeCP {
  QV_CLASSE(TServiceSMSTypeCP)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceSMSTypeCP)
 public:
  // After the modifiable check.
  TRef<IResultat> ModifierLibelle(Cardinal ANumeroSMSType, const String& ALibelle) override;
  // Without the modifiable check: a built-in template's text may change.
  TRef<IResultat> ModifierTexte(Cardinal ANumeroSMSType, const String& ATexte) override;
  // After the modifiable check.
  TRef<IResultat> ModifierProposeParDefaut(Cardinal ANumeroSMSType, Boolean AProposeParDefaut) override;
  // Each element through ModifierProposeParDefaut, counting no success.
  TRef<IResultat> ModifierProposeParDefautTableau(const TCardinalDynArray& ATableauSMSTypes, Boolean AProposeParDefaut,
                                                  TypeOptionOperationTableau AOption) override;
  // In one level: the deletable check, the deletion step, then the template.
  TRef<IResultat> Supprimer(Cardinal ANumeroSMSType) override;

 protected:
  // Over the table given, which outlives the service; made only by the school's class.
  TServiceSMSTypeCP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase, TXiSMSTypeCP* ASMSTypes);

  // The template built from the table's initial record (not proposed by default unless that
  // record is), its references checked by the table; its number.
  Cardinal CreerSMSTypeCP(Integer AOrigineCreation, Integer AGenreDestinataire, Integer ACategorie,
                          const String& ALibelle, const String& ATexte, TypeProduitsMessage AProduitsUtilisateurs,
                          Cardinal AOptionsVisibilite);
  // After the modifiable check, every field set from the parameters but the products that use
  // the template, which the operation does not carry: the stored ones are kept.
  void ModifierSMSTypeCP(Cardinal ANumeroSMSType, Integer AOrigineCreation, Integer AGenreDestinataire,
                         Integer ACategorie, const String& ALibelle, const String& ATexte, Boolean AProposeParDefaut,
                         Cardinal AOptionsVisibilite);
  // What a template's deletion does before it goes: nothing at this level.
  virtual void TraiterSuppressionSMS(Cardinal /*ANumeroSMSType*/) {}

  TXiSMSTypeCP* FSMSTypes;
};

class TServiceSMSType : public TServiceSMSTypeCP, public virtual IServiceSMSType {
  QV_CLASSE(TServiceSMSType)
  QV_INTERFACES(TServiceSMSTypeCP, IServiceSMSType)
 public:
  // Registers IServiceSMSType in the list (mask 10) with its conversions.
  TServiceSMSType(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The enumerations checked (ERangeError outside them), the options packed, then CreerSMSTypeCP.
  TRef<IResultat> Creer(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividuMessage AGenreDestinataire,
                        TypeCategorieMessage ACategorie, const String& ALibelle, const String& ATexte,
                        TypeProduitsMessage AProduitsUtilisateurs, TypeOptionsVisibiliteMessage AOptionsVisibilite,
                        Cardinal& ANumeroCree) override;
  TRef<IResultat> Modifier(Cardinal ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                           TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                           const String& ALibelle, const String& ATexte, Boolean AProposeParDefaut,
                           TypeOptionsVisibiliteMessage AOptionsVisibilite) override;
  // After the modifiable check.
  TRef<IResultat> ModifierGenreDestinataire(Cardinal ANumeroSMSType, TypeGenreIndividuMessage AGenreDestinataire) override;
  TRef<IResultat> ModifierCategorie(Cardinal ANumeroSMSType, TypeCategorieMessage ACategorie) override;

 protected:
  // The template cleared, through each owner's service (template 0, continuing past errors,
  // their partial results dropped), from the sent messages, the student, boarding and meal
  // absences, the two kinds of reason, the punishment and sanction natures, the punishments,
  // lateness, sanctions, absence and lateness follow-ups and internship follow-ups naming it.
  void TraiterSuppressionSMS(Cardinal ANumeroSMSType) override;
};

}  // namespace qv
