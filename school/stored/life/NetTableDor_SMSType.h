// The SMS templates' stored layouts (stored name "SMSTYPE", table TXiSMSType, in a file ".STY" of
// its own in the older bases that had one), written by the build from
// school/tables/life/TableDor_SMSType.schema (its generated NetTableDor_SMSType.schema.h lists
// the layouts with their sizes and offsets), their instantiator and the manager of the built-in
// templates.
//
// The current layout, TNetSMSType, is built on the shared TNetSMSTypeCP.
//
// The table appears at 20.0.0.0 in PQV_DORVAN bases, in every version otherwise.
// An origin, kind or category outside its enumeration is an error of the record, read as the
// enumeration's first value (the template is kept).
// TypeNetSMSTypeDorAvant20_0_0: the same, _OptionsVisibilite an Integer; the kind of recipient in
//   the eight-value coding (its low seven bits); the timetabling product's options recoded
//   (4 → 2, 25 → 12, 34 → 20, 36 → 32, 45 → 36, 53 → 41, 70 → 52, any other → 0).
// TypeNetSMSTypeVLTAvant12_0_0: Libelle (TypeChaineCourte20), Texte (TypeChaineCourte160).
// TypeNetSMSTypeVLTAvant11_0_0: Libelle (ANSI, 20), Texte (ANSI, 160).
// TypeNetSMSTypeKRTAvant16_0_0: Categorie (not read), Libelle (TypeChaineCourte20), Texte
// (TypeChaineCourte160). The older templates' origin comes from their title, compared exactly with
// the built-in templates' French titles whatever the interface language (the titles an older base
// holds are those its product wrote).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_SMSType.enregistrement.h"
#include "school/tables/communication/Type_Message.h"
#include "school/stored/life/NetTableDor_SMSType.schema.h"

namespace qv {

// The school base's current layout.
class TNetSMSType : public TNetSMSTypeCP {
  QV_CLASSE(TNetSMSType)
 public:
  using TNetSMSTypeCP::TNetSMSTypeCP;
};

// The origin of a template of this product's bases below 12, from its title: the built-in
// absence and lateness templates' French titles, compared exactly; the user's for any other.
TypeOrigineCreationSMSType OrigineSMSTypeVLTDeLibelle(const String& ALibelle);

// The built-in templates. Each turn, the four absence and lateness templates (addressed to the
// guardians, this product's, visible to the pupils and school life) are found by their kind of
// recipient, category and title, or, not read only, created through the conversion services (a
// refusal journalled, the template skipped); their numbers (0 when none) join the table's
// built-in templates. A base whose table was empty gets one more template, "Bonne rentrée" for
// the teachers, not a built-in one: a user may delete it for good.
class TGestionnaireArticlesInitiauxSMSType : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;
  void CompleterArticlesInitiaux(Integer ANombreAvant) override;

 private:
  Cardinal TrouverOuCreerSMSType(bool ALectureSeule, TypeOrigineCreationSMSType AOrigine, Cardinal AOptions,
                                 TypeProduitsMessage AProduits, const String& ATexte, const String& ALibelle,
                                 TypeCategorieMessage ACategorie, TypeGenreIndividuMessage AGenre);
};

class TInstanciateurSMSType : public TInstanciateurSMSTypeCP_Base {
 public:
  // Registers "SMSTYPE" and the built-in templates' manager.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
