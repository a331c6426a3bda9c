// The text-message templates: created and changed field by field or whole, a built-in one kept
// but for its text; a deleted template cleared first from every record that names it.
#include "school/services/life/ServiceSMSType.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServiceMotifAbsenceEleve.interface.h"
#include "school/services/core/ServiceMotifRetard.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/core/ServiceNaturePunition.interface.h"
#include "school/services/core/ServiceNatureSanction.interface.h"
#include "school/services/core/ServiceSuiviStage.interface.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "services/ServiceDeListe.h"

namespace qv {

// Each line pairs a class with its direct base, the same pairs the header gives in its class
// declarations and QV_INTERFACES lists. A change of base has to be made in all these places
// together.
QV_DEFINIR_CLASSE(TServiceSMSTypeCP, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceSMSType, TServiceSMSTypeCP)

TServiceSMSTypeCP::TServiceSMSTypeCP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase,
                                     TXiSMSTypeCP* ASMSTypes)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FSMSTypes(ASMSTypes) {}

// The field is passed as a member pointer, so the helper can do its check and its write without
// knowing which field it handles. A refusal comes out as an exception, which is why the null
// result after the call can only mean success.
TRef<IResultat> TServiceSMSTypeCP::ModifierLibelle(Cardinal ANumeroSMSType, const String& ALibelle) {
  ModifierChampVerifie(FSMSTypes, ANumeroSMSType, &TypeSMSTypeCP::Libelle, ALibelle);
  return nullptr;
}

// The choice of helper is what carries the exemption. The other setters here go through
// ModifierChampVerifie, this one through ModifierArticleExistant; aligning it with them would
// close the text of built-in templates to editing.
TRef<IResultat> TServiceSMSTypeCP::ModifierTexte(Cardinal ANumeroSMSType, const String& ATexte) {
  ModifierArticleExistant(FSMSTypes, ANumeroSMSType, [&](TypeSMSTypeCP& S) { S.Texte = ATexte; });
  return nullptr;
}

TRef<IResultat> TServiceSMSTypeCP::ModifierProposeParDefaut(Cardinal ANumeroSMSType, Boolean AProposeParDefaut) {
  ModifierChampVerifie(FSMSTypes, ANumeroSMSType, &TypeSMSTypeCP::ProposeParDefaut, AProposeParDefaut);
  return nullptr;
}

TRef<IResultat> TServiceSMSTypeCP::ModifierProposeParDefautTableau(const TCardinalDynArray& ATableauSMSTypes,
                                                                   Boolean AProposeParDefaut,
                                                                   TypeOptionOperationTableau AOption) {
  // The lambda drops the result of ModifierProposeParDefaut, which is null whenever it returns, so
  // a template that fails is known to OperationTableau only by its exception. What then happens to
  // the other numbers depends on AOption. The last argument, false, is what keeps successes from
  // being counted.
  return OperationTableau(this, FSMSTypes, TGenreOperationTableau::Modification, ATableauSMSTypes, AOption,
                          [&](Cardinal N) { ModifierProposeParDefaut(N, AProposeParDefaut); }, false);
}

TRef<IResultat> TServiceSMSTypeCP::Supprimer(Cardinal ANumeroSMSType) {
  // The lambda runs while the template still exists, so no record is left naming a number that is
  // already gone. TraiterSuppressionSMS is virtual: called from here on a TServiceSMSType it
  // reaches the override that clears the references, whereas a derived class without an override
  // would delete the template and clear nothing.
  SupprimerArticleAvecCascade(this, FSMSTypes, ANumeroSMSType, true, [&] { TraiterSuppressionSMS(ANumeroSMSType); });
  return nullptr;
}

Cardinal TServiceSMSTypeCP::CreerSMSTypeCP(Integer AOrigineCreation, Integer AGenreDestinataire, Integer ACategorie,
                                           const String& ALibelle, const String& ATexte,
                                           TypeProduitsMessage AProduitsUtilisateurs, Cardinal AOptionsVisibilite) {
  // These assignments are the whole list of what a creation decides. A field not assigned here,
  // ProposeParDefaut for one, keeps the value of the initial record, so a new field of the record
  // needs its line here and, if it can be edited, in ModifierSMSTypeCP too.
  return CreerArticleVide(FSMSTypes, [&](TypeSMSTypeCP& S) {
    S._OrigineCreation = AOrigineCreation;
    S._GenreDestinataire = AGenreDestinataire;
    S._Categorie = ACategorie;
    S.Libelle = ALibelle;
    S.Texte = ATexte;
    // Stored as received, unlike the origin, recipient and category, which arrive already turned
    // into Integers. No other operation of this class writes this field.
    S.ProduitsUtilisateurs = AProduitsUtilisateurs;
    S._OptionsVisibilite = AOptionsVisibilite;
  });
}

void TServiceSMSTypeCP::ModifierSMSTypeCP(Cardinal ANumeroSMSType, Integer AOrigineCreation, Integer AGenreDestinataire,
                                          Integer ACategorie, const String& ALibelle, const String& ATexte,
                                          Boolean AProposeParDefaut, Cardinal AOptionsVisibilite) {
  // The check covers the whole set of fields, the text included. A built-in template is therefore
  // refused here even when only its text differs, and that change has to go through ModifierTexte.
  ModifierArticleVerifie(FSMSTypes, ANumeroSMSType, [&](TypeSMSTypeCP& S) {
    S._OrigineCreation = AOrigineCreation;
    S._GenreDestinataire = AGenreDestinataire;
    S._Categorie = ACategorie;
    S.Libelle = ALibelle;
    S.Texte = ATexte;
    S.ProposeParDefaut = AProposeParDefaut;
    S._OptionsVisibilite = AOptionsVisibilite;
  });
}

// The table is looked up as TXiSMSType and handed to the base constructor as a TXiSMSTypeCP
// pointer. That conversion needs the full table class, hence the include of TableDor_SMSType.h;
// the header gets by with a forward declaration.
TServiceSMSType::TServiceSMSType(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceSMSTypeCP(AListeProxies, ABase, TableDeBase<TXiSMSType>(ABase)) {
  // The base constructor has already set FSMSTypes at this point, so a call that comes in through
  // the list once the interface is registered finds its table ready.
  Recenser<IServiceSMSType>(MasqueServicesBaseScolaire());
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceSMSType, AListeProxies, ABase);
}

// ANumeroCree is assigned only once the creation has succeeded. If a conversion or the creation
// raises, the caller's variable keeps its earlier value and must not be read as a template number.
TRef<IResultat> TServiceSMSType::Creer(TypeOrigineCreationSMSType AOrigineCreation,
                                       TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                                       const String& ALibelle, const String& ATexte,
                                       TypeProduitsMessage AProduitsUtilisateurs,
                                       TypeOptionsVisibiliteMessage AOptionsVisibilite, Cardinal& ANumeroCree) {
  // The three conversions are done in separate statements before the call, so a value outside its
  // enumeration stops the operation before any record is built. It also fixes their order: with
  // several bad values, the origin is the one reported.
  const Integer Origine = OrigineCreationSMSTypeVersEntier(AOrigineCreation);
  const Integer Genre = GenreIndividuMessageVersEntier(AGenreDestinataire);
  const Integer Categorie = CategorieMessageVersEntier(ACategorie);
  ANumeroCree = CreerSMSTypeCP(Origine, Genre, Categorie, ALibelle, ATexte, AProduitsUtilisateurs,
                               TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite));
  return nullptr;
}

TRef<IResultat> TServiceSMSType::Modifier(Cardinal ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                                          TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                                          const String& ALibelle, const String& ATexte, Boolean AProposeParDefaut,
                                          TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  // The conversions come before ModifierSMSTypeCP and so before its modifiable check. A bad
  // enumeration value on a built-in template thus raises the range error, not the refusal.
  const Integer Origine = OrigineCreationSMSTypeVersEntier(AOrigineCreation);
  const Integer Genre = GenreIndividuMessageVersEntier(AGenreDestinataire);
  const Integer Categorie = CategorieMessageVersEntier(ACategorie);
  ModifierSMSTypeCP(ANumeroSMSType, Origine, Genre, Categorie, ALibelle, ATexte, AProposeParDefaut,
                    TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite));
  return nullptr;
}

TRef<IResultat> TServiceSMSType::ModifierGenreDestinataire(Cardinal ANumeroSMSType,
                                                           TypeGenreIndividuMessage AGenreDestinataire) {
  // The record holds an Integer, so the enumeration is converted while the arguments are
  // evaluated. A value outside it raises before the helper starts, and the template is left as it
  // was.
  ModifierChampVerifie(FSMSTypes, ANumeroSMSType, &TypeSMSTypeCP::_GenreDestinataire,
                       GenreIndividuMessageVersEntier(AGenreDestinataire));
  return nullptr;
}

TRef<IResultat> TServiceSMSType::ModifierCategorie(Cardinal ANumeroSMSType, TypeCategorieMessage ACategorie) {
  // Same path as the recipient: conversion first, then the check and the write of this single
  // field.
  ModifierChampVerifie(FSMSTypes, ANumeroSMSType, &TypeSMSTypeCP::_Categorie, CategorieMessageVersEntier(ACategorie));
  return nullptr;
}

// Each call names a table, the service that owns it, the field holding the template number and
// that service's batch setter. If sanctions 3 and 8 name template 12, deleting 12 sends numbers 3
// and 8 to IServiceSanction::ModifierSMSTypeTableau with template 0. Going through the owner keeps
// its own rules in force. A new table that names a template needs its own call here, or its
// records would keep the deleted number.
void TServiceSMSType::TraiterSuppressionSMS(Cardinal ANumeroSMSType) {
  TBaseXi* B = BaseXi();
  const TListeProxiesServicesInvocables* L = ListeProxies();
  // The number is a field of TypeSMSEnvoyeCP, the common record of sent messages, while the other
  // calls below point into records without that suffix.
  RetirerNumeroDes<TXiSMSEnvoye, IServiceSMSEnvoye>(B, L, &TypeSMSEnvoyeCP::NumeroSMSType, ANumeroSMSType,
                                                 &IServiceSMSEnvoye::ModifierSMSTypeTableau);
  RetirerNumeroDes<TXiAbsenceEleve, IServiceAbsenceEleve>(B, L, &TypeAbsenceEleve::NumeroSMSType, ANumeroSMSType,
                                                       &IServiceAbsenceEleve::ModifierSMSTypeTableau);
  RetirerNumeroDes<TXiAbsenceInternat, IServiceAbsenceInternat>(B, L, &TypeAbsenceInternat::NumeroSMSType, ANumeroSMSType,
                                                             &IServiceAbsenceInternat::ModifierSMSTypeTableau);
  RetirerNumeroDes<TXiAbsenceRepas, IServiceAbsenceRepas>(B, L, &TypeAbsenceRepas::NumeroSMSType, ANumeroSMSType,
                                                       &IServiceAbsenceRepas::ModifierSMSTypeTableau);
  RetirerNumeroDes<TXiMotifAbsenceEleve, IServiceMotifAbsenceEleve>(B, L, &TypeMotifAbsenceEleve::NumeroSMSType, ANumeroSMSType,
                                                                 &IServiceMotifAbsenceEleve::ModifierSMSTypeTableau);
  RetirerNumeroDes<TXiMotifRetard, IServiceMotifRetard>(B, L, &TypeMotifRetard::NumeroSMSType, ANumeroSMSType,
                                                     &IServiceMotifRetard::ModifierSMSTypeTableau);
  RetirerNumeroDes<TXiNaturePunition, IServiceNaturePunition>(B, L, &TypeNaturePunition::NumeroSMSType, ANumeroSMSType,
                                                           &IServiceNaturePunition::ModifierSMSTypeTableau);
  // Natures have to be cleared as well as the sanctions themselves: TServiceSanction::Creer copies
  // the nature's template into a new sanction that has none, so a number left here would spread to
  // later sanctions.
  RetirerNumeroDes<TXiNatureSanction, IServiceNatureSanction>(B, L, &TypeNatureSanction::NumeroSMSType, ANumeroSMSType,
                                                           &IServiceNatureSanction::ModifierSMSTypeTableau);
  RetirerNumeroDes<TXiPunition, IServicePunition>(B, L, &TypePunition::NumeroSMSType, ANumeroSMSType,
                                               &IServicePunition::ModifierSMSTypeTableau);
  RetirerNumeroDes<TXiRetard, IServiceRetard>(B, L, &TypeRetard::NumeroSMSType, ANumeroSMSType,
                                           &IServiceRetard::ModifierSMSTypeTableau);
  // On the other side, TServiceSanction::ModifierSMSType runs VerifierReference on the number it
  // receives before writing it. Clearing works only as long as 0 is accepted there as meaning no
  // template.
  RetirerNumeroDes<TXiSanction, IServiceSanction>(B, L, &TypeSanction::NumeroSMSType, ANumeroSMSType,
                                               &IServiceSanction::ModifierSMSTypeTableau);
  RetirerNumeroDes<TXiSuiviAbsenceRetard, IServiceSuiviAbsenceRetard>(B, L, &TypeSuiviAbsenceRetard::NumeroSMSType, ANumeroSMSType,
                                                                   &IServiceSuiviAbsenceRetard::ModifierSMSTypeTableau);
  RetirerNumeroDes<TXiSuiviStage, IServiceSuiviStage>(B, L, &TypeSuiviStage::NumeroSMSType, ANumeroSMSType,
                                                   &IServiceSuiviStage::ModifierSMSTypeTableau);
}

QV_SERVICE_LOCAL(TServiceSMSType)

}  // namespace qv
